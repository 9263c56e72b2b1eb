// Prints the median time of building the window outline from the tree picture, through
// real GDI (one GetPixel per pixel, one region per row run). Figures only; never fails.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/Module1.h"
#include "app/program.h"
#include "win32/Adapters.h"
#include "win32/Toolkit.h"
#include "win32/winapi.h"
#include "resources/ids.h"

namespace {
struct Unused : ports::Registry, ports::Shell, ports::Files, basSound::Multimedia {
    long RegCreateKeyA(ports::Handle, const std::string&, ports::Handle*) override { return 1; }
    long RegOpenKeyA(ports::Handle, const std::string&, ports::Handle*) override { return 1; }
    long RegSetValueExA(ports::Handle, const std::string&, unsigned long, unsigned long, const std::string&,
                        unsigned long) override { return 1; }
    long RegDeleteValueA(ports::Handle, const std::string&) override { return 1; }
    long RegCloseKey(ports::Handle) override { return 1; }
    ports::Handle ShellExecuteA(ports::Handle, const std::string&, const std::string&, const char*,
                                const std::string&, int) override { return 0; }
    bool Exists(const std::string&) override { return false; }
    std::string ReadAll(const std::string&) override { return {}; }
    void ReplaceAll(const std::string&, const std::string&) override {}
    void WriteBytes(const std::string&, const std::vector<std::uint8_t>&) override {}
    void Kill(const std::string&) override {}
    int PlaySoundA(const char*, std::uintptr_t, std::uint32_t) override { return 0; }
    std::uint32_t mciSendStringA(const std::string&) override { return 0; }
    unsigned waveOutGetNumDevs() override { return 0; }
    unsigned midiOutGetNumDevs() override { return 0; }
    void Beep() override {}
};
struct PictureForm : forms::Form {
    explicit PictureForm(forms::Runtime& rt) : Form(rt, "BenchPicture"), box(*this, "Box") {}
    forms::PictureBox box;
};
}  // namespace

int main() {
    HINSTANCE instance = ::GetModuleHandleA(nullptr);
    win32::Toolkit toolkit(instance);
    win32::WinClock clock;
    forms::LcgRandom random;
    win32::WinGdi gdi;
    Unused unused;
    win32::WinProcess process(instance);
    Program program(Ports{toolkit, clock, random, gdi, unused, unused, unused, process, unused});
    PictureForm form(program.rt);
    form.box.setPicture(forms::decodeBitmap(process.LoadBitmapResource(IDB_TREE)));
    form.create();
    form.box.setScaleMode(forms::vbPixels);

    LARGE_INTEGER freq;
    ::QueryPerformanceFrequency(&freq);
    std::vector<double> ms;
    for (int run = 0; run < 15; ++run) {
        LARGE_INTEGER a, b;
        ::QueryPerformanceCounter(&a);
        const ports::Handle region = Module1::MakeRegion(program, form.box);
        ::QueryPerformanceCounter(&b);
        ::DeleteObject(reinterpret_cast<HGDIOBJ>(region));
        ms.push_back(1000.0 * static_cast<double>(b.QuadPart - a.QuadPart) / static_cast<double>(freq.QuadPart));
    }
    std::sort(ms.begin(), ms.end());
    std::printf("MakeRegion on the 397 x 519 tree picture: median %.1f ms (min %.1f, max %.1f, %zu runs)\n",
                ms[ms.size() / 2], ms.front(), ms.back(), ms.size());
    return 0;
}
