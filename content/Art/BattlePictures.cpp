#include "content/Art/BattlePictures.h"

#include <cmath>
#include <string>

#include "content/Art/FollowerPictures.h"
#include "content/Art/Painter.h"
#include "content/Art/Palette.h"

namespace Content::Art {
namespace {

/// Followers stand about 130 pixels tall: their card figure painted at that size.
constexpr int kFigure = 130;
constexpr float kGrid = kFigure / 100.0f;
/// Rows the head keeps below the neck, so a nodding head leaves no gap.
constexpr float kNeckOverlap = 4.0f;

/// Where a card figure is cut into the head and the torso (on the figure's 100-unit grid, y down).
struct Cut {
    const char* kind;
    float neck;
    float feet;
};

constexpr Cut kCuts[] = {
    {"PaperMan", 42, 94}, {"Imp", 80, 92},         {"HangedGhost", 44, 98},
    {"Jiangshi", 40, 98}, {"GhostBride", 44, 98},  {"WaterGhost", 62, 99},
    {"Wuchang", 50, 100}, {"PaintedSkin", 76, 99}, {"LanternGhost", 80, 92},
};

/// Rows [top, bottom) of the figure, mirrored so it faces -x as the battle's skeletons do.
Pixmap FigureRows(const std::string& kind, float top, float bottom) {
    Pixmap figure(kFigure, kFigure);
    Painter painter(figure);
    FollowerPictures::PaintFigure(painter, kind, {0, 0}, static_cast<float>(kFigure));
    const int y0 = static_cast<int>(std::floor(top * kGrid));
    const int y1 = static_cast<int>(std::ceil(bottom * kGrid));
    Pixmap part(kFigure, y1 - y0);
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < kFigure; ++x) part.Blend(x, y - y0, figure.At(kFigure - 1 - x, y), 1.0f);
    return part;
}

/// The same picture washed out towards pale spirit light: the water ghost's weaker split-off copies.
Pixmap Paled(const Pixmap& picture) {
    Pixmap pale(picture.width(), picture.height());
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const Rgba c = picture.At(x, y);
            pale.Blend(x, y, Mix(c, Palette::Spirit, 0.5f).WithAlpha(static_cast<std::uint8_t>(c.a * 0.75f)),
                       1.0f);
        }
    return pale;
}

/// A sleeve lying along +x from the shoulder, white so each follower's slot tints it.
Pixmap Sleeve() {
    Pixmap pixmap(44, 20);
    Painter p(pixmap);
    p.FillOutlined(Painter::Polygon({{4, 6}, {32, 3}, {32, 17}, {4, 14}}), Palette::White, Palette::Ink,
                   2.5f);
    p.FillOutlined(Painter::Circle({36, 10}, 6), Palette::White, Palette::Ink, 2.5f);
    return pixmap;
}

Pixmap Foot() {
    Pixmap pixmap(22, 12);
    Painter(pixmap).FillOutlined(Painter::RoundRect({2, 2}, {20, 10}, 4), Palette::White, Palette::Ink, 2.5f);
    return pixmap;
}

Pixmap Shadow() {
    Pixmap pixmap(72, 20);
    Painter(pixmap).Fill(
        Painter::Ellipse({36, 10}, {34, 8}),
        Painter::Radial({36, 10}, 34, Palette::Ink.WithAlpha(140), Palette::Ink.WithAlpha(0)));
    return pixmap;
}

/// A yellow paper talisman flying -x, red script on it and a faint trail behind.
Pixmap BulletTalisman() {
    Pixmap pixmap(52, 20);
    Painter p(pixmap);
    p.Fill(Painter::Polygon({{30, 6}, {50, 9}, {50, 11}, {30, 14}}), Palette::Gold.WithAlpha(90));
    p.FillOutlined(Painter::RoundRect({3, 3}, {33, 17}, 1.5f), Palette::Gold, Palette::GoldDark, 1.5f);
    p.Fill(Painter::Segment({8, 10}, {28, 10}, 1.2f), Palette::LanternRed);
    p.Fill(Painter::Segment({12, 6}, {12, 14}, 1.2f), Palette::LanternRed);
    p.Fill(Painter::Segment({20, 6}, {24, 14}, 1.2f), Palette::LanternRed);
    return pixmap;
}

