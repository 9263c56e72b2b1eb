// What the tree application needs of Windows, one small port per area. The Win32
// layer realises each with a few lines that call the API; tests record the calls.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "forms/failure.h"

namespace ports {

using Handle = std::uintptr_t;

// GDI and window regions, for the window's outline.
class Gdi {
public:
    virtual ~Gdi() = default;
    // The colour 0x00BBGGRR of a pixel of a device context (CLR_INVALID outside it).
    virtual std::uint32_t GetPixel(Handle hdc, int x, int y) = 0;
    // A new rectangular region; edges right and bottom exclusive. 0 on failure.
    virtual Handle CreateRectRgn(int left, int top, int right, int bottom) = 0;
    // dest := src1 combined with src2 by mode (2 = RGN_OR); the region type or 0 (ERROR).
    virtual int CombineRgn(Handle dest, Handle src1, Handle src2, int mode) = 0;
    // Frees a GDI object; non-zero on success.
    virtual int DeleteObject(Handle object) = 0;
    // Hands a region to a window (0 removes its outline); on success the system owns it.
    virtual int SetWindowRgn(Handle hwnd, Handle region, bool redraw) = 0;
};

// The registry calls of the start-with-Windows value. Each returns the Windows status,
// 0 (ERROR_SUCCESS) on success.
class Registry {
public:
    virtual ~Registry() = default;
    virtual long RegCreateKeyA(Handle root, const std::string& subKey, Handle* result) = 0;
    virtual long RegOpenKeyA(Handle root, const std::string& subKey, Handle* result) = 0;
    // Sets a value: type 1 is REG_SZ; `data` holds `size` bytes (the text and its NUL).
    virtual long RegSetValueExA(Handle key, const std::string& name, unsigned long reserved, unsigned long type,
                                const std::string& data, unsigned long size) = 0;
    virtual long RegDeleteValueA(Handle key, const std::string& name) = 0;
    virtual long RegCloseKey(Handle key) = 0;
};
constexpr Handle HKEY_CURRENT_USER = 0x80000001u;

// The shell, to open the home page.
class Shell {
public:
    virtual ~Shell() = default;
    // `parameters` may be null. Returns the shell's result (above 32 on success).
    virtual Handle ShellExecuteA(Handle owner, const std::string& verb, const std::string& file,
                                 const char* parameters, const std::string& directory, int show) = 0;
};

// A replace that could not begin: nothing new can be created in the file's folder.
struct NothingBeside : forms::Failure {
    using forms::Failure::Failure;
};

// Files, folders and the environment, as the run time's file statements use them.
// Every operation throws forms::Failure when it cannot be done.
class Files {
public:
    virtual ~Files() = default;
    // Whether a normal file exists at the path (a directory query for it).
    virtual bool Exists(const std::string& path) = 0;
    // The whole content of a file; throws when it cannot be opened or read, or holds
    // more than 1 MiB (no file the program reads is anywhere near that).
    virtual std::string ReadAll(const std::string& path) = 0;
    // Replaces the file's content as one step: the new content is written beside it and
    // only a complete copy, with the old file's attributes, takes its place; on failure
    // the old file stays whole. Throws NothingBeside when the folder refuses the file
    // beside it, before anything was written; a read-only file fails as any other.
    virtual void ReplaceAll(const std::string& path, const std::string& content) = 0;
    // Opens (creating when missing) and writes the bytes from the first byte on; what
    // lay beyond them is cut off.
    virtual void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) = 0;
    virtual void Kill(const std::string& path) = 0;
};

// The monitors that make up the desktop.
class Screen {
public:
    virtual ~Screen() = default;
    // Whether some monitor shows part of a rectangle of screen pixels (right and bottom
    // exclusive).
    virtual bool Shows(int left, int top, int right, int bottom) = 0;
};

// The process: its folder, environment, resources and the kernel's sleep.
class Process {
public:
    virtual ~Process() = default;
    // The folder of the running program; only a drive's root ends in a backslash.
    virtual std::string AppPath() = 0;
    // An environment variable's value, empty when it is not set.
    virtual std::string Environ(const std::string& name) = 0;
    // The bytes of a resource of a named type ("CUSTOM"); throws when it is missing.
    virtual std::vector<std::uint8_t> LoadResData(int id, const std::string& type) = 0;
    // A bitmap resource (RT_BITMAP) as a device-independent bitmap; throws when missing.
    virtual std::vector<std::uint8_t> LoadBitmapResource(int id) = 0;
    virtual void Sleep(unsigned long ms) = 0;
    // The user's decimal separator (Windows' locale setting).
    virtual char DecimalSeparator() = 0;
};

}  // namespace ports
