/*
 * Builds the panel picture in two stages: the constructor paints everything that never changes
 * into base, and paint() copies base and reshades only the rocker paddle and the FLIP well for the
 * requested lamp states. The cream, wood and plate-metal textures are set pixel by pixel through
 * PixelShader, which replaces pixels outright, so they run first. The Graphics drawing of seams,
 * vents, screws, labels, bezel, ledge, recess and cables is then layered over them. The two switch
 * samplers read base for samples outside their rounded outlines, so their antialiased edges blend
 * into the unchanged background.
 */
#include "PanelPainter.h"

#include "Lighting.h"
#include "Noise.h"
#include "PixelShader.h"

namespace
{
const auto ink = juce::Colour (0xff2e2924);
// The brushed plate spans x 26 to 562 and y 206 to 293; paintPlateMetal textures this rectangle
// and paintPlateRecess draws its walls and corner screws along the same edges.
const juce::Rectangle<float> plateArea { 26.0f, 206.0f, 536.0f, 87.0f };
// Width of the wood cheek at the left edge; the cream shading starts at this x and the seam lines
// are drawn on it.
constexpr int woodWidth = 20;
// The rocker's surround is 4 px larger on every side than rockerPaddle (49, 74, 36 x 75); after
// the 3 px rim, the dark gap left around the paddle is 1 px wide.
const juce::Rectangle<float> rockerBezel { 45.0f, 70.0f, 44.0f, 83.0f };

float squared (float v) { return v * v; }

// The slant of a surface near the edges of a rounded-off rectangle: within bevel pixels of an edge
// the surface turns away from the viewer, towards that edge.
juce::Point<float> bevelSlope (juce::Rectangle<float> r, float bevel, float x, float y, float steepness)
{
    // ramp is 1 right on an edge and falls to 0 once d reaches bevel, so each component is the
    // far-edge ramp minus the near-edge ramp: positive near the right or bottom edge, negative
    // near the left or top, zero across the flat middle. For the paddle (x 49 to 85, bevel 2.5),
    // slope.x is zero from x 51.5 to 82.5.
    auto ramp = [bevel] (float d) { return 1.0f - Lighting::smoothstep (0.0f, bevel, d); };
    return { (ramp (r.getRight() - x) - ramp (x - r.getX())) * steepness,
             (ramp (r.getBottom() - y) - ramp (y - r.getY())) * steepness };
}
} // namespace

// base starts fully transparent, but the cream (x 20 to 570) and wood (x 0 to 20) shading together
// cover every pixel over the full height, so none of that transparency survives.
PanelPainter::PanelPainter (juce::Typeface::Ptr labelTypeface)
    : base (juce::Image::ARGB, PanelLayout::width, PanelLayout::height, true),
      labelFont (juce::Font (labelTypeface).withHeight (10.5f).withExtraKerningFactor (0.16f))
{
    // These three replace pixels rather than blend over them, so anything drawn before them would
    // be wiped; they therefore run before the Graphics context below starts drawing.
    paintCream();
    paintWood();
    paintPlateMetal();

    // Later calls paint over earlier ones: the ledge's lower shadow runs down to y 206, the
    // plate's top edge, and the cables go last so they lie over the wood cheek and its seam.
    juce::Graphics g (base);
    paintVents (g);
    paintScrew (g, { 28.0f, 22.0f }, 4.5f, 0.6f);
    paintScrew (g, { 558.0f, 22.0f }, 4.5f, 2.1f);
    paintLabel (g, "POWER", 67.0f, 64.0f);
    paintLabel (g, "ATTACK", 177.0f, 64.0f);
    paintLabel (g, "LEVEL", 325.0f, 64.0f);
    paintLabel (g, "RELEASE", 473.0f, 64.0f);
    paintRockerBezel (g);
    paintLedge (g);
    paintPlateRecess (g);
    paintCables (g);
}

juce::Image PanelPainter::paint (Lamp power, Lamp flip) const
{
    // createCopy gives this picture its own pixel buffer; a plain juce::Image copy would share
    // base's pixels, and the switch shading would then leak into every later call.
    auto image = base.createCopy();
    // The paddle (y 74 to 149) and the FLIP well (y 230 to 274) don't overlap, so these two calls
    // can run in either order.
    paintRocker (image, power);
    paintFlipButton (image, flip);
    return image;
}

