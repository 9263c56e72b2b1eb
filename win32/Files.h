// The file statements of the run time, through the Win32 file API.
#pragma once
#include "app/ports.h"

namespace win32 {

class WinFiles : public ports::Files {
public:
    // A directory query: a file that is neither a folder nor hidden nor a system file.
    bool Exists(const std::string& path) override;
    std::string ReadAll(const std::string& path) override;
    // Writes a temporary file in the same folder and moves it over the old one; a
    // read-only file is left as it is. A folder that refuses the temporary file gives
    // NothingBeside.
    void ReplaceAll(const std::string& path, const std::string& content) override;
    void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) override;
    void Kill(const std::string& path) override;
};

}  // namespace win32
