/*
 * Turns geometric shapes into anti-aliased pixels. Shape builders return a bounding box with a
 * predicate, combinators wrap those predicates in new ones, and shade builders return a colour for
 * a point. Nothing is drawn until paint walks the box, counts the sub-pixel hits and hands colour
 * and coverage to Layer::blend, which changes the stored pixels. Since paint looks only inside the
 * box, a builder must return one that encloses its whole shape.
 */
#include "tools/art/raster.h"

#include <algorithm>
#include <cmath>

namespace art {

// t is not clamped: treeIcon passes 1.3 to push a colour away from grey, so 100 and 200 give 230.
// Results may leave 0..255 until toColour clamps them.
Rgb mix(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb times(Rgb c, float k) { return {c.r * k, c.g * k, c.b * k}; }

forms::Colour toColour(Rgb c) {
    auto q = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 255.0f))); };
    return forms::RGB(q(c.r), q(c.g), q(c.b));
}

Rgb fromColour(forms::Colour c) {
    return rgb(forms::redOf(c), forms::greenOf(c), forms::blueOf(c));
}

Layer::Layer(int width, int height)
    : width_(width), height_(height), px_(static_cast<size_t>(width) * height * 4, 0.0f) {}

Rgb Layer::colour(int x, int y) const {
    const float* p = at(x, y);
    // Dividing by the coverage undoes the premultiplication, so an empty pixel has to leave before
    // it.
    if (p[3] <= 0) return {};
    return {p[0] / p[3], p[1] / p[3], p[2] / p[3]};
}

// The stored colour already carries its coverage, so only the background is scaled.
Rgb Layer::over(int x, int y, Rgb back) const {
    const float* p = at(x, y);
    return {p[0] + back.r * (1 - p[3]), p[1] + back.g * (1 - p[3]), p[2] + back.b * (1 - p[3])};
}

void Layer::blend(int x, int y, Rgb c, float a, Mode mode) {
    // Callers may pass positions off the layer; glow relies on this, as it does not clip its
    // square.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    float* p = at(x, y);
    // Where nothing has been painted p[3] is 0, so Atop leaves the pixel empty.
    if (mode == Mode::Atop) a *= p[3];
    a = std::clamp(a, 0.0f, 1.0f);
    if (a <= 0) return;
    p[0] = c.r * a + p[0] * (1 - a);
    p[1] = c.g * a + p[1] * (1 - a);
    p[2] = c.b * a + p[2] * (1 - a);
    // Coverage grows only in Over mode: 0.5 laid on 0.5 gives 0.75. Atop keeps the outline as it
    // was.
    if (mode == Mode::Over) p[3] = a + p[3] * (1 - a);
}

void paint(Layer& layer, const Shape& shape, const Shade& shade, float opacity, Mode mode, int samples) {
    // The box is rounded outwards to whole pixels and clipped to the layer, so shapes may hang
    // over its edges.
    const int x0 = std::max(0, static_cast<int>(std::floor(shape.box.left)));
    const int y0 = std::max(0, static_cast<int>(std::floor(shape.box.top)));
    const int x1 = std::min(layer.width() - 1, static_cast<int>(std::ceil(shape.box.right)));
    const int y1 = std::min(layer.height() - 1, static_cast<int>(std::ceil(shape.box.bottom)));
    const float step = 1.0f / samples;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            int hits = 0;
            // Points sit in the middle of their sub-cells: with 4 samples, at 0.125, 0.375, 0.625
            // and 0.875. Ten hits of 16 give a cover of 0.625.
            for (int sy = 0; sy < samples; ++sy)
                for (int sx = 0; sx < samples; ++sx)
                    hits += shape.inside(x + (sx + 0.5f) * step, y + (sy + 0.5f) * step);
            if (hits == 0) continue;
            const float cover = static_cast<float>(hits) / (samples * samples);
            layer.blend(x, y, shade(x + 0.5f, y + 0.5f), cover * opacity, mode);
        }
}

void paint(Layer& layer, const Shape& shape, Rgb colour, float opacity, Mode mode, int samples) {
    paint(layer, shape, flat(colour), opacity, mode, samples);
}

