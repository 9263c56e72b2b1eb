#include "win32/FormWindow.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "win32/Toolkit.h"

namespace win32 {

namespace {

constexpr UINT_PTR kDeferredHide = 0x7F00;
constexpr UINT_PTR kSettled = 0x7F01;
// How long after a window is shown a move that the system makes is the window
// manager placing the new window, not the user moving it.
constexpr UINT kSettleMs = 2000;
// Posted by repaint(): compose the frame and put it on the screen.
constexpr UINT kFrameMessage = WM_APP + 1;
// Posted by dcOf(): the bitmap it lent out is no longer needed.
constexpr UINT kReleaseDC = WM_APP + 2;
// Posted to put the window back where its form stands.
constexpr UINT kReplaceMessage = WM_APP + 3;

// Twips to pixels. A place beyond what a window's coordinates hold, or no number at
// all, stands as far off as Windows can still add a window's size to.
int px(double twips, float tpp) {
    constexpr double kFar = 1 << 30;
    const double v = twips / tpp;
    if (!(v > -kFar)) return -static_cast<int>(kFar);
    if (!(v < kFar)) return static_cast<int>(kFar);
    return static_cast<int>(std::lround(v));
}

// VB-style button state from the message's key flags.
int buttonsOf(WPARAM wp) {
    return ((wp & MK_LBUTTON) ? forms::vbLeftButton : 0) | ((wp & MK_RBUTTON) ? forms::vbRightButton : 0) |
           ((wp & MK_MBUTTON) ? forms::vbMiddleButton : 0);
}
int shiftOf(WPARAM wp) {
    return ((wp & MK_SHIFT) ? 1 : 0) | ((wp & MK_CONTROL) ? 2 : 0) | ((::GetKeyState(VK_MENU) < 0) ? 4 : 0);
}

DWORD styleOf(const forms::Form& f) {
    DWORD style = WS_POPUP | WS_CLIPCHILDREN;
    if (f.BorderStyle == 1) style |= WS_BORDER;
    return style;
}
DWORD exStyleOf(const forms::Form& f) { return f.ShowInTaskbar ? WS_EX_APPWINDOW : WS_EX_TOOLWINDOW; }

template <class Visit>
void eachControl(const std::vector<forms::Control*>& children, Visit&& visit) {
    for (forms::Control* c : children) {
        visit(*c);
        if (c->kind == forms::Kind::PictureBox) eachControl(static_cast<forms::PictureBox*>(c)->children, visit);
    }
}

std::string classNameOf(const forms::Form& f) {
    std::string name = "glimmerack-";
    for (char ch : f.Name) name += static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
    return name;
}

}  // namespace

template <class F>
void FormWindow::run(F&& f) {
    try {
        f();
    } catch (...) {
        // A failure no handler dealt with ends that handler; the program goes on.
    }
}

FormWindow::FormWindow(Toolkit& toolkit, forms::Form& form) : toolkit_(toolkit), form_(form) {
    const std::string cls = classNameOf(form);
    static std::set<std::string> registered;
    if (!registered.count(cls)) {
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof wc;
        // A DC of its own, fetched once and kept: a frame drawn on it outside WM_PAINT
        // costs no rebuild of a shaped window's visible region.
        wc.style = CS_DBLCLKS | CS_OWNDC;
        wc.lpfnWndProc = &FormWindow::Proc;
        wc.hInstance = toolkit.instance();
        wc.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
        if (form.Icon) wc.hIcon = ::LoadIconA(toolkit.instance(), MAKEINTRESOURCEA(form.Icon));
        wc.lpszClassName = cls.c_str();
        ::RegisterClassExA(&wc);
        registered.insert(cls);
    }
    RECT frame{0, 0, 0, 0};
    ::AdjustWindowRectEx(&frame, styleOf(form), FALSE, exStyleOf(form));
    frameW_ = frame.right - frame.left;
    frameH_ = frame.bottom - frame.top;

    const float tx = toolkit.TwipsPerPixelX(), ty = toolkit.TwipsPerPixelY();
    ::CreateWindowExA(exStyleOf(form), cls.c_str(), form.Caption.c_str(), styleOf(form), px(form.Left(), tx),
                      px(form.Top(), ty), px(form.Width(), tx), px(form.Height(), ty),
                      form.ShowInTaskbar ? nullptr : toolkit.owner(), nullptr, toolkit.instance(), this);
    toolkit.windowCreated(hwnd_);
    createNativeControls();
}

FormWindow::~FormWindow() {
    if (hwnd_) {
        ::SetWindowLongPtrA(hwnd_, GWLP_USERDATA, 0);
        ::DestroyWindow(hwnd_);
    }
}

void FormWindow::createNativeControls() {
    HFONT font = fontFor("Arial", 9, false, false);
    eachControl(form_.children, [&](forms::Control& c) {
        if (c.kind == forms::Kind::CheckBox) {
            auto& box = static_cast<forms::CheckBox&>(c);
            native_[&c] = ::CreateWindowExA(0, "BUTTON", box.Caption.c_str(), WS_CHILD | WS_TABSTOP | BS_3STATE, 0, 0,
                                            0, 0, hwnd_, nullptr, toolkit_.instance(), nullptr);
        } else if (c.kind == forms::Kind::HScrollBar) {
            native_[&c] = ::CreateWindowExA(0, "SCROLLBAR", "", WS_CHILD | WS_TABSTOP | SBS_HORZ, 0, 0, 0, 0, hwnd_,
                                            nullptr, toolkit_.instance(), nullptr);
        } else if (c.kind == forms::Kind::Timer) {
            timers_.push_back(static_cast<forms::Timer*>(&c));
        }
    });
    for (auto& [control, child] : native_) {
        ::SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        if (control->kind == forms::Kind::CheckBox) {
            auto* box = static_cast<forms::CheckBox*>(control);
            brushes_[control].reset(::CreateSolidBrush(box->BackColor));
        } else {
            auto* bar = static_cast<forms::HScrollBar*>(control);
            SCROLLINFO si{sizeof si, SIF_RANGE | SIF_PAGE, bar->Min, bar->Max, 0, 0, 0};
            ::SetScrollInfo(child, SB_CTL, &si, FALSE);
        }
        syncNative(*control);
    }
    for (forms::Timer* t : timers_) syncTimer(*t);

    eachControl(form_.children, [&](forms::Control& c) {
        if (!c.ToolTipText.empty()) tools_.push_back(&c);
    });
    if (!tools_.empty()) {
        tooltip_ = ::CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                     CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd_, nullptr, toolkit_.instance(),
                                     nullptr);
        for (size_t i = 0; i < tools_.size(); ++i) {
            TOOLINFOA ti{};
            ti.cbSize = TTTOOLINFOA_V2_SIZE;  // understood without a version 6 manifest
            // No TTF_SUBCLASS: a subclassed window pays for a property lookup on every
            // message, timer ticks included; handle() relays the mouse messages instead.
            ti.uFlags = 0;
            ti.hwnd = hwnd_;
            ti.uId = i + 1;
            ti.lpszText = const_cast<char*>(tools_[i]->ToolTipText.c_str());
            ::SendMessageA(tooltip_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&ti));
            syncTool(*tools_[i]);
        }
    }
}

