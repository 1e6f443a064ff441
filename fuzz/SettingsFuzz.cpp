// Fuzz entry of the settings file (the store's and the ad network's identifiers, the site's
// address). A ConfigError is the reader doing its job; anything else escaping, or a sanitizer
// report, is a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "content/Configs/ConfigError.h"
#include "content/Configs/SettingsReader.h"
#include "fuzz/FuzzTarget.h"
#include "tests/support/SmallStack.h"

const std::size_t Fuzz::kMaxInputBytes = Content::SettingsReader::kMaxFileBytes;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Engine::FileSource files =
        Engine::FileSource::Memory({{"Settings.json", std::string(reinterpret_cast<const char*>(data), size)}});
    Engine::SmallStack::Run([&files] {
        try {
            (void)Content::SettingsReader::Read(files, "Settings.json");
        } catch (const Content::ConfigError&) {
        }
    });
    return 0;
}