void PanelPainter::paintCream()
{
    const auto cream = Rgb::fromBytes (238, 230, 208);

    // One sample per pixel is enough for this slowly varying texture, and the area starts at the
    // wood's edge so the two shaders meet without overlapping.
    PixelShader::shade (base, { woodWidth, 0, PanelLayout::width - woodWidth, PanelLayout::height }, 1,
                        [cream] (float x, float y)
                        {
                            // Brightness falls linearly from 1.03 at the top-left to 1.03 - 0.09 =
                            // 0.94 at the bottom-right corner, with x weighted 0.55 and y 0.45;
                            // mottle and grain add small variations on top.
                            const auto light = 1.03f - 0.09f * (x / 570.0f * 0.55f + y / 300.0f * 0.45f);
                            const auto mottle = (Noise::fractal (x / 40.0f, y / 40.0f, 11, 4) - 0.5f) * 0.028f;
                            const auto grain = (Noise::hash ((int) x, (int) y, 12) - 0.5f) * 0.02f;
                            return cream * (light + mottle + grain);
                        });
}

void PanelPainter::paintWood()
{
    const auto light = Rgb::fromBytes (232, 200, 150), dark = Rgb::fromBytes (196, 150, 96);

    // Three by three samples per pixel, because the ring sine advances 1.9 radians per pixel (a
    // period of about 3.3 px) and would alias with a single sample.
    PixelShader::shade (base, { 0, 0, woodWidth, PanelLayout::height }, 3,
                        [light, dark] (float x, float y)
                        {
                            // Grain runs along the strip; the warp bends it as real growth rings bend.
                            const auto warp = Noise::fractal (x * 0.05f, y * 0.004f, 21, 3) * 9.0f;
                            // rings runs from 0 to 1; raised to the fourth power below, it stays
                            // near 0 most of the way and peaks sharply, so the mix gives thin dark
                            // lines on lighter wood.
                            const auto rings = 0.5f + 0.5f * std::sin ((x + warp) * 1.9f);
                            const auto streak = Noise::fractal (x * 0.7f, y * 0.015f, 22, 4);
                            // x is doubled and y quartered before hashing, so each pore cell is
                            // half a pixel wide and four rows tall, stretched along the strip like
                            // the grain.
                            const auto pores = Noise::hash ((int) (x * 2.0f), (int) (y * 0.25f), 23);
                            auto colour = Rgb::mix (light, dark, 0.5f * std::pow (rings, 4.0f) + 0.6f * (streak - 0.3f));
                            colour = colour * (0.97f + 0.05f * pores);

                            // The cheek is rounded over: lit on its left, turning away towards the panel.
                            const auto across = x / (float) woodWidth;
                            // across runs from 0 to 1 over the cheek, so the factor is 1.05 at the
                            // left edge of the top row and 1.05 - 0.22 - 0.06 = 0.77 at the right
                            // edge of the bottom row.
                            return colour * (1.05f - 0.22f * across * across - 0.06f * y / 300.0f);
                        });

    juce::Graphics g (base);
    // A dark line centred on x 20 and a light line just to its right form the seam between the
    // cheek and the cream panel.
    g.setColour (juce::Colour (0xff5a4631).withAlpha (0.85f));
    g.fillRect ((float) woodWidth - 0.5f, 0.0f, 1.0f, (float) PanelLayout::height);
    g.setColour (juce::Colours::white.withAlpha (0.45f));
    g.fillRect ((float) woodWidth + 0.5f, 0.0f, 1.0f, (float) PanelLayout::height);

    // The panel's own edges: a lit top, and right and bottom edges turning into shade.
    g.setColour (juce::Colours::white.withAlpha (0.5f));
    // Top row only, starting at x 21 so it stays off the wood and the seam.
    g.fillRect (woodWidth + 1, 0, PanelLayout::width - woodWidth - 1, 1);
    // The last six columns darken from clear at x 564 to 22 % black at x 570; the bottom five rows
    // below do the same vertically.
    g.setGradientFill (
        { juce::Colours::transparentBlack, 564.0f, 0.0f, juce::Colours::black.withAlpha (0.22f), 570.0f, 0.0f, false });
    g.fillRect (564, 0, 6, PanelLayout::height);
    g.setGradientFill (
        { juce::Colours::transparentBlack, 0.0f, 295.0f, juce::Colours::black.withAlpha (0.22f), 0.0f, 300.0f, false });
    g.fillRect (woodWidth + 1, 295, PanelLayout::width - woodWidth - 1, 5);
}

