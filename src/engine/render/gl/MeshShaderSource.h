/*
 * Holds the GLSL text of two programs. The mesh program takes a matrix, colour and two parameter
 * vectors per instance; its vertex stage places the mesh and hands those vectors on unblended, and
 * its fragment stage branches on the kind in params.y. The same params and base slots mean
 * different things to different kinds, so whoever fills an instance must know its kind first. The
 * sky program needs no vertex attributes: it builds its triangle from gl_VertexID and puts it at
 * the far depth.
 */
#pragma once

// The GLSL of the renderer's one mesh shader, kept apart from the drawing code so either can be
// read on its own. Every instance carries its kind; the shader branches on it.

namespace engine::gl {

// Instance kinds, read by the shader.
enum Kind {
    // The shader text compares against plain integers, such as kind <= 1 for a real normal, so a
    // changed value or order here must be matched there. This kind passes all the early returns
    // and reaches the lighting at the end.
    kLit = 0,
    // params.x is the paint level from 0 to 1, and params.z and params.w are the local bottom and
    // top heights it is measured between. base.rgb is the primer colour.
    kCutoffFill = 1,
    // Skips lighting and rim but still takes fog.
    kUnlit = 2,
    // Black with only the colour's alpha used; it fades with local xz distance and is gone at 0.5
    // from the centre.
    kShadow = 3,
    // The base vector is a texture rectangle, offset in xy and size in zw, and the texel is tinted
    // by the colour.
    kSprite = 4,
    kParticle = 5,
    // Shares the sprite's use of base, but reads the red channel as a distance, with params.x
    // thickening the strokes.
    kGlyph = 6
};

// The kind travels as a float, so 0.5 is added before truncating. For the normal, an x scale of 2
// turns (1, 1, 0) into (0.25, 1, 0) after the division and (0.5, 1, 0) after the matrix, which is
// the right tilt; the fragment stage normalises it. The fill height is relative: with params.z =
// -1 and params.w = 3, a vertex at y = 1 gets 0.5. The lower bound on the divisor keeps a part of
// no height from dividing by zero.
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
out vec3 v_world;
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
    v_world = world.xyz;
    v_uv = (kind == 4 || kind == 6) ? i_base.xy + a_uv * i_base.zw : a_uv;
    v_fill = (a_pos.y - i_params.z) / max(i_params.w - i_params.z, 0.00001);
    v_color = i_color;
    v_base = i_base;
    v_params = i_params;
    gl_Position = u_viewProj * world;
}
)";

