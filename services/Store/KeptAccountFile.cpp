#include "services/Store/KeptAccountFile.h"

#include <nlohmann/json.hpp>
#include <string>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/core/PerRuntime.h"
#include "engine/core/Quoted.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/FileSource.h"
#include "engine/files/JsonText.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Services::Store {
namespace {

constexpr const char* kUnionIdField = "unionId";

/// The file this launch could neither read nor set aside: perhaps only for now (a locked or busy
/// file), so replacing it would lose the account it holds.
Engine::PerRuntime<std::filesystem::path> leftAlone{};

/// The account in `bytes`, or nothing with `problem` set when they are not the file Write makes
/// (one flat object). The problem never quotes the file: it holds the account.
std::optional<StoreAccount> Parse(const std::string& bytes, std::string& problem) {
    problem = Engine::JsonText::Fault(bytes, 1);
    if (!problem.empty()) return std::nullopt;
    const nlohmann::json parsed = nlohmann::json::parse(bytes);
    const auto unionId = parsed.is_object() ? parsed.find(kUnionIdField) : parsed.end();
    if (unionId == parsed.end() || !unionId->is_string() || unionId->get<std::string>().empty()) {
        problem = std::string("no object with a non-empty text '") + kUnionIdField + "'";
        return std::nullopt;
    }
    return StoreAccount{unionId->get<std::string>()};
}

}  // namespace

std::filesystem::path KeptAccountFile::Path() {
    const std::filesystem::path folder = Engine::PlayerPrefs::folder();
    return folder.empty() ? std::filesystem::path() : folder / kFileName;
}

std::optional<StoreAccount> KeptAccountFile::Read() {
    const std::filesystem::path file = Path();
    leftAlone->clear();
    if (file.empty()) return std::nullopt;
    const Engine::FileSource::Result read = Engine::FileSource::Folder({}).Read(file.string(), kMaxFileBytes);
    if (read.status == Engine::FileSource::Status::Missing) return std::nullopt;
    if (read.status == Engine::FileSource::Status::Unreadable) {
        *leftAlone = file;
        Engine::Debug::LogError(
            "Store: " + read.error +
            "; it is left alone, starting with no account and keeping a login for this run only");
        return std::nullopt;
    }
    std::string problem;
    if (std::optional<StoreAccount> account = Parse(read.bytes, problem)) return account;
    std::error_code error;
    const std::filesystem::path aside = Engine::AtomicFile::SetAside(file, error);
    const std::string damaged =
        "Store: the kept account in " + Engine::Quoted(file.string()) + " is damaged (" + problem + ")";
    if (aside.empty()) {
        *leftAlone = file;
        Engine::Debug::LogError(damaged + " and cannot be set aside (" + error.message() +
                                "); starting with no account and keeping a login for this run only");
        return std::nullopt;
    }
    Engine::Debug::LogError(damaged + "; kept as " + Engine::Quoted(aside.string()) +
                            ", starting with no account");
    return std::nullopt;
}

void KeptAccountFile::Write(const StoreAccount& account) {
    const std::filesystem::path file = Path();
    // No data folder (already logged by the preferences), or a file left alone (already logged).
    if (file.empty() || file == *leftAlone) return;
    const nlohmann::json document = {{kUnionIdField, account.unionId}};
    if (const std::error_code error = Engine::AtomicFile::Write(file, document.dump(2)))
        Engine::Debug::LogError("Store: cannot keep the account in " + Engine::Quoted(file.string()) + " (" +
                                error.message() + "); it lasts for this run only");
}

void KeptAccountFile::Remove() {
    const std::filesystem::path file = Path();
    std::error_code error;
    if (!file.empty() && file != *leftAlone) std::filesystem::remove(file, error);
}

}  // namespace Services::Store
