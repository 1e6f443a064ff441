// Linked into the libFuzzer programs only: inputs may grow up to the loader's file size cap from
// the first run on (libFuzzer would otherwise raise its length limit slowly from the largest seed,
// a few KB), unless the command line sets -max_len or -len_control itself. libFuzzer reads the
// flags after this hook.
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static std::vector<std::string> defaults = {"-max_len=" + std::to_string(Fuzz::kMaxInputBytes), "-len_control=0"};
    static std::vector<char*> arguments;
    arguments.assign(*argv, *argv + *argc);
    for (std::string& flag : defaults) {
        const std::string_view name = std::string_view(flag).substr(0, flag.find('=') + 1);
        bool given = false;
        for (int i = 1; i < *argc; ++i) given = given || std::string_view((*argv)[i]).starts_with(name);
        if (!given) arguments.insert(arguments.begin() + 1, flag.data());
    }
    *argc = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    *argv = arguments.data();
    return 0;
}
