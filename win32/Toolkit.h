// The forms run time realised with real windows.
#pragma once
#include "win32/winapi.h"

#include "forms/toolkit.h"

namespace win32 {

class Toolkit : public forms::Toolkit {
public:
    explicit Toolkit(HINSTANCE instance);
    ~Toolkit() override;
    Toolkit(const Toolkit&) = delete;
    Toolkit& operator=(const Toolkit&) = delete;
    std::unique_ptr<forms::FormPeer> createPeer(forms::Form& form) override;
    void DoEvents() override;
    void End() override;
    float TwipsPerPixelX() override { return tppX_; }
    float TwipsPerPixelY() override { return tppY_; }

    HINSTANCE instance() const { return instance_; }
    // Runs the message loop until the process ends.
    static int Run();

    // The program's main window: the first form's. Its close request ends the program,
    // and it owns what a floating window pops up.
    HWND mainWindow() const { return mainWindow_; }
    // The hidden window that owns the forms kept off the taskbar.
    HWND owner() const { return owner_; }
    void windowCreated(HWND hwnd) {
        if (!mainWindow_) mainWindow_ = hwnd;
    }

private:
    static void dispatch(MSG& msg);

    HINSTANCE instance_;
    HWND mainWindow_ = nullptr;
    HWND owner_ = nullptr;
    float tppX_, tppY_;
};

}  // namespace win32
