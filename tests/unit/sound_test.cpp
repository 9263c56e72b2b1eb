// The sound module over a recording double of the multimedia calls.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "forms/failure.h"
#include "forms/variant.h"
#include "sound/basSound.h"

namespace {

using forms::Variant;
using Calls = std::vector<std::string>;

// Writes flags the way the tables spell them, with capital digits and no leading zeros. The cast
// matches the type that %X expects.
std::string hex(std::uint32_t v) {
    // The longest result is 0x, eight digits and the closing zero, 11 characters.
    char b[16];
    std::snprintf(b, sizeof b, "0x%X", static_cast<unsigned>(v));
    return b;
}

// What the machine answers.
struct Machine {
    // Numbers of devices, of which the code under test cares only whether they are zero.
    unsigned waves;
    unsigned midis;
    int playResult;           // PlaySoundA's return
    std::uint32_t openStatus;  // the status of an open command; other commands give 0
};

const Machine both{1, 1, 1, 0};
// The player would still report success here, so a row with this machine shows whether the device
// test or the player decided the result.
const Machine noDevice{0, 0, 1, 0};
const Machine waveOnly{1, 0, 1, 0};
const Machine midiOnly{0, 1, 1, 0};
const Machine playerFails{1, 1, 0, 0};
// Only the open command answers with this status; the later play and close commands still give 0.
const Machine openFails{1, 1, 1, 275};  // MCIERR_FILE_NOT_FOUND

// Stands in for the platform: each call is written down as one line of text, in order, and then
// answered from the Machine. The tests compare the whole list, so an extra, missing or misplaced
// call fails as surely as a wrong argument.
class RecordingMultimedia : public basSound::Multimedia {
public:
    explicit RecordingMultimedia(const Machine& machine) : machine_(machine) {}

    // A null name is written without quotes, which keeps it apart from an empty one, written as
    // two quotes.
    int PlaySoundA(const char* name, std::uintptr_t module, std::uint32_t flags) override {
        calls.push_back("PlaySoundA(" + (name ? "\"" + std::string(name) + "\"" : std::string("null")) + ", " +
                        std::to_string(module) + ", " + hex(flags) + ")");
        return machine_.playResult;
    }
    std::uint32_t mciSendStringA(const std::string& command) override {
        // Recorded before the failure is thrown, so a command that fails still shows in the list.
        calls.push_back("mci " + command);
        if (command == failingCommand) throw forms::Failure("the media library failed");
        // A prefix test for the open command, blank included.
        return command.rfind("open ", 0) == 0 ? machine_.openStatus : 0;
    }
    unsigned waveOutGetNumDevs() override {
        calls.push_back("waveOutGetNumDevs");
        return machine_.waves;
    }
    unsigned midiOutGetNumDevs() override {
        calls.push_back("midiOutGetNumDevs");
        return machine_.midis;
    }
    void Beep() override { calls.push_back("Beep"); }

