#include "sound/basSound.h"

#include <cctype>
#include <cstdint>

#include "forms/failure.h"

namespace basSound {
namespace {

// Flags of the system sound player.
constexpr std::uint32_t SND_ASYNC = 0x0001;
constexpr std::uint32_t SND_NODEFAULT = 0x0002;
constexpr std::uint32_t SND_LOOP = 0x0008;
constexpr std::uint32_t SND_NOSTOP = 0x0010;
constexpr std::uint32_t SND_NOWAIT = 0x2000;
constexpr std::uint32_t SND_ALIAS = 0x10000;
constexpr std::uint32_t SND_FILENAME = 0x20000;

// A name's length is held in 16 signed bits.
constexpr std::size_t kLongestName = 32767;

std::string upperCase(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// True when `what` is found in `text` and its first occurrence ends the text.
bool firstEndsText(const std::string& text, const std::string& what) {
    const auto at = text.find(what);
    return at != std::string::npos && at + what.size() == text.size();
}

void closeMedia(Multimedia& mm) { mm.mciSendStringA("close filename"); }

void stopWave(Multimedia& mm) { PlaySoundFile(mm, std::nullopt, forms::Variant(0), forms::Variant(0)); }

}  // namespace

int SoundDevices(Multimedia& mm) {
    int devices = 0;
    if (mm.waveOutGetNumDevs() > 0) devices += 1;
    if (mm.midiOutGetNumDevs() > 0) devices += 2;
    return devices;
}

bool PlaySoundFile(Multimedia& mm, const std::optional<std::string>& name, const forms::Variant& background,
                   const forms::Variant& loop) {
    const std::string text = name.value_or(std::string());
    if (text.size() > kLongestName) throw forms::Failure("Overflow: a name of more than 32767 characters");
    const std::string upper = upperCase(text);
    const char* const platformName = name ? name->c_str() : nullptr;

    bool inBackground = true;
    if (!background.isOmitted()) inBackground = !background.isNull() && background.toBool();
    bool looping = false;
    if (!loop.isOmitted() && !loop.isNull()) looping = loop.toWhole() != 0 && inBackground;

    std::uint32_t flags = SND_NOSTOP + SND_NOWAIT;
    if (inBackground) flags += SND_ASYNC;
    if (looping) flags += SND_LOOP;

    // A wave file: the first ".WAV" is the last four characters.
    if (firstEndsText(upper, ".WAV")) {
        if (SoundDevices(mm) == 0) {
            mm.Beep();
            return true;
        }
        return mm.PlaySoundA(platformName, 0, flags + SND_FILENAME + SND_NODEFAULT) != 0;
    }

    // A media file: the first dot starts a three-character extension.
    const auto dot = upper.find('.');
    if (dot != std::string::npos && dot + 4 == upper.size()) {
        if (SoundDevices(mm) == 0) {
            mm.Beep();
            return true;
        }
        const bool opened = mm.mciSendStringA("open \"" + text + "\" type sequencer alias filename") == 0;
        if (inBackground) {
            // The device stays open, playing, until a stop request closes it.
            mm.mciSendStringA(looping ? "play filename repeat" : "play filename");
        } else {
            mm.mciSendStringA("play filename wait");
            closeMedia(mm);
        }
        return opened;
    }

    // Anything else is a system sound alias; a null name stops the wave sound playing.
    return mm.PlaySoundA(platformName, 0, flags + SND_ALIAS) != 0;
}

void StopSound(Multimedia& mm, const forms::Variant& mode) {
    if (mode.isOmitted()) {
        forms::skip([&] { closeMedia(mm); });
        forms::skip([&] { stopWave(mm); });
        return;
    }
    // Null holds no bits; a mode that does not convert runs the step it guards.
    auto bitSet = [&](std::int32_t bit) { return !mode.isNull() && (mode.toWhole() & bit) == bit; };
    if (forms::holds([&] { return bitSet(2); })) forms::skip([&] { closeMedia(mm); });
    if (forms::holds([&] { return bitSet(1); })) forms::skip([&] { stopWave(mm); });
}

}  // namespace basSound
