/*
 * Times building, calculating with, comparing and printing IdleCurrency amounts. Each benchmark
 * fills arrays of 1024 random inputs before its loop and walks them with a masked index, so the
 * timed part is little more than the operation itself. The exponent range given to NormalAmounts
 * selects the case, such as equal exponents or a known range of gaps.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <random>

#include "idle/numbers/IdleCurrency.h"

namespace {

constexpr std::size_t kCount = 1024;  // a power of two, so the index wraps with a mask

// One generator for the whole program, seeded on first use and never reset. The inputs of a
// benchmark therefore depend on what was drawn before it: running a subset, or the library calling
// the same function again with more iterations, gives other amounts from the same ranges.
std::mt19937_64& Rng() {
    static std::mt19937_64 rng(42);
    return rng;
}

// Amounts in normal form with exponents in [lo, hi].
std::array<IdleCurrency, kCount> NormalAmounts(int lo, int hi) {
    std::uniform_real_distribution<double> mantissa(0.1, 1.0);
    std::uniform_int_distribution<int> exponent(lo, hi);
    std::array<IdleCurrency, kCount> out{};
    for (auto& a : out) a = IdleCurrency(mantissa(Rng()), exponent(Rng()));
    return out;
}

void BM_ConstructFromDouble(benchmark::State& state) {
    // Game-sized amounts: log-uniform over 1 .. 10^15.
    std::uniform_real_distribution<double> power(0.0, 15.0);
    std::array<double, kCount> values{};
    // Drawing the power spreads the values evenly over the magnitudes: 3.5 gives about 3162. A
    // uniform draw up to 10^15 would put nine values in ten in the top decade.
    for (auto& v : values) v = std::pow(10.0, power(Rng()));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(IdleCurrency(values[i++ & (kCount - 1)]));
    }
}
BENCHMARK(BM_ConstructFromDouble);

void BM_AddEqualExponents(benchmark::State& state) {
    auto a = NormalAmounts(10, 10);
    auto b = NormalAmounts(10, 10);
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t k = i++ & (kCount - 1);
        benchmark::DoNotOptimize(a[k] + b[k]);
    }
}
BENCHMARK(BM_AddEqualExponents);

void BM_AddExponentGaps1To16(benchmark::State& state) {
    auto a = NormalAmounts(20, 20);
    // Against the fixed exponent 20, the range 4 to 19 gives the gaps 16 down to 1.
    auto b = NormalAmounts(4, 19);
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t k = i++ & (kCount - 1);
        benchmark::DoNotOptimize(a[k] + b[k]);
    }
}
BENCHMARK(BM_AddExponentGaps1To16);

void BM_Multiply(benchmark::State& state) {
    auto a = NormalAmounts(-50, 50);
    // No mantissa is below 0.1, so none is zero and each division has a valid divisor.
    auto b = NormalAmounts(-50, 50);
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t k = i++ & (kCount - 1);
        benchmark::DoNotOptimize(a[k] * b[k]);
    }
}
BENCHMARK(BM_Multiply);

void BM_Divide(benchmark::State& state) {
    auto a = NormalAmounts(-50, 50);
    auto b = NormalAmounts(-50, 50);
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t k = i++ & (kCount - 1);
        benchmark::DoNotOptimize(a[k] / b[k]);
    }
}
BENCHMARK(BM_Divide);

void BM_Compare(benchmark::State& state) {
    auto a = NormalAmounts(0, 30);
    // Exponents drawn independently from 31 values differ in about 30 pairs of 31, so equal
    // magnitudes are rare here; BM_CompareEqualExponents covers them.
    auto b = NormalAmounts(0, 30);
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t k = i++ & (kCount - 1);
        benchmark::DoNotOptimize(IdleCurrency::Compare(a[k], b[k]));
    }
}
BENCHMARK(BM_Compare);

// Amounts of one magnitude (a price against the balance), where both display forms are built.
void BM_CompareEqualExponents(benchmark::State& state) {
    auto a = NormalAmounts(12, 12);
    auto b = NormalAmounts(12, 12);
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t k = i++ & (kCount - 1);
        benchmark::DoNotOptimize(IdleCurrency::Compare(a[k], b[k]));
    }
}
BENCHMARK(BM_CompareEqualExponents);

void BM_ToShortString(benchmark::State& state) {
    const auto a = NormalAmounts(0, 60);
    std::size_t i = 0;
    for (auto _ : state) {
        IdleCurrency amount = a[i++ & (kCount - 1)];  // the call rewrites it into display form
        benchmark::DoNotOptimize(amount.ToShortString("#.##"));
    }
}
BENCHMARK(BM_ToShortString);

void BM_GetStringForSave(benchmark::State& state) {
    const auto a = NormalAmounts(-100, 300);
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(a[i++ & (kCount - 1)].GetStringForSave());
}
BENCHMARK(BM_GetStringForSave);

}  // namespace