void PanelPainter::paintPlateMetal()
{
    const auto metal = Rgb::fromBytes (203, 205, 208);

    PixelShader::shade (base, plateArea.toNearestInt(), 1,
                        [metal] (float x, float y)
                        {
                            // Brushing leaves long streaks along x that change from row to row.
                            const auto streaks = (Noise::fractal (x / 70.0f, y * 0.9f, 31, 3) - 0.5f) * 0.08f;
                            const auto fine = (Noise::value (x / 5.0f, y * 1.3f, 32) - 0.5f) * 0.035f;
                            const auto grain = (Noise::hash ((int) x, (int) y, 33) - 0.5f) * 0.02f;
                            // The sheen peaks at x 200 and falls away on either side: it is
                            // cos(-1.29) ≈ 0.28 at the left end (x 26) and cos(2.68) ≈ -0.9 at the
                            // right end (x 562), so the plate is brightest left of centre.
                            const auto sheen = 0.035f * std::cos ((x - 200.0f) / 540.0f * 4.0f);
                            // Light falls from 1.02 on the plate's top row (y 206) to 0.96 on its
                            // bottom row (y 293).
                            const auto light = 1.02f - 0.06f * (y - 206.0f) / 87.0f;
                            return metal * (light + streaks + fine + grain + sheen);
                        });
}

void PanelPainter::paintVents (juce::Graphics& g)
{
    // The recess spans x 42 to 544 and y 8 to 38, above the labels.
    const juce::Rectangle<float> field { 42.0f, 8.0f, 502.0f, 30.0f };

    // A shallow recess holding the slots: shaded along its top, lit along its lower lip.
    g.setColour (juce::Colours::black.withAlpha (0.04f));
    g.fillRoundedRectangle (field, 4.0f);
    // A 5 px gradient from 20 % black at the field's top edge down to clear, clipped to a 6 px
    // rounded strip so it keeps the recess's corners.
    g.setGradientFill ({ juce::Colours::black.withAlpha (0.2f), 0.0f, field.getY(), juce::Colours::transparentBlack, 0.0f,
                         field.getY() + 5.0f, false });
    g.fillRoundedRectangle (field.withHeight (6.0f), 3.0f);
    g.setColour (juce::Colours::white.withAlpha (0.55f));
    g.fillRect (field.getX() + 3.0f, field.getBottom() - 0.5f, field.getWidth() - 6.0f, 1.0f);

    // Slots start at x 52 and repeat every 9 px while x stays below 536, giving 54 slots, the last
    // at x 529.
    for (auto x = 52.0f; x < field.getRight() - 8.0f; x += 9.0f)
    {
        const juce::Rectangle<float> slot { x, 13.0f, 4.0f, 20.0f };
        g.setColour (juce::Colours::white.withAlpha (0.6f));
        // The light copy is drawn first and offset down-right; the dark slot then covers most of
        // it, leaving only a thin lit edge along the slot's right side and bottom.
        g.fillRoundedRectangle (slot.translated (0.6f, 1.0f), 2.0f);
        g.setGradientFill (
            { juce::Colour (0xff17140f), 0.0f, slot.getY(), juce::Colour (0xff3a342b), 0.0f, slot.getBottom(), false });
        g.fillRoundedRectangle (slot, 2.0f);
    }
}

