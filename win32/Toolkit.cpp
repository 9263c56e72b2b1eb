#include "win32/Toolkit.h"

#include <commctrl.h>

#include "win32/FormWindow.h"

namespace win32 {

Toolkit::Toolkit(HINSTANCE instance) : instance_(instance) {
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&icc);
    HDC screen = ::GetDC(nullptr);
    const int dpiX = ::GetDeviceCaps(screen, LOGPIXELSX), dpiY = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    tppX_ = 1440.0f / static_cast<float>(dpiX > 0 ? dpiX : 96);
    tppY_ = 1440.0f / static_cast<float>(dpiY > 0 ? dpiY : 96);

    // The program's own hidden window: the forms kept off the taskbar are owned by it.
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = ::DefWindowProcA;
    wc.hInstance = instance;
    wc.lpszClassName = "glimmerack-owner";
    ::RegisterClassExA(&wc);
    owner_ = ::CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
}

Toolkit::~Toolkit() {
    if (owner_) ::DestroyWindow(owner_);
}

std::unique_ptr<forms::FormPeer> Toolkit::createPeer(forms::Form& form) {
    return std::make_unique<FormWindow>(*this, form);
}

void Toolkit::DoEvents() {
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        dispatch(msg);
    }
}

void Toolkit::dispatch(MSG& msg) {
    // Tab and the arrow keys move the focus between the controls of the active window.
    if (msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST) {
        HWND active = ::GetActiveWindow();
        if (active && ::IsDialogMessageA(active, &msg)) return;
    }
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
}

void Toolkit::End() { ::ExitProcess(0); }

int Toolkit::Run() {
    MSG msg;
    while (::GetMessageA(&msg, nullptr, 0, 0) > 0) dispatch(msg);
    return static_cast<int>(msg.wParam);
}

}  // namespace win32
