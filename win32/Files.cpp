#include "win32/Files.h"

#include <windows.h>

#include "forms/failure.h"

namespace win32 {
namespace {

[[noreturn]] void fail(const std::string& what, const std::string& path) {
    throw forms::Failure(what + " " + path + " (error " + std::to_string(::GetLastError()) + ")");
}

// An open file handle, closed at the end of its scope.
class File {
public:
    explicit File(HANDLE h) : h_(h) {}
    ~File() { close(); }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    bool valid() const { return h_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return h_; }
    bool close() {
        if (!valid()) return true;
        const bool closed = ::CloseHandle(h_) != 0;
        h_ = INVALID_HANDLE_VALUE;
        return closed;
    }

private:
    HANDLE h_;
};

bool writeAll(HANDLE h, const char* data, std::size_t size) {
    while (size > 0) {
        const DWORD chunk = size > (1u << 30) ? (1u << 30) : static_cast<DWORD>(size);
        DWORD written = 0;
        if (!::WriteFile(h, data, chunk, &written, nullptr) || written == 0) return false;
        data += written;
        size -= written;
    }
    return true;
}

// The folder part of a path, with its trailing backslash; "." for a bare name.
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of("\\/");
    if (slash == std::string::npos) return path.size() >= 2 && path[1] == ':' ? path.substr(0, 2) : ".";
    return path.substr(0, slash + 1);
}

}  // namespace

bool WinFiles::Exists(const std::string& path) {
    const DWORD attributes = ::GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return false;
    return (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) == 0;
}

std::string WinFiles::ReadAll(const std::string& path) {
    // The program reads only small text files; one far larger is not one of them, and
    // reading it whole could exhaust a 32-bit process.
    constexpr std::size_t kReadLimit = 1 << 20;
    File file(::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) fail("cannot open", path);
    std::string content;
    char buffer[4096];
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr)) fail("cannot read", path);
        if (got == 0) break;
        content.append(buffer, got);
        if (content.size() > kReadLimit) fail("too large to read", path);
    }
    return content;
}

void WinFiles::ReplaceAll(const std::string& path, const std::string& content) {
    const DWORD attributes = ::GetFileAttributesA(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)))
        fail("cannot replace read-only", path);

    // Wine names a temporary file even where it could not create it: only a file that
    // opens shows the folder takes one.
    char temporary[MAX_PATH];
    const bool named = ::GetTempFileNameA(folderOf(path).c_str(), "glm", 0, temporary) != 0;
    File file(named ? ::CreateFileA(temporary, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)
                    : INVALID_HANDLE_VALUE);
    if (!file.valid()) {
        const std::string error = std::to_string(::GetLastError());
        if (named) ::DeleteFileA(temporary);
        throw ports::NothingBeside("cannot create a file beside " + path + " (error " + error + ")");
    }
    const bool written = writeAll(file.get(), content.data(), content.size()) && ::FlushFileBuffers(file.get()) &&
                         file.close();
    // The new file carries the attributes the user gave the old one (hidden, archive...);
    // should that fail, the content still matters more.
    if (written && attributes != INVALID_FILE_ATTRIBUTES) ::SetFileAttributesA(temporary, attributes);
    const bool replaced =
        written && ::MoveFileExA(temporary, path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!replaced) {
        const DWORD error = ::GetLastError();
        file.close();
        ::DeleteFileA(temporary);
        ::SetLastError(error);
        fail("cannot replace", path);
    }
}

void WinFiles::WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    File file(::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) fail("cannot open", path);
    if (!writeAll(file.get(), reinterpret_cast<const char*>(bytes.data()), bytes.size()) ||
        !::SetEndOfFile(file.get()))
        fail("cannot write", path);
    if (!file.close()) fail("cannot close", path);
}

void WinFiles::Kill(const std::string& path) {
    if (!::DeleteFileA(path.c_str())) fail("cannot delete", path);
}

}  // namespace win32
