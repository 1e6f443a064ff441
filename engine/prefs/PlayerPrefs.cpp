#include "engine/prefs/PlayerPrefs.h"

#include <SDL.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/prefs/AtomicFile.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

struct Store {
    std::filesystem::path folder;
    bool folderChosen = false;
    bool loaded = false;
    bool dirty = false;               // changes not yet on disk
    bool writeFailureLogged = false;  // one line per run of failures, not one per change
    Json values = Json::object();
};

Store& TheStore() {
    static Store store;
    return store;
}

std::filesystem::path FilePath(const Store& store) { return store.folder / PlayerPrefs::kFileName; }

std::filesystem::path UserDataFolder() {
    char* path = SDL_GetPrefPath("Lumeko", "Lumeko");
    if (!path) {
        Debug::LogError(std::string("PlayerPrefs: no user data folder (") + SDL_GetError() +
                        "); preferences last only for this run");
        return {};
    }
    std::filesystem::path folder(path);
    SDL_free(path);
    return folder;
}

void Read(Store& store) {
    const std::filesystem::path file = FilePath(store);
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return;
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    if (in) text << in.rdbuf();
    if (!in || in.bad()) {
        Debug::LogError("PlayerPrefs: cannot read " + file.string() + "; starting with no preferences");
        return;
    }
    Json parsed = Json::parse(text.str(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Debug::LogError("PlayerPrefs: " + file.string() +
                        " is damaged (not a JSON object); starting with no preferences");
        return;
    }
    store.values = std::move(parsed);
}

Store& Loaded() {
    Store& store = TheStore();
    if (store.loaded) return store;
    store.loaded = true;
    if (!store.folderChosen) {
        store.folder = UserDataFolder();
        store.folderChosen = true;
    }
    if (!store.folder.empty()) Read(store);
    return store;
}

void Write(Store& store) {
    if (store.folder.empty()) return;  // no data folder: already logged, kept in memory
    const std::filesystem::path file = FilePath(store);
    // Bytes that are not UTF-8 (a string cut inside a character) are written as U+FFFD, not thrown on.
    const std::error_code error =
        AtomicFile::Write(file, store.values.dump(2, ' ', false, Json::error_handler_t::replace));
    if (error) {
        if (!store.writeFailureLogged)
            Debug::LogError("PlayerPrefs: cannot write " + file.string() + " (" + error.message() +
                            "); changes are kept for this run");
        store.writeFailureLogged = true;
        return;
    }
    store.dirty = false;
    store.writeFailureLogged = false;
}

void Change(std::string_view key, Json value) {
    Store& store = Loaded();
    store.values[std::string(key)] = std::move(value);
    store.dirty = true;
    Write(store);
}

const Json* Find(std::string_view key) {
    const Store& store = Loaded();
    const auto found = store.values.find(std::string(key));
    return found == store.values.end() ? nullptr : &*found;
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int fallback) {
    const Json* value = Find(key);
    if (!value || !value->is_number_integer()) return fallback;
    if (value->is_number_unsigned()) {
        const auto number = value->get<std::uint64_t>();
        return number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                   ? static_cast<int>(number)
                   : fallback;
    }
    const auto number = value->get<std::int64_t>();
    const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(number) : fallback;
}

void PlayerPrefs::SetInt(std::string_view key, int value) { Change(key, value); }

float PlayerPrefs::GetFloat(std::string_view key, float fallback) {
    const Json* value = Find(key);
    return value && value->is_number() ? value->get<float>() : fallback;
}

void PlayerPrefs::SetFloat(std::string_view key, float value) { Change(key, value); }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
    const Json* value = Find(key);
    return value && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Change(key, std::string(value)); }

bool PlayerPrefs::HasKey(std::string_view key) { return Find(key) != nullptr; }

void PlayerPrefs::DeleteKey(std::string_view key) {
    Store& store = Loaded();
    if (store.values.erase(std::string(key)) == 0) return;
    store.dirty = true;
    Write(store);
}

void PlayerPrefs::Save() {
    Store& store = Loaded();
    if (store.dirty) Write(store);
}

std::filesystem::path PlayerPrefs::folder() { return Loaded().folder; }

void PlayerPrefs::SetFolder(std::filesystem::path path) {
    Store& store = TheStore();
    store = Store{};
    store.folderChosen = !path.empty();
    store.folder = std::move(path);
}

}  // namespace Engine
