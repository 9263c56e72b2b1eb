// The shell, to open the home page in the default browser.
#pragma once
#include "app/ports.h"

namespace win32 {

class WinShell : public ports::Shell {
public:
    ports::Handle ShellExecuteA(ports::Handle owner, const std::string& verb, const std::string& file,
                                const char* parameters, const std::string& directory, int show) override;
};

}  // namespace win32
