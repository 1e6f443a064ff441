/*
 * Draws panels, button faces, a toast strip, plain fills and a night sky as pixmaps, each from a
 * few layered shapes. `AddTo` enters them in the catalogue as callables, so adding them paints
 * nothing yet. Later fills and strokes go over earlier ones, so the order of the painter calls
 * shapes the picture.
 */
#include "content/Art/UiPictures.h"

#include "content/Art/Painter.h"
#include "content/Art/Palette.h"

namespace Content::Art {
namespace {

/// A rounded panel of paper with a lantern-red rim and a gold inner line.
Pixmap PaperPanel(int w, int h) {
    Pixmap pixmap(w, h);
    Painter painter(pixmap);
    // The inset of 4 is half the rim's width of 8, which leaves room for the rim at the pixmap's
    // edge. For a 480 x 480 panel the rim follows 4 to 476 and the gold line, 14 further in, 18 to
    // 462.
    const glm::vec2 lo(4.0f), hi(static_cast<float>(w) - 4.0f, static_cast<float>(h) - 4.0f);
    painter.Fill(Painter::RoundRect(lo, hi, 28.0f),
                 Painter::Vertical(lo.y, hi.y, Palette::Paper, Palette::PaperShade));
    painter.Stroke(Painter::RoundRect(lo, hi, 28.0f), 8.0f, Palette::LanternRed);
    painter.Stroke(Painter::RoundRect(lo + 14.0f, hi - 14.0f, 18.0f), 3.0f, Palette::Gold);
    return pixmap;
}

/// A rounded button face from `top` to `bottom` colour with a dark outline.
Pixmap ButtonFace(int w, int h, Rgba top, Rgba bottom, Rgba rim) {
    Pixmap pixmap(w, h);
    Painter painter(pixmap);
    const glm::vec2 lo(3.0f), hi(static_cast<float>(w) - 3.0f, static_cast<float>(h) - 3.0f);
    // Corners scale with the height: a radius of 36 at 120 high, 63 at 210.
    const float radius = static_cast<float>(h) * 0.3f;
    painter.Fill(Painter::RoundRect(lo, hi, radius), Painter::Vertical(lo.y, hi.y, top, bottom));
    // A faint gloss over the upper part of the face. At 320 x 120 it spans x 13 to 307 and y 9 to
    // about 51.
    painter.Fill(Painter::RoundRect(lo + glm::vec2(10.0f, 6.0f),
                                    glm::vec2(hi.x - 10.0f, lo.y + (hi.y - lo.y) * 0.42f), radius * 0.6f),
                 Palette::White.WithAlpha(50));
    painter.Stroke(Painter::RoundRect(lo, hi, radius), 5.0f, rim);
    return pixmap;
}

Pixmap ToastBack() {
    Pixmap pixmap(720, 120);
    Painter painter(pixmap);
    // The shape is 116 high, so a radius of 56, just under half of that, makes the ends nearly
    // semicircular.
    const auto pill = Painter::RoundRect({2.0f, 2.0f}, {718.0f, 118.0f}, 56.0f);
    painter.Fill(pill, Palette::NightDeep.WithAlpha(215));
    painter.Stroke(pill, 4.0f, Palette::Gold.WithAlpha(230));
    return pixmap;
}

Pixmap Solid(Rgba colour) {
    Pixmap pixmap(4, 4);
    Painter(pixmap).Fill(Painter::RoundRect({0, 0}, {4, 4}, 0.0f), colour);
    return pixmap;
}

/// Night sky: deep blue fading down, with a moon and a few stars.
Pixmap NightSky() {
    Pixmap pixmap(270, 480);
    Painter painter(pixmap);
    // Reaches 2 pixels past every side, which keeps the shape's own edge out of the picture.
    painter.Fill(Painter::RoundRect({-2, -2}, {272, 482}, 0.0f),
                 Painter::Vertical(0, 480, Palette::NightDeep, Palette::Night));
    painter.Fill(Painter::Circle({200, 70}, 60),
                 Painter::Radial({200, 70}, 60, Palette::Ember.WithAlpha(60), Palette::Clear));
    painter.Fill(Painter::Circle({200, 70}, 26), Palette::Paper);
    // Cuts the moon to a crescent by covering its upper right with a sky-coloured disc. The mix of
    // 0.15 follows the gradient at the moon's height, 70 / 480, so a moon moved up or down needs
    // another mix.
    painter.Fill(Painter::Circle({212, 62}, 22), Mix(Palette::NightDeep, Palette::Night, 0.15f));
    const glm::vec2 stars[] = {{30, 40},  {80, 110},  {140, 30},  {250, 150},
                               {60, 200}, {120, 170}, {230, 260}, {20, 300}};
    for (glm::vec2 star : stars) painter.Fill(Painter::Circle(star, 1.6f), Palette::Paper.WithAlpha(200));
    return pixmap;
}

}  // namespace

void UiPictures::AddTo(SpriteLibrary::Catalogue& pictures) {
    // No entry here gives a pivot, so they all keep the default centre. Entering a name again
    // would replace its earlier entry.
    pictures["Panel"] = {[] { return PaperPanel(480, 480); }};
    pictures["PanelWide"] = {[] { return PaperPanel(960, 640); }};
    pictures["ButtonRed"] = {
        [] { return ButtonFace(320, 120, Palette::LanternOrange, Palette::LanternRed, Palette::Ink); }};
    pictures["ButtonRedLarge"] = {
        [] { return ButtonFace(640, 210, Palette::LanternOrange, Palette::LanternRed, Palette::Ink); }};
    pictures["ButtonJade"] = {
        [] { return ButtonFace(320, 120, Palette::Jade, Palette::JadeDark, Palette::Ink); }};
    pictures["ButtonGold"] = {
        [] { return ButtonFace(320, 120, Palette::Gold, Palette::GoldDark, Palette::Ink); }};
    pictures["ToastBack"] = {ToastBack};
    pictures["White"] = {[] { return Solid(Palette::White); }};
    pictures["Shade"] = {[] { return Solid(Palette::Ink.WithAlpha(150)); }};
    pictures["NightSky"] = {NightSky};
}

}  // namespace Content::Art
