// The score language and its Standard MIDI File writer (the format is described
// at the top of main.cpp). Header-only, so the unit tests can use it as it stands.
#ifndef GLIMMERACK_TOOLS_MIDI_SCORE_H
#define GLIMMERACK_TOOLS_MIDI_SCORE_H

#include <algorithm>
#include <cmath>
#include <optional>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace score {

// A mistake in a score, with the line it was found on.
struct Error : std::runtime_error {
    // Counts from 1. For faults found only after the whole text is read, it is the last line, or
    // the part's own line when lengths disagree.
    int line;
    Error(int line, const std::string& message) : std::runtime_error(message), line(line) {}
};

// One sounding note or chord of a part; rests leave no entry.
struct Note {
    // Start and length already have ties merged and repeats written out, so the MIDI writer needs
    // no knowledge of either.
    long start = 0;         // ticks from the beginning
    long length = 0;        // ticks
    std::vector<int> keys;  // MIDI key numbers, ascending (middle C, C4, is 60)
};

struct Part {
    std::string name;
    int channel = 0;  // 0 to 15; the score writes 1 to 16
    int program = 0;  // General MIDI program, 0 to 127
    int volume = 100;
    int pan = -1;  // -1 leaves the channel's pan alone
    int velocity = 80;
    std::vector<Note> notes;
    // Stays 0 until PartReader::finish stores the final position; the comparison of parts and
    // Score::length depend on it.
    long length = 0;  // ticks, rests included
    int line = 0;     // where the part begins
};

struct Score {
    std::string title;
    int format = 1;
    int division = 480;   // ticks per quarter note
    // Must fit in 24 bits, because the tempo event stores it in three bytes; parse refuses
    // anything larger.
    long tempo = 500000;  // microseconds per quarter note
    int beats = 4;        // time signature
    int beatUnit = 4;
    std::vector<Part> parts;

    long length() const {
        long ticks = 0;
        for (const Part& part : parts) ticks = std::max(ticks, part.length);
        return ticks;
    }
    // Ticks divided by ticks per quarter give quarters, and the tempo turns those into
    // microseconds: 1920 ticks at division 480 and tempo 500000 are 4 quarters, so 2 seconds.
    double seconds() const { return double(length()) * double(tempo) / double(division) / 1e6; }
    // Four quarters make a whole note, so 6/8 at division 480 is 6 * 4 * 480 / 8 = 1440 ticks, the
    // same as 3/4.
    long barTicks() const { return long(beats) * 4 * division / beatUnit; }
};

namespace detail {

inline bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }
inline bool isDigit(char c) { return c >= '0' && c <= '9'; }
inline bool isLower(char c) { return c >= 'a' && c <= 'z'; }

// A number of beats for messages: whole where it can be, else in decimals.
inline std::string beatsText(long ticks, int division) {
    std::ostringstream out;
    out << double(ticks) / division;
    return out.str();
}

// Reads one line's words, quoted text kept whole.
class Words {
public:
    Words(std::string_view text, int line) : text_(text), line_(line) {}

    // Skips blanks as a side effect, so after a false result pos_ stands on the first character of
    // the next word. word and rest rely on that when they look at text_[pos_].
    bool atEnd() {
        while (pos_ < text_.size() && isSpace(text_[pos_])) ++pos_;
        return pos_ >= text_.size();
    }

    std::string word() {
        if (atEnd()) throw Error(line_, "something is missing at the end of the line");
        // Quotes count only at the start of a word and have no escape. An empty pair gives an
        // empty word, which is different from a missing one.
        if (text_[pos_] == '"') {
            const std::size_t close = text_.find('"', pos_ + 1);
            if (close == std::string_view::npos) throw Error(line_, "a quotation mark is not closed");
            std::string quoted(text_.substr(pos_ + 1, close - pos_ - 1));
            pos_ = close + 1;
            return quoted;
        }
        const std::size_t begin = pos_;
        while (pos_ < text_.size() && !isSpace(text_[pos_])) ++pos_;
        return std::string(text_.substr(begin, pos_ - begin));
    }

    // The rest of the line as one text: a quoted one, or the bare words.
    std::string rest() {
        if (atEnd()) throw Error(line_, "something is missing at the end of the line");
        if (text_[pos_] == '"') {
            std::string quoted = word();
            if (!atEnd()) throw Error(line_, "unexpected text after the closing quotation mark");
            return quoted;
        }
        std::string all(text_.substr(pos_));
        while (!all.empty() && isSpace(all.back())) all.pop_back();
        // Marks the line as used up; otherwise parse would report the title's own words as
        // unexpected text.
        pos_ = text_.size();
        return all;
    }

