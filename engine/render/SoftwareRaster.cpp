/*
 * Draws quads straight into an ARGB frame on the CPU. DrawQuad accepts evenly tinted
 * parallelograms and keeps an ARGB copy of each texture; a turned quad is sampled pixel by pixel,
 * while an upright one is copied in whole pixels, from a cached resized picture if its size
 * differs from the source. From a picture's second upright draw on, its rows are split into clear,
 * opaque and blended runs, so that whole stretches can be skipped or copied. EndFrame has to
 * follow each frame, since it prunes both caches.
 */
#include "engine/render/SoftwareRaster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <glm/geometric.hpp>

namespace Engine {
namespace {

// Two triangles sharing the diagonal from corner 0 to corner 2; DrawQuad refuses other index
// lists.
constexpr std::array<int, 6> kQuad{0, 1, 2, 0, 2, 3};

int Channel(float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

/// 0..255 to a 0..256 factor, so that a full channel multiplies by exactly one.
int Factor(int byte) { return byte + (byte >> 7); }

// Equals value / 255 rounded down for 0..65025, the range of the weighted sums in Over: 65025
// gives (65025 + 1 + 254) >> 8 = 255.
inline int DivideBy255(int value) { return (value + 1 + (value >> 8)) >> 8; }

/// `src` (ARGB, not premultiplied) tinted and laid over `dst`.
[[gnu::always_inline]] inline std::uint32_t Over(std::uint32_t dst, std::uint32_t src, int tr, int tg, int tb,
                                                 int ta) {
    // An alpha of 255 with a tint byte of 128, factor 129, gives 32895 >> 8 = 128.
    const int a = (static_cast<int>(src >> 24) * ta) >> 8;
    if (a == 0) return dst;
    const int r = (static_cast<int>((src >> 16) & 0xFFu) * tr) >> 8;
    const int g = (static_cast<int>((src >> 8) & 0xFFu) * tg) >> 8;
    const int b = (static_cast<int>(src & 0xFFu) * tb) >> 8;
    if (a >= 255) return 0xFF000000u | static_cast<std::uint32_t>(r << 16 | g << 8 | b);
    const int keep = 255 - a;
    const int dr = DivideBy255(r * a + static_cast<int>((dst >> 16) & 0xFFu) * keep);
    const int dg = DivideBy255(g * a + static_cast<int>((dst >> 8) & 0xFFu) * keep);
    const int db = DivideBy255(b * a + static_cast<int>(dst & 0xFFu) * keep);
    // Over an opaque pixel this is a + (255 - a) = 255, so an opaque frame stays opaque.
    const int da = a + DivideBy255(static_cast<int>(dst >> 24) * keep);
    return static_cast<std::uint32_t>(da) << 24 | static_cast<std::uint32_t>(dr << 16 | dg << 8 | db);
}

/// The texel of `picture` at (x, y), clamped into the picture.
std::uint32_t Texel(const std::vector<std::uint32_t>& argb, int w, int h, float x, float y) {
    const int ix = std::clamp(static_cast<int>(std::floor(x)), 0, w - 1);
    const int iy = std::clamp(static_cast<int>(std::floor(y)), 0, h - 1);
    return argb[static_cast<std::size_t>(iy * w + ix)];
}

/// The pixel range [first, last) of a row where 0 <= f0 + slope * (x + 0.5) < 1.
void NarrowToUnit(float f0, float slope, float& first, float& last) {
    // The value is the same along the whole row, so the row is either kept as it is or emptied;
    // this also avoids dividing by zero.
    if (slope == 0.0f) {
        if (f0 < 0.0f || f0 >= 1.0f) last = first;
        return;
    }
    // Solves for the x where the value reaches 0 and 1. With f0 = 0 and slope = 0.1 these are -0.5
    // and 9.5, which bound the range to -1..11. That is slightly too wide, so SampleAffine still
    // tests each pixel.
    float a = -f0 / slope - 0.5f, b = (1.0f - f0) / slope - 0.5f;
    if (a > b) std::swap(a, b);
    first = std::max(first, std::floor(a));
    last = std::min(last, std::ceil(b) + 1.0f);
}

}  // namespace

// The pixels are borrowed and must outlive this object; rowPitch counts pixels, not bytes.
SoftwareRaster::SoftwareRaster(std::uint32_t* pixels, int w, int h, int rowPitch)
    : frame(pixels), width(w), height(h), pitch(rowPitch) {}

void SoftwareRaster::Clear(Color background) {
    const std::uint32_t argb = static_cast<std::uint32_t>(Channel(background.a)) << 24 |
                               static_cast<std::uint32_t>(Channel(background.r)) << 16 |
                               static_cast<std::uint32_t>(Channel(background.g)) << 8 |
                               static_cast<std::uint32_t>(Channel(background.b));
    for (int y = 0; y < height; ++y) std::fill_n(frame + static_cast<std::ptrdiff_t>(y) * pitch, width, argb);
}

// Splits each row into the longest stretches of one kind. rowRuns gets height + 1 entries, so row
// y owns the runs from rowRuns[y] up to rowRuns[y + 1]. A row of 3 clear and 2 opaque pixels gives
// {0, 3, Clear} and {3, 5, Opaque}.
void SoftwareRaster::Picture::FindRuns() {
    runs.clear();
    rowRuns.assign(1, 0);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = argb.data() + static_cast<std::ptrdiff_t>(y) * width;
        for (int x = 0; x < width;) {
            const int start = x;
            // Alpha is the top byte, so comparing a whole pixel with 0xFF000000 or 0x01000000
            // tests alpha alone, whatever the colour.
            const std::uint32_t alpha = row[x] >> 24;
            Run::Kind kind = Run::Blend;
            if (alpha == 0xFFu) {
                kind = Run::Opaque;
                while (x < width && row[x] >= 0xFF000000u) ++x;
            } else if (alpha == 0) {
                kind = Run::Clear;
                while (x < width && row[x] < 0x01000000u) ++x;
            } else {
                while (x < width && row[x] >= 0x01000000u && row[x] < 0xFF000000u) ++x;
            }
            runs.push_back({start, x, kind});
        }
        rowRuns.push_back(runs.size());
    }
}

void SoftwareRaster::Picture::Drawn() {
    // Finding runs reads the whole picture, so one that is drawn just once never pays for it.
    // Testing for exactly 2 keeps later draws from repeating the work.
    if (++draws == 2) FindRuns();
}

// Returns the ARGB copy of a texture, converting it on first use. The pixels are not read again
// while that texture lives.
SoftwareRaster::Picture& SoftwareRaster::PictureOf(const Texture& texture) {
    // A new entry has an empty source, so it fails the check below and is filled.
    Picture& picture = pictures[&texture];
    // The address may belong to a new texture once the old one is gone.
    if (picture.source.lock().get() == &texture) return picture;
    picture = Picture{texture.weak_from_this(), texture.width(), texture.height(), true, {}};
    picture.argb = texture.pixels();
    // 0xFF8000C0 becomes 0xC0FF8000.
    for (std::uint32_t& pixel : picture.argb) pixel = pixel >> 8 | pixel << 24;  // RGBA to ARGB
    picture.opaque = std::all_of(picture.argb.begin(), picture.argb.end(),
                                 [](std::uint32_t argb) { return argb >= 0xFF000000u; });
    return picture;
}

// Returns the region at (x0, y0) of size w x h, resized to outW x outH. Region and size are part
// of the key, so a quad that changes size gets a new entry, and the old one goes at the end of the
// first frame that does not draw it.
SoftwareRaster::Picture& SoftwareRaster::ScaledOf(const Texture& texture, const Picture& whole, int x0,
                                                  int y0, int w, int h, int outW, int outH) {
    Scaled& entry = scaled[ScaledKey{&texture, x0, y0, w, h, outW, outH}];
    entry.drawnThisFrame = true;
    if (entry.picture.source.lock().get() == &texture) return entry.picture;
    // Bilinear, once: the copy is drawn unscaled for as long as the quad keeps this size.
    Picture& out = entry.picture;
    // The opaque flag carries over because the mixing weights add up to one: four alphas of 255
    // mix to 255 again.
    out = Picture{whole.source, outW, outH, whole.opaque,
                  std::vector<std::uint32_t>(static_cast<std::size_t>(outW * outH))};
    // Source positions in 1/256 texels; each output pixel mixes its four nearest texels.
    const auto sourceAt = [](int out, int from, int count, int outCount) {
        // Shrinking 4 texels to 2, output 0 gives 256 - 128 = 128, half way between texels 0 and
        // 1, and output 1 gives 640, half way between texels 2 and 3.
        const long centre = (2L * out + 1) * count * 128 / outCount - 128;  // (out + 0.5) * step - 0.5
        // This clamp, with the limits on bottom and right below, keeps the samples inside the
        // region, so texels beside it in the same texture do not bleed into its edges.
        return std::clamp<long>(centre, 0, (count - 1) * 256L) + from * 256L;
    };
    for (int oy = 0; oy < outH; ++oy) {
        const long sy = sourceAt(oy, y0, h, outH);
        // The upper bits are the whole texel and the low 8 bits the weight of its neighbour.
        const int top = static_cast<int>(sy >> 8), bottom = std::min(top + 1, y0 + h - 1);
        const auto fy = static_cast<std::uint32_t>(sy & 0xFF);
        const std::uint32_t* upper = whole.argb.data() + static_cast<std::ptrdiff_t>(top) * whole.width;
        const std::uint32_t* lower = whole.argb.data() + static_cast<std::ptrdiff_t>(bottom) * whole.width;
        for (int ox = 0; ox < outW; ++ox) {
            const long sx = sourceAt(ox, x0, w, outW);
            const int left = static_cast<int>(sx >> 8), right = std::min(left + 1, x0 + w - 1);
            const auto fx = static_cast<std::uint32_t>(sx & 0xFF);
            std::uint32_t mixed = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                const auto channel = [shift](std::uint32_t c) { return (c >> shift) & 0xFFu; };
                const std::uint32_t a = channel(upper[left]) * (256 - fx) + channel(upper[right]) * fx;
                const std::uint32_t b = channel(lower[left]) * (256 - fx) + channel(lower[right]) * fx;
                // The four weights add up to 65536, so a channel sum fits in 32 bits; adding 32768
                // before the shift rounds to nearest.
                mixed |= ((a * (256 - fy) + b * fy + 32768) >> 16) << shift;
            }
            out.argb[static_cast<std::size_t>(oy * outW + ox)] = mixed;
        }
    }
    return out;
}

