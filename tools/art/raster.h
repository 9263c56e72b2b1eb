// A small anti-aliased painter for the generated artwork: shapes are predicates over
// picture coordinates, sampled on a sub-pixel grid, and painted with a shade function
// into a layer of premultiplied colour and coverage.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "forms/colour.h"

namespace art {

// A colour with components 0..255 as floats, so shading can work without rounding.
struct Rgb {
    float r = 0, g = 0, b = 0;
};
constexpr Rgb rgb(int r, int g, int b) { return {float(r), float(g), float(b)}; }
Rgb mix(Rgb a, Rgb b, float t);
Rgb times(Rgb c, float k);
forms::Colour toColour(Rgb c);
Rgb fromColour(forms::Colour c);

struct Point {
    float x = 0, y = 0;
};

struct Box {
    float left, top, right, bottom;
};

// A region: its bounding box and whether a point lies inside.
struct Shape {
    Box box;
    std::function<bool(float, float)> inside;
};

using Shade = std::function<Rgb(float, float)>;

enum class Mode {
    Over,  // paint over what is there
    Atop,  // paint over what is there, only where something is (clipped to the coverage)
};

class Layer {
public:
    Layer(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    float alpha(int x, int y) const { return at(x, y)[3]; }
    // The straight (not premultiplied) colour; black where nothing is.
    Rgb colour(int x, int y) const;
    // The pixel laid over a background colour.
    Rgb over(int x, int y, Rgb back) const;
    void blend(int x, int y, Rgb c, float a, Mode mode = Mode::Over);

private:
    const float* at(int x, int y) const { return &px_[(static_cast<size_t>(y) * width_ + x) * 4]; }
    float* at(int x, int y) { return &px_[(static_cast<size_t>(y) * width_ + x) * 4]; }
    int width_, height_;
    std::vector<float> px_;
};

// Paints the shape, each pixel covered by the share of its samples x samples sub-pixel
// points that lie inside, in the shade's colour at the pixel's centre.
void paint(Layer& layer, const Shape& shape, const Shade& shade, float opacity = 1,
           Mode mode = Mode::Over, int samples = 4);
void paint(Layer& layer, const Shape& shape, Rgb colour, float opacity = 1, Mode mode = Mode::Over,
           int samples = 4);
// A soft round glow: opacity falling from `strength` at the centre to 0 at radius r.
void glow(Layer& layer, Point c, float r, Rgb colour, float strength, Mode mode = Mode::Over);

Shape disc(Point c, float r);
Shape ellipse(Point c, float rx, float ry, float angle = 0);
Shape polygon(std::vector<Point> points);
// A thick polyline with round ends and joints.
Shape stroke(std::vector<Point> points, float width);
Shape unite(Shape a, Shape b);
Shape intersect(Shape a, Shape b);
Shape subtract(Shape a, Shape b);
// A rounded rectangle [left, right] x [top, bottom] with corner radius r.
Shape roundRect(Box b, float r);
// The shape turned by `angle` radians about `centre` and then moved by `by`.
Shape turned(Shape s, Point centre, float angle, Point by = {});

Shade flat(Rgb c);
Shade linear(Point from, Point to, Rgb a, Rgb b);
// A lit glossy sphere of radius r: diffuse light from the upper left and a specular spot.
Shade sphere(Point c, float r, Rgb base, float gloss = 1);

// Fixed-seed pseudo-random numbers, so every run draws the same pictures.
class Random {
public:
    explicit Random(std::uint32_t seed) : state_(seed ? seed : 1) {}
    std::uint32_t next();
    float uniform(float lo, float hi);

private:
    std::uint32_t state_;
};

}  // namespace art
