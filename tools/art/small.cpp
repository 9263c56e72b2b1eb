// The small pictures: the toolbar's buttons, the options window's close ball, the music
// note shown over the tree, and the three cursors.
#include <algorithm>
#include <cmath>
#include <functional>

#include "tools/art/pictures.h"

namespace art {
namespace {

constexpr int kSamples = 8;
const Rgb kToolbarBack = rgb(61, 55, 52);
// The options window's background round its close ball: the tree's cut-away colour
// painted over the window's dark green.
const Rgb kOptionsBack = rgb(8, 17, 9);

// The layer as a picture with a transparent colour: uncovered pixels get the key, the
// others are laid over the background they will be shown on.
forms::Surface keyed(const Layer& layer, const std::function<Rgb(int, int)>& back) {
    forms::Surface s(layer.width(), layer.height(), kKey);
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x) {
            if (layer.alpha(x, y) < 0.02f) continue;
            forms::Colour c = toColour(layer.over(x, y, back(x, y)));
            if (c == kKey) c = forms::RGB(254, 0, 255);
            s.setPixel(x, y, c);
        }
    return s;
}

forms::Surface keyed(const Layer& layer, Rgb back) {
    return keyed(layer, [back](int, int) { return back; });
}

// A round glossy button filling the 20 x 20 square: a darker rim and a lit face.
void button(Layer& l, Rgb colour, float radius = 9.4f) {
    const Point c{10, 10};
    paint(l, disc(c, radius), times(colour, 0.5f), 1, Mode::Over, kSamples);
    paint(l, disc(c, radius - 1), sphere({9.5f, 9.5f}, radius, colour, 0.8f), 1, Mode::Over, kSamples);
    // The gloss: a pale ellipse on the upper half.
    paint(l, ellipse({10, 6.2f}, radius * 0.62f, radius * 0.36f),
          linear({0, 2.5f}, {0, 9.5f}, rgb(255, 255, 255), colour), 0.55f, Mode::Atop, kSamples);
}

// Two eighth notes joined by a beam, in a box from (x, y), `size` across.
Shape beamedNotes(float x, float y, float size) {
    const float k = size / 10;
    auto p = [&](float px, float py) { return Point{x + px * k, y + py * k}; };
    Shape heads = unite(ellipse(p(2.2f, 9.6f), 2.1f * k, 1.5f * k, -0.4f), ellipse(p(8.2f, 8.4f), 2.1f * k, 1.5f * k, -0.4f));
    Shape stems = unite(stroke({p(4.0f, 9.2f), p(4.0f, 1.6f)}, 1.0f * k), stroke({p(10.0f, 8.0f), p(10.0f, 0.4f)}, 1.0f * k));
    Shape beam = polygon({p(3.5f, 0.9f), p(10.5f, -0.5f), p(10.5f, 1.7f), p(3.5f, 3.1f)});
    return unite(unite(heads, stems), beam);
}

// An image for a cursor: covered pixels laid over black, with a black rim round them.
IconImage cursorImage(const Layer& layer) {
    const int n = layer.width();
    IconImage icon{forms::Surface(n, n), std::vector<bool>(static_cast<size_t>(n) * n)};
    auto solid = [&](int x, int y) { return x >= 0 && y >= 0 && x < n && y < n && layer.alpha(x, y) >= 0.5f; };
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            bool rim = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) rim = rim || solid(x + dx, y + dy);
            if (!rim) continue;
            icon.shown[y * n + x] = true;
            icon.pixels.setPixel(x, y, solid(x, y) ? toColour(layer.over(x, y, rgb(0, 0, 0))) : 0);
        }
    return icon;
}

}  // namespace

