/*
 * Draws each follower as layered vector shapes in code and registers two pictures per kind, the
 * bare figure and the figure on a round badge. One table, built on first use, ties a kind's name
 * to its drawing function and badge colour; the list of kinds, the painting by name and the
 * catalogue entries all read it, so a new row reaches all three. The drawing functions work in
 * grid units and layer from back to front, so the order of their calls decides what covers what.
 */
#include "content/Art/FollowerPictures.h"

#include <map>

#include "content/Art/Palette.h"

namespace Content::Art {
namespace {

// Outline width in grid units, not pixels, so it scales with the figure: 4.8 pixels at size 160,
// 3.48 at size 116.
constexpr float kLine = 3.0f;

/// Figures are drawn on a 100 x 100 grid, mapped into the target square.
struct Grid {
    glm::vec2 origin;
    float scale;
    // Maps a position, so the origin is added: with origin (22, 20) and scale 1.16, grid point
    // (50, 50) lands on (80, 78).
    glm::vec2 operator()(float x, float y) const { return origin + glm::vec2(x, y) * scale; }
    // Maps a radius or width, which must scale but not shift. The number of arguments alone picks
    // between the two overloads.
    float operator()(float length) const { return length * scale; }
};

std::vector<glm::vec2> Points(const Grid& g, std::initializer_list<glm::vec2> points) {
    std::vector<glm::vec2> out;
    for (glm::vec2 p : points) out.push_back(g(p.x, p.y));
    return out;
}

// Places the pair symmetrically about x = 50, the middle of the grid; a spread of 7 gives centres
// at 43 and 57.
void Eyes(Painter& p, const Grid& g, float y, Rgba colour, float spread = 9.0f) {
    p.Fill(Painter::Circle(g(50 - spread, y), g(3.5f)), colour);
    p.Fill(Painter::Circle(g(50 + spread, y), g(3.5f)), colour);
}

void PaperMan(Painter& p, const Grid& g) {
    p.FillOutlined(Painter::Polygon(Points(g, {{50, 38}, {80, 92}, {20, 92}})), Palette::Paper, Palette::Ink,
                   g(kLine));
    // The head reaches down to y = 45 and so hides the tip of the body triangle at y = 38; it has
    // to follow the body.
    p.FillOutlined(Painter::Circle(g(50, 28), g(17)), Palette::Paper, Palette::Ink, g(kLine));
    Eyes(p, g, 26, Palette::Ink, 7);
    p.Fill(Painter::Circle(g(38, 33), g(4)), Palette::LanternRed.WithAlpha(200));
    p.Fill(Painter::Circle(g(62, 33), g(4)), Palette::LanternRed.WithAlpha(200));
    p.Fill(Painter::Segment(g(30, 60), g(70, 60), g(2)), Palette::LanternRed);
}

void Imp(Painter& p, const Grid& g) {
    p.FillOutlined(Painter::Polygon(Points(g, {{30, 30}, {24, 8}, {42, 24}})), Palette::Gold, Palette::Ink,
                   g(kLine));
    p.FillOutlined(Painter::Polygon(Points(g, {{70, 30}, {76, 8}, {58, 24}})), Palette::Gold, Palette::Ink,
                   g(kLine));
    p.FillOutlined(Painter::Ellipse(g(50, 58), {g(30), g(32)}), Palette::Jade, Palette::Ink, g(kLine));
    Eyes(p, g, 50, Palette::Ember, 11);
    p.Fill(Painter::Polygon(Points(g, {{38, 70}, {62, 70}, {50, 78}})), Palette::Ink);
}

void HangedGhost(Painter& p, const Grid& g) {
    p.Fill(Painter::Segment(g(50, 0), g(50, 14), g(2.5f)), Palette::Wood);
    p.FillOutlined(Painter::Polygon(Points(g, {{50, 30}, {76, 96}, {24, 96}})), Palette::PaperShade,
                   Palette::Ink, g(kLine));
    p.FillOutlined(Painter::Ellipse(g(50, 28), {g(15), g(18)}), Palette::Paper, Palette::Ink, g(kLine));
    Eyes(p, g, 24, Palette::Ink, 6);
    // Starts at y = 34, inside the head, which ends at y = 46, so it must be painted after the
    // head to hang over it.
    p.FillOutlined(Painter::RoundRect(g(46, 34), g(54, 62), g(4)), Palette::LanternRed, Palette::Ink, g(2));
}

void Jiangshi(Painter& p, const Grid& g) {
    p.FillOutlined(Painter::RoundRect(g(30, 38), g(70, 96), g(6)), Palette::Violet, Palette::Ink, g(kLine));
    p.FillOutlined(Painter::RoundRect(g(62, 44), g(94, 54), g(4)), Palette::Violet, Palette::Ink, g(kLine));
    p.FillOutlined(Painter::RoundRect(g(34, 14), g(66, 40), g(6)), Palette::Jade.WithAlpha(255), Palette::Ink,
                   g(kLine));
    p.FillOutlined(Painter::RoundRect(g(30, 6), g(70, 16), g(3)), Palette::Ink, Palette::Ink, g(1));
    p.FillOutlined(Painter::RoundRect(g(45, 12), g(55, 34), g(1)), Palette::Gold, Palette::LanternRed,
                   g(1.5f));
    // The wide spread puts the eyes at x = 39 and 61, clear of the gold strip that covers 45 to
    // 55.
    Eyes(p, g, 30, Palette::Ink, 11);
}

void GhostBride(Painter& p, const Grid& g) {
    p.FillOutlined(Painter::Polygon(Points(g, {{50, 34}, {84, 96}, {16, 96}})), Palette::LanternRed,
                   Palette::Ink, g(kLine));
    p.FillOutlined(Painter::Circle(g(50, 30), g(15)), Palette::Paper, Palette::Ink, g(kLine));
    p.FillOutlined(Painter::Polygon(Points(g, {{32, 26}, {38, 8}, {50, 18}, {62, 8}, {68, 26}})),
                   Palette::Gold, Palette::GoldDark, g(2));
    // Translucent, so the face painted before it shows through with a red tint.
    p.Fill(Painter::Polygon(Points(g, {{34, 28}, {66, 28}, {74, 70}, {26, 70}})),
           Palette::LanternRed.WithAlpha(110));
    // Painted after the translucent layer so that the eyes keep their full ink colour.
    Eyes(p, g, 31, Palette::Ink, 6);
}

void WaterGhost(Painter& p, const Grid& g) {
    p.FillOutlined(Painter::Ellipse(g(50, 56), {g(26), g(36)}), Palette::Spirit.WithAlpha(230),
                   Palette::JadeDark, g(kLine));
    // Centred on y = 92, the lowest point of the body (56 + 36), so half of each drop hangs below
    // it.
    for (float x : {34.0f, 50.0f, 66.0f}) p.Fill(Painter::Ellipse(g(x, 92), {g(7), g(6)}), Palette::Spirit);
    p.Fill(Painter::Segment(g(30, 34), g(40, 64), g(4)), Palette::JadeDark);
    p.Fill(Painter::Segment(g(70, 34), g(60, 64), g(4)), Palette::JadeDark);
    Eyes(p, g, 46, Palette::NightDeep, 9);
}

void Wuchang(Painter& p, const Grid& g) {
    p.FillOutlined(Painter::Polygon(Points(g, {{40, 2}, {60, 2}, {66, 30}, {34, 30}})), Palette::Paper,
                   Palette::Ink, g(kLine));
    // Fill and outline swap their usual colours here, since an ink outline would vanish against
    // the ink robe.
    p.FillOutlined(Painter::RoundRect(g(30, 44), g(70, 98), g(8)), Palette::Ink, Palette::Paper, g(kLine));
    p.FillOutlined(Painter::Circle(g(50, 38), g(13)), Palette::PaperShade, Palette::Ink, g(kLine));
    Eyes(p, g, 36, Palette::Ink, 5);
    p.FillOutlined(Painter::RoundRect(g(47, 46), g(53, 70), g(3)), Palette::LanternRed, Palette::Ink,
                   g(1.5f));
}

void PaintedSkin(Painter& p, const Grid& g) {
    p.Fill(Painter::Ellipse(g(50, 56), {g(36), g(42)}), Palette::Ink);
    p.FillOutlined(Painter::Ellipse(g(50, 48), {g(22), g(28)}), Palette::Paper, Palette::Ink, g(kLine));
    // Two slanted strokes stand in for the round eyes of the other figures.
    p.Fill(Painter::Segment(g(36, 42), g(46, 44), g(2)), Palette::Ink);
    p.Fill(Painter::Segment(g(54, 44), g(64, 42), g(2)), Palette::Ink);
    p.Fill(Painter::Ellipse(g(50, 62), {g(6), g(3)}), Palette::LanternRed);
    p.Fill(Painter::Circle(g(50, 28), g(3)), Palette::LanternRed);
}

void LanternGhost(Painter& p, const Grid& g) {
    // The gradient fades to clear at the same radius as the circle, 44, so the glow ends without a
    // visible edge. It comes first to stay behind the body.
    p.Fill(Painter::Circle(g(50, 52), g(44)),
           Painter::Radial(g(50, 52), g(44), Palette::Ember.WithAlpha(120), Palette::Clear));
    p.FillOutlined(Painter::RoundRect(g(40, 12), g(60, 22), g(2)), Palette::Ink, Palette::Ink, g(1));
    p.FillOutlined(Painter::Ellipse(g(50, 52), {g(28), g(32)}), Palette::LanternOrange, Palette::Ink,
                   g(kLine));
    // The ribs run from y = 24 to 80 to fit the body outline: at x = 36 or 64 the ellipse spans
    // about 24.3 to 79.7.
    for (float x : {36.0f, 50.0f, 64.0f})
        p.Fill(Painter::Segment(g(x, 24), g(x, 80), g(1)), Palette::LanternRed);
    Eyes(p, g, 46, Palette::Ink, 10);
    p.Fill(Painter::Ellipse(g(50, 62), {g(9), g(5)}), Palette::Ink);
    p.FillOutlined(Painter::RoundRect(g(40, 82), g(60, 90), g(2)), Palette::Ink, Palette::Ink, g(1));
}

using Figure = void (*)(Painter&, const Grid&);

// The colour in each row is that of the badge behind the figure, not of the figure itself. Keys
// are case-sensitive and double as picture names, so renaming one renames both of its pictures.
const std::map<std::string, std::pair<Figure, Rgba>>& Figures() {
    static const std::map<std::string, std::pair<Figure, Rgba>> figures = {
        {"PaperMan", {PaperMan, Palette::LanternRed}},
        {"Imp", {Imp, Palette::JadeDark}},
        {"HangedGhost", {HangedGhost, Palette::Stone}},
        {"Jiangshi", {Jiangshi, Palette::Violet}},
        {"GhostBride", {GhostBride, Palette::GoldDark}},
        {"WaterGhost", {WaterGhost, Palette::NightLight}},
        {"Wuchang", {Wuchang, Palette::Stone}},
        {"PaintedSkin", {PaintedSkin, Palette::LanternOrange}},
        {"LanternGhost", {LanternGhost, Palette::Night}},
    };
    return figures;
}

}  // namespace

const std::vector<std::string>& FollowerPictures::Kinds() {
    // Built once from the table and kept for the whole run, so callers may hold the reference. The
    // order is the map's sorted order, GhostBride first and Wuchang last, not the order of the
    // rows.
    static const std::vector<std::string> kinds = [] {
        std::vector<std::string> names;
        for (const auto& [name, figure] : Figures()) names.push_back(name);
        return names;
    }();
    return kinds;
}

void FollowerPictures::PaintFigure(Painter& painter, const std::string& kind, glm::vec2 origin, float size) {
    auto it = Figures().find(kind);
    // An unknown kind paints nothing and reports no error. Dividing by 100 turns the pixel size
    // into pixels per grid unit, 1.6 for a size of 160.
    if (it != Figures().end()) it->second.first(painter, Grid{origin, size / 100.0f});
}

void FollowerPictures::AddTo(SpriteLibrary::Catalogue& pictures) {
    for (const auto& [name, figure] : Figures()) {
        // Named copies for the lambdas to capture by value, so that they own their data and do not
        // depend on the loop's variables.
        const std::string kind = name;
        const Rgba badge = figure.second;
        // The entry holds a function that paints a new pixmap on each call; nothing is drawn while
        // registering.
        pictures[kind] = {[kind] {
                              Pixmap pixmap(160, 160);
                              Painter painter(pixmap);
                              PaintFigure(painter, kind, {0, 0}, 160);
                              return pixmap;
                          },
                          {0.5f, 0.05f}};
        pictures[kind + "Icon"] = {[kind, badge] {
            Pixmap pixmap(160, 160);
            Painter painter(pixmap);
            // Radius 76 in a 160 pixel square leaves 4 pixels around the disc as room for the rim.
            // The gradient's centre sits 20 pixels above the disc's, which puts the lightest part
            // behind the upper half of the figure.
            painter.Fill(Painter::Circle({80, 80}, 76),
                         Painter::Radial({80, 60}, 90, Mix(badge, Palette::White, 0.35f), badge));
            painter.Stroke(Painter::Circle({80, 80}, 76), 6, Palette::Gold);
            // The 116 pixel square starts at x = 22 so that its middle, 22 + 58, falls on the
            // disc's centre at 80. Painting it last puts the figure above both disc and rim.
            PaintFigure(painter, kind, {22, 20}, 116);
            return pixmap;
        }};
    }
}

}  // namespace Content::Art