    int number(const std::string& what, int low, int high) {
        const std::string text = word();
        return toNumber(text, what, low, high);
    }

    int toNumber(const std::string& text, const std::string& what, int low, int high) const {
        long value = 0;
        // The limit of six digits keeps std::stol from overflowing, so an oversized number gets
        // the same message as any other bad value. Signs fail the digit test, so negative numbers
        // are refused too.
        bool ok = !text.empty() && text.size() <= 6;
        for (char c : text) ok = ok && isDigit(c);
        if (ok) value = std::stol(text);
        if (!ok || value < low || value > high)
            throw Error(line_, what + " wants a whole number from " + std::to_string(low) + " to " +
                                   std::to_string(high) + ", not '" + text + "'");
        return int(value);
    }

private:
    std::string_view text_;
    int line_;
    std::size_t pos_ = 0;
};

// Reads a note length such as "4", "8.", "2..", "8t" (a triplet eighth), and gives
// its ticks; throws when the division cannot hold it exactly.
inline long lengthTicks(std::string_view text, int division, int line) {
    std::size_t pos = 0;
    // Reading stops once the value reaches 1000, which prevents overflow on a long run of digits.
    // Such a value then fails the power test, as does 0, so the remainder below never divides by
    // zero.
    int value = 0;
    while (pos < text.size() && isDigit(text[pos]) && value < 1000) value = value * 10 + (text[pos++] - '0');
    const bool power = value == 1 || value == 2 || value == 4 || value == 8 || value == 16 || value == 32 ||
                       value == 64;
    if (pos == 0 || !power)
        throw Error(line, "a note length is 1, 2, 4, 8, 16, 32 or 64, not '" + std::string(text) + "'");
    // At division 480 a whole note is 1920 ticks and "8" gives 1920 / 8 = 240. At division 24 it
    // is 96 ticks, which 64 does not divide, so "64" is refused rather than rounded.
    long whole = 4L * division;
    if (whole % value != 0)
        throw Error(line, "1/" + std::to_string(value) + " does not fit " + std::to_string(division) +
                              " ticks per quarter note");
    long part = whole / value;
    long ticks = part;
    // Each dot adds half of what the one before added: "2.." at 480 is 960 + 480 + 240 = 1680. An
    // odd remainder cannot be halved in whole ticks and is an error, since rounding would make
    // bars drift.
    for (; pos < text.size() && text[pos] == '.'; ++pos) {
        if (part % 2 != 0)
            throw Error(line, "the dotted length '" + std::string(text) + "' does not fit " +
                                  std::to_string(division) + " ticks per quarter note");
        part /= 2;
        ticks += part;
    }
    // The triplet mark comes after the dots and takes two thirds of the dotted length: "8t" at 480
    // is 240 * 2 / 3 = 160 ticks, three of which fill a quarter.
    if (pos < text.size() && text[pos] == 't') {
        ++pos;
        if ((ticks * 2) % 3 != 0)
            throw Error(line, "the triplet length '" + std::string(text) + "' does not fit " +
                                  std::to_string(division) + " ticks per quarter note");
        ticks = ticks * 2 / 3;
    }
    if (pos != text.size()) throw Error(line, "a note length is written like 4, 8. or 8t, not '" + std::string(text) + "'");
    return ticks;
}

// The notes of one part as they are read, bar by bar.
class PartReader {
public:
    // Division and bar length are copied here, so both must be final before a reader is built.
    // parse ensures this by refusing header lines once a part has begun. The part is held by
    // reference and must stay where it is while the reader is in use.
    PartReader(Part& part, const Score& score)
        : part_(part), division_(score.division), bar_(score.barTicks()), last_(score.division) {}

