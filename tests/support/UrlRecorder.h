#pragma once

#include <string>
#include <vector>

#include "engine/platform/Application.h"

namespace Engine {

/// While alive, addresses the game opens are recorded instead of reaching the system browser.
class UrlRecorder {
public:
    UrlRecorder();
    ~UrlRecorder();
    UrlRecorder(const UrlRecorder&) = delete;
    UrlRecorder& operator=(const UrlRecorder&) = delete;

    /// The addresses handed to the browser, in order.
    [[nodiscard]] const std::vector<std::string>& opened() const noexcept { return urls; }

private:
    std::vector<std::string> urls;
    Application::UrlLauncher previous;
};

}  // namespace Engine
