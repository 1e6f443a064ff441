/*
 * Runs the store login and acts on the compliance answer. Login first asks for the kept account
 * and falls back to LoginWithTapTap, which starts the compliance check on success. The answer
 * comes back through the callback registered in Initialize: ComplianceCallback then either runs
 * the stored success action or shows a toast, logs out and offers the login again. Initialize
 * therefore has to run before a login.
 */
#include "game/Components/Manager/TaptapManager.h"

#include <exception>
#include <vector>

#include "engine/core/Debug.h"
#include "game/Components/Manager/ConfigManager.h"
#include "game/Components/Manager/MainController.h"
#include "game/Components/UI/Main/LoginPage.h"
#include "game/Components/UI/Toast.h"
#include "services/Store/ComplianceCode.h"
#include "services/Store/ComplianceService.h"
#include "services/Store/StoreAccountService.h"
#include "services/Store/StoreError.h"

namespace Components::Manager {
namespace {

using Services::Store::ComplianceCode;
using Services::Store::ComplianceService;
using Services::Store::StoreAccountService;

/// The error as the log tells it: its kind and its message.
std::string FullText(const std::exception& error) {
    // The pointer form of the cast yields null for another error type, where the reference form
    // would throw.
    const char* kind = dynamic_cast<const Services::Store::StoreError*>(&error)
                           ? "Services::Store::StoreError"
                           : "std::exception";
    return std::string(kind) + ": " + error.what();
}

void ShowToast(const char* message) { MainController::Instance()->Toast()->Show(message); }

}  // namespace

TaptapManager& TaptapManager::Instance() {
    // Uses new because the private constructor is out of reach for std::make_shared.
    if (!*instance) instance = std::shared_ptr<TaptapManager>(new TaptapManager());
    return **instance;
}

// Read from the settings at the time of the call, so MainController and its configuration must be
// in place before Initialize.
std::string TaptapManager::ClientId() {
    return MainController::Instance()->ConfigManager()->settings->clientId;
}

std::string TaptapManager::ClientToken() {
    return MainController::Instance()->ConfigManager()->settings->clientToken;
}

void TaptapManager::Initialize(std::function<void()> loginSuccessAction) {
    // Stored before the callback is registered, so an answer cannot arrive ahead of the action it
    // should run.
    _onLoginSuccessAction = std::move(loginSuccessAction);
    const Services::Store::StoreCoreOptions core{ClientId(), ClientToken()};
    // The compliance dialogs offer no account switch, and ask the player's age range.
    const Services::Store::ComplianceOption compliance{.showSwitchAccount = false, .useAgeRange = true};
    StoreAccountService::Init(core, {compliance});
    ComplianceService::RegisterCallback(
        [this](int code, const std::string& errorMsg) { ComplianceCallback(code, errorMsg); });
}

Engine::Task<std::optional<TaptapManager::Account>> TaptapManager::Login() {
    try {
        std::optional<Account> account = co_await StoreAccountService::GetCurrentAccount();
        if (account) co_return account;
    } catch (const std::exception&) {
        Engine::Debug::Log("本地无有效用户信息");
    }
    // Reached both when no account is kept and when the query threw. It stands after the handler
    // because C++ forbids co_await inside a catch block.
    co_return co_await LoginWithTapTap();
}

Engine::Task<std::optional<TaptapManager::Account>> TaptapManager::LoginWithTapTap() {
    std::vector<std::string> scopes{"public_profile"};
    try {
        Account account = co_await StoreAccountService::LoginWithScopes(std::move(scopes));
        // Not awaited: the account can go back to the caller before the compliance answer, so
        // having an account does not yet mean the player was let in.
        StartCheckCompliance();
        co_return account;
    } catch (const std::exception& error) {
        Engine::Debug::Log(std::string("用户登录取消或错误 :") + error.what());
    }
    co_return std::nullopt;
}

Engine::Task<> TaptapManager::StartCheckCompliance() {
    // Stays empty when the query throws, so a failed query ends in the logout below just like a
    // missing account.
    std::optional<Account> account;
    try {
        account = co_await StoreAccountService::GetCurrentAccount();
    } catch (const std::exception& error) {
        Engine::Debug::Log("获取 account 信息出现异常：" + FullText(error));
    }
    // Errors of the start-up or the logout are not caught: the task logs them when it is dropped.
    if (account)
        ComplianceService::Startup(account->unionId);
    else
        StoreAccountService::Logout();
}

void TaptapManager::ComplianceCallback(int code, const std::string& /*errorMsg*/) {
    switch (code) {
        case ComplianceCode::LoginSuccess:
            // The check matters because calling an empty std::function throws.
            if (_onLoginSuccessAction) _onLoginSuccessAction();
            return;
        case ComplianceCode::AgeLimit:
            ShowToast("未满12周岁");
            break;
        case ComplianceCode::InvalidClientOrNetworkError:
            ShowToast("数据请求失败");
            break;
        // Codes not named above are refused too, with a general message.
        default:
            ShowToast("账号认证失败");
            break;
    }
    // Only the refusals get here, since success has returned; the store account is dropped before
    // the login is offered again.
    Logout();
    // A refusal right after a fresh login leaves the main scene with no page: offer the login again.
    UI::Main::LoginPage::OfferLoginAgain();
}

void TaptapManager::Logout() { StoreAccountService::Logout(); }

// Unlike Login, this does not go on to an interactive login when no account is found.
Engine::Task<bool> TaptapManager::Logged() {
    try {
        const std::optional<Account> account = co_await StoreAccountService::GetCurrentAccount();
        co_return account.has_value();
    } catch (const std::exception&) {
        co_return false;
    }
}

}  // namespace Components::Manager