    // Ties, open bars and the current length live in members, so they carry over from one line of
    // music to the next. Only chords must close on the line where they open.
    void line(std::string_view text, int line) {
        line_ = line;
        std::size_t pos = 0;
        while (pos < text.size()) {
            const char c = text[pos];
            if (isSpace(c)) {
                ++pos;
            } else if (c == '|' && pos + 1 < text.size() && text[pos + 1] == ':') {
                // The open bar is closed before the repeat mark is set, so a repeat sign also acts
                // as a bar line and is held to the same length check.
                barLine();
                startRepeat();
                pos += 2;
            } else if (c == '|') {
                barLine();
                ++pos;
            } else if (c == ':' && pos + 1 < text.size() && text[pos + 1] == '|') {
                barLine();
                endRepeat();
                pos += 2;
            } else if (c == '[') {
                const std::size_t close = text.find(']', pos);
                if (close == std::string_view::npos) throw Error(line_, "a chord's '[' has no ']'");
                std::vector<int> keys;
                std::size_t at = pos + 1;
                while (at < close) {
                    if (isSpace(text[at])) {
                        ++at;
                        continue;
                    }
                    std::size_t end = at;
                    while (end < close && !isSpace(text[end])) ++end;
                    const int key = keyOf(text.substr(at, end - at));
                    // Compares key numbers, not spellings, so [C#4 Db4] is refused as well. Two
                    // equal keys would put two note-ons for one key on the channel at the same
                    // tick.
                    if (std::find(keys.begin(), keys.end(), key) != keys.end())
                        throw Error(line_, "'" + std::string(text.substr(at, end - at)) + "' is twice in a chord");
                    keys.push_back(key);
                    at = end;
                }
                if (keys.empty()) throw Error(line_, "a chord holds no notes");
                pos = close + 1;
                sound(std::move(keys), text, pos);
            } else if (c == 'R') {
                ++pos;
                // A rest shares the running length with the notes: after C4/8 a bare R is an
                // eighth, and R/2 makes the next bare note a half.
                const long ticks = duration(text, pos);
                if (pos < text.size() && text[pos] == '~') throw Error(line_, "a rest cannot be tied");
                if (tied_) throw Error(line_, "a tie leads to a rest");
                position_ += ticks;
            } else if (c >= 'A' && c <= 'Z') {  // a note; keyOf names any other capital a mistake
                std::size_t end = pos;
                while (end < text.size() && !isSpace(text[end]) && text[end] != '/' && text[end] != '~' &&
                       text[end] != '|' && text[end] != '[')
                    ++end;
                std::vector<int> keys{keyOf(text.substr(pos, end - pos))};
                pos = end;
                sound(std::move(keys), text, pos);
            } else {
                throw Error(line_, std::string("unexpected '") + c + "'");
            }
        }
    }

    // Must run once the part's music has ended and before anything reads its length. Only a bar
    // that is too long is refused here, since the last one may be short.
    void finish() {
        if (tied_) throw Error(line_, "the part ends on a tie");
        if (position_ - barStart_ > bar_) throw Error(line_, "the last bar " + tooLong());
        part_.length = position_;
    }

private:
    // The key of a name like C4, F#3, Bb5 or C-1.
    int keyOf(std::string_view name) const {
        // Semitones above C in the order of the letters from A, so the letter minus 'A' is the
        // index; A and B come out high because octaves begin at C.
        static const int steps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
        const std::string shown(name);
        std::size_t pos = 0;
        bool ok = !name.empty() && name[0] >= 'A' && name[0] <= 'G';
        int key = ok ? steps[name[pos++] - 'A'] : 0;
        if (ok && pos < name.size() && (name[pos] == '#' || name[pos] == 'b')) key += name[pos++] == '#' ? 1 : -1;
        const bool negative = ok && pos < name.size() && name[pos] == '-';
        if (negative) ++pos;
        // Exactly one digit must remain and end the name. Each test depends on ok, so no character
        // past the end is read.
        ok = ok && pos + 1 == name.size() && isDigit(name[pos]);
        if (!ok)
            throw Error(line_, "'" + shown + "' is not a note: write a letter, # or b, and an octave, like C4 or F#5");
        const int octave = negative ? -(name[pos] - '0') : name[pos] - '0';
        // Octave -1 starts at key 0, hence the added 1: Bb5 is 11 - 1 + 6 * 12 = 82. Accidentals
        // may cross the octave: Cb4 is 59, the key of B3.
        key += (octave + 1) * 12;
        // The key range alone would let B#-2 through, which works out to 12 - 12 = 0, so the
        // octave is tested as well. G#9 comes to 128 and fails on the key.
        if (key < 0 || key > 127 || octave < -1) throw Error(line_, "'" + shown + "' is outside the MIDI range C-1 to G9");
        return key;
    }

