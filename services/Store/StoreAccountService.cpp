#include "services/Store/StoreAccountService.h"

#include <random>

#include "engine/core/PerRuntime.h"
#include "services/Store/KeptAccountFile.h"
#include "services/Store/LoginDialog.h"
#include "services/Store/StoreError.h"
#include "services/Ui/ServiceHost.h"

namespace Services::Store {
namespace {

struct State {
    bool initialized = false;
    int initCount = 0;
    StoreCoreOptions core;
    std::optional<ComplianceOption> compliance;
    std::optional<StoreAccount> kept;
    std::optional<LoginOutcome> nextLogin;
    std::optional<std::string> nextQueryFailure;
    /// A login has been asked and not yet answered: its dialog is showing.
    bool loginShowing = false;
};

Engine::PerRuntime<State> state{};

constexpr const char* kNotStarted = "the store service has not been started";

std::exception_ptr Failure(const std::string& message) {
    return std::make_exception_ptr(StoreError(message));
}

/// A new account of the store: a union id of 32 hex digits, unrelated to the game's random draws.
StoreAccount NewAccount() {
    static std::mt19937_64 generator{std::random_device{}()};
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) id += kDigits[generator() % 16];
    return {id};
}

}  // namespace

void StoreAccountService::Init(const StoreCoreOptions& core, const std::vector<ComplianceOption>& options) {
    State& s = *state;
    s.initialized = true;
    ++s.initCount;
    s.core = core;
    s.compliance = options.empty() ? std::nullopt : std::optional<ComplianceOption>(options.front());
    s.kept = KeptAccountFile::Read();
}

bool StoreAccountService::IsInitialized() { return state->initialized; }

int StoreAccountService::InitCount() { return state->initCount; }

std::optional<ComplianceOption> StoreAccountService::Compliance() { return state->compliance; }

const StoreCoreOptions& StoreAccountService::Core() { return state->core; }

Engine::Task<std::optional<StoreAccount>> StoreAccountService::GetCurrentAccount() {
    Engine::TaskCompletionSource<std::optional<StoreAccount>> answer;
    Ui::ServiceHost::Get().After(0.0f, [answer]() mutable {
        State& s = *state;
        if (!s.initialized)
            answer.SetException(Failure(kNotStarted));
        else if (s.nextQueryFailure)
            answer.SetException(Failure(*std::exchange(s.nextQueryFailure, std::nullopt)));
        else
            answer.SetResult(s.kept);
    });
    return answer.GetTask();
}

Engine::Task<StoreAccount> StoreAccountService::LoginWithScopes(std::vector<std::string> scopes) {
    Engine::TaskCompletionSource<StoreAccount> answer;
    State& s = *state;
    auto finish = [answer](LoginOutcome outcome) mutable {
        state->loginShowing = false;
        switch (outcome) {
            case LoginOutcome::LoggedIn: {
                const StoreAccount account = NewAccount();
                Keep(account);
                answer.SetResult(account);
                break;
            }
            case LoginOutcome::Cancelled:
                answer.SetException(Failure("login cancelled by the user"));
                break;
            case LoginOutcome::Failed:
                answer.SetException(Failure("login failed: the store cannot be reached"));
                break;
        }
    };
    const auto refuse = [&answer](std::exception_ptr error) {
        Ui::ServiceHost::Get().After(0.0f, [answer, error]() mutable { answer.SetException(error); });
    };
    if (!s.initialized) {
        refuse(Failure(kNotStarted));
        return answer.GetTask();
    }
    // One login dialog at a time, as the store's own service has it: a login asked meanwhile fails.
    if (s.loginShowing) {
        refuse(std::make_exception_ptr(
            StoreError(StoreError::kLoginInProgress, "the login dialog is already showing")));
        return answer.GetTask();
    }
    s.loginShowing = true;
    if (s.nextLogin)
        Ui::ServiceHost::Get().After(
            0.0f,
            [finish, outcome = *std::exchange(s.nextLogin, std::nullopt)]() mutable { finish(outcome); });
    else
        LoginDialog::Show(std::move(scopes), std::move(finish));
    return answer.GetTask();
}

void StoreAccountService::Logout() {
    state->kept.reset();
    KeptAccountFile::Remove();
}

void StoreAccountService::Keep(const StoreAccount& account) {
    state->kept = account;
    KeptAccountFile::Write(account);
}

void StoreAccountService::ScriptNextLogin(LoginOutcome outcome) { state->nextLogin = outcome; }

void StoreAccountService::ScriptNextQueryFailure(std::string message) {
    state->nextQueryFailure = std::move(message);
}

}  // namespace Services::Store
