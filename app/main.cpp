// lumeko: the game executable. Parses the flags, then hands over to the run loop with the game content.
#include <cstdio>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "content/GameContent.h"
#include "content/Scenes/RunStarter.h"
#include "engine/platform/RunLoop.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // The game's own flag; the engine parses the rest.
    if (std::erase(args, std::string("--start-run")) > 0) Content::RunStarter::Request();
    // An autoplayed game logs in and departs from the main menu as a player does.
    const bool autoplay = std::erase(args, std::string("--autoplay")) > 0;
    std::string error;
    auto options = Engine::LaunchOptions::Parse(args, error);
    if (!options) {
        std::fprintf(stderr, "lumeko: %s\n%s [--start-run] [--autoplay]\n", error.c_str(),
                     Engine::LaunchOptions::Usage());
        return 2;
    }
    App::AutoplayReport report;
    const int code = Engine::RunLoop::Run(*options, [&](Engine::Runtime& runtime) {
        Content::GameContent::Install(runtime);
        if (autoplay) runtime.AddModule<App::Autoplay>(report);
    });
    if (autoplay) std::printf("%s\n", report.Line().c_str());
    return code;
}
