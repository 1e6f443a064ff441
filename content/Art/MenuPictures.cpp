#include "content/Art/MenuPictures.h"

#include "content/Art/FollowerPictures.h"
#include "content/Art/Painter.h"
#include "content/Art/Palette.h"

namespace Content::Art {
namespace {

using V = glm::vec2;

/// The round plate under a menu icon: night glass in a double gold ring with a red inner line.
Pixmap MenuBadge() {
    Pixmap pixmap(240, 240);
    Painter p(pixmap);
    const V c(120, 120);
    p.Fill(Painter::Circle(c, 118), Painter::Radial(c, 118, Palette::Ember.WithAlpha(90), Palette::Clear));
    p.Fill(Painter::Circle(c, 100), Painter::Radial({104, 96}, 120, Palette::NightLight, Palette::NightDeep));
    p.Stroke(Painter::Circle(c, 100), 9, Palette::Gold);
    p.Stroke(Painter::Circle(c, 86), 3, Palette::LanternRed);
    p.Stroke(Painter::Circle(c, 106), 2, Palette::GoldDark);
    return pixmap;
}

/// The vehicle shop: a wooden cart box with a gold arrow rising out of it.
Pixmap IconCarShop() {
    Pixmap pixmap(160, 160);
    Painter p(pixmap);
    p.FillOutlined(Painter::Polygon({{22, 92}, {138, 92}, {128, 132}, {32, 132}}), Palette::Wood,
                   Palette::Ink, 5);
    p.FillOutlined(Painter::RoundRect({16, 84}, {144, 98}, 4), Palette::LanternRed, Palette::Ink, 4);
    for (float x : {50.0f, 110.0f})
        p.FillOutlined(Painter::Circle({x, 138}, 14), Palette::Gold, Palette::Ink, 4);
    p.FillOutlined(Painter::Polygon({{80, 10}, {122, 52}, {96, 52}, {96, 80}, {64, 80}, {64, 52}, {38, 52}}),
                   Palette::Gold, Palette::Ink, 5);
    return pixmap;
}

/// The roster: two ghost followers side by side.
Pixmap IconRoster() {
    Pixmap pixmap(160, 160);
    Painter p(pixmap);
    FollowerPictures::PaintFigure(p, "Imp", {72, 30}, 96);
    FollowerPictures::PaintFigure(p, "PaperMan", {4, 18}, 112);
    return pixmap;
}

/// The spirit shop: a red silk pouch tied with gold, a spirit orb floating out of it.
Pixmap IconSpiritShop() {
    Pixmap pixmap(160, 160);
    Painter p(pixmap);
    p.Fill(Painter::Circle({80, 44}, 40),
           Painter::Radial({80, 44}, 40, Palette::Spirit.WithAlpha(160), Palette::Clear));
    const auto orb = Painter::Circle({80, 44}, 22);
    p.Fill(orb, Painter::Radial({72, 36}, 28, Palette::White, Palette::Spirit));
    p.Stroke(orb, 3, Palette::NightLight);
    const auto pouch = Painter::Polygon({{56, 80}, {104, 80}, {140, 128}, {128, 150}, {32, 150}, {20, 128}});
    p.FillOutlined(pouch, Palette::LanternRed, Palette::Ink, 5);
    p.FillOutlined(Painter::RoundRect({50, 74}, {110, 88}, 6), Palette::Gold, Palette::Ink, 4);
    p.Fill(Painter::Segment({48, 130}, {112, 130}, 2.5f), Palette::Gold.WithAlpha(200));
    return pixmap;
}

/// A window row: dark glass with a gold rim and a lantern-red strip down its left side.
Pixmap RowPlate() {
    Pixmap pixmap(940, 250);
    Painter p(pixmap);
    const auto plate = Painter::RoundRect({4, 4}, {936, 246}, 26);
    p.Fill(plate,
           Painter::Vertical(4, 246, Palette::NightLight.WithAlpha(235), Palette::NightDeep.WithAlpha(235)));
    p.Fill(Painter::RoundRect({18, 24}, {30, 226}, 6), Palette::LanternRed);
    p.Stroke(plate, 5, Palette::Gold);
    return pixmap;
}

/// A window's close button: a red seal with a paper cross.
Pixmap CloseButton() {
    Pixmap pixmap(120, 120);
    Painter p(pixmap);
    p.FillOutlined(Painter::Circle({60, 60}, 52), Palette::LanternRed, Palette::Ink, 6);
    p.Stroke(Painter::Circle({60, 60}, 42), 2.5f, Palette::Gold);
    p.Fill(Painter::Segment({40, 40}, {80, 80}, 7), Palette::Paper);
    p.Fill(Painter::Segment({80, 40}, {40, 80}, 7), Palette::Paper);
    return pixmap;
}

/// The "+" of an empty team slot.
Pixmap PlusMark() {
    Pixmap pixmap(120, 120);
    Painter p(pixmap);
    p.Fill(Painter::Circle({60, 60}, 56), Palette::Gold.WithAlpha(60));
    p.Stroke(Painter::Circle({60, 60}, 50), 5, Palette::Gold);
    p.Fill(Painter::Segment({60, 32}, {60, 88}, 8), Palette::Gold);
    p.Fill(Painter::Segment({32, 60}, {88, 60}, 8), Palette::Gold);
    return pixmap;
}

/// The level seal of a shop row.
Pixmap LevelSeal() {
    Pixmap pixmap(120, 120);
    Painter p(pixmap);
    p.FillOutlined(Painter::Circle({60, 60}, 54), Palette::Gold, Palette::GoldDark, 6);
    p.Stroke(Painter::Circle({60, 60}, 44), 2.5f, Palette::LanternRed);
    return pixmap;
}

}  // namespace

void MenuPictures::AddTo(SpriteLibrary::Catalogue& pictures) {
    pictures["MenuBadge"] = {MenuBadge};
    pictures["IconCarShop"] = {IconCarShop};
    pictures["IconRoster"] = {IconRoster};
    pictures["IconSpiritShop"] = {IconSpiritShop};
    pictures["RowPlate"] = {RowPlate};
    pictures["CloseButton"] = {CloseButton};
    pictures["PlusMark"] = {PlusMark};
    pictures["LevelSeal"] = {LevelSeal};
}

}  // namespace Content::Art
