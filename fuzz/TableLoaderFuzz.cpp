// Fuzz entry of the configuration-table loader: the input stands in for one of the four tables
// (chosen by its length, so every mutation can reach each), beside the shipped others and the
// shipped settings. A ConfigError is the loader doing its job; anything else escaping, or a
// sanitizer report, is a fault.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <string>

#include "content/Configs/ConfigError.h"
#include "content/Configs/ConfigLoader.h"
#include "content/Configs/SettingsReader.h"
#include "fuzz/FuzzTarget.h"
#include "tests/support/SmallStack.h"

const std::size_t Fuzz::kMaxInputBytes = Content::ConfigLoader::kMaxTableBytes;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Files = std::map<std::string, std::string, std::less<>>;
    static const Files shipped = [] {
        Files files;
        const Engine::FileSource folder = Content::ConfigLoader::DefaultFolder();
        for (const char* name : {"FollowerConfigs.json", "StageConfigs.json", "PlayerConfigs.json", "BasicConfig.json"})
            files[name] = folder.Read(name, Content::ConfigLoader::kMaxTableBytes).bytes;
        return files;
    }();
    static const std::string settings =
        Content::ConfigLoader::DefaultFolder().Read("Settings.json", Content::SettingsReader::kMaxFileBytes).bytes;
    Files files = shipped;
    std::next(files.begin(), static_cast<std::ptrdiff_t>(size % files.size()))->second =
        std::string(reinterpret_cast<const char*>(data), size);
    files["Settings.json"] = settings;
    Engine::SmallStack::Run([&files] {
        try {
            (void)Content::ConfigLoader::Load(Engine::FileSource::Memory(std::move(files)), nullptr);
        } catch (const Content::ConfigError&) {
        }
    });
    return 0;
}
