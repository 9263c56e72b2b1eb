// The sound module's multimedia calls, made through winmm.
#pragma once
#include "sound/multimedia.h"

namespace win32 {

class WinMultimedia : public basSound::Multimedia {
public:
    int PlaySoundA(const char* name, std::uintptr_t module, std::uint32_t flags) override;
    std::uint32_t mciSendStringA(const std::string& command) override;
    unsigned waveOutGetNumDevs() override;
    unsigned midiOutGetNumDevs() override;
    void Beep() override;
};

}  // namespace win32