    // An optional "/length"; without one the part's previous length holds.
    long duration(std::string_view text, std::size_t& pos) {
        if (pos < text.size() && text[pos] == '/') {
            // Collects only characters a length can contain, leaving a following "~" or bar sign
            // to the caller. A slash with nothing after it passes an empty text to lengthTicks,
            // which throws.
            std::size_t end = ++pos;
            while (end < text.size() && (isDigit(text[end]) || text[end] == '.' || text[end] == 't')) ++end;
            last_ = lengthTicks(text.substr(pos, end - pos), division_, line_);
            pos = end;
        }
        return last_;
    }

    // Expects pos just behind the note name or the chord's "]" and moves it past the length and
    // the tie mark.
    void sound(std::vector<int> keys, std::string_view text, std::size_t& pos) {
        const long ticks = duration(text, pos);
        const bool tie = pos < text.size() && text[pos] == '~';
        if (tie) ++pos;
        if (pos < text.size() && !isSpace(text[pos]) && text[pos] != '|' && text[pos] != ':' && text[pos] != '[')
            throw Error(line_, std::string("unexpected '") + text[pos] + "' after a note");
        // Sorted keys make the comparison below independent of writing order, so [C4 E4]/4~ [E4
        // C4]/4 is a valid tie.
        std::sort(keys.begin(), keys.end());
        // A tied note lengthens the last entry instead of adding one: G4/2~ G4/8 at division 480
        // is a single note of 960 + 240 = 1200 ticks. The last entry is the right one because
        // rests and repeat signs are refused while a tie is open.
        if (tied_) {
            if (part_.notes.back().keys != keys) throw Error(line_, "a tie joins notes of different pitch");
            part_.notes.back().length += ticks;
        } else {
            part_.notes.push_back(Note{position_, ticks, std::move(keys)});
        }
        tied_ = tie;
        position_ += ticks;
    }

    std::string tooLong() const {
        return "lasts " + beatsText(position_ - barStart_, division_) + " quarter notes, longer than the " +
               beatsText(bar_, division_) + " of the time signature";
    }

    // Closes the bar that is open, checking its length: only the first bar (an
    // upbeat) and the last may be shorter than the time signature says.
    void barLine() {
        const long length = position_ - barStart_;
        // An empty bar is not counted, so a leading "|", or a "|" followed by "|:", does no harm
        // and does not use up the upbeat's allowance.
        if (length == 0) return;
        // A short bar passes only while no bar has been closed. A short final bar followed by a
        // bar line is therefore an error here unless it is also the first; left open, it goes to
        // finish instead.
        if (length > bar_ || (length < bar_ && bars_ > 0))
            throw Error(line_, "bar " + std::to_string(bars_ + 1) + " lasts " + beatsText(length, division_) +
                                   " quarter notes, the time signature wants " + beatsText(bar_, division_));
        ++bars_;
        barStart_ = position_;
    }

    void startRepeat() {
        if (tied_) throw Error(line_, "a tie cannot cross a repeat sign");
        // Remembers both a note index and a tick, because a passage may begin with rests that have
        // no entry among the notes.
        repeatNote_ = part_.notes.size();
        repeatStart_ = position_;
    }

    // Plays the passage since the last "|:" (or the beginning) once more.
    void endRepeat() {
        if (tied_) throw Error(line_, "a tie cannot cross a repeat sign");
        const long shift = position_ - repeatStart_;
        if (shift == 0) throw Error(line_, "a repeat holds no music");
        // The end is fixed before copying, as the loop itself makes the vector grow. Indexes and a
        // separate copy are used because push_back may move the elements.
        const std::size_t end = part_.notes.size();
        for (std::size_t i = repeatNote_; i < end; ++i) {
            Note copy = part_.notes[i];
            copy.start += shift;
            part_.notes.push_back(std::move(copy));
        }
        // The copies follow directly on the passage: for one from tick 0 to 1920, a note at 480
        // sounds again at 2400 and the position becomes 3840. Moving the mark afterwards makes a
        // later ":|" repeat only what comes after this one.
        position_ += shift;
        barStart_ = position_;
        startRepeat();
    }

