// The settings file: the tree window's position and five options, seven lines of
// numbers in the program's folder.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Form1.h"
#include "app/Form7.h"
#include "app/Module1.h"
#include "app/program.h"
#include "forms/failure.h"
#include "forms/numbers.h"

using forms::skip;

namespace {

std::string settingsPath(const Program& program) { return program.AppFolder + "\\Glimmerack.ini"; }

// The lines of a text read one after the other. A line ends at CR or CR LF; a read past
// the end gives no value at all.
class LineReader {
public:
    explicit LineReader(const std::string& text) : text_(text) {}
    std::optional<std::string> next() {
        if (at_ >= text_.size()) return std::nullopt;
        const std::size_t cr = text_.find('\r', at_);
        if (cr == std::string::npos) {
            std::string line = text_.substr(at_);
            at_ = text_.size();
            return line;
        }
        std::string line = text_.substr(at_, cr - at_);
        at_ = cr + 1;
        if (at_ < text_.size() && text_[at_] == '\n') ++at_;
        return line;
    }

private:
    const std::string& text_;
    std::size_t at_ = 0;
};

}  // namespace

void Module1::SaveSettingsFile(Program& program) {
    // Each value is read on its own; the file is written only when all seven were read,
    // so a value that cannot be read never shifts the lines below it.
    const std::array<std::function<std::string()>, 7> values{
        [&] { return forms::printSingle(program.form7().Left(), program.ports.process.DecimalSeparator()); },
        [&] { return forms::printSingle(program.form7().Top(), program.ports.process.DecimalSeparator()); },
        [&] { return forms::printWhole(program.form1().Check1.Value()); },
        [&] { return forms::printWhole(program.form1().Check2.Value()); },
        [&] { return forms::printWhole(program.form1().HScroll1.Value()); },
        [&] { return forms::printWhole(program.form1().Check4.Value()); },
        [&] { return forms::printWhole(program.form1().Check5.Value()); },
    };
    std::string content;
    for (const auto& value : values) {
        bool read = false;
        skip([&] {
            content += value();
            read = true;
        });
        if (!read) return;
        content += "\r\n";
    }
    // The new content takes the old one's place only once it is complete. A folder that
    // takes no new file (a locked-down install with a prepared, writable settings file)
    // leaves only the file itself: it is written over from its first byte in one write.
    ports::Files& files = program.ports.files;
    const std::string path = settingsPath(program);
    skip([&] {
        try {
            files.ReplaceAll(path, content);
        } catch (const ports::NothingBeside&) {
            files.WriteBytes(path, std::vector<std::uint8_t>(content.begin(), content.end()));
        }
    });
}

void Form7::ReadSettingsFile() {
    ports::Files& files = program.ports.files;
    const std::string path = settingsPath(program);
    if (!files.Exists(path)) return;
    std::string text;
    try {
        text = files.ReadAll(path);
    } catch (const forms::Failure&) {
        return;  // a file that cannot be opened changes nothing, like a missing one
    }
    const char decimal = program.ports.process.DecimalSeparator();

    // A line missing at the end has no value and applies 0. A line that is there must be
    // a number that fits the target's type; when it is not, its assignment is skipped.
    using Line = std::optional<std::string>;
    auto single = [&](const Line& line) { return line ? forms::tryTextToSingle(*line, decimal) : 0.0f; };
    auto integer = [&](const Line& line) {
        return line ? forms::tryTextToInteger(*line, decimal) : std::optional<std::int16_t>(0);
    };
    auto whole = [&](const Line& line) {
        return line ? forms::tryTextToLong(*line, decimal) : std::optional<std::int32_t>(0);
    };
    // Each assignment fails alone; a control refuses a value outside its range.
    auto assign = [](const auto& value, auto&& set) {
        if (value) skip([&] { set(*value); });
    };

    LineReader lines(text);
    const Line left = lines.next();
    assign(single(left), [&](float v) { setLeft(v); });
    const Line top = lines.next();
    assign(single(top), [&](float v) { setTop(v); });
    const Line lights = lines.next();
    assign(integer(lights), [&](int v) { program.form1().Check1.setValue(v); });
    const Line snow = lines.next();
    assign(integer(snow), [&](int v) { program.form1().Check2.setValue(v); });
    const Line delay = lines.next();
    assign(integer(delay), [&](int v) { program.form1().HScroll1.setValue(v); });
    assign(whole(delay), [&](long v) { Timer1.setInterval(v); });
    const Line runAtStartup = lines.next();
    assign(integer(runAtStartup), [&](int v) { program.form1().Check4.setValue(v); });
    const Line startupMelody = lines.next();
    assign(integer(startupMelody), [&](int v) { program.form1().Check5.setValue(v); });
}
