#include "engine/prefs/PlayerPrefs.h"

#include <SDL.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/core/Quoted.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/FileSource.h"
#include "engine/files/JsonNumber.h"
#include "engine/files/JsonText.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

struct Store {
    std::filesystem::path folder;
    bool folderChosen = false;
    bool loaded = false;
    bool dirty = false;               // changes not yet on disk
    bool writeFailureLogged = false;  // one line per run of failures, not one per change
    bool keptInMemory = false;        // a file that could not be read or set aside is never replaced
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

/// The stored object, or a discarded value with `problem` set. The store writes one flat object of
/// numbers and strings; anything nested is not its file (and could be deep enough to overflow the
/// stack when written back), so it counts as damaged.
Json Parse(const std::string& text, std::string& problem) {
    problem = JsonText::Fault(text, 1);
    if (!problem.empty()) return Json(Json::value_t::discarded);
    Json parsed = Json::parse(text);
    if (!parsed.is_object()) problem = "not a JSON object";
    return parsed;
}

void Read(Store& store) {
    const std::filesystem::path file = FilePath(store);
    const FileSource::Result read =
        FileSource::Folder(store.folder).Read(PlayerPrefs::kFileName, PlayerPrefs::kMaxFileBytes);
    if (read.status == FileSource::Status::Missing) return;
    if (read.status == FileSource::Status::Unreadable) {
        // Perhaps only for now (a locked or busy file): replacing it would lose what it holds.
        store.keptInMemory = true;
        Debug::LogError("PlayerPrefs: " + read.error +
                        "; it is left alone and preferences last only for this run");
        return;
    }
    std::string problem;
    Json parsed = Parse(read.bytes, problem);
    if (problem.empty()) {
        store.values = std::move(parsed);
        return;
    }
    std::error_code error;
    const std::filesystem::path aside = AtomicFile::SetAside(file, error);
    if (aside.empty()) {
        store.keptInMemory = true;
        Debug::LogError("PlayerPrefs: " + Quoted(file.string()) + " is damaged (" + problem +
                        ") and cannot be set aside (" + error.message() +
                        "); preferences last only for this run");
        return;
    }
    Debug::LogError("PlayerPrefs: " + Quoted(file.string()) + " is damaged (" + problem + "); kept as " +
                    Quoted(aside.string()) + ", starting with no preferences");
}

Store& Loaded() {
    Store& store = TheStore();
    if (store.loaded) return store;
    store.loaded = true;
    if (!store.folderChosen) {
        store.folder = UserDataFolder();
        store.folderChosen = true;
    }
    if (!store.folder.empty()) {
        // What a kill between writing and renaming left (a copy of these or the kept account).
        AtomicFile::RemoveLeftovers(store.folder);
        Read(store);
    }
    return store;
}

void Write(Store& store) {
    if (store.folder.empty() || store.keptInMemory) return;  // already logged, kept in memory
    const std::filesystem::path file = FilePath(store);
    // Bytes that are not UTF-8 (a string cut inside a character) are written as U+FFFD, not thrown on.
    const std::error_code error =
        AtomicFile::Write(file, store.values.dump(2, ' ', false, Json::error_handler_t::replace));
    if (error) {
        if (!store.writeFailureLogged)
            Debug::LogError("PlayerPrefs: cannot write " + Quoted(file.string()) + " (" + error.message() +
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
    return value ? JsonNumber::Int(*value).value_or(fallback) : fallback;
}

void PlayerPrefs::SetInt(std::string_view key, int value) { Change(key, value); }

float PlayerPrefs::GetFloat(std::string_view key, float fallback) {
    const Json* value = Find(key);
    return value ? JsonNumber::Float(*value).value_or(fallback) : fallback;
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    // JSON has no NaN or infinity: it would be stored as null and read back as the fallback.
    if (!std::isfinite(value)) {
        Debug::LogError("PlayerPrefs: refused to store " +
                        std::string(std::isnan(value) ? "NaN" : "an infinite float") + " under " +
                        Quoted(key));
        return;
    }
    Change(key, value);
}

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