void PanelPainter::paintScrew (juce::Graphics& g, juce::Point<float> centre, float radius, float slotAngle)
{
    juce::Path head;
    head.addEllipse (juce::Rectangle<float> (radius * 2.0f, radius * 2.0f).withCentre (centre));
    // The shadow is drawn first; the head painted over it hides it except where it is offset 1 px
    // down-right and blurred outward.
    juce::DropShadow (juce::Colours::black.withAlpha (0.4f), 3, { 1, 1 }).drawForPath (g, head);

    // A radial gradient (the final true) centred up-left of the middle makes the head look domed
    // and lit from the top-left.
    g.setGradientFill ({ juce::Colour (0xffeeeeea), centre.x - radius * 0.4f, centre.y - radius * 0.5f, juce::Colour (0xff6c6c6e),
                         centre.x + radius, centre.y + radius, true });
    g.fillPath (head);

    // Half of the slot as a vector at slotAngle, so the slot spans 1.6 radii through the centre.
    const auto along = juce::Point<float> (std::cos (slotAngle), std::sin (slotAngle)) * (radius * 0.8f);
    g.setColour (juce::Colours::white.withAlpha (0.55f));
    // A light copy shifted down-right goes under the dark slot line and reads as the slot's lit
    // far edge.
    g.drawLine ({ (centre - along).translated (0.4f, 0.6f), (centre + along).translated (0.4f, 0.6f) }, 1.0f);
    g.setColour (juce::Colour (0xff2a2a2a));
    g.drawLine ({ centre - along, centre + along }, 1.2f);
}

void PanelPainter::paintLabel (juce::Graphics& g, const juce::String& text, float centreX, float baseline)
{
    juce::GlyphArrangement glyphs;
    // The text is laid out from x 0 and then shifted by the gap between centreX and its box's
    // centre. For example, a 40 px-wide word centred at 20 moves by 67 - 20 = 47 for POWER.
    glyphs.addLineOfText (labelFont, text, 0.0f, baseline);
    // The true counts whitespace in the box, and the -1 means all glyphs, both here and in the
    // move below.
    const auto bounds = glyphs.getBoundingBox (0, -1, true);
    glyphs.moveRangeOfGlyphs (0, -1, centreX - bounds.getCentreX(), 0.0f);

    juce::Path path;
    glyphs.createPath (path);
    g.setColour (ink);
    g.fillPath (path);
}

void PanelPainter::paintRockerBezel (juce::Graphics& g)
{
    juce::Path bezel;
    bezel.addRoundedRectangle (rockerBezel, 5.0f);
    // The shadow is blurred 7 px and offset 2 right and 3 down; the body filled next covers it
    // except beyond the bezel's lower-right edges.
    juce::DropShadow (juce::Colours::black.withAlpha (0.45f), 7, { 2, 3 }).drawForPath (g, bezel);

    g.setGradientFill (
        { juce::Colour (0xff3a3836), 0.0f, rockerBezel.getY(), juce::Colour (0xff141413), 0.0f, rockerBezel.getBottom(), false });
    g.fillPath (bezel);
    // The stroke's gradient runs from 35 % white at the top-left corner to clear at the centre, so
    // only the upper-left part of the outline catches light.
    g.setGradientFill ({ juce::Colours::white.withAlpha (0.35f), rockerBezel.getX(), rockerBezel.getY(),
                         juce::Colours::transparentWhite, rockerBezel.getCentreX(), rockerBezel.getCentreY(), false });
    g.strokePath (bezel, juce::PathStrokeType (1.0f), juce::AffineTransform::translation (0.0f, 0.0f));

    // The gap around the paddle, deep in shadow.
    g.setColour (juce::Colour (0xff070707));
    // This leaves a 3 px rim of the gradient body visible. paintRocker later fills the paddle
    // inside this dark area, and the 1 px of it left around the paddle shows as the gap.
    g.fillRoundedRectangle (rockerBezel.reduced (3.0f), 4.0f);
}