    Calls calls;
    std::string failingCommand;  // a command that throws, to show that a stop skips it

private:
    // A copy, so a Machine built in the constructor call may go away at once.
    Machine machine_;
};

// An argument left out and a Null are different inputs: for the background the first means on
// (0x22013) and the second off (0x22012).
const Variant omitted;
const Variant null = Variant::Null();
// File requests ask for both device counts, waves first, before they play; the rows for files
// therefore begin with these two.
const char* const W = "waveOutGetNumDevs";
const char* const M = "midiOutGetNumDevs";

// ---------------------------------------------------------------------------------------
// PlaySoundFile

struct PlayRow {
    // Also becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* label;
    // Nothing here is a null name, which must reach the player as null and not as an empty string.
    std::optional<std::string> name;
    Variant background;
    Variant loop;
    Machine machine;
    Calls calls;
    bool result;
};

// GoogleTest finds this by the argument's type and prints the label instead of the bytes of the
// row.
void PrintTo(const PlayRow& row, std::ostream* os) { *os << row.label; }

// The longest name that is accepted; one character more is a failure, as tested below.
const std::string longestName(32767, 'x');

// For wave files 0x22012 is the base, background adds 1 and looping adds 8, so both give 0x2201B.
// Aliases start from 0x12010 with the same additions. Looping counts only together with
// background. Media files use commands instead: "repeat" for a loop, or "wait" followed by a close
// when playing to the end. Either kind of device is enough for either kind of file; with none
// there is a beep and the result is true.
const PlayRow playRows[] = {
    // Wave files.
    {"WaveFileNoOptions", R"(C:\Media\Ding.wav)", omitted, omitted, both,
     {W, M, R"(PlaySoundA("C:\Media\Ding.wav", 0, 0x22013))"}, true},
    {"WaveFileAnyLetterCase", R"(c:\media\ding.WaV)", omitted, omitted, both,
     {W, M, R"(PlaySoundA("c:\media\ding.WaV", 0, 0x22013))"}, true},
    {"WaveFileOnlyExtension", ".wav", omitted, omitted, both, {W, M, R"(PlaySoundA(".wav", 0, 0x22013))"}, true},
    {"WaveFilePlayerFails", R"(C:\Media\Ding.wav)", omitted, omitted, playerFails,
     {W, M, R"(PlaySoundA("C:\Media\Ding.wav", 0, 0x22013))"}, false},
    {"WaveFileNoDevice", R"(C:\Media\Ding.wav)", omitted, omitted, noDevice, {W, M, "Beep"}, true},
    {"WaveFileMidiOnly", R"(C:\Media\Ding.wav)", omitted, omitted, midiOnly,
     {W, M, R"(PlaySoundA("C:\Media\Ding.wav", 0, 0x22013))"}, true},
    {"WaveFileMidiOnlyPlayerFails", R"(C:\Media\Ding.wav)", omitted, omitted, Machine{0, 1, 0, 0},
     {W, M, R"(PlaySoundA("C:\Media\Ding.wav", 0, 0x22013))"}, false},
    {"WaveFileToItsEnd", "Ding.wav", false, omitted, both, {W, M, R"(PlaySoundA("Ding.wav", 0, 0x22012))"}, true},
    {"WaveFileLooping", "Ding.wav", true, true, both, {W, M, R"(PlaySoundA("Ding.wav", 0, 0x2201B))"}, true},
    {"WaveFileLoopWithoutBackground", "Ding.wav", false, true, both,
     {W, M, R"(PlaySoundA("Ding.wav", 0, 0x22012))"}, true},
    {"WaveFileBackgroundNull", "Ding.wav", null, omitted, both, {W, M, R"(PlaySoundA("Ding.wav", 0, 0x22012))"}, true},
    {"WaveFileLoopNull", "Ding.wav", omitted, null, both, {W, M, R"(PlaySoundA("Ding.wav", 0, 0x22013))"}, true},
    {"WaveFileBackgroundText", "Ding.wav", "True", 1, both, {W, M, R"(PlaySoundA("Ding.wav", 0, 0x2201B))"}, true},
    // The loop flag is a whole number, so a half rounds to even: 0.5 is 0, 1.5 is 2.
    {"WaveFileLoopHalfRoundsToZero", "Ding.wav", omitted, 0.5, both,
     {W, M, R"(PlaySoundA("Ding.wav", 0, 0x22013))"}, true},
    {"WaveFileLoopOneAndAHalf", "Ding.wav", omitted, 1.5, both, {W, M, R"(PlaySoundA("Ding.wav", 0, 0x2201B))"}, true},

    // Media files.
    {"MediaFileNoOptions", R"(C:\WINDOWS\mm.mid)", omitted, omitted, both,
     {W, M, R"(mci open "C:\WINDOWS\mm.mid" type sequencer alias filename)", "mci play filename"}, true},
    {"MediaFileWaveOnly", R"(C:\WINDOWS\mm.mid)", omitted, omitted, waveOnly,
     {W, M, R"(mci open "C:\WINDOWS\mm.mid" type sequencer alias filename)", "mci play filename"}, true},
    {"MediaFileWithBlanks", R"(C:\My Music\Jingle Bells.mid)", omitted, omitted, both,
     {W, M, R"(mci open "C:\My Music\Jingle Bells.mid" type sequencer alias filename)", "mci play filename"}, true},
    {"MediaFileOnlyExtension", ".MID", omitted, omitted, both,
     {W, M, R"(mci open ".MID" type sequencer alias filename)", "mci play filename"}, true},
    {"MediaFileNoDevice", R"(C:\WINDOWS\mm.mid)", omitted, omitted, noDevice, {W, M, "Beep"}, true},
    {"MediaFileLooping", "mm.mid", omitted, true, both,
     {W, M, R"(mci open "mm.mid" type sequencer alias filename)", "mci play filename repeat"}, true},
    {"MediaFileToItsEnd", "mm.mid", false, omitted, both,
     {W, M, R"(mci open "mm.mid" type sequencer alias filename)", "mci play filename wait", "mci close filename"},
     true},
    {"MediaFileLoopWithoutBackground", "mm.mid", false, true, both,
     {W, M, R"(mci open "mm.mid" type sequencer alias filename)", "mci play filename wait", "mci close filename"},
     true},
    {"MediaFileBackgroundNull", "mm.mid", null, omitted, both,
     {W, M, R"(mci open "mm.mid" type sequencer alias filename)", "mci play filename wait", "mci close filename"},
     true},
    {"MediaFileOpenFails", R"(C:\Missing\mm.mid)", omitted, omitted, openFails,
     {W, M, R"(mci open "C:\Missing\mm.mid" type sequencer alias filename)", "mci play filename"}, false},
    {"MediaFileOpenFailsToItsEnd", R"(C:\Missing\mm.mid)", false, omitted, openFails,
     {W, M, R"(mci open "C:\Missing\mm.mid" type sequencer alias filename)", "mci play filename wait",
      "mci close filename"},
     false},

    // Aliases: no device test, no SND_NODEFAULT.
    {"AliasWaveBeforeTheEnd", R"(C:\A.WAV\B.WAV)", omitted, omitted, both,
     {R"(PlaySoundA("C:\A.WAV\B.WAV", 0, 0x12011))"}, true},
    {"AliasDotInFolder", R"(C:\My.Files\mm.mid)", omitted, omitted, both,
     {R"(PlaySoundA("C:\My.Files\mm.mid", 0, 0x12011))"}, true},
    {"AliasFourLetterExtension", "song.mpeg", omitted, omitted, both, {R"(PlaySoundA("song.mpeg", 0, 0x12011))"}, true},
    {"AliasTwoLetterExtension", "song.md", omitted, omitted, both, {R"(PlaySoundA("song.md", 0, 0x12011))"}, true},
    {"AliasThreeCharacters", "WAV", omitted, omitted, both, {R"(PlaySoundA("WAV", 0, 0x12011))"}, true},
    {"AliasThreeCharactersWithDot", "a.b", omitted, omitted, both, {R"(PlaySoundA("a.b", 0, 0x12011))"}, true},
    {"AliasOneCharacter", "x", omitted, omitted, both, {R"(PlaySoundA("x", 0, 0x12011))"}, true},
    {"AliasEmptyName", "", omitted, omitted, both, {R"(PlaySoundA("", 0, 0x12011))"}, true},
    {"AliasNullName", std::nullopt, omitted, omitted, both, {"PlaySoundA(null, 0, 0x12011)"}, true},
    {"AliasSoundEvent", "SystemExclamation", omitted, omitted, both,
     {R"(PlaySoundA("SystemExclamation", 0, 0x12011))"}, true},
    {"AliasNoDeviceStillAsks", "SystemExclamation", omitted, omitted, noDevice,
     {R"(PlaySoundA("SystemExclamation", 0, 0x12011))"}, true},
    {"AliasPlayerFails", "NoSuchEvent", omitted, omitted, playerFails, {R"(PlaySoundA("NoSuchEvent", 0, 0x12011))"},
     false},
    {"AliasLoopingToItsEnd", "SystemAsterisk", false, true, both, {R"(PlaySoundA("SystemAsterisk", 0, 0x12010))"},
     true},
    {"AliasLooping", "SystemAsterisk", true, -1, both, {R"(PlaySoundA("SystemAsterisk", 0, 0x12019))"}, true},
    {"LongestName", longestName, omitted, omitted, both, {"PlaySoundA(\"" + longestName + "\", 0, 0x12011)"}, true},
};

// Adds nothing to its base; it gives the tests and their rows a common suite name.
class PlaySoundFileTable : public ::testing::TestWithParam<PlayRow> {};

TEST_P(PlaySoundFileTable, SendsExactlyTheseCalls) {
    const PlayRow& row = GetParam();
    RecordingMultimedia mm(row.machine);
    // For media files the result follows the open command: when that fails, play is still sent,
    // and so is close after a waiting play, but the answer is false.
    const bool result = basSound::PlaySoundFile(mm, row.name, row.background, row.loop);
    EXPECT_EQ(mm.calls, row.calls);
    EXPECT_EQ(result, row.result);
}

// The last argument names each test after its label rather than its index, so a failing row can be
// found and run by name.
INSTANTIATE_TEST_SUITE_P(Rows, PlaySoundFileTable, ::testing::ValuesIn(playRows),
                         [](const ::testing::TestParamInfo<PlayRow>& info) { return std::string(info.param.label); });

// A failure ends the request before anything reaches the platform, and reaches the caller.
TEST(PlaySoundFile, FailsBeforeSendingAnything) {
    struct Case {
        const char* label;
        std::string name;
        Variant background, loop;
    };
    // The limit counts the extension: 32764 + 4 is 32768, one too many. The loop value is
    // converted even when background is off and it would have no effect. "True" serves as a
    // background, which is read as a truth value, but not as a loop, which is read as a whole
    // number.
    const Case cases[] = {
        {"name too long", std::string(32768, 'x'), omitted, omitted},
        {"wave name too long", std::string(32764, 'x') + ".wav", omitted, omitted},
        {"background text", "Ding.wav", "yes", omitted},
        {"loop text", "mm.mid", omitted, "often"},
        {"loop text, background off", "mm.mid", false, "often"},
        {"loop True as text is no number", "mm.mid", omitted, "True"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        RecordingMultimedia mm(both);
        EXPECT_THROW(basSound::PlaySoundFile(mm, c.name, c.background, c.loop), forms::Failure);
        // Not even the device counts may be asked for, so the arguments must be converted first.
        EXPECT_TRUE(mm.calls.empty());
    }
}

// ---------------------------------------------------------------------------------------
// StopSound

const std::string closeMedia = "mci close filename";
// A null name plays nothing and ends the wave sound that is playing.
const std::string stopWave = "PlaySoundA(null, 0, 0x12010)";

struct StopRow {
    const char* label;
    // Read as a whole number whose bit 1 stops the wave sound and bit 2 closes the media file.
    Variant mode;
    Calls calls;
};

// Prints the label for a failing row, as for the play table.
void PrintTo(const StopRow& row, std::ostream* os) { *os << row.label; }

// 3 has both bits, and the media file is closed first; 4 has neither, so nothing is sent. True
// converts to -1, which has every bit set. Halves round to even, so 2.5 acts as 2 and 3.5 as 4. A
// mode left out, or one that cannot be converted such as "all" or 1e12, stops both, while Null
// stops nothing.
const StopRow stopRows[] = {
    {"Zero", 0, {}},
    {"Four", 4, {}},
    {"One", 1, {stopWave}},
    {"Two", 2, {closeMedia}},
    {"Three", 3, {closeMedia, stopWave}},
    {"True", true, {closeMedia, stopWave}},
    {"False", false, {}},
    {"Omitted", omitted, {closeMedia, stopWave}},
    {"Null", null, {}},
    {"TextNotANumber", "all", {closeMedia, stopWave}},
    {"NumericText", "2", {closeMedia}},
    {"TwoAndAHalfIsTwo", 2.5, {closeMedia}},
    {"ThreeAndAHalfIsFour", 3.5, {}},
    {"TooLargeForAWholeNumber", 1e12, {closeMedia, stopWave}},
};

class StopSoundTable : public ::testing::TestWithParam<StopRow> {};

TEST_P(StopSoundTable, SendsExactlyTheseCalls) {
    const StopRow& row = GetParam();
    RecordingMultimedia mm(both);
    // Must hold for the unusable modes too, although converting them to a whole number throws.
    EXPECT_NO_THROW(basSound::StopSound(mm, row.mode));
    EXPECT_EQ(mm.calls, row.calls);
}

INSTANTIATE_TEST_SUITE_P(Rows, StopSoundTable, ::testing::ValuesIn(stopRows),
                         [](const ::testing::TestParamInfo<StopRow>& info) { return std::string(info.param.label); });

TEST(StopSound, AFailingCloseIsSkippedAndTheWaveSoundStillStops) {
    RecordingMultimedia mm(both);
    // Without the word "mci", which the double adds only to its record.
    mm.failingCommand = "close filename";
    // Called without a mode, which asks for both stops, so the wave sound is still due after the
    // failing close.
    EXPECT_NO_THROW(basSound::StopSound(mm));
    EXPECT_EQ(mm.calls, (Calls{closeMedia, stopWave}));
}

// ---------------------------------------------------------------------------------------
// SoundDevices

TEST(SoundDevices, OneBitForWaveOutputAndOneForMidiOutput) {
    struct Case {
        unsigned waves, midis;
        int devices;
    };
    // Wave output gives 1 and MIDI output gives 2. The last case has four and two devices and
    // still gives 3: the counts are not added up, only tested for zero.
    for (const Case& c : {Case{0, 0, 0}, Case{1, 0, 1}, Case{0, 1, 2}, Case{1, 1, 3}, Case{4, 2, 3}}) {
        SCOPED_TRACE(std::to_string(c.waves) + " wave, " + std::to_string(c.midis) + " MIDI");
        RecordingMultimedia mm(Machine{c.waves, c.midis, 1, 0});
        EXPECT_EQ(basSound::SoundDevices(mm), c.devices);
        // Both counts are asked for even when the first is zero, and in the order the play table
        // relies on.
        EXPECT_EQ(mm.calls, (Calls{W, M}));
    }
}

// ---------------------------------------------------------------------------------------
// Variant

TEST(Variant, KnowsOmittedFromNull) {
    EXPECT_TRUE(Variant().isOmitted());
    EXPECT_FALSE(Variant().isNull());
    EXPECT_TRUE(Variant::Null().isNull());
    EXPECT_FALSE(Variant::Null().isOmitted());
    // Text that looks like a number stays text until it is converted. The kinds matter because C++
    // would turn a string literal or an int into a bool without a word if the wrong constructor
    // were chosen.
    EXPECT_EQ(Variant("1").kind(), Variant::Kind::Text);
    EXPECT_EQ(Variant(0).kind(), Variant::Kind::Number);
    EXPECT_EQ(Variant(false).kind(), Variant::Kind::Boolean);
}

// Numbers are true unless zero, with no rounding first: 0.25 is true although it is 0 as a whole
// number. Text may be the word or a number, with blanks around it.
TEST(Variant, ToBool) {
    EXPECT_FALSE(Variant(0).toBool());
    EXPECT_TRUE(Variant(-3).toBool());
    EXPECT_TRUE(Variant(0.25).toBool());
    EXPECT_TRUE(Variant(true).toBool());
    EXPECT_FALSE(Variant(false).toBool());
    EXPECT_TRUE(Variant("True").toBool());
    EXPECT_FALSE(Variant("false").toBool());
    EXPECT_TRUE(Variant(" 2 ").toBool());
    EXPECT_FALSE(Variant("0.0").toBool());
    // Null and an omitted value have no truth value of their own, so a caller that accepts them
    // has to decide what they mean. The same goes for text that is only partly a number, such as
    // "1x".
    for (const Variant& v : {Variant::Null(), Variant(), Variant("yes"), Variant(""), Variant("1x")})
        EXPECT_THROW(v.toBool(), forms::Failure);
}

// Only exact halves go to the even neighbour: 2.5 gives 2 and -3.5 gives -4, while 2.6 and -2.4 go
// to the nearest whole number.
TEST(Variant, ToWholeRoundsHalvesToEven) {
    EXPECT_EQ(Variant(0.5).toWhole(), 0);
    EXPECT_EQ(Variant(1.5).toWhole(), 2);
    EXPECT_EQ(Variant(2.5).toWhole(), 2);
    EXPECT_EQ(Variant(-2.5).toWhole(), -2);
    EXPECT_EQ(Variant(-3.5).toWhole(), -4);
    EXPECT_EQ(Variant(2.6).toWhole(), 3);
    EXPECT_EQ(Variant(-2.4).toWhole(), -2);
    EXPECT_EQ(Variant("2.5").toWhole(), 2);
}

TEST(Variant, ToWhole) {
    // True is -1 and not 1, which is why it sets both bits as a stop mode.
    EXPECT_EQ(Variant(true).toWhole(), -1);
    EXPECT_EQ(Variant(false).toWhole(), 0);
    EXPECT_EQ(Variant(" 7 ").toWhole(), 7);
    EXPECT_EQ(Variant("-12").toWhole(), -12);
    // A sign and a missing digit before the point are accepted; 0.75 then rounds up to 1.
    EXPECT_EQ(Variant("+.75").toWhole(), 1);
    EXPECT_EQ(Variant("1e3").toWhole(), 1000);
    EXPECT_EQ(Variant(2147483647.0).toWhole(), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so the plain negative
    // literal would have a wider type.
    EXPECT_EQ(Variant(-2147483648.0).toWhole(), -2147483647 - 1);
    // The range ends exactly at the int limits, and 2147483648 is the first value too large. "inf"
    // and "0x10" are refused although the C library's strtod would read both, and "True" is
    // refused although the Boolean value converts.
    for (const Variant& v : {Variant::Null(), Variant(), Variant("abc"), Variant(""), Variant("."), Variant("True"),
                             Variant("1e"), Variant("inf"), Variant("0x10"), Variant(2147483648.0), Variant(1e300)})
        EXPECT_THROW(v.toWhole(), forms::Failure);
}

}  // namespace
