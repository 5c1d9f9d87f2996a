// The input-script parser: any text is either a script whose events are in frame order with
// values in range, or one short line of error that names the line.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "engine/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto script = engine::InputScript::Parse(text, "fuzz", error);
    if (!script) {
        FUZZ_CHECK(error.rfind("fuzz:", 0) == 0);
        FUZZ_CHECK(error.find('\n') == std::string::npos);
        FUZZ_CHECK(error.size() < 300);
        return 0;
    }
    using Kind = engine::ScriptedInput::Kind;
    std::int64_t frame = 1;
    for (const engine::ScriptedInput& e : script->events()) {
        FUZZ_CHECK(e.frame >= frame);
        frame = e.frame;
        FUZZ_CHECK(std::isfinite(e.value.x) && std::isfinite(e.value.y));
        if (e.kind == Kind::Stick)
            FUZZ_CHECK(std::fabs(e.value.x) <= 1 && std::fabs(e.value.y) <= 1);
        if (e.kind == Kind::Text)
            FUZZ_CHECK(!e.text.empty() && e.text.find('\n') == std::string::npos);
        if (e.kind == Kind::KeyDown || e.kind == Kind::KeyUp)
            FUZZ_CHECK(e.key != engine::Key::None);
        FUZZ_CHECK(e.id >= 0);
    }
    return 0;
}
