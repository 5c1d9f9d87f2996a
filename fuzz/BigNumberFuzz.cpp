// The big number's save text and display texts: whatever a hand-edited save holds, reading it
// either fails with a format error or gives an amount whose save text reads back (to fifteen
// digits) and saves as the same text, whose display form has an exponent that is a multiple
// of 3, and whose texts, arithmetic and conversions raise only the number's own errors.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "idle/numbers/IdleArgumentError.h"
#include "idle/numbers/IdleCurrency.h"
#include "idle/numbers/IdleDivideByZeroError.h"
#include "idle/numbers/IdleFormatError.h"
#include "idle/numbers/IdleOverflowError.h"

namespace {

template <class T>
void ConvertOut(const IdleCurrency& c) {
    try {
        (void)static_cast<T>(c);
    } catch (const IdleOverflowError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    IdleCurrency c;
    try {
        c.SetValueFromString(text);
    } catch (const IdleFormatError&) {
        return 0;
    }

    // A save reads back, within half a unit of its fifteenth digit, and saves as the same text.
    const std::string saved = c.GetStringForSave();
    std::array<char, IdleCurrency::kSaveTextMax> buffer{};
    FUZZ_CHECK(std::string_view(buffer.data(), c.WriteStringForSave(buffer)) == saved);
    IdleCurrency back(1, 1);
    back.SetValueFromString(saved);
    FUZZ_CHECK(back.Exp == c.Exp);
    FUZZ_CHECK(std::isnan(c.Value) ? std::isnan(back.Value)
                                   : back.Value == c.Value || std::fabs(back.Value - c.Value) <=
                                                                  std::fabs(c.Value) * 1e-14);
    FUZZ_CHECK(back.GetStringForSave() == saved);

    const IdleCurrency shown = IdleCurrency::Format(c);
    FUZZ_CHECK(shown.Exp % 3 == 0);
    for (const char* picture : {"#.##", "#0", "0.00", "#,##0.#"}) {
        IdleCurrency copy = c;
        const std::string text = copy.ToShortString(picture);
        FUZZ_CHECK(copy.Exp == shown.Exp);
        // The buffer form writes the same text, or as much of it as a small buffer holds.
        std::array<char, 8> small{};
        IdleCurrency again = c;
        const std::size_t length = again.WriteShortString(picture, small);
        FUZZ_CHECK(length == text.size());
        FUZZ_CHECK(std::string_view(small.data(), std::min(length, small.size())) ==
                   std::string_view(text).substr(0, small.size()));
    }
    IdleCurrency copy = c;
    (void)copy.ToShortStringRound(true);
    copy = c;
    (void)copy.ToLongString();
    copy = c;
    (void)copy.ToExponentForm();
    copy = c;
    (void)copy.GetShortStringSuffix("");
    if (!std::isnan(c.Value)) FUZZ_CHECK(IdleCurrency::Compare(c, c) == 0);

    IdleCurrency normal = c;
    normal.Simplify();
    (void)(c + normal);
    (void)(c - normal);
    (void)(c * normal);
    try {
        (void)(c / normal);
    } catch (const IdleDivideByZeroError&) {
    }
    (void)c.RealValue();
    (void)c.GetFloat();
    ConvertOut<std::int32_t>(c);
    ConvertOut<std::uint64_t>(c);
    ConvertOut<std::int64_t>(c);
    ConvertOut<std::uint8_t>(c);
    ConvertOut<float>(c);
    ConvertOut<double>(c);
    return 0;
}
