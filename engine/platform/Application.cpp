#include "engine/platform/Application.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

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

/// Runs xdg-open with the address as its single argument. The browser runs in a grandchild that
/// init adopts, so the game neither waits for the browser nor leaves a zombie behind.
bool LaunchSystemBrowser(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    const pid_t child = fork();
    if (child < 0) {
        Debug::LogError(std::string("OpenURL: cannot start the browser: ") + std::strerror(errno));
        return false;
    }
    if (child == 0) {
        const pid_t grandchild = fork();
        if (grandchild == 0) {
            execvp(argv[0], argv);
            _exit(127);
        }
        _exit(grandchild < 0 ? 1 : 0);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    const bool started = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!started) Debug::LogError("OpenURL: cannot start the browser for " + Printable(url));
    return started;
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