// Lays a w x h region of the picture at (left, top), one texel per pixel, cut to the frame. The
// region must lie inside the picture, as it is not checked here. Each row takes the first way that
// fits: a plain copy, an untinted blend, the runs, or the general loop.
void SoftwareRaster::CopyUpright(const Picture& picture, int srcX, int srcY, int w, int h, int left, int top,
                                 bool flipX, bool flipY, Tint tint) {
    const int x0 = std::max(0, left), x1 = std::min(width, left + w);
    const int y0 = std::max(0, top), y1 = std::min(height, top + h);
    if (x0 >= x1 || y0 >= y1) return;
    const bool plainCopy = picture.opaque && tint.isWhite() && !flipX;
    for (int y = y0; y < y1; ++y) {
        // Flipping in y just picks another source row, so it works with all four ways: with h = 10
        // the top row reads row 9 of the region.
        const int sy = srcY + (flipY ? h - 1 - (y - top) : y - top);
        const std::uint32_t* row =
            picture.argb.data() + static_cast<std::ptrdiff_t>(sy) * picture.width + srcX;
        std::uint32_t* out = frame + static_cast<std::ptrdiff_t>(y) * pitch;
        if (plainCopy) {
            // Skips the columns cut off by the frame's left edge: with left = -3 the copy starts
            // at texel 3.
            std::memcpy(out + x0, row + (x0 - left),
                        static_cast<std::size_t>(x1 - x0) * sizeof(std::uint32_t));
            continue;
        }
        if (tint.isWhite() && !flipX && picture.rowRuns.empty()) {
            for (int x = x0; x < x1; ++x) {
                const std::uint32_t src = row[x - left];
                if (src >= 0xFF000000u)
                    out[x] = src;
                else if (src >= 0x01000000u)
                    out[x] = Over(out[x], src, 256, 256, 256, 256);
            }
            continue;
        }
        if (!flipX && !picture.rowRuns.empty()) {
            // Clear runs are skipped and, untinted, opaque ones copied; only the rest blends.
            const int from = srcX + x0 - left, to = srcX + x1 - left;  // picture columns drawn
            const int shift = left - srcX;                             // frame column of picture column 0
            for (std::size_t r = picture.rowRuns[sy]; r < picture.rowRuns[sy + 1]; ++r) {
                const Run& run = picture.runs[r];
                // Runs span the full picture row, so each is cut to the columns being drawn.
                const int start = std::max(run.start, from), end = std::min(run.end, to);
                if (start >= end || run.kind == Run::Clear) continue;
                const std::uint32_t* source = row + (start - srcX);
                std::uint32_t* target = out + (start + shift);
                if (run.kind == Run::Opaque && tint.isWhite()) {
                    std::memcpy(target, source, static_cast<std::size_t>(end - start) * 4);
                    continue;
                }
                for (int i = 0; i < end - start; ++i)
                    target[i] = Over(target[i], source[i], tint.r, tint.g, tint.b, tint.a);
            }
            continue;
        }
        // Left for mirrored rows, and for tinted ones whose picture has no runs yet.
        for (int x = x0; x < x1; ++x) {
            const int sx = flipX ? w - 1 - (x - left) : x - left;
            out[x] = Over(out[x], row[sx], tint.r, tint.g, tint.b, tint.a);
        }
    }
}

