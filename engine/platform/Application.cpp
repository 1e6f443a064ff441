#include "engine/platform/Application.h"

#include <SDL_error.h>
#include <SDL_misc.h>

#include <algorithm>

#include "engine/core/Debug.h"

namespace Engine {
namespace {

constexpr std::size_t kLoggedUrlLength = 200;

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b);
           });
}

/// http:// or https://, a host, and nothing that a shell, a terminal or an argument list could split on.
bool IsWebAddress(std::string_view url) {
    std::size_t schemeLength = 0;
    if (StartsWithIgnoringCase(url, "https://"))
        schemeLength = 8;
    else if (StartsWithIgnoringCase(url, "http://"))
        schemeLength = 7;
    else
        return false;
    if (url.size() == schemeLength || url[schemeLength] == '/') return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f;
    });
}

/// The address as it may appear in a log line: control characters shown as '?', and cut short.
std::string Printable(std::string_view url) {
    std::string shown(url.substr(0, kLoggedUrlLength));
    std::replace_if(
        shown.begin(), shown.end(),
        [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            return byte < 0x20 || byte == 0x7f;
        },
        '?');
    if (url.size() > kLoggedUrlLength) shown += "...";
    return shown;
}

/// Hands the address to the platform's browser through SDL (xdg-open on Linux, started without a
/// shell, with the address as its one argument; an intent on Android).
bool LaunchSystemBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Debug::LogError("OpenURL: cannot start the browser for " + Printable(url) + " (" + SDL_GetError() + ")");
    return false;
}

Application::UrlLauncher& Launcher() {
    static Application::UrlLauncher launcher = LaunchSystemBrowser;
    return launcher;
}

}  // namespace

bool Application::OpenURL(std::string_view url) {
    if (!IsWebAddress(url)) {
        Debug::LogError("OpenURL refused \"" + Printable(url) +
                        "\": only http and https addresses open in the browser");
        return false;
    }
    if (headless) {
        Debug::Log("OpenURL (headless, no browser): " + std::string(url));
        return true;
    }
    return Launcher()(std::string(url));
}

Application::UrlLauncher Application::SetUrlLauncher(UrlLauncher launcher) {
    UrlLauncher previous = std::move(Launcher());
    Launcher() = launcher ? std::move(launcher) : UrlLauncher(LaunchSystemBrowser);
    return previous;
}

}  // namespace Engine