void glow(Layer& layer, Point c, float r, Rgb colour, float strength, Mode mode) {
    for (int y = static_cast<int>(c.y - r); y <= static_cast<int>(c.y + r) + 1; ++y)
        for (int x = static_cast<int>(c.x - r); x <= static_cast<int>(c.x + r) + 1; ++x) {
            const float d = std::hypot(x + 0.5f - c.x, y + 0.5f - c.y) / r;
            // The squared falloff fades gently into the rim: half way out, a quarter of the
            // strength is left.
            if (d < 1) layer.blend(x, y, colour, strength * (1 - d) * (1 - d), mode);
        }
}

Shape disc(Point c, float r) {
    return {{c.x - r, c.y - r, c.x + r, c.y + r},
            [=](float x, float y) { return (x - c.x) * (x - c.x) + (y - c.y) * (y - c.y) <= r * r; }};
}

Shape ellipse(Point c, float rx, float ry, float angle) {
    // The larger radius on all sides keeps the box valid for every angle.
    const float cs = std::cos(angle), sn = std::sin(angle), m = std::max(rx, ry);
    return {{c.x - m, c.y - m, c.x + m, c.y + m}, [=](float x, float y) {
                const float u = ((x - c.x) * cs + (y - c.y) * sn) / rx;
                const float v = (-(x - c.x) * sn + (y - c.y) * cs) / ry;
                return u * u + v * v <= 1;
            }};
}

Shape polygon(std::vector<Point> pts) {
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (const Point& p : pts) {
        b.left = std::min(b.left, p.x), b.top = std::min(b.top, p.y);
        b.right = std::max(b.right, p.x), b.bottom = std::max(b.bottom, p.y);
    }
    return {b, [pts = std::move(pts)](float x, float y) {
                bool in = false;
                // Even-odd test: each edge crossed to the right of the point flips the answer. The
                // uneven comparison with y skips level edges, so the division never meets zero,
                // and counts a shared corner once. With no points the loop does not run.
                for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                    const Point &a = pts[i], &c = pts[j];
                    if ((a.y > y) != (c.y > y) && x < (c.x - a.x) * (y - a.y) / (c.y - a.y) + a.x) in = !in;
                }
                return in;
            }};
}

Shape stroke(std::vector<Point> pts, float width) {
    const float r = width / 2;
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (const Point& p : pts) {
        b.left = std::min(b.left, p.x - r), b.top = std::min(b.top, p.y - r);
        b.right = std::max(b.right, p.x + r), b.bottom = std::max(b.bottom, p.y + r);
    }
    return {b, [pts = std::move(pts), r](float x, float y) {
                for (size_t i = 0; i < pts.size(); ++i) {
                    const Point& a = pts[i];
                    // The last point is paired with itself, so a single point still draws a disc;
                    // len2 is then 0 and t stays 0.
                    const Point& c = pts[i + 1 < pts.size() ? i + 1 : i];
                    const float dx = c.x - a.x, dy = c.y - a.y, len2 = dx * dx + dy * dy;
                    float t = len2 > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / len2 : 0;
                    // Clamping to the segment measures the distance to its nearest end beyond it,
                    // which makes ends and joints round.
                    t = std::clamp(t, 0.0f, 1.0f);
                    const float ex = a.x + t * dx - x, ey = a.y + t * dy - y;
                    if (ex * ex + ey * ey <= r * r) return true;
                }
                return false;
            }};
}

Shape unite(Shape a, Shape b) {
    const Box box{std::min(a.box.left, b.box.left), std::min(a.box.top, b.box.top),
                  std::max(a.box.right, b.box.right), std::max(a.box.bottom, b.box.bottom)};
    return {box, [a = std::move(a.inside), b = std::move(b.inside)](float x, float y) { return a(x, y) || b(x, y); }};
}

Shape intersect(Shape a, Shape b) {
    // Boxes far apart give a left beyond the right, and paint's loops then do nothing.
    const Box box{std::max(a.box.left, b.box.left), std::max(a.box.top, b.box.top),
                  std::min(a.box.right, b.box.right), std::min(a.box.bottom, b.box.bottom)};
    return {box, [a = std::move(a.inside), b = std::move(b.inside)](float x, float y) { return a(x, y) && b(x, y); }};
}

Shape subtract(Shape a, Shape b) {
    // Cutting away can only shrink a shape, so the first box still encloses the result.
    return {a.box, [a = std::move(a.inside), b = std::move(b.inside)](float x, float y) { return a(x, y) && !b(x, y); }};
}

