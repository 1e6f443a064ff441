/*
 * Asks SDL for the first display's desktop mode and puts the shorter side first, so the result is
 * the same however the device is held.
 */
#include "engine/platform/PhoneScreen.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"

namespace Engine {

PhoneScreen::Size PhoneScreen::Portrait(int displayWidth, int displayHeight) {
    return {std::min(displayWidth, displayHeight), std::max(displayWidth, displayHeight)};
}

std::optional<PhoneScreen::Size> PhoneScreen::OfDisplay() {
    SDL_DisplayMode mode{};
    // The video subsystem must be up before the mode can be queried, so the order of these checks
    // matters.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || SDL_GetDesktopDisplayMode(0, &mode) != 0 || mode.w <= 0 ||
        mode.h <= 0) {
        Debug::LogError(std::string("Cannot read the display's size (") + SDL_GetError() + ")");
        return std::nullopt;
    }
    return Portrait(mode.w, mode.h);
}

}  // namespace Engine
