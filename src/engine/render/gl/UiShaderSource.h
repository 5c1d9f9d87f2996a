/*
 * Turns batched UI vertices in pixels into images, flat shapes and distance-field text with one
 * program. The vertex stage only converts positions and forwards the rest; the fragment stage
 * picks its path from the per-vertex mode, so differing quads can share a draw call.
 */
#pragma once

// The GLSL of the UI painter's shader, kept apart from the batching code.

namespace engine::gl {

// Pixel 0 maps to -1 and u_screen to +1, so y grows upward; on a 540 wide screen x = 270 lands at
// 0.
inline constexpr const char* kUiVertexSource = R"(#version 300 es
layout(location = 0) in vec4 a_posUv;
layout(location = 1) in vec4 a_color;
layout(location = 2) in vec4 a_local;
layout(location = 3) in vec4 a_params;
layout(location = 4) in vec4 a_extra;
uniform vec2 u_screen;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_local;
flat out vec4 v_params;
flat out vec4 v_extra;
void main() {
    v_uv = a_posUv.zw;
    v_color = a_color;
    v_local = a_local;
    v_params = a_params;
    v_extra = a_extra;
    gl_Position = vec4(a_posUv.xy / u_screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Text returns early, so fills, corners and outlines do not apply to it. The radial fill swaps
// atan's arguments to start at the top and run clockwise: a point straight right gives 0.25, so a
// forward amount of 0.5 keeps the right half. Coverage is 0.5 exactly on the shape's edge, which
// smooths it over one unit; an outline width keeps just a ring inside that edge.
inline constexpr const char* kUiFragmentSource = R"(#version 300 es
precision mediump float;
uniform sampler2D u_tex;
uniform float u_edge;
in vec2 v_uv;
in vec4 v_color;
in vec4 v_local;
flat in vec4 v_params;
flat in vec4 v_extra;
out vec4 o_color;
float roundBox(vec2 p, vec2 h, float r) {
    vec2 q = abs(p) - h + vec2(r);
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}
void main() {
    vec2 p = v_local.xy;
    vec2 h = max(v_local.zw, vec2(0.0001));
    int mode = int(v_params.y + 0.5);
    int fill = int(v_params.z + 0.5);
    float amount = v_params.w;
    bool forward = v_extra.x > 0.5;
    if (mode == 1) {
        float d = texture(u_tex, v_uv).r;
        float w = max(fwidth(d) * 0.7, 0.02);
        float edge = u_edge - v_extra.y;
        float a = smoothstep(edge - w, edge + w, d);
        o_color = vec4(v_color.rgb, v_color.a * a);
        if (o_color.a <= 0.0) discard;
        return;
    }
    vec2 uv01 = (p + h) / (2.0 * h);
    if (fill == 1) {
        if (forward ? uv01.x > amount : uv01.x < 1.0 - amount) discard;
    } else if (fill == 2) {
        if (forward ? uv01.y > amount : uv01.y < 1.0 - amount) discard;
    } else if (fill == 3) {
        float a = atan(p.x, p.y) / 6.2831853;
        a = fract(a + 1.0);
        if (forward ? a > amount : (1.0 - a) > amount && a > 0.0) discard;
    }
    vec4 c = mode == 2 ? v_color : v_color * texture(u_tex, v_uv);
    float radius = min(v_params.x, min(h.x, h.y));
    float outline = v_extra.z;
    if (radius > 0.0 || outline > 0.0) {
        float d = roundBox(p, h, radius);
        c.a *= clamp(0.5 - d, 0.0, 1.0);
        if (outline > 0.0) c.a *= clamp(0.5 + d + outline, 0.0, 1.0);
    }
    if (c.a <= 0.0) discard;
    o_color = c;
}
)";

}  // namespace engine::gl
