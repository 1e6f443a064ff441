/*
 * Decides how a compliance check is answered and passes each result to the one registered
 * callback. Startup first throws on a missing precondition, then picks the first case that
 * applies: a scripted result, an invalid client, a login without an age question, or the dialog.
 */
#include "services/Store/ComplianceService.h"

#include <optional>

#include "engine/core/PerRuntime.h"
#include "services/Store/ComplianceCode.h"
#include "services/Store/ComplianceDialog.h"
#include "services/Store/StoreAccountService.h"
#include "services/Store/StoreError.h"
#include "services/Ui/ServiceHost.h"

namespace Services::Store {
namespace {

struct State {
    ComplianceService::Callback callback;
    std::optional<int> nextResult;
};

Engine::PerRuntime<State> state{};

}  // namespace

// Replaces the callback registered before.
void ComplianceService::RegisterCallback(Callback callback) { state->callback = std::move(callback); }

void ComplianceService::Startup(const std::string& unionId) {
    if (!StoreAccountService::IsInitialized()) throw StoreError("the store service has not been started");
    const std::optional<ComplianceOption> option = StoreAccountService::Compliance();
    if (!option) throw StoreError("the store service was started without the compliance option");
    if (unionId.empty()) throw StoreError("compliance start-up needs the account's union id");
    const StoreCoreOptions& core = StoreAccountService::Core();
    Ui::ServiceHost& host = Ui::ServiceHost::Get();
    // Taken only after the checks above, so a start-up that throws leaves the script waiting. It
    // wins over the client and age-range cases.
    if (auto scripted = std::exchange(state->nextResult, std::nullopt))
        host.After(0.0f, [code = *scripted] { Report(code, "scripted result"); });
    else if (core.clientId.empty() || core.clientToken.empty())
        host.After(0.0f, [] { Report(ComplianceCode::InvalidClientOrNetworkError, "invalid client"); });
    else if (!option->useAgeRange)
        host.After(0.0f, [] { Report(ComplianceCode::LoginSuccess, "age range not asked"); });
    else
        ComplianceDialog::Show(*option, &ComplianceService::Report);
}

void ComplianceService::ScriptNextResult(int code) { state->nextResult = code; }

void ComplianceService::Report(int code, const std::string& message) {
    // The callback is looked up at report time, so a late duration limit reaches whichever one is
    // registered then; with none, the result is dropped.
    if (state->callback) state->callback(code, message);
}

}  // namespace Services::Store