    Part& part_;
    int division_;
    long bar_;
    int line_ = 0;
    long position_ = 0;
    long barStart_ = 0;
    // Counts bars as written; those played again by a repeat are not added, so error messages
    // match the score's text.
    int bars_ = 0;
    long last_;  // the length a note without one takes: the previous one's, at first a quarter
    bool tied_ = false;
    std::size_t repeatNote_ = 0;
    long repeatStart_ = 0;
};

}  // namespace detail

// Reads a score; throws Error at the first mistake.
inline Score parse(std::string_view text) {
    Score score;
    std::optional<detail::PartReader> reader;  // the part being read
    bool haveTime = false, haveTempo = false;
    int line = 0;
    std::size_t begin = 0;
    // The <= lets an empty text, or the empty row after a final newline, pass through once. The
    // last row sets begin to one past the size, which ends the loop.
    while (begin <= text.size()) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string_view::npos) end = text.size();
        std::string_view row = text.substr(begin, end - begin);
        begin = end + 1;
        ++line;
        // Comments are cut before words are split, so a "%" counts inside quotation marks too.
        const std::size_t comment = row.find('%');
        if (comment != std::string_view::npos) row = row.substr(0, comment);
        detail::Words words(row, line);
        if (words.atEnd()) continue;
        // This set of blanks must match isSpace: atEnd has just found a word, which guarantees
        // that first is a valid index.
        const std::size_t first = row.find_first_not_of(" \t\r");
        // The first letter alone decides: keywords start in lower case, while notes, rests, chords
        // and bar signs do not. New syntax must keep to this split.
        if (!detail::isLower(row[first])) {
            if (!reader) throw Error(line, "music comes before the first part");
            reader->line(row, line);
            continue;
        }
        const std::string keyword = words.word();
        if (keyword == "part") {
            if (!haveTime || !haveTempo) throw Error(line, "a score gives its tempo and time before its parts");
            if (score.parts.size() == 16) throw Error(line, "a score has at most 16 parts");
            // Has to come before the push_back below, which may move the parts in memory and leave
            // the old reader's reference dangling.
            if (reader) reader->finish();
            Part part;
            part.line = line;
            part.name = words.word();
            bool haveChannel = false, haveProgram = false;
            while (!words.atEnd()) {
                const std::string option = words.word();
                if (option == "channel") {
                    part.channel = words.number("channel", 1, 16) - 1;
                    haveChannel = true;
                } else if (option == "program") {
                    part.program = words.number("program", 0, 127);
                    haveProgram = true;
                } else if (option == "volume") {
                    part.volume = words.number("volume", 0, 127);
                } else if (option == "pan") {
                    part.pan = words.number("pan", 0, 127);
                } else if (option == "velocity") {
                    part.velocity = words.number("velocity", 1, 127);
                } else {
                    throw Error(line, "a part's options are channel, program, volume, pan and velocity, not '" +
                                          option + "'");
                }
            }
            if (!haveChannel || !haveProgram) throw Error(line, "a part needs a channel and a program");
            // A channel holds one program, volume and pan at a time, so two parts sharing one
            // would override each other's settings.
            for (const Part& other : score.parts)
                if (other.channel == part.channel)
                    throw Error(line, "channel " + std::to_string(part.channel + 1) + " already belongs to part '" +
                                          other.name + "'");
            score.parts.push_back(std::move(part));
            // The reader has a reference member and cannot be assigned, so it is rebuilt in place,
            // on the stored part and not the local one that was moved from.
            reader.emplace(score.parts.back(), score);
            continue;
        }
        // Header lines may come in any order, and a repeated one replaces the earlier value.
        if (reader) throw Error(line, "'" + keyword + "' belongs before the first part");
        if (keyword == "title") {
            score.title = words.rest();
        } else if (keyword == "format") {
            score.format = words.number("format", 0, 1);
        } else if (keyword == "division") {
            score.division = words.number("division", 24, 960);
        } else if (keyword == "tempo") {
            // "tempo 96" counts quarter notes a minute; "tempo 60/4." counts dotted quarters.
            const std::string value = words.word();
            const std::size_t slash = value.find('/');
            const int perMinute = words.toNumber(value.substr(0, slash), "tempo", 10, 400);
            double quarters = 1.0;
            // Uses a fixed 960 ticks per quarter rather than the score's division, which may not
            // have been read yet. Only the ratio matters: "4." is 1440 / 960 = 1.5 quarters.
            if (slash != std::string::npos)
                quarters = double(detail::lengthTicks(std::string_view(value).substr(slash + 1), 960, line)) / 960.0;
            // "56/4." means 56 * 1.5 = 84 quarters a minute, or 714286 microseconds each. "10/16"
            // is only 2.5 quarters a minute, which gives 24000000 and is refused below.
            score.tempo = std::lround(60e6 / (perMinute * quarters));
            if (score.tempo > 0xFFFFFF) throw Error(line, "the tempo '" + value + "' is too slow for a MIDI file");
            haveTempo = true;
        } else if (keyword == "time") {
            const std::string value = words.word();
            const std::size_t slash = value.find('/');
            if (slash == std::string::npos) throw Error(line, "a time signature is written like 3/4, not '" + value + "'");
            score.beats = words.toNumber(value.substr(0, slash), "the time signature's beats", 1, 32);
            score.beatUnit = words.toNumber(value.substr(slash + 1), "the time signature's note", 1, 32);
            // A power of two has a single bit set, so clearing the lowest leaves 0. The MIDI file
            // stores this number as an exponent and could not express a 6 or a 12.
            if ((score.beatUnit & (score.beatUnit - 1)) != 0)
                throw Error(line, "the time signature's note is 1, 2, 4, 8, 16 or 32");
            haveTime = true;
        } else {
            throw Error(line, "unknown word '" + keyword + "'");
        }
        if (!words.atEnd()) throw Error(line, "unexpected '" + words.word() + "' after '" + keyword + "'");
    }
    if (!reader) throw Error(line, "the score has no parts");
    reader->finish();
    // Every part has been finished by now, the earlier ones when the next part line came.
    // Comparing each with the first is enough to prove all equal.
    for (const Part& part : score.parts) {
        if (part.length != score.parts.front().length)
            throw Error(part.line, "part '" + part.name + "' lasts " + detail::beatsText(part.length, score.division) +
                                       " quarter notes, part '" + score.parts.front().name + "' " +
                                       detail::beatsText(score.parts.front().length, score.division));
    }
    // A part made only of rests has a length and passes.
    if (score.length() == 0) throw Error(line, "the score holds no music");
    return score;
}

