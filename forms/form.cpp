/*
 * Keeps a window's place, visibility and drawing, and passes changes on to a peer obtained from
 * the toolkit. The place and visibility setters also work before the peer exists; create then
 * makes it, fixes the outer size, allocates the image and runs Load. Painting goes through the
 * controls in list order, and hit testing walks the same list backwards. Mouse input arrives in
 * client pixels, is matched with the control that holds the press, and leaves as handler calls in
 * scale units.
 */
#include "forms/form.h"

#include <algorithm>
#include <cmath>

namespace forms {

Form::Form(Runtime& runtime, std::string name) : rt(runtime), Name(std::move(name)) {}
Form::~Form() = default;

void Form::designClientSize(double width, double height) {
    designClientWidth_ = width;
    designClientHeight_ = height;
}

// The order matters: the frame sizes come from the peer, the image needs the final outer size, and
// Load runs last so that its handler finds both ready.
void Form::create() {
    peer_ = rt.toolkit.createPeer(*this);
    // With a designed client width of 3000 twips, a frame of 6 pixels and 15 twips per pixel, the
    // outer width becomes 3090, from which ScaleWidth gives 3000 back. Without a designed width
    // the outer size stays as it was set.
    if (designClientWidth_ > 0) {
        width_ = static_cast<float>(designClientWidth_ + peer_->frameWidthPx() * tppX());
        height_ = static_cast<float>(designClientHeight_ + peer_->frameHeightPx() * tppY());
        peer_->placeChanged();
    }
    // Rounding keeps a single-precision 2999.99 twips at 200 pixels, where truncation would lose
    // one. The size setters do not resize this image.
    if (AutoRedraw) image_ = Surface(static_cast<int>(std::lround(ScaleWidth() / tppX())),
                                     static_cast<int>(std::lround(ScaleHeight() / tppY())), BackColor);
    if (Load) Load();
}

void Form::Show() {
    if (visible_) {
        if (peer_) peer_->visibleChanged();  // shown again: the peer may raise it
        return;
    }
    // Set before the peer is told, so that a peer asking Visible() during the call sees the new
    // state. Hide keeps the same order.
    visible_ = true;
    if (peer_) peer_->visibleChanged();
}

void Form::Hide() {
    if (!visible_) return;
    visible_ = false;
    if (peer_) peer_->visibleChanged();
}

// Any non-zero value left by the handler refuses the request; without a handler the answer is
// true. The peer and the visible flag are not touched here.
bool Form::requestUnload() {
    int cancel = 0;
    if (Unload) Unload(cancel);
    return cancel == 0;
}

// The setters narrow to single precision before storing, so the double field holds exactly the
// value that the getter returns.
void Form::setLeft(double v) { left_ = static_cast<float>(v); if (peer_) peer_->placeChanged(); }
void Form::setTop(double v) { top_ = static_cast<float>(v); if (peer_) peer_->placeChanged(); }
void Form::setWidth(double v) { width_ = static_cast<float>(v); if (peer_) peer_->placeChanged(); }
void Form::setHeight(double v) { height_ = static_cast<float>(v); if (peer_) peer_->placeChanged(); }
// Both coordinates change before the single notification, so the peer does not place the window at
// the new left with the old top.
void Form::Move(double left, double top) {
    left_ = static_cast<float>(left);
    top_ = static_cast<float>(top);
    if (peer_) peer_->placeChanged();
}

void Form::placedBySystem(double left, double top) {
    left_ = static_cast<float>(left);
    top_ = static_cast<float>(top);
}

// Until the peer exists the frame counts as 0, and the client size equals the outer size.
float Form::ScaleWidth() const {
    const int frame = peer_ ? peer_->frameWidthPx() : 0;
    return static_cast<float>(width_ - frame * tppX());
}
float Form::ScaleHeight() const {
    const int frame = peer_ ? peer_->frameHeightPx() : 0;
    return static_cast<float>(height_ - frame * tppY());
}

std::uintptr_t Form::hWnd() const { return peer_ ? peer_->hWnd() : 0; }

void Form::PopupMenu(Menu& menu) {
    if (peer_) peer_->popupMenu(menu);
}

void Form::PaintPictureErase(const Surface& picture, double destX, double destY, double srcX, double srcY) {
    const int dx = static_cast<int>(std::lround(destX / tppX())), dy = static_cast<int>(std::lround(destY / tppY()));
    const int sx = static_cast<int>(std::lround(srcX / tppX())), sy = static_cast<int>(std::lround(srcY / tppY()));
    // The corners only fix the shift between the surfaces: destination pixel 2 and source pixel 5
    // give 3, so image column x is combined with source column x + 3.
    image_.paintErase(picture, sx - dx, sy - dy);
    drawingChanged();
}

void Form::render(Surface& out) const {
    // A picture box paints every pixel of its rectangle (its back colour under what its
    // image leaves out): over the whole surface, nothing of the form shows under it.
    const bool covered = std::any_of(children.begin(), children.end(), [&](const Control* c) {
        const PixelRect r = c->pixelRect();
        return c->kind == Kind::PictureBox && c->Visible() && r.left <= 0 && r.top <= 0 && r.right >= out.width() &&
               r.bottom >= out.height();
    });
    if (!covered) {
        if (AutoRedraw && !image_.empty())
            out.draw(image_, 0, 0);
        else
            out.fill(BackColor);
    }
    // Later controls cover earlier ones. The search in hit depends on this order, so the two must
    // change together.
    for (const Control* c : children) {
        if (!c->Visible()) continue;
        switch (c->kind) {
        case Kind::PictureBox: static_cast<const PictureBox*>(c)->paint(out); break;
        case Kind::Shape: static_cast<const Shape*>(c)->paint(out); break;
        case Kind::Image: {
            auto* im = static_cast<const Image*>(c);
            const PixelRect r = im->pixelRect();
            out.draw(im->picture(), r.left, r.top, im->transparent(), im->key());
            break;
        }
        case Kind::Line: {
            auto* ln = static_cast<const Line*>(c);
            const int x1 = static_cast<int>(std::lround(ln->X1 / tppX())), x2 = static_cast<int>(std::lround(ln->X2 / tppX()));
            const int y1 = static_cast<int>(std::lround(ln->Y1 / tppY())), y2 = static_cast<int>(std::lround(ln->Y2 / tppY()));
            // The ends may come in either order and fillRect leaves out its right and bottom edge:
            // a horizontal line from pixel 10 to pixel 4 fills columns 4 to 10, one row high.
            out.fillRect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1, ln->BorderColor);
            break;
        }
        default: break;  // labels' texts and native controls are drawn by the peer
        }
    }
}