forms::Surface musicPicture(const forms::Surface& tree) {
    Layer l(17, 23);
    // An eighth note: a tilted head, a stem and a curling flag.
    const Shape note = unite(unite(ellipse({5.8f, 18.0f}, 4.3f, 3.1f, -0.45f), stroke({{9.3f, 17.5f}, {9.3f, 2.2f}}, 1.9f)),
                             stroke({{9.6f, 2.4f}, {12.4f, 5.0f}, {14.6f, 8.0f}, {14.6f, 11.2f}, {13.0f, 14.2f}}, 2.1f));
    const Shape outline = unite(unite(ellipse({5.8f, 18.0f}, 5.5f, 4.3f, -0.45f), stroke({{9.3f, 17.5f}, {9.3f, 1.2f}}, 4.1f)),
                                stroke({{9.6f, 1.6f}, {12.6f, 4.4f}, {15.6f, 8.0f}, {15.6f, 11.4f}, {13.6f, 15.2f}}, 4.1f));
    paint(l, outline, rgb(58, 30, 8), 1, Mode::Over, kSamples);
    paint(l, note, linear({2, 2}, {15, 21}, rgb(255, 238, 140), rgb(228, 150, 20)), 1, Mode::Over, kSamples);
    paint(l, ellipse({4.6f, 16.9f}, 1.6f, 0.9f, -0.45f), rgb(255, 255, 230), 0.8f, Mode::Atop, kSamples);
    return keyed(l, [&tree](int x, int y) {
        const int tx = kMusicX + x, ty = kMusicY + y;
        return tree.contains(tx, ty) ? fromColour(tree.pixel(tx, ty)) : kCutAway;
    });
}

forms::Surface toolbarClose() {
    Layer l(20, 20);
    button(l, rgb(244, 92, 36));
    for (float off : {0.7f, 0.0f}) {
        const Rgb c = off > 0 ? rgb(120, 30, 10) : rgb(255, 255, 255);
        const float o = off;
        paint(l, stroke({{6.4f + o, 6.4f + o}, {13.6f + o, 13.6f + o}}, 2.4f), c, off > 0 ? 0.6f : 1, Mode::Atop, kSamples);
        paint(l, stroke({{13.6f + o, 6.4f + o}, {6.4f + o, 13.6f + o}}, 2.4f), c, off > 0 ? 0.6f : 1, Mode::Atop, kSamples);
    }
    return keyed(l, kToolbarBack);
}

forms::Surface toolbarOptions() {
    Layer l(20, 20);
    paint(l, polygon({{0, 0}, {20, 0}, {20, 20}, {0, 20}}), linear({0, 0}, {20, 20}, rgb(26, 84, 38), rgb(8, 40, 16)));
    paint(l, stroke({{0.5f, 19.5f}, {0.5f, 0.5f}, {19.5f, 0.5f}}, 1), rgb(60, 120, 70), 0.7f);
    paint(l, stroke({{0.5f, 19.5f}, {19.5f, 19.5f}, {19.5f, 0.5f}}, 1), rgb(4, 22, 8), 0.8f);
    paint(l, disc({10.6f, 11.2f}, 7.4f), rgb(0, 20, 4), 0.45f, Mode::Over, kSamples);
    paint(l, disc({10, 10}, 7.4f), sphere({10, 10}, 7.4f, rgb(70, 206, 80)), 1, Mode::Over, kSamples);
    forms::Surface s(20, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) s.setPixel(x, y, toColour(l.over(x, y, rgb(8, 40, 16))));
    return s;
}

forms::Surface toolbarMelody() {
    Layer l(20, 20);
    button(l, rgb(74, 184, 84));
    paint(l, beamedNotes(4.6f, 5.6f, 10), rgb(30, 70, 40), 0.5f, Mode::Atop, kSamples);
    paint(l, beamedNotes(4.0f, 5.0f, 10), linear({4, 4}, {14, 15}, rgb(150, 170, 200), rgb(84, 104, 140)), 1,
          Mode::Atop, kSamples);
    return keyed(l, kToolbarBack);
}

forms::Surface optionsClose() {
    Layer l(20, 20);
    paint(l, disc({10, 10}, 9.3f), sphere({10, 10}, 9.3f, rgb(60, 196, 70)), 1, Mode::Over, kSamples);
    return keyed(l, kOptionsBack);
}

