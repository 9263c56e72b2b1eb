// The sound module through the real winmm. The SoundTrace tests are also run with
// winmm's and MCI's traces on, so the commands and flags that reach the platform can be
// checked (tests/e2e/sound_trace.sh).
#include <gtest/gtest.h>

#include "sound/basSound.h"
#include "win32/Multimedia.h"

namespace {

// The folder is missing too, and its name has a space, so the path has to be quoted in an MCI
// command.
const char* const missingMidi = "C:\\glimmerack missing\\missing.mid";

TEST(WinMultimedia, OpeningAMissingFileGivesAnErrorStatus) {
    win32::WinMultimedia mm;
    // An MCI status of 0 means success, so any other value will do. Which error comes back is left
    // open.
    EXPECT_NE(mm.mciSendStringA(std::string("open \"") + missingMidi + "\" type sequencer alias filename"), 0u);
    mm.mciSendStringA("close filename");
}

TEST(WinMultimedia, SoundDevicesIsZeroToThree) {
    win32::WinMultimedia mm;
    const int devices = basSound::SoundDevices(mm);
    EXPECT_GE(devices, 0);
    EXPECT_LE(devices, 3);
    // Bit 0 stands for wave output and bit 1 for MIDI output: 1 is wave only, 2 is MIDI only and 3
    // is both.
    EXPECT_EQ((devices & 1) != 0, mm.waveOutGetNumDevs() > 0);
    EXPECT_EQ((devices & 2) != 0, mm.midiOutGetNumDevs() > 0);
}

TEST(SoundTrace, MissingMediaFileInTheBackgroundFails) {
    win32::WinMultimedia mm;
    // Without a device the result would say nothing about the missing file, so the test is skipped
    // rather than passed.
    if (basSound::SoundDevices(mm) == 0) GTEST_SKIP() << "no audio output device: the request only beeps";
    EXPECT_FALSE(basSound::PlaySoundFile(mm, std::string(missingMidi)));
    // Stopping after a failed start must be possible too.
    basSound::StopSound(mm);
}

TEST(SoundTrace, MissingMediaFileToItsEndFails) {
    win32::WinMultimedia mm;
    if (basSound::SoundDevices(mm) == 0) GTEST_SKIP() << "no audio output device: the request only beeps";
    EXPECT_FALSE(basSound::PlaySoundFile(mm, std::string(missingMidi), false));
}

TEST(SoundTrace, MissingWaveFileToItsEndFails) {
    win32::WinMultimedia mm;
    if (basSound::SoundDevices(mm) == 0) GTEST_SKIP() << "no audio output device: the request only beeps";
    EXPECT_FALSE(basSound::PlaySoundFile(mm, std::string("C:\\glimmerack missing\\missing.wav"), false));
}

TEST(SoundTrace, StopWithNothingOpenRaisesNothing) {
    win32::WinMultimedia mm;
    // Nothing has been played through mm, so there is nothing to stop, and neither form of the
    // call may throw.
    EXPECT_NO_THROW(basSound::StopSound(mm));
    EXPECT_NO_THROW(basSound::StopSound(mm, 3));
}

}  // namespace
