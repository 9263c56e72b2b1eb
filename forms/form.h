// A form of the run time: a top-level window with its controls, created on first
// reference, hidden until shown.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "forms/clock.h"
#include "forms/controls.h"
#include "forms/toolkit.h"

namespace forms {

// The run time's services, shared by every form of one program.
struct Runtime {
    Toolkit& toolkit;
    Clock& clock;
    Random& random;
};

class Form : public Container {
public:
    Form(Runtime& runtime, std::string name);
    ~Form() override;

    Runtime& rt;
    const std::string Name;

    // Design properties, read by the peer when it creates the window.
    int BorderStyle = 0;  // 0 none, 1 fixed single
    std::string Caption;
    bool ControlBox = false;
    bool ShowInTaskbar = false;
    bool AutoRedraw = false;
    Colour BackColor = 0x00C0C0C0;
    int Icon = 0;  // resource id of its icon, 0 for none
    bool DefaultPosition = false;  // placed by the system when first shown
    // A floating tool window: shown, raised and clicked without ever taking the focus
    // from the window the user works in.
    bool Floating = false;

    // Sets the outer size from a designed client size, once the border is known.
    void designClientSize(double width, double height);

    // Creates the peer and runs Load. Called once by the program's first reference.
    void create();
    bool created() const { return peer_ != nullptr; }

    void Show();
    void Hide();
    bool Visible() const { return visible_; }
    // A request to close the window: Unload runs and may cancel it. Returns whether the
    // form was unloaded (the program's forms always cancel).
    bool requestUnload();

    // Position and outer size, twips.
    float Left() const { return static_cast<float>(left_); }
    float Top() const { return static_cast<float>(top_); }
    float Width() const { return static_cast<float>(width_); }
    float Height() const { return static_cast<float>(height_); }
    void setLeft(double v);
    void setTop(double v);
    void setWidth(double v);
    void setHeight(double v);
    void Move(double left, double top);
    // The system moved the window: the form takes the new place without moving it again.
    void placedBySystem(double left, double top);
    // The client area, twips.
    float ScaleWidth() const;
    float ScaleHeight() const;

    std::uintptr_t hWnd() const;

    // Pops a menu up at the mouse pointer.
    void PopupMenu(Menu& menu);

    // The persistent image of the form's surface (with AutoRedraw), client size.
    Surface& image() { return image_; }
    // SRCERASE paint of a picture onto the persistent image, corners in twips.
    void PaintPictureErase(const Surface& picture, double destX, double destY, double srcX, double srcY);

    // Composes what the window's client area shows, but for the texts of labels and the
    // native controls, which the peer draws.
    void render(Surface& out) const;

    // Mouse input from the peer, client pixels. Routes to the control under the pointer
    // (or the one that took the press), in that control's scale units.
    enum class Mouse { Down, Move, Up, DoubleClick };
    void mouseInput(Mouse what, int button, int buttons, int shift, int xPx, int yPx);
    // The control under the point that takes mouse input, or null for the bare surface.
    Control* controlAt(int xPx, int yPx) const;

    // Called by controls.
    void controlChanged(Control& c);
    void drawingChanged();

    FormPeer* peer() const { return peer_.get(); }

    // Container.
    Form& owningForm() override { return *this; }
    double unitX() const override { return 1; }
    double unitY() const override { return 1; }
    int originXPx() const override { return 0; }
    int originYPx() const override { return 0; }

    float tppX() const { return rt.toolkit.TwipsPerPixelX(); }
    float tppY() const { return rt.toolkit.TwipsPerPixelY(); }

    // Events of the form itself.
    Handler Load;
    std::function<void(int& Cancel)> Unload;
    MouseHandler MouseDown, MouseMove, MouseUp;

private:
    void dispatch(Control* target, Mouse what, int button, int buttons, int shift, int xPx, int yPx);

    std::unique_ptr<FormPeer> peer_;
    bool visible_ = false;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    Surface image_;
    double designClientWidth_ = 0, designClientHeight_ = 0;
    Control* pressed_ = nullptr;  // the control that took the last press
    bool pressedSurface_ = false;
    bool secondPress_ = false;  // the press held is the second of a double-click
};

// Lazily created form: the first reference creates it and runs its Load before
// the reference completes.
template <class F>
class FormRef {
public:
    template <class... Args>
    F& get(Args&... args) {
        if (!form_) {
            form_ = std::make_unique<F>(args...);
            form_->create();
        }
        return *form_;
    }
    bool exists() const { return form_ != nullptr; }

private:
    std::unique_ptr<F> form_;
};

}  // namespace forms
