#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/PerRuntime.h"
#include "engine/core/Task.h"
#include "services/Store/StoreAccount.h"

namespace Components::Manager {

/// The game's one access point to the store's account service and its minor-age compliance
/// service: starts both, logs the player in (with the account the store kept, or through the
/// store's dialog), starts the compliance check after a fresh login and turns its answers into the
/// main menu or a refusal toast followed by a logout.
class TaptapManager {
public:
    using Account = Services::Store::StoreAccount;

    /// The single manager of this process, made on first use and never replaced.
    static TaptapManager& Instance();

    /// Starts the store and compliance services and keeps the action to run when the compliance
    /// service lets the player in. Called once per process, before any Login.
    void Initialize(std::function<void()> loginSuccessAction);
    /// The account the store kept (no compliance check then), otherwise the account of an
    /// interactive login (which starts the compliance check), or nothing when that login fails.
    Engine::Task<std::optional<Account>> Login();
    /// Logs the store account out.
    void Logout();
    /// True when the store holds an account; false also when the query fails.
    Engine::Task<bool> Logged();

private:
    TaptapManager() = default;

    /// The game's registration with the store, from the settings.
    [[nodiscard]] static std::string ClientId();
    [[nodiscard]] static std::string ClientToken();

    static Engine::Task<std::optional<Account>> LoginWithTapTap();
    static Engine::Task<> StartCheckCompliance();
    void ComplianceCallback(int code, const std::string& errorMsg);

    std::function<void()> _onLoginSuccessAction;

    static inline Engine::PerRuntime<std::shared_ptr<TaptapManager>> instance{};
};

}  // namespace Components::Manager
