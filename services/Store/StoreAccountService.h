#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "services/Store/StoreAccount.h"
#include "services/Store/StoreOptions.h"

namespace Services::Store {

/// How a scripted interactive login ends.
enum class LoginOutcome { LoggedIn, Cancelled, Failed };

/// Stand-in for the game store's account service. It keeps the account of the last login in the
/// game's data folder, as the store would on the device, and shows its own login dialog over
/// everything. Every answer arrives later, on the main thread. Tests script the next answers so
/// that every path runs headless without a dialog.
class StoreAccountService {
public:
    /// Starts the service; afterwards the account and compliance operations can be used.
    static void Init(const StoreCoreOptions& core, const std::vector<ComplianceOption>& options);
    [[nodiscard]] static bool IsInitialized();
    /// How many times Init has run in this process (tests check the game starts the store once).
    [[nodiscard]] static int InitCount();
    /// The compliance option the service was started with, if any.
    [[nodiscard]] static std::optional<ComplianceOption> Compliance();
    /// The game's registration as passed to Init.
    [[nodiscard]] static const StoreCoreOptions& Core();

    /// The account kept from an earlier login, or nothing. Fails with StoreError when the service
    /// has not been started (or when a test scripted a failure).
    static Engine::Task<std::optional<StoreAccount>> GetCurrentAccount();
    /// Shows the store's login dialog for the scopes and yields the account, which the store then
    /// keeps. A cancelled or failed login fails with StoreError, and so does, with the code
    /// StoreError::kLoginInProgress, a login asked while an earlier one awaits its answer.
    static Engine::Task<StoreAccount> LoginWithScopes(std::vector<std::string> scopes);
    /// Forgets the kept account: the next query yields nothing.
    static void Logout();

    /// Test script: the next interactive login ends so, without showing its dialog.
    static void ScriptNextLogin(LoginOutcome outcome);
    /// Test script: the next account query fails with this message.
    static void ScriptNextQueryFailure(std::string message);

private:
    static void Keep(const StoreAccount& account);
};

}  // namespace Services::Store
