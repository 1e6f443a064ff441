/*
 * Paints the pop-up windows' pictures in code: the panel and banner, the slot machine with its
 * reels and symbols, and the gacha cards. Each painter makes its own Pixmap, lays shapes on it
 * from back to front and returns it, so the order of the calls decides what covers what. AddTo
 * hands over the painters themselves, not finished pixmaps. The three reel pictures share one set
 * of measurements, and the three flame cards share one painter driven by a FaceStyle.
 */
#include "content/Art/PopupPictures.h"

#include "content/Art/Painter.h"
#include "content/Art/Palette.h"

namespace Content::Art {
namespace {

constexpr Rgba kLacquer{186, 30, 34};
constexpr Rgba kLacquerDark{92, 12, 20};
// Shared by the coin symbol and the blur streaks, so a spinning reel shows the coin's colour.
constexpr Rgba kCopper{206, 128, 64};
constexpr Rgba kCopperDark{112, 58, 26};
constexpr Rgba kTalisman{240, 212, 120};
constexpr Rgba kCinnabar{168, 30, 24};

using P = Painter;

/// The pop-ups' panel: night-blue lacquer in a double gold frame with red corner plates. Painted at
/// half size; the panel is shown stretched.
Pixmap PopupPanel() {
    Pixmap pixmap(500, 720);
    Painter p(pixmap);
    // The edge sits 6 pixels in so that the 9-pixel stroke, 4.5 of it outside, stays on the
    // canvas.
    const auto outer = P::RoundRect({6, 6}, {494, 714}, 30);
    p.Fill(outer, P::Vertical(6, 714, Palette::Night, Palette::NightDeep));
    // The gradient is round while the ellipse is flat: alpha fades to 0 at the side tips, but 70
    // pixels above the centre it is still about 49, so each patch keeps a faint upper and lower
    // edge.
    for (float y : {120.0f, 330.0f, 560.0f})
        p.Fill(P::Ellipse({250, y}, {230, 70}),
               P::Radial({250, y}, 230, Palette::NightLight.WithAlpha(70), Palette::Clear));
    p.Stroke(outer, 9, Palette::Gold);
    p.Stroke(P::RoundRect({22, 22}, {478, 698}, 20), 3, Palette::GoldDark);
    // Painted after both frame lines, each diamond reaches 22 pixels from its centre and hides the
    // bend of the inner line.
    for (glm::vec2 corner :
         {glm::vec2{34, 34}, glm::vec2{466, 34}, glm::vec2{34, 686}, glm::vec2{466, 686}}) {
        p.FillOutlined(P::Polygon({corner + glm::vec2(0, -22), corner + glm::vec2(22, 0),
                                   corner + glm::vec2(0, 22), corner + glm::vec2(-22, 0)}),
                       kLacquer, Palette::Gold, 3);
        p.Fill(P::Circle(corner, 5), Palette::Gold);
    }
    return pixmap;
}

/// A red title banner with forked tails.
Pixmap PopupRibbon() {
    Pixmap pixmap(620, 150);
    Painter p(pixmap);
    for (float side : {-1.0f, 1.0f}) {
        // side mirrors the tail: x is the outer end (0 or 620), in is the inner end (80 or 540),
        // and the point moved 30 pixels back cuts the fork. The band drawn later spans 60 to 560
        // and covers the inner ends.
        const float x = 310 + side * 310;
        const float in = 310 + side * 230;
        p.FillOutlined(P::Polygon({{in, 44}, {x, 44}, {x - side * 30, 92}, {x, 140}, {in, 140}}),
                       kLacquerDark, Palette::Gold, 4);
    }
    const auto band = P::RoundRect({60, 16}, {560, 124}, 18);
    p.Fill(band, P::Vertical(16, 124, Palette::LanternRed, kLacquerDark));
    p.Fill(P::RoundRect({76, 24}, {544, 60}, 12), Palette::White.WithAlpha(40));
    p.Stroke(band, 6, Palette::Gold);
    p.Stroke(P::RoundRect({74, 30}, {546, 110}, 10), 2, Palette::Gold.WithAlpha(160));
    return pixmap;
}

/// The slot machine's cabinet: a red-and-gold lacquer body under a temple roof, the recess the reels
/// sit in, the plaque for the tip text, a coin tray and the lever's boss on the right.
Pixmap SlotCabinet() {
    Pixmap pixmap(780, 1000);
    Painter p(pixmap);
    // The body's middle is x = 380, not the canvas middle of 390; the extra width on the right
    // holds the lever's boss. Roof, plaque and tray are laid out around 380 too.
    const auto body = P::RoundRect({40, 170}, {720, 960}, 36);
    p.Fill(body, P::Vertical(170, 960, kLacquer, kLacquerDark));
    p.Stroke(body, 12, Palette::Gold);
    p.Stroke(P::RoundRect({64, 194}, {696, 936}, 24), 3, Palette::Gold.WithAlpha(170));
    // The 38-pixel side posts cover the upright runs of the thin gold line just drawn at x = 64
    // and 696.
    for (float x : {48.0f, 674.0f}) {
        p.FillOutlined(P::RoundRect({x, 210}, {x + 38, 930}, 14), kLacquerDark, Palette::GoldDark, 4);
        // Eight studs, at y = 250 to 838; the next would be at 922.
        for (float y = 250; y < 920; y += 84)
            p.FillOutlined(P::Circle({x + 19, y}, 8), Palette::Gold, Palette::GoldDark, 2);
    }
    const auto recess = P::RoundRect({96, 250}, {664, 630}, 22);
    p.Fill(recess, P::Vertical(250, 630, Palette::NightDeep, Palette::Night));
    p.Stroke(recess, 10, Palette::Gold);
    p.Stroke(P::RoundRect({112, 266}, {648, 614}, 14), 3, Palette::GoldDark);
    const auto plaque = P::RoundRect({120, 666}, {640, 806}, 34);
    p.Fill(plaque, P::Vertical(666, 806, Palette::NightDeep, Palette::Ink));
    p.Stroke(plaque, 7, Palette::Gold);
    p.Fill(P::Polygon({{230, 840}, {530, 840}, {500, 930}, {260, 930}}),
           P::Vertical(840, 930, Palette::Gold, Palette::GoldDark));
    p.Stroke(P::Polygon({{230, 840}, {530, 840}, {500, 930}, {260, 930}}), 4, kLacquerDark);
    p.Fill(P::Ellipse({380, 852}, {142, 12}), Palette::Ink.WithAlpha(200));
    for (glm::vec2 coin : {glm::vec2{330, 858}, glm::vec2{372, 862}, glm::vec2{420, 857}})
        p.FillOutlined(P::Ellipse(coin, {20, 9}), Palette::Gold, Palette::GoldDark, 2);
    // The roof sits over the body's top edge, eaves turned up at the corners.
    const auto eave = P::Polygon({{4, 206},
                                  {60, 190},
                                  {150, 176},
                                  {380, 168},
                                  {610, 176},
                                  {700, 190},
                                  {756, 206},
                                  {736, 150},
                                  {640, 118},
                                  {380, 96},
                                  {120, 118},
                                  {24, 150}});
    p.Fill(eave, P::Vertical(96, 206, Palette::LanternRed, kLacquerDark));
    p.Stroke(eave, 6, Palette::Gold);
    // The grooves lean outwards from the middle: the foot shifts by -15 at x = 130, 0 at 380 and
    // +15 at 630.
    for (float x = 130; x <= 630; x += 50)
        p.Fill(P::Segment({x, 126}, {x + (x - 380) * 0.06f, 176}, 2), kLacquerDark);
    const auto top = P::Polygon({{160, 120}, {380, 44}, {600, 120}});
    p.FillOutlined(top, kLacquer, Palette::Gold, 5);
    p.FillOutlined(P::RoundRect({300, 100}, {460, 150}, 10), Palette::Gold, Palette::GoldDark, 3);
    p.Fill(P::RoundRect({312, 110}, {448, 140}, 6), kLacquer);
    p.Fill(P::Circle({380, 40}, 34), P::Radial({380, 40}, 34, Palette::Ember.WithAlpha(160), Palette::Clear));
    p.FillOutlined(P::Circle({380, 40}, 18), Palette::Gold, Palette::GoldDark, 3);
    p.FillOutlined(P::RoundRect({714, 576}, {744, 624}, 6), Palette::GoldDark, Palette::Ink, 2);
    p.FillOutlined(P::Circle({750, 600}, 22), Palette::Gold, Palette::GoldDark, 4);
    return pixmap;
}

/// The lever: a gold rod with a red knob, pivot at its foot.
Pixmap SlotLever() {
    Pixmap pixmap(70, 270);
    Painter p(pixmap);
    // The rod's centre line stops at y = 66 and the knob reaches down to 68, so the knob, painted
    // later, hides the rounded end.
    p.FillOutlined(P::Segment({35, 262}, {35, 66}, 9), Palette::Gold, Palette::GoldDark, 3);
    p.Fill(P::Segment({32, 250}, {32, 80}, 2.5f), Palette::White.WithAlpha(110));
    p.FillOutlined(P::Circle({35, 38}, 30), Palette::LanternRed, Palette::Ink, 4);
    p.Fill(P::Circle({35, 38}, 26), P::Radial({28, 30}, 30, Palette::LanternOrange, Palette::LanternRed));
    p.Fill(P::Ellipse({25, 27}, {9, 6}), Palette::White.WithAlpha(170));
    return pixmap;
}

/// A paper lantern on its string, pivot at the top of the string.
Pixmap SlotLantern() {
    Pixmap pixmap(110, 170);
    Painter p(pixmap);
    p.Fill(P::Segment({55, 0}, {55, 26}, 2), Palette::Ink);
    p.Fill(P::Circle({55, 86}, 54), P::Radial({55, 86}, 54, Palette::Ember.WithAlpha(120), Palette::Clear));
    p.FillOutlined(P::RoundRect({34, 22}, {76, 36}, 4), Palette::Gold, Palette::GoldDark, 2);
    const auto shell = P::Ellipse({55, 84}, {44, 50});
    p.Fill(shell, P::Radial({55, 80}, 50, Palette::Ember, Palette::LanternRed));
    // Ellipses of the same height but smaller width meet at the poles and read as ribs on a round
    // shell.
    for (float rx : {14.0f, 30.0f}) p.Stroke(P::Ellipse({55, 84}, {rx, 50}), 2, kLacquerDark.WithAlpha(150));
    p.Stroke(shell, 3, kLacquerDark);
    p.FillOutlined(P::RoundRect({38, 130}, {72, 142}, 4), Palette::Gold, Palette::GoldDark, 2);
    p.Fill(P::Segment({55, 142}, {55, 166}, 4), Palette::LanternRed);
    return pixmap;
}

/// A light bulb, white so that the skeleton tints it on and off.
Pixmap SlotLight() {
    Pixmap pixmap(44, 44);
    Painter p(pixmap);
    p.Fill(P::Circle({22, 22}, 21), P::Radial({22, 22}, 21, Palette::White.WithAlpha(150), Palette::Clear));
    p.FillOutlined(P::Circle({22, 22}, 10), Palette::White, Palette::GoldDark, 2);
    return pixmap;
}

// Frame size and opening, in the frame's pixels. The opening is 176 x 180 and centred at (105,
// 150), the frame's middle, so ReelBack and ReelBlur, sized from it, fit when centred behind the
// frame. The side ticks, the streak positions and the 56-pixel shading are plain numbers and must
// be adjusted by hand if these change.
constexpr glm::vec2 kReelSize{210, 300};
constexpr glm::vec2 kHoleMin{17, 60}, kHoleMax{193, 240};

/// The reel's lacquer frame; its window is open, shaded at the top and bottom like a drum.
Pixmap ReelWindow() {
    Pixmap pixmap(static_cast<int>(kReelSize.x), static_cast<int>(kReelSize.y));
    Painter p(pixmap);
    const auto outer = P::RoundRect({3, 3}, kReelSize - 3.0f, 22);
    const auto hole = P::RoundRect(kHoleMin, kHoleMax, 14);
    // Subtract leaves the opening's pixels untouched, so they stay transparent and what lies
    // behind shows through.
    p.Fill(P::Subtract(outer, hole), P::Vertical(3, kReelSize.y - 3, kLacquer, kLacquerDark));
    p.Stroke(outer, 6, Palette::Gold);
    // The two shades fade out at y = 116 and 184, leaving the 68 pixels between them clear. The
    // gold stroke on the hole comes afterwards and covers their outer edges.
    p.Fill(P::RoundRect(kHoleMin, {kHoleMax.x, kHoleMin.y + 56}, 14),
           P::Vertical(kHoleMin.y, kHoleMin.y + 56, Palette::Ink.WithAlpha(170), Palette::Clear));
    p.Fill(P::RoundRect({kHoleMin.x, kHoleMax.y - 56}, kHoleMax, 14),
           P::Vertical(kHoleMax.y - 56, kHoleMax.y, Palette::Clear, Palette::Ink.WithAlpha(170)));
    p.Stroke(hole, 7, Palette::Gold);
    p.Fill(P::Segment({8, 150}, {20, 150}, 3), Palette::LanternOrange);
    p.Fill(P::Segment({190, 150}, {202, 150}, 3), Palette::LanternOrange);
    return pixmap;
}

/// Paper behind the reel's symbols.
Pixmap ReelBack() {
    const glm::vec2 size = kHoleMax - kHoleMin;
    Pixmap pixmap(static_cast<int>(size.x), static_cast<int>(size.y));
    Painter p(pixmap);
    p.Fill(P::RoundRect({0, 0}, size, 12), P::Vertical(0, size.y, Palette::PaperShade, Palette::Paper));
    p.Fill(P::RoundRect({0, size.y * 0.35f}, {size.x, size.y * 0.65f}, 0), Palette::White.WithAlpha(60));
    return pixmap;
}

/// Streaks of the symbols' colours: a reel spinning too fast to read.
Pixmap ReelBlur() {
    const glm::vec2 size = kHoleMax - kHoleMin;
    Pixmap pixmap(static_cast<int>(size.x), static_cast<int>(size.y));
    Painter p(pixmap);
    const Rgba colours[] = {kCopper,           Palette::Gold, Palette::Jade,
                            Palette::GoldDark, kCopperDark,   Palette::Jade};
    for (int i = 0; i < 6; ++i) {
        // Streak centres run from 28 to 148, symmetrical about 88. Half-widths cycle through 7, 10
        // and 13; the widest pair of neighbours takes 23 of the 24 pixels between centres, so the
        // translucent streaks do not overlap.
        const float x = 28.0f + static_cast<float>(i) * 24.0f;
        p.Fill(P::Segment({x, 4}, {x, size.y - 4}, 7.0f + static_cast<float>(i % 3) * 3.0f),
               colours[i].WithAlpha(110));
    }
    p.Fill(P::RoundRect({0, 0}, size, 12),
           P::Vertical(0, size.y, Palette::Paper.WithAlpha(90), Palette::Paper.WithAlpha(20)));
    return pixmap;
}

/// Reel symbol 1: a copper cash coin with its square hole.
Pixmap SymbolCoin() {
    Pixmap pixmap(140, 140);
    Painter p(pixmap);
    const auto coin = P::Subtract(P::Circle({70, 70}, 60), P::RoundRect({55, 55}, {85, 85}, 3));
    p.Fill(coin, P::Radial({54, 52}, 90, Palette::Ember, kCopper));
    // One stroke outlines both the rim and the square hole, since the coin is a Subtract shape.
    p.Stroke(coin, 5, kCopperDark);
    p.Stroke(P::Circle({70, 70}, 47), 3, kCopperDark.WithAlpha(200));
    for (glm::vec2 mark : {glm::vec2{70, 38}, glm::vec2{70, 102}, glm::vec2{38, 70}, glm::vec2{102, 70}})
        p.Fill(P::RoundRect(mark - 7.0f, mark + 7.0f, 2), kCopperDark);
    return pixmap;
}

/// Reel symbol 2: a carved jade token on a red cord.
Pixmap SymbolJade() {
    Pixmap pixmap(140, 140);
    Painter p(pixmap);
    p.Fill(P::Segment({70, 4}, {70, 26}, 3), Palette::LanternRed);
    p.FillOutlined(P::Circle({70, 8}, 6), Palette::LanternRed, kLacquerDark, 2);
    const auto token = P::Subtract(P::RoundRect({30, 22}, {110, 134}, 26), P::Circle({70, 62}, 11));
    p.Fill(token, P::Radial({56, 50}, 100, {150, 236, 190}, Palette::JadeDark));
    p.Stroke(token, 5, Palette::JadeDark);
    p.Stroke(P::RoundRect({42, 34}, {98, 122}, 18), 3, Palette::White.WithAlpha(110));
    p.Fill(P::Segment({56, 96}, {84, 96}, 3), Palette::JadeDark);
    p.Fill(P::Segment({60, 108}, {80, 108}, 3), Palette::JadeDark);
    return pixmap;
}

/// Reel symbol 3: a gold ingot with a sparkle.
Pixmap SymbolIngot() {
    Pixmap pixmap(140, 140);
    Painter p(pixmap);
    // Joining the parts first gives one gradient and one outline round the whole silhouette;
    // separately outlined shapes would show their seams.
    const auto ingot = P::Union(P::Union(P::Ellipse({70, 92}, {62, 30}), P::Ellipse({70, 66}, {30, 30})),
                                P::Union(P::Circle({20, 74}, 16), P::Circle({120, 74}, 16)));
    p.Fill(ingot, P::Radial({58, 60}, 80, {255, 240, 160}, Palette::GoldDark));
    p.Stroke(ingot, 4, Palette::GoldDark);
    p.Stroke(P::Ellipse({70, 92}, {48, 18}), 3, Palette::GoldDark.WithAlpha(180));
    p.Fill(P::Ellipse({60, 56}, {10, 14}), Palette::White.WithAlpha(150));
    p.Fill(
        P::Polygon({{112, 16}, {116, 30}, {130, 34}, {116, 38}, {112, 52}, {108, 38}, {94, 34}, {108, 30}}),
        Palette::White);
    return pixmap;
}

/// The gacha's card back: a yellow paper talisman written in cinnabar.
Pixmap TalismanBack() {
    Pixmap pixmap(200, 280);
    Painter p(pixmap);
    // The same canvas, card box and corner radius as FlameFace, so back and face coincide when a
    // card turns over. Change both together.
    const auto card = P::RoundRect({4, 4}, {196, 276}, 12);
    p.Fill(card, P::Vertical(4, 276, kTalisman, {214, 176, 86}));
    p.Stroke(card, 6, kCinnabar);
    p.Stroke(P::RoundRect({16, 16}, {184, 264}, 6), 2, kCinnabar.WithAlpha(200));
    p.Fill(P::Segment({100, 46}, {100, 196}, 4), kCinnabar);
    p.Fill(P::Segment({62, 56}, {138, 56}, 4), kCinnabar);
    p.Fill(P::Segment({70, 86}, {130, 78}, 3.5f), kCinnabar);
    p.Fill(P::Segment({58, 118}, {100, 104}, 3.5f), kCinnabar);
    p.Fill(P::Segment({100, 104}, {142, 126}, 3.5f), kCinnabar);
    p.Stroke(P::Circle({100, 150}, 18), 4, kCinnabar);
    p.Fill(P::Segment({74, 176}, {126, 176}, 3.5f), kCinnabar);
    const auto seal = P::RoundRect({76, 206}, {124, 252}, 4);
    p.Fill(seal, kCinnabar.WithAlpha(60));
    p.Stroke(seal, 4, kCinnabar);
    p.Fill(P::Segment({88, 220}, {112, 238}, 3), kCinnabar);
    p.Fill(P::Segment({112, 220}, {88, 238}, 3), kCinnabar);
    return pixmap;
}

/// A teardrop flame standing on `base`, `size` pixels tall, leaning by `lean` pixels at its tip.
Shape Flame(glm::vec2 base, float size, float lean) {
    // The round belly touches base at its bottom. The triangle starts 0.95 r to each side and 0.25
    // r above the centre, about 0.98 r out and so inside the circle, which leaves no gap at the
    // join. For size 100, r is 30 and the tip is 100 above base.
    const float r = size * 0.3f;
    const glm::vec2 centre = base - glm::vec2(0, r);
    return P::Union(P::Circle(centre, r),
                    P::Polygon({centre + glm::vec2(-r * 0.95f, -r * 0.25f), base + glm::vec2(lean, -size),
                                centre + glm::vec2(r * 0.95f, -r * 0.25f)}));
}

/// What sets a grade's face apart: its rim, its flame colours and how many tongues the flame has.
struct FaceStyle {
    Rgba rim;
    Rgba outer;
    Rgba inner;
    // Also sets the main flame's size and which side flames appear; AddTo uses 1 to 3.
    int tongues;
};

/// A card face: a night card in the grade's rim with a spirit flame, one pip per tongue below it.
Pixmap FlameFace(const FaceStyle& style) {
    Pixmap pixmap(200, 280);
    Painter p(pixmap);
    const auto card = P::RoundRect({4, 4}, {196, 276}, 12);
    p.Fill(card, P::Vertical(4, 276, Palette::NightLight, Palette::NightDeep));
    p.Fill(P::Circle({100, 130}, 92), P::Radial({100, 130}, 92, style.outer.WithAlpha(120), Palette::Clear));
    // One, two or three tongues give a main flame of 92, 114 or 136 pixels. Two adds a pair of
    // side flames and three a second pair, so the card shows one, three or five flames, while the
    // pips match the tongue count.
    const float size = 70.0f + 22.0f * static_cast<float>(style.tongues);
    if (style.tongues >= 2)
        for (float side : {-1.0f, 1.0f})
            p.Fill(Flame({100 + side * 30, 200}, size * 0.7f, side * 24), style.outer.WithAlpha(200));
    if (style.tongues >= 3)
        for (float side : {-1.0f, 1.0f})
            p.Fill(Flame({100 + side * 50, 204}, size * 0.45f, side * 22), style.inner.WithAlpha(200));
    // Three nested flames, from the outside in; each base is 6 pixels higher, so each flame stays
    // within the one before.
    p.Fill(Flame({100, 206}, size, 0), style.outer);
    p.Fill(Flame({100, 200}, size * 0.62f, 0), style.inner);
    p.Fill(Flame({100, 194}, size * 0.3f, 0), Palette::White.WithAlpha(220));
    for (int i = 0; i < style.tongues; ++i) {
        // Centres the row on x = 100: three pips at 72, 100 and 128, two at 86 and 114, one at
        // 100.
        const float x =
            100.0f + (static_cast<float>(i) - static_cast<float>(style.tongues - 1) * 0.5f) * 28.0f;
        p.FillOutlined(P::Circle({x, 242}, 9), style.outer, style.rim, 2);
    }
    p.Stroke(card, 8, style.rim);
    p.Stroke(P::RoundRect({18, 18}, {182, 262}, 6), 2, style.rim.WithAlpha(150));
    return pixmap;
}

/// A soft white glow, tinted by the skeleton behind a turned card.
Pixmap CardShine() {
    Pixmap pixmap(300, 380);
    Painter p(pixmap);
    // The glow extends 48 pixels beyond each side of a 200 x 280 card centred on it at the same
    // scale.
    p.Fill(P::Ellipse({150, 190}, {148, 188}),
           P::Radial({150, 190}, 188, Palette::White.WithAlpha(220), Palette::Clear));
    return pixmap;
}

}  // namespace

void PopupPictures::AddTo(SpriteLibrary::Catalogue& pictures) {
    pictures["PopupPanel"] = {PopupPanel};
    pictures["PopupRibbon"] = {PopupRibbon};
    pictures["SlotCabinet"] = {SlotCabinet};
    // The pair is the pivot as a fraction of the picture, with y counted from the bottom up: 0.03
    // * 270 is about 8 pixels, which is y = 262, where the rod's centre line ends. The lantern's
    // 1.0 is the top of its string.
    pictures["SlotLever"] = {SlotLever, {0.5f, 0.03f}};
    pictures["SlotLantern"] = {SlotLantern, {0.5f, 1.0f}};
    pictures["SlotLight"] = {SlotLight};
    pictures["ReelWindow"] = {ReelWindow};
    pictures["ReelBack"] = {ReelBack};
    pictures["ReelBlur"] = {ReelBlur};
    pictures["SymbolCoin"] = {SymbolCoin};
    pictures["SymbolJade"] = {SymbolJade};
    pictures["SymbolIngot"] = {SymbolIngot};
    pictures["TalismanBack"] = {TalismanBack};
    // Values go in the order rim, outer, inner, tongues. The lambda supplies the style, so this
    // entry can be called without arguments like the other painters.
    pictures["FlameFaceS"] = {[] {
        return FlameFace({Palette::Gold, Palette::LanternOrange, Palette::Gold, 3});
    }};
    pictures["FlameFaceA"] = {[] { return FlameFace({Palette::Jade, Palette::Jade, {170, 244, 204}, 2}); }};
    pictures["FlameFaceB"] = {[] {
        return FlameFace({Palette::Paper, Palette::PaperShade, Palette::Paper, 1});
    }};
    pictures["CardShine"] = {CardShine};
}

}  // namespace Content::Art
