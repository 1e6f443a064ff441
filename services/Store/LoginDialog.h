#pragma once

#include <functional>
#include <string>
#include <vector>

#include "services/Store/StoreAccountService.h"

namespace Services::Store {

/// The store's own login dialog, drawn over everything: what the game asks to read, "log in" and
/// "cancel". It closes itself and reports the player's choice once.
class LoginDialog {
public:
    /// The dialog's root object is named so, for tests and screenshots.
    static constexpr const char* kName = "StoreLoginDialog";
    static constexpr const char* kLoginButton = "LoginBtn";
    static constexpr const char* kCancelButton = "CancelBtn";

    static void Show(std::vector<std::string> scopes, std::function<void(LoginOutcome)> done);
};

}  // namespace Services::Store
