#include "win32/Shell.h"

#include "win32/winapi.h"

#include <shellapi.h>

namespace win32 {

ports::Handle WinShell::ShellExecuteA(ports::Handle owner, const std::string& verb, const std::string& file,
                                      const char* parameters, const std::string& directory, int show) {
    return reinterpret_cast<ports::Handle>(::ShellExecuteA(reinterpret_cast<HWND>(owner), verb.c_str(), file.c_str(),
                                                           parameters, directory.c_str(), show));
}

}  // namespace win32
