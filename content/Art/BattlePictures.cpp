#include "content/Art/BattlePictures.h"

#include <cmath>
#include <string>
#include <vector>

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
/// The torso's pivot is at `feet`, the head's at `neck`: each Follower<Kind> skeleton puts its head
/// bone (feet - neck) x 1.3 pixels above its body bone, so change the two together.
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

/// Rows [top, bottom) of the figure, mirrored so it faces -x as the battle's skeletons do. Only those
/// rows are painted (the painter skips what falls outside the pixmap).
Pixmap FigureRows(const std::string& kind, float top, float bottom) {
    const int y0 = static_cast<int>(std::floor(top * kGrid));
    const int y1 = static_cast<int>(std::ceil(bottom * kGrid));
    Pixmap rows(kFigure, y1 - y0);
    Painter painter(rows);
    FollowerPictures::PaintFigure(painter, kind, {0.0f, static_cast<float>(-y0)},
                                  static_cast<float>(kFigure));
    Pixmap mirrored(kFigure, y1 - y0);
    for (int y = 0; y < rows.height(); ++y)
        for (int x = 0; x < kFigure; ++x) mirrored.Blend(x, y, rows.At(kFigure - 1 - x, y), 1.0f);
    return mirrored;
}

/// The points of a regular polygon (the bagua's octagon).
std::vector<glm::vec2> Regular(glm::vec2 centre, float radius, int corners, float turn) {
    std::vector<glm::vec2> points;
    for (int i = 0; i < corners; ++i) {
        const float a = turn + 6.2831853f * static_cast<float>(i) / static_cast<float>(corners);
        points.push_back(centre + radius * glm::vec2(std::cos(a), std::sin(a)));
    }
    return points;
}

/// The same picture washed out towards white and see-through: the water ghost's weaker copies.
Pixmap Paled(const Pixmap& picture) {
    Pixmap pale(picture.width(), picture.height());
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const Rgba c = picture.At(x, y);
            pale.Blend(x, y, Mix(c, Palette::White, 0.5f).WithAlpha(static_cast<std::uint8_t>(c.a * 0.8f)),
                       1.0f);
        }
    return pale;
}

/// How a follower's hand ends: open, with an imp's claws, or with a painted lady's long nails.
enum class Hand { Open, Claws, Nails };

/// A follower's arm, lying along +x from the shoulder: its sleeve, cuff and hand.
struct ArmLook {
    const char* kind;
    Rgba sleeve;
    Rgba cuff;
    Rgba hand;
    Hand end;
};

const ArmLook kArms[] = {
    {"PaperMan", Palette::Paper, Palette::LanternRed, Palette::Paper, Hand::Open},
    {"Imp", Palette::JadeDark, Palette::Ink, Palette::Jade, Hand::Claws},
    {"HangedGhost", Palette::PaperShade, Palette::Stone, Palette::Paper, Hand::Open},
    {"Jiangshi", Palette::Violet, Palette::Gold, Palette::Jade, Hand::Nails},
    {"GhostBride", Palette::LanternRed, Palette::Gold, Palette::Paper, Hand::Open},
    {"WaterGhost", Palette::JadeDark, Palette::Jade, Palette::Spirit, Hand::Claws},
    {"Wuchang", Palette::Ink, Palette::Paper, Palette::PaperShade, Hand::Open},
    {"PaintedSkin", Palette::Paper, Palette::LanternRed, Palette::Paper, Hand::Nails},
};

Pixmap Arm(const ArmLook& look) {
    Pixmap pixmap(56, 22);
    Painter p(pixmap);
    if (look.end == Hand::Claws)
        for (float y : {6.0f, 11.0f, 16.0f})
            p.FillOutlined(Painter::Polygon({{38, y - 2.5f}, {52, y}, {38, y + 2.5f}}), Palette::Ember,
                           Palette::Ink, 1.5f);
    if (look.end == Hand::Nails)
        for (float y : {7.0f, 11.0f, 15.0f})
            p.Fill(Painter::Segment({38, y}, {53, y + 1}, 1.3f), Palette::LanternRed);
    p.FillOutlined(Painter::Polygon({{3, 6}, {30, 3}, {30, 19}, {3, 16}}), look.sleeve, Palette::Ink, 2.5f);
    p.FillOutlined(Painter::RoundRect({27, 3}, {32, 19}, 1), look.cuff, Palette::Ink, 2);
    p.FillOutlined(Painter::Circle({37, 11}, 6), look.hand, Palette::Ink, 2.5f);
    return pixmap;
}

