#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// The shading programs a material can use.
enum class ShaderKind {
    // One directional light plus ambient.
    Lit,
    // Lit; "_Color" fills the part from the bottom of its mesh up to "_Cutoff" (-0.01 none,
    // 1.01 all) over the unpainted "_BaseColor" look.
    CutoffFill,
    // Flat "_Color", no lighting.
    Unlit,
};

// Named colour and float properties read by the renderer. Renderers hold their material
// through std::shared_ptr, so several renderers may share one (a character's body parts)
// and game code may keep it as long as it likes.
class Material {
public:
    // A material of the given kind with "_Color" white (and the cut-off fill defaults).
    explicit Material(ShaderKind kind = ShaderKind::Lit);

    // A new material of the kind with "_Color" set.
    static std::shared_ptr<Material> Create(ShaderKind kind, Color color);

    ShaderKind kind() const { return kind_; }

    // Sets a colour property, adding it when missing.
    void SetColor(std::string_view name, Color value);
    // The colour property, or `fallback` when the material has none of that name.
    Color GetColor(std::string_view name, Color fallback = Color::white()) const;
    // Sets a float property, adding it when missing.
    void SetFloat(std::string_view name, float value);
    // The float property, or `fallback` when missing.
    float GetFloat(std::string_view name, float fallback = 0) const;
    // True when the material has a colour or float property of that name.
    bool HasProperty(std::string_view name) const;

    // The main colour, "_Color".
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color value) { SetColor("_Color", value); }

private:
    ShaderKind kind_;
    std::vector<std::pair<std::string, Color>> colors_;
    std::vector<std::pair<std::string, float>> floats_;
};

}  // namespace engine
