// Glimmerack's entry point: the Windows side of every port, then Main and the
// message loop.
#include "win32/winapi.h"

#include "app/Module1.h"
#include "app/program.h"
#include "win32/Adapters.h"
#include "win32/Files.h"
#include "win32/Multimedia.h"
#include "win32/Registry.h"
#include "win32/Shell.h"
#include "win32/Toolkit.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    win32::Toolkit toolkit(instance);
    win32::WinClock clock;
    forms::LcgRandom random;
    win32::WinGdi gdi;
    win32::WinRegistry registry;
    win32::WinShell shell;
    win32::WinFiles files;
    win32::WinProcess process(instance);
    win32::WinMultimedia multimedia;
    win32::WinScreen screen;
    Program program(Ports{toolkit, clock, random, gdi, registry, shell, files, process, multimedia, screen});
    Module1::Main(program);
    return win32::Toolkit::Run();
}
