#pragma once

#include <string>

namespace Configs {

/// The game's registrations with the outside services and the site of its legal pages, read from
/// the settings file beside the configuration tables.
struct GameSettings {
    /// The game's client identifier with the store: 18 lower-case letters and digits.
    std::string clientId;
    /// The game's client token with the store: 40 letters and digits. Never written to a log.
    std::string clientToken;
    /// The application identifier of the game's ad account: 7 decimal digits.
    std::string adAppId;
    /// The code identifier of the game's reward-video slot: 9 decimal digits.
    std::string adCodeId;
    /// Scheme and host of the site that serves the user agreement and the privacy policy.
    std::string siteBaseUrl;
};

}  // namespace Configs
