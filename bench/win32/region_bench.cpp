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
#include "tests/win32/null_ports.h"

namespace {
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
    NullPorts unused;
    win32::WinProcess process(instance);
    Program program(Ports{toolkit, clock, random, gdi, unused, unused, unused, process, unused, unused});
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
