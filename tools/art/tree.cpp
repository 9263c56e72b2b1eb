// The decorated tree: five tiers of boughs with snow on their tips, tinsel, lights and
// glass balls, a gold star, the trunk in a red pot, presents and a drift of snow.
#include <algorithm>
#include <cmath>

#include "tools/art/pictures.h"

namespace art {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kCentre = 198.5f;

float smoothstep(float a, float b, float x) {
    const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// A smooth wobble around 0 of roughly unit size, different for every seed.
struct Wobble {
    float phase[3], rate[3];
    explicit Wobble(Random& r) {
        for (int i = 0; i < 3; ++i) phase[i] = r.uniform(0, 2 * kPi), rate[i] = r.uniform(0.08f, 0.35f) * (i + 1);
    }
    float operator()(float x) const {
        return 0.5f * std::sin(x * rate[0] + phase[0]) + 0.3f * std::sin(x * rate[1] + phase[1]) +
               0.2f * std::sin(x * rate[2] + phase[2]);
    }
};

// One tier of boughs: a skirt widening from `top` to `bottom`, its lower edge a row of
// rounded bough ends whose outer tips turn up.
struct Tier {
    float top, bottom, halfTop, halfBottom;
    int boughs;
    float depth, lift;

    float halfWidth(float y) const {
        const float t = std::clamp((y - top) / (bottom - top), 0.0f, 1.0f);
        return halfTop + (halfBottom - halfTop) * std::pow(t, 1.1f);
    }
    // Where across the boughs x lies: the bough's number and the place within it, 0..1.
    float across(float x) const { return ((x - kCentre) / halfBottom + 1) / 2 * boughs; }
    // The round of the bough end under x: 1 in its middle, 0 between two boughs.
    float round(float x) const {
        const float p = across(x), f = p - std::floor(p);
        return std::sqrt(std::max(0.0f, 1 - (2 * f - 1) * (2 * f - 1)));
    }
    // The lower edge under x; the boughs hang down a little unevenly.
    float edge(float x) const {
        const float u = std::min(1.0f, std::abs(x - kCentre) / halfBottom);
        const float uneven = 2.5f * std::sin(std::floor(across(x)) * 2.39f + top * 0.7f);
        return bottom - depth + (depth + uneven) * round(x) - lift * std::pow(u, 2.5f);
    }
    bool inside(float x, float y) const {
        return y >= top && y <= edge(x) && std::abs(x - kCentre) <= halfWidth(y);
    }
    Shape shape() const {
        return {{kCentre - halfBottom - 1, top, kCentre + halfBottom + 1, bottom + 1},
                [this](float x, float y) { return inside(x, y); }};
    }
};

const Rgb kNeedles = rgb(84, 168, 78);
const Rgb kNeedleLight = rgb(176, 226, 138);
const Rgb kNeedleDark = rgb(28, 92, 44);

Rgb tierShade(const Tier& t, float x, float y) {
    const float w = std::max(1.0f, t.halfWidth(y));
    const float u = std::clamp((x - kCentre) / w, -1.0f, 1.0f);
    const float v = std::clamp((y - t.top) / std::max(1.0f, t.edge(x) - t.top), 0.0f, 1.0f);
    // The boughs fan out from the top; each is lit in its middle and dark in the folds.
    const float p = (u + 1) / 2 * t.boughs, f = p - std::floor(p);
    const float bough = std::sin(f * kPi);
    const float light = 1.08f - 0.24f * u;
    const float shadow = 0.58f + 0.42f * smoothstep(0.0f, 0.5f, v);
    const float fold = 1 + (0.66f + 0.42f * bough - 1) * (0.3f + 0.7f * v);
    Rgb c = times(kNeedles, light * shadow * fold);
    return mix(c, kNeedleLight, 0.55f * std::pow(bough, 3.0f) * std::pow(v, 2.2f) * (1 - 0.5f * std::max(u, 0.0f)));
}

void drawNeedles(Layer& layer, const Tier& t, Random& rnd) {
    const Point from{kCentre, t.top - 0.4f * (t.bottom - t.top)};
    const int count = static_cast<int>(t.halfBottom * (t.bottom - t.top) / 9);
    for (int i = 0; i < count; ++i) {
        const float x = rnd.uniform(kCentre - t.halfBottom, kCentre + t.halfBottom);
        const float y = rnd.uniform(t.top, t.bottom);
        if (!t.inside(x, y)) continue;
        float dx = x - from.x, dy = y - from.y;
        const float len = std::hypot(dx, dy), l = rnd.uniform(4, 9);
        dx = dx / len * l, dy = dy / len * l;
        const bool lightOne = rnd.next() % 2;
        const float v = (y - t.top) / (t.bottom - t.top);
        const Rgb c = lightOne ? kNeedleLight : kNeedleDark;
        paint(layer, stroke({{x - dx / 2, y - dy / 2}, {x + dx / 2, y + dy / 2}}, 1.1f), c,
              lightOne ? 0.22f + 0.2f * v : 0.3f, Mode::Atop, 3);
    }
}

// Snow lying on the bough ends: a white rim along the tier's lower edge, thickest
// in the middle of each bough.
void drawSnowOnTier(Layer& layer, const Tier& t, Random& rnd, float big) {
    const Wobble wobble(rnd);
    auto thickness = [&t, wobble, big](float x) { return (2.5f + 4.5f * t.round(x) + 1.6f * wobble(x)) * big; };
    const Shape snow{{kCentre - t.halfBottom - 1, t.top, kCentre + t.halfBottom + 1, t.bottom + 1},
                     [&t, thickness](float x, float y) { return t.inside(x, y) && y >= t.edge(x) - thickness(x); }};
    paint(layer, snow, [&t, thickness](float x, float y) {
        const float s = std::clamp((t.edge(x) - y) / std::max(1.0f, thickness(x)), 0.0f, 1.0f);
        return mix(rgb(190, 208, 234), rgb(252, 253, 255), smoothstep(0.0f, 0.7f, s));
    });
    // A few flakes caught higher up on the boughs.
    for (int i = 0; i < t.boughs && big == 1; ++i) {
        const float x = rnd.uniform(kCentre - t.halfBottom * 0.9f, kCentre + t.halfBottom * 0.9f);
        const float y = rnd.uniform(t.top + 0.35f * (t.bottom - t.top), t.bottom);
        if (!t.inside(x, y) || y > t.edge(x) - 9) continue;
        const float r = rnd.uniform(1.2f, 2.4f);
        paint(layer, ellipse({x, y}, r * 1.5f, r), rgb(240, 246, 255), 0.9f, Mode::Atop);
    }
}

// Gold tinsel hung across a tier, sagging between its two ends.
void drawTinsel(Layer& layer, Point a, Point b, float sag, Random& rnd, float big) {
    std::vector<Point> line;
    for (int i = 0; i <= 40; ++i) {
        const float s = i / 40.0f;
        line.push_back({a.x + (b.x - a.x) * s, a.y + (b.y - a.y) * s + sag * 4 * s * (1 - s)});
    }
    std::vector<Point> shadow;
    for (Point p : line) shadow.push_back({p.x + 1, p.y + 3});
    paint(layer, stroke(shadow, 4 * big), rgb(20, 60, 25), 0.35f, Mode::Atop);
    paint(layer, stroke(line, 4 * big), rgb(232, 170, 40), 1, Mode::Atop);
    if (big > 1) return;
    const Rgb strands[] = {rgb(255, 224, 96), rgb(232, 164, 36), rgb(255, 246, 196), rgb(246, 196, 60)};
    for (size_t i = 0; i + 1 < line.size(); ++i)
        for (int k = 0; k < 5; ++k) {
            const float s = rnd.uniform(0, 1);
            const Point p{line[i].x + (line[i + 1].x - line[i].x) * s, line[i].y + (line[i + 1].y - line[i].y) * s};
            const float ang = rnd.uniform(0, kPi), l = rnd.uniform(1.5f, 3.2f);
            const Point d{std::cos(ang) * l, std::sin(ang) * l};
            paint(layer, stroke({{p.x - d.x, p.y - d.y}, {p.x + d.x, p.y + d.y}}, 1.1f), strands[rnd.next() % 4], 0.9f,
                  Mode::Atop, 3);
        }
    for (size_t i = 2; i < line.size(); i += 5) {
        const Point p = line[i];
        paint(layer, disc({p.x + rnd.uniform(-1, 1), p.y - 1}, 0.9f), rgb(255, 255, 240), 1, Mode::Atop);
    }
}

// A small lit bulb: a white-hot core in a warm glow.
void drawBulb(Layer& layer, Point p, Rgb tint) {
    glow(layer, p, 10, tint, 0.8f, Mode::Atop);
    paint(layer, ellipse({p.x, p.y + 0.5f}, 2.5f, 3.1f), tint, 1, Mode::Atop);
    paint(layer, disc({p.x - 0.4f, p.y}, 1.2f), rgb(255, 255, 245), 1, Mode::Atop);
}

// A glass ball hanging from its cap, with its shadow on the boughs behind it.
void drawBall(Layer& layer, Point c, float r, Rgb colour) {
    paint(layer, disc({c.x + 2.5f, c.y + 3}, r), rgb(15, 50, 20), 0.35f, Mode::Atop);
    paint(layer, stroke({{c.x, c.y - r - 6}, {c.x, c.y - r}}, 1), rgb(230, 200, 120), 0.9f);
    paint(layer, roundRect({c.x - 2.2f, c.y - r - 2.6f, c.x + 2.2f, c.y - r + 1.4f}, 0.8f),
          linear({c.x - 2, 0}, {c.x + 2, 0}, rgb(250, 236, 170), rgb(160, 120, 40)));
    paint(layer, disc(c, r), sphere(c, r, colour));
    // The window's reflection, a soft bright crescent on the upper left.
    paint(layer, intersect(disc(c, r * 0.8f), subtract(disc({c.x - r * 0.15f, c.y - r * 0.15f}, r * 0.72f),
                                                      disc({c.x + r * 0.05f, c.y + r * 0.05f}, r * 0.68f))),
          rgb(255, 255, 255), 0.35f);
}

void drawStar(Layer& layer, Point c, float outer, float inner) {
    auto corner = [&](float k, float radius) {
        const float a = -kPi / 2 + k * 2 * kPi / 5;
        return Point{c.x + radius * std::cos(a), c.y + radius * std::sin(a)};
    };
    glow(layer, c, outer * 0.95f, rgb(255, 240, 160), 0.6f, Mode::Atop);
    std::vector<Point> rim;
    for (int k = 0; k < 10; ++k) rim.push_back(corner(k / 2.0f, k % 2 ? inner + 1.6f : outer + 1.8f));
    paint(layer, polygon(rim), rgb(156, 98, 12));
    for (int k = 0; k < 5; ++k) {
        const Point tip = corner(k, outer), left = corner(k - 0.5f, inner), right = corner(k + 0.5f, inner);
        // Each point has two facets; the one facing the light from the upper left is pale.
        const float a = -kPi / 2 + k * 2 * kPi / 5;
        const float facing = std::cos(a + kPi / 2 - kPi * 0.8f);
        const Rgb lit = mix(rgb(255, 236, 120), rgb(255, 252, 220), std::max(0.0f, facing) * 0.8f);
        const Rgb dim = mix(rgb(236, 164, 24), rgb(210, 130, 10), std::max(0.0f, -facing) * 0.8f);
        paint(layer, polygon({c, left, tip}), linear(c, tip, lit, mix(lit, rgb(255, 255, 255), 0.25f)));
        paint(layer, polygon({c, tip, right}), linear(c, tip, dim, mix(dim, rgb(255, 220, 90), 0.3f)));
    }
    paint(layer, disc({c.x, c.y}, 2.5f), rgb(255, 255, 236));
    // A twinkle on the upper left point.
    const Point tw{c.x - outer * 0.42f, c.y - outer * 0.28f};
    paint(layer, polygon({{tw.x - 6, tw.y}, {tw.x, tw.y - 0.9f}, {tw.x + 6, tw.y}, {tw.x, tw.y + 0.9f}}),
          rgb(255, 255, 255), 0.9f);
    paint(layer, polygon({{tw.x, tw.y - 6}, {tw.x + 0.9f, tw.y}, {tw.x, tw.y + 6}, {tw.x - 0.9f, tw.y}}),
          rgb(255, 255, 255), 0.9f);
}

void drawTrunkAndPot(Layer& layer) {
    const float c = kCentre;
    paint(layer, polygon({{c - 15, 420}, {c + 15, 420}, {c + 17, 472}, {c - 17, 472}}),
          linear({c - 16, 0}, {c + 16, 0}, rgb(150, 98, 56), rgb(74, 44, 24)));
    Random rnd(77);
    for (int i = 0; i < 9; ++i) {
        const float x = c - 13 + i * 3.2f + rnd.uniform(-0.8f, 0.8f);
        paint(layer, stroke({{x, 436}, {x + rnd.uniform(-1, 1), 470}}, 0.9f), rgb(60, 34, 18), 0.45f, Mode::Atop);
    }
    // The pot: a red tub with a gold rim, round like a cylinder.
    const float top = 466, bottom = 516;
    auto cylinder = [c](Rgb base, float half) {
        return [=](float x, float) {
            const float u = std::clamp((x - c) / half, -1.0f, 1.0f);
            const float lit = std::max(0.0f, 1 - std::abs(u + 0.35f) * 1.25f);
            return mix(times(base, 0.55f + 0.5f * std::sqrt(std::max(0.0f, 1 - u * u))), rgb(255, 235, 225),
                       0.45f * std::pow(lit, 4.0f));
        };
    };
    paint(layer, polygon({{c - 46, top + 10}, {c + 46, top + 10}, {c + 36, bottom}, {c - 36, bottom}}),
          cylinder(rgb(218, 36, 40), 46));
    paint(layer, polygon({{c - 45, 494}, {c + 45, 494}, {c + 44.2f, 498}, {c - 44.2f, 498}}),
          cylinder(rgb(250, 200, 70), 46));
    paint(layer, roundRect({c - 52, top, c + 52, top + 12}, 3), cylinder(rgb(252, 196, 60), 52));
    paint(layer, stroke({{c - 49, top + 11.5f}, {c + 49, top + 11.5f}}, 1.3f), rgb(120, 20, 24), 0.6f);
    // A white snowflake on the pot's front.
    const Point f{c, 486};
    for (int k = 0; k < 3; ++k) {
        const float a = k * kPi / 3;
        const Point d{std::cos(a) * 5.5f, std::sin(a) * 5.5f};
        paint(layer, stroke({{f.x - d.x, f.y - d.y}, {f.x + d.x, f.y + d.y}}, 1.3f), rgb(255, 244, 236));
    }
}

struct Box3 {
    float left, top, width, height, depth;  // depth: the top and side seen going up and to one side
    bool sideRight;
    Rgb colour, ribbon;
};

void drawPresent(Layer& layer, const Box3& b) {
    const float l = b.left, t = b.top, r = b.left + b.width, bo = b.top + b.height;
    const float dx = b.sideRight ? b.depth : -b.depth, dy = -b.depth * 0.8f;
    const float sx = b.sideRight ? r : l;
    // Front, top and side faces.
    paint(layer, polygon({{sx, t}, {sx + dx, t + dy}, {sx + dx, bo + dy}, {sx, bo}}), times(b.colour, 0.62f));
    paint(layer, polygon({{l, t}, {r, t}, {r + dx, t + dy}, {l + dx, t + dy}}), mix(b.colour, rgb(255, 255, 255), 0.3f));
    paint(layer, polygon({{l, t}, {r, t}, {r, bo}, {l, bo}}),
          linear({l, t}, {r, bo}, mix(b.colour, rgb(255, 255, 255), 0.12f), times(b.colour, 0.85f)));
    // The ribbon round the box, both ways.
    const float mx = l + b.width / 2, my = t + b.height / 2, half = std::max(2.5f, b.width * 0.07f);
    const Rgb rb = b.ribbon, rbDark = times(b.ribbon, 0.75f);
    paint(layer, polygon({{mx - half, t}, {mx + half, t}, {mx + half, bo}, {mx - half, bo}}), rb);
    paint(layer, polygon({{l, my - half}, {r, my - half}, {r, my + half}, {l, my + half}}), rb);
    paint(layer, polygon({{mx - half, t}, {mx + half, t}, {mx + half + dx, t + dy}, {mx - half + dx, t + dy}}), rb);
    paint(layer, polygon({{sx, my - half}, {sx + dx, my - half + dy}, {sx + dx, my + half + dy}, {sx, my + half}}),
          rbDark);
    // The bow on the lid.
    const Point k{mx + dx / 2, t + dy / 2};
    const float loop = std::max(4.0f, b.width * 0.14f);
    paint(layer, ellipse({k.x - loop * 0.8f, k.y - loop * 0.45f}, loop, loop * 0.55f, -0.5f), rbDark);
    paint(layer, ellipse({k.x + loop * 0.8f, k.y - loop * 0.45f}, loop, loop * 0.55f, 0.5f), rbDark);
    paint(layer, ellipse({k.x - loop * 0.8f, k.y - loop * 0.5f}, loop * 0.6f, loop * 0.28f, -0.5f), rb);
    paint(layer, ellipse({k.x + loop * 0.8f, k.y - loop * 0.5f}, loop * 0.6f, loop * 0.28f, 0.5f), rb);
    paint(layer, disc({k.x, k.y - 0.5f}, loop * 0.38f), mix(rb, rgb(255, 255, 255), 0.35f));
}

// A drift of snow in front of the pot and the presents.
void drawFrontSnow(Layer& layer) {
    Random rnd(9);
    const Wobble wobble(rnd);
    const Shape drift{{60, 505, 338, 519}, [wobble](float x, float y) {
                          const float u = (x - kCentre) / 138;
                          if (std::abs(u) > 1) return false;
                          return y >= 519 - 9 * std::sqrt(1 - u * u) * (0.6f + 0.4f * wobble(x * 0.5f));
                      }};
    paint(layer, drift, linear({0, 509}, {0, 519}, rgb(255, 255, 255), rgb(206, 220, 240)));
}

void drawGround(Layer& layer) {
    Random rnd(5);
    const Wobble wobble(rnd);
    const Shape drift{{48, 480, 350, 519}, [wobble](float x, float y) {
                          const float u = (x - kCentre) / 150;
                          if (std::abs(u) > 1) return false;
                          return y >= 519 - 34 * std::pow(1 - u * u, 0.7f) * (0.8f + 0.2f * wobble(x * 0.6f));
                      }};
    paint(layer, drift, linear({0, 486}, {0, 519}, rgb(252, 254, 255), rgb(200, 216, 238)));
}

}  // namespace

Layer drawTree(bool small) {
    // The small rendition, for the icon, leaves out what would only blur and makes the
    // decorations bigger, so they still show at 32 x 32.
    Layer layer(kTreeWidth, kTreeHeight);
    if (!small) {
        drawGround(layer);
        drawPresent(layer, {90, 478, 54, 40, 9, true, rgb(52, 104, 214), rgb(226, 44, 52)});
        drawPresent(layer, {270, 486, 46, 32, 8, false, rgb(160, 70, 200), rgb(235, 238, 248)});
        drawPresent(layer, {302, 500, 34, 18, 6, false, rgb(226, 40, 48), rgb(255, 250, 240)});
    }
    drawTrunkAndPot(layer);
    if (!small) drawFrontSnow(layer);

    const Tier tiers[] = {
        {72, 150, 0, 60, 3, 9, 9},       {110, 214, 14, 90, 4, 10, 12},  {164, 284, 22, 116, 5, 11, 14},
        {226, 358, 28, 138, 6, 12, 15}, {294, 440, 34, 156, 7, 12, 16},
    };
    const Rgb balls[] = {rgb(228, 36, 46), rgb(248, 190, 40), rgb(54, 116, 238), rgb(222, 226, 240),
                         rgb(182, 64, 214)};
    const Rgb bulbs[] = {rgb(255, 228, 120), rgb(255, 240, 160), rgb(255, 214, 100)};
    const float big = small ? 2.0f : 1.0f;
    Random rnd(2011);
    int ball = 0;
    for (int i = 4; i >= 0; --i) {
        const Tier& t = tiers[i];
        paint(layer, t.shape(), [&t](float x, float y) { return tierShade(t, x, y); });
        if (!small) drawNeedles(layer, t, rnd);
        drawSnowOnTier(layer, t, rnd, big);
        if (i > 0) {
            const float ya = t.top + 0.42f * (t.bottom - t.top), yb = t.top + 0.78f * (t.bottom - t.top);
            drawTinsel(layer, {kCentre - t.halfWidth(ya) - 4, ya}, {kCentre + t.halfWidth(yb) + 4, yb},
                       8 + 2.0f * i, rnd, big);
        }
        for (int k = 0; k < t.boughs * 3 && !small; ++k) {
            const float x = rnd.uniform(kCentre - t.halfBottom, kCentre + t.halfBottom);
            const float y = rnd.uniform(t.top + 0.3f * (t.bottom - t.top), t.bottom);
            if (!t.inside(x, y) || y > t.edge(x) - 10 || std::abs(x - kCentre) > t.halfWidth(y) - 6) continue;
            drawBulb(layer, {x, y}, bulbs[rnd.next() % 3]);
        }
        // Balls hang from the ends of every other bough, and one or two sit among the boughs.
        for (int j = i % 2; j < t.boughs; j += 2) {
            const float x = kCentre + t.halfBottom * (-1 + (2 * j + 1.0f) / t.boughs);
            const float r = (7.5f + (i + j) % 3 * 1.2f) * big;
            drawBall(layer, {x, t.edge(x) + r - 3 * big}, r, balls[ball++ % 5]);
        }
        if (i >= 2) {
            const float y = t.top + 0.62f * (t.bottom - t.top);
            const float x = kCentre + (i % 2 ? -0.35f : 0.3f) * t.halfWidth(y);
            drawBall(layer, {x, y}, 7.5f * big, balls[ball++ % 5]);
        }
    }
    if (small)
        drawStar(layer, {kCentre, 78}, 46, 19);
    else
        drawStar(layer, {kCentre, 66}, 31, 12.5f);
    return layer;
}

forms::Surface treePicture(const Layer& tree) {
    const forms::Colour cut = toColour(kCutAway);
    forms::Surface s(kTreeWidth, kTreeHeight, cut);
    for (int y = 31; y < kTreeHeight; ++y)
        for (int x = 38; x <= 358; ++x) {
            // Faint edge pixels stay cut away, so the outline keeps clean edges.
            if (tree.alpha(x, y) < 0.3f) continue;
            forms::Colour c = toColour(tree.over(x, y, kCutAway));
            if (c == cut) c = forms::RGB(9, 50, 15);
            s.setPixel(x, y, c);
        }
    return s;
}

IconImage treeIcon(const Layer& tree) {
    // The tree from the star to the pot, shrunk into 32 x 32 by averaging, a little
    // more in height than in width so that it fills the square better.
    constexpr int n = 32;
    const float top = 31, bottom = 517, scaleY = (bottom - top) / n, scaleX = 12;
    const float left = kCentre - scaleX * n / 2;
    IconImage icon{forms::Surface(n, n), std::vector<bool>(n * n)};
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            int count = 0;
            for (int sy = static_cast<int>(top + y * scaleY); sy < static_cast<int>(top + (y + 1) * scaleY); ++sy)
                for (int sx = static_cast<int>(left + x * scaleX); sx < static_cast<int>(left + (x + 1) * scaleX); ++sx) {
                    ++count;
                    if (sx < 0 || sx >= tree.width() || sy >= tree.height()) continue;
                    const float al = tree.alpha(sx, sy);
                    const Rgb c = tree.colour(sx, sy);
                    r += c.r * al, g += c.g * al, b += c.b * al, a += al;
                }
            if (a <= 0) continue;
            const bool shown = a / count >= 0.4f;
            icon.shown[y * n + x] = shown;
            if (shown) icon.pixels.setPixel(x, y, toColour({r / a, g / a, b / a}));
        }
    // A darker rim round the outline and a little more colour, so the tree stands out on
    // any desktop.
    const forms::Surface plain = icon.pixels;
    auto shown = [&](int x, int y) { return x >= 0 && y >= 0 && x < n && y < n && icon.shown[y * n + x]; };
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            if (!shown(x, y)) continue;
            Rgb c = fromColour(plain.pixel(x, y));
            const float grey = (c.r + c.g + c.b) / 3;
            c = mix({grey, grey, grey}, c, 1.3f);
            if (!shown(x - 1, y) || !shown(x + 1, y) || !shown(x, y - 1) || !shown(x, y + 1)) c = times(c, 0.72f);
            icon.pixels.setPixel(x, y, toColour(c));
        }
    return icon;
}

}  // namespace art
