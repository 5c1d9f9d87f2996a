// The C++ half of the side-by-side bench: the same operations on the same inputs as
// bench/peers/peers.js runs with break_infinity.js and decimal.js. scripts/bench-peers runs both
// and prints the ratios. Each benchmark's label is the digest of its inputs, which the script
// checks against the JavaScript side's.

#include <benchmark/benchmark.h>

#include <array>
#include <cinttypes>
#include <cstdio>
#include <string>

#include "PeerInputs.h"
#include "idle/numbers/CurrencyConvertor.h"
#include "idle/numbers/Decimal.h"
#include "idle/numbers/IdleCurrency.h"

namespace {

using MyCurrency::Decimal;

constexpr std::size_t kCount = 1024;  // a power of two, so the index wraps with a mask

template <typename T>
using Inputs = std::array<T, kCount>;

void Label(benchmark::State& state, const bench::PeerInputs& in) {
    std::array<char, 20> hex{};
    std::snprintf(hex.data(), hex.size(), "%016" PRIx64, in.Digest());
    state.SetLabel(hex.data());
}

Inputs<IdleCurrency> Amounts(bench::PeerInputs& in, int lo, int hi) {
    Inputs<IdleCurrency> out{};
    for (auto& a : out) {
        const double m = in.Mantissa();
        a = IdleCurrency(m, static_cast<std::int32_t>(in.Int(lo, hi)));
    }
    return out;
}

Inputs<Decimal> Decimals(bench::PeerInputs& in, std::int64_t below) {
    Inputs<Decimal> out{};
    for (auto& d : out) {
        const auto coefficient = static_cast<std::uint64_t>(in.Int(1, below - 1));
        d = Decimal::FromParts(coefficient, 0, false, static_cast<int>(in.Int(0, 4)));
    }
    return out;
}

template <typename A, typename B, typename Op>
void Run(benchmark::State& state, const A& a, const B& b, Op op) {
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t k = i++ & (kCount - 1);
        benchmark::DoNotOptimize(op(a[k], b[k]));
    }
}

template <typename Op>
void BinaryBig(benchmark::State& state, std::uint64_t seed, int aLo, int aHi, int bLo, int bHi,
               Op op) {
    bench::PeerInputs in(seed);
    const auto a = Amounts(in, aLo, aHi);
    const auto b = Amounts(in, bLo, bHi);
    Label(state, in);
    Run(state, a, b, op);
}

template <typename Op>
void BinaryDecimal(benchmark::State& state, std::uint64_t seed, std::int64_t below, Op op) {
    bench::PeerInputs in(seed);
    const auto a = Decimals(in, below);
    const auto b = Decimals(in, below);
    Label(state, in);
    Run(state, a, b, op);
}

constexpr std::int64_t k15Digits = 1000000000000000;
constexpr std::int64_t k12Digits = 1000000000000;

// Draws the seed picks; the JavaScript side keeps the same seeds in the same order.
void BigConstruct(benchmark::State& state) {
    bench::PeerInputs in(101);
    Inputs<double> values{};
    for (auto& v : values) v = in.AnyPositiveDouble();
    Label(state, in);
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(IdleCurrency(values[i++ & (kCount - 1)]));
}

void BigConstructLarge(benchmark::State& state) {
    bench::PeerInputs in(102);
    Inputs<double> values{};
    for (auto& v : values) {
        do {
            v = in.AnyPositiveDouble();
        } while (v < 1e22);
    }
    Label(state, in);
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(IdleCurrency(values[i++ & (kCount - 1)]));
}

void BigAdd(benchmark::State& s) {
    BinaryBig(s, 103, 0, 30, 0, 30, [](auto& a, auto& b) { return a + b; });
}
void BigAddSameExp(benchmark::State& s) {
    BinaryBig(s, 104, 10, 10, 10, 10, [](auto& a, auto& b) { return a + b; });
}
void BigSubtract(benchmark::State& s) {
    BinaryBig(s, 105, 20, 40, 0, 20, [](auto& a, auto& b) { return a - b; });
}
void BigMultiply(benchmark::State& s) {
    BinaryBig(s, 106, -50, 50, -50, 50, [](auto& a, auto& b) { return a * b; });
}
void BigDivide(benchmark::State& s) {
    BinaryBig(s, 107, -50, 50, -50, 50, [](auto& a, auto& b) { return a / b; });
}
void BigCompare(benchmark::State& s) {
    BinaryBig(s, 108, 0, 30, 0, 30, [](auto& a, auto& b) { return IdleCurrency::Compare(a, b); });
}
void BigCompareSameExp(benchmark::State& s) {
    BinaryBig(s, 109, 12, 12, 12, 12, [](auto& a, auto& b) { return IdleCurrency::Compare(a, b); });
}

