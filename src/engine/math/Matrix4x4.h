#pragma once

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// A column-major 4x4 float matrix, laid out as GL expects (m[column * 4 + row]).
struct Matrix4x4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static constexpr Matrix4x4 identity() { return {}; }

    // Element at row r, column c.
    constexpr float& at(int r, int c) { return m[c * 4 + r]; }
    constexpr float at(int r, int c) const { return m[c * 4 + r]; }

    // Translation, then rotation, then scale applied to a point (T * R * S).
    static Matrix4x4 TRS(Vector3 t, Quaternion q, Vector3 s) {
        Matrix4x4 r;
        const float x = q.x, y = q.y, z = q.z, w = q.w;
        const float c00 = 1 - 2 * (y * y + z * z), c01 = 2 * (x * y - z * w),
                    c02 = 2 * (x * z + y * w);
        const float c10 = 2 * (x * y + z * w), c11 = 1 - 2 * (x * x + z * z),
                    c12 = 2 * (y * z - x * w);
        const float c20 = 2 * (x * z - y * w), c21 = 2 * (y * z + x * w),
                    c22 = 1 - 2 * (x * x + y * y);
        r.at(0, 0) = c00 * s.x;
        r.at(0, 1) = c01 * s.y;
        r.at(0, 2) = c02 * s.z;
        r.at(0, 3) = t.x;
        r.at(1, 0) = c10 * s.x;
        r.at(1, 1) = c11 * s.y;
        r.at(1, 2) = c12 * s.z;
        r.at(1, 3) = t.y;
        r.at(2, 0) = c20 * s.x;
        r.at(2, 1) = c21 * s.y;
        r.at(2, 2) = c22 * s.z;
        r.at(2, 3) = t.z;
        return r;
    }

    // GL perspective projection (right-handed view space looking down -z, depth -1..1).
    static Matrix4x4 Perspective(float fovYDeg, float aspect, float zNear, float zFar) {
        Matrix4x4 r;
        const float f = 1.0f / std::tan(fovYDeg * Mathf::Deg2Rad * 0.5f);
        r.at(0, 0) = f / aspect;
        r.at(1, 1) = f;
        r.at(2, 2) = (zFar + zNear) / (zNear - zFar);
        r.at(2, 3) = 2 * zFar * zNear / (zNear - zFar);
        r.at(3, 2) = -1;
        r.at(3, 3) = 0;
        return r;
    }

    // Orthographic projection mapping the box to clip space.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) {
        Matrix4x4 r;
        r.at(0, 0) = 2 / (right - left);
        r.at(1, 1) = 2 / (top - bottom);
        r.at(2, 2) = -2 / (zFar - zNear);
        r.at(0, 3) = -(right + left) / (right - left);
        r.at(1, 3) = -(top + bottom) / (top - bottom);
        r.at(2, 3) = -(zFar + zNear) / (zFar - zNear);
        return r;
    }

    Matrix4x4 operator*(const Matrix4x4& b) const {
        Matrix4x4 r;
        for (int c = 0; c < 4; ++c)
            for (int row = 0; row < 4; ++row) {
                float sum = 0;
                for (int k = 0; k < 4; ++k) sum += at(row, k) * b.at(k, c);
                r.at(row, c) = sum;
            }
        return r;
    }

    // Transforms a point (w = 1) without the perspective divide.
    constexpr Vector3 MultiplyPoint3x4(Vector3 p) const {
        return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
                at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
                at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
    }
    // Transforms a point with the perspective divide.
    Vector3 MultiplyPoint(Vector3 p) const {
        const Vector3 v = MultiplyPoint3x4(p);
        const float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
        return w != 0 ? v / w : v;
    }
    // Transforms a direction (w = 0).
    constexpr Vector3 MultiplyVector(Vector3 v) const {
        return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z,
                at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
                at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
    }
};

}  // namespace engine
