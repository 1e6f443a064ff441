// Fuzz entry of the configuration-table loader: the input stands in for one of the four tables or
// the settings file (chosen by its length, so every mutation can reach each), beside the shipped
// others. A ConfigError is the loader doing its job; anything else escaping, or a sanitizer report,
// is a fault.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <string>

#include "content/Configs/ConfigError.h"
#include "content/Configs/ConfigLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::map<std::string, std::string, std::less<>> shipped = [] {
        std::map<std::string, std::string, std::less<>> files;
        const Engine::FileSource folder = Content::ConfigLoader::DefaultFolder();
        for (const char* name : {"FollowerConfigs.json", "StageConfigs.json", "PlayerConfigs.json", "BasicConfig.json",
                                 "Settings.json"})
            files[name] = folder.Read(name).bytes;
        return files;
    }();
    auto files = shipped;
    std::next(files.begin(), static_cast<std::ptrdiff_t>(size % files.size()))->second =
        std::string(reinterpret_cast<const char*>(data), size);
    try {
        (void)Content::ConfigLoader::Load(Engine::FileSource::Memory(std::move(files)), nullptr);
    } catch (const Content::ConfigError&) {
    }
    return 0;
}