/// Wuchang's mourning staff, wrapped in paper strips, lying along +x; the grip at the pivot.
Pixmap MourningStaff() {
    Pixmap pixmap(104, 20);
    Painter p(pixmap);
    p.FillOutlined(Painter::RoundRect({2, 7}, {102, 13}, 3), Palette::PaperShade, Palette::Ink, 2);
    for (float x : {62.0f, 74.0f, 86.0f})
        p.FillOutlined(Painter::Polygon({{x, 6}, {x + 8, 6}, {x + 4, 18}}), Palette::Paper, Palette::Ink,
                       1.5f);
    p.FillOutlined(Painter::Polygon({{88, 4}, {102, 10}, {88, 16}}), Palette::Paper, Palette::Ink, 2);
    return pixmap;
}

/// The white arc of a blow, bulging to the front (-x); each melee follower tints it.
Pixmap Slash() {
    Pixmap pixmap(72, 72);
    Painter(pixmap).Fill(Painter::Subtract(Painter::Circle({40, 36}, 32), Painter::Circle({52, 36}, 28)),
                         Palette::White);
    return pixmap;
}

/// The little soul flame that leaves a fallen follower and rises away.
Pixmap SoulWisp() {
    Pixmap pixmap(36, 48);
    Painter p(pixmap);
    p.Fill(Painter::Circle({18, 32}, 16),
           Painter::Radial({18, 32}, 16, Palette::Spirit.WithAlpha(140), Palette::Clear));
    const Shape flame =
        Painter::Union(Painter::Circle({18, 34}, 9),
                       Painter::Polygon({{9, 32}, {12, 18}, {19, 12}, {17, 3}, {25, 14}, {27, 32}}));
    p.Fill(flame, Painter::Vertical(3, 43, Palette::White.WithAlpha(150), Palette::Spirit));
    p.Fill(Painter::Circle({18, 35}, 4.5f), Palette::White);
    return pixmap;
}

/// The red tassel that hangs under the lantern ghost.
Pixmap Tassel() {
    Pixmap pixmap(16, 34);
    Painter p(pixmap);
    p.Fill(Painter::Segment({8, 0}, {8, 10}, 1.5f), Palette::Gold);
    p.FillOutlined(Painter::Polygon({{8, 8}, {13, 32}, {3, 32}}), Palette::LanternRed, Palette::Ink, 1.5f);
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
    const glm::vec2 c(50, 50);
    p.Fill(Painter::Circle(c, 48),
           Painter::Radial(c, 48, Palette::LanternRed.WithAlpha(30), Palette::LanternRed.WithAlpha(140)));
    p.Stroke(Painter::Circle(c, 46), 3, Palette::Gold);
    p.Stroke(Painter::Polygon(Regular(c, 34, 8, 0.3927f)), 1.5f, Palette::Ember.WithAlpha(220));
    // The eight trigrams around the ring, one bar each.
    for (glm::vec2 at : Regular(c, 40, 8, 0.0f)) {
        const glm::vec2 along = glm::vec2(-(at.y - c.y), at.x - c.x) / 40.0f * 4.0f;
        p.Fill(Painter::Segment(at - along, at + along, 1.3f), Palette::Gold);
    }
    p.Stroke(Painter::Circle(c, 14), 1.5f, Palette::Gold.WithAlpha(200));
    return pixmap;
}

