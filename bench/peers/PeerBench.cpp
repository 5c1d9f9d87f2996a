// Times the cases of the side-by-side bench (PeerCases.h) with Google Benchmark, as
// peer.<case>; scripts/bench-peers runs them beside bench/peers/peers.js and prints the ratios.

#include <benchmark/benchmark.h>

#include <array>
#include <cinttypes>
#include <cstdio>

#include "PeerCases.h"

namespace {

class StateRunner {
public:
    explicit StateRunner(benchmark::State& state) : state_(state) {}

    void Label(std::uint64_t digest) {
        std::array<char, 20> hex{};
        std::snprintf(hex.data(), hex.size(), "%016" PRIx64, digest);
        state_.SetLabel(hex.data());
    }

    template <typename Step>
    void Loop(Step step) {
        std::size_t i = 0;
        for (auto _ : state_) step(i++ & (bench::peer::kCount - 1));
    }

private:
    benchmark::State& state_;
};

const bool kRegistered = [] {
#define SPLOTCHLY_REGISTER(fn, name)                                     \
    benchmark::RegisterBenchmark("peer." name, [](benchmark::State& s) { \
        StateRunner r(s);                                                \
        bench::peer::fn(r);                                              \
    });
    SPLOTCHLY_PEER_CASES(SPLOTCHLY_REGISTER)
#undef SPLOTCHLY_REGISTER
    return true;
}();

}  // namespace
