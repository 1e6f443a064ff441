#include "content/Art/LoginPictures.h"

#include "content/Art/Painter.h"
#include "content/Art/Palette.h"

namespace Content::Art {
namespace {

using V = glm::vec2;

/// A lacquered signboard like the plaque of a temple gate: red board, gold rim, a paper inset
/// for the title, and two gold tassels hanging from its corners.
Pixmap TitleBoard() {
    Pixmap pixmap(940, 360);
    Painter p(pixmap);
    p.Fill(Painter::RoundRect({30, 40}, {910, 300}, 34),
           Painter::Radial({470, 170}, 520, Palette::LanternOrange.WithAlpha(70), Palette::Clear));
    const Shape board = Painter::RoundRect({40, 40}, {900, 290}, 30);
    p.Fill(board,
           Painter::Vertical(40, 290, Palette::LanternRed, Mix(Palette::LanternRed, Palette::Ink, 0.35f)));
    p.Stroke(board, 6, Palette::Ink);
    p.Stroke(Painter::RoundRect({58, 58}, {882, 272}, 22), 5, Palette::Gold);
    p.FillOutlined(Painter::RoundRect({92, 84}, {848, 246}, 14), Palette::NightDeep.WithAlpha(235),
                   Palette::GoldDark, 4);
    for (float x : {120.0f, 820.0f}) {
        p.Fill(Painter::Segment({x, 290}, {x, 326}, 3), Palette::Gold);
        p.FillOutlined(Painter::Ellipse({x, 330}, {10, 12}), Palette::Gold, Palette::GoldDark, 2);
        for (float dx : {-6.0f, 0.0f, 6.0f})
            p.Fill(Painter::Segment({x + dx * 0.4f, 340}, {x + dx, 358}, 2), Palette::LanternRed);
    }
    for (V corner : {V(74, 74), V(866, 74), V(74, 256), V(866, 256)})
        p.FillOutlined(Painter::Circle(corner, 8), Palette::Gold, Palette::GoldDark, 2);
    return pixmap;
}

/// An empty paper square with a red rim, big enough to hit with a thumb.
Pixmap TickBox() {
    Pixmap pixmap(96, 96);
    Painter p(pixmap);
    p.FillOutlined(Painter::RoundRect({8, 8}, {88, 88}, 14), Palette::Paper, Palette::LanternRed, 6);
    p.Stroke(Painter::RoundRect({18, 18}, {78, 78}, 8), 2, Palette::PaperShade);
    return pixmap;
}

/// A tick painted in one brush stroke of lantern red, thick at the turn and thin at the tail.
Pixmap TickMark() {
    Pixmap pixmap(120, 120);
    Painter p(pixmap);
    const Rgba ink = Mix(Palette::LanternRed, Palette::Ink, 0.1f);
    p.Fill(Painter::Segment({22, 62}, {48, 88}, 11), ink);
    p.Fill(Painter::Segment({48, 88}, {84, 40}, 9), ink);
    p.Fill(Painter::Segment({84, 40}, {106, 14}, 5), ink);
    p.Fill(Painter::Circle({22, 60}, 9), ink);
    return pixmap;
}

}  // namespace

void LoginPictures::AddTo(SpriteLibrary::Catalogue& pictures) {
    pictures["TitleBoard"] = {TitleBoard};
    pictures["TickBox"] = {TickBox};
    pictures["TickMark"] = {TickMark};
}

}  // namespace Content::Art
