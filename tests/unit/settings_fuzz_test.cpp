// A seeded random driver for the settings reader: random bytes and mutations of valid
// files. Whatever the file holds, the read ends and leaves every option in its range.
// GLIMMERACK_FUZZ_INPUTS and GLIMMERACK_FUZZ_SEED change the count and the seed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "doubles.h"
#include "forms/numbers.h"

namespace {

const std::string kPath = "C:\\Program Files\\Glimmerack\\Glimmerack.ini";
// The characters that matter to a reader of numbers: digits, blanks, signs, both decimal marks,
// exponent letters and line ends. Text drawn from these gets further into the parsing than random
// bytes do.
const char kAlphabet[] = "0123456789 -+.,eE\r\n";

// An unset or empty variable gives the fallback. Text that does not begin with a number reads as
// 0, and a count of 0 runs no inputs.
unsigned long long fromEnvironment(const char* name, unsigned long long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

// Makes the inputs from a single seeded generator, so with the same build a seed always gives the
// same sequence and a reported input number can be reached again. A quarter of the inputs are
// random text; the others start as a file of well-formed numbers that is then damaged.
class Inputs {
public:
    explicit Inputs(unsigned long long seed) : random_(seed) {}

    std::string next() {
        switch (below(4)) {
        case 0:
            return randomBytes();
        default:
            return mutated(validFile());
        }
    }

private:
    // Gives 0 to n - 1. n must not be 0, because n - 1 would wrap round to the largest value.
    std::size_t below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }
    // The size less one leaves out the literal's closing NUL.
    char interesting() { return kAlphabet[below(sizeof kAlphabet - 1)]; }
    char anyByte() { return static_cast<char>(below(256)); }

    std::string randomBytes() {
        std::string s(below(80), '\0');
        // Drawn once for the whole string, which is thus either all from the alphabet or all
        // arbitrary bytes.
        const bool plain = below(2) == 0;
        for (char& c : s) c = plain ? interesting() : anyByte();
        return s;
    }

    std::string value() {
        switch (below(6)) {
        case 0:
            return forms::printWhole(static_cast<int>(below(5)) - 2);  // -2..2
        case 1:
            // 0 to 2099 falls on both sides of the delay's limits, 100 and 2000.
            return forms::printWhole(static_cast<int>(below(2100)));  // around the delay's range
        case 2:
            return forms::printWhole(static_cast<int>(below(140000)) - 70000);
        case 3:
            return forms::printSingle(static_cast<float>(below(400000)) / 12.0f - 20000.0f, below(2) ? '.' : ',');
        case 4:
            // The exponent runs from -150 to 103. The largest result stays just under 2 to the
            // power 127 and is finite, while the smallest ones shrink to denormals or to 0.
            return forms::printSingle(std::ldexp(static_cast<float>(below(1 << 24)), static_cast<int>(below(254)) - 150),
                                      '.');
        default:
            return std::to_string(below(10)) + "." + std::to_string(below(10));
        }
    }

    std::string validFile() {
        std::string s;
        // Seven values make a complete file. One file in ten has 0 to 9 of them instead, so the
        // reader meets both missing and surplus lines.
        const std::size_t count = below(10) == 0 ? below(10) : 7;
        const char* end = below(8) == 0 ? "\r" : "\r\n";
        for (std::size_t i = 0; i < count; ++i) s += value() + end;
        return s;
    }

    std::string mutated(std::string s) {
        for (std::size_t n = below(7); n > 0; --n) {
            // The position may be one past the last character. Inserting and cutting off accept
            // that, but overwriting, erasing and copying do not, hence their checks; the same
            // checks cover an empty string.
            const std::size_t at = below(s.size() + 1);
            switch (below(8)) {
            case 0:
                if (at < s.size()) s[at] = interesting();
                break;
            case 1:
                s.insert(at, 1, interesting());
                break;
            case 2:
                if (at < s.size()) s.erase(at, 1 + below(3));
                break;
            case 3:
                if (at < s.size()) s[at] = anyByte();
                break;
            case 4:  // a long run: a long line of digits, spaces or line ends
                // Usually at most 40 characters, but about one time in fifty up to 4000.
                s.insert(at, 1 + below(below(50) == 0 ? 4000 : 40), interesting());
                break;
            case 5:
                // Copies a piece of up to 19 characters to another place, which can repeat whole
                // lines or join two numbers.
                if (at < s.size()) s.insert(below(s.size() + 1), s.substr(at, below(20)));
                break;
            case 6:
                s.resize(at);
                break;
            default:
                s.insert(at, below(2) ? "-" : ".");
                break;
            }
        }
        return s;
    }

    std::mt19937_64 random_;
};

// Makes an input printable for the failure message. The backslash is escaped as well, as \x5C, so
// that a real one can't be mistaken for the start of an escape.
std::string escaped(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (c >= 32 && c < 127 && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char b[8];
            std::snprintf(b, sizeof b, "\\x%02X", c);
            out += b;
        }
    }
    return out;
}

