// The ports the lead's Win32 layer realises: GDI regions, the process, the clock, the
// monitors.
#pragma once
#include "win32/winapi.h"

#include "app/ports.h"
#include "forms/clock.h"

namespace win32 {

class WinGdi : public ports::Gdi {
public:
    std::uint32_t GetPixel(ports::Handle hdc, int x, int y) override;
    ports::Handle CreateRectRgn(int left, int top, int right, int bottom) override;
    int CombineRgn(ports::Handle dest, ports::Handle src1, ports::Handle src2, int mode) override;
    int DeleteObject(ports::Handle object) override;
    int SetWindowRgn(ports::Handle hwnd, ports::Handle region, bool redraw) override;
};

class WinProcess : public ports::Process {
public:
    explicit WinProcess(HINSTANCE instance) : instance_(instance) {}
    std::string AppPath() override;
    std::string Environ(const std::string& name) override;
    std::vector<std::uint8_t> LoadResData(int id, const std::string& type) override;
    std::vector<std::uint8_t> LoadBitmapResource(int id) override;
    void Sleep(unsigned long ms) override;
    char DecimalSeparator() override;

private:
    HINSTANCE instance_;
};

class WinScreen : public ports::Screen {
public:
    bool Shows(int left, int top, int right, int bottom) override;
};

// Seconds since midnight of the local time.
class WinClock : public forms::Clock {
public:
    float Timer() override;
};

}  // namespace win32