namespace detail {

struct Event {
    long tick;
    // Ends come before starts so that a repeated key sounds again. With two C4 quarters at
    // division 480, the release and the new attack both fall on tick 480; in the other order the
    // release would cut off the new note.
    int order;  // at one tick: set-up first, then notes ending, then notes starting
    std::vector<std::uint8_t> bytes;
};

inline void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(value >> shift));
}

inline void putVarLength(std::vector<std::uint8_t>& out, std::uint32_t value) {
    // Five groups of seven bits cover all 32 bits of the value.
    std::uint8_t bytes[5];
    int count = 0;
    // Groups are collected lowest first and written highest first, each but the last with its top
    // bit set: 480 is 3 * 128 + 96 and becomes 83 60 in hexadecimal. The loop runs at least once,
    // so 0 still gives one byte.
    do {
        bytes[count++] = std::uint8_t(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    while (count > 1) out.push_back(std::uint8_t(bytes[--count] | 0x80));
    out.push_back(bytes[0]);
}

inline Event meta(long tick, std::uint8_t type, const std::vector<std::uint8_t>& data) {
    Event event{tick, 0, {0xFF, type}};
    putVarLength(event.bytes, std::uint32_t(data.size()));
    event.bytes.insert(event.bytes.end(), data.begin(), data.end());
    return event;
}

inline Event name(const std::string& text) { return meta(0, 0x03, std::vector<std::uint8_t>(text.begin(), text.end())); }

inline void conductor(const Score& score, std::vector<Event>& events) {
    int power = 0;
    while ((1 << power) < score.beatUnit) ++power;
    // Metronome clicks: a quarter is 24 MIDI clocks; compound time clicks on dotted beats.
    int clocks = 96 / score.beatUnit;
    // 6/8 gives 96 / 8 * 3 = 36 clocks, a dotted quarter, while 3/8 stays at 12 and clicks on each
    // eighth.
    if (score.beatUnit >= 8 && score.beats % 3 == 0 && score.beats > 3) clocks *= 3;
    // The note value is written as a power of two, so an 8 becomes 3; the final 8 is the number of
    // thirty-second notes in a quarter.
    events.push_back(meta(0, 0x58, {std::uint8_t(score.beats), std::uint8_t(power), std::uint8_t(clocks), 8}));
    const auto tempo = std::uint32_t(score.tempo);
    events.push_back(meta(0, 0x51, {std::uint8_t(tempo >> 16), std::uint8_t(tempo >> 8), std::uint8_t(tempo)}));
}

// Adds events without regard to time, since track sorts them. Each carries its full status byte,
// which track may then leave out.
inline void perform(const Part& part, std::vector<Event>& events) {
    const auto channel = std::uint8_t(part.channel);
    events.push_back({0, 0, {std::uint8_t(0xC0 | channel), std::uint8_t(part.program)}});
    events.push_back({0, 0, {std::uint8_t(0xB0 | channel), 7, std::uint8_t(part.volume)}});
    if (part.pan >= 0) events.push_back({0, 0, {std::uint8_t(0xB0 | channel), 10, std::uint8_t(part.pan)}});
    for (const Note& note : part.notes) {
        for (int key : note.keys) {
            events.push_back({note.start, 2, {std::uint8_t(0x90 | channel), std::uint8_t(key), std::uint8_t(part.velocity)}});
            // A note-on of velocity 0 ends the note, so running status carries through.
            events.push_back({note.start + note.length, 1, {std::uint8_t(0x90 | channel), std::uint8_t(key), 0}});
        }
    }
}

inline void track(std::vector<Event> events, long end, std::vector<std::uint8_t>& out) {
    // The sort must be stable: events of equal tick and order keep their insertion order, so the
    // track name stays ahead of the other set-up events.
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.tick != b.tick ? a.tick < b.tick : a.order < b.order; });
    std::vector<std::uint8_t> body;
    long now = 0;
    std::uint8_t running = 0;
    for (const Event& event : events) {
        putVarLength(body, std::uint32_t(event.tick - now));
        now = event.tick;
        const std::uint8_t status = event.bytes[0];
        const bool channelMessage = status < 0xF0;
        // Running status: a channel message with the same status byte as the one before is written
        // without it. A meta event cancels this, so running goes back to 0, which no channel
        // message matches.
        const bool skip = channelMessage && status == running;
        body.insert(body.end(), event.bytes.begin() + (skip ? 1 : 0), event.bytes.end());
        running = channelMessage ? status : 0;
    }
    // Waits out any rests after the last event, so every track ends at the same tick. The maximum
    // keeps the difference from going negative.
    putVarLength(body, std::uint32_t(std::max(end, now) - now));
    body.insert(body.end(), {0xFF, 0x2F, 0x00});
    out.insert(out.end(), {'M', 'T', 'r', 'k'});
    // The chunk states its size ahead of its data, which is why the body is built separately
    // first. The size includes the end-of-track event.
    put32(out, std::uint32_t(body.size()));
    out.insert(out.end(), body.begin(), body.end());
}

}  // namespace detail

