// Prints, line by line, what the game must compute the same way on every processor: the
// random source, number texts, big numbers, decimals, dates, easing curves, and a headless
// run of routines, tweens and physics. scripts/test-arm64 compares this output between the
// machine's own build and the arm64 build run under qemu.
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/data/DateText.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/random/Random.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "idle/numbers/CurrencyConvertor.h"
#include "idle/numbers/Decimal.h"
#include "idle/numbers/IdleCurrency.h"
#include "idle/numbers/NumericPicture.h"

namespace {

// The exact bits of a float, so that a difference in the last place shows.
std::string Bits(float f) {
    std::uint32_t u = 0;
    std::memcpy(&u, &f, sizeof u);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08" PRIx32, u);
    return buf;
}

void Random() {
    for (std::uint64_t seed : {1ULL, 42ULL, 0xdeadbeefULL}) {
        engine::Random::InitState(seed);
        std::string line = "random " + std::to_string(seed) + ":";
        for (int i = 0; i < 8; ++i) line += " " + std::to_string(engine::Random::NextUInt());
        for (int i = 0; i < 8; ++i) line += " " + std::to_string(engine::Random::Range(-50, 50));
        for (int i = 0; i < 8; ++i) line += " " + Bits(engine::Random::Range(-3.5f, 7.25f));
        std::puts(line.c_str());
    }
}

void BigNumbers() {
    for (double v : {0.0, 1.0, 9.99, 1234.5678, 1e15, 123456789012345678.0, 3.3e100, 7.77e307}) {
        // Each text from its own copy: the display forms normalise the amount they are called on.
        const IdleCurrency c(v);
        IdleCurrency a = c, b = c, d = c;
        const std::string save = c.GetStringForSave(), shortText = a.ToShortString("F2");
        const std::string longText = b.ToLongString(), exponent = d.ToExponentForm();
        std::printf("idle %.17g: %s | %s | %s | %s\n", v, save.c_str(), shortText.c_str(), longText.c_str(),
                    exponent.c_str());
    }
    IdleCurrency grow(1.5);
    for (int i = 0; i < 300; ++i) grow = IdleCurrency::Multiply(grow, IdleCurrency(1.07));
    IdleCurrency sum(0.0);
    for (int i = 1; i <= 500; ++i) sum = IdleCurrency::Add(sum, IdleCurrency::Divide(grow, IdleCurrency(static_cast<double>(i))));
    std::printf("idle grown: %s %s\n", grow.GetStringForSave().c_str(), sum.GetStringForSave().c_str());
}

void Decimals() {
    using MyCurrency::Decimal;
    const Decimal third = Decimal(std::int64_t{1}) / Decimal(std::int64_t{3});
    const Decimal price = *Decimal::Parse("19.99");
    Decimal total = Decimal(std::int64_t{0});
    for (int i = 0; i < 37; ++i) total = total + price * Decimal(std::int64_t{i});
    std::printf("decimal: %s %s %s %s %s\n", third.ToString().c_str(), total.ToString().c_str(),
                Decimal::FromDouble(0.1).ToString().c_str(), Decimal::FromFloat(1.1f).ToString().c_str(),
                (Decimal::MaxValue() / Decimal(std::int64_t{7})).ToString().c_str());
    std::printf("currency: %s %s %s\n", MyCurrency::CurrencyConvertor::ToCurrencyFormat(std::int64_t{1234567890123}).c_str(),
                MyCurrency::CurrencyConvertor::FormatNumberCurrency(total).c_str(),
                MyCurrency::CurrencyConvertor::ToCurrencyFormat(third * Decimal(std::int64_t{1000000})).c_str());
    for (double v : {0.0, -1.5, 1234567.891, 0.005, 2.5, 1e-7})
        std::printf("picture %.17g: %s %s\n", v, NumericPicture::Format(v, "#,##0.00").c_str(),
                    NumericPicture::Format(v, "0.###").c_str());
}

void Dates() {
    using namespace std::chrono;
    const UtcDateTime t{sys_days(year(2024) / 2 / 29).time_since_epoch() + hours(23) + minutes(59) + seconds(58)};
    std::printf("date: %s | %s\n", DateText::FormatUniversal(t).c_str(),
                DateText::FormatLocal(LocalDateTime(t.time_since_epoch())).c_str());
}

void Curves() {
    for (std::size_t k = 0; k < engine::kEaseCount; ++k) {
        std::string line = "ease " + std::to_string(k) + ":";
        for (int i = 0; i <= 16; ++i) line += " " + Bits(engine::Evaluate(static_cast<engine::Ease>(k), i / 16.0f));
        std::puts(line.c_str());
    }
}

// Routines, tweens and bodies falling on a floor for five seconds of fixed frames.
void HeadlessRun() {
    engine::Engine engine(engine::EngineConfig{.headless = true, .seed = 7});
    engine::Scene& scene = engine.scenes().CreateScene("fingerprint");
    auto& floor = scene.CreateGameObject("floor");
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<engine::BoxCollider>(engine::BoxColliderDef{.size = {20, 1, 20}});
    std::vector<engine::GameObject*> balls;
    for (int i = 0; i < 6; ++i) {
        auto& ball = scene.CreateGameObject("ball");
        ball.transform().SetPosition({i * 0.3f - 0.8f, 1.0f + i * 0.7f, (i % 2) * 0.25f});
        ball.AddComponent<engine::SphereCollider>(engine::SphereColliderDef{.radius = 0.4f});
        ball.AddComponent<engine::Rigidbody>();
        balls.push_back(&ball);
    }
    auto& spinner = scene.CreateGameObject("spinner");
    engine::Tween::Rotate(spinner.transform(), {0, 360, 45}, 1.3f).SetEase(engine::Ease::InOutBack).SetLoops(-1, engine::LoopType::PingPong);
    engine::Tween::Move(spinner.transform(), {3, 1, -2}, 2.2f).SetEase(engine::Ease::OutBounce);
    engine.RunFrames(300);
    const engine::Vector3 s = spinner.transform().position();
    const engine::Vector3 e = spinner.transform().localEulerAngles();
    std::printf("tweens: %s,%s,%s %s,%s,%s\n", Bits(s.x).c_str(), Bits(s.y).c_str(), Bits(s.z).c_str(),
                Bits(e.x).c_str(), Bits(e.y).c_str(), Bits(e.z).c_str());
    // Bodies are stepped by the system's Bullet library, built by the distribution with its
    // own floating-point settings for each processor.
    std::string line = "physics:";
    for (auto* b : balls) {
        const engine::Vector3 p = b->transform().position();
        line += " " + Bits(p.x) + "," + Bits(p.y) + "," + Bits(p.z);
    }
    std::puts(line.c_str());
}

}  // namespace

int main() {
    Random();
    BigNumbers();
    Decimals();
    Dates();
    Curves();
    HeadlessRun();
    return 0;
}
