#pragma once

#include <string>

namespace Services::Ads {

/// The description of an ad slot the game loads ads for.
struct AdSlot {
    std::string codeId;
    bool supportDeepLink = false;
    int imageAcceptedWidth = 0;
    int imageAcceptedHeight = 0;
    std::string userId;
    /// The network's orientation code: 0 vertical, 1 horizontal.
    int orientation = 0;
};

}  // namespace Services::Ads
