#include "win32/Multimedia.h"

#include <windows.h>
#include <mmsystem.h>

namespace win32 {

int WinMultimedia::PlaySoundA(const char* name, std::uintptr_t module, std::uint32_t flags) {
    return ::PlaySoundA(name, reinterpret_cast<HMODULE>(module), flags) ? 1 : 0;
}

std::uint32_t WinMultimedia::mciSendStringA(const std::string& command) {
    return ::mciSendStringA(command.c_str(), nullptr, 0, nullptr);
}

unsigned WinMultimedia::waveOutGetNumDevs() { return ::waveOutGetNumDevs(); }

unsigned WinMultimedia::midiOutGetNumDevs() { return ::midiOutGetNumDevs(); }

void WinMultimedia::Beep() { ::MessageBeep(MB_OK); }

}  // namespace win32