void BigEquals(benchmark::State& state) {
    // Half the pairs are equal, the rest are amounts of about the same size.
    bench::PeerInputs in(110);
    const auto a = Amounts(in, 10, 12);
    Inputs<IdleCurrency> b{};
    for (std::size_t k = 0; k < kCount; ++k) {
        if (in.Int(0, 1) == 0) {
            b[k] = a[k];
        } else {
            const double m = in.Mantissa();
            b[k] = IdleCurrency(m, static_cast<std::int32_t>(in.Int(10, 12)));
        }
    }
    Label(state, in);
    Run(state, a, b, [](auto& x, auto& y) { return x == y; });
}

void BigSave(benchmark::State& state) {
    bench::PeerInputs in(111);
    const auto a = Amounts(in, -100, 300);
    Label(state, in);
    // The save path writes into a buffer of its own and hands the store a view of it.
    std::array<char, IdleCurrency::kSaveTextMax> text;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a[i++ & (kCount - 1)].WriteStringForSave(text));
        benchmark::DoNotOptimize(text.data());
    }
}

void BigShortText(benchmark::State& state) {
    bench::PeerInputs in(112);
    const auto a = Amounts(in, 0, 60);
    Label(state, in);
    std::array<char, IdleCurrency::kShortTextMax> text;
    std::size_t i = 0;
    for (auto _ : state) {
        IdleCurrency amount = a[i++ & (kCount - 1)];  // the call rewrites it into display form
        benchmark::DoNotOptimize(amount.WriteShortString("#.##", text));
        benchmark::DoNotOptimize(text.data());
    }
}

void DecimalAdd(benchmark::State& s) {
    BinaryDecimal(s, 201, k15Digits, [](auto& a, auto& b) { return a + b; });
}
void DecimalSubtract(benchmark::State& s) {
    BinaryDecimal(s, 202, k15Digits, [](auto& a, auto& b) { return a - b; });
}
void DecimalMultiply(benchmark::State& s) {
    // Twelve digits each, so every product fits the decimal range.
    BinaryDecimal(s, 203, k12Digits, [](auto& a, auto& b) { return a * b; });
}
void DecimalDivide(benchmark::State& s) {
    BinaryDecimal(s, 204, k15Digits, [](auto& a, auto& b) { return a / b; });
}
void DecimalCompare(benchmark::State& s) {
    BinaryDecimal(s, 205, k15Digits, [](auto& a, auto& b) { return Decimal::Compare(a, b); });
}

void DecimalSuffixText(benchmark::State& state) {
    bench::PeerInputs in(206);
    const auto a = Decimals(in, k15Digits);
    Label(state, in);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            MyCurrency::CurrencyConvertor::FormatNumberCurrency(a[i++ & (kCount - 1)]));
    }
}

BENCHMARK(BigConstruct)->Name("peer.big.construct");
BENCHMARK(BigConstructLarge)->Name("peer.big.construct_from_1e22");
BENCHMARK(BigAdd)->Name("peer.big.add");
BENCHMARK(BigAddSameExp)->Name("peer.big.add_same_exponent");
BENCHMARK(BigSubtract)->Name("peer.big.subtract");
BENCHMARK(BigMultiply)->Name("peer.big.multiply");
BENCHMARK(BigDivide)->Name("peer.big.divide");
BENCHMARK(BigCompare)->Name("peer.big.compare");
BENCHMARK(BigCompareSameExp)->Name("peer.big.compare_same_exponent");
BENCHMARK(BigEquals)->Name("peer.big.equals");
BENCHMARK(BigSave)->Name("peer.big.save_string");
BENCHMARK(BigShortText)->Name("peer.big.short_text");
BENCHMARK(DecimalAdd)->Name("peer.decimal.add");
BENCHMARK(DecimalSubtract)->Name("peer.decimal.subtract");
BENCHMARK(DecimalMultiply)->Name("peer.decimal.multiply");
BENCHMARK(DecimalDivide)->Name("peer.decimal.divide");
BENCHMARK(DecimalCompare)->Name("peer.decimal.compare");
BENCHMARK(DecimalSuffixText)->Name("peer.decimal.suffix_text");

}  // namespace
