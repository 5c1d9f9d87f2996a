#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace bench {

// The limit the big number is measured against: a bare {double, int32} with the same normal
// form (0.1 <= m < 1, or (0, 0)) and the plainest code for it, without the big number's
// exactness above 10^22, its other shapes or its errors. No game code uses it.
struct BareAmount {
    double m = 0.0;
    std::int32_t e = 0;

    // 10^0 .. 10^309 as the nearest doubles (10^309 is infinite).
    static const std::array<double, 310>& Powers() {
        static const std::array<double, 310> table = [] {
            std::array<double, 310> t{};
            long double p = 1.0L;
            for (auto& x : t) {
                x = static_cast<double>(p);
                p *= 10.0L;
            }
            return t;
        }();
        return table;
    }

    static BareAmount Normalise(double s, std::int32_t e) {
        if (s <= 0.0) return {0.0, 0};
        while (s >= 1.0) {
            s /= 10.0;
            ++e;
        }
        while (s < 0.1) {
            s *= 10.0;
            --e;
        }
        return {s, e};
    }

    // Values of 1 and more scaled into [0.1, 1) by one division; smaller ones kept as they are.
    static BareAmount FromDouble(double v) {
        if (!(v >= 1.0)) return {v, 0};
        const int b = static_cast<int>(std::bit_cast<std::uint64_t>(v) >> 52) - 1023;
        int k = ((b + 1) * 1233) >> 12;
        if (v >= Powers()[static_cast<std::size_t>(k)]) ++k;
        return {v / Powers()[static_cast<std::size_t>(k)], k};
    }

    friend BareAmount operator+(const BareAmount& a, const BareAmount& b) {
        if (a.e == b.e) return Normalise(a.m + b.m, a.e);
        const BareAmount& high = a.e > b.e ? a : b;
        const BareAmount& low = a.e > b.e ? b : a;
        const std::int32_t gap = high.e - low.e;
        if (gap > 16) return high;
        return Normalise(low.m / Powers()[static_cast<std::size_t>(gap)] + high.m, high.e);
    }
    friend BareAmount operator-(const BareAmount& a, const BareAmount& b) {
        return a + BareAmount{-b.m, b.e};
    }
    friend BareAmount operator*(const BareAmount& a, const BareAmount& b) {
        return Normalise(a.m * b.m, a.e + b.e);
    }
    friend BareAmount operator/(const BareAmount& a, const BareAmount& b) {
        return Normalise(a.m / b.m, a.e - b.e);
    }
    // Normal forms are equal exactly when their fields are.
    friend bool operator==(const BareAmount& a, const BareAmount& b) {
        return (a.m == b.m) & (a.e == b.e);  // no branch on the outcome
    }
};

}  // namespace bench
