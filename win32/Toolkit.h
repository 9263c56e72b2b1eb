// The forms run time realised with real windows.
#pragma once
#include "win32/winapi.h"

#include "forms/toolkit.h"

namespace win32 {

class Toolkit : public forms::Toolkit {
public:
    explicit Toolkit(HINSTANCE instance);
    std::unique_ptr<forms::FormPeer> createPeer(forms::Form& form) override;
    void DoEvents() override;
    void End() override;
    float TwipsPerPixelX() override { return tppX_; }
    float TwipsPerPixelY() override { return tppY_; }

    HINSTANCE instance() const { return instance_; }
    // Runs the message loop until the process ends.
    static int Run();

private:
    static void dispatch(MSG& msg);

public:

private:
    HINSTANCE instance_;
    float tppX_, tppY_;
};

}  // namespace win32