/// A ball of soul fire flying -x, its flame streaming back.
Pixmap BulletSoul() {
    Pixmap pixmap(44, 26);
    Painter p(pixmap);
    p.Fill(Painter::Polygon({{10, 3}, {42, 13}, {10, 23}}),
           Painter::Radial({12, 13}, 32, Palette::Spirit.WithAlpha(220), Palette::Jade.WithAlpha(0)));
    p.Fill(Painter::Circle({13, 13}, 10), Painter::Radial({11, 11}, 11, Palette::White, Palette::Spirit));
    return pixmap;
}

/// A long spear of cold light, point first along -x.
Pixmap BulletPierce() {
    Pixmap pixmap(84, 16);
    Painter p(pixmap);
    p.Fill(Painter::Polygon({{14, 5}, {82, 7}, {82, 9}, {14, 11}}),
           [](glm::vec2 at) { return Mix(Palette::Spirit, Palette::Violet.WithAlpha(0), (at.x - 14) / 68); });
    p.FillOutlined(Painter::Polygon({{2, 8}, {18, 3}, {15, 8}, {18, 13}}), Palette::White, Palette::Spirit,
                   1.5f);
    return pixmap;
}

/// The ground the skill strikes: a seal of red and gold, 100 pixels (one world unit) across.
Pixmap SkillArea() {
    Pixmap pixmap(100, 100);
    Painter p(pixmap);
    p.Fill(Painter::Circle({50, 50}, 48), Painter::Radial({50, 50}, 48, Palette::LanternRed.WithAlpha(40),
                                                          Palette::LanternRed.WithAlpha(130)));
    p.Stroke(Painter::Circle({50, 50}, 46), 3, Palette::Gold);
    p.Stroke(Painter::Circle({50, 50}, 36), 1.5f, Palette::Ember.WithAlpha(200));
    return pixmap;
}

/// A health bar's frame, or its white fill (the game tints it for the side).
Pixmap Bar(int w, int h, bool fill) {
    Pixmap pixmap(w, h);
    Painter p(pixmap);
    const float r = static_cast<float>(h) * 0.5f - 1;
    const glm::vec2 hi(static_cast<float>(w) - 1, static_cast<float>(h) - 1);
    if (fill)
        p.Fill(Painter::RoundRect({1, 1}, hi, r),
               Painter::Vertical(1, hi.y, Palette::White, Palette::PaperShade));
    else
        p.FillOutlined(Painter::RoundRect({1, 1}, hi, r), Palette::NightDeep.WithAlpha(220), Palette::Ink, 2);
    return pixmap;
}

Pixmap TurretBase() {
    Pixmap pixmap(96, 64);
    Painter p(pixmap);
    p.FillOutlined(Painter::Polygon({{14, 20}, {82, 20}, {92, 62}, {4, 62}}), Palette::Stone, Palette::Ink,
                   3);
    p.FillOutlined(Painter::RoundRect({10, 6}, {86, 22}, 4), Palette::Wood, Palette::Ink, 3);
    p.Fill(Painter::Segment({14, 40}, {82, 40}, 2), Palette::Gold);
    return pixmap;
}

Pixmap TurretBarrel() {
    Pixmap pixmap(88, 40);
    Painter p(pixmap);
    p.FillOutlined(Painter::RoundRect({4, 6}, {78, 34}, 10), Palette::WoodDark, Palette::Ink, 3);
    p.FillOutlined(Painter::RoundRect({70, 2}, {86, 38}, 4), Palette::GoldDark, Palette::Ink, 3);
    for (float x : {24.0f, 50.0f}) p.Fill(Painter::Segment({x, 8}, {x, 32}, 3), Palette::LanternRed);
    p.FillOutlined(Painter::RoundRect({32, 12}, {44, 40}, 1), Palette::Gold, Palette::GoldDark, 1.5f);
    return pixmap;
}