// u_lightDir points the way the light travels and is not normalised here, so it must arrive at
// unit length. A surface side-on to it has ndl 0 and wrapped 0.35 / 1.35, about 0.26, so it still
// gets about 0.13 of the light. Fog comes last so that it covers the rim too. Cutoffs of 0 and 1
// bypass the wavy line, giving pure primer or pure paint with no stray edge.
inline constexpr const char* kMeshFragmentSource = R"(#version 300 es
precision highp float;
uniform sampler2D u_tex;
uniform vec3 u_lightDir;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
uniform float u_edge;
uniform float u_time;
uniform vec3 u_cameraPos;
// Fog start, end (end <= start: none) and its colour.
uniform vec2 u_fog;
uniform vec3 u_fogColor;
// Rim light colour times its strength.
uniform vec3 u_rim;
in vec3 v_normal;
in vec3 v_local;
in vec3 v_world;
in vec2 v_uv;
in float v_fill;
flat in vec4 v_color;
flat in vec4 v_base;
flat in vec4 v_params;
out vec4 o_color;
vec3 Fog(vec3 c) {
    if (u_fog.y <= u_fog.x) return c;
    float f = smoothstep(u_fog.x, u_fog.y, distance(v_world, u_cameraPos));
    return mix(c, u_fogColor, f);
}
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
        // params.z: width of the outline in distance units; params.w: its opacity, negative
        // for a white outline (behind dark text), positive for a near-black one.
        float d = texture(u_tex, v_uv).r;
        float w = max(fwidth(d) * 0.7, 0.01);
        float edge = u_edge - v_params.x;
        float fill = smoothstep(edge - w, edge + w, d);
        float outer = v_params.z > 0.0 ? smoothstep(edge - v_params.z - w, edge - v_params.z + w, d) : 0.0;
        float outlineAlpha = abs(v_params.w);
        vec3 outlineRgb = v_params.w < 0.0 ? vec3(1.0) : vec3(0.06, 0.05, 0.08);
        float a = v_color.a * max(fill, outer * outlineAlpha);
        if (a <= 0.01) discard;
        vec3 rgb = mix(outlineRgb, v_color.rgb, fill / max(max(fill, outer * outlineAlpha), 0.0001));
        o_color = vec4(rgb, a);
        return;
    }
    vec4 albedo = v_color;
    if (kind == 1) {
        // The paint rises from the bottom of the part to "_Cutoff" with a gently moving wavy
        // line and a wet, lighter band at its top; above it the primer shows brush strokes.
        float cutoff = v_params.x;
        float amplitude = 0.018 * smoothstep(-0.01, 0.06, cutoff) * (1.0 - smoothstep(0.94, 1.0, cutoff));
        float wave = amplitude * (sin(v_local.x * 7.0 + v_local.z * 5.0 + u_time * 2.2) +
                                  0.6 * sin(v_local.x * 17.0 - v_local.z * 13.0 - u_time * 3.1));
        float line = cutoff + wave;
        float fw = max(fwidth(v_fill), 0.001);
        float primerShare = cutoff <= 0.0 ? 1.0 : cutoff >= 1.0 ? 0.0 : smoothstep(line - fw, line + fw, v_fill);
        float wet = smoothstep(line - 0.03 - fw, line - 0.03 + fw, v_fill) * (1.0 - primerShare);
        float stroke = fract((v_local.x * 0.7 + v_local.y * 1.3 + v_local.z * 0.7) * 5.0);
        float streak = smoothstep(0.0, 0.25, stroke) * (1.0 - smoothstep(0.55, 0.9, stroke));
        vec3 primer = v_base.rgb * (0.9 + 0.1 * streak);
        vec3 paint = mix(albedo.rgb, vec3(1.0), 0.22 * wet);
        albedo = vec4(mix(paint, primer, primerShare), 1.0);
    }
    if (kind == 2) {
        o_color = vec4(Fog(albedo.rgb), albedo.a);
        return;
    }
    vec3 n = normalize(v_normal);
    float ndl = max(dot(n, -u_lightDir), 0.0);
    // Half-wrapped diffuse keeps the shaded sides soft; a faint rim lifts silhouettes off the ground.
    float wrapped = max((dot(n, -u_lightDir) + 0.35) / 1.35, 0.0);
    vec3 v = normalize(u_cameraPos - v_world);
    float rim = pow(1.0 - max(dot(n, v), 0.0), 3.0);
    vec3 lit = albedo.rgb * (u_ambient + u_lightColor * mix(ndl, wrapped, 0.5)) + u_rim * rim;
    o_color = vec4(Fog(lit), albedo.a);
}
)";

}  // namespace engine::gl

namespace engine::gl {

// The sky behind everything: a full-screen triangle fading from the horizon colour at the
// horizon's screen height up to the zenith colour at the top.
inline constexpr const char* kSkyVertexSource = R"(#version 300 es
out float v_y;
void main() {
    vec2 p = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
    v_y = p.y;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragmentSource = R"(#version 300 es
precision highp float;
uniform vec3 u_top;
uniform vec3 u_horizon;
uniform float u_horizonY;
in float v_y;
out vec4 o_color;
void main() {
    float t = clamp((v_y - u_horizonY) / max(1.0 - u_horizonY, 0.05), 0.0, 1.0);
    o_color = vec4(mix(u_horizon, u_top, sqrt(t)), 1.0);
}
)";

}  // namespace engine::gl
