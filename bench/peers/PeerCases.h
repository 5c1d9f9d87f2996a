#pragma once
// The operations of the side-by-side bench, on the same inputs as bench/peers/peers.js runs
// with break_infinity.js and decimal.js: ours, the bare {double, int32} limit (BareAmount.h)
// and, where it is installed, GMP's mpf_set_d. Each case is written once against a runner:
// PeerBench.cpp times the cases with Google Benchmark, tools/PeerCount.cpp runs one of them a
// given number of times so that an instruction counter can count it on a loaded machine. Each
// case labels itself with the digest of its inputs, which scripts/bench-peers checks against
// the JavaScript side's.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <span>

#include "BareAmount.h"
#include "PeerInputs.h"
#include "idle/numbers/Coin.h"
#include "idle/numbers/CurrencyConvertor.h"
#include "idle/numbers/Decimal.h"
#include "idle/numbers/IdleCurrency.h"

#if SPLOTCHLY_BENCH_GMP
#include <gmp.h>
#endif

namespace bench::peer {

using MyCurrency::Decimal;

constexpr std::size_t kCount = 1024;  // a power of two, so the index wraps with a mask

template <typename T>
using Inputs = std::array<T, kCount>;

inline Inputs<IdleCurrency> Amounts(PeerInputs& in, int lo, int hi) {
    Inputs<IdleCurrency> out{};
    for (auto& a : out) {
        const double m = in.Mantissa();
        a = IdleCurrency(m, static_cast<std::int32_t>(in.Int(lo, hi)));
    }
    return out;
}

inline Inputs<BareAmount> Bare(const Inputs<IdleCurrency>& a) {
    Inputs<BareAmount> out{};
    for (std::size_t k = 0; k < kCount; ++k) out[k] = {a[k].Value, a[k].Exp};
    return out;
}

inline Inputs<Decimal> Decimals(PeerInputs& in, std::int64_t below) {
    Inputs<Decimal> out{};
    for (auto& d : out) {
        const auto coefficient = static_cast<std::uint64_t>(in.Int(1, below - 1));
        d = Decimal::FromParts(coefficient, 0, false, static_cast<int>(in.Int(0, 4)));
    }
    return out;
}

constexpr std::int64_t k15Digits = 1000000000000000;
constexpr std::int64_t k12Digits = 1000000000000;

template <typename Runner, typename A, typename B, typename Op>
void Binary(Runner& r, const A& a, const B& b, Op op) {
    r.Loop([&](std::size_t k) { benchmark::DoNotOptimize(op(a[k], b[k])); });
}

// Ours, or with Limit the bare struct, on the same pairs.
template <bool Limit, typename Runner, typename Op>
void BinaryBig(Runner& r, std::uint64_t seed, int aLo, int aHi, int bLo, int bHi, Op op) {
    PeerInputs in(seed);
    const auto a = Amounts(in, aLo, aHi);
    const auto b = Amounts(in, bLo, bHi);
    r.Label(in.Digest());
    if constexpr (Limit) {
        Binary(r, Bare(a), Bare(b), op);
    } else {
        Binary(r, a, b, op);
    }
}

template <typename Runner, typename Op>
void BinaryDecimal(Runner& r, std::uint64_t seed, std::int64_t below, Op op) {
    PeerInputs in(seed);
    const auto a = Decimals(in, below);
    const auto b = Decimals(in, below);
    r.Label(in.Digest());
    Binary(r, a, b, op);
}

inline Inputs<double> ConstructInputs(PeerInputs& in) {
    Inputs<double> values{};
    for (auto& v : values) v = in.AnyPositiveDouble();
    return values;
}

template <typename Runner, typename Make>
void Construct(Runner& r, Make make) {
    PeerInputs in(101);
    const auto values = ConstructInputs(in);
    r.Label(in.Digest());
    r.Loop([&](std::size_t k) { benchmark::DoNotOptimize(make(values[k])); });
}

template <typename Runner>
void BigConstruct(Runner& r) {
    Construct(r, [](double v) { return IdleCurrency(v); });
}
template <typename Runner>
void LimitConstruct(Runner& r) {
    Construct(r, [](double v) { return BareAmount::FromDouble(v); });
}
#if SPLOTCHLY_BENCH_GMP
template <typename Runner>
void GmpConstruct(Runner& r) {
    mpf_t x;
    mpf_init2(x, 64);  // a 64-bit mantissa holds every double
    Construct(r, [&x](double v) {
        mpf_set_d(x, v);
        benchmark::DoNotOptimize(x);
        return 0;
    });
    mpf_clear(x);
}
#endif

template <typename Runner>
void BigConstructLarge(Runner& r) {
    PeerInputs in(102);
    Inputs<double> values{};
    for (auto& v : values) {
        do {
            v = in.AnyPositiveDouble();
        } while (v < 1e22);
    }
    r.Label(in.Digest());
    r.Loop([&](std::size_t k) { benchmark::DoNotOptimize(IdleCurrency(values[k])); });
}

inline constexpr auto kAdd = [](const auto& a, const auto& b) { return a + b; };
inline constexpr auto kSubtract = [](const auto& a, const auto& b) { return a - b; };
inline constexpr auto kMultiply = [](const auto& a, const auto& b) { return a * b; };
inline constexpr auto kDivide = [](const auto& a, const auto& b) { return a / b; };
inline constexpr auto kEquals = [](const auto& a, const auto& b) { return a == b; };

template <bool Limit, typename Runner>
void Add(Runner& r) {
    BinaryBig<Limit>(r, 103, 0, 30, 0, 30, kAdd);
}
template <bool Limit, typename Runner>
void AddSameExp(Runner& r) {
    BinaryBig<Limit>(r, 104, 10, 10, 10, 10, kAdd);
}
template <bool Limit, typename Runner>
void Subtract(Runner& r) {
    BinaryBig<Limit>(r, 105, 20, 40, 0, 20, kSubtract);
}
template <bool Limit, typename Runner>
void Multiply(Runner& r) {
    BinaryBig<Limit>(r, 106, -50, 50, -50, 50, kMultiply);
}
template <bool Limit, typename Runner>
void Divide(Runner& r) {
    BinaryBig<Limit>(r, 107, -50, 50, -50, 50, kDivide);
}
template <typename Runner>
void BigCompare(Runner& r) {
    BinaryBig<false>(r, 108, 0, 30, 0, 30,
                     [](auto& a, auto& b) { return IdleCurrency::Compare(a, b); });
}
template <typename Runner>
void BigCompareSameExp(Runner& r) {
    BinaryBig<false>(r, 109, 12, 12, 12, 12,
                     [](auto& a, auto& b) { return IdleCurrency::Compare(a, b); });
}

template <bool Limit, typename Runner>
void Equals(Runner& r) {
    // Half the pairs are equal, the rest are amounts of about the same size.
    PeerInputs in(110);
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
    r.Label(in.Digest());
    if constexpr (Limit) {
        Binary(r, Bare(a), Bare(b), kEquals);
    } else {
        Binary(r, a, b, kEquals);
    }
}

template <typename Runner>
void BigSave(Runner& r) {
    PeerInputs in(111);
    const auto a = Amounts(in, -100, 300);
    r.Label(in.Digest());
    // The save path writes into a buffer of its own and hands the store a view of it.
    std::array<char, IdleCurrency::kSaveTextMax> text;
    r.Loop([&](std::size_t k) {
        benchmark::DoNotOptimize(a[k].WriteStringForSave(text));
        benchmark::DoNotOptimize(text.data());
    });
}

template <typename Runner>
void BigShortText(Runner& r) {
    PeerInputs in(112);
    const auto a = Amounts(in, 0, 60);
    r.Label(in.Digest());
    std::array<char, IdleCurrency::kShortTextMax> text;
    r.Loop([&](std::size_t k) {
        IdleCurrency amount = a[k];  // the call rewrites it into display form
        benchmark::DoNotOptimize(amount.WriteShortString("#.##", text));
        benchmark::DoNotOptimize(text.data());
    });
}

template <typename Runner>
void DecimalAdd(Runner& r) {
    BinaryDecimal(r, 201, k15Digits, kAdd);
}
template <typename Runner>
void DecimalSubtract(Runner& r) {
    BinaryDecimal(r, 202, k15Digits, kSubtract);
}
template <typename Runner>
void DecimalMultiply(Runner& r) {
    // Twelve digits each, so every product fits the decimal range.
    BinaryDecimal(r, 203, k12Digits, kMultiply);
}
template <typename Runner>
void DecimalDivide(Runner& r) {
    BinaryDecimal(r, 204, k15Digits, kDivide);
}
template <typename Runner>
void DecimalCompare(Runner& r) {
    BinaryDecimal(r, 205, k15Digits, [](auto& a, auto& b) { return Decimal::Compare(a, b); });
}

// Each text is written into one buffer of the caller's, as a frame's labels and the save path
// write them, and the case keeps its length and the buffer alive.
template <typename Runner, typename Text>
void DecimalText(Runner& r, std::uint64_t seed, Text text) {
    PeerInputs in(seed);
    const auto a = Decimals(in, k15Digits);
    r.Label(in.Digest());
    std::array<char, Decimal::kTextMax> buffer;
    r.Loop([&](std::size_t k) {
        benchmark::DoNotOptimize(text(a[k], buffer));
        benchmark::DoNotOptimize(buffer.data());
    });
}

using TextBuffer = std::span<char, Decimal::kTextMax>;

template <typename Runner>
void DecimalSuffixText(Runner& r) {
    DecimalText(r, 206, [](const Decimal& d, TextBuffer out) {
        return MyCurrency::CurrencyConvertor::WriteNumberCurrency(d, out);
    });
}
// decimal.js's toFixed(2): two decimals always written.
template <typename Runner>
void DecimalFixed2(Runner& r) {
    DecimalText(r, 207, [](const Decimal& d, TextBuffer out) { return d.Write("0.00", out); });
}
template <typename Runner>
void DecimalPercentage(Runner& r) {
    DecimalText(r, 208, [](const Decimal& d, TextBuffer out) {
        return MyCurrency::Coin(d).WritePercentage(out);
    });
}

// Every case: the function that runs it on a runner, and its name ("peer." and this).
#define SPLOTCHLY_PEER_CASES_COMMON(X)                \
    X(BigConstruct, "big.construct")                  \
    X(LimitConstruct, "limit.construct")              \
    X(BigConstructLarge, "big.construct_from_1e22")   \
    X(Add<false>, "big.add")                          \
    X(Add<true>, "limit.add")                         \
    X(AddSameExp<false>, "big.add_same_exponent")     \
    X(AddSameExp<true>, "limit.add_same_exponent")    \
    X(Subtract<false>, "big.subtract")                \
    X(Subtract<true>, "limit.subtract")               \
    X(Multiply<false>, "big.multiply")                \
    X(Multiply<true>, "limit.multiply")               \
    X(Divide<false>, "big.divide")                    \
    X(Divide<true>, "limit.divide")                   \
    X(BigCompare, "big.compare")                      \
    X(BigCompareSameExp, "big.compare_same_exponent") \
    X(Equals<false>, "big.equals")                    \
    X(Equals<true>, "limit.equals")                   \
    X(BigSave, "big.save_string")                     \
    X(BigShortText, "big.short_text")                 \
    X(DecimalAdd, "decimal.add")                      \
    X(DecimalSubtract, "decimal.subtract")            \
    X(DecimalMultiply, "decimal.multiply")            \
    X(DecimalDivide, "decimal.divide")                \
    X(DecimalCompare, "decimal.compare")              \
    X(DecimalSuffixText, "decimal.suffix_text")       \
    X(DecimalFixed2, "decimal.fixed_2")               \
    X(DecimalPercentage, "decimal.percentage")

#if SPLOTCHLY_BENCH_GMP
#define SPLOTCHLY_PEER_CASES(X) SPLOTCHLY_PEER_CASES_COMMON(X) X(GmpConstruct, "gmp.construct")
#else
#define SPLOTCHLY_PEER_CASES(X) SPLOTCHLY_PEER_CASES_COMMON(X)
#endif

}  // namespace bench::peer