IconImage moveCursor() {
    // A four-way arrow round the hot spot, white with a black rim, in plain pixels.
    constexpr int n = 32, hx = 16, hy = 14;
    // One arm: a shaft three pixels wide and a head narrowing to its point.
    auto arm = [](int along, int across) {
        along = std::abs(along), across = std::abs(across);
        if (along <= 8) return across <= 1;
        return along <= 13 && across <= 13 - along;
    };
    auto filled = [&](int x, int y) {
        const int dx = x - hx, dy = y - hy;
        return arm(dx, dy) || arm(dy, dx);
    };
    IconImage icon{forms::Surface(n, n), std::vector<bool>(n * n)};
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            bool near = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) near = near || filled(x + dx, y + dy);
            if (!near) continue;
            icon.shown[y * n + x] = true;
            icon.pixels.setPixel(x, y, filled(x, y) ? forms::RGB(255, 255, 255) : 0);
        }
    icon.pixels.setPixel(hx, hy, forms::RGB(0, 128, 0));
    return icon;
}

IconImage musicCursor() {
    Layer l(32, 32);
    const Shape arrow = polygon({{0.2f, 0}, {0.2f, 17.5f}, {4.3f, 13.6f}, {7.3f, 20.4f}, {10.3f, 19.1f}, {7.5f, 12.6f}, {12.8f, 12.6f}});
    paint(l, arrow, rgb(0, 0, 0), 1, Mode::Over, kSamples);
    paint(l, polygon({{1.3f, 2.6f}, {1.3f, 14.9f}, {4.7f, 11.7f}, {7.9f, 18.9f}, {8.9f, 18.5f}, {5.8f, 11.5f}, {10.2f, 11.5f}}),
          rgb(255, 255, 255), 1, Mode::Over, kSamples);
    paint(l, beamedNotes(15, 16.5f, 14), linear({15, 14}, {30, 30}, rgb(255, 232, 120), rgb(226, 140, 20)), 1, Mode::Over,
          kSamples);
    return cursorImage(l);
}

IconImage handCursor() {
    // A right hand pointing up and to the left, drawn upright with the fingertip at the
    // origin and then turned so the fingertip is at the hot spot.
    Layer l(32, 32);
    const Shape hand = unite(unite(roundRect({-2.4f, 0, 2.4f, 14}, 2.4f), roundRect({-2.6f, 10, 12.2f, 23}, 3.5f)),
                             unite(unite(roundRect({2.2f, 8.2f, 6.0f, 14}, 1.9f), roundRect({5.8f, 9.2f, 9.4f, 14.5f}, 1.8f)),
                                   unite(roundRect({9.2f, 10.4f, 12.2f, 15}, 1.5f), stroke({{-1.5f, 18}, {-6.0f, 12.8f}}, 4.4f))));
    const Shape cuff = roundRect({-1.8f, 22.5f, 11.4f, 27.5f}, 1);
    const Point origin{0, 0}, to{2.2f, 1.2f};
    const float angle = -0.5f;
    auto put = [&](const Shape& s) { return turned(s, origin, angle, to); };
    paint(l, put(hand), linear({2, 2}, {22, 26}, rgb(255, 255, 255), rgb(206, 208, 214)), 1, Mode::Over, kSamples);
    paint(l, put(cuff), linear({8, 16}, {24, 28}, rgb(120, 170, 230), rgb(40, 80, 160)), 1, Mode::Over, kSamples);
    // The creases between the folded fingers and along the pointing one.
    for (const auto& line : {std::vector<Point>{{2.3f, 8.6f}, {2.3f, 14.6f}}, std::vector<Point>{{5.9f, 10.6f}, {5.9f, 14.8f}},
                             std::vector<Point>{{9.3f, 11.6f}, {9.3f, 15.2f}}, std::vector<Point>{{-2.2f, 16}, {0.4f, 17.8f}}})
        paint(l, put(stroke(line, 0.8f)), rgb(40, 40, 48), 0.9f, Mode::Atop, kSamples);
    return cursorImage(l);
}

}  // namespace art
