// The settings file: what the load reads from it, and what the writer leaves on disk.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "doubles.h"

namespace {

// The fake file store is keyed by path, and the expected log entries are built from this text, so
// the program must arrive at exactly this path for the cases below to see their file.
const std::string kPath = "C:\\Program Files\\Glimmerack\\Glimmerack.ini";
// Seven lines in fixed order: left, top, lights, snow, delay, run at startup, startup melody. A
// number that is not negative has a blank where the sign would stand, and every number has one
// behind it. With CR LF the lines take 6 + 7 + 5 + 5 + 7 + 5 + 5 = 40 bytes.
const std::string kDefaultFile = "-30 \r\n-360 \r\n 1 \r\n 1 \r\n 700 \r\n 0 \r\n 1 \r\n";

// What the reading leaves in the window and the options.
struct State {
    // Positions are in twips and may carry a fraction, so they are not whole numbers here.
    float left, top;
    // The delay is what the scroll bar holds; the interval below is what the timer holds. They are
    // kept apart because one stored line feeds both and each may refuse it: 50 leaves the bar at
    // 700 but sets the timer to 50.
    int lights, snow, delay;
    long interval;
    int runAtStartup, startupMelody;
};
// The values in force when no line of a file applies. The fields are filled by position, so a new
// field in State needs its value at the same place here, in kZeros, in stateOf and in each
// expected state.
const State kDesign{-30, -360, 1, 1, 700, 700, 0, 1};
const State kZeros{0, 0, 0, 0, 700, 0, 0, 0};  // an empty file: the bar refuses 0

// Reads the live controls, not the file. The order of the values must follow the order of the
// fields in State, since several neighbours are plain numbers and a swap would still compile.
State stateOf(doubles::World& w) {
    Form1& f1 = w.f1();
    return {w.f7().Left(),       w.f7().Top(),       f1.Check1.Value(),        f1.Check2.Value(),
            f1.HScroll1.Value(), w.f7().Timer1.Interval(), f1.Check4.Value(), f1.Check5.Value()};
}

// States are compared as text, so a failed check names the field that differs. std::to_string
// prints six decimals, so -30.5 shows as -30.500000, and a smaller difference than that would go
// unnoticed; the round trip of exact floats is checked on the values themselves further down.
std::string describe(const State& s) {
    return "left " + std::to_string(s.left) + ", top " + std::to_string(s.top) + ", lights " +
           std::to_string(s.lights) + ", snow " + std::to_string(s.snow) + ", delay " + std::to_string(s.delay) +
           ", interval " + std::to_string(s.interval) + ", run at startup " + std::to_string(s.runAtStartup) +
           ", startup melody " + std::to_string(s.startupMelody);
}

struct ReadCase {
    const char* name;
    std::optional<std::string> file;  // nothing: no file at all
    State expected;
    // The file is present in the store with its content but refuses to be read. The design state
    // is expected then, the same as for no file.
    bool unreadable = false;
    // Handed to the process double as the user's decimal separator, which decides whether "-30,5"
    // or "-30.5" is a number.
    char decimal = '.';
};

// Puts CR LF after every value, the last included. An empty string therefore gives an empty line,
// which is not the same as a missing one. Cases about other line ends spell out their text
// instead.
std::string lines(std::vector<std::string> values) {
    std::string out;
    for (const auto& v : values) out += v + "\r\n";
    return out;
}

// A missing line reads as 0, while a line that is empty or no number keeps what its target held.
// The binary junk shows both: its two lines leave -30 and -360 alone, and the five missing ones
// give 0, which the bar refuses and the timer takes. Whole-number targets round halves to even, so
// 1.5 and 2.5 both give 2 and 0.5 gives 0.
TEST(SettingsRead, AppliesEachLineAsTheRulesSay) {
    // The literal with the zero byte gives its length, 6, because a plain C string would end at
    // that byte. 1e39 is above the largest float, about 3.4e38, so that line keeps its target too.
    const ReadCase cases[] = {
        {"no file", std::nullopt, kDesign},
        {"empty file", std::string(), kZeros},
        {"exists but cannot be opened", kDefaultFile, kDesign, true},
        {"unreadable even when it holds other values", lines({"5", "5", "0", "0", "1500", "1", "0"}), kDesign, true},
        {"the 40-byte default file", kDefaultFile, kDesign},
        {"one line", lines({"-45"}), {-45, 0, 0, 0, 700, 0, 0, 0}},
        {"three lines", lines({"-45", "-400", " 1 "}), {-45, -400, 1, 0, 700, 0, 0, 0}},
        {"five lines", lines({" 15 ", " 30 ", " 1 ", " 1 ", " 1500 "}), {15, 30, 1, 1, 1500, 1500, 0, 0}},
        {"last line without its line end", "-30 \r\n-360 \r\n 1 \r\n 1 \r\n 700 \r\n 1 \r\n 0 ", {-30, -360, 1, 1, 700, 700, 1, 0}},
        {"lines ended by CR alone", "-1\r-2\r0\r0\r900\r1\r0\r", {-1, -2, 0, 0, 900, 900, 1, 0}},
        {"LF alone ends no line", "-30\n-360\n1\n1\n700\n0\n1\n", {-30, 0, 0, 0, 700, 0, 0, 0}},
        {"a place no monitor shows gives way to the design place; the options apply",
         lines({"-99999", " 250000 ", "1", "0", "900", "0", "1"}), {-30, -360, 1, 0, 900, 900, 0, 1}},
        {"empty and non-number lines keep their targets", lines({"", "abc", "x", "", "", "1-", "--1"}), kDesign},
        {"an empty delay line keeps both", lines({"0", "0", "0", "0", "", "0", "0"}), {0, 0, 0, 0, 700, 700, 0, 0}},
        {"delay 50: the bar refuses, the timer takes it", lines({"0", "0", "1", "1", "50", "0", "1"}),
         {0, 0, 1, 1, 700, 50, 0, 1}},
        {"delay 0 stops the timer", lines({"0", "0", "1", "1", "0", "0", "1"}), {0, 0, 1, 1, 700, 0, 0, 1}},
        {"delay 1500", lines({"0", "0", "1", "1", "1500", "0", "1"}), {0, 0, 1, 1, 1500, 1500, 0, 1}},
        {"delay 40000: too big for the bar, the timer takes it", lines({"0", "0", "1", "1", "40000", "0", "1"}),
         {0, 0, 1, 1, 700, 40000, 0, 1}},
        {"delay 70000 fits neither", lines({"0", "0", "1", "1", "70000", "0", "1"}), {0, 0, 1, 1, 700, 700, 0, 1}},
        {"delay -5 fits neither", lines({"0", "0", "1", "1", "-5", "0", "1"}), {0, 0, 1, 1, 700, 700, 0, 1}},
        {"delay 1500.5 rounds to even", lines({"0", "0", "1", "1", "1500.5", "0", "1"}), {0, 0, 1, 1, 1500, 1500, 0, 1}},
        {"check boxes take 2 (grayed)", lines({"0", "0", "2", "2", "700", "2", "2"}), {0, 0, 2, 2, 700, 700, 2, 2}},
        {"check boxes refuse 3 and -1", lines({"0", "0", "3", "-1", "700", "3", "-1"}), {0, 0, 1, 1, 700, 700, 0, 1}},
        {"surrounding spaces", lines({"   -7   ", " 8", "0 ", " 0", "  800  ", " 1 ", " 0 "}), {-7, 8, 0, 0, 800, 800, 1, 0}},
        {"1.5 and 2.5 both read as 2", lines({"0", "0", "1.5", "2.5", "700", "0.5", "1.4"}), {0, 0, 2, 2, 700, 700, 0, 1}},
        {"a fraction of a position stays", lines({"-30.5", "-360.25", "1", "1", "700", "0", "1"}),
         {-30.5f, -360.25f, 1, 1, 700, 700, 0, 1}},
        {"a comma locale reads commas", lines({"-30,5", "-360,25", "1", "1", "700,4", "0", "1"}),
         {-30.5f, -360.25f, 1, 1, 700, 700, 0, 1}, false, ','},
        {"a comma locale reads no points", lines({"-30.5", "-360.25", "1", "1", "700.4", "0", "1"}), kDesign, false, ','},
        {"a position beyond single precision", lines({"1e39", "-1e39", "1", "1", "700", "0", "1"}), kDesign},
        {"lines beyond the seventh are ignored", kDefaultFile + lines({"5", "5", "5"}), kDesign},
        {"binary junk", std::string("\0\xff\x1a\r\n\x80", 6), {-30, -360, 0, 0, 700, 0, 0, 0}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so no control or file carries over. The separator and the
        // file must be in place before start(), which does the load.
        doubles::World w;
        w.process.decimal = c.decimal;
        // Set only when the case has a file; an entry with empty content would turn "no file" into
        // "empty file", which expects zeros rather than the design state.
        if (c.file) w.files.files[kPath] = *c.file;
        if (c.unreadable) w.files.unreadable.insert(kPath);
        w.start();
        EXPECT_EQ(describe(stateOf(w)), describe(c.expected));
        // The tree window must come up whatever the file held, even when it could not be read.
        EXPECT_TRUE(w.f7().Visible());
        // Reading never writes.
        EXPECT_TRUE(w.calls("ReplaceAll").empty());
        if (c.file) {
            EXPECT_EQ(w.files.files[kPath], *c.file);
        }
    }
}

// Each assignment that changes a value runs the control's handler before the next
// step; an assignment that changes nothing runs none.
TEST(SettingsRead, HandlersRunInStepOrder) {
    doubles::World w;
    w.start();
    Form1& f1 = w.f1();
    Form7& f7 = w.f7();
    std::vector<std::string> seen;
    // Wraps a control's handler in one that notes the state and then calls the old one. The old
    // handler is copied into the lambda before the assignment replaces it. The name is held by
    // value because the argument is gone by the time the handler runs.
    auto record = [&](forms::Handler& handler, std::string name) {
        handler = [&seen, &f1, &f7, name, original = handler] {
            // Noted before the original handler runs, so each entry shows what earlier steps had
            // already done.
            seen.push_back(name + " (snow " + std::to_string(f1.Check2.Value()) + ", interval " +
                           std::to_string(f7.Timer1.Interval()) + ")");
            // A control may have no handler at all; there is then nothing to pass on to.
            if (original) original();
        };
    };
    // Hooked up after start(), so only the second, explicit read below is recorded.
    record(f1.Check1.Click, "Check1");
    record(f1.Check2.Click, "Check2");
    record(f1.HScroll1.Change, "HScroll1");
    record(f1.Check4.Click, "Check4");
    record(f1.Check5.Click, "Check5");

    // Against the design state, lights go from 1 to 0, the delay from 700 to 1500 and run at
    // startup from 0 to 1. Snow and the startup melody are 1 already, so their handlers must stay
    // silent.
    w.files.files[kPath] = lines({"0", "0", "0", "1", "1500", "1", "1"});
    f7.ReadSettingsFile();
    // The bar's entry still shows interval 700 and the one for Check4 shows 1500: the timer gets
    // its value after the bar has changed and before the next line is applied.
    EXPECT_EQ(seen, (std::vector<std::string>{"Check1 (snow 1, interval 700)", "HScroll1 (snow 1, interval 700)",
                                              "Check4 (snow 1, interval 1500)"}));
    EXPECT_EQ(f7.Timer1.Interval(), 1500);
}

TEST(SettingsWrite, DesignStateIsTheFortyByteFile) {
    doubles::World w;
    w.start();
    Module1::SaveSettingsFile(w.program);
    // Comparing the whole list also proves that the file was replaced exactly once.
    EXPECT_EQ(w.calls("ReplaceAll"), std::vector<std::string>{"ReplaceAll " + kPath});
    EXPECT_EQ(w.files.files[kPath], kDefaultFile);
    // The line above ties the file to the constant; this one ties the constant to its size, so the
    // two cannot drift together.
    EXPECT_EQ(w.files.files[kPath].size(), 40u);
}

TEST(SettingsWrite, WritesTheLiveStateInOrder) {
    doubles::World w;
    w.start();
    // One positive and one negative position, to show the leading blank on 1230 and the minus in
    // its place on -45.
    w.f7().Move(1230, -45);
    w.f1().Check1.setValue(0);
    // The grayed state must be written as 2 and not be folded into 1.
    w.f1().Check2.setValue(2);
    w.f1().HScroll1.setValue(2000);
    w.f1().Check4.setValue(1);
    w.f1().Check5.setValue(0);
    Module1::SaveSettingsFile(w.program);
    EXPECT_EQ(w.files.files[kPath], " 1230 \r\n-45 \r\n 0 \r\n 2 \r\n 2000 \r\n 1 \r\n 0 \r\n");
}

// A delay the bar refused is not what the next write stores: the bar's value is.
TEST(SettingsWrite, StoresTheBarNotTheInterval) {
    doubles::World w;
    w.files.files[kPath] = lines({"0", "0", "1", "1", "50", "0", "1"});
    w.start();
    // Makes sure that bar and timer really differ before the save, 700 against 50; otherwise the
    // check below would prove nothing.
    ASSERT_EQ(w.f7().Timer1.Interval(), 50);
    Module1::SaveSettingsFile(w.program);
    EXPECT_EQ(w.files.files[kPath], " 0 \r\n 0 \r\n 1 \r\n 1 \r\n 700 \r\n 0 \r\n 1 \r\n");
}

// Fractional positions (at 12 twips per pixel, say) come back as the very same value,
// written with the user's decimal separator. Read after the load, so that places no
// screen shows come back too.
TEST(SettingsWrite, FractionalPositionRoundTripsInACommaLocale) {
    // Values with no short decimal form, a very small one and a very large one. The top takes a
    // seventh of each, which adds a second awkward fraction per round.
    for (float left : {-30.4f, 0.1f, 1234.56789f, -1.0f / 3, 1e-7f, 3.0e12f}) {
        SCOPED_TRACE(left);
        doubles::World first;
        first.process.decimal = ',';
        first.start();
        first.f7().Move(left, left / 7);
        Module1::SaveSettingsFile(first.program);
        const std::string written = first.files.files[kPath];
        // Both positions carry a fraction or an exponent in most rounds; a point anywhere would
        // make the line unreadable in the comma locale.
        EXPECT_EQ(written.find('.'), std::string::npos) << written;

        doubles::World second;
        second.process.decimal = ',';
        second.start();
        second.files.files[kPath] = written;
        second.f7().ReadSettingsFile();
        // Compared exactly and not within a tolerance, so the text must hold enough digits to name
        // one float; that can take nine.
        EXPECT_EQ(second.f7().Left(), left);
        EXPECT_EQ(second.f7().Top(), left / 7);
    }
}

TEST(SettingsWrite, WholeStateRoundTrips) {
    doubles::World first;
    first.start();
    // At 15 twips per pixel this is -300, 600. The window is 397 pixels wide, so 97 columns remain
    // on the monitor and the load leaves the place alone.
    first.f7().Move(-4500, 9000);
    first.f1().Check1.setValue(2);
    first.f1().Check2.setValue(0);
    first.f1().HScroll1.setValue(100);
    first.f1().Check4.setValue(1);
    first.f1().Check5.setValue(2);
    Module1::SaveSettingsFile(first.program);

    doubles::World second;
    // Stored before start() this time, so the values pass through the normal load, including the
    // check of the place.
    second.files.files[kPath] = first.files.files[kPath];
    second.start();
    EXPECT_EQ(describe(stateOf(second)), describe(State{-4500, 9000, 2, 0, 100, 100, 1, 2}));
}

// The writer never leaves a partial file: a file it cannot replace keeps its earlier
// content, and nothing escapes to the caller.
TEST(SettingsWrite, UnwritableFileKeepsItsContent) {
    doubles::World w;
    const std::string old = lines({"5", "6", "1", "1", "900", "0", "1"});
    w.files.files[kPath] = old;
    w.files.unwritable.insert(kPath);
    w.start();
    // Gives the save something new to write, so unchanged content means a refused write.
    w.f1().Check1.setValue(0);
    EXPECT_NO_THROW(Module1::SaveSettingsFile(w.program));
    EXPECT_EQ(w.files.files[kPath], old);

    // The same refusal with no file there: the failed save must not leave an empty one behind.
    doubles::World none;
    none.files.unwritable.insert(kPath);
    none.start();
    EXPECT_NO_THROW(Module1::SaveSettingsFile(none.program));
    EXPECT_EQ(none.files.files.count(kPath), 0u);
}

// Where nothing new can be made beside the file, the file itself is written over; a
// file that refuses writes keeps its content wherever it lies.
TEST(SettingsWrite, AFolderThatTakesNoNewFileGetsTheFileWrittenInPlace) {
    // The extra line brings the old content to 42 bytes, two more than the new 40. An in-place
    // write that did not cut the file would leave the last two bytes standing.
    const std::string old = lines({"5", "6", "1", "1", "900", "0", "1", "and a longer tail"});
    struct Case {
        const char* name;
        bool present, closedFolder, unwritable;
        std::optional<std::string> after;  // nothing: still no file
        std::vector<std::string> calls;
    };
    // The log entry for an in-place write ends with the number of bytes, here the size of the
    // default file.
    const std::string replace = "ReplaceAll " + kPath, inPlace = "WriteBytes " + kPath + " 40";
    // The in-place write is a second try for a closed folder only. It must not create a file, and
    // it must not be tried when the folder was open and the file itself refused.
    const Case cases[] = {
        {"the folder takes new files: replaced", true, false, false, kDefaultFile, {replace}},
        {"no new file beside it: written in place", true, true, false, kDefaultFile, {replace, inPlace}},
        {"no new file and none there: nothing made", false, true, false, std::nullopt, {replace, inPlace}},
        {"no new file, and the file refuses writes: unchanged", true, true, true, old, {replace, inPlace}},
        {"a read-only file in an open folder: unchanged, no second try", true, false, true, old, {replace}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doubles::World w;
        // Started before the old file is put there, so the controls hold the design state and a
        // successful save gives the default file.
        w.start();
        if (c.present) w.files.files[kPath] = old;
        if (c.closedFolder) w.files.closedFolders.insert(w.program.AppFolder);
        if (c.unwritable) w.files.unwritable.insert(kPath);
        // Drops what the start logged, so that the lists hold the save's calls alone.
        w.log.clear();
        EXPECT_NO_THROW(Module1::SaveSettingsFile(w.program));
        std::vector<std::string> calls = w.calls("ReplaceAll");
        // The two kinds are gathered one after the other, so this compares which calls were made
        // but not their order relative to each other.
        for (const std::string& call : w.calls("WriteBytes")) calls.push_back(call);
        EXPECT_EQ(calls, c.calls);
        if (c.after) {
            EXPECT_EQ(w.files.files[kPath], *c.after);
        } else {
            // Counted rather than looked up by index, since a lookup could itself add the entry.
            EXPECT_EQ(w.files.files.count(kPath), 0u);
        }
    }
}

// A value that cannot be written gives up the whole write rather than let the lines
// below it move up one.
TEST(SettingsWrite, UnreadableValueLeavesTheOldFile) {
    doubles::World w;
    w.files.files[kPath] = kDefaultFile;
    w.start();
    // Set after the load, as the reader would not put such a value there. The top is the second
    // line, so leaving it out would shift five options.
    w.f7().setTop(std::nanf(""));
    w.f1().Check2.setValue(0);
    EXPECT_NO_THROW(Module1::SaveSettingsFile(w.program));
    // The save must give up before it touches the file, not fail halfway and put the old content
    // back.
    EXPECT_TRUE(w.calls("ReplaceAll").empty());
    EXPECT_EQ(w.files.files[kPath], kDefaultFile);
}

}  // namespace

namespace {

// After the read, a stored place that no monitor shows any of gives way to the design
// place; a place with some of the window on a monitor stays as it was stored. Neither
// writes the file. The window is 397 x 519 pixels, the monitor 1024 x 768 unless a
// case gives more.
TEST(StoredPlace, OnlyAWindowNoMonitorShowsComesBack) {
    using Rect = doubles::Screen::Rect;
    // Left, top, right, bottom in pixels, with right and bottom just outside the area.
    const std::vector<Rect> one{{0, 0, 1024, 768}};
    const std::vector<Rect> two{{0, 0, 1024, 768}, {1024, 0, 2048, 768}};
    struct Case {
        const char* name;
        std::string left, top;
        std::vector<Rect> monitors;
        float expectLeft, expectTop;
        std::optional<std::string> asked;  // what the screen was asked, if anything
    };
    // Stored places are twips, 15 to the pixel: 1500, 750 gives 100, 50, and adding 397 x 519
    // gives the right and bottom 497, 569. The limits are exact: -5940 is pixel -396 and leaves
    // one column showing, -5955 is -397 and leaves none. 3.3E+10 would be pixel 2200000000, above
    // the 32-bit limit of 2147483647, so the screen is not asked at all.
    const Case cases[] = {
        {"on the screen", "1500", "750", one, 1500, 750, "Shows 100,50,497,569"},
        {"the design place, hanging off the corner", "-30", "-360", one, -30, -360, "Shows -2,-24,395,495"},
        {"partly off the left", "-5940", "0", one, -5940, 0, "Shows -396,0,1,519"},
        {"partly off the bottom", "0", "11505", one, 0, 11505, "Shows 0,767,397,1286"},
        {"just off the left", "-5955", "0", one, -30, -360, "Shows -397,0,0,519"},
        {"just off the top", "0", "-7785", one, -30, -360, "Shows 0,-519,397,0"},
        {"off the right", "15360", "3000", one, -30, -360, "Shows 1024,200,1421,719"},
        {"off the bottom", "0", "11520", one, -30, -360, "Shows 0,768,397,1287"},
        {"far off", "100000", "100000", one, -30, -360, "Shows 6667,6667,7064,7186"},
        {"where a second monitor is", "15360", "3000", two, 15360, 3000, "Shows 1024,200,1421,719"},
        {"beyond a 32-bit pixel coordinate", "3.3E+10", "0", one, -30, -360, std::nullopt},
        {"huge", "1E+30", "-1E+30", one, -30, -360, std::nullopt},
        {"huge below", "0", "-1E+30", one, -30, -360, std::nullopt},
        {"no monitor at all", "0", "0", {}, -30, -360, "Shows 0,0,397,519"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doubles::World w;
        w.screen.monitors = c.monitors;
        const std::string stored = lines({c.left, c.top, "1", "1", "700", "0", "1"});
        w.files.files[kPath] = stored;
        w.start();
        EXPECT_EQ(w.f7().Left(), c.expectLeft);
        EXPECT_EQ(w.f7().Top(), c.expectTop);
        // Asked once, before the window shows.
        std::vector<std::string> asked;
        // Collects the questions up to the moment the window shows. The count further down takes
        // the whole log, so a later question would make the two differ.
        for (const std::string& entry : w.log) {
            if (entry == "Form7.Show") break;
            if (entry.rfind("Shows", 0) == 0) asked.push_back(entry);
        }
        EXPECT_EQ(asked, c.asked ? std::vector<std::string>{*c.asked} : std::vector<std::string>{});
        EXPECT_EQ(w.calls("Shows").size(), asked.size());
        // Giving way changes the window only; the stored place stays in the file until a save.
        EXPECT_EQ(w.files.files[kPath], stored);
        EXPECT_TRUE(w.calls("ReplaceAll").empty());
        EXPECT_TRUE(w.calls("WriteBytes " + kPath).empty());
    }
}

// A place that is no number at all, or infinite, is on no monitor either.
TEST(StoredPlace, APlaceThatIsNoNumberComesBack) {
    // Comparisons with NaN are false, so a test that merely looks for a place outside the limits
    // would let it through.
    for (float bad : {std::nanf(""), INFINITY, -INFINITY}) {
        SCOPED_TRACE(bad);
        doubles::World w;
        w.start();
        // Only the left is bad, yet both coordinates must go back: the design place is restored as
        // a pair.
        w.f7().Move(bad, 750);
        w.f7().KeepOnScreen();
        EXPECT_EQ(w.f7().Left(), -30);
        EXPECT_EQ(w.f7().Top(), -360);
    }
}

}  // namespace