void PanelPainter::paintLedge (juce::Graphics& g)
{
    // The ledge spans the cream from x 21 to the right edge and from y 187 to 200, between the
    // knob row and the plate.
    const juce::Rectangle<float> ledge { (float) woodWidth + 1.0f, 187.0f, (float) (PanelLayout::width - woodWidth - 1), 13.0f };

    g.setColour (juce::Colours::black.withAlpha (0.12f));
    // A 2 px shadow line just above the ledge, at y 185 to 187.
    g.fillRect (ledge.withY (185.0f).withHeight (2.0f));
    g.setGradientFill (
        { juce::Colour (0xfff6f1e3), 0.0f, ledge.getY(), juce::Colour (0xffd6ccb3), 0.0f, ledge.getBottom(), false });
    g.fillRect (ledge);
    g.setColour (juce::Colours::white.withAlpha (0.85f));
    g.fillRect (ledge.withHeight (1.0f));
    // A dark line along the ledge's lower edge, at y 200.
    g.setColour (juce::Colour (0xff8a7f68));
    g.fillRect (ledge.withY (ledge.getBottom()).withHeight (1.0f));
    // The shadow under the lip starts at y 201 and fades out by y 206, where the plate's recess
    // begins.
    g.setGradientFill ({ juce::Colours::black.withAlpha (0.3f), 0.0f, ledge.getBottom() + 1.0f, juce::Colours::transparentBlack,
                         0.0f, ledge.getBottom() + 6.0f, false });
    g.fillRect (ledge.withY (ledge.getBottom() + 1.0f).withHeight (5.0f));
}

void PanelPainter::paintPlateRecess (juce::Graphics& g)
{
    const auto& p = plateArea;

    // The plate lies below the panel's face: its upper and left walls are in shade and cast a soft
    // shadow onto it; its lower and right walls catch the light.
    g.setColour (juce::Colours::black.withAlpha (0.45f));
    // The outermost row and column of the recess, at 45 % black.
    g.fillRect (p.withHeight (1.0f));
    g.fillRect (p.withWidth (1.0f));
    g.setColour (juce::Colours::black.withAlpha (0.25f));
    // The second row and column in, at 25 %, followed by soft 6 px and 5 px gradients that fade
    // the shadow out across the plate.
    g.fillRect (p.withTrimmedLeft (1.0f).withY (p.getY() + 1.0f).withHeight (1.0f));
    g.fillRect (p.withTrimmedTop (1.0f).withX (p.getX() + 1.0f).withWidth (1.0f));
    g.setGradientFill ({ juce::Colours::black.withAlpha (0.16f), 0.0f, p.getY() + 2.0f, juce::Colours::transparentBlack, 0.0f,
                         p.getY() + 8.0f, false });
    g.fillRect (p.withTrimmedLeft (2.0f).withY (p.getY() + 2.0f).withHeight (6.0f));
    g.setGradientFill ({ juce::Colours::black.withAlpha (0.12f), p.getX() + 2.0f, 0.0f, juce::Colours::transparentBlack,
                         p.getX() + 7.0f, 0.0f, false });
    g.fillRect (p.withTrimmedTop (2.0f).withX (p.getX() + 2.0f).withWidth (5.0f));
    g.setColour (juce::Colours::white.withAlpha (0.7f));
    // Trimming all but one pixel of height leaves only the bottom row (y 292 to 293), lit at 70 %;
    // the same trick on the width below gives the right column at 50 %.
    g.fillRect (p.withTrimmedTop (p.getHeight() - 1.0f));
    g.setColour (juce::Colours::white.withAlpha (0.5f));
    g.fillRect (p.withTrimmedLeft (p.getWidth() - 1.0f));

    // Each slot angle is taken from the screw's coordinates; for (36, 216) it is 36 x 0.37 + 216 x
    // 0.11 = 37.08 radians. Reduced modulo π, the four angles come to about 2.52, 1.81, 0.47 and
    // 2.89, so the slots point four different ways.
    for (auto corner : { juce::Point<float> (36.0f, 216.0f), { 552.0f, 216.0f }, { 36.0f, 283.0f }, { 552.0f, 283.0f } })
        paintScrew (g, corner, 3.5f, corner.x * 0.37f + corner.y * 0.11f);

    // The FLIP label is centred at x 67, the same as POWER, so the two line up above their
    // switches.
    paintLabel (g, "FLIP", 67.0f, 223.0f);

    // The well the FLIP button sits in: shaded above and left, lit below and right.
    const auto well = PanelLayout::flipWell().toFloat();
    // A dark copy shifted up-left and a light copy shifted down-right, with the well itself drawn
    // over both, leave a 1 px shaded rim above and left and a lit rim below and right.
    g.setColour (juce::Colours::black.withAlpha (0.3f));
    g.fillRoundedRectangle (well.translated (-1.0f, -1.0f), 4.0f);
    g.setColour (juce::Colours::white.withAlpha (0.75f));
    g.fillRoundedRectangle (well.translated (1.0f, 1.0f), 4.0f);
    g.setColour (juce::Colour (0xff1b1a19));
    g.fillRoundedRectangle (well, 4.0f);
}

