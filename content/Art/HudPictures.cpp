#include "content/Art/HudPictures.h"

#include <cmath>
#include <numbers>

#include "content/Art/Painter.h"
#include "content/Art/Palette.h"

namespace Content::Art {
namespace {

using glm::vec2;

constexpr float kPi = std::numbers::pi_v<float>;

/// The point at `degrees` (0: up, clockwise, as the pixmap's y grows down) on a circle.
vec2 OnCircle(vec2 centre, float radius, float degrees) {
    const float a = degrees * kPi / 180.0f;
    return centre + vec2(std::sin(a), -std::cos(a)) * radius;
}

/// A star of `points` spikes between two radii.
Shape Star(vec2 centre, float outer, float inner, int points, float turn = 0.0f) {
    std::vector<vec2> corners;
    for (int i = 0; i < points * 2; ++i)
        corners.push_back(
            OnCircle(centre, i % 2 == 0 ? outer : inner, turn + 180.0f * static_cast<float>(i) / points));
    return Painter::Polygon(corners);
}

/// The summon card: a paper talisman with a double lantern-red frame, gold corner knots and a
/// shaded band at the foot for the attack and health.
Pixmap CardFace() {
    Pixmap pixmap(196, 270);
    Painter p(pixmap);
    const auto card = Painter::RoundRect({3, 3}, {193, 267}, 16);
    p.Fill(card, Painter::Vertical(0, 270, Palette::Paper, Palette::PaperShade));
    p.Fill(Painter::Circle({98, 104}, 70),
           Painter::Radial({98, 104}, 70, Palette::Ember.WithAlpha(90), Palette::Clear));
    p.Fill(Painter::RoundRect({14, 206}, {182, 256}, 8), Palette::LanternRed.WithAlpha(40));
    p.Stroke(card, 7, Palette::LanternRed);
    p.Stroke(Painter::RoundRect({13, 13}, {183, 257}, 10), 2.5f, Palette::LanternRed.WithAlpha(200));
    for (vec2 corner : {vec2(18, 18), vec2(178, 18), vec2(18, 252), vec2(178, 252)})
        p.FillOutlined(Star(corner, 9, 4, 4), Palette::Gold, Palette::GoldDark, 1.5f);
    return pixmap;
}

/// The extra card peeking out behind a card with summons to spare: a card back with a talisman strip.
Pixmap CardBack() {
    Pixmap pixmap(196, 270);
    Painter p(pixmap);
    const auto card = Painter::RoundRect({3, 3}, {193, 267}, 16);
    p.Fill(card, Painter::Vertical(0, 270, Mix(Palette::LanternRed, Palette::Ink, 0.25f),
                                   Mix(Palette::LanternRed, Palette::Ink, 0.55f)));
    p.FillOutlined(Painter::RoundRect({74, 20}, {122, 250}, 4), Palette::Gold, Palette::GoldDark, 2);
    for (float y = 50; y < 240; y += 34)
        p.Fill(Painter::Segment({84, y}, {112, y + 12}, 2.5f), Palette::LanternRed);
    p.Stroke(card, 6, Palette::Gold);
    return pixmap;
}

/// A plain shape in ink, for cooldown masks.
Pixmap InkShade(int w, int h, float radius) {
    Pixmap pixmap(w, h);
    Painter(pixmap).Fill(
        Painter::RoundRect({2, 2}, {static_cast<float>(w) - 2, static_cast<float>(h) - 2}, radius),
        Palette::Ink.WithAlpha(170));
    return pixmap;
}

/// Ghost fire, the energy of summons: a jade-blue flame with a pale core.
Pixmap GhostFire() {
    Pixmap pixmap(96, 96);
    Painter p(pixmap);
    p.Fill(Painter::Circle({48, 58}, 46),
           Painter::Radial({48, 58}, 46, Palette::Spirit.WithAlpha(110), Palette::Clear));
    const auto flame =
        Painter::Union(Painter::Circle({48, 62}, 24),
                       Painter::Polygon({{28, 52}, {40, 30}, {46, 6}, {58, 28}, {70, 40}, {70, 56}}));
    p.Fill(flame, Painter::Vertical(6, 86, Palette::Spirit, Palette::Jade));
    p.Stroke(flame, 4, Palette::JadeDark);
    p.Fill(Painter::Union(Painter::Circle({48, 66}, 11), Painter::Polygon({{40, 62}, {49, 38}, {57, 62}})),
           Palette::White.WithAlpha(230));
    return pixmap;
}

/// The underworld ticket: gold paper with notched sides, a red border and a round red seal.
Pixmap Ticket() {
    Pixmap pixmap(96, 96);
    Painter p(pixmap);
    Shape ticket = Painter::RoundRect({6, 20}, {90, 76}, 6);
    ticket = Painter::Subtract(ticket, Painter::Circle({6, 48}, 9));
    ticket = Painter::Subtract(ticket, Painter::Circle({90, 48}, 9));
    p.Fill(ticket, Painter::Vertical(20, 76, Palette::Ember, Palette::Gold));
    p.Stroke(ticket, 4, Palette::GoldDark);
    p.Stroke(Painter::RoundRect({18, 28}, {78, 68}, 3), 2, Palette::LanternRed.WithAlpha(200));
    p.FillOutlined(Painter::Circle({48, 48}, 13), Palette::LanternRed, Palette::Ink.WithAlpha(160), 2);
    p.Fill(Painter::Segment({42, 44}, {54, 44}, 1.6f), Palette::Ember);
    p.Fill(Painter::Segment({42, 52}, {54, 52}, 1.6f), Palette::Ember);
    p.Fill(Painter::Segment({48, 40}, {48, 56}, 1.6f), Palette::Ember);
    return pixmap;
}

/// Spirit: a glowing pale-blue soul orb trailing a wisp.
Pixmap SpiritOrb() {
    Pixmap pixmap(96, 96);
    Painter p(pixmap);
    p.Fill(Painter::Circle({50, 50}, 46),
           Painter::Radial({50, 50}, 46, Palette::Spirit.WithAlpha(140), Palette::Clear));
    const auto wisp = Painter::Polygon({{30, 52}, {14, 84}, {26, 74}, {22, 92}, {44, 66}});
    p.Fill(wisp, Palette::Spirit.WithAlpha(200));
    const auto orb = Painter::Circle({52, 44}, 24);
    p.Fill(orb, Painter::Radial({44, 36}, 32, Palette::White, Palette::Spirit));
    p.Stroke(orb, 3.5f, Palette::NightLight);
    p.Fill(Painter::Ellipse({44, 34}, {8, 5}), Palette::White.WithAlpha(220));
    return pixmap;
}

/// The cart's steering wheel: a wooden rim with gold studs, three spokes and a lantern-red hub.
Pixmap SteeringWheel() {
    Pixmap pixmap(220, 220);
    Painter p(pixmap);
    const vec2 c(110, 110);
    p.Fill(Painter::Circle(c, 108), Painter::Radial(c, 108, Palette::Ember.WithAlpha(70), Palette::Clear));
    for (float angle : {0.0f, 120.0f, 240.0f})
        p.FillOutlined(Painter::Segment(c, OnCircle(c, 80, angle), 9), Palette::Wood, Palette::Ink, 3);
    const auto rim = Painter::Subtract(Painter::Circle(c, 92), Painter::Circle(c, 70));
    p.Fill(rim, Painter::Radial(c, 92, Palette::Wood, Palette::WoodDark));
    p.Stroke(Painter::Circle(c, 92), 5, Palette::Gold);
    p.Stroke(Painter::Circle(c, 70), 4, Palette::GoldDark);
    for (int i = 0; i < 8; ++i)
        p.FillOutlined(Painter::Circle(OnCircle(c, 81, 22.5f + 45.0f * static_cast<float>(i)), 6),
                       Palette::Gold, Palette::GoldDark, 1.5f);
    p.FillOutlined(Painter::Circle(c, 28), Palette::LanternRed, Palette::Gold, 5);
    p.FillOutlined(Star(c, 14, 6, 5), Palette::Ember, Palette::GoldDark, 1.5f);
    return pixmap;
}

/// The round cooldown shade over the wheel.
Pixmap WheelShade() {
    Pixmap pixmap(220, 220);
    Painter(pixmap).Fill(Painter::Circle({110, 110}, 94), Palette::Ink.WithAlpha(160));
    return pixmap;
}

/// The speed button: a night-blue pill with a gold rim and faint double chevrons.
Pixmap SpeedButton() {
    Pixmap pixmap(230, 96);
    Painter p(pixmap);
    const auto pill = Painter::RoundRect({3, 3}, {227, 93}, 45);
    p.Fill(pill, Painter::Vertical(3, 93, Palette::NightLight, Palette::NightDeep));
    for (float x : {150.0f, 180.0f})
        p.Fill(Painter::Polygon({{x, 24}, {x + 26, 48}, {x, 72}, {x + 10, 48}}),
               Palette::Spirit.WithAlpha(70));
    p.Fill(Painter::RoundRect({16, 8}, {214, 40}, 16), Palette::White.WithAlpha(35));
    p.Stroke(pill, 5, Palette::Gold);
    return pixmap;
}

/// A round badge with a gold rim (pause, ad), its glyph painted by `glyph`.
template <class Glyph>
Pixmap RoundBadge(int size, Rgba top, Rgba bottom, Glyph glyph) {
    Pixmap pixmap(size, size);
    Painter p(pixmap);
    const float s = static_cast<float>(size);
    const auto disc = Painter::Circle({s / 2, s / 2}, s / 2 - 4);
    p.Fill(disc, Painter::Vertical(0, s, top, bottom));
    p.Stroke(disc, 5, Palette::Gold);
    glyph(p, s);
    return pixmap;
}

Pixmap PauseButton() {
    return RoundBadge(110, Palette::NightLight, Palette::NightDeep, [](Painter& p, float s) {
        p.Fill(Painter::RoundRect({s * 0.34f, s * 0.3f}, {s * 0.45f, s * 0.7f}, 3), Palette::Paper);
        p.Fill(Painter::RoundRect({s * 0.55f, s * 0.3f}, {s * 0.66f, s * 0.7f}, 3), Palette::Paper);
    });
}

/// The ad button: a little screen with a play mark, on a lantern badge.
Pixmap AdButton() {
    return RoundBadge(110, Palette::LanternOrange, Palette::LanternRed, [](Painter& p, float s) {
        p.FillOutlined(Painter::RoundRect({s * 0.24f, s * 0.3f}, {s * 0.76f, s * 0.66f}, 6), Palette::Paper,
                       Palette::Ink, 3);
        p.Fill(Painter::Segment({s * 0.4f, s * 0.74f}, {s * 0.6f, s * 0.74f}, 3), Palette::Ink);
        p.Fill(Painter::Polygon({{s * 0.44f, s * 0.37f}, {s * 0.6f, s * 0.48f}, {s * 0.44f, s * 0.59f}}),
               Palette::LanternRed);
    });
}

/// A translucent night band with a gold seam on the side facing the road and a red trim line.
Pixmap HudBar(int w, int h, bool seamAtTop) {
    Pixmap pixmap(w, h);
    Painter p(pixmap);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const Rgba solid = Palette::NightDeep.WithAlpha(235), faint = Palette::Night.WithAlpha(150);
    p.Fill(Painter::RoundRect({-20, -20}, {fw + 20, fh + 20}, 0),
           Painter::Vertical(0, fh, seamAtTop ? faint : solid, seamAtTop ? solid : faint));
    const float seam = seamAtTop ? 4.0f : fh - 4.0f, trim = seamAtTop ? 14.0f : fh - 14.0f;
    p.Fill(Painter::Segment({0, seam}, {fw, seam}, 3), Palette::Gold);
    p.Fill(Painter::Segment({0, trim}, {fw, trim}, 1.5f), Palette::LanternRed);
    for (float x = 60; x < fw; x += 160)
        p.FillOutlined(Star({x, seam}, 9, 4, 4), Palette::Gold, Palette::GoldDark, 1.5f);
    return pixmap;
}

/// A dark rounded plate with a gold rim, behind counters.
Pixmap Plate(int w, int h) {
    Pixmap pixmap(w, h);
    Painter p(pixmap);
    const auto plate = Painter::RoundRect({3, 3}, {static_cast<float>(w) - 3, static_cast<float>(h) - 3},
                                          static_cast<float>(h) * 0.45f);
    p.Fill(plate, Palette::Ink.WithAlpha(170));
    p.Stroke(plate, 4, Palette::Gold.WithAlpha(220));
    return pixmap;
}

/// The waves banner: a lantern-red ribbon with swallowtail ends and a gold border.
Pixmap WaveBanner() {
    Pixmap pixmap(380, 96);
    Painter p(pixmap);
    const auto ribbon = Painter::Polygon({{4, 14}, {376, 14}, {352, 48}, {376, 82}, {4, 82}, {28, 48}});
    p.Fill(ribbon, Painter::Vertical(14, 82, Palette::LanternOrange, Palette::LanternRed));
    p.Stroke(ribbon, 5, Palette::Gold);
    p.Fill(Painter::Segment({40, 24}, {340, 24}, 2), Palette::White.WithAlpha(60));
    return pixmap;
}

/// A small paper lantern, the pips of the power row.
Pixmap PowerPip() {
    Pixmap pixmap(40, 48);
    Painter p(pixmap);
    p.Fill(Painter::Circle({20, 26}, 20),
           Painter::Radial({20, 26}, 20, Palette::Ember.WithAlpha(140), Palette::Clear));
    p.Fill(Painter::RoundRect({14, 4}, {26, 10}, 2), Palette::Ink);
    p.FillOutlined(Painter::Ellipse({20, 26}, {13, 15}), Palette::LanternOrange, Palette::Ink, 2.5f);
    p.Fill(Painter::Segment({20, 13}, {20, 39}, 1), Palette::LanternRed);
    p.Fill(Painter::RoundRect({15, 40}, {25, 45}, 2), Palette::Ink);
    return pixmap;
}

/// The card's attack mark: a short red blade.
Pixmap AttackMark() {
    Pixmap pixmap(40, 40);
    Painter p(pixmap);
    p.FillOutlined(Painter::Polygon({{30, 4}, {36, 4}, {36, 10}, {16, 30}, {10, 24}}), Palette::Paper,
                   Palette::Ink, 2);
    p.FillOutlined(Painter::Segment({6, 20}, {20, 34}, 3), Palette::LanternRed, Palette::Ink, 1.5f);
    p.FillOutlined(Painter::Segment({4, 36}, {10, 30}, 3), Palette::Wood, Palette::Ink, 1.5f);
    return pixmap;
}

/// The card's health mark: a jade heart.
Pixmap HealthMark() {
    Pixmap pixmap(40, 40);
    Painter p(pixmap);
    const auto heart =
        Painter::Union(Painter::Union(Painter::Circle({13, 15}, 9), Painter::Circle({27, 15}, 9)),
                       Painter::Polygon({{5, 19}, {35, 19}, {20, 36}}));
    p.FillOutlined(heart, Palette::Jade, Palette::Ink, 2.5f);
    p.Fill(Painter::Circle({12, 13}, 3), Palette::White.WithAlpha(180));
    return pixmap;
}

/// The burst behind the critical-hit word.
Pixmap CriticalBurst() {
    Pixmap pixmap(260, 190);
    Painter p(pixmap);
    const auto burst = Star({130, 95}, 92, 58, 10, 8.0f);
    p.Fill(burst, Painter::Radial({130, 95}, 92, Palette::Ember, Palette::LanternRed.WithAlpha(220)));
    p.Stroke(burst, 5, Palette::Gold);
    return pixmap;
}

/// The wisp behind the miss word: a pale swirl of mist.
Pixmap MissWisp() {
    Pixmap pixmap(300, 160);
    Painter p(pixmap);
    p.Fill(Painter::Ellipse({150, 80}, {140, 66}),
           Painter::Radial({150, 80}, 140, Palette::Spirit.WithAlpha(150), Palette::Clear));
    p.Stroke(Painter::Ellipse({150, 86}, {110, 40}), 5, Palette::Spirit.WithAlpha(170));
    return pixmap;
}

}  // namespace

void HudPictures::AddTo(SpriteLibrary::Catalogue& pictures) {
    pictures["HudCard"] = {CardFace};
    pictures["HudCardBack"] = {CardBack};
    pictures["HudCardMask"] = {[] { return InkShade(196, 270, 16); }};
    pictures["GhostFire"] = {GhostFire};
    pictures["Ticket"] = {Ticket};
    pictures["SpiritOrb"] = {SpiritOrb};
    pictures["SteeringWheel"] = {SteeringWheel};
    pictures["WheelShade"] = {WheelShade};
    pictures["SpeedButton"] = {SpeedButton};
    pictures["PauseButton"] = {PauseButton};
    pictures["AdButton"] = {AdButton};
    pictures["HudBarTop"] = {[] { return HudBar(1080, 170, false); }};
    pictures["HudBarBottom"] = {[] { return HudBar(1080, 330, true); }};
    pictures["HudPlate"] = {[] { return Plate(300, 96); }};
    pictures["WaveBanner"] = {WaveBanner};
    pictures["PowerPip"] = {PowerPip};
    pictures["AttackMark"] = {AttackMark};
    pictures["HealthMark"] = {HealthMark};
    pictures["CriticalBurst"] = {CriticalBurst};
    pictures["MissWisp"] = {MissWisp};
}

}  // namespace Content::Art
