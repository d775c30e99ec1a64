// The replay driver, for builds without libFuzzer: runs a target on every
// file of its corpus, then on seeded random inputs (corpus entries mutated
// the way a fuzzer would, and plain random bytes), so that the normal test
// suite checks every target's properties in seconds.
//
//   fuzz_NAME [--random COUNT] [--seed SEED] [--name NAME] FILE_OR_FOLDER...
#include "fuzz_target.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

using Input = std::vector<std::uint8_t>;

// Filled by main in two steps: the name is first derived from the executable, then ParseOptions
// overwrites whatever the command line gives. With the default count of 0 only the corpus runs.
struct Options {
    long randomCount = 0;
    unsigned seed = 1;
    std::string name;
    std::vector<std::string> paths;
};

// Options and paths may be mixed, and a repeated option keeps its last value. An option given last
// without its value fails the hasValue tests, reaches the leading '-' test and is refused like an
// unknown one.
bool ParseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--random" && hasValue)
            options.randomCount = std::strtol(argv[++i], nullptr, 10);
        else if (arg == "--seed" && hasValue)
            options.seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        else if (arg == "--name" && hasValue)
            options.name = argv[++i];
        else if (!arg.empty() && arg[0] == '-')
            return false;
        else
            options.paths.push_back(arg);
    }
    return true;
}

Input ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // Stream buffer iterators copy the bytes unformatted, so white space survives. A stream that
    // did not open is at its end at once and gives an empty input.
    return Input(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every regular file named, and every regular file in a folder named, in
// name order so that runs repeat.
std::vector<Input> ReadCorpus(const std::vector<std::string>& paths)
{
    std::vector<std::filesystem::path> files;
    for (const std::string& p : paths) {
        if (std::filesystem::is_directory(p)) {
            for (const auto& entry : std::filesystem::directory_iterator(p))
                if (entry.is_regular_file())
                    files.push_back(entry.path());
        } else {
            files.emplace_back(p);
        }
    }
    // Directory iteration has no specified order, and the mutator picks entries by index, so
    // without the sort one seed could give different inputs. The sort covers the files of all
    // arguments together.
    std::sort(files.begin(), files.end());
    std::vector<Input> corpus;
    for (const auto& file : files)
        corpus.push_back(ReadFile(file));
    return corpus;
}

// Bytes that the targets' parsers treat specially.
constexpr std::uint8_t kInteresting[] = {'0', '1', '5', '9', '.', 'e', 'E', '-', '+', ' ', '\n',
                                         'D', 'N', 'I', 0x00, 0x7F, 0x80, 0xC0, 0xFF, 0x99};

// All draws come from one generator, so each input depends on the seed, the corpus and every draw
// before it. Adding, removing or reordering a draw changes the later inputs of the same seed.
class Mutator {
public:
    explicit Mutator(unsigned seed) : random_(seed) {}

    Input Next(const std::vector<Input>& corpus)
    {
        // The empty test must come first: Mutate indexes the corpus and relies on at least one
        // entry. Otherwise one input in eight is plain random, up to 63 or up to 2047 bytes long.
        if (corpus.empty() || Below(8) == 0)
            return RandomBytes(Below(2) ? Below(64) : Below(2048));
        // A copy, so the steps pile up on it while the corpus stays as read.
        Input input = corpus[Below(corpus.size())];
        const std::size_t steps = 1 + Below(8);
        for (std::size_t s = 0; s < steps; ++s)
            Mutate(input, corpus);
        return input;
    }

private:
    std::size_t Below(std::size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }
    std::uint8_t AnyByte()
    {
        // Half the draws come from the 20 listed bytes, so each of those turns up about once in 37
        // draws instead of once in 256.
        return Below(2) ? kInteresting[Below(std::size(kInteresting))] : static_cast<std::uint8_t>(Below(256));
    }

    Input RandomBytes(std::size_t size)
    {
        Input input(size);
        for (auto& b : input)
            b = AnyByte();
        return input;
    }

    void Mutate(Input& input, const std::vector<Input>& corpus)
    {
        // The size itself is a possible position, so insertions can append, and an empty input
        // gives 0.
        const std::size_t at = Below(input.size() + 1);
        switch (Below(6)) {
        case 0:  // change a byte
            if (!input.empty())
                input[Below(input.size())] = AnyByte();
            break;
        case 1:  // flip a bit
            if (!input.empty())
                input[Below(input.size())] ^= static_cast<std::uint8_t>(1u << Below(8));
            break;
        case 2: {  // insert a few bytes
            const Input bytes = RandomBytes(1 + Below(8));
            input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin(), bytes.end());
            break;
        }
        case 3: {  // erase a range
            // Clamped to what follows the position: with 10 bytes, position 7 and a draw of 16,
            // three bytes go. At the end the count is 0 and nothing is erased.
            const std::size_t count = std::min(input.size() - at, 1 + Below(16));
            input.erase(input.begin() + static_cast<std::ptrdiff_t>(at),
                        input.begin() + static_cast<std::ptrdiff_t>(at + count));
            break;
        }
        case 4: {  // repeat a range, for long texts
            const std::size_t count = std::min(input.size() - at, 1 + Below(32));
            // Copied out first, because inserting into the vector invalidates iterators into it.
            // At most 39 repeats of 32 bytes add 1248 bytes per step.
            const Input range(input.begin() + static_cast<std::ptrdiff_t>(at),
                              input.begin() + static_cast<std::ptrdiff_t>(at + count));
            for (std::size_t r = Below(40); r > 0; --r)
                input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), range.begin(), range.end());
            break;
        }
        default: {  // splice in part of another entry
            const Input& other = corpus[Below(corpus.size())];
            const std::size_t from = Below(other.size() + 1);
            const std::size_t count = std::min(other.size() - from, Below(64));
            input.insert(input.begin() + static_cast<std::ptrdiff_t>(at),
                         other.begin() + static_cast<std::ptrdiff_t>(from),
                         other.begin() + static_cast<std::ptrdiff_t>(from + count));
            break;
        }
        }
    }

    std::mt19937 random_;
};

void Run(const Input& input, const std::string& name)
{
    // Set before the target starts, so that the input and name are known while it runs. The
    // pointers stay valid throughout, as even a temporary from Next lives until Run returns.
    rp16::fuzz::SetCurrentInput(input.data(), input.size(), name.c_str());
    LLVMFuzzerTestOneInput(input.data(), input.size());
}

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    // fuzz_NAME is target NAME, unless --name says otherwise.
    options.name = std::filesystem::path(argv[0]).filename().string();
    // A prefix test: "fuzz_dtmf_code" becomes "dtmf_code". It precedes ParseOptions so that a name
    // given with --name is kept as typed.
    if (options.name.rfind("fuzz_", 0) == 0)
        options.name.erase(0, 5);
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: %s [--random COUNT] [--seed SEED] [--name NAME] FILE_OR_FOLDER...\n", argv[0]);
        return 2;
    }
    const std::vector<Input> corpus = ReadCorpus(options.paths);
    for (const Input& input : corpus)
        Run(input, options.name);
    // One mutator serves the whole loop, so a larger --random with the same seed and corpus
    // repeats the shorter run's inputs and then goes on.
    Mutator mutator(options.seed);
    for (long n = 0; n < options.randomCount; ++n)
        Run(mutator.Next(corpus), options.name);
    std::printf("fuzz_%s: %zu corpus inputs and %ld random inputs (seed %u), every property held\n",
                options.name.c_str(), corpus.size(), options.randomCount, options.seed);
    return 0;
}
