#pragma once

#include <string>
#include <vector>

namespace Services::Ads {

/// The game's start-up configuration of the ad network.
struct AdConfig {
    std::string appId;
    std::string appName;
    bool useMediation = false;
    bool debug = false;
    int themeStatus = 0;
    bool allowShowNotify = true;
    bool supportMultiProcess = false;
    /// The network types on which ads may download apps directly, in the network's codes.
    std::vector<int> directDownloadNetworkType;
};

}  // namespace Services::Ads