/// A health bar's dark frame; the towns' wide bars are gilded, so they never read as a follower's.
Pixmap BarFrame(int w, int h, bool gilded) {
    Pixmap pixmap(w, h);
    Painter p(pixmap);
    const glm::vec2 lo(1.0f), hi(static_cast<float>(w) - 1, static_cast<float>(h) - 1);
    p.FillOutlined(Painter::RoundRect(lo, hi, (hi.y - lo.y) * 0.5f), Palette::NightDeep.WithAlpha(230),
                   Palette::Ink, 2);
    if (gilded)
        p.Stroke(Painter::RoundRect(lo + 3.0f, hi - 3.0f, (hi.y - lo.y) * 0.5f - 3), 1.5f, Palette::Gold);
    return pixmap;
}

/// A health bar's fill: white, for the game tints it for the side; inset by `inset` pixels, so that
/// drawn over the frame at the same size it sits inside the rim.
Pixmap BarFill(int w, int h, float inset) {
    Pixmap pixmap(w, h);
    Painter p(pixmap);
    const glm::vec2 lo(1.0f + inset),
        hi(static_cast<float>(w) - 1 - inset, static_cast<float>(h) - 1 - inset);
    p.Fill(Painter::RoundRect(lo, hi, (hi.y - lo.y) * 0.5f),
           Painter::Vertical(lo.y, hi.y, Palette::White, Mix(Palette::White, Palette::Ink, 0.3f)));
    p.Fill(Painter::RoundRect(lo + glm::vec2(3, 1), {hi.x - 3, lo.y + (hi.y - lo.y) * 0.4f}, 2),
           Palette::White.WithAlpha(120));
    return pixmap;
}

/// The turret's pictures are drawn on a 100 x 72 grid and painted this much larger, so the turret
/// stands out on the town's wall.
constexpr float kTurret = 1.3f;

glm::vec2 TurretPoint(float x, float y) { return glm::vec2(x, y) * kTurret; }

/// The turret's stand: a stone plinth under a red shrine beam, a gold bagua on its face.
Pixmap TurretBase() {
    const auto at = TurretPoint;
    Pixmap pixmap(static_cast<int>(100 * kTurret), static_cast<int>(72 * kTurret));
    Painter p(pixmap);
    p.FillOutlined(Painter::Polygon({at(16, 24), at(84, 24), at(96, 70), at(4, 70)}), Palette::Stone,
                   Palette::Ink, 3);
    p.Fill(Painter::Polygon({at(16, 24), at(30, 24), at(22, 70), at(4, 70)}),
           Palette::NightLight.WithAlpha(120));
    p.FillOutlined(Painter::Polygon(Regular(at(50, 48), 15 * kTurret, 8, 0.3927f)), Palette::Gold,
                   Palette::GoldDark, 2);
    p.FillOutlined(Painter::Circle(at(50, 48), 6 * kTurret), Palette::LanternRed, Palette::GoldDark, 1.5f);
    p.FillOutlined(Painter::RoundRect(at(6, 10), at(94, 26), 4), Palette::LanternRed, Palette::Ink, 3);
    p.Fill(Painter::Segment(at(12, 15), at(88, 15), 2), Palette::Ember.WithAlpha(160));
    return pixmap;
}

/// The launcher's bronze tube along +x: red-bound, a talisman pasted on, a wide muzzle.
Pixmap TurretBarrel() {
    const auto at = TurretPoint;
    Pixmap pixmap(static_cast<int>(92 * kTurret), static_cast<int>(40 * kTurret));
    Painter p(pixmap);
    const Shape tube = Painter::RoundRect(at(4, 8), at(76, 32), 9 * kTurret);
    p.Fill(tube, Painter::Vertical(at(0, 8).y, at(0, 32).y, Palette::Gold, Palette::GoldDark));
    p.Stroke(tube, 3, Palette::Ink);
    p.FillOutlined(Painter::RoundRect(at(72, 2), at(90, 38), 5 * kTurret), Palette::GoldDark, Palette::Ink,
                   3);
    p.Fill(Painter::RoundRect(at(84, 8), at(90, 32), 2), Palette::Ink);
    for (float x : {18.0f, 62.0f})
        p.Fill(Painter::Segment(at(x, 9), at(x, 31), 3 * kTurret), Palette::LanternRed);
    p.FillOutlined(Painter::RoundRect(at(34, 11), at(48, 38), 1), Palette::Paper, Palette::LanternRed, 1.5f);
    p.Fill(Painter::Segment(at(41, 15), at(41, 34), 1.5f), Palette::LanternRed);
    return pixmap;
}