namespace {
// The last control drawn is tried first. A picture box gives way to a matching control inside it,
// and answers itself if there is none; a box that is hidden, takes no mouse or does not contain
// the point also keeps its children out of the search.
Control* hit(const std::vector<Control*>& children, int x, int y) {
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        Control* c = *it;
        if (!c->Visible() || !c->takesMouse() || !c->pixelRect().contains(x, y)) continue;
        if (c->kind == Kind::PictureBox) {
            if (Control* inner = hit(static_cast<PictureBox*>(c)->children, x, y)) return inner;
        }
        return c;
    }
    return nullptr;
}
}  // namespace

Control* Form::controlAt(int xPx, int yPx) const { return hit(children, xPx, yPx); }

void Form::mouseInput(Mouse what, int button, int buttons, int shift, int xPx, int yPx) {
    // Kept apart because what may become Down below, while secondPress_ must still record the
    // double-click.
    const bool second = what == Mouse::DoubleClick;
    if (second) {
        // The second press of a double-click is a plain press for whatever has no
        // double-click handler.
        const Control* under = controlAt(xPx, yPx);
        if (!under || !under->DblClick) what = Mouse::Down;
    }
    // The test on buttons holds when the pressed button is the sole one down, so another button
    // pressed during a drag does not change who holds the press.
    if ((what == Mouse::Down || what == Mouse::DoubleClick) && buttons == button) {
        // A first press: whatever is under it takes this press and the moves that follow.
        pressed_ = controlAt(xPx, yPx);
        pressedSurface_ = pressed_ == nullptr;
        secondPress_ = second;
    }
    // A null pressed_ alone is ambiguous; pressedSurface_ tells a press on the bare form from no
    // press, so a drag begun on the form stays with it over controls.
    const bool held = pressed_ || pressedSurface_;
    const bool free = (what == Mouse::Move && buttons == 0) || !held;
    dispatch(free ? controlAt(xPx, yPx) : pressed_, what, button, buttons, shift, xPx, yPx);
    // Cleared after dispatch, which still reads secondPress_, and not before the last button is
    // up.
    if (what == Mouse::Up && buttons == 0) {
        pressed_ = nullptr;
        pressedSurface_ = false;
        secondPress_ = false;
    }
}

void Form::dispatch(Control* target, Mouse what, int button, int buttons, int shift, int xPx, int yPx) {
    // Coordinates in the scale of the control (a picture box's own scale) or of the form.
    float x, y;
    if (target && target->kind == Kind::PictureBox) {
        auto* box = static_cast<PictureBox*>(target);
        const PixelRect r = box->pixelRect();
        x = static_cast<float>((xPx - r.left) * tppX() / box->unitX());
        y = static_cast<float>((yPx - r.top) * tppY() / box->unitY());
    } else if (target) {
        const PixelRect r = target->pixelRect();
        // Measured from the control's own corner but in its container's units: 10 pixels in, at 15
        // twips per pixel, is 150 on a form, whose unit is 1.
        x = static_cast<float>((xPx - r.left) * tppX() / target->parent().unitX());
        y = static_cast<float>((yPx - r.top) * tppY() / target->parent().unitY());
    } else {
        x = static_cast<float>(xPx * tppX());
        y = static_cast<float>(yPx * tppY());
    }
    const MouseHandler* handler = nullptr;
    switch (what) {
    case Mouse::Down: handler = target ? &target->MouseDown : &MouseDown; break;
    case Mouse::Move: handler = target ? &target->MouseMove : &MouseMove; break;
    case Mouse::Up: handler = target ? &target->MouseUp : &MouseUp; break;
    case Mouse::DoubleClick:
        // The handler is tested again because a held press can make the target differ from the
        // control under the pointer.
        if (target && target->DblClick) target->DblClick();
        return;
    }
    const int state = what == Mouse::Move ? buttons : button;
    // The pointer is set by now, since the one case that leaves it null has returned; the function
    // it points at may still be empty.
    if (*handler) (*handler)(state, shift, x, y);
    // A double-click clicks once: the release of its second press is no click.
    if (what == Mouse::Up && target && target->Click && !secondPress_ && target->pixelRect().contains(xPx, yPx))
        target->Click();
}

void Form::controlChanged(Control& c) {
    if (peer_) peer_->controlChanged(c);
}

void Form::drawingChanged() {
    if (peer_) peer_->repaint();
}

}  // namespace forms