// Puts a control back to a value without running its handler.
template <class Control, class Member>
void quietly(Control& control, Member handler, int value) {
    // The empty handler changes places with the real one while the value is set, and the second
    // swap puts the real one back. The value must be in the control's range, since a throw between
    // the swaps would skip the second.
    forms::Handler none;
    std::swap(control.*handler, none);
    control.setValue(value);
    std::swap(control.*handler, none);
}

TEST(SettingsFuzz, ReaderKeepsEveryOptionInRange) {
    const unsigned long long count = fromEnvironment("GLIMMERACK_FUZZ_INPUTS", 1000000);
    const unsigned long long seed = fromEnvironment("GLIMMERACK_FUZZ_SEED", 20111224);

    // One program for every input, on a small picture so the handlers stay cheap.
    doubles::World w;
    // Both pictures must be in place before the start and must be alike: one is what the form
    // loads, the other what the pixel reads see.
    w.process.bitmaps[IDB_TREE] = doubles::treePicture(60, 80);
    w.gdi.picture = doubles::treePicture(60, 80);
    w.start();
    Form7& f7 = w.f7();
    Form1& f1 = w.f1();
    Inputs inputs(seed);

    unsigned long long moved = 0, delays = 0, grayed = 0, stopped = 0;
    for (unsigned long long i = 0; i < count; ++i) {
        // Every input starts from the same state, so a failure depends on that input alone and not
        // on those before it. The counters below compare with these same values, -30 and 700.
        f7.Move(-30, -360);
        quietly(f1.Check1, &forms::CheckBox::Click, 1);
        quietly(f1.Check2, &forms::CheckBox::Click, 1);
        quietly(f1.HScroll1, &forms::HScrollBar::Change, 700);
        quietly(f1.Check4, &forms::CheckBox::Click, 0);
        quietly(f1.Check5, &forms::CheckBox::Click, 1);
        // Set by hand because the scroll bar's handler, which would have done it, was kept from
        // running.
        f7.Timer1.setInterval(700);
        // Every third input is read with a comma as the system's decimal mark.
        w.process.decimal = i % 3 == 0 ? ',' : '.';
        w.log.clear();

        const std::string input = inputs.next();
        w.files.files[kPath] = input;
        f7.ReadSettingsFile();

        const auto box = [](const forms::CheckBox& b) { return b.Value() >= 0 && b.Value() <= 2; };
        // Besides the ranges, this checks that reading never writes: no ReplaceAll is logged and
        // the file still holds the very same bytes.
        const bool inRange = std::isfinite(f7.Left()) && std::isfinite(f7.Top()) && box(f1.Check1) &&
                             box(f1.Check2) && box(f1.Check4) && box(f1.Check5) && f1.HScroll1.Value() >= 100 &&
                             f1.HScroll1.Value() <= 2000 && f7.Timer1.Interval() >= 0 &&
                             f7.Timer1.Interval() <= 65535 && w.calls("ReplaceAll").empty() &&
                             w.files.files[kPath] == input;
        if (!inRange) {
            ADD_FAILURE() << "input " << i << " (seed " << seed << "): \"" << escaped(input) << "\" left left "
                          << f7.Left() << ", top " << f7.Top() << ", boxes " << f1.Check1.Value()
                          << f1.Check2.Value() << f1.Check4.Value() << f1.Check5.Value() << ", delay "
                          << f1.HScroll1.Value() << ", interval " << f7.Timer1.Interval();
            // The first failure ends the run; its message holds the input, its number and the
            // seed.
            break;
        }
        // Each comparison adds 0 or 1. The totals are printed and not checked; they show whether
        // the inputs really reach the options or are mostly turned away.
        moved += f7.Left() != -30;
        delays += f1.HScroll1.Value() != 700;
        grayed += f1.Check1.Value() == 2 || f1.Check2.Value() == 2 || f1.Check4.Value() == 2 || f1.Check5.Value() == 2;
        stopped += f7.Timer1.Interval() == 0;
    }
    std::printf("settings fuzz: %llu inputs (seed %llu); left moved %llu, delay changed %llu, a box grayed %llu, "
                "lights timer stopped %llu\n",
                count, seed, moved, delays, grayed, stopped);
}

}  // namespace