// The score as a Standard MIDI File. Format 1 has a conductor track (title,
// time signature, tempo) and one track per part; format 0 holds all in one track.
inline std::vector<std::uint8_t> toMidi(const Score& score) {
    std::vector<std::uint8_t> out{'M', 'T', 'h', 'd'};
    detail::put32(out, 6);
    // Must equal the number of calls to track below, as readers of the file rely on this count.
    const std::size_t tracks = score.format == 0 ? 1 : score.parts.size() + 1;
    // Three 16-bit values, high byte first, make up the 6 bytes announced above; division 480 is
    // written as 01 E0 in hexadecimal. The limit of 960 keeps the top bit clear, which would
    // otherwise select time-code-based timing.
    out.insert(out.end(), {0, std::uint8_t(score.format), std::uint8_t(tracks >> 8), std::uint8_t(tracks),
                           std::uint8_t(score.division >> 8), std::uint8_t(score.division)});
    const long end = score.length();
    std::vector<detail::Event> first;
    if (!score.title.empty()) first.push_back(detail::name(score.title));
    detail::conductor(score, first);
    // All parts share one event list here and the sort interleaves them by tick. Their names are
    // not written, as the single track carries the title.
    if (score.format == 0) {
        for (const Part& part : score.parts) detail::perform(part, first);
        detail::track(std::move(first), end, out);
        return out;
    }
    detail::track(std::move(first), end, out);
    for (const Part& part : score.parts) {
        std::vector<detail::Event> events{detail::name(part.name)};
        detail::perform(part, events);
        detail::track(std::move(events), end, out);
    }
    return out;
}

}  // namespace score

#endif
