/*
 * Times decimal arithmetic, comparison and currency formatting on random amounts. Each benchmark
 * draws its 1024 operands before the loop and then cycles through them, so drawing is not timed.
 * Every operand array has its own fixed seed, so a benchmark gets the same inputs whichever others
 * run with it.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <random>

#include "idle/numbers/CurrencyConvertor.h"
#include "idle/numbers/Decimal.h"

namespace {

using MyCurrency::Decimal;

// Must stay a power of two: the loops wrap with i & (kCount - 1), which takes 1023 to 1023 and
// 1024 to 0.
constexpr std::size_t kCount = 1024;

// Amounts with coefficients below `below` and 0..4 decimals, like money kept in a coin.
std::array<Decimal, kCount> Amounts(std::uint64_t seed, std::uint64_t below = 1000000000000000) {
    std::mt19937_64 rng(seed);
    // Starting at 1 keeps zero out, which BM_DecimalDivide relies on for its divisors; the
    // smallest amount is 1 with 4 decimals, 0.0001.
    std::uniform_int_distribution<std::uint64_t> coefficient(1, below - 1);
    std::uniform_int_distribution<int> scale(0, 4);
    std::array<Decimal, kCount> out{};
    for (auto& d : out) d = Decimal::FromParts(coefficient(rng), 0, false, scale(rng));
    return out;
}

void BM_DecimalAdd(benchmark::State& state) {
    const auto a = Amounts(1);
    const auto b = Amounts(2);
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t k = i++ & (kCount - 1);
        benchmark::DoNotOptimize(a[k] + b[k]);
    }
}
BENCHMARK(BM_DecimalAdd);

void BM_DecimalMultiply(benchmark::State& state) {
    // Twelve digits each, so every product fits the decimal range.
    const auto a = Amounts(3, 1000000000000);
    // The product's coefficient stays below 10^24, with at most 4 + 4 = 8 decimals.
    const auto b = Amounts(4, 1000000000000);
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t k = i++ & (kCount - 1);
        benchmark::DoNotOptimize(a[k] * b[k]);
    }
}
BENCHMARK(BM_DecimalMultiply);

void BM_DecimalDivide(benchmark::State& state) {
    const auto a = Amounts(5);
    const auto b = Amounts(6);
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t k = i++ & (kCount - 1);
        benchmark::DoNotOptimize(a[k] / b[k]);
    }
}
BENCHMARK(BM_DecimalDivide);

void BM_DecimalCompare(benchmark::State& state) {
    const auto a = Amounts(7);
    const auto b = Amounts(8);
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t k = i++ & (kCount - 1);
        benchmark::DoNotOptimize(Decimal::Compare(a[k], b[k]));
    }
}
BENCHMARK(BM_DecimalCompare);

void BM_FormatNumberCurrency(benchmark::State& state) {
    const auto a = Amounts(9);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            MyCurrency::CurrencyConvertor::FormatNumberCurrency(a[i++ & (kCount - 1)]));
    }
}
BENCHMARK(BM_FormatNumberCurrency);

}  // namespace
