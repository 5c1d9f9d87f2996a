#pragma once

// The GLSL of the renderer's one mesh shader, kept apart from the drawing code so either can be
// read on its own. Every instance carries its kind; the shader branches on it.

namespace engine::gl {

// Instance kinds, read by the shader.
enum Kind { kLit = 0, kHousePart = 1, kUnlit = 2, kShadow = 3, kSprite = 4, kParticle = 5, kGlyph = 6 };

inline constexpr const char* kMeshVertexSource = R"(#version 300 es
layout(location = 0) in vec3 a_pos;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 i_m0;
layout(location = 4) in vec4 i_m1;
layout(location = 5) in vec4 i_m2;
layout(location = 6) in vec4 i_m3;
layout(location = 7) in vec4 i_color;
layout(location = 8) in vec4 i_base;
layout(location = 9) in vec4 i_params;
uniform mat4 u_viewProj;
out vec3 v_normal;
out vec3 v_local;
out vec2 v_uv;
out float v_fill;
flat out vec4 v_color;
flat out vec4 v_base;
flat out vec4 v_params;
void main() {
    mat4 m = mat4(i_m0, i_m1, i_m2, i_m3);
    vec4 world = m * vec4(a_pos, 1.0);
    int kind = int(i_params.y + 0.5);
    // The inverse transpose of a rotation-and-scale matrix turns a normal like the
    // matrix itself after dividing by the squared axis scales; far cheaper per vertex.
    mat3 m3 = mat3(m);
    vec3 s2 = vec3(dot(m3[0], m3[0]), dot(m3[1], m3[1]), dot(m3[2], m3[2]));
    v_normal = kind <= 1 ? m3 * (a_normal / max(s2, vec3(1e-8))) : vec3(0.0, 1.0, 0.0);
    v_local = a_pos;
    v_uv = (kind == 4 || kind == 6) ? i_base.xy + a_uv * i_base.zw : a_uv;
    v_fill = (a_pos.y - i_params.z) / max(i_params.w - i_params.z, 0.00001);
    v_color = i_color;
    v_base = i_base;
    v_params = i_params;
    gl_Position = u_viewProj * world;
}
)";

inline constexpr const char* kMeshFragmentSource = R"(#version 300 es
precision highp float;
uniform sampler2D u_tex;
uniform vec3 u_lightDir;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
uniform float u_edge;
in vec3 v_normal;
in vec3 v_local;
in vec2 v_uv;
in float v_fill;
flat in vec4 v_color;
flat in vec4 v_base;
flat in vec4 v_params;
out vec4 o_color;
void main() {
    int kind = int(v_params.y + 0.5);
    if (kind == 3) {
        float r = length(v_local.xz) * 2.0;
        o_color = vec4(0.0, 0.0, 0.0, v_color.a * (1.0 - smoothstep(0.35, 1.0, r)));
        return;
    }
    if (kind == 4) {
        vec4 c = v_color * texture(u_tex, v_uv);
        if (c.a <= 0.01) discard;
        o_color = c;
        return;
    }
    if (kind == 5) {
        float r = length(v_uv - 0.5) * 2.0;
        float a = v_color.a * (1.0 - smoothstep(0.6, 1.0, r));
        if (a <= 0.01) discard;
        o_color = vec4(v_color.rgb, a);
        return;
    }
    if (kind == 6) {
        float d = texture(u_tex, v_uv).r;
        float w = max(fwidth(d) * 0.7, 0.01);
        float edge = u_edge - v_params.x;
        float a = v_color.a * smoothstep(edge - w, edge + w, d);
        if (a <= 0.01) discard;
        o_color = vec4(v_color.rgb, a);
        return;
    }
    vec4 albedo = v_color;
    if (kind == 1 && v_fill > v_params.x) {
        // Unpainted: the base look with faint diagonal primer strokes.
        float stripe = step(0.5, fract((v_local.x + v_local.y + v_local.z) * 3.0));
        albedo = vec4(v_base.rgb * (0.94 + 0.06 * stripe), 1.0);
    }
    if (kind == 2) {
        o_color = albedo;
        return;
    }
    vec3 n = normalize(v_normal);
    float ndl = max(dot(n, -u_lightDir), 0.0);
    o_color = vec4(albedo.rgb * (u_ambient + u_lightColor * ndl), albedo.a);
}
)";

}  // namespace engine::gl
