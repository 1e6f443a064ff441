// Fuzz entry of the configuration-table loader: the input stands in for each of the four tables in
// turn, beside the shipped other three. A ConfigError is the loader doing its job; anything else
// escaping, or a sanitizer report, is a fault.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "content/Configs/ConfigError.h"
#include "content/Configs/ConfigLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::map<std::string, std::string, std::less<>> shipped = [] {
        std::map<std::string, std::string, std::less<>> files;
        const Engine::FileSource folder = Content::ConfigLoader::DefaultFolder();
        for (const char* name : {"FollowerConfigs.json", "StageConfigs.json", "PlayerConfigs.json", "BasicConfig.json"})
            files[name] = folder.Read(name).bytes;
        return files;
    }();
    const std::string input(reinterpret_cast<const char*>(data), size);
    for (const auto& [name, text] : shipped) {
        auto files = shipped;
        files[name] = input;
        try {
            (void)Content::ConfigLoader::Load(Engine::FileSource::Memory(std::move(files)), nullptr);
        } catch (const Content::ConfigError&) {
        }
    }
    return 0;
}
