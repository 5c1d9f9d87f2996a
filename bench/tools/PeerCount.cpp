// Runs one case of the side-by-side bench (bench/peers/PeerCases.h) a given number of times
// and nothing else, for an instruction counter: the difference between two counts of runs of
// different lengths is the cost of the operations alone, however loaded the machine is.
//   valgrind --tool=callgrind peer_count big.add 100000
//   peer_count --list   (the case names)
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "../peers/PeerCases.h"

namespace {

class CountRunner {
public:
    explicit CountRunner(std::size_t n) : n_(n) {}
    void Label(std::uint64_t /*digest*/) {}
    template <typename Step>
    void Loop(Step step) {
        for (std::size_t i = 0; i < n_; ++i) step(i & (bench::peer::kCount - 1));
    }

private:
    std::size_t n_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--list") {
#define SPLOTCHLY_LIST(fn, caseName) std::puts(caseName);
        SPLOTCHLY_PEER_CASES(SPLOTCHLY_LIST)
#undef SPLOTCHLY_LIST
        return 0;
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: peer_count CASE ITERATIONS | peer_count --list\n");
        return 2;
    }
    const std::string_view name = argv[1];
    const auto n = static_cast<std::size_t>(std::strtoull(argv[2], nullptr, 10));
#define SPLOTCHLY_RUN(fn, caseName) \
    if (name == caseName) {         \
        CountRunner r(n);           \
        bench::peer::fn(r);         \
        return 0;                   \
    }
    SPLOTCHLY_PEER_CASES(SPLOTCHLY_RUN)
#undef SPLOTCHLY_RUN
    std::fprintf(stderr, "peer_count: no case named %s\n", argv[1]);
    return 2;
}
