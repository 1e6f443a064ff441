/*
 * Draws the pictures of the road, the carts, the pickup badges, the town gate, the sky and the
 * battle screen in code. A picture function takes a Pixmap, either new or handed over by Badge or
 * CartBody, lays shapes on it from back to front and returns it, so the order of the paint calls
 * decides what covers what. RoadPictures::AddTo paints nothing itself: it stores the functions in
 * the catalogue by name, many with a pivot. The functions share constants but no changing state,
 * and their scatter comes from Hash, so they can run in any order and repeat the same picture.
 */
#include "content/Art/RoadPictures.h"

#include <cmath>
#include <initializer_list>
#include <vector>

#include "content/Art/FollowerPictures.h"
#include "content/Art/Painter.h"
#include "content/Art/Palette.h"

namespace Content::Art {
namespace {

using V = glm::vec2;

/// Road tiles repeat every kTileW pixels; all their patterns have a period that divides it.
/// The cart picture and its wheel hubs; content/skeletons/Car.json places the wheels on the same hubs.
constexpr glm::ivec2 kCartSize{340, 270};
// Hub columns in cart pixels. The wheels have a radius of 44, so at row 208 they span rows 164 to
// 252: they overlap the foot of the box, which ends at row 196, and reach down into the shadow.
constexpr float kCartWheelX[] = {92.0f, 238.0f};
constexpr float kCartWheelY = 208.0f;
// Measured up from the bottom edge as a share of the height: 0.28 * 270 = 75.6, which is pixel row
// 194.4. The hubs at row 208 therefore lie 13.6 pixels below the pivot.
constexpr float kCartPivotY = 0.28f;

// 600 holds 8 flagstones of 75, 6 curb stones of 100 and 3 lane dashes of 200. A new width needs
// those steps and loop counts changed with it, or the seam between tiles shows.
constexpr int kTileW = 600;
// 1240 rows run from world y 5.6 down to -6.8. The same 6.8 and 12.4 appear in the tile's pivot in
// AddTo, so a change of height must be carried there too.
constexpr int kTileH = 1240;
/// Pixel rows of the tile (the tile's top is world y 5.6, 100 pixels per unit).
constexpr float kFarEdge = 60.0f;    // world y 5.0
// A row is (5.6 - world y) * 100, here (5.6 - 3.0) * 100 = 260. That is halfway between the two
// road edges, (60 + 460) / 2, which gives both lanes the same height.
constexpr float kLaneLine = 260.0f;  // world y 3.0
constexpr float kNearEdge = 460.0f;  // world y 1.0
constexpr float kCurbEnd = 500.0f;   // world y 0.6

/// A small deterministic hash in 0..1, so scattered details look random but never change.
float Hash(int n) {
    // The product is meant to wrap, which unsigned arithmetic defines; with a signed int the
    // overflow would be undefined behaviour.
    const auto x = static_cast<unsigned>(n) * 2654435761u;
    // Keeps the 16 bits above the lowest 8, so both 0 and 1 can come out. Hash(1) has 0x3779 =
    // 14201 there and gives about 0.217; Hash(0) is exactly 0.
    return static_cast<float>((x >> 8) & 0xFFFFu) / 65535.0f;
}

// Darkens by mixing towards Ink, so a larger amount gives a darker colour.
Rgba Shade(Rgba colour, float amount) { return Mix(colour, Palette::Ink, amount); }

/// Small round points of light: stars, far windows.
void Dots(Painter& p, std::initializer_list<V> points, float radius, Rgba colour) {
    for (V point : points) p.Fill(Painter::Circle(point, radius), colour);
}

// Scales about the origin first and moves afterwards, so the points must be written relative to
// the shape's own anchor. With scale 0.72 and by = (75, 82), the point (-21, 12) lands at (59.9,
// 90.6).
std::vector<V> Offset(std::initializer_list<V> points, V by, float scale = 1.0f) {
    std::vector<V> out;
    for (V p : points) out.push_back(by + p * scale);
    return out;
}

/// Paints a shape at x and one tile width to either side, so it wraps across the tile's seam.
template <class MakeShape>
void Wrapped(Painter& painter, float x, MakeShape make, Rgba colour) {
    // `make` must build its shape from the x it is given; a shape that ignored it would be painted
    // three times in the same place.
    for (float shift : {-static_cast<float>(kTileW), 0.0f, static_cast<float>(kTileW)})
        painter.Fill(make(x + shift), colour);
}

// Six rows share the 400 pixels between the road edges, about 66.7 each. The 3-pixel inset on all
// sides of a stone leaves 6-pixel joints in which the road colour painted beforehand shows
// through.
void PaintFlagstones(Painter& p) {
    const float rowH = (kNearEdge - kFarEdge) / 6.0f;
    for (int row = 0; row < 6; ++row) {
        const float top = kFarEdge + rowH * static_cast<float>(row);
        // Odd rows move by half a stone, 37.5 of 75, so that the upright joints don't line up from
        // row to row.
        const float stagger = row % 2 == 0 ? 0.0f : 37.5f;
        for (int column = 0; column < 8; ++column) {
            const float x = stagger + 75.0f * static_cast<float>(column);
            // The factor 17 is larger than the 8 columns, so no two stones of the tile share a
            // hash input. The stone share of the mix ends up between 0.18 and 0.43.
            const float tint = Hash(row * 17 + column) * 0.25f;
            const Rgba stone = Mix(Palette::Road, Palette::Stone, 0.18f + tint);
            // Needed for the last stone of the odd rows: it starts at 562.5 and covers 565.5 to
            // 634.5, past the right edge. Its copy one tile to the left covers -34.5 to 34.5 and
            // fills the gap at the start of the row.
            Wrapped(
                p, x,
                [&](float at) {
                    return Painter::RoundRect({at + 3, top + 3}, {at + 72, top + rowH - 3}, 8);
                },
                stone);
        }
    }
}

// Both edge lines run 4 pixels past the tile on either side, so their ends fall outside the
// picture and the lines look unbroken across the seam.
void PaintLaneLines(Painter& p) {
    p.Fill(Painter::RoundRect({-4, kFarEdge + 6}, {kTileW + 4.0f, kFarEdge + 12}, 0),
           Palette::Paper.WithAlpha(120));
    p.Fill(Painter::RoundRect({-4, kNearEdge - 12}, {kTileW + 4.0f, kNearEdge - 6}, 0),
           Palette::Paper.WithAlpha(120));
    for (int dash = 0; dash < 3; ++dash) {
        // Dashes cover 40 to 160, 240 to 360 and 440 to 560. The 80-pixel gap between them also
        // holds across the seam, as 40 pixels are left at the end of one tile and 40 at the start
        // of the next.
        const float x = 40.0f + 200.0f * static_cast<float>(dash);
        p.Fill(Painter::RoundRect({x, kLaneLine - 7}, {x + 120, kLaneLine + 7}, 6),
               Palette::Paper.WithAlpha(200));
    }
}

// The tufts and lights are not wrapped across the seam as the flagstones are. Their random ranges
// keep them inside the tile instead, so widening a range or a shape can cut it off at the edge.
void PaintGround(Painter& p) {
    p.Fill(Painter::RoundRect({-2, kCurbEnd}, {kTileW + 2.0f, kTileH + 2.0f}, 0),
           Painter::Vertical(kCurbEnd, kTileH, Shade(Palette::JadeDark, 0.55f), Palette::NightDeep));
    for (int i = 0; i < 14; ++i) {
        // The roots fall between 20 and 580, and the blades reach at most 8 pixels to either side,
        // so a tuft stays within 12 to 588.
        const float x = 20.0f + Hash(i * 7 + 3) * 560.0f;
        const float y = kCurbEnd + 30.0f + Hash(i * 13 + 5) * 600.0f;
        const float h = 16.0f + Hash(i * 5 + 1) * 18.0f;
        const Rgba grass = Mix(Palette::JadeDark, Palette::Jade, Hash(i * 3 + 2) * 0.5f).WithAlpha(220);
        // Three blades fan out from nearly one root: the foot moves by only 0.4 of the lean while
        // the tip moves by all of it.
        for (float lean : {-8.0f, 0.0f, 8.0f})
            p.Fill(Painter::Polygon({{x + lean * 0.4f - 3, y}, {x + lean * 0.4f + 3, y}, {x + lean, y - h}}),
                   grass);
    }
    for (int i = 0; i < 6; ++i) {
        // Centres lie between 40 and 560, so the 14-pixel glow keeps at least 26 pixels away from
        // both seams.
        const V at(40.0f + Hash(i * 11 + 9) * 520.0f, kCurbEnd + 80.0f + Hash(i * 19 + 4) * 560.0f);
        p.Fill(Painter::Circle(at, 14),
               Painter::Radial(at, 14, Palette::Spirit.WithAlpha(110), Palette::Clear));
        p.Fill(Painter::Circle(at, 3), Palette::Spirit.WithAlpha(220));
    }
}

/// One road tile: far verge, the paved road with its two lanes, the curb and the ground below.
Pixmap RoadTile() {
    Pixmap pixmap(kTileW, kTileH);
    Painter p(pixmap);
    // The bands start 2 pixels outside the tile, so that no soft side edge of a shape shows up as
    // a vertical line where tiles meet.
    p.Fill(Painter::RoundRect({-2, -2}, {kTileW + 2.0f, kFarEdge}, 0),
           Painter::Vertical(0, kFarEdge, Palette::JadeDark, Shade(Palette::JadeDark, 0.4f)));
    p.Fill(Painter::RoundRect({-2, kFarEdge}, {kTileW + 2.0f, kNearEdge}, 0),
           Painter::Vertical(kFarEdge, kNearEdge, Shade(Palette::Road, 0.2f), Palette::Road));
    // The stones cover the plain road fill, so the lane lines must come after them.
    PaintFlagstones(p);
    PaintLaneLines(p);
    for (int block = 0; block < 6; ++block) {
        // Blocks are 96 wide in steps of 100. The 2 pixels left free at either end of the tile add
        // up to the same 4-pixel joint across the seam.
        const float x = 100.0f * static_cast<float>(block);
        p.FillOutlined(Painter::RoundRect({x + 2, kNearEdge}, {x + 98, kCurbEnd}, 5), Palette::Stone,
                       Shade(Palette::Stone, 0.5f), 3);
    }
    PaintGround(p);
    return pixmap;
}

/// A paper lantern (centre, radii) with ribs, caps, a tassel and a warm glow around it.
void PaintLantern(Painter& p, V centre, V radii) {
    // The glow goes first so that it lies behind the body. It reaches 2.2 times the half height,
    // for example 83.6 pixels for a half height of 38, and fades to Clear at its rim.
    p.Fill(Painter::Circle(centre, radii.y * 2.2f),
           Painter::Radial(centre, radii.y * 2.2f, Palette::LanternOrange.WithAlpha(120), Palette::Clear));
    // The bright point sits a fifth of the half height above the centre, which leaves the lower
    // part of the paper redder.
    p.Fill(Painter::Ellipse(centre, radii),
           Painter::Radial(centre - V(0, radii.y * 0.2f), radii.y, Palette::Ember, Palette::LanternRed));
    p.Stroke(Painter::Ellipse(centre, radii), 3, Palette::Ink);
    // The added 1.5 keeps the middle rib visible: its share of the width is 0, and without the
    // addition the ellipse would have no width at all.
    for (float rib : {-0.5f, 0.0f, 0.5f})
        p.Fill(Painter::Ellipse(centre, {radii.x * std::abs(rib) + 1.5f, radii.y - 2}),
               Palette::LanternRed.WithAlpha(90));
    const V cap(radii.x * 0.55f, 5);
    // The caps straddle the top and bottom of the body, 5 pixels to either side, and so hide the
    // points where the outline and the ribs run together.
    p.FillOutlined(
        Painter::RoundRect(centre - V(cap.x, radii.y + cap.y), centre + V(cap.x, -radii.y + cap.y), 2),
        Palette::Gold, Palette::GoldDark, 2);
    p.FillOutlined(
        Painter::RoundRect(centre + V(-cap.x, radii.y - cap.y), centre + V(cap.x, radii.y + cap.y), 2),
        Palette::Gold, Palette::GoldDark, 2);
    p.Fill(Painter::Segment(centre + V(0, radii.y + 5), centre + V(0, radii.y + 22), 2.5f),
           Palette::LanternRed);
}

/// A lantern hanging on a cord of `cord` pixels from `hook`.
void HangLantern(Painter& p, V hook, float cord, V radii) {
    p.Fill(Painter::Segment(hook, hook + V(0, cord), 1.5f), Palette::Ink);
    // The centre is placed so that the upper cap, which stands 5 pixels above the body, overlaps
    // the cord by 1 pixel. With the hook at row 52, a cord of 24 and a half height of 38, the
    // centre is at row 118, the cap starts at 75 and the cord ends at 76.
    PaintLantern(p, hook + V(0, cord + radii.y + 4), radii);
}

/// A tall wooden post with a paper lantern on an arm, for the far side of the road.
Pixmap RoadLantern() {
    Pixmap pixmap(180, 320);
    Painter p(pixmap);
    p.FillOutlined(Painter::RoundRect({44, 40}, {58, 318}, 4), Palette::Wood, Palette::WoodDark, 3);
    p.FillOutlined(Painter::RoundRect({44, 40}, {132, 52}, 4), Palette::Wood, Palette::WoodDark, 3);
    // The hook is on the underside of the arm, which ends at row 52.
    HangLantern(p, {124, 52}, 24, {30, 38});
    return pixmap;
}

/// A short stone lantern for the near side of the road.
Pixmap StoneLantern() {
    Pixmap pixmap(110, 140);
    Painter p(pixmap);
    const Rgba stone = Mix(Palette::Stone, Palette::PaperShade, 0.15f);
    p.FillOutlined(Painter::RoundRect({22, 118}, {88, 138}, 4), stone, Palette::Ink, 3);
    p.FillOutlined(Painter::RoundRect({42, 78}, {68, 120}, 3), stone, Palette::Ink, 3);
    // Painted after the foot and the pillar but before the lamp box, so the light falls on the
    // pillar while the box covers the middle of the glow.
    p.Fill(Painter::Circle({55, 62}, 40),
           Painter::Radial({55, 62}, 40, Palette::Ember.WithAlpha(130), Palette::Clear));
    p.FillOutlined(Painter::RoundRect({30, 46}, {80, 80}, 4), stone, Palette::Ink, 3);
    p.Fill(Painter::RoundRect({40, 52}, {70, 74}, 3), Palette::Ember);
    p.FillOutlined(Painter::Polygon({{16, 48}, {55, 20}, {94, 48}}), Shade(stone, 0.3f), Palette::Ink, 3);
    p.FillOutlined(Painter::Circle({55, 16}, 6), stone, Palette::Ink, 2);
    return pixmap;
}

/// A curved tile roof from x0 to x1 with its ridge at `top` and eaves at `eave`.
void PaintRoof(Painter& p, float x0, float x1, float top, float eave, Rgba tiles) {
    const float w = x1 - x0;
    // The outline bends inwards at 55% of the height, which makes the roof steep near the ridge
    // and flat near the eaves. The tips stand 18 pixels above the eave line and 10 pixels beyond
    // x0 and x1, so callers need that much room at the sides. For 80 to 520 with rows 40 to 128,
    // the ridge runs from 168 to 432 and the tips are at 70 and 530, row 110.
    p.FillOutlined(Painter::Polygon({{x0 - 10, eave - 18},
                                     {x0 + w * 0.12f, top + (eave - top) * 0.55f},
                                     {x0 + w * 0.2f, top},
                                     {x1 - w * 0.2f, top},
                                     {x1 - w * 0.12f, top + (eave - top) * 0.55f},
                                     {x1 + 10, eave - 18},
                                     {x1 - w * 0.05f, eave},
                                     {x0 + w * 0.05f, eave}}),
                   tiles, Palette::Ink, 4);
    p.FillOutlined(Painter::RoundRect({x0 + w * 0.18f, top - 8}, {x1 - w * 0.18f, top + 4}, 3),
                   Shade(tiles, 0.4f), Palette::Ink, 3);
}

/// A gate arch (paifang) standing at the far edge of the road, with lanterns and a plaque.
Pixmap Paifang() {
    Pixmap pixmap(600, 480);
    Painter p(pixmap);
    const Rgba lacquer = Palette::LanternRed;
    for (float x : {40.0f, 560.0f})
        p.FillOutlined(Painter::RoundRect({x - 14, 260}, {x + 14, 478}, 4), Shade(lacquer, 0.25f),
                       Palette::Ink, 4);
    // The tall inner posts come after the short outer ones and leave an opening from 160 to 440,
    // in which both lanterns hang.
    for (float x : {140.0f, 460.0f}) {
        p.FillOutlined(Painter::RoundRect({x - 20, 140}, {x + 20, 478}, 5), lacquer, Palette::Ink, 4);
        p.FillOutlined(Painter::RoundRect({x - 30, 452}, {x + 30, 478}, 4), Palette::Stone, Palette::Ink, 3);
    }
    p.FillOutlined(Painter::RoundRect({20, 270}, {160, 292}, 4), lacquer, Palette::Ink, 3);
    p.FillOutlined(Painter::RoundRect({440, 270}, {580, 292}, 4), lacquer, Palette::Ink, 3);
    // The small roofs go over the side beams and outer posts, and the wide beam painted next
    // covers their inner ends.
    PaintRoof(p, 10, 170, 222, 262, Palette::JadeDark);
    PaintRoof(p, 430, 590, 222, 262, Palette::JadeDark);
    p.FillOutlined(Painter::RoundRect({100, 196}, {500, 222}, 4), lacquer, Palette::Ink, 4);
    p.FillOutlined(Painter::RoundRect({110, 128}, {490, 148}, 4), lacquer, Palette::Ink, 4);
    // The plaque runs from row 140 to 204 and so overlaps both wide beams, which end at 148 and
    // start at 196; it has to be painted after them.
    p.FillOutlined(Painter::RoundRect({220, 140}, {380, 204}, 6), Palette::NightDeep, Palette::Gold, 6);
    for (float x : {255.0f, 300.0f, 345.0f}) {
        p.Fill(Painter::Segment({x - 10, 158}, {x + 10, 158}, 3), Palette::Gold);
        p.Fill(Painter::Segment({x, 152}, {x, 190}, 3), Palette::Gold);
        p.Fill(Painter::Segment({x - 12, 184}, {x + 12, 176}, 3), Palette::Gold);
    }
    PaintRoof(p, 80, 520, 40, 128, Palette::JadeDark);
    // Row 222 is the underside of the lower wide beam, so the hooks must move with it.
    for (float x : {200.0f, 400.0f}) HangLantern(p, {x, 222}, 28, {22, 28});
    return pixmap;
}

/// The wooden cart, facing right, with three ghost followers riding in it and a lantern in front.
/// The cart's wheel about its hub, with six spokes and a gold cap.
void PaintCartWheel(Painter& p, V hub) {
    p.FillOutlined(Painter::Circle(hub, 44), Palette::Wood, Palette::Ink, 5);
    p.Fill(Painter::Circle(hub, 34), Shade(Palette::Wood, 0.45f));
    // A segment crosses the whole wheel from rim to rim, so half a turn in steps of 30 degrees is
    // enough: six segments meet the rim at twelve points.
    for (int spoke = 0; spoke < 6; ++spoke) {
        const float a = static_cast<float>(spoke) * 3.14159265f / 6.0f;
        const V d(std::cos(a) * 34.0f, std::sin(a) * 34.0f);
        p.Fill(Painter::Segment(hub - d, hub + d, 3.5f), Palette::Wood);
    }
    p.FillOutlined(Painter::Circle(hub, 9), Palette::Gold, Palette::Ink, 3);
}

/// The cart without its wheels: the ghost passengers, the lantern pole and the wooden box.
Pixmap CartBody() {
    Pixmap pixmap(kCartSize.x, kCartSize.y);
    Painter p(pixmap);
    // The ground shadow belongs to the body and not to the wheel picture, so it stays still when
    // the wheels are drawn separately and turned.
    p.Fill(Painter::Ellipse({170, 258}, {140, 10}), Palette::Ink.WithAlpha(110));
    // The passengers and the pole come before the box, so that its front covers whatever part of
    // them lies below the rail and they appear to sit inside.
    FollowerPictures::PaintFigure(p, "PaperMan", {38, 34}, 96);
    FollowerPictures::PaintFigure(p, "Jiangshi", {112, 18}, 104);
    FollowerPictures::PaintFigure(p, "LanternGhost", {192, 38}, 88);
    p.FillOutlined(Painter::RoundRect({304, 40}, {312, 190}, 3), Palette::Wood, Palette::WoodDark, 2);
    p.FillOutlined(Painter::RoundRect({296, 40}, {330, 48}, 3), Palette::Wood, Palette::WoodDark, 2);
    PaintLantern(p, {322, 78}, {14, 18});
    const auto body = Painter::Polygon({{28, 120}, {300, 120}, {286, 196}, {44, 196}});
    p.Fill(body, Painter::Vertical(120, 196, Palette::Wood, Palette::WoodDark));
    for (float y : {144.0f, 170.0f})
        p.Fill(Painter::Segment({36, y}, {292, y}, 1.5f), Shade(Palette::WoodDark, 0.3f));
    // Stroked after the planks so that the outline runs over their ends. At row 170 the slanted
    // side is already at about x 38.5, while the plank line starts at 36.
    p.Stroke(body, 5, Palette::Ink);
    p.FillOutlined(Painter::RoundRect({20, 112}, {308, 126}, 5), Palette::LanternRed, Palette::Ink, 3);
    p.FillOutlined(Painter::RoundRect({146, 136}, {184, 184}, 4), Palette::Paper, Palette::LanternRed, 3);
    p.Fill(Painter::Segment({165, 144}, {165, 176}, 2.5f), Palette::LanternRed);
    p.Fill(Painter::Segment({154, 158}, {176, 158}, 2.5f), Palette::LanternRed);
    p.Fill(Painter::Segment({290, 186}, {336, 200}, 4), Palette::WoodDark);
    return pixmap;
}

/// The whole cart of the road: the body on its two wheels.
Pixmap Cart() {
    // Builds on CartBody, so a change to the body shows up in both pictures. The wheels are
    // painted last and stand in front of the box.
    Pixmap pixmap = CartBody();
    Painter p(pixmap);
    for (float x : kCartWheelX) PaintCartWheel(p, {x, kCartWheelY});
    return pixmap;
}

/// One wheel alone, for the main menu's animated cart.
Pixmap CartWheel() {
    Pixmap pixmap(100, 100);
    Painter p(pixmap);
    // The hub is in the exact middle of the picture, so turning the picture about its centre does
    // not make the wheel wobble. The radius of 44 leaves 6 pixels around it for the outline.
    PaintCartWheel(p, {50, 50});
    return pixmap;
}

/// The glowing disc on the road under a pickup.
Pixmap PickupPlate() {
    Pixmap pixmap(240, 100);
    Painter p(pixmap);
    // The gradient is round but the disc is flat: it reaches Clear only at the left and right
    // ends, while at the upper and lower rim, 46 of 116 pixels out, it is about 40% of the way
    // there.
    p.Fill(Painter::Ellipse({120, 50}, {116, 46}),
           Painter::Radial({120, 50}, 116, Palette::Gold.WithAlpha(150), Palette::Clear));
    p.Stroke(Painter::Ellipse({120, 50}, {96, 34}), 4, Palette::Gold.WithAlpha(200));
    p.Stroke(Painter::Ellipse({120, 50}, {76, 26}), 2, Palette::Paper.WithAlpha(150));
    return pixmap;
}

/// A round badge for a pickup icon, glowing in the kind's colour.
Pixmap Badge(Rgba glow, Rgba fill) {
    Pixmap pixmap(150, 150);
    Painter p(pixmap);
    p.Fill(Painter::Circle({75, 75}, 74), Painter::Radial({75, 75}, 74, glow.WithAlpha(170), Palette::Clear));
    // The light centre lies 15 pixels above the middle of the disc, so the badge looks lit from
    // above.
    p.Fill(Painter::Circle({75, 75}, 58),
           Painter::Radial({75, 60}, 70, Mix(fill, Palette::White, 0.25f), Shade(fill, 0.4f)));
    p.Stroke(Painter::Circle({75, 75}, 58), 7, Palette::Gold);
    p.Stroke(Painter::Circle({75, 75}, 49), 2, Palette::GoldDark);
    return pixmap;
}

/// Ghost-fire: a blue-green flame with a white heart.
Pixmap EnergyIcon() {
    Pixmap pixmap = Badge(Palette::Spirit, Palette::NightLight);
    Painter p(pixmap);
    // Builds the flame about `at` in any size. Joining the round base and the tongues into one
    // shape makes the outline follow their common edge and not cross the flame where they overlap.
    const auto flame = [](float s, V at) {
        return Painter::Union(
            Painter::Circle(at + V(0, 18) * s, 22 * s),
            Painter::Polygon(
                Offset({{-21, 12}, {-14, -14}, {-4, -6}, {0, -36}, {10, -12}, {16, -20}, {21, 12}}, at, s)));
    };
    p.FillOutlined(flame(1.0f, {75, 74}), Palette::Jade, Palette::Ink, 4);
    // The inner flames move down as they shrink, so that they rest near the same base: the three
    // end at rows 114, 110.8 and 106, while their tips are at 38, 56 and 76.
    p.Fill(flame(0.72f, {75, 82}), Palette::Spirit);
    p.Fill(flame(0.4f, {75, 90}), Palette::White);
    return pixmap;
}

/// A follower: a paper-white ghost with a red "+" seal.
Pixmap FollowerIcon() {
    Pixmap pixmap = Badge(Palette::Paper, Palette::Violet);
    Painter p(pixmap);
    // The head is 25 in radius around x 70, so at row 62 it is exactly as wide as the top of the
    // robe, 45 to 95, and the sides join without a step.
    const auto ghost = Painter::Union(
        Painter::Circle({70, 62}, 25),
        Painter::Polygon(
            {{45, 62}, {95, 62}, {100, 108}, {88, 100}, {78, 110}, {66, 100}, {54, 110}, {42, 102}}));
    p.FillOutlined(ghost, Palette::Paper, Palette::Ink, 4);
    p.Fill(Painter::Ellipse({61, 60}, {4, 6}), Palette::Ink);
    p.Fill(Painter::Ellipse({79, 60}, {4, 6}), Palette::Ink);
    p.Fill(Painter::Ellipse({70, 76}, {5, 4}), Palette::Ink);
    p.FillOutlined(Painter::Circle({104, 46}, 16), Palette::LanternRed, Palette::Ink, 3);
    p.Fill(Painter::Segment({96, 46}, {112, 46}, 3), Palette::Paper);
    p.Fill(Painter::Segment({104, 38}, {104, 54}, 3), Palette::Paper);
    return pixmap;
}

/// A small slot machine: a red cabinet with three reels and a lever.
Pixmap MachinesIcon() {
    Pixmap pixmap = Badge(Palette::LanternOrange, Palette::LanternRed);
    Painter p(pixmap);
    p.FillOutlined(Painter::RoundRect({36, 44}, {106, 112}, 10), Palette::LanternRed, Palette::Ink, 4);
    p.FillOutlined(Painter::RoundRect({40, 34}, {102, 50}, 7), Palette::Gold, Palette::Ink, 3);
    p.FillOutlined(Painter::RoundRect({44, 60}, {98, 88}, 4), Palette::Paper, Palette::Ink, 3);
    for (float x : {53.0f, 71.0f, 89.0f}) p.Fill(Painter::Circle({x, 74}, 6), Palette::Gold);
    // The dividers at 62 and 80 lie halfway between the reel symbols at 53, 71 and 89, so all five
    // positions have to move together.
    p.Fill(Painter::Segment({62, 60}, {62, 88}, 1.5f), Palette::Ink);
    p.Fill(Painter::Segment({80, 60}, {80, 88}, 1.5f), Palette::Ink);
    p.FillOutlined(Painter::RoundRect({52, 96}, {90, 104}, 3), Palette::Ink, Palette::Ink, 1);
    p.Fill(Painter::Segment({108, 84}, {118, 50}, 3.5f), Palette::Stone);
    p.FillOutlined(Painter::Circle({118, 46}, 8), Palette::Gold, Palette::Ink, 3);
    return pixmap;
}

/// A card of the fanned deck, turned by `angle` radians about the fan's pivot.
Shape FanCard(float angle) {
    // The pivot lies below the cards: an upright card spans rows 42 to 106, which is 12 pixels
    // above it, so turned cards spread at the top and stay close together at the bottom.
    const V pivot(75, 118);
    const V half(20, 32);
    const V centre(0, -44);
    std::vector<V> corners;
    // The corners go round the card in order; in another order the edges of the polygon would
    // cross.
    for (V c : {V(-1, -1), V(1, -1), V(1, 1), V(-1, 1)}) {
        const V local = centre + c * half;
        // Rotates first and then moves to the pivot. As y grows downwards, a positive angle leans
        // the card to the right: at 0.45 its centre goes from (75, 74) to about (94, 78).
        corners.push_back(pivot + V(local.x * std::cos(angle) - local.y * std::sin(angle),
                                    local.x * std::sin(angle) + local.y * std::cos(angle)));
    }
    return Painter::Polygon(corners);
}

/// A fanned deck of spirit cards.
Pixmap GachaIcon() {
    Pixmap pixmap = Badge(Palette::Violet, Palette::Night);
    Painter p(pixmap);
    // The leaning cards come first so that the upright one covers their inner halves.
    p.FillOutlined(FanCard(-0.45f), Palette::Violet, Palette::Gold, 4);
    p.FillOutlined(FanCard(0.45f), Palette::Jade, Palette::Gold, 4);
    p.FillOutlined(FanCard(0.0f), Palette::Paper, Palette::Gold, 4);
    p.Stroke(FanCard(0.0f), 1.5f, Palette::Ink);
    // The diamond is centred on (75, 74), the middle of the upright card. It is not derived from
    // FanCard, so a new pivot or card offset there needs new numbers here.
    p.FillOutlined(Painter::Polygon({{75, 58}, {86, 74}, {75, 90}, {64, 74}}), Palette::Spirit,
                   Palette::JadeDark, 3);
    p.Fill(Painter::Circle({75, 74}, 4), Palette::White);
    return pixmap;
}

/// The town gate at the road's end: a brick wall with a gatehouse over a tall open arch.
Pixmap TownGate() {
    Pixmap pixmap(900, 1000);
    Painter p(pixmap);
    const Rgba brick = Mix(Palette::Stone, Palette::NightLight, 0.35f);
    // A corner radius of 200 is half the width of 400 and makes the top a half circle. The shape
    // runs on to row 1200 so that its lower rounding, which starts at row 1000, falls below the
    // picture and the sides meet the ground straight.
    const auto arch = Painter::RoundRect({250, 360}, {650, 1200}, 200);
    p.Fill(Painter::Subtract(Painter::RoundRect({0, 330}, {900, 1000}, 0), arch),
           Painter::Vertical(330, 1000, brick, Shade(brick, 0.45f)));
    // Mortar lines lie 42 rows apart, from 350 to 980, and are cut out along the arch just like
    // the wall.
    for (int row = 0; row < 16; ++row) {
        const float y = 350.0f + 42.0f * static_cast<float>(row);
        p.Fill(Painter::Subtract(Painter::Segment({0, y}, {900, y}, 1.2f), arch), Shade(brick, 0.55f));
    }
    p.Fill(arch, Painter::Vertical(360, 1000, Shade(Palette::LanternOrange, 0.3f), Palette::NightDeep));
    p.Stroke(arch, 12, Palette::Ink);
    for (int merlon = 0; merlon < 12; ++merlon) {
        const float x = 10.0f + 75.0f * static_cast<float>(merlon);
        p.FillOutlined(Painter::RoundRect({x, 296}, {x + 46, 334}, 3), brick, Palette::Ink, 3);
    }
    p.FillOutlined(Painter::RoundRect({230, 170}, {670, 320}, 4), Palette::LanternRed, Palette::Ink, 5);
    // The windows leave out the middle for the plaque: the inner ones end at 399 and start again
    // at 501, either side of its 400 to 500.
    for (float x : {285.0f, 375.0f, 525.0f, 615.0f})
        p.FillOutlined(Painter::RoundRect({x - 24, 205}, {x + 24, 285}, 4), Palette::Ember, Palette::Ink, 4);
    p.FillOutlined(Painter::RoundRect({400, 200}, {500, 262}, 6), Palette::NightDeep, Palette::Gold, 6);
    p.Fill(Painter::Segment({425, 231}, {475, 231}, 4), Palette::Gold);
    p.Fill(Painter::Segment({450, 212}, {450, 250}, 4), Palette::Gold);
    PaintRoof(p, 180, 720, 110, 180, Palette::JadeDark);
    PaintRoof(p, 290, 610, 20, 96, Palette::JadeDark);
    // This strip joins the two roofs, covering the space between the upper eaves at row 96 and the
    // lower ridge at 110, so it comes after both.
    p.FillOutlined(Painter::RoundRect({340, 92}, {560, 116}, 4), Palette::LanternRed, Palette::Ink, 4);
    for (float x : {150.0f, 750.0f}) HangLantern(p, {x, 334}, 66, {40, 50});
    return pixmap;
}

/// Distant mountains and a pagoda against the night, behind the road.
Pixmap Mountains() {
    Pixmap pixmap(540, 300);
    Painter p(pixmap);
    Dots(p, {V(20, 30), V(110, 60), V(180, 18), V(300, 40), V(390, 22), V(500, 70), V(470, 30)}, 1.6f,
         Palette::Paper.WithAlpha(190));
    // Both ranges reach 10 pixels past the left and right edges, so the sides of the polygons
    // never show.
    p.Fill(Painter::Polygon({{-10, 300},
                             {-10, 170},
                             {70, 90},
                             {150, 160},
                             {240, 60},
                             {340, 150},
                             {430, 80},
                             {550, 170},
                             {550, 300}}),
           Painter::Vertical(60, 300, Palette::NightLight, Palette::Night));
    p.Fill(
        Painter::Polygon(
            {{-10, 300}, {-10, 230}, {100, 170}, {190, 220}, {300, 160}, {420, 230}, {550, 190}, {550, 300}}),
        Painter::Vertical(160, 300, Shade(Palette::JadeDark, 0.5f), Shade(Palette::JadeDark, 0.75f)));
    const Rgba pagoda = Shade(Palette::Night, 0.55f);
    // A storey is 28 pixels high with its roof but the next begins only 26 higher, so they overlap
    // by 2 and leave no gap. The half width of the roofs shrinks from 32 to 20 on the way up.
    for (int level = 0; level < 4; ++level) {
        const float y = 200.0f - 26.0f * static_cast<float>(level);
        const float w = 26.0f - 4.0f * static_cast<float>(level);
        p.Fill(Painter::RoundRect({330 - w * 0.6f, y - 18}, {330 + w * 0.6f, y}, 1), pagoda);
        p.Fill(Painter::Polygon({{330 - w - 6, y - 14}, {330, y - 28}, {330 + w + 6, y - 14}}), pagoda);
    }
    // Starts at row 96, just below the top roof's peak at 94, so that the spire is attached to it.
    p.Fill(Painter::Segment({330, 96}, {330, 80}, 1.5f), pagoda);
    // The first two lights sit on the two lowest storeys of the pagoda, so they must be painted
    // after it and moved along with it.
    Dots(p, {V(318, 190), V(342, 164), V(60, 236), V(470, 222)}, 3, Palette::Ember.WithAlpha(220));
    return pixmap;
}

/// The moon over the road with its halo; the sky itself is the camera's clear colour, which
/// costs nothing to draw.
Pixmap Moon() {
    Pixmap pixmap(300, 300);
    Painter p(pixmap);
    p.Fill(Painter::Circle({150, 150}, 148),
           Painter::Radial({150, 150}, 148, Palette::Ember.WithAlpha(70), Palette::Clear));
    // The cut-out circle is about 43 pixels off centre, so it breaks through the upper right rim
    // and leaves a crescent that is thickest, about 53 pixels, at the lower left.
    p.Fill(Painter::Subtract(Painter::Circle({150, 150}, 70), Painter::Circle({186, 126}, 60)),
           Mix(Palette::Paper, Palette::Ember, 0.15f));
    Dots(p, {V(30, 40), V(270, 250), V(60, 260), V(250, 30)}, 2.5f, Palette::Paper.WithAlpha(200));
    return pixmap;
}

/// The battle field: night sky, hills and the trodden ground between the two towns. The middle
/// 540 x 960 is the field the towns stand on; the margins carry the sky, the hills and the ground
/// on, so that the camera's intro and the tallest and widest phones never see past the picture.
Pixmap BattleGround() {
    // The margins make the picture 920 x 1320. Positions inside the field are written from its own
    // corner and moved by `at`, so the margins can change without touching them; the outer points
    // of the hills are the exception.
    constexpr float kSide = 190.0f, kTop = 180.0f, kWidth = 540.0f + 2.0f * kSide,
                    kHeight = 960.0f + 2.0f * kTop;
    Pixmap pixmap(static_cast<int>(kWidth), static_cast<int>(kHeight));
    Painter p(pixmap);
    const V at(kSide, kTop);  // the middle field's top-left corner
    p.Fill(Painter::RoundRect({-2, -2}, {kWidth + 2, kHeight + 2}, 0),
           Painter::Vertical(at.y, at.y + 560, Palette::NightDeep, Palette::Night));
    const V moon = at + V(420, 160);
    p.Fill(Painter::Circle(moon, 90),
           Painter::Radial(moon, 90, Palette::LanternRed.WithAlpha(70), Palette::Clear));
    p.Fill(Painter::Circle(moon, 38), Mix(Palette::LanternOrange, Palette::Paper, 0.4f));
    for (const V star :
         Offset({V(40, 80), V(130, 200), V(250, 60), V(300, 250), V(80, 330), V(500, 320)}, at))
        p.Fill(Painter::Circle(star, 2), Palette::Paper.WithAlpha(190));
    for (int i = 0; i < 14; ++i) {  // stars over the margins of the sky
        // Stars are drawn over the whole upper part, down to row 510, and those inside the middle
        // field are skipped, because that has its own fixed stars. Fewer than 14 may therefore
        // appear.
        const V star(Hash(i * 5 + 3) * kWidth, Hash(i * 11 + 4) * (at.y + 330.0f));
        if (star.y < at.y || star.x < at.x || star.x > at.x + 540.0f)
            p.Fill(Painter::Circle(star, 2), Palette::Paper.WithAlpha(190));
    }
    // With a side margin of 190 the hills run from -10 to 930 and so pass both edges of the
    // picture. A margin wider than 200 would uncover their ends.
    p.Fill(Painter::Polygon(Offset({{-200, 600},
                                    {-200, 460},
                                    {-120, 410},
                                    {-10, 470},
                                    {110, 400},
                                    {230, 470},
                                    {340, 390},
                                    {460, 460},
                                    {550, 420},
                                    {650, 475},
                                    {740, 405},
                                    {740, 600}},
                                   at)),
           Painter::Vertical(at.y + 390, at.y + 600, Palette::NightLight, Palette::Night));
    // Starts 40 rows above the lower edge of the hills and covers it, so it must be painted after
    // them.
    p.Fill(Painter::RoundRect({-2, at.y + 560}, {kWidth + 2, kHeight + 2}, 0),
           Painter::Vertical(at.y + 560, at.y + 960, Shade(Palette::JadeDark, 0.45f),
                             Shade(Palette::WoodDark, 0.6f)));
    p.Fill(Painter::RoundRect({-2, at.y + 640}, {kWidth + 2, at.y + 700}, 0), Shade(Palette::Wood, 0.55f));
    for (int i = 0; i < 40; ++i) {
        // Roots lie between rows 900 and 1300. With a blade height of 14 the tips stay below the
        // path, which ends at row 880.
        const V tuft(Hash(i * 7 + 1) * kWidth, at.y + 720.0f + Hash(i * 3 + 8) * (kHeight - at.y - 740.0f));
        p.Fill(Painter::Polygon(
                   {{tuft.x - 3, tuft.y}, {tuft.x + 3, tuft.y}, {tuft.x + Hash(i) * 10 - 5, tuft.y - 14}}),
               Palette::JadeDark.WithAlpha(210));
    }
    return pixmap;
}

/// A walled town with a gate tower; the player's is lantern-lit and jade-roofed, the enemy's is a
/// ghost town of violet walls and ghost-fire.
Pixmap Town(bool isPlayer) {
    Pixmap pixmap(420, 520);
    Painter p(pixmap);
    // Only colours and the lamps on the wall depend on the side. The outlines of wall, tower and
    // roofs are shared, so both towns fit the same place.
    const Rgba wall =
        isPlayer ? Mix(Palette::Paper, Palette::Stone, 0.45f) : Mix(Palette::Violet, Palette::Ink, 0.45f);
    const Rgba roof = isPlayer ? Palette::JadeDark : Shade(Palette::Violet, 0.6f);
    const Rgba light = isPlayer ? Palette::Ember : Palette::Spirit;
    p.Fill(Painter::RoundRect({20, 330}, {400, 518}, 4),
           Painter::Vertical(330, 518, wall, Shade(wall, 0.4f)));
    p.Stroke(Painter::RoundRect({20, 330}, {400, 518}, 4), 5, Palette::Ink);
    for (int merlon = 0; merlon < 8; ++merlon) {
        const float x = 24.0f + 48.0f * static_cast<float>(merlon);
        p.FillOutlined(Painter::RoundRect({x, 306}, {x + 30, 334}, 3), wall, Palette::Ink, 3);
    }
    p.FillOutlined(Painter::RoundRect({160, 410}, {260, 520}, 48), Palette::NightDeep, Palette::Ink, 5);
    p.FillOutlined(Painter::RoundRect({110, 170}, {310, 312}, 4),
                   isPlayer ? Palette::LanternRed : Shade(wall, 0.3f), Palette::Ink, 5);
    for (float x : {150.0f, 210.0f, 270.0f})
        p.FillOutlined(Painter::RoundRect({x - 18, 210}, {x + 18, 270}, 4), light, Palette::Ink, 3);
    PaintRoof(p, 70, 350, 110, 176, roof);
    PaintRoof(p, 140, 280, 30, 90, roof);
    // Painted after both roofs to close the space between the upper eaves at row 90 and the lower
    // ridge at 110.
    p.FillOutlined(Painter::RoundRect({170, 88}, {250, 114}, 3),
                   isPlayer ? Palette::LanternRed : Shade(wall, 0.3f), Palette::Ink, 4);
    for (float x : {60.0f, 360.0f}) {
        if (isPlayer) {
            PaintLantern(p, {x, 380}, {20, 26});
        } else {
            p.Fill(Painter::Circle({x, 380}, 40),
                   Painter::Radial({x, 380}, 40, Palette::Spirit.WithAlpha(150), Palette::Clear));
            p.FillOutlined(Painter::Ellipse({x, 384}, {14, 20}), Palette::Spirit, Palette::JadeDark, 3);
        }
    }
    return pixmap;
}

/// The lane button: a jade disc with arrows up and down.
Pixmap LaneButton() {
    Pixmap pixmap(200, 200);
    Painter p(pixmap);
    p.Fill(Painter::Circle({100, 100}, 94),
           Painter::Radial({100, 80}, 110, Palette::Jade, Palette::JadeDark));
    p.Stroke(Painter::Circle({100, 100}, 92), 8, Palette::Gold);
    p.Stroke(Painter::Circle({100, 100}, 80), 2, Palette::Ink.WithAlpha(150));
    // A direction of -1 gives the upper arrow with its tip at row 38, and 1 the lower one with its
    // tip at 162; their heads end at rows 72 and 128.
    for (float dir : {-1.0f, 1.0f}) {
        const float tip = 100.0f + dir * 62.0f;
        p.FillOutlined(Painter::Polygon({{100, tip}, {134, tip - dir * 34}, {66, tip - dir * 34}}),
                       Palette::Paper, Palette::Ink, 4);
        // The shaft joins the head to the centre. min and max keep the upper corner first, because
        // the head lies above row 100 for one arrow and below it for the other.
        p.FillOutlined(Painter::RoundRect({90, std::min(tip - dir * 34, 100.0f)},
                                          {110, std::max(tip - dir * 34, 100.0f)}, 3),
                       Palette::Paper, Palette::Ink, 4);
    }
    // As wide as the shafts, this disc covers the outlines that would otherwise cross the middle
    // where the two meet.
    p.Fill(Painter::Circle({100, 100}, 10), Palette::Paper);
    return pixmap;
}

}  // namespace

// The entries hold the functions themselves, not finished pictures. Pivots are shares of the width
// and height, with y counted up from the bottom, so a y of 0 stands a picture on its lower edge.
void RoadPictures::AddTo(SpriteLibrary::Catalogue& pictures) {
    // Puts the pivot on world y 0: the tile reaches 6.8 units below it and 5.6 above, 12.4 in all,
    // which is pixel row 560.
    pictures["RoadTile"] = {RoadTile, {0.5f, 6.8f / 12.4f}};
    // Column 50 is under the post, which spans 44 to 58, so the lantern is placed by its foot and
    // not by the middle of the picture with its arm.
    pictures["RoadLantern"] = {RoadLantern, {50.0f / 180.0f, 0.0f}};
    pictures["StoneLantern"] = {StoneLantern, {0.5f, 0.0f}};
    pictures["Paifang"] = {Paifang, {0.5f, 0.0f}};
    // Both cart pictures have the same size and pivot, so one can take the place of the other
    // without a shift.
    pictures["Cart"] = {Cart, {0.5f, kCartPivotY}};
    pictures["CartBody"] = {CartBody, {0.5f, kCartPivotY}};
    pictures["CartWheel"] = {CartWheel};
    pictures["PickupPlate"] = {PickupPlate};
    pictures["PickupEnergy"] = {EnergyIcon};
    pictures["PickupFollower"] = {FollowerIcon};
    pictures["PickupMachines"] = {MachinesIcon};
    pictures["PickupGacha"] = {GachaIcon};
    pictures["TownGate"] = {TownGate, {0.5f, 0.0f}};
    pictures["Mountains"] = {Mountains, {0.5f, 0.0f}};
    pictures["Moon"] = {Moon};
    pictures["BattleGround"] = {BattleGround};
    // The lambdas fix the side, because the catalogue's other entries are functions without
    // arguments and Town needs one.
    pictures["TownPlayer"] = {[] { return Town(true); }, {0.5f, 0.0f}};
    pictures["TownEnemy"] = {[] { return Town(false); }, {0.5f, 0.0f}};
    pictures["LaneButton"] = {LaneButton};
}

}  // namespace Content::Art