void FormWindow::syncNative(forms::Control& c) {
    HWND child = native_[&c];
    const forms::PixelRect r = c.pixelRect();
    ::MoveWindow(child, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
    ::EnableWindow(child, c.Enabled());
    if (c.kind == forms::Kind::CheckBox) {
        const int v = static_cast<forms::CheckBox&>(c).Value();
        ::SendMessageA(child, BM_SETCHECK, v == 0 ? BST_UNCHECKED : (v == 1 ? BST_CHECKED : BST_INDETERMINATE), 0);
    } else {
        ::SetScrollPos(child, SB_CTL, static_cast<forms::HScrollBar&>(c).Value(), TRUE);
    }
    ::ShowWindow(child, c.Visible() ? SW_SHOWNA : SW_HIDE);
}

void FormWindow::syncTimer(forms::Timer& t) {
    for (size_t i = 0; i < timers_.size(); ++i) {
        if (timers_[i] != &t) continue;
        if (t.ticking())
            ::SetTimer(hwnd_, i + 1, static_cast<UINT>(t.Interval()), nullptr);
        else
            ::KillTimer(hwnd_, i + 1);
    }
}

void FormWindow::syncTool(forms::Control& c) {
    if (!tooltip_) return;
    for (size_t i = 0; i < tools_.size(); ++i) {
        if (tools_[i] != &c) continue;
        const forms::PixelRect r = c.pixelRect();
        TOOLINFOA ti{};
        ti.cbSize = TTTOOLINFOA_V2_SIZE;
        ti.hwnd = hwnd_;
        ti.uId = i + 1;
        if (c.Visible()) ti.rect = RECT{r.left, r.top, r.right, r.bottom};
        ::SendMessageA(tooltip_, TTM_NEWTOOLRECTA, 0, reinterpret_cast<LPARAM>(&ti));
    }
}

forms::Control* FormWindow::nativeControl(HWND child) const {
    for (const auto& [control, h] : native_)
        if (h == child) return control;
    return nullptr;
}

void FormWindow::placeChanged() {
    if (!hwnd_) return;
    const float tx = toolkit_.TwipsPerPixelX(), ty = toolkit_.TwipsPerPixelY();
    ::SetWindowPos(hwnd_, nullptr, px(form_.Left(), tx), px(form_.Top(), ty), px(form_.Width(), tx),
                   px(form_.Height(), ty), SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::visibleChanged() {
    if (form_.Visible()) {
        ::KillTimer(hwnd_, kDeferredHide);
        if (!shownOnce_ && form_.DefaultPosition) {
            // A new window of its own: the middle of the work area.
            RECT work{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
            ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
            const float tx = toolkit_.TwipsPerPixelX(), ty = toolkit_.TwipsPerPixelY();
            const double w = form_.Width() / tx, h = form_.Height() / ty;
            form_.Move(std::floor((work.left + work.right - w) / 2) * tx, std::floor((work.top + work.bottom - h) / 2) * ty);
        }
        shownOnce_ = true;
        // Showing a form activates it, as any new window of a program; a floating window
        // is only shown, and a window shown again only raised, so neither takes the focus
        // from the user's work.
        const bool showing = !::IsWindowVisible(hwnd_);
        const bool activate = showing && !form_.Floating;
        if (showing && !form_.DefaultPosition) {
            // A window manager places a new window as it sees fit (on the screen, say);
            // a form that stands where the program put it goes back there.
            settling_ = true;
            ::SetTimer(hwnd_, kSettled, kSettleMs, nullptr);
        }
        ::SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0,
                       SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW | (activate ? 0 : SWP_NOACTIVATE));
    } else if (clickMayDouble_) {
        // Hidden by the first click of what may become a double-click: the window stays
        // on the screen for the double-click time, so that the second press reaches it.
        ::SetTimer(hwnd_, kDeferredHide, ::GetDoubleClickTime(), nullptr);
    } else {
        hide();
    }
}

void FormWindow::hide() {
    ::ShowWindow(hwnd_, SW_HIDE);
    // A hidden window keeps no frame: the options window is hidden nearly all day. It
    // is composed again when the window is shown.
    ::GdiFlush();
    canvas_.resize(0, 0);
    frameStale_ = true;
}

void FormWindow::repaint() {
    // One frame message until it is handled: a snow step draws 151 dots.
    frameStale_ = true;
    if (!hwnd_ || framePosted_) return;
    framePosted_ = ::PostMessageA(hwnd_, kFrameMessage, 0, 0) != FALSE;
}

void FormWindow::controlChanged(forms::Control& c) {
    if (native_.count(&c)) syncNative(c);
    if (c.kind == forms::Kind::Timer) syncTimer(static_cast<forms::Timer&>(c));
    syncTool(c);
    if (c.kind != forms::Kind::Timer && !native_.count(&c)) repaint();
    // A new mouse pointer shows at once when the mouse is over the window.
    auto& pointer = pointers_[&c];
    if (pointer != c.MousePointer()) {
        pointer = c.MousePointer();
        POINT pt;
        if (::GetCursorPos(&pt) && ::WindowFromPoint(pt) == hwnd_) setCursor();
    }
}

std::uintptr_t FormWindow::dcOf(forms::PictureBox& box) {
    const forms::Surface& image = box.image();
    if (!dcCanvas_) dcCanvas_ = std::make_unique<DibCanvas>();
    dcCanvas_->resize(image.width(), image.height());
    if (!dcCanvas_->bits()) return 0;
    ::GdiFlush();  // nothing batched may still be reading the bits
    std::copy_n(image.bits(), image.size(), dcCanvas_->bits());
    // The bitmap serves the reading that follows; it goes once the program waits for
    // messages again.
    ::PostMessageA(hwnd_, kReleaseDC, 0, 0);
    return reinterpret_cast<std::uintptr_t>(dcCanvas_->dc());
}

void FormWindow::popupMenu(forms::Menu& menu) {
    HMENU popup = ::CreatePopupMenu();
    for (size_t i = 0; i < menu.items.size(); ++i) {
        const forms::MenuItem* item = menu.items[i];
        if (item->separator())
            ::AppendMenuA(popup, MF_SEPARATOR, 0, nullptr);
        else
            ::AppendMenuA(popup, MF_STRING, i + 1, item->Caption.c_str());
    }
    POINT pt;
    ::GetCursorPos(&pt);
    // The menu closes on a click elsewhere only while its owner is the foreground
    // window. A floating window never takes the focus (under Wine, a window that was
    // once active is handed to the window manager, and hiding such a window on a bare
    // X server stalls the program for seconds), so the main window owns its menus.
    HWND owner = form_.Floating && toolkit_.mainWindow() ? toolkit_.mainWindow() : hwnd_;
    ::SetForegroundWindow(owner);
    const int chosen = ::TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY,
                                        pt.x, pt.y, 0, owner, nullptr);
    ::PostMessageA(owner, WM_NULL, 0, 0);
    ::DestroyMenu(popup);
    if (chosen > 0 && static_cast<size_t>(chosen) <= menu.items.size()) {
        forms::MenuItem* item = menu.items[static_cast<size_t>(chosen - 1)];
        if (item->Click) item->Click();
    }
}

HFONT FormWindow::fontFor(const std::string& name, float size, bool bold, bool underline) {
    const std::string key = name + "/" + std::to_string(size) + (bold ? "b" : "") + (underline ? "u" : "");
    auto& font = fonts_[key];
    if (!font) {
        const int dpi = static_cast<int>(std::lround(1440.0 / toolkit_.TwipsPerPixelY()));
        const int height = -static_cast<int>(std::lround(size * dpi / 72.0));
        font.reset(::CreateFontA(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, underline, FALSE, ANSI_CHARSET,
                                 OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                                 name.c_str()));
    }
    return font.get();
}

HCURSOR FormWindow::cursorFor(const forms::Control* c) {
    const int pointer = c ? c->MousePointer() : forms::vbDefault;
    int key = 0;
    if (pointer == forms::vbCustom && c->MouseIcon) key = c->MouseIcon;
    else if (pointer == forms::vbHourglass) key = -11;
    auto it = cursors_.find(key);
    if (it != cursors_.end()) return it->second;
    HCURSOR cursor = nullptr;
    if (key > 0) cursor = ::LoadCursorA(toolkit_.instance(), MAKEINTRESOURCEA(key));
    if (key == -11) cursor = ::LoadCursor(nullptr, IDC_WAIT);
    if (!cursor) cursor = ::LoadCursor(nullptr, IDC_ARROW);
    return cursors_[key] = cursor;
}

bool FormWindow::setCursor() {
    POINT pt;
    ::GetCursorPos(&pt);
    ::ScreenToClient(hwnd_, &pt);
    ::SetCursor(cursorFor(form_.controlAt(pt.x, pt.y)));
    return true;
}

void FormWindow::compose() {
    RECT client;
    ::GetClientRect(hwnd_, &client);
    const int w = client.right, h = client.bottom;
    canvas_.resize(w, h);
    frameStale_ = false;
    if (!canvas_.bits()) return;
    ::GdiFlush();  // the last frame's blit may still be reading the bits
    forms::Surface frame = forms::Surface::over(canvas_.bits(), w, h);
    form_.render(frame);
    HDC mem = canvas_.dc();
    ::SetBkMode(mem, TRANSPARENT);
    for (const forms::Control* c : form_.children) {
        if (c->kind != forms::Kind::Label || !c->Visible()) continue;
        const auto* label = static_cast<const forms::Label*>(c);
        const forms::PixelRect r = label->pixelRect();
        RECT rect{r.left, r.top, r.right, r.bottom};
        ScopedSelect font(mem, fontFor(label->FontName, label->FontSize, label->FontBold, label->FontUnderline));
        ::SetTextColor(mem, label->ForeColor);
        const UINT align = label->Alignment == forms::Label::Center      ? DT_CENTER
                           : label->Alignment == forms::Label::RightJustify ? DT_RIGHT
                                                                             : DT_LEFT;
        const std::string text = label->displayText();
        ::DrawTextA(mem, text.c_str(), static_cast<int>(text.size()), &rect, align | DT_WORDBREAK | DT_NOPREFIX);
    }
    ::GdiFlush();
}

void FormWindow::blit(HDC dc) {
    if (canvas_.bits()) ::BitBlt(dc, 0, 0, canvas_.width(), canvas_.height(), canvas_.dc(), 0, 0, SRCCOPY);
}

void FormWindow::frame() {
    // A hidden window draws nothing; it composes its frame when it is shown.
    framePosted_ = false;
    if (!frameStale_ || !::IsWindowVisible(hwnd_)) return;
    if (!ownDC_) ownDC_ = ::GetDC(hwnd_);  // the class's own: kept, never released
    if (!ownDC_) return;
    compose();
    blit(ownDC_);
}

void FormWindow::paint() {
    // The system asks: the window was shown, uncovered, moved or given a new outline.
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(hwnd_, &ps);
    RECT client;
    ::GetClientRect(hwnd_, &client);
    if (frameStale_ || canvas_.width() != client.right || canvas_.height() != client.bottom) compose();
    blit(dc);
    ::EndPaint(hwnd_, &ps);
}

void FormWindow::mouse(forms::Form::Mouse what, int button, WPARAM wp, LPARAM lp) {
    const int x = GET_X_LPARAM(lp), y = GET_Y_LPARAM(lp);
    const int buttons = buttonsOf(wp);
    if ((what == forms::Form::Mouse::Down || what == forms::Form::Mouse::DoubleClick) && ::GetCapture() != hwnd_)
        ::SetCapture(hwnd_);
    const forms::Control* under = form_.controlAt(x, y);
    clickMayDouble_ = what == forms::Form::Mouse::Up && under && under->DblClick;
    run([&] { form_.mouseInput(what, button, buttons, shiftOf(wp), x, y); });
    clickMayDouble_ = false;
    if (what == forms::Form::Mouse::Up && buttons == 0 && ::GetCapture() == hwnd_) ::ReleaseCapture();
}

LRESULT CALLBACK FormWindow::Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) {
        auto* self = static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTA*>(lp)->lpCreateParams);
        self->hwnd_ = hwnd;
        ::SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<FormWindow*>(::GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    return self ? self->handle(msg, wp, lp) : ::DefWindowProcA(hwnd, msg, wp, lp);
}

LRESULT FormWindow::handle(UINT msg, WPARAM wp, LPARAM lp) {
    using M = forms::Form::Mouse;
    if (tooltip_ && msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST) {
        MSG relayed{hwnd_, msg, wp, lp, 0, {0, 0}};
        ::SendMessageA(tooltip_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
    }
    switch (msg) {
    case WM_PAINT: paint(); return 0;
    case kFrameMessage: frame(); return 0;
    case kReleaseDC: dcCanvas_.reset(); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_WINDOWPOSCHANGED: {
        // A move the system made (not one the form asked for) becomes the form's place,
        // but for the window manager's placing of a window just shown, which is undone.
        const auto* pos = reinterpret_cast<const WINDOWPOS*>(lp);
        const float tx = toolkit_.TwipsPerPixelX(), ty = toolkit_.TwipsPerPixelY();
        if (!(pos->flags & SWP_NOMOVE) && (pos->x != px(form_.Left(), tx) || pos->y != px(form_.Top(), ty))) {
            if (settling_)
                ::PostMessageA(hwnd_, kReplaceMessage, 0, 0);
            else
                form_.placedBySystem(pos->x * tx, pos->y * ty);
        }
        break;
    }
    case kReplaceMessage: placeChanged(); return 0;
    case WM_MOUSEMOVE: mouse(M::Move, 0, wp, lp); return 0;
    case WM_LBUTTONDOWN: mouse(M::Down, forms::vbLeftButton, wp, lp); return 0;
    case WM_RBUTTONDOWN: mouse(M::Down, forms::vbRightButton, wp, lp); return 0;
    case WM_MBUTTONDOWN: mouse(M::Down, forms::vbMiddleButton, wp, lp); return 0;
    case WM_LBUTTONUP: mouse(M::Up, forms::vbLeftButton, wp, lp); return 0;
    case WM_RBUTTONUP: mouse(M::Up, forms::vbRightButton, wp, lp); return 0;
    case WM_MBUTTONUP: mouse(M::Up, forms::vbMiddleButton, wp, lp); return 0;
    case WM_LBUTTONDBLCLK: mouse(M::DoubleClick, forms::vbLeftButton, wp, lp); return 0;
    case WM_RBUTTONDBLCLK: mouse(M::Down, forms::vbRightButton, wp, lp); return 0;
    case WM_MBUTTONDBLCLK: mouse(M::Down, forms::vbMiddleButton, wp, lp); return 0;
    case WM_SETCURSOR:
        if (reinterpret_cast<HWND>(wp) == hwnd_ && LOWORD(lp) == HTCLIENT) return setCursor();
        break;
    case WM_TIMER:
        if (wp == kSettled) {
            ::KillTimer(hwnd_, kSettled);
            settling_ = false;
        } else if (wp == kDeferredHide) {
            ::KillTimer(hwnd_, kDeferredHide);
            if (!form_.Visible()) hide();
        } else if (wp >= 1 && wp <= timers_.size()) {
            forms::Timer* t = timers_[wp - 1];
            if (t->ticking() && t->Tick) run(t->Tick);
        }
        return 0;
    case WM_COMMAND:
        if (HIWORD(wp) == BN_CLICKED) {
            if (forms::Control* c = nativeControl(reinterpret_cast<HWND>(lp)); c && c->kind == forms::Kind::CheckBox)
                run([&] { static_cast<forms::CheckBox*>(c)->userClick(); });
        }
        return 0;
    case WM_HSCROLL:
        if (forms::Control* c = nativeControl(reinterpret_cast<HWND>(lp)); c && c->kind == forms::Kind::HScrollBar) {
            auto* bar = static_cast<forms::HScrollBar*>(c);
            SCROLLINFO si{sizeof si, SIF_TRACKPOS, 0, 0, 0, 0, 0};
            ::GetScrollInfo(reinterpret_cast<HWND>(lp), SB_CTL, &si);
            run([&] {
                switch (LOWORD(wp)) {
                case SB_LINELEFT: bar->userChange(bar->Value() - bar->SmallChange); break;
                case SB_LINERIGHT: bar->userChange(bar->Value() + bar->SmallChange); break;
                case SB_PAGELEFT: bar->userChange(bar->Value() - bar->LargeChange); break;
                case SB_PAGERIGHT: bar->userChange(bar->Value() + bar->LargeChange); break;
                case SB_LEFT: bar->userChange(bar->Min); break;
                case SB_RIGHT: bar->userChange(bar->Max); break;
                case SB_THUMBTRACK: bar->userScroll(si.nTrackPos); break;
                case SB_THUMBPOSITION: bar->userChange(si.nTrackPos); break;
                default: break;
                }
            });
        }
        return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        if (forms::Control* c = nativeControl(reinterpret_cast<HWND>(lp)); c && c->kind == forms::Kind::CheckBox) {
            auto* box = static_cast<forms::CheckBox*>(c);
            HDC dc = reinterpret_cast<HDC>(wp);
            ::SetTextColor(dc, box->ForeColor);
            ::SetBkColor(dc, box->BackColor);
            return reinterpret_cast<LRESULT>(brushes_[c].get());
        }
        break;
    case WM_MOUSEACTIVATE:
        if (form_.Floating) return MA_NOACTIVATE;
        break;
    case WM_ACTIVATE:
        // The keyboard focus goes back to the control that last had it, at first to
        // the first of the focus order.
        if (native_.empty()) break;
        if (LOWORD(wp) == WA_INACTIVE) {
            HWND focus = ::GetFocus();
            if (focus && ::IsChild(hwnd_, focus)) focus_ = focus;
        } else {
            const bool back = focus_ && ::IsWindowEnabled(focus_) && ::IsWindowVisible(focus_);
            ::SetFocus(back ? focus_ : ::GetNextDlgTabItem(hwnd_, nullptr, FALSE));
        }
        return 0;
    case WM_CLOSE: {
        // A form that is not cancelled unloads: the main window's ends the program, any
        // other form leaves the screen and the program goes on.
        bool unloaded = false;
        run([&] { unloaded = form_.requestUnload(); });
        if (unloaded && hwnd_ == toolkit_.mainWindow())
            toolkit_.End();
        else if (unloaded)
            run([&] { form_.Hide(); });
        return 0;
    }
    default: break;
    }
    return ::DefWindowProcA(hwnd_, msg, wp, lp);
}

}  // namespace win32