// Walks the frame pixels in the quad's bounding box and takes the nearest texel for each. s runs
// from corner 0 to corner 1 and t from corner 0 to corner 3; texel0, texelU and texelV are the
// texel positions of those three corners.
void SoftwareRaster::SampleAffine(const Picture& picture, std::span<const Vertex> v, glm::vec2 texel0,
                                  glm::vec2 texelU, glm::vec2 texelV, Tint tint) {
    // Pixel centres map back to (s, t) in the unit square of the quad, and from there to texels.
    const glm::vec2 p0 = v[0].position, e1 = v[1].position - p0, e2 = v[3].position - p0;
    const float det = e1.x * e2.y - e1.y * e2.x;
    // A quad with almost no area has no usable inverse, so it is not drawn.
    if (std::abs(det) < 1e-6f) return;
    // Inverts the matrix with columns e1 and e2: for e1 = (10, 0) and e2 = (0, 20), det is 200, sx
    // is 0.1 and ty is 0.05.
    const float sx = e2.y / det, sy = -e2.x / det;  // ds per pixel in x and y
    const float tx = -e1.y / det, ty = e1.x / det;
    const glm::vec2 du = texelU - texel0, dv = texelV - texel0;
    float minX = p0.x, maxX = p0.x, minY = p0.y, maxY = p0.y;
    for (const Vertex& corner : v) {
        minX = std::min(minX, corner.position.x);
        maxX = std::max(maxX, corner.position.x);
        minY = std::min(minY, corner.position.y);
        maxY = std::max(maxY, corner.position.y);
    }
    const int y0 = std::max(0, static_cast<int>(std::floor(minY))),
              y1 = std::min(height, static_cast<int>(std::ceil(maxY)));
    const int xLimit0 = std::max(0, static_cast<int>(std::floor(minX)));
    const int xLimit1 = std::min(width, static_cast<int>(std::ceil(maxX)));
    const bool plain = picture.opaque && tint.isWhite();
    for (int y = y0; y < y1; ++y) {
        // s and t at x = -0.5 (so that pixel x samples at its centre x + 0.5).
        const float dy = static_cast<float>(y) + 0.5f - p0.y, dx = -p0.x;
        const float s0 = sx * dx + sy * dy, t0 = tx * dx + ty * dy;
        float first = static_cast<float>(xLimit0), last = static_cast<float>(xLimit1);
        NarrowToUnit(s0, sx, first, last);
        NarrowToUnit(t0, tx, first, last);
        std::uint32_t* out = frame + static_cast<std::ptrdiff_t>(y) * pitch;
        for (int x = static_cast<int>(first); x < static_cast<int>(last); ++x) {
            const float centre = static_cast<float>(x) + 0.5f;
            const float s = s0 + sx * centre, t = t0 + tx * centre;
            // s = 0 counts as inside and s = 1 as outside, and the same holds for t.
            if (s < 0.0f || s >= 1.0f || t < 0.0f || t >= 1.0f) continue;
            const glm::vec2 texel = texel0 + du * s + dv * t;
            const std::uint32_t src = Texel(picture.argb, picture.width, picture.height, texel.x, texel.y);
            out[x] = plain ? src : Over(out[x], src, tint.r, tint.g, tint.b, tint.a);
        }
    }
}

