#include "forms/controls.h"

#include <algorithm>
#include <cmath>

#include "forms/failure.h"
#include "forms/form.h"

namespace forms {

namespace {
int px(double twips, double tpp) { return static_cast<int>(std::lround(twips / tpp)); }
}  // namespace

Control::Control(Container& parent, Kind k, std::string name) : kind(k), Name(std::move(name)), parent_(parent) {
    parent.children.push_back(this);
}

Form& Control::form() const { return parent_.owningForm(); }

float Control::Left() const { return static_cast<float>(leftTw_ / parent_.unitX()); }
float Control::Top() const { return static_cast<float>(topTw_ / parent_.unitY()); }
float Control::Width() const { return static_cast<float>(widthTw_ / parent_.unitX()); }
float Control::Height() const { return static_cast<float>(heightTw_ / parent_.unitY()); }

void Control::setLeft(double v) { leftTw_ = static_cast<float>(v) * parent_.unitX(), changed(); }
void Control::setTop(double v) { topTw_ = static_cast<float>(v) * parent_.unitY(), changed(); }
void Control::setWidth(double v) { widthTw_ = static_cast<float>(v) * parent_.unitX(), changed(); }
void Control::setHeight(double v) { heightTw_ = static_cast<float>(v) * parent_.unitY(), changed(); }
void Control::Move(double left, double top, double width, double height) {
    leftTw_ = static_cast<float>(left) * parent_.unitX();
    topTw_ = static_cast<float>(top) * parent_.unitY();
    widthTw_ = static_cast<float>(width) * parent_.unitX();
    heightTw_ = static_cast<float>(height) * parent_.unitY();
    changed();
}

void Control::setVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    changed();
}
void Control::setEnabled(bool v) {
    if (enabled_ == v) return;
    enabled_ = v;
    changed();
}
void Control::setMousePointer(int v) {
    if (v != vbDefault && v != vbHourglass && v != vbCustom && (v < 0 || v > 15)) throw Failure("invalid mouse pointer");
    mousePointer_ = v;
    changed();
}

PixelRect Control::pixelRect() const {
    Form& f = form();
    const double tx = f.tppX(), ty = f.tppY();
    PixelRect r;
    r.left = parent_.originXPx() + px(leftTw_, tx);
    r.top = parent_.originYPx() + px(topTw_, ty);
    r.right = r.left + px(widthTw_, tx);
    r.bottom = r.top + px(heightTw_, ty);
    return r;
}

void Control::changed() { form().controlChanged(*this); }
void Control::redraw() { form().drawingChanged(); }

CheckBox::CheckBox(Container& parent, std::string name, std::string caption, int value)
    : Control(parent, Kind::CheckBox, std::move(name)), Caption(std::move(caption)), value_(value) {}

void CheckBox::setValue(int v) {
    if (v < 0 || v > 2) throw Failure("invalid check box value");
    if (v == value_) return;
    value_ = v;
    changed();
    if (Click) Click();
}

void CheckBox::userClick() { setValue(value_ == 0 ? 1 : 0); }

HScrollBar::HScrollBar(Container& parent, std::string name, int min, int max, int value)
    : Control(parent, Kind::HScrollBar, std::move(name)), Min(min), Max(max), value_(value), beforeDrag_(value) {}

void HScrollBar::setValue(int v) {
    if (v < Min || v > Max) throw Failure("invalid property value");
    if (v == value_) return;
    value_ = v;
    changed();
    if (Change) Change();
}

void HScrollBar::userScroll(int v) {
    v = std::clamp(v, Min, Max);
    if (!dragging_) beforeDrag_ = value_, dragging_ = true;
    if (v == value_) return;
    value_ = v;
    changed();
    if (Scroll) Scroll();
}

void HScrollBar::userChange(int v) {
    v = std::clamp(v, Min, Max);
    const int before = dragging_ ? beforeDrag_ : value_;
    dragging_ = false;
    const bool differs = v != value_;
    value_ = v;
    if (differs) changed();
    if (v != before && Change) Change();
}

Label::Label(Container& parent, std::string name, std::string caption)
    : Control(parent, Kind::Label, std::move(name)), Caption(std::move(caption)) {}

std::string Label::displayText() const {
    std::string out;
    for (size_t i = 0; i < Caption.size(); ++i) {
        if (Caption[i] == '&' && i + 1 < Caption.size() && Caption[i + 1] == '&') ++i;
        out += Caption[i];
    }
    return out;
}

Line::Line(Container& parent, std::string name, double x1, double y1, double x2, double y2, Colour colour)
    : Control(parent, Kind::Line, std::move(name)), BorderColor(colour), X1(x1), Y1(y1), X2(x2), Y2(y2) {
    leftTw_ = std::min(x1, x2), topTw_ = std::min(y1, y2);
    widthTw_ = std::abs(x2 - x1), heightTw_ = std::abs(y2 - y1);
}

Shape::Shape(Container& parent, std::string name) : Control(parent, Kind::Shape, std::move(name)) {}

void Shape::setFillColor(Colour c) {
    FillColor = c;
    if (Visible()) redraw();
}

