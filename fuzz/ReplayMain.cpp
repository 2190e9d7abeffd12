// The ordinary build's stand-in for libFuzzer's driver: runs a fuzz target
// once over every input file named, or found in a folder named, in the order
// of their names. The committed corpus thus runs as a test with the
// ordinary compiler and the sanitizer build's checks, and the replay program
// links exactly what the fuzzer links.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size);

namespace {

std::vector<std::filesystem::path> Inputs(int Count, char** Names) {
    std::vector<std::filesystem::path> inputs;
    for (int i = 0; i < Count; ++i) {
        const std::filesystem::path name(Names[i]);
        if (!std::filesystem::is_directory(name)) {
            inputs.push_back(name);
            continue;
        }
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(name)) {
            if (entry.is_regular_file())
                found.push_back(entry.path());
        }
        std::sort(found.begin(), found.end());
        inputs.insert(inputs.end(), found.begin(), found.end());
    }
    return inputs;
}

} // namespace

int main(int argc, char** argv) {
    const auto inputs = Inputs(argc - 1, argv + 1);
    for (const auto& input : inputs) {
        std::ifstream file(input, std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "replay: cannot read %s\n", input.c_str());
            return 2;
        }
        const std::vector<char> bytes{std::istreambuf_iterator<char>(file),
                                      std::istreambuf_iterator<char>()};
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("replay: %zu inputs\n", inputs.size());
    return inputs.empty() ? 2 : 0;
}