Shape roundRect(Box b, float r) {
    return {b, [=](float x, float y) {
                if (x < b.left || x > b.right || y < b.top || y > b.bottom) return false;
                // The nearest point of the box shrunk by r: it is the point itself in the middle,
                // and a corner circle's centre near a corner. With r 3 and a corner at (0, 0), (1,
                // 1) is measured from (3, 3): 8 <= 9, inside. r must not exceed half the shorter
                // side, or the clamp bounds cross.
                const float cx = std::clamp(x, b.left + r, b.right - r);
                const float cy = std::clamp(y, b.top + r, b.bottom - r);
                return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
            }};
}

Shape turned(Shape s, Point centre, float angle, Point by) {
    const float cs = std::cos(angle), sn = std::sin(angle);
    // The turned box: the box around the turned corners of the original box.
    Box box{1e9f, 1e9f, -1e9f, -1e9f};
    for (Point p : {Point{s.box.left, s.box.top}, Point{s.box.right, s.box.top}, Point{s.box.left, s.box.bottom},
                    Point{s.box.right, s.box.bottom}}) {
        const float dx = p.x - centre.x, dy = p.y - centre.y;
        const float x = centre.x + dx * cs - dy * sn + by.x, y = centre.y + dx * sn + dy * cs + by.y;
        box.left = std::min(box.left, x), box.top = std::min(box.top, y);
        box.right = std::max(box.right, x), box.bottom = std::max(box.bottom, y);
    }
    return {box, [inside = std::move(s.inside), centre, cs, sn, by](float x, float y) {
                // The test point goes the opposite way, first moved back and then turned back, so
                // the original predicate can be asked unchanged.
                const float dx = x - by.x - centre.x, dy = y - by.y - centre.y;
                return inside(centre.x + dx * cs + dy * sn, centre.y - dx * sn + dy * cs);
            }};
}

Shade flat(Rgb c) {
    return [c](float, float) { return c; };
}

Shade linear(Point from, Point to, Rgb a, Rgb b) {
    const float dx = to.x - from.x, dy = to.y - from.y, len2 = dx * dx + dy * dy;
    return [=](float x, float y) {
        // The position is projected onto the line between the two points, and beyond them the end
        // colours continue. The points must differ, as len2 is the divisor.
        return mix(a, b, std::clamp(((x - from.x) * dx + (y - from.y) * dy) / len2, 0.0f, 1.0f));
    };
}

Shade sphere(Point c, float r, Rgb base, float gloss) {
    return [=](float x, float y) {
        const float nx = (x - c.x) / r, ny = (y - c.y) / r;
        // Pixels on the rim can have their centre just outside the sphere; the max keeps the root
        // real there.
        const float nz = std::sqrt(std::max(0.0f, 1 - nx * nx - ny * ny));
        // Light from the upper left, in front.
        const float lx = -0.45f, ly = -0.55f, lz = 0.70f;
        const float diffuse = std::max(0.0f, nx * lx + ny * ly + nz * lz);
        // Half-way vector between the light and the viewer.
        const float hx = lx, hy = ly, hz = lz + 1, hl = std::sqrt(hx * hx + hy * hy + hz * hz);
        const float spec = std::pow(std::max(0.0f, (nx * hx + ny * hy + nz * hz) / hl), 28.0f);
        // A little light bounced back at the lower right rim.
        const float rim = std::pow(std::max(0.0f, nx * 0.5f + ny * 0.6f), 3.0f) * 0.35f;
        // At the centre diffuse is 0.70 and rim 0, so the base is scaled by 0.94. Bright spots can
        // pass 255 and are left for toColour to clamp.
        Rgb out = times(base, 0.38f + 0.8f * diffuse + rim);
        return mix(out, rgb(255, 255, 255), std::min(1.0f, spec * 0.95f * gloss));
    };
}

// Xorshift: a state of 0 would stay 0 for ever, which is why the constructor replaces a zero seed
// by 1. Seed 1 gives 270369 first.
std::uint32_t Random::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

// Takes one number from the sequence per call, so adding, dropping or reordering calls changes
// whatever is drawn later from the same generator.
float Random::uniform(float lo, float hi) { return lo + (hi - lo) * (next() % 1000000u) / 1000000.0f; }

}  // namespace art
