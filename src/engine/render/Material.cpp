/*
 * Stores a material's colours and floats in two small lists of name and value pairs. Setters
 * overwrite an existing entry or append a new one, so a name appears at most once per list, and
 * getters return the caller's fallback for a missing name.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace engine {
namespace {

template <class V>
auto FindNamed(V& list, std::string_view name) {
    // A linear scan by exact name; the list type is a template parameter so const getters get a
    // const iterator.
    return std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.first == name; });
}

}  // namespace

Material::Material(ShaderKind kind) : kind_(kind) {
    SetColor("_Color", Color::white());
    if (kind == ShaderKind::CutoffFill) {
        SetColor("_BaseColor", Color(0.82f, 0.80f, 0.76f));
        // Just below 0, the bottom of the fill range, so a new material starts with nothing
        // filled.
        SetFloat("_Cutoff", -0.01f);
    }
}

std::shared_ptr<Material> Material::Create(ShaderKind kind, Color color) {
    auto m = std::make_shared<Material>(kind);
    m->SetColor(color);
    return m;
}

void Material::SetColor(std::string_view name, Color value) {
    if (auto it = FindNamed(colors_, name); it != colors_.end())
        it->second = value;
    else
        colors_.emplace_back(std::string(name), value);
}

Color Material::GetColor(std::string_view name, Color fallback) const {
    auto it = FindNamed(colors_, name);
    return it != colors_.end() ? it->second : fallback;
}

void Material::SetFloat(std::string_view name, float value) {
    if (auto it = FindNamed(floats_, name); it != floats_.end())
        it->second = value;
    else
        floats_.emplace_back(std::string(name), value);
}

float Material::GetFloat(std::string_view name, float fallback) const {
    auto it = FindNamed(floats_, name);
    return it != floats_.end() ? it->second : fallback;
}

bool Material::HasProperty(std::string_view name) const {
    // Colours and floats are separate lists, so one name may exist in both.
    return FindNamed(colors_, name) != colors_.end() || FindNamed(floats_, name) != floats_.end();
}

}  // namespace engine
