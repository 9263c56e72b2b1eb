// The port between the forms run time and the windowing system. The Win32 layer
// realises it with real windows; tests use a recording double.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace forms {

class Form;
class Control;
class PictureBox;
class Menu;

// The native side of one form. The run time calls these after it has changed the
// portable state; the peer brings the window in line with it.
class FormPeer {
public:
    virtual ~FormPeer() = default;
    // The window handle (0 when there is no real window).
    virtual std::uintptr_t hWnd() const = 0;
    // Left, Top, Width or Height changed.
    virtual void placeChanged() = 0;
    // Visible changed.
    virtual void visibleChanged() = 0;
    // Something drawn changed (a picture, a shape, the persistent image).
    virtual void repaint() = 0;
    // A control's own state changed: value, enabled, visibility, mouse pointer, a
    // timer's interval or switch.
    virtual void controlChanged(Control& control) = 0;
    // A device context whose bitmap holds the picture box's persistent image as it is
    // now, owned by the peer; 0 when there is none. It is lent for reading at once: it
    // stays valid until the next call, or until the program next waits for messages,
    // when the peer frees it.
    virtual std::uintptr_t dcOf(PictureBox& box) = 0;
    // Pops the menu up at the mouse pointer with the platform's defaults; returns when
    // the menu is closed, after the chosen item's Click has run.
    virtual void popupMenu(Menu& menu) = 0;
    // The border around the client area, in pixels: outer width minus inner width, and
    // outer height minus inner height.
    virtual int frameWidthPx() const = 0;
    virtual int frameHeightPx() const = 0;
};

class Toolkit {
public:
    virtual ~Toolkit() = default;
    // Creates the native side of a form, hidden. Called once per form, before its Load.
    virtual std::unique_ptr<FormPeer> createPeer(Form& form) = 0;
    // Runs the pending messages once.
    virtual void DoEvents() = 0;
    // Ends the process at once; no Unload handler runs. A test double records it.
    virtual void End() = 0;
    // The screen's twips per pixel (1440 / DPI).
    virtual float TwipsPerPixelX() = 0;
    virtual float TwipsPerPixelY() = 0;
};

}  // namespace forms