// False means the quad is of a kind not handled here, and neither the frame nor a cache has been
// touched. True means there is nothing left to do, also when the quad is invisible or empty.
bool SoftwareRaster::DrawQuad(const Texture& texture, std::span<const Vertex> v,
                              std::span<const int> indices) {
    if (v.size() != 4 || !std::equal(indices.begin(), indices.end(), kQuad.begin(), kQuad.end()))
        return false;
    const bool sameColour = v[1].color == v[0].color && v[2].color == v[0].color && v[3].color == v[0].color;
    const bool uvUpright =
        v[0].uv.y == v[1].uv.y && v[1].uv.x == v[2].uv.x && v[2].uv.y == v[3].uv.y && v[3].uv.x == v[0].uv.x;
    const glm::vec2 p0 = v[0].position, p1 = v[1].position, p2 = v[2].position, p3 = v[3].position;
    // In a parallelogram both diagonals share a midpoint, so p0 + p2 equals p1 + p3; the tolerance
    // takes up float rounding.
    const bool parallelogram = glm::length(p0 + p2 - p1 - p3) < 0.01f;
    if (!sameColour || !uvUpright || !parallelogram) return false;
    const Color& c = v[0].color;
    const Tint tint{Factor(Channel(c.r)), Factor(Channel(c.g)), Factor(Channel(c.b)), Factor(Channel(c.a))};
    if (tint.a == 0) return true;
    Picture& whole = PictureOf(texture);
    const glm::vec2 size(static_cast<float>(whole.width), static_cast<float>(whole.height));
    const bool upright = p0.y == p1.y && p1.x == p2.x && p2.y == p3.y && p3.x == p0.x;
    if (!upright) {
        SampleAffine(whole, v, v[0].uv * size, v[1].uv * size, v[3].uv * size, tint);
        return true;
    }
    // Whole pixels: the corner rounded, the size rounded, so a moving quad keeps its size.
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    // A quad from 10.4 to 20.6 gets left 10 and width 10, and moved by 0.5 it gets left 11 and
    // width 10. Rounding both edges instead would give widths 11 and 10.
    const int left = round(std::min(p0.x, p1.x)), top = round(std::min(p0.y, p3.y));
    const int w = round(std::abs(p1.x - p0.x)), h = round(std::abs(p3.y - p0.y));
    const int srcX = round(std::min(v[0].uv.x, v[1].uv.x) * size.x);
    const int srcY = round(std::min(v[0].uv.y, v[3].uv.y) * size.y);
    // Start and size are rounded apart and can overshoot together: u from 0.5 to 1 in a picture 5
    // wide gives start 3 and width 3, which is cut to 2.
    const int srcW = std::min(round(std::abs(v[1].uv.x - v[0].uv.x) * size.x), whole.width - srcX);
    const int srcH = std::min(round(std::abs(v[3].uv.y - v[0].uv.y) * size.y), whole.height - srcY);
    if (w <= 0 || h <= 0 || srcW <= 0 || srcH <= 0) return true;
    // A mirrored quad (flipX, negative scale) shows its texture mirrored.
    const bool flipX = (p1.x < p0.x) != (v[1].uv.x < v[0].uv.x);
    const bool flipY = (p3.y < p0.y) != (v[3].uv.y < v[0].uv.y);
    const bool stretched = w != srcW || h != srcH;
    Picture& drawn = stretched ? ScaledOf(texture, whole, srcX, srcY, srcW, srcH, w, h) : whole;
    // Counted before copying, so the second draw can already use the runs.
    drawn.Drawn();
    // A resized picture holds just the region, so it is read from its own corner.
    CopyUpright(drawn, stretched ? 0 : srcX, stretched ? 0 : srcY, w, h, left, top, flipX, flipY, tint);
    return true;
}

// Converted pictures stay while their texture lives, resized ones only while they are drawn in
// every frame. Clearing the mark makes the next frame prove the use again.
void SoftwareRaster::EndFrame() {
    std::erase_if(pictures, [](const auto& entry) { return entry.second.source.expired(); });
    for (auto it = scaled.begin(); it != scaled.end();) {
        if (!it->second.drawnThisFrame || it->second.picture.source.expired()) {
            it = scaled.erase(it);
        } else {
            it->second.drawnThisFrame = false;
            ++it;
        }
    }
}

}  // namespace Engine