void PanelPainter::paintCables (juce::Graphics& g)
{
    // Two leads plugged into the side of the panel, hanging down over the cheek and away.
    const auto socketX = (float) woodWidth;
    // The sockets sit at y 104 and 128, and the leads drop 70 and 58 px to end at y 174 and 186,
    // at x -8, which is off the image's left edge.
    const float plugs[] = { 104.0f, 128.0f };
    const float drops[] = { 70.0f, 58.0f };

    for (int i = 0; i < 2; ++i)
    {
        const auto y = plugs[i];

        juce::Path cable;
        cable.startNewSubPath (socketX - 14.0f, y);
        // The lead starts at x 6, inside the boot. Its first control point pulls it left, and its
        // second pulls it downward, 4 px further left for the second lead, so the two curves don't
        // coincide.
        cable.cubicTo (socketX - 22.0f, y, socketX - 12.0f - 4.0f * (float) i, y + drops[i] * 0.6f, -8.0f, y + drops[i]);

        juce::Path plug;
        // The boot is 11 x 9 px from x 5, and the metal sleeve runs the last 4.5 px up to the
        // socket at x 20.
        plug.addRoundedRectangle (socketX - 15.0f, y - 4.5f, 11.0f, 9.0f, 2.0f);
        plug.addRectangle (socketX - 4.5f, y - 3.0f, 4.5f, 6.0f);

        // The stroked cable and the plug are merged into one outline, so one shadow is cast for
        // the whole lead.
        juce::Path silhouette;
        juce::PathStrokeType (5.5f).createStrokedPath (silhouette, cable);
        silhouette.addPath (plug);
        juce::DropShadow (juce::Colours::black.withAlpha (0.5f), 5, { 3, 3 }).drawForPath (g, silhouette);

        g.setColour (juce::Colour (0xff0d0d0e));
        g.strokePath (cable, juce::PathStrokeType (5.5f));
        g.setColour (juce::Colours::white.withAlpha (0.25f));
        // A thin highlight offset up-left along the cable gives it a rounded look.
        g.strokePath (cable, juce::PathStrokeType (1.0f), juce::AffineTransform::translation (-1.3f, -1.3f));

        // The moulded boot, round in section: a highlight along its top, ribs for the grip.
        juce::ColourGradient boot { juce::Colour (0xff151516), 0.0f, y - 4.5f, juce::Colour (0xff050505), 0.0f, y + 4.5f, false };
        // The bright stop sits a quarter of the way down the boot's height, where its top catches
        // the light.
        boot.addColour (0.25, juce::Colour (0xff505052));
        g.setGradientFill (boot);
        // The boot is painted after the cable, covering the cable's start at x 6.
        g.fillRoundedRectangle (socketX - 15.0f, y - 4.5f, 11.0f, 9.0f, 2.0f);
        g.setColour (juce::Colours::black.withAlpha (0.6f));
        // Three dark ribs across the boot, at x 7, 9 and 11.
        for (auto x : { -13.0f, -11.0f, -9.0f })
            g.fillRect (socketX + x, y - 4.0f, 0.8f, 8.0f);

        juce::ColourGradient sleeve {
            juce::Colour (0xff8a8a8c), 0.0f, y - 3.0f, juce::Colour (0xff4a4a4c), 0.0f, y + 3.0f, false
        };
        // The bright band sits 30 % of the way down, as on a polished cylinder.
        sleeve.addColour (0.3, juce::Colour (0xfff2f2f0));
        g.setGradientFill (sleeve);
        g.fillRect (socketX - 4.5f, y - 3.0f, 4.5f, 6.0f);
    }
}

