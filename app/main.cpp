// lumeko: the desktop executable. Reads the flags, then runs the game library.
#include <cstdio>
#include <vector>

#include "app/Autoplay.h"
#include "app/CommandLine.h"
#include "app/Game.h"

int main(int argc, char** argv) {
    const App::CommandLine::Parsed parsed = App::CommandLine::Parse({argv + 1, argv + argc});
    switch (parsed.outcome) {
        case App::CommandLine::Outcome::Help:
            std::fputs(App::CommandLine::Help().c_str(), stdout);
            return 0;
        case App::CommandLine::Outcome::Refused:
            std::fprintf(stderr, "lumeko: %s; %s\n", parsed.error.c_str(), App::CommandLine::Usage().c_str());
            return 2;
        case App::CommandLine::Outcome::Run:
            break;
    }
    if (!parsed.autoplay) return App::Game::Run(parsed.options, parsed.startRun);
    // An autoplayed game logs in and departs from the main menu as a player does.
    App::AutoplayReport report;
    // Without a frame limit it ends once its stage is over and the menu shows.
    const bool quitWhenDone = !parsed.options.frames;
    const int code = App::Game::Run(parsed.options, parsed.startRun, [&](Engine::Runtime& runtime) {
        runtime.AddModule<App::Autoplay>(report, quitWhenDone);
    });
    std::printf("%s\n", report.Line().c_str());
    return code;
}
