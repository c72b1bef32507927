#pragma once

#include <juce_graphics/juce_graphics.h>

#include <algorithm>
#include <cmath>

// The one light of every picture: from the upper left and in front, as from a window over the desk.
// Normals are in picture coordinates (x right, y down, z towards the viewer).
struct Lighting
{
    static constexpr float lightX = -0.48f, lightY = -0.62f, lightZ = 0.62f;

    static float diffuse (float nx, float ny, float nz)
    {
        const auto length = std::sqrt (nx * nx + ny * ny + nz * nz);
        return std::max (0.0f, (nx * lightX + ny * lightY + nz * lightZ) / length);
    }

    // Blinn's half-way highlight for a viewer straight in front.
    static float specular (float nx, float ny, float nz, float power)
    {
        const auto length = std::sqrt (nx * nx + ny * ny + nz * nz);
        auto hx = lightX, hy = lightY, hz = lightZ + 1.0f;
        const auto hLength = std::sqrt (hx * hx + hy * hy + hz * hz);
        const auto cosine = std::max (0.0f, (nx * hx + ny * hy + nz * hz) / (length * hLength));
        return std::pow (cosine, power);
    }

    static float smoothstep (float edge0, float edge1, float x)
    {
        const auto t = std::clamp ((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
        return t * t * (3.0f - 2.0f * t);
    }

    // Signed distance from a point to a rounded rectangle: negative inside.
    static float roundedRectDistance (juce::Rectangle<float> r, float radius, float x, float y)
    {
        const auto qx = std::abs (x - r.getCentreX()) - (r.getWidth() * 0.5f - radius);
        const auto qy = std::abs (y - r.getCentreY()) - (r.getHeight() * 0.5f - radius);
        const auto outside = std::hypot (std::max (qx, 0.0f), std::max (qy, 0.0f));
        return outside + std::min (std::max (qx, qy), 0.0f) - radius;
    }
};