void Shape::paint(Surface& out) const {
    if (!Visible()) return;
    const PixelRect r = pixelRect();
    if (FillStyle == 0) {
        if (DrawMode == 9)
            out.maskRect(r.left, r.top, r.right, r.bottom, FillColor);
        else
            out.fillRect(r.left, r.top, r.right, r.bottom, FillColor);
    }
    if (BorderStyle != 0) {
        auto edge = [&](int l, int t, int rr, int b) {
            if (DrawMode == 9)
                out.maskRect(l, t, rr, b, BorderColor);
            else
                out.fillRect(l, t, rr, b, BorderColor);
        };
        edge(r.left, r.top, r.right, r.top + 1);
        edge(r.left, r.bottom - 1, r.right, r.bottom);
        edge(r.left, r.top + 1, r.left + 1, r.bottom - 1);
        edge(r.right - 1, r.top + 1, r.right, r.bottom - 1);
    }
}

Image::Image(Container& parent, std::string name) : Control(parent, Kind::Image, std::move(name)) {}

void Image::setPicture(Surface picture, bool transparent, Colour key) {
    picture_ = std::move(picture);
    transparent_ = transparent;
    key_ = key;
    Form& f = form();
    widthTw_ = picture_.width() * f.tppX();
    heightTw_ = picture_.height() * f.tppY();
    changed();
}

Timer::Timer(Container& parent, std::string name, long interval)
    : Control(parent, Kind::Timer, std::move(name)), interval_(interval) {}

void Timer::setInterval(long ms) {
    if (ms < 0 || ms > 65535) throw Failure("invalid timer interval");
    if (ms == interval_) return;
    interval_ = ms;
    changed();
}

PictureBox::PictureBox(Container& parent, std::string name) : Control(parent, Kind::PictureBox, std::move(name)) {}

void PictureBox::setPicture(Surface picture, bool transparent, Colour key) {
    picture_ = std::move(picture);
    transparent_ = transparent;
    key_ = key;
    if (AutoSize) {
        Form& f = form();
        widthTw_ = picture_.width() * f.tppX();
        heightTw_ = picture_.height() * f.tppY();
    }
    drawn_.clear();
    dense_ = Surface();
    changed();
    redraw();
}

void PictureBox::setScaleMode(int mode) {
    if (mode != vbTwips && mode != vbPixels) throw Failure("unsupported scale mode");
    scaleMode_ = mode;
}

double PictureBox::unitX() const { return scaleMode_ == vbPixels ? form().tppX() : 1.0; }
double PictureBox::unitY() const { return scaleMode_ == vbPixels ? form().tppY() : 1.0; }

float PictureBox::ScaleWidth() const { return static_cast<float>(widthTw_ / unitX()); }
float PictureBox::ScaleHeight() const { return static_cast<float>(heightTw_ / unitY()); }

std::uintptr_t PictureBox::hDC() {
    FormPeer* p = form().peer();
    return p ? p->dcOf(*this) : 0;
}

void PictureBox::Cls() {
    // The snow clears and redraws five times a second: the room of its dots is kept.
    drawn_.clear();
    dense_ = Surface();
    redraw();
}

Surface PictureBox::image() const {
    if (!dense_.empty()) return dense_;
    Surface image = picture_;
    for (const auto& [at, c] : drawn_) image.setPixel(at % picture_.width(), at / picture_.width(), c);
    return image;
}

void PictureBox::plot(int x, int y, Colour c) {
    if (!picture_.contains(x, y)) return;
    if (!dense_.empty()) return dense_.setPixel(x, y, c);
    // A transparent picture is drawn with its key left out, which a dot of the key's
    // colour must follow: such a box keeps a full image at once.
    if (transparent_ || drawn_.size() >= picture_.size() / 16) {
        dense_ = image();
        drawn_.clear();
        drawn_.shrink_to_fit();
        return dense_.setPixel(x, y, c);
    }
    drawn_.emplace_back(static_cast<std::uint32_t>(y) * picture_.width() + x, c);
}

void PictureBox::Circle(double x, double y, double r, Colour colour) {
    const int cx = static_cast<int>(std::lround(x * unitX() / form().tppX()));
    const int cy = static_cast<int>(std::lround(y * unitY() / form().tppY()));
    const int radius = static_cast<int>(std::lround(r * unitX() / form().tppX()));
    const int outer = radius * (radius + 1), inner = radius * (radius - 1);
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const int d2 = dx * dx + dy * dy;
            if (d2 > outer) continue;
            if (d2 > inner || radius == 0)
                plot(cx + dx, cy + dy, colour);
            else if (FillStyle == 0)
                plot(cx + dx, cy + dy, FillColor);
        }
    redraw();
}

void PictureBox::paint(Surface& out) const {
    if (!Visible()) return;
    const PixelRect r = pixelRect();
    const Surface& shown = dense_.empty() ? picture_ : dense_;
    const bool covered = !transparent_ && shown.width() >= r.right - r.left && shown.height() >= r.bottom - r.top;
    if (!covered) out.fillRect(r.left, r.top, r.right, r.bottom, BackColor);
    out.draw(shown, r.left, r.top, transparent_, key_);
    for (const auto& [at, c] : drawn_)
        out.setPixel(r.left + static_cast<int>(at % picture_.width()), r.top + static_cast<int>(at / picture_.width()), c);
    for (const Control* c : children) {
        if (!c->Visible()) continue;
        if (c->kind == Kind::Shape) static_cast<const Shape*>(c)->paint(out);
        if (c->kind == Kind::Image) {
            auto* im = static_cast<const Image*>(c);
            const PixelRect ir = im->pixelRect();
            out.draw(im->picture(), ir.left, ir.top, im->transparent(), im->key());
        }
    }
}

}  // namespace forms
