// The controls of the forms run time. Each keeps its state portably and tells its
// form's peer when something the window shows has changed.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "forms/colour.h"
#include "forms/surface.h"

namespace forms {

class Form;
class Container;

enum class Kind { CheckBox, HScrollBar, Label, Line, Shape, Image, PictureBox, Timer };

// Mouse pointer values.
constexpr int vbDefault = 0;
constexpr int vbHourglass = 11;
constexpr int vbCustom = 99;

// Scale modes of a container.
constexpr int vbTwips = 1;
constexpr int vbPixels = 3;

// Mouse buttons as the events report them.
constexpr int vbLeftButton = 1;
constexpr int vbRightButton = 2;
constexpr int vbMiddleButton = 4;

using MouseHandler = std::function<void(int Button, int Shift, float X, float Y)>;
using Handler = std::function<void()>;

struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

class Control {
public:
    Control(Container& parent, Kind kind, std::string name);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const Kind kind;
    const std::string Name;
    Container& parent() const { return parent_; }
    Form& form() const;

    // Geometry in the container's scale units.
    float Left() const;
    float Top() const;
    float Width() const;
    float Height() const;
    void setLeft(double v);
    void setTop(double v);
    void setWidth(double v);
    void setHeight(double v);
    void Move(double left, double top, double width, double height);

    bool Visible() const { return visible_; }
    void setVisible(bool v);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool v);
    int MousePointer() const { return mousePointer_; }
    void setMousePointer(int v);

    std::string ToolTipText;
    // The resource id of the control's own cursor, shown while MousePointer is 99.
    int MouseIcon = 0;

    // Where the control lies in its form's client area, in pixels.
    PixelRect pixelRect() const;
    // Whether a press on it goes to it (shapes and lines pass it to what lies beneath).
    bool takesMouse() const { return kind != Kind::Shape && kind != Kind::Line && kind != Kind::Timer; }

    MouseHandler MouseDown, MouseMove, MouseUp;
    Handler Click, DblClick;

protected:
    void changed();  // tells the peer the control's own state changed
    void redraw();   // tells the peer the drawing changed

    // Geometry in twips from the container's client origin.
    double leftTw_ = 0, topTw_ = 0, widthTw_ = 0, heightTw_ = 0;

private:
    Container& parent_;
    bool visible_ = true;
    bool enabled_ = true;
    int mousePointer_ = vbDefault;
};

// A form or a picture box: what controls are laid out in.
class Container {
public:
    virtual ~Container() = default;
    virtual Form& owningForm() = 0;
    // Twips per scale unit across and down.
    virtual double unitX() const = 0;
    virtual double unitY() const = 0;
    // The container's client origin in its form's client area, in pixels.
    virtual int originXPx() const = 0;
    virtual int originYPx() const = 0;
    std::vector<Control*> children;  // in z-order, bottom first
};

class CheckBox : public Control {
public:
    CheckBox(Container& parent, std::string name, std::string caption, int value);
    std::string Caption;
    Colour BackColor = 0x00FFFFFF, ForeColor = 0;
    int Value() const { return value_; }
    // 0, 1 or 2; any other value is rejected as a failure. A change runs Click.
    void setValue(int v);
    // The user's click: 0 becomes 1, 1 and 2 become 0.
    void userClick();

private:
    int value_;
};

class HScrollBar : public Control {
public:
    HScrollBar(Container& parent, std::string name, int min, int max, int value);
    const int Min, Max;
    int SmallChange = 1, LargeChange = 1;
    int Value() const { return value_; }
    // Rejects a value outside Min..Max as a failure. A change runs Change.
    void setValue(int v);
    // The user dragging the thumb: the value follows and Scroll runs.
    void userScroll(int v);
    // The user's arrow or trough click, or the end of a thumb drag: the value becomes v
    // (kept inside Min..Max) and Change runs when it differs from the value before.
    void userChange(int v);
    Handler Change, Scroll;

private:
    int value_;
    int beforeDrag_;
    bool dragging_ = false;
};

