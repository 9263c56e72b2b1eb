#include "win32/Shell.h"

#include "win32/winapi.h"

#include <shellapi.h>

namespace win32 {

// The shell library is loaded when a page is first opened, not with the program: an
// ornament that never opens one does not keep it in memory.
ports::Handle WinShell::ShellExecuteA(ports::Handle owner, const std::string& verb, const std::string& file,
                                      const char* parameters, const std::string& directory, int show) {
    using Execute = HINSTANCE(WINAPI*)(HWND, LPCSTR, LPCSTR, LPCSTR, LPCSTR, INT);
    static HMODULE shell = ::LoadLibraryA("shell32.dll");
    const FARPROC found = shell ? ::GetProcAddress(shell, "ShellExecuteA") : nullptr;
    const auto execute = reinterpret_cast<Execute>(reinterpret_cast<void (*)()>(found));
    // Without the shell the call fails the way ShellExecute fails (a result of 32 or below).
    if (!execute) return static_cast<ports::Handle>(SE_ERR_FNF);
    return reinterpret_cast<ports::Handle>(execute(reinterpret_cast<HWND>(owner), verb.c_str(), file.c_str(),
                                                   parameters, directory.c_str(), show));
}

}  // namespace win32
