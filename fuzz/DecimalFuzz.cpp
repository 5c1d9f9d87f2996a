// Decimal amounts and coins: parsing keeps the scale and reads back exactly, the arithmetic is
// commutative where it should be and raises only overflow and division by zero, and every
// conversion and text (numeric pictures included) copes with any amount.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "idle/numbers/Coin.h"
#include "idle/numbers/CurrencyConvertor.h"
#include "idle/numbers/Decimal.h"
#include "idle/numbers/IdleCurrency.h"
#include "idle/numbers/IdleDivideByZeroError.h"
#include "idle/numbers/IdleOverflowError.h"
#include "idle/numbers/NumericPicture.h"

using MyCurrency::Coin;
using MyCurrency::CurrencyConvertor;
using MyCurrency::Decimal;

namespace {

// d written with `picture` from the digits of its general text, the way every decimal was
// written before whole-number layouts.
std::string FormatThroughDigits(const Decimal& d, std::string_view picture) {
    std::string text = d.ToString();
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) text.erase(0, 1);
    const std::size_t point = text.find('.');
    const std::string whole = text.substr(0, point);
    std::string digits = whole + (point == std::string::npos ? "" : text.substr(point + 1));
    int pointPosition = static_cast<int>(whole.size());
    while (!digits.empty() && digits[0] == '0') {
        digits.erase(0, 1);
        --pointPosition;
    }
    if (digits.empty()) pointPosition = 0;
    return NumericPicture::FormatDigits(negative, digits, pointPosition, picture);
}

// The result of an operation, or nothing when it raised one of the number's own errors.
std::optional<Decimal> Try(const std::function<Decimal()>& op) {
    // Only these two error types are swallowed; any other exception leaves the fuzz entry point
    // and ends the run as a crash.
    try {
        return op();
    } catch (const IdleOverflowError&) {
    } catch (const IdleDivideByZeroError&) {
    }
    return std::nullopt;
}

// Two failures count as equal, whichever of the two errors each raised; one failing while the
// other gives a value breaks the property.
void SameOutcome(const std::optional<Decimal>& a, const std::optional<Decimal>& b) {
    FUZZ_CHECK(a.has_value() == b.has_value());
    if (a) FUZZ_CHECK(*a == *b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const std::string text = in.ConsumeRandomLengthString(64);
    const Decimal b =
        Decimal::FromParts(in.ConsumeIntegral<std::uint64_t>(), in.ConsumeIntegral<std::uint32_t>(),
                           in.ConsumeBool(), in.ConsumeIntegralInRange(0, Decimal::kMaxScale));
    const double number = in.ConsumeFloatingPoint<double>();
    const std::string picture = in.ConsumeRandomLengthString(16);

    const std::optional<Decimal> parsed = Decimal::Parse(text);
    const Decimal a = parsed.value_or(Decimal(std::int64_t{0}));
    if (parsed) {
        const std::optional<Decimal> again = Decimal::Parse(a.ToString());
        FUZZ_CHECK(again.has_value() && *again == a && again->Scale() == a.Scale());
        FUZZ_CHECK(again->ToString() == a.ToString());
    }

    SameOutcome(Try([&] { return a + b; }), Try([&] { return b + a; }));
    SameOutcome(Try([&] { return a * b; }), Try([&] { return b * a; }));
    (void)Try([&] { return a - b; });
    (void)Try([&] { return a / b; });
    FUZZ_CHECK(Decimal::Compare(a, b) == -Decimal::Compare(b, a));
    FUZZ_CHECK(a.GetHashCode() == Decimal::Parse(a.ToString())->GetHashCode());

    for (const Decimal& d : {a, b}) {
        (void)d.ToDouble();
        // The whole-number layout writes what the digit list of the same number gives.
        FUZZ_CHECK(d.Format(picture) == FormatThroughDigits(d, picture));
        (void)d.Format("0.##k");
        (void)Try([&] { return Decimal::FromDouble(d.ToDouble()); });
        (void)CurrencyConvertor::ToCurrencyFormat(d);
        (void)IdleCurrency(d);
        Coin coin(d);
        (void)coin.ToStringInCurrancy();
        // The buffer forms write the string forms' texts, the fixed-size ones within their room;
        // a picture's text may be longer than any buffer and then comes in its first part.
        std::array<char, Decimal::kTextMax> buffer;
        const auto written = [&](std::size_t n) {
            FUZZ_CHECK(n <= buffer.size());
            return std::string(buffer.data(), n);
        };
        FUZZ_CHECK(written(CurrencyConvertor::WriteNumberCurrency(d, buffer)) ==
                   CurrencyConvertor::FormatNumberCurrency(d));
        FUZZ_CHECK(written(coin.WritePercentage(buffer)) == coin.ToPercentage());
        FUZZ_CHECK(written(d.Write("0.00", buffer)) == d.Format("0.00"));
        const std::string full = d.Format(picture);
        const std::size_t n = d.Write(picture, buffer);
        FUZZ_CHECK(n == full.size());
        FUZZ_CHECK(std::string_view(buffer.data(), std::min(n, buffer.size())) ==
                   std::string_view(full).substr(0, buffer.size()));
        (void)Try([&] { return coin.Add(number); });
        (void)Try([&] { return coin.Multiplay(static_cast<float>(number)); });
        (void)Try([&] { return coin.Subtract(d); });
    }
    (void)Try([&] { return Decimal::FromDouble(number); });
    (void)Try([&] { return Decimal::FromFloat(static_cast<float>(number)); });
    (void)NumericPicture::Format(number, picture);
    (void)NumericPicture::General(number, in.ConsumeIntegralInRange(1, 17));
    const std::string round = NumericPicture::RoundTrip(number);
    if (std::isfinite(number)) FUZZ_CHECK(std::strtod(round.c_str(), nullptr) == number);
    (void)Try([&] {
        return CurrencyConvertor::CurrencyFrom(
                   static_cast<MyCurrency::CurrencyDigits>(in.ConsumeIntegralInRange(1, 24)),
                   static_cast<float>(number))
            .Value();
    });
    return 0;
}
