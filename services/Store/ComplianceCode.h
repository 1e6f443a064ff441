#pragma once

namespace Services::Store {

/// The result codes the compliance service reports through its callback.
struct ComplianceCode {
    static constexpr int LoginSuccess = 500;
    static constexpr int Exited = 1000;
    static constexpr int SwitchAccount = 1001;
    static constexpr int PeriodRestriction = 1030;
    static constexpr int DurationLimit = 1050;
    static constexpr int AgeLimit = 1100;
    static constexpr int InvalidClientOrNetworkError = 1200;
    static constexpr int RealNameStopped = 9002;
};

}  // namespace Services::Store
