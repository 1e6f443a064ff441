/*
 * Swaps in a launcher that returns true without calling the previous one, which destruction
 * restores.
 */
#include "tests/support/UrlRecorder.h"

namespace Engine {

UrlRecorder::UrlRecorder() {
    previous = Application::SetUrlLauncher([this](const std::string& url) {
        urls.push_back(url);
        return true;
    });
}

UrlRecorder::~UrlRecorder() { Application::SetUrlLauncher(previous); }

}  // namespace Engine
