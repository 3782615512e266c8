// Without libFuzzer, each target is a program that runs every input of the folders or files that it is given.
#include "fuzz/fuzzed_program.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

// Collects the inputs first and then runs them one by one in this process. A target that traps
// ends the whole replay, so the closing count appears only when every input has passed.
int main(int count, char** arguments) {
    std::vector<std::filesystem::path> inputs;
    for (int at = 1; at < count; ++at) {
        if (std::filesystem::is_directory(arguments[at])) {
            // Goes one level deep, in whatever order the file system gives.
            for (const auto& entry : std::filesystem::directory_iterator(arguments[at]))
                inputs.push_back(entry.path());
        } else {
            inputs.emplace_back(arguments[at]);
        }
    }
    // An empty folder also counts as a failure, so a replay that tested nothing cannot pass.
    if (inputs.empty()) {
        std::fprintf(stderr, "usage: %s CORPUS...: there is nothing to replay\n", arguments[0]);
        return EXIT_FAILURE;
    }
    for (const auto& input : inputs) {
        std::ifstream file(input, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("%zu inputs replayed\n", inputs.size());
    return EXIT_SUCCESS;
}