class Label : public Control {
public:
    Label(Container& parent, std::string name, std::string caption);
    std::string Caption;
    Colour ForeColor = 0;
    enum Align { LeftJustify = 0, RightJustify = 1, Center = 2 } Alignment = LeftJustify;
    std::string FontName = "Arial";
    float FontSize = 9;
    bool FontBold = false, FontUnderline = false;
    // The text to show: a doubled ampersand shows as one.
    std::string displayText() const;
};

class Line : public Control {
public:
    Line(Container& parent, std::string name, double x1, double y1, double x2, double y2, Colour colour);
    Colour BorderColor;
    double X1, Y1, X2, Y2;  // twips of the container
};

class Shape : public Control {
public:
    Shape(Container& parent, std::string name);
    int BorderStyle = 1;  // 0 transparent
    int FillStyle = 1;    // 0 solid, 1 transparent
    int DrawMode = 13;    // 9 mask pen, 13 copy pen
    Colour BorderColor = 0, FillColor = 0;
    void setFillColor(Colour c);
    // Paints the shape onto `out` at its pixel place.
    void paint(Surface& out) const;
};

class Image : public Control {
public:
    Image(Container& parent, std::string name);
    // Sets the picture; the image sizes itself to it.
    void setPicture(Surface picture, bool transparent, Colour key = 0);
    const Surface& picture() const { return picture_; }
    bool transparent() const { return transparent_; }
    Colour key() const { return key_; }

private:
    Surface picture_;
    bool transparent_ = false;
    Colour key_ = 0;
};

class Timer : public Control {
public:
    Timer(Container& parent, std::string name, long interval);
    long Interval() const { return interval_; }
    // Accepts 0 to 65535 ms (0 stops the ticks); anything else is a failure.
    void setInterval(long ms);
    // Whether the timer should be ticking now: enabled, with an interval above 0.
    bool ticking() const { return Enabled() && interval_ > 0; }
    Handler Tick;  // its Timer event

private:
    long interval_;
};

class PictureBox : public Control, public Container {
public:
    PictureBox(Container& parent, std::string name);
    bool AutoRedraw = true;
    bool AutoSize = true;
    int BorderStyle = 0;
    Colour BackColor = 0x00FFFFFF;
    Colour FillColor = 0x00FFFFFF;
    int FillStyle = 0;

    // The picture; with AutoSize the box takes its size.
    void setPicture(Surface picture, bool transparent = false, Colour key = 0);
    const Surface& picture() const { return picture_; }
    // The persistent image: the picture plus what was drawn on it (a copy).
    Surface image() const;

    int ScaleMode() const { return scaleMode_; }
    void setScaleMode(int mode);
    float ScaleWidth() const;
    float ScaleHeight() const;
    // The device context holding the persistent image.
    std::uintptr_t hDC();

    // Clears what was drawn at run time: the picture shows again.
    void Cls();
    // A circle at (x, y) of radius r in scale units: its outline in `colour`, its
    // inside by the fill style and fill colour.
    void Circle(double x, double y, double r, Colour colour);

    // Composes the box and the controls inside it onto `out` at its pixel place.
    void paint(Surface& out) const;

    Form& owningForm() override { return form(); }
    double unitX() const override;
    double unitY() const override;
    int originXPx() const override { return pixelRect().left; }
    int originYPx() const override { return pixelRect().top; }

private:
    // Sets one pixel of the persistent image.
    void plot(int x, int y, Colour c);

    Surface picture_;
    // What was drawn since the last Cls: the pixels set, in order, over the picture (the
    // snow is a few hundred dots over a large picture); once they grow too many, one full
    // image instead.
    std::vector<std::pair<std::uint32_t, Colour>> drawn_;
    Surface dense_;
    bool transparent_ = false;
    Colour key_ = 0;
    int scaleMode_ = vbTwips;
};

class MenuItem {
public:
    MenuItem(std::string caption, int index = -1) : Caption(std::move(caption)), Index(index) {}
    std::string Caption;  // "-" is a separator
    int Index;
    Handler Click;
    bool separator() const { return Caption == "-"; }
};

class Menu {
public:
    explicit Menu(std::string caption) : Caption(std::move(caption)) {}
    std::string Caption;
    bool Visible = false;
    std::vector<MenuItem*> items;  // in order
};

}  // namespace forms
