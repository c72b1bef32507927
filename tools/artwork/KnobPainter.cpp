#include "KnobPainter.h"

#include "Lighting.h"
#include "Noise.h"
#include "PixelShader.h"

namespace
{
constexpr float centre = 43.0f, radius = 36.0f, topRadius = 27.0f, skirtRadius = 31.0f;
constexpr int knurls = 48;
} // namespace

KnobPainter::KnobPainter (int variant)
    : seed (1000u + (juce::uint32) variant * 77u), tint (0.97f + 0.03f * (float) variant), gloss (0.3f + 0.04f * (float) variant)
{
}

float KnobPainter::frameAngle (int frame)
{
    return (float) (frame - PanelLayout::knobFrames / 2) * PanelLayout::knobDegreesPerFrame;
}

juce::Image KnobPainter::paintStrip (const juce::Image& ground) const
{
    juce::Image strip (juce::Image::ARGB, PanelLayout::knobSize, PanelLayout::knobSize * PanelLayout::knobFrames, false);
    const auto groundAt = [&ground] (int x, int y) { return PixelShader::read (ground, x, y); };

    for (int frame = 0; frame < PanelLayout::knobFrames; ++frame)
        paintFrame (strip, { 0, frame * PanelLayout::knobSize }, frame, groundAt, true);

    return strip;
}

void KnobPainter::paintOnPlainGround (juce::Image& image, juce::Point<int> origin, juce::Colour ground) const
{
    const auto plain = Rgb::fromColour (ground);
    paintFrame (
        image, origin, 0, [plain] (int, int) { return plain; }, false);
}

void KnobPainter::paintFrame (juce::Image& image, juce::Point<int> origin, int frame, const Ground& ground, bool onPanel) const
{
    const auto turn = juce::degreesToRadians (frameAngle (frame));
    const auto leftDot = PanelLayout::leftDot(), rightDot = PanelLayout::rightDot();

    PixelShader::shade (image, { origin.x, origin.y, PanelLayout::knobSize, PanelLayout::knobSize }, 4,
                        [&] (float x, float y)
                        {
                            const auto lx = x - (float) origin.x, ly = y - (float) origin.y;
                            const auto dx = lx - centre, dy = ly - centre;
                            const auto r = std::hypot (dx, dy);

                            if (r < radius)
                                return knob (dx, dy, turn);

                            auto colour = ground ((int) lx, (int) ly);

                            if (! onPanel)
                                return colour;

                            for (auto dot : { leftDot, rightDot })
                                if (dot.getDistanceFrom ({ lx, ly }) < 2.1f)
                                    return Rgb { 0.2f, 0.18f, 0.16f };

                            // A broad shadow down and to the right, and a tight dark seam where the knob meets the
                            // panel. Both end well inside the frame so its edges match the panel around it.
                            const auto shadowDistance = std::hypot (dx - 1.6f, dy - 2.4f);
                            const auto shadow = 0.5f * (1.0f - Lighting::smoothstep (33.0f, 40.0f, shadowDistance)) +
                                                0.3f * (1.0f - Lighting::smoothstep (36.0f, 38.0f, r));
                            return colour * (1.0f - std::min (shadow, 0.8f));
                        });
}

float KnobPainter::height (float dx, float dy, float turn) const
{
    const auto r = std::hypot (dx, dy);

    if (r < topRadius)
        return 6.0f + 1.8f * (1.0f - (r * r) / (topRadius * topRadius));

    if (r < skirtRadius)
    {
        const auto t = (r - topRadius) / (skirtRadius - topRadius);
        return 6.0f - 1.6f * t * t;
    }

    // The skirt falls away towards the panel; its knurls turn with the knob.
    const auto around = std::atan2 (dx, -dy) - turn;
    const auto ridge = 0.5f + 0.5f * std::cos ((float) knurls * around);
    const auto t = (r - skirtRadius) / (radius - skirtRadius);
    return 4.2f - 0.9f * t + 0.5f * std::sqrt (ridge) - 2.0f * Lighting::smoothstep (34.6f, 36.0f, r);
}

Rgb KnobPainter::knob (float dx, float dy, float turn) const
{
    constexpr float step = 0.3f;
    const auto nx = -(height (dx + step, dy, turn) - height (dx - step, dy, turn)) / (2.0f * step);
    const auto ny = -(height (dx, dy + step, turn) - height (dx, dy - step, turn)) / (2.0f * step);
    const auto diffuse = Lighting::diffuse (nx, ny, 1.0f);
    const auto r = std::hypot (dx, dy);

    // Coordinates on the knob itself, turning with it: u runs out along the pointer.
    const auto u = dx * std::sin (turn) - dy * std::cos (turn);
    const auto w = dx * std::cos (turn) + dy * std::sin (turn);

    const auto grain = Noise::fractal (u * 1.3f + 200.0f, w * 1.3f + 200.0f, seed, 2);
    auto albedo = Rgb { 0.14f, 0.14f, 0.15f } * (tint * (0.8f + 0.4f * grain));

    // A fine groove parts the top from the skirt.
    if (std::abs (r - skirtRadius) < 0.6f)
        albedo = albedo * 0.35f;

    const auto onPointer = u > 14.0f && u < 33.0f && std::abs (w) < 2.0f;

    if (onPointer)
        albedo = Rgb { 0.93f, 0.93f, 0.9f };

    // Spun rings on the top catch the highlight more than the grooves between them.
    const auto rings = r < topRadius ? 0.7f + 0.3f * std::sin (r * 6.0f + grain * 2.0f) : 1.0f;
    const auto shine = Lighting::specular (nx, ny, 1.0f, 18.0f) * gloss * rings + Lighting::specular (nx, ny, 1.0f, 4.0f) * 0.08f;
    // The spun finish of the top throws a soft streak of light across it, along the light's axis.
    const auto spun = r < topRadius && ! onPointer
                          ? 0.05f * (r / topRadius) * std::pow (std::abs (std::cos (std::atan2 (dx, -dy) + 0.785f)), 6.0f)
                          : 0.0f;
    const auto lighting = onPointer ? 0.62f + 0.45f * diffuse : 0.38f + 0.95f * diffuse;
    return albedo * lighting + Rgb { 0.95f, 0.95f, 1.0f } * (shine + spun);
}
