#pragma once

#include <string>

namespace Services::Store {

/// The game's registration with the store, passed when the store service starts.
struct StoreCoreOptions {
    std::string clientId;
    std::string clientToken;
};

/// How the compliance service checks a player.
struct ComplianceOption {
    /// Offer an account switch in the compliance dialogs.
    bool showSwitchAccount = false;
    /// Ask the player's age range (otherwise the account counts as an adult's).
    bool useAgeRange = true;
};

}  // namespace Services::Store
