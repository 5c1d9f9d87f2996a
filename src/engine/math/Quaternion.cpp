/*
 * Builds rotations from angles, axes and directions, blends them, and turns them back into Euler
 * angles. The interpolation and angle code relies on unit length, because it reads the dot product
 * of two quaternions as the cosine of half the angle between them. RotateTowards() is built from
 * Angle() and Slerp(), and eulerAngles() undoes Euler(), so a change to the axis order must be
 * made in both.
 */
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace engine {

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    // The product yaw * pitch * roll written out, which is what every per-frame rotation
    // pays for.
    const float hx = xDeg * Mathf::Deg2Rad * 0.5f;
    const float hy = yDeg * Mathf::Deg2Rad * 0.5f;
    const float hz = zDeg * Mathf::Deg2Rad * 0.5f;
    // Most rotations turn about one axis: sin and cos of a zero angle are exact (sin keeps
    // the zero's sign), so those axes skip the calls and give the same bits.
    auto sinOf = [](float a) { return a == 0 ? a : std::sin(a); };
    auto cosOf = [](float a) { return a == 0 ? 1.0f : std::cos(a); };
    const float sx = sinOf(hx), cx = cosOf(hx);
    const float sy = sinOf(hy), cy = cosOf(hy);
    const float sz = sinOf(hz), cz = cosOf(hz);
    // Euler(0, 90, 0) has half angle 45 degrees and gives about (0, 0.707, 0, 0.707).
    return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
            cy * cx * cz + sy * sx * sz};
}

Quaternion Quaternion::AngleAxis(float angleDeg, Vector3 axis) {
    const Vector3 n = axis.normalized();
    const float half = angleDeg * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    // A zero or tiny forward has no direction, so the result is no rotation.
    if (f.sqrMagnitude() == 0) return identity();
    Vector3 r = Vector3::Cross(up, f).normalized();
    // When up is zero or parallel to f the cross product vanishes, so the z axis stands in for up;
    // if f lies along z as well, the x axis becomes right.
    if (r.sqrMagnitude() == 0) r = Vector3::Cross(Vector3::forward(), f).normalized();
    if (r.sqrMagnitude() == 0) r = Vector3::right();
    const Vector3 u = Vector3::Cross(f, r);
    // Rotation matrix columns r, u, f to quaternion.
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch divides by four times one component, chosen to be well away from zero. A half
    // turn about y has trace -1 and m11 = 1, so the third branch runs with s = 4 and gives (0, 1,
    // 0, 0).
    if (trace > 0) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quaternion Quaternion::normalized() const {
    const float m = std::sqrt(x * x + y * y + z * z + w * w);
    return m > 0 ? Quaternion{x / m, y / m, z / m, w / m} : identity();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float d = Dot(a, b);
    // A quaternion and its negative are the same rotation; flipping one makes the blend take the
    // shorter way.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Close to d = 1 the sine below nears zero, so a normalized straight blend is used. This also
    // keeps a d rounded above 1 away from acos().
    if (d > 0.9995f) {
        return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                          a.w + (b.w - a.w) * t}
            .normalized();
    }
    const float theta = std::acos(d);
    const float s = std::sin(theta);
    const float wa = std::sin((1 - t) * theta) / s;
    const float wb = std::sin(t * theta) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The absolute value treats q and -q as equal, and the cap stops rounding above 1 from making
    // acos() return NaN.
    const float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    return 2.0f * std::acos(d) * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and a maximum of 30, t is 1/3. The zero test prevents a division by
    // zero when maxDegrees is negative.
    if (angle <= maxDegrees || angle == 0) return to;
    return Slerp(from, to, maxDegrees / angle);
}

Vector3 Quaternion::eulerAngles() const {
    // Inverse of Euler(): yaw (y) last, then pitch (x), then roll (z).
    const Quaternion q = normalized();
    const float sinPitch = 2.0f * (q.w * q.x - q.y * q.z);
    float pitch;
    float yaw;
    float roll;
    // Near straight up or down, yaw and roll turn about the same axis and cannot be told apart, so
    // yaw takes the whole turn: Euler(90, 50, 20) reads back as about (90, 30, 0).
    if (std::fabs(sinPitch) >= 0.9999f) {
        pitch = std::copysign(Mathf::PI / 2, sinPitch);
        yaw = 2.0f * std::atan2(q.y, q.w);
        roll = 0;
    } else {
        pitch = std::asin(sinPitch);
        yaw = std::atan2(2.0f * (q.w * q.y + q.x * q.z), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
        roll = std::atan2(2.0f * (q.w * q.z + q.x * q.y), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    }
    auto wrap360 = [](float rad) {
        float d = std::fmod(rad * Mathf::Rad2Deg, 360.0f);
        if (d < 0) d += 360.0f;
        // A tiny negative angle would otherwise come out just under 360 instead of 0.
        if (d >= 359.9995f) d = 0;
        return d;
    };
    return {wrap360(pitch), wrap360(yaw), wrap360(roll)};
}

}  // namespace engine
