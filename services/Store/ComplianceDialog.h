#pragma once

#include <functional>
#include <string>

#include "services/Store/StoreOptions.h"

namespace Services::Store {

/// The compliance service's own dialogs, drawn over everything: the real-name step asks the
/// player's age range; a minor then meets the play-time check (minors may play on Friday, Saturday
/// and Sunday from 20:00 to 21:00, local time). Each path ends in one ComplianceCode; a minor let in
/// is told off with the duration limit when the allowed hour ends.
class ComplianceDialog {
public:
    static constexpr const char* kName = "ComplianceDialog";
    static constexpr const char* kUnder12Button = "Under12Btn";
    static constexpr const char* kMinorButton = "MinorBtn";
    static constexpr const char* kAdultButton = "AdultBtn";
    static constexpr const char* kExitButton = "ExitBtn";
    static constexpr const char* kSwitchButton = "SwitchBtn";
    static constexpr const char* kCloseButton = "CloseBtn";
    static constexpr const char* kPlayTimeOkButton = "PlayTimeOkBtn";

    using Report = std::function<void(int code, const std::string& message)>;
    static void Show(const ComplianceOption& option, Report report);
};

}  // namespace Services::Store
