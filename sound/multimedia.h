// The multimedia calls the sound module makes: winmm and the run time's beep. Names
// and commands are text in the system's ANSI code page.
#pragma once
#include <cstdint>
#include <string>

namespace basSound {

class Multimedia {
public:
    virtual ~Multimedia() = default;
    // The system sound player. `name` may be null; module handle is always 0 here.
    // Non-zero when the request succeeded.
    virtual int PlaySoundA(const char* name, std::uintptr_t module, std::uint32_t flags) = 0;
    // A media control interface command, with a return buffer of length 0 and no
    // notification window. The 32-bit status, 0 on success.
    virtual std::uint32_t mciSendStringA(const std::string& command) = 0;
    virtual unsigned waveOutGetNumDevs() = 0;
    virtual unsigned midiOutGetNumDevs() = 0;
    // The system beep.
    virtual void Beep() = 0;
};

}  // namespace basSound
