// Feeds every file of the folders given on the command line to the fuzz entry it is linked with,
// so the seed corpus runs in every test build without clang's fuzzer.
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "engine/files/FileSource.h"
#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    int replayed = 0;
    for (int i = 1; i < argc; ++i) {
        const Engine::FileSource folder = Engine::FileSource::Folder(argv[i]);
        for (const auto& entry : std::filesystem::directory_iterator(argv[i])) {
            if (!entry.is_regular_file()) continue;
            const Engine::FileSource::Result file =
                folder.Read(entry.path().filename().string(), Fuzz::kMaxInputBytes);
            if (file.status != Engine::FileSource::Status::Read) {
                std::fprintf(stderr, "%s\n", file.error.c_str());
                return 1;
            }
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(file.bytes.data()), file.bytes.size());
            ++replayed;
        }
    }
    std::printf("replayed %d inputs\n", replayed);
    return replayed > 0 ? 0 : 1;
}
