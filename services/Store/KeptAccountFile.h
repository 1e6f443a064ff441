#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>

#include "services/Store/StoreAccount.h"

namespace Services::Store {

/// The account the store keeps on the device between launches: one small JSON file in the game's
/// data folder (the folder of the preferences), replaced atomically.
class KeptAccountFile {
public:
    /// The kept account; nothing when there is no file, and nothing with one error line when the
    /// file is damaged (it is renamed aside, to `store_account.json.damaged`) or cannot be read (it
    /// is left alone, as is a damaged file that cannot be set aside: Write and Remove then leave it
    /// be for this launch).
    [[nodiscard]] static std::optional<StoreAccount> Read();
    /// Keeps `account` for the next launch; a failed write is logged and the account lasts this run.
    static void Write(const StoreAccount& account);
    /// Forgets the kept account.
    static void Remove();

    static constexpr const char* kFileName = "store_account.json";
    /// The largest kept-account file read (the one Write makes is a few dozen bytes).
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;

private:
    [[nodiscard]] static std::filesystem::path Path();
};

}  // namespace Services::Store
