// Ports a Windows test or benchmark doesn't exercise: each call fails or does nothing.
#pragma once
#include "app/ports.h"
#include "sound/multimedia.h"

// One object can stand in for five ports at once. The answers are fixed, and no state is kept
// between calls.
struct NullPorts : ports::Registry, ports::Shell, ports::Files, basSound::Multimedia, ports::Screen {
    // Nonzero is a failure status in the registry API. The handle behind the pointer is not
    // written, so a caller must not use it after this result.
    long RegCreateKeyA(ports::Handle, const std::string&, ports::Handle*) override { return 1; }
    long RegOpenKeyA(ports::Handle, const std::string&, ports::Handle*) override { return 1; }
    long RegSetValueExA(ports::Handle, const std::string&, unsigned long, unsigned long, const std::string&,
                        unsigned long) override { return 1; }
    long RegDeleteValueA(ports::Handle, const std::string&) override { return 1; }
    long RegCloseKey(ports::Handle) override { return 1; }
    // ShellExecute reports success with values above 32, so 0 counts as a failure.
    ports::Handle ShellExecuteA(ports::Handle, const std::string&, const std::string&, const char*,
                                const std::string&, int) override { return 0; }
    bool Exists(const std::string&) override { return false; }
    // Gives empty text rather than throwing, although Exists denies every file.
    std::string ReadAll(const std::string&) override { return {}; }
    void ReplaceAll(const std::string&, const std::string&) override {}
    void WriteBytes(const std::string&, const std::vector<std::uint8_t>&) override {}
    void Kill(const std::string&) override {}
    int PlaySoundA(const char*, std::uintptr_t, std::uint32_t) override { return 0; }
    // For MCI 0 means success, unlike the 0 of PlaySoundA above.
    std::uint32_t mciSendStringA(const std::string&) override { return 0; }
    unsigned waveOutGetNumDevs() override { return 0; }
    unsigned midiOutGetNumDevs() override { return 0; }
    void Beep() override {}
    bool Shows(int, int, int, int) override { return true; }
};