/// A soft white glow; slots tint it (the turret's flash, the lantern's fire, the strike's burst).
Pixmap Glow() {
    Pixmap pixmap(48, 48);
    Painter(pixmap).Fill(Painter::Circle({24, 24}, 24),
                         Painter::Radial({24, 24}, 24, Palette::White, Palette::White.WithAlpha(0)));
    return pixmap;
}

/// A bolt of spirit light falling onto the ground, its foot at the pivot.
Pixmap StrikeBolt() {
    Pixmap pixmap(48, 160);
    Painter p(pixmap);
    p.Fill(Painter::Polygon({{6, 0}, {42, 0}, {30, 160}, {18, 160}}),
           Painter::Vertical(0, 160, Palette::Spirit.WithAlpha(0), Palette::Spirit.WithAlpha(200)));
    p.Fill(Painter::Polygon({{20, 16}, {28, 16}, {26, 160}, {22, 160}}),
           Painter::Vertical(16, 160, Palette::White.WithAlpha(0), Palette::White));
    return pixmap;
}

/// The flat ring the bolt throws out over the ground where it lands.
Pixmap StrikeRing() {
    Pixmap pixmap(120, 40);
    Painter p(pixmap);
    p.Stroke(Painter::Ellipse({60, 20}, {56, 16}), 5, Palette::Spirit);
    p.Stroke(Painter::Ellipse({60, 20}, {44, 12}), 2, Palette::White.WithAlpha(200));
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
    for (const ArmLook& look : kArms)
        pictures[std::string(look.kind) + "Arm"] = {[look] { return Arm(look); }, {0.08f, 0.5f}};
    // The water ghost's weaker split-off copies wear these (its skeleton's skin "2").
    for (const std::string part : {"Head", "Torso", "Arm"}) {
        const SpriteLibrary::Entry plain = pictures.at("WaterGhost" + part);
        pictures["WaterGhostPale" + part] = {[paint = plain.paint] { return Paled(paint()); }, plain.pivot};
    }
    pictures["WuchangStaff"] = {MourningStaff, {0.2f, 0.5f}};
    pictures["BattleSlash"] = {Slash};
    pictures["BattleSoulWisp"] = {SoulWisp, {0.5f, 0.1f}};
    pictures["LanternTassel"] = {Tassel, {0.5f, 1.0f}};
    pictures["BattleFoot"] = {Foot, {0.5f, 0.0f}};
    pictures["BattleShadow"] = {Shadow};
    pictures["BulletTalisman"] = {BulletTalisman, {0.3f, 0.5f}};
    pictures["BulletSoul"] = {BulletSoul, {0.3f, 0.5f}};
    pictures["BulletPierce"] = {BulletPierce, {0.2f, 0.5f}};
    pictures["SkillArea"] = {SkillArea};
    // At the sizes the battle draws them: 100 x 14 over a follower, 260 x 30 over a town.
    pictures["HpBarBack"] = {[] { return BarFrame(100, 14, false); }};
    pictures["HpBarFill"] = {[] { return BarFill(100, 14, 2); }};
    pictures["TownHpBack"] = {[] { return BarFrame(260, 30, true); }};
    pictures["TownHpFill"] = {[] { return BarFill(260, 30, 4); }};
    pictures["TurretBase"] = {TurretBase, {0.5f, 0.0f}};
    pictures["TurretBarrel"] = {TurretBarrel, {0.25f, 0.5f}};
    pictures["BattleGlow"] = {Glow};
    pictures["StrikeBolt"] = {StrikeBolt, {0.5f, 0.0f}};
    pictures["StrikeRing"] = {StrikeRing};
}

}  // namespace Content::Art
