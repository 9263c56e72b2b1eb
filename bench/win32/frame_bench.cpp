// Prints the time of one frame of the tree window through real GDI: a lights tick and
// a snow step of the program itself, then the handling of the messages they leave
// (composing the frame and putting it on the screen). Figures only; never fails.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/Form7.h"
#include "app/Module1.h"
#include "app/program.h"
#include "win32/Adapters.h"
#include "win32/Toolkit.h"
#include "win32/winapi.h"
#include "tests/win32/null_ports.h"

namespace {

// A clock a second further on at every reading, so that every snow tick takes a step.
struct SteppingClock : forms::Clock {
    float Timer() override { return now += 1; }
    float now = 1000;
};

double msSince(const LARGE_INTEGER& from) {
    LARGE_INTEGER now, freq;
    ::QueryPerformanceCounter(&now);
    ::QueryPerformanceFrequency(&freq);
    return 1000.0 * static_cast<double>(now.QuadPart - from.QuadPart) / static_cast<double>(freq.QuadPart);
}

void report(const char* what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    std::printf("%s: median %.2f ms (min %.2f, max %.2f, %zu frames)\n", what, ms[ms.size() / 2], ms.front(),
                ms.back(), ms.size());
}

}  // namespace

int main() {
    HINSTANCE instance = ::GetModuleHandleA(nullptr);
    win32::Toolkit toolkit(instance);
    SteppingClock clock;
    forms::LcgRandom random;
    win32::WinGdi gdi;
    NullPorts unused;
    win32::WinProcess process(instance);
    Program program(Ports{toolkit, clock, random, gdi, unused, unused, unused, process, unused, unused});
    Module1::Main(program);
    Form7& tree = program.form7();
    // The benchmark ticks the timers itself.
    for (forms::Timer* t : {&tree.Timer1, &tree.Timer2, &tree.Timer3}) t->setEnabled(false);
    toolkit.DoEvents();

    std::vector<double> ticks, frames;
    for (int run = 0; run < 220; ++run) {
        LARGE_INTEGER a, b;
        ::QueryPerformanceCounter(&a);
        tree.Timer1.Tick();
        tree.Timer2.Tick();
        const double ticked = msSince(a);
        ::QueryPerformanceCounter(&b);
        toolkit.DoEvents();
        const double shown = msSince(b);
        if (run < 20) continue;  // warming up
        ticks.push_back(ticked);
        frames.push_back(shown);
    }
    report("Lights tick and snow step (drawing into the form)", ticks);
    report("One frame of the tree window (compose and blit)", frames);
    return 0;
}
