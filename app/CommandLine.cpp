/*
 * Turns the program's arguments into launch options and game requests, driven by one table of
 * flags. Parse, Usage and Help all read that table, so a flag added there is accepted, listed and
 * explained without further changes. Parse works from left to right, lets each flag write into the
 * result and stops at the first error, which Refuse returns in a fresh result without the options
 * read so far. The environment variables are only described here, for the help text.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cstdint>
#include <functional>

#include "engine/core/Quoted.h"

namespace App {
namespace {

using Parsed = CommandLine::Parsed;

/// One flag: its value's placeholder (null: the flag takes none), what it does, and how it sets
/// the result; `apply` returns an empty string or what the value should have been.
struct Flag {
    const char* name;
    const char* value;
    const char* help;
    std::function<std::string(const std::string& value, Parsed& parsed)> apply;
};

// The whole text must be a number: "12" passes, while "", " 12", "+12" and "12x" fail, as does a
// value too large for T. `out` may have changed even on failure, as "12x" stores 12 first, so
// callers copy it into the options only after success.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

std::string ParseScreen(const std::string& text, Parsed& parsed) {
    const std::size_t x = text.find('x');
    int w = 0, h = 0;
    const auto fits = [](int side) { return side >= 1 && side <= CommandLine::kMaxScreenSide; };
    // The test for a missing x has to stay: npos + 1 wraps to 0, so "1080" would otherwise be read
    // as both width and height. The split is at the first x, so "10x20x30" fails on the height
    // "20x30".
    if (x == std::string::npos || !ParseNumber(std::string_view(text).substr(0, x), w) ||
        !ParseNumber(std::string_view(text).substr(x + 1), h) || !fits(w) || !fits(h))
        return "WIDTHxHEIGHT, each from 1 to " + std::to_string(CommandLine::kMaxScreenSide) +
               ", such as 1080x1920";
    parsed.options.screenWidth = w;
    parsed.options.screenHeight = h;
    return {};
}

// Built on the first call and unchanged afterwards, so Parse can hold pointers into it. Its order
// is the order of the usage line and the help.
const std::vector<Flag>& Flags() {
    static const std::vector<Flag> flags = {
        {"--headless", nullptr, "no window, no audio device, fixed frames of 1/60 s",
         [](const std::string&, Parsed& parsed) {
             parsed.options.headless = true;
             return std::string();
         }},
        {"--frames", "N", "quit after N frames",
         [](const std::string& text, Parsed& parsed) {
             int frames = 0;
             if (!ParseNumber(text, frames) || frames < 0 || frames > CommandLine::kMaxFrames)
                 return "a whole number from 0 to " + std::to_string(CommandLine::kMaxFrames);
             parsed.options.frames = frames;
             return std::string();
         }},
        {"--seed", "N", "replay the same random draws (default: a seed from the system's entropy, printed)",
         [](const std::string& text, Parsed& parsed) {
             std::uint32_t seed = 0;
             // ParseNumber alone keeps the range: 4294967296 overflows the 32-bit type, and a
             // minus sign is not accepted for an unsigned one.
             if (!ParseNumber(text, seed)) return std::string("a whole number from 0 to 4294967295");
             parsed.options.seed = seed;
             return std::string();
         }},
        {"--screen", "WxH", "the logical screen (default 1080x1920)", &ParseScreen},
        {"--screenshot", "FILE.png", "with --frames N: a PNG of the last frame",
         [](const std::string& text, Parsed& parsed) {
             // An argument can be present and still empty, as when a shell passes "".
             if (text.empty()) return std::string("a file name");
             parsed.options.screenshotPath = text;
             return std::string();
         }},
        {"--frame-times", "FILE",
         "a line per frame: number, scene, main-thread CPU ms, wall ms, seconds since launch",
         [](const std::string& text, Parsed& parsed) {
             if (text.empty()) return std::string("a file name");
             parsed.options.frameTimesPath = text;
             return std::string();
         }},
        {"--start-run", nullptr, "start a run of the first stage, skipping the menus",
         [](const std::string&, Parsed& parsed) {
             parsed.startRun = true;
             return std::string();
         }},
        {"--autoplay", nullptr,
         "a simple player logs in, departs from the main menu, plays and reports it; without --frames "
         "the game ends once the stage is over and the menu shows",
         [](const std::string&, Parsed& parsed) {
             parsed.autoplay = true;
             return std::string();
         }},
        {"--help", nullptr, "print this and quit",
         [](const std::string&, Parsed& parsed) {
             parsed.outcome = CommandLine::Outcome::Help;
             return std::string();
         }},
    };
    return flags;
}

/// One environment variable the game reads: its value's placeholder and what it does.
struct Variable {
    const char* name;
    const char* value;
    const char* help;
};

constexpr Variable kEnvironment[] = {
    {"LUMEKO_CONFIG_DIR", "DIR",
     "read the configuration tables and Settings.json from DIR (default: the shipped content/config)"},
    {"LUMEKO_FONT", "FILE",
     "the font of every text (default: WenQuanYi Micro Hei; a font that cannot be opened is named and the "
     "default used)"},
    {"LUMEKO_PICTURE_CACHE", "DIR", "keep the pictures painted at start-up in DIR for the next launch"},
    {"XDG_DATA_HOME", "DIR",
     "the agreement tick and the store's kept account live in DIR/Lumeko/Lumeko (default: ~/.local/share)"},
};

Parsed Refuse(std::string error) {
    Parsed parsed;
    parsed.outcome = CommandLine::Outcome::Refused;
    parsed.error = std::move(error);
    return parsed;
}

}  // namespace

std::string CommandLine::Usage() {
    std::string usage = "usage: lumeko";
    for (const Flag& flag : Flags())
        usage += std::string(" [") + flag.name + (flag.value ? std::string(" ") + flag.value : "") + "]";
    return usage;
}

std::string CommandLine::Help() {
    std::string help = Usage() + "\n";
    for (const Flag& flag : Flags())
        help += std::string("  ") + flag.name + (flag.value ? std::string(" ") + flag.value : "") + ": " +
                flag.help + "\n";
    help += "environment:\n";
    for (const Variable& variable : kEnvironment)
        help += std::string("  ") + variable.name + "=" + variable.value + ": " + variable.help + "\n";
    return help;
}

// A flag given twice is applied twice, so the later value stands: `--frames 5 --frames 9` asks for
// 9.
CommandLine::Parsed CommandLine::Parse(const std::vector<std::string>& args) {
    Parsed parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        const Flag* flag = nullptr;
        // The argument must equal the name in full, so `--frames=10` is an unknown flag; a value
        // is a separate argument.
        for (const Flag& candidate : Flags())
            if (name == candidate.name) flag = &candidate;
        if (!flag) return Refuse("unknown flag " + Engine::Quoted(name));
        std::string value;
        if (flag->value) {
            if (i + 1 >= args.size()) return Refuse(name + " needs " + flag->value);
            // The next argument is taken whatever it looks like, and the loop then skips it: in
            // `--frames --headless` the second word becomes the value and is refused as not a
            // number.
            value = args[++i];
        }
        if (const std::string needs = flag->apply(value, parsed); !needs.empty())
            return Refuse(name + " needs " + needs + ", not " + Engine::Quoted(value));
        // Help ends the parsing at once: `--help --bogus` prints the help, while `--bogus --help`
        // is refused.
        if (parsed.outcome == Outcome::Help) return parsed;
    }
    // Checked after the loop so that the two flags may come in either order.
    if (parsed.options.screenshotPath && !parsed.options.frames)
        return Refuse("--screenshot needs --frames N: the picture is of the last frame");
    return parsed;
}

}  // namespace App