void PanelPainter::paintRocker (juce::Image& image, Lamp lamp) const
{
    const auto paddle = PanelLayout::rockerPaddle().toFloat();
    const auto centre = paddle.getCentre();
    // Dim and lit are treated alike here; only paintFlipButton tells them apart.
    const auto lit = lamp != Lamp::off;

    // Four by four samples per pixel over the paddle's bounding box. Samples outside the 3.5 px
    // rounded outline return base, whose pixels there are the bezel's dark gap, so the corners are
    // antialiased against it.
    PixelShader::shade (image, PanelLayout::rockerPaddle(), 4,
                        [&] (float x, float y)
                        {
                            if (Lighting::roundedRectDistance (paddle, 3.5f, x, y) > 0.0f)
                                return PixelShader::read (base, (int) x, (int) y);

                            // The paddle is rocked: its upper half leans back towards the light, the lower one forward.
                            const auto v = (y - paddle.getY()) / paddle.getHeight();
                            auto slope = bevelSlope (paddle, 2.5f, x, y, 0.9f);
                            slope.y += v < 0.5f ? -0.32f : 0.2f;
                            const auto diffuse = Lighting::diffuse (slope.x, slope.y, 1.0f);
                            const auto shine = Lighting::specular (slope.x, slope.y, 1.0f, 20.0f);
                            // (v - 0.5) x height is the distance in pixels from the middle row.
                            // There crease is 1, and the last line scales the colour to 0.55. One
                            // pixel away crease is exp(-(1/1.3)^2) ≈ 0.55, giving a factor of
                            // 0.75, and three pixels away it has nearly vanished.
                            const auto crease = std::exp (-squared ((v - 0.5f) * paddle.getHeight() / 1.3f));
                            const auto texture = 0.96f + 0.08f * Noise::value (x * 1.7f, y * 1.7f, 41);

                            // The bar is 2.6 px wide at the paddle's centre x (67) and runs from y
                            // 85 to 99. The ring has radius 5 and is about 2.4 px thick, centred
                            // at (67, 131).
                            const auto barMark =
                                std::abs (x - centre.x) < 1.3f && y > paddle.getY() + 11.0f && y < paddle.getY() + 25.0f;
                            const auto ringMark =
                                std::abs (std::hypot (x - centre.x, y - (paddle.getBottom() - 18.0f)) - 5.0f) < 1.2f;

                            Rgb colour;

                            if (lit)
                            {
                                // Lit from within: a hot spot in the middle fading into deep red at the edges.
                                const auto d2 = squared (x - centre.x) + squared ((y - centre.y) * 0.8f);
                                const auto spot = std::exp (-d2 / (2.0f * 9.0f * 9.0f));
                                const auto halo = std::exp (-d2 / (2.0f * 22.0f * 22.0f));
                                colour = Rgb { 0.62f, 0.04f, 0.02f } * (0.8f + 0.3f * diffuse) +
                                         Rgb { 0.38f, 0.05f, 0.02f } * halo + Rgb { 0.75f, 0.6f, 0.45f } * spot;
                                if (barMark || ringMark)
                                    colour = Rgb::mix (colour, { 1.0f, 0.78f, 0.66f }, 0.55f);
                                // Shine is added after the texture multiply, so highlights stay
                                // unmottled.
                                colour = colour * texture + Rgb { 1.0f, 0.9f, 0.85f } * (0.12f * shine);
                            }
                            else
                            {
                                // Unlit, the colour is driven by diffuse alone from a floor of
                                // 0.3, so the paddle's tilt shows as light and shade.
                                colour = Rgb { 0.36f, 0.055f, 0.045f } * texture * (0.3f + 0.85f * diffuse);
                                if (barMark || ringMark)
                                    colour = Rgb::mix (colour, { 0.6f, 0.42f, 0.38f }, 0.6f);
                                colour = colour + Rgb { 1.0f, 0.92f, 0.9f } * (0.07f * shine);
                            }

                            // The crease darkens both states alike.
                            return colour * (1.0f - 0.45f * crease);
                        });
}

