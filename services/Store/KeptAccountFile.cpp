#include "services/Store/KeptAccountFile.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Services::Store {
namespace {

constexpr const char* kUnionIdField = "unionId";

}  // namespace

std::filesystem::path KeptAccountFile::Path() {
    const std::filesystem::path folder = Engine::PlayerPrefs::folder();
    return folder.empty() ? std::filesystem::path() : folder / kFileName;
}

std::optional<StoreAccount> KeptAccountFile::Read() {
    const std::filesystem::path file = Path();
    std::error_code error;
    if (file.empty() || !std::filesystem::exists(file, error)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    if (in) text << in.rdbuf();
    const nlohmann::json parsed = nlohmann::json::parse(text.str(), nullptr, false);
    const auto unionId = parsed.is_object() ? parsed.find(kUnionIdField) : parsed.end();
    if (!in || unionId == parsed.end() || !unionId->is_string() || unionId->get<std::string>().empty()) {
        Engine::Debug::LogError("Store: the kept account in " + file.string() +
                                " is damaged; starting with no account");
        return std::nullopt;
    }
    return StoreAccount{unionId->get<std::string>()};
}

void KeptAccountFile::Write(const StoreAccount& account) {
    const std::filesystem::path file = Path();
    if (file.empty()) return;  // no data folder (already logged by the preferences): this run only
    const nlohmann::json document = {{kUnionIdField, account.unionId}};
    if (const std::error_code error = Engine::AtomicFile::Write(file, document.dump(2)))
        Engine::Debug::LogError("Store: cannot keep the account in " + file.string() + " (" +
                                error.message() + "); it lasts for this run only");
}

void KeptAccountFile::Remove() {
    const std::filesystem::path file = Path();
    std::error_code error;
    if (!file.empty()) std::filesystem::remove(file, error);
}

}  // namespace Services::Store