Pixmap Glow(int size, Rgba colour) {
    Pixmap pixmap(size, size);
    const float r = static_cast<float>(size) * 0.5f;
    Painter(pixmap).Fill(Painter::Circle({r, r}, r), Painter::Radial({r, r}, r, colour, colour.WithAlpha(0)));
    return pixmap;
}

/// A bolt of spirit light falling onto the ground, its foot at the pivot.
Pixmap StrikeBolt() {
    Pixmap pixmap(40, 160);
    Painter p(pixmap);
    p.Fill(Painter::Polygon({{8, 0}, {32, 0}, {24, 160}, {16, 160}}),
           Painter::Vertical(0, 160, Palette::Spirit.WithAlpha(0), Palette::Spirit));
    p.Fill(Painter::Polygon({{17, 20}, {23, 20}, {21, 160}, {19, 160}}),
           Painter::Vertical(20, 160, Palette::White.WithAlpha(0), Palette::White));
    return pixmap;
}

Pixmap StrikeRing() {
    Pixmap pixmap(120, 40);
    Painter(pixmap).Stroke(Painter::Ellipse({60, 20}, {56, 16}), 4, Palette::Spirit);
    return pixmap;
}

}  // namespace

void BattlePictures::AddTo(SpriteLibrary::Catalogue& pictures) {
    for (const Cut& cut : kCuts) {
        const std::string kind = cut.kind;
        const float neck = cut.neck, feet = cut.feet;
        const float headRows = std::ceil((neck + kNeckOverlap) * kGrid);
        pictures[kind + "Head"] = {[kind, neck] { return FigureRows(kind, 0, neck + kNeckOverlap); },
                                   {0.5f, (kNeckOverlap * kGrid) / headRows}};
        pictures[kind + "Torso"] = {[kind, neck, feet] { return FigureRows(kind, neck, feet); },
                                    {0.5f, 0.0f}};
    }
    // The water ghost's weaker split-off copies wear these (its skeleton's skin "2").
    for (const std::string part : {"Head", "Torso"}) {
        const SpriteLibrary::Entry plain = pictures["WaterGhost" + part];
        pictures["WaterGhostPale" + part] = {[paint = plain.paint] { return Paled(paint()); }, plain.pivot};
    }
    pictures["BattleSleeve"] = {Sleeve, {0.1f, 0.5f}};
    pictures["BattleFoot"] = {Foot, {0.5f, 0.0f}};
    pictures["BattleShadow"] = {Shadow};
    pictures["BulletTalisman"] = {BulletTalisman, {0.3f, 0.5f}};
    pictures["BulletSoul"] = {BulletSoul, {0.3f, 0.5f}};
    pictures["BulletPierce"] = {BulletPierce, {0.2f, 0.5f}};
    pictures["SkillArea"] = {SkillArea};
    pictures["HpBarBack"] = {[] { return Bar(84, 14, false); }};
    pictures["HpBarFill"] = {[] { return Bar(80, 10, true); }};
    pictures["TownHpBack"] = {[] { return Bar(300, 30, false); }};
    pictures["TownHpFill"] = {[] { return Bar(292, 22, true); }};
    pictures["TurretBase"] = {TurretBase, {0.5f, 0.0f}};
    pictures["TurretBarrel"] = {TurretBarrel, {0.25f, 0.5f}};
    pictures["TurretFlash"] = {[] { return Glow(48, Palette::Ember); }};
    pictures["StrikeBolt"] = {StrikeBolt, {0.5f, 0.0f}};
    pictures["StrikeRing"] = {StrikeRing};
}

}  // namespace Content::Art