void PanelPainter::paintFlipButton (juce::Image& image, Lamp lamp) const
{
    const auto well = PanelLayout::flipWell().toFloat();
    const auto pressed = lamp != Lamp::off;
    // The cap is a 36 px square inside the 44 px well, 4 px in from each side. Pressing moves it 1
    // px right and down, flattens the bevel from 3.2 to 1.8 px and pulls its shadow in from (2.4,
    // 3) to (0.6, 0.8).
    const auto cap =
        juce::Rectangle<float> (49.0f, 234.0f, 36.0f, 36.0f).translated (pressed ? 1.0f : 0.0f, pressed ? 1.0f : 0.0f);
    const auto bevel = pressed ? 1.8f : 3.2f;
    const auto shadowOffset = pressed ? juce::Point<float> (0.6f, 0.8f) : juce::Point<float> (2.4f, 3.0f);

    PixelShader::shade (
        image, PanelLayout::flipWell(), 4,
        [&] (float x, float y)
        {
            // Outside the well's rounded outline, samples come from base, so the well's rims from
            // paintPlateRecess show through at the corners.
            if (Lighting::roundedRectDistance (well, 4.0f, x, y) > 0.0f)
                return PixelShader::read (base, (int) x, (int) y);

            if (Lighting::roundedRectDistance (cap, 3.0f, x, y) > 0.0f)
            {
                // The floor of the well, in the cap's shadow.
                const auto shadow =
                    Lighting::smoothstep (-2.0f, 3.5f, Lighting::roundedRectDistance (cap + shadowOffset, 3.0f, x, y));
                return Rgb { 0.1f, 0.095f, 0.09f } * (0.35f + 0.65f * shadow);
            }

            // With steepness 1.1, each slope component stays within ±1.1, which the lip and shade
            // terms below divide back out.
            const auto slope = bevelSlope (cap, bevel, x, y, 1.1f);
            const auto diffuse = Lighting::diffuse (slope.x, slope.y, 1.0f);
            const auto shine = Lighting::specular (slope.x, slope.y, 1.0f, 16.0f);
            const auto texture = 0.96f + 0.08f * Noise::value (x * 1.6f, y * 1.6f, 51);
            const auto d2 = squared (x - cap.getCentreX()) + squared (y - cap.getCentreY());
            const auto spot = std::exp (-d2 / (2.0f * 8.0f * 8.0f));
            const auto halo = std::exp (-d2 / (2.0f * 16.0f * 16.0f));

            Rgb colour;

            // Dim keeps the same structure as lit but with a darker base and much weaker halo,
            // spot and shine, so the cap looks pressed yet only faintly glowing.
            if (lamp == Lamp::lit)
                colour = Rgb { 0.66f, 0.05f, 0.03f } * (0.75f + 0.35f * diffuse) + Rgb { 0.34f, 0.06f, 0.02f } * halo +
                         Rgb { 0.7f, 0.55f, 0.42f } * spot + Rgb { 1.0f, 0.9f, 0.85f } * (0.12f * shine);
            else if (lamp == Lamp::dim)
                colour = Rgb { 0.34f, 0.07f, 0.055f } * (0.7f + 0.4f * diffuse) + Rgb { 0.12f, 0.03f, 0.02f } * halo +
                         Rgb { 0.06f, 0.03f, 0.02f } * spot + Rgb { 1.0f, 0.9f, 0.85f } * (0.06f * shine);
            else
            {
                // Raised and unlit: its upper and left edges catch the light, the others fall into shade.
                const auto lip = (std::max (0.0f, -slope.x) + std::max (0.0f, -slope.y)) / 1.1f;
                const auto shade = (std::max (0.0f, slope.x) + std::max (0.0f, slope.y)) / 1.1f;
                colour = Rgb { 0.34f, 0.06f, 0.05f } * (0.28f + 0.85f * diffuse) * (1.0f - 0.35f * shade) +
                         Rgb { 0.55f, 0.35f, 0.32f } * (0.22f * lip) + Rgb { 1.0f, 0.92f, 0.9f } * (0.08f * shine);
            }

            // Texture scales the shine as well, unlike on the rocker.
            return colour * texture;
        });
}
