// One top-level window for one form of the run time: it paints the form's composed
// surface and its labels, hosts the native check boxes and scroll bars, runs the
// form's timers and hands mouse input to the form.
#pragma once
#include "win32/winapi.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "forms/form.h"
#include "win32/handles.h"

namespace win32 {

class Toolkit;

class FormWindow : public forms::FormPeer {
public:
    FormWindow(Toolkit& toolkit, forms::Form& form);
    ~FormWindow() override;

    std::uintptr_t hWnd() const override { return reinterpret_cast<std::uintptr_t>(hwnd_); }
    void placeChanged() override;
    void visibleChanged() override;
    void repaint() override;
    void controlChanged(forms::Control& control) override;
    std::uintptr_t dcOf(forms::PictureBox& box) override;
    void popupMenu(forms::Menu& menu) override;
    int frameWidthPx() const override { return frameW_; }
    int frameHeightPx() const override { return frameH_; }

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    LRESULT handle(UINT msg, WPARAM wp, LPARAM lp);
    void compose();
    void blit(HDC dc);
    void frame();
    void paint();
    void hide();
    void mouse(forms::Form::Mouse what, int button, WPARAM wp, LPARAM lp);
    bool setCursor();
    HCURSOR cursorFor(const forms::Control* control);
    HFONT fontFor(const std::string& name, float size, bool bold, bool underline);
    void createNativeControls();
    void syncNative(forms::Control& control);
    void syncTimer(forms::Timer& timer);
    void syncTool(forms::Control& control);
    forms::Control* nativeControl(HWND child) const;
    // Runs one handler of the program; a failure it leaves unhandled ends that handler.
    template <class F>
    void run(F&& f);

    Toolkit& toolkit_;
    forms::Form& form_;
    HWND hwnd_ = nullptr;
    HWND tooltip_ = nullptr;
    HWND focus_ = nullptr;  // the control that had the keyboard focus when the window was left
    int frameW_ = 0, frameH_ = 0;
    bool shownOnce_ = false;
    bool settling_ = false;  // just shown: a move the system makes is undone
    bool clickMayDouble_ = false;
    HDC ownDC_ = nullptr;        // the class's own DC, kept for the window's life
    bool framePosted_ = false;   // a frame message waits in the queue
    bool frameStale_ = true;     // the canvas lags behind the form
    DibCanvas canvas_;           // the composed frame, in the window's DIB
    std::map<forms::Control*, HWND> native_;
    std::map<forms::Control*, GdiObject<HBRUSH>> brushes_;
    std::vector<forms::Timer*> timers_;
    std::vector<forms::Control*> tools_;
    std::unique_ptr<DibCanvas> dcCanvas_;  // lent out by dcOf()
    std::map<std::string, GdiObject<HFONT>> fonts_;
    std::map<int, HCURSOR> cursors_;
    std::map<const forms::Control*, int> pointers_;
};

}  // namespace win32
