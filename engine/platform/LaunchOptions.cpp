/*
 * Turns the argument list into options in one pass from left to right, then checks the rule that
 * ties two flags together. The first problem ends the parse with a message in `error` and no
 * options at all. A repeated flag overwrites its earlier value.
 */
#include "engine/platform/LaunchOptions.h"

#include <charconv>

namespace Engine {
namespace {

// from_chars stops at the first character that does not fit, so `ptr == end` is what refuses
// "12abc". Empty text, a leading space or plus sign, and a number too large for T fail as well.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

const char* LaunchOptions::Usage() {
    return "usage: lumeko [--headless] [--frames N] [--seed N] [--screen WxH] [--screenshot FILE.png]";
}

std::optional<LaunchOptions> LaunchOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    LaunchOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Takes the next argument whatever it looks like and moves `i` past it: in "--frames
        // --headless" the second word becomes the frame count and is refused.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = flag + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        if (flag == "--headless") {
            options.headless = true;
        } else if (flag == "--frames") {
            int frames = 0;
            if (!value(text)) return std::nullopt;
            if (!ParseNumber(text, frames) || frames < 0) {
                error = "--frames needs a whole number of 0 or more, not '" + text + "'";
                return std::nullopt;
            }
            options.frames = frames;
        } else if (flag == "--seed") {
            if (!value(text)) return std::nullopt;
            std::uint32_t seed = 0;
            // Parsed as unsigned, so "-1" is refused rather than wrapped.
            if (!ParseNumber(text, seed)) {
                error = "--seed needs a whole number, not '" + text + "'";
                return std::nullopt;
            }
            options.seed = seed;
        } else if (flag == "--screen") {
            if (!value(text)) return std::nullopt;
            // "1080x1920" splits at index 4; "10x20x30" fails because "20x30" is no whole number.
            const std::size_t x = text.find('x');
            int w = 0, h = 0;
            if (x == std::string::npos || !ParseNumber(text.substr(0, x), w) ||
                !ParseNumber(text.substr(x + 1), h) || w <= 0 || h <= 0) {
                error = "--screen needs WIDTHxHEIGHT, such as 1080x1920, not '" + text + "'";
                return std::nullopt;
            }
            options.screenWidth = w;
            options.screenHeight = h;
        } else if (flag == "--screenshot") {
            if (!value(text)) return std::nullopt;
            if (text.empty()) {
                error = "--screenshot needs a file name";
                return std::nullopt;
            }
            options.screenshotPath = text;
        } else {
            error = "unknown flag '" + flag + "'";
            return std::nullopt;
        }
    }
    // Checked after the loop so that the two flags may come in either order.
    if (options.screenshotPath && !options.frames) {
        error = "--screenshot needs --frames N: the picture is of the last frame";
        return std::nullopt;
    }
    return options;
}

}  // namespace Engine
