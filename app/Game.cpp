/*
 * Starts the run loop with a setup callback that installs the content and then the caller's
 * modules; a start-run request is made before the loop begins.
 */
#include "app/Game.h"

#include "content/GameContent.h"
#include "content/Scenes/RunStarter.h"
#include "engine/platform/RunLoop.h"

namespace App {

int Game::Run(const Engine::LaunchOptions& options, bool startRun,
              const std::function<void(Engine::Runtime&)>& addModules) {
    if (startRun) Content::RunStarter::Request();
    return Engine::RunLoop::Run(options, [&addModules](Engine::Runtime& runtime) {
        Content::GameContent::Install(runtime);
        if (addModules) addModules(runtime);
    });
}

}  // namespace App
