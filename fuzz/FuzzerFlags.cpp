// Linked into the libFuzzer programs only: inputs may grow up to the loader's file size cap unless
// the command line sets -max_len itself (libFuzzer reads the flags after this hook).
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    for (int i = 1; i < *argc; ++i)
        if (std::string_view((*argv)[i]).starts_with("-max_len=")) return 0;
    static std::string maxLen = "-max_len=" + std::to_string(Fuzz::kMaxInputBytes);
    static std::vector<char*> arguments;
    arguments.assign(*argv, *argv + *argc);
    arguments.insert(arguments.begin() + 1, maxLen.data());
    arguments.push_back(nullptr);
    *argv = arguments.data();
    ++*argc;
    return 0;
}
