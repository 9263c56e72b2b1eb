// The melodies: the score compiler's reading and writing, and every generated
// melody file walked by an independent Standard MIDI File reader.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/midi/score.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// ---- A small SMF reader that checks what it walks ----

struct TrackSummary {
    // Taken from the last track-name event (meta type 0x03) of the track; stays empty when there
    // is none.
    std::string name;
    // The tick of the end-of-track event, so silence after the last note counts too.
    long endTick = 0;
    std::set<int> channels;  // channels of its channel messages
    int notes = 0;           // note-ons of non-zero velocity
};

// What one read gathers. The starting values mean "nothing read yet": format -1 is no MIDI format,
// and division 0 must be replaced by a read before seconds() can divide by it.
struct MidiFile {
    int format = -1;
    int division = 0;
    std::size_t declaredTracks = 0;
    std::vector<TrackSummary> tracks;
    // Shared by the whole file: a tempo event in any track lands here, and a later one at the same
    // tick replaces the earlier.
    std::map<long, long> tempos;  // tick -> microseconds per quarter note
    long endTick = 0;

    // Adds up the stretches between tempo changes, each at the tempo that held during it. Until
    // the first change the tempo is 500000, the MIDI default of 120 quarters a minute. With
    // division 96 and 288 ticks at that tempo: 288 * 500000 / 96 / 1e6 = 1.5 seconds.
    double seconds() const {
        double total = 0;
        long tick = 0, tempo = 500000;
        for (const auto& [at, value] : tempos) {
            // The map runs in tick order, so the first change at or past the end makes the rest
            // irrelevant; counting it would add time after the music has stopped.
            if (at >= endTick) break;
            total += double(at - tick) * tempo / division / 1e6;
            tick = at;
            tempo = value;
        }
        return total + double(endTick - tick) * tempo / division / 1e6;
    }
};

// Walks the bytes once from front to back through pos_, which the helpers share. It keeps a
// reference to the bytes, so they must outlive the reader, and one reader serves for one read
// because pos_ is not set back.
class Reader {
public:
    explicit Reader(const Bytes& bytes) : bytes_(bytes) {}

    // Gives the first fault found, or empty text when the file is sound.
    std::string read(MidiFile& file) {
        // take(4) comes first because it proves that four bytes exist; only then may the string be
        // built from them.
        if (!take(4) || std::string(bytes_.begin(), bytes_.begin() + 4) != "MThd") return "no MThd";
        std::uint32_t length = 0;
        if (!number(4, length) || length != 6) return "header length is not 6";
        std::uint32_t format = 0, tracks = 0, division = 0;
        if (!number(2, format) || !number(2, tracks) || !number(2, division)) return "header cut short";
        // With the high bit set, the division counts time-code frames instead of ticks per quarter
        // note, and seconds() could not work with it. Zero would make it divide by zero.
        if (format > 2 || division == 0 || (division & 0x8000) != 0) return "bad format or division";
        if (format == 0 && tracks != 1) return "format 0 with more than one track";
        file.format = int(format);
        file.division = int(division);
        file.declaredTracks = tracks;
        for (std::uint32_t i = 0; i < tracks; ++i) {
            // take() moves pos_ past the chunk id, so its start is kept for the comparison.
            const std::size_t start = pos_;
            if (!take(4) || std::string(bytes_.begin() + long(start), bytes_.begin() + long(start) + 4) != "MTrk")
                return "track " + std::to_string(i) + ": no MTrk";
            // After this check the track's end lies inside the buffer, so readTrack has to compare
            // positions with that end alone.
            if (!number(4, length) || pos_ + length > bytes_.size())
                return "track " + std::to_string(i) + ": length runs past the end";
            TrackSummary track;
            // The end is computed before readTrack moves pos_. Without a fault readTrack stops
            // exactly at that end, which is where the next chunk must begin.
            const std::string fault = readTrack(pos_ + length, track, file);
            if (!fault.empty()) return "track " + std::to_string(i) + ": " + fault;
            file.tracks.push_back(track);
            // The longest track sets the length of the file.
            file.endTick = std::max(file.endTick, track.endTick);
        }
        if (pos_ != bytes_.size()) return "bytes after the last track";
        return "";
    }

private:
    // Moves on only when the bytes are there; on failure pos_ stays where it was.
    bool take(std::size_t count) {
        if (pos_ + count > bytes_.size()) return false;
        pos_ += count;
        return true;
    }
    // Reads a big-endian number of up to four bytes, as chunk sizes and header fields are stored.
    // The bytes 0x01 0x80 give 1 * 256 + 128 = 384. On failure neither value nor pos_ changes.
    bool number(int count, std::uint32_t& value) {
        if (pos_ + std::size_t(count) > bytes_.size()) return false;
        value = 0;
        for (int i = 0; i < count; ++i) value = value << 8 | bytes_[pos_++];
        return true;
    }
    // Reads a variable-length number: seven bits a byte, highest first, with the high bit saying
    // that another byte follows. 0x81 0x40 gives 1 * 128 + 64 = 192. It must finish before end,
    // the end of the track, even if the buffer goes on.
    bool varLength(std::size_t end, std::uint32_t& value) {
        value = 0;
        for (int i = 0; i < 4; ++i) {
            if (pos_ >= end) return false;
            const std::uint8_t byte = bytes_[pos_++];
            value = value << 7 | (byte & 0x7F);
            if ((byte & 0x80) == 0) return true;
        }
        return false;  // longer than four bytes
    }

    // Walks the events of one track up to end and returns the first fault, or empty text. Ticks,
    // running status, programs and sounding notes are local, so a track must set its own programs
    // and end its own notes; tempos go to the shared file.
    std::string readTrack(std::size_t end, TrackSummary& track, MidiFile& file) {
        long tick = 0;
        // 0 stands for "no running status". It cannot be mistaken for a real one, because status
        // bytes have the high bit set.
        std::uint8_t running = 0;
        std::set<int> programmed;
        std::map<int, int> sounding;  // channel * 128 + key -> count
        bool ended = false;
        while (pos_ < end) {
            // Reached only if bytes are left after the end-of-track event, since the loop would
            // have stopped otherwise.
            if (ended) return "events after the end-of-track";
            std::uint32_t delta = 0;
            if (!varLength(end, delta)) return "bad delta time";
            tick += long(delta);
            if (pos_ >= end) return "event cut short";
            // Looked at without moving on: if this is a data byte under running status, it must
            // still be there to be read as the event's first data byte.
            std::uint8_t status = bytes_[pos_];
            if (status & 0x80) {
                ++pos_;
            } else if (running == 0) {
                return "data byte without a running status";
            } else {
                status = running;
            }
            if (status == 0xFF) {
                // Meta events and sysex cancel running status, so the next channel message has to
                // bring its own status byte.
                running = 0;
                if (pos_ >= end) return "meta event cut short";
                const std::uint8_t type = bytes_[pos_++];
                std::uint32_t length = 0;
                if (!varLength(end, length) || pos_ + length > end) return "meta event runs past the track";
                const std::size_t data = pos_;
                // The whole event is skipped before its type is looked at, so unknown types pass
                // without harm. The branches below read the data through the saved position.
                pos_ += length;
                if (type == 0x2F) {
                    if (length != 0) return "end-of-track with data";
                    ended = true;
                } else if (type == 0x51) {
                    if (length != 3) return "tempo of the wrong length";
                    // Three bytes, highest first: 0x07 0xA1 0x20 is 500000 microseconds a quarter.
                    file.tempos[tick] = long(bytes_[data]) << 16 | long(bytes_[data + 1]) << 8 | bytes_[data + 2];
                } else if (type == 0x03) {
                    track.name.assign(bytes_.begin() + long(data), bytes_.begin() + long(pos_));
                }
            } else if (status == 0xF0 || status == 0xF7) {
                // For both kinds a length follows, and it counts the closing 0xF7 if there is one.
                running = 0;
                std::uint32_t length = 0;
                if (!varLength(end, length) || pos_ + length > end) return "sysex runs past the track";
                pos_ += length;
            } else if (status >= 0xF0) {
                return "unexpected status byte";
            } else {
                running = status;
                const int channel = status & 0x0F, kind = status & 0xF0;
                // Program change (0xC0) and channel pressure (0xD0) carry one data byte, the other
                // channel messages two. A wrong count here would throw every later event out of
                // step.
                const std::size_t count = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
                if (pos_ + count > end) return "channel message cut short";
                for (std::size_t i = 0; i < count; ++i)
                    if (bytes_[pos_ + i] & 0x80) return "data byte with the high bit set";
                // For one-byte messages the velocity is just a filler 0; the note branches below
                // do not see those kinds.
                const int key = bytes_[pos_], velocity = count == 2 ? bytes_[pos_ + 1] : 0;
                pos_ += count;
                track.channels.insert(channel);
                if (kind == 0xC0) programmed.insert(channel);
                if (kind == 0x90 && velocity > 0) {
                    // Without a program change first, the note would sound with whatever
                    // instrument the channel was left on.
                    if (!programmed.count(channel)) return "a note before its channel's program change";
                    // The count before the increment must be 0, so a key may sound once at a time
                    // on a channel; a second note-on would leave unclear which note an ending
                    // belongs to.
                    if (sounding[channel * 128 + key]++ != 0) return "a note struck again while it sounds";
                    ++track.notes;
                } else if (kind == 0x80 || kind == 0x90) {
                    // A note-on of velocity 0 arrives here as well, since it means note-off. The
                    // count before the decrement must be 1; a key not seen before starts at 0 and
                    // is reported.
                    if (sounding[channel * 128 + key]-- != 1) return "a note ended that was not sounding";
                }
            }
        }
        if (!ended) return "no end-of-track";
        // Ended notes stay in the map with count 0, so the counts have to be checked, not whether
        // the map is empty.
        for (const auto& entry : sounding)
            if (entry.second != 0) return "a note still sounds at the end";
        track.endTick = tick;
        return "";
    }

    const Bytes& bytes_;
    std::size_t pos_ = 0;
};

// Makes a fresh reader, so reading starts at the first byte. The results are added to what file
// already holds, so give it a new MidiFile for each read.
std::string readMidi(const Bytes& bytes, MidiFile& file) { return Reader(bytes).read(file); }

// Puts the four letters of id and the big-endian size of the body in front of the body. The size
// is therefore right by construction; tests that want a wrong one damage the bytes afterwards.
Bytes chunk(const char* id, const Bytes& body) {
    Bytes out(id, id + 4);
    const auto size = std::uint32_t(body.size());
    out.insert(out.end(), {std::uint8_t(size >> 24), std::uint8_t(size >> 16), std::uint8_t(size >> 8), std::uint8_t(size)});
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// Builds a file around raw track bodies. The header takes the track count from the list, in its
// low byte only, so keep the list below 256. The format is not checked against the count, which
// lets a test build format 0 with two tracks.
Bytes file(int format, const std::vector<Bytes>& tracks, int division = 96) {
    Bytes out = chunk("MThd", {0, std::uint8_t(format), 0, std::uint8_t(tracks.size()), std::uint8_t(division >> 8),
                               std::uint8_t(division)});
    for (const Bytes& track : tracks) {
        const Bytes c = chunk("MTrk", track);
        out.insert(out.end(), c.begin(), c.end());
    }
    return out;
}

TEST(MidiReader, FollowsRunningStatusSysexAndTempo) {
    const Bytes track = {
        0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,  // 500000 us
        0x00, 0xC0, 0x05,                          // program
        0x00, 0x90, 60, 100, 0x00, 64, 100,        // two notes, the second in running status
        0x81, 0x40, 0x80, 60, 0, 0x00, 64, 0,      // 192 ticks on, both end (0x80, running)
        0x00, 0xF0, 0x02, 0x7E, 0xF7,              // a sysex cancels running status
        0x60, 0xFF, 0x2F, 0x00};
    MidiFile midi;
    ASSERT_EQ(readMidi(file(0, {track}), midi), "");
    ASSERT_EQ(midi.tracks.size(), 1u);
    EXPECT_EQ(midi.tracks[0].notes, 2);
    // The deltas that are not zero are 192 (0x81 0x40) before the notes end and 96 (0x60) before
    // the end-of-track.
    EXPECT_EQ(midi.endTick, 288);
    EXPECT_DOUBLE_EQ(midi.seconds(), 1.5);  // three quarters at 120 a minute
}

// The reader must catch damage, or the checks on the melodies below prove nothing.
TEST(MidiReader, FindsDamage) {
    // One note, ended 16 ticks later by a velocity of 0 under running status. The broken files
    // below are this one damaged, or short variants of it.
    const Bytes good = {0x00, 0xC0, 0x05, 0x00, 0x90, 60, 100, 0x10, 60, 0, 0x00, 0xFF, 0x2F, 0x00};
    MidiFile midi;
    // The undamaged file must pass first, so that a fault found below comes from the damage.
    ASSERT_EQ(readMidi(file(1, {good}), midi), "");

    struct Case {
        Bytes bytes;
        const char* fault;
    };
    Bytes truncated = file(1, {good});
    truncated.pop_back();
    Bytes extraTrack = file(1, {good});
    // Byte 11 is the low byte of the track count: eight bytes of chunk id and length, two of
    // format, then the count in bytes 10 and 11.
    extraTrack[11] = 2;  // the header promises two tracks
    Bytes trailing = file(1, {good});
    trailing.push_back(0);
    const Case cases[] = {
        {truncated, "length runs past the end"},
        {extraTrack, "no MTrk"},
        {trailing, "bytes after the last track"},
        {file(1, {{0x00, 0xC0, 0x05, 0x00, 0x90, 60, 100}}), "no end-of-track"},
        {file(1, {{0x00, 0xC0, 0x05, 0x00, 0x90, 60, 100, 0x00, 0xFF, 0x2F, 0x00}}), "still sounds"},
        {file(1, {{0x00, 0x90, 60, 100, 0x10, 60, 0, 0x00, 0xFF, 0x2F, 0x00}}), "before its channel's program"},
        {file(1, {{0x00, 60, 100, 0x00, 0xFF, 0x2F, 0x00}}), "without a running status"},
        {file(1, {{0x00, 0xFF, 0x2F, 0x00, 0x00, 0xFF, 0x2F, 0x00}}), "after the end-of-track"},
        {file(0, {good, good}), "format 0 with more than one track"},
    };
    for (const Case& c : cases) {
        MidiFile broken;
        // Looks for a part of the text, because faults inside a track are reported with "track 0:
        // " or the like in front.
        EXPECT_NE(readMidi(c.bytes, broken).find(c.fault), std::string::npos) << c.fault;
    }
}

// ---- The generated melodies ----

TEST(Melodies, EveryMelodyIsASoundMidiFile) {
    const int ids[] = {1, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112};
    for (int id : ids) {
        const std::string path = std::string(GLIMMERACK_ASSETS) + "/m" + std::to_string(id) + ".mid";
        SCOPED_TRACE(path);
        std::ifstream in(path, std::ios::binary);
        // ASSERT leaves the whole test, so after a missing or faulty file the ids behind it are
        // not looked at. EXPECT below lets the rest go on.
        ASSERT_TRUE(in) << "missing";
        const Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        MidiFile midi;
        ASSERT_EQ(readMidi(bytes, midi), "");
        ASSERT_EQ(midi.tracks.size(), midi.declaredTracks);
        // Melody 105 is the one in format 0, which has a single track; the checks below branch on
        // that.
        EXPECT_EQ(midi.format, id == 105 ? 0 : 1);
        // Otherwise the opening would play at the default tempo that seconds() falls back on. A
        // tempo also proves that there is at least one track, so tracks[0] below exists.
        ASSERT_EQ(midi.tempos.count(0), 1u) << "no tempo at the start";
        ASSERT_FALSE(midi.tracks[0].name.empty());

        int notes = 0;
        for (const TrackSummary& track : midi.tracks) notes += track.notes;
        EXPECT_GT(notes, 30);
        if (midi.format == 1) {
            EXPECT_GE(midi.tracks.size(), 3u) << "a tempo track, a tune and its accompaniment";
            EXPECT_TRUE(midi.tracks[0].channels.empty()) << "the first track only conducts";
            // Starts at 1 because the conducting track has no channel and no notes. The others
            // hold one part each, hence one channel.
            for (std::size_t i = 1; i < midi.tracks.size(); ++i) {
                EXPECT_FALSE(midi.tracks[i].name.empty());
                EXPECT_EQ(midi.tracks[i].channels.size(), 1u) << midi.tracks[i].name;
                EXPECT_GT(midi.tracks[i].notes, 0) << midi.tracks[i].name;
            }
        } else {
            EXPECT_GE(midi.tracks[0].channels.size(), 2u) << "all parts in the one track";
        }

        const double seconds = midi.seconds();
        // Melody 1 is short, with limits of its own; the others last between 20 seconds and two
        // minutes.
        if (id == 1) {
            EXPECT_GE(seconds, 4.0);
            EXPECT_LE(seconds, 12.0);
        } else {
            EXPECT_GE(seconds, 20.0);
            EXPECT_LE(seconds, 120.0);
        }
    }
}

// ---- The score compiler ----

const char* const header = "title \"T\"\ndivision 96\ntempo 120\ntime 4/4\n";

score::Score parse(const std::string& music, const std::string& part = "part P channel 1 program 0\n") {
    return score::parse(header + part + music);
}

// The timing and keys of a note, in ticks, without its other properties, so that expected notes
// can be written as plain lists.
struct Shape {
    long start, length;
    std::vector<int> keys;
};

std::vector<Shape> shapes(const score::Part& part) {
    std::vector<Shape> out;
    for (const score::Note& note : part.notes) out.push_back({note.start, note.length, note.keys});
    return out;
}

// Needed by EXPECT_EQ on vectors of Shape, which compares them element by element.
bool operator==(const Shape& a, const Shape& b) { return a.start == b.start && a.length == b.length && a.keys == b.keys; }

// C4 is key 60 and an octave is 12 keys, so C-1 is 0 and G9 is 127, the two ends of the range. The
// octave belongs to the letter before the accidental: B#3 is 59 + 1 = 60, and Cb4 is 60 - 1 = 59.
TEST(ScoreParse, NoteNamesGiveMidiKeys) {
    const std::pair<const char*, int> cases[] = {
        {"C4", 60}, {"C#4", 61}, {"Db4", 61}, {"Bb3", 58}, {"B#3", 60}, {"Cb4", 59},
        {"A0", 21}, {"C-1", 0}, {"G9", 127}, {"E5", 76},
    };
    for (const auto& [name, key] : cases) {
        // A whole note fills the 4/4 bar, so the bar length gives no cause for complaint.
        const score::Score s = parse(std::string(name) + "/1\n");
        ASSERT_EQ(s.parts[0].notes.size(), 1u) << name;
        EXPECT_EQ(s.parts[0].notes[0].keys, std::vector<int>{key}) << name;
    }
}

TEST(ScoreParse, LengthsDotsTripletsAndInheritance) {
    // At 96 ticks a quarter: 1/2 192, 1/4. 144, 1/8 48, 1/8.. 84, 1/32 12, 1/8t 32;
    // a note without a length takes the one before it, a rest's too.
    const score::Score s = parse("C4/2 D4/4. E4/8 | F4/8.. G4/32 A4/8t B4 C5 R/2 |\nD4 E4 |\n");
    const std::vector<long> lengths = {192, 144, 48, 84, 12, 32, 32, 32, 192, 192};
    ASSERT_EQ(s.parts[0].notes.size(), lengths.size());
    long start = 0;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        EXPECT_EQ(s.parts[0].notes[i].length, lengths[i]) << i;
        EXPECT_EQ(s.parts[0].notes[i].start, start) << i;
        // Rests make no note of their own but move the start of the next one. The half rest
        // follows the eighth note, index 7.
        start += lengths[i] + (i == 7 ? 192 : 0);  // the half rest
    }
    EXPECT_EQ(s.parts[0].length, 3 * 384);
}

TEST(ScoreParse, ChordsTiesAndRepeats) {
    // An upbeat, a chord tied to its next length, a tie over a bar line, a repeat.
    const score::Score s = parse("R/4 | [G4 C4 E4]/2~ [C4 E4 G4]/4 D4/4~ | D4/2 E4/4 F4 |: E4/2 F4 :| G4/1 |\n");
    const std::vector<Shape> expected = {
        {96, 288, {60, 64, 67}}, {384, 96 + 192, {62}}, {672, 96, {64}}, {768, 96, {65}},
        {864, 192, {64}}, {1056, 192, {65}}, {1248, 192, {64}}, {1440, 192, {65}},
        {1632, 384, {67}},
    };
    EXPECT_EQ(shapes(s.parts[0]), expected);
}

TEST(ScoreParse, ReadsTheHeaderAndPartOptions) {
    const score::Score s = score::parse(
        "% a comment line\n"
        "title \"Two Parts\"   % and one after a setting\n"
        "format 0\ndivision 120\ntempo 60/4.\ntime 6/8\n"
        "part \"High voice\" channel 3 program 10 volume 90 pan 20 velocity 101\nC5/2.\n"
        "part Low channel 16 program 33\nC3/2.\n");
    EXPECT_EQ(s.title, "Two Parts");
    EXPECT_EQ(s.format, 0);
    EXPECT_EQ(s.division, 120);
    // 60,000,000 / 90 = 666666.67 microseconds a quarter, rounded.
    EXPECT_EQ(s.tempo, 666667);  // 60 dotted quarters a minute is 90 quarters
    // Six eighths of 60 ticks, at 120 ticks a quarter.
    EXPECT_EQ(s.barTicks(), 360);
    ASSERT_EQ(s.parts.size(), 2u);
    const score::Part& high = s.parts[0];
    EXPECT_EQ(high.name, "High voice");
    // Scores count channels from 1 to 16, the parsed part from 0 to 15 as MIDI messages do.
    EXPECT_EQ(high.channel, 2);
    EXPECT_EQ(high.program, 10);
    EXPECT_EQ(high.volume, 90);
    EXPECT_EQ(high.pan, 20);
    EXPECT_EQ(high.velocity, 101);
    EXPECT_EQ(s.parts[1].channel, 15);
    // -1 marks a pan that the score did not give.
    EXPECT_EQ(s.parts[1].pan, -1);
    // The stored tempo is rounded, so three quarters come to 2.000001 seconds, not exactly 2.
    EXPECT_NEAR(s.seconds(), 2.0, 1e-3);  // three quarters
}

TEST(ScoreParse, MistakesNameTheirLine) {
    struct Case {
        std::string text;  // after the header (lines 1 to 4)
        int line;
        const char* message;
    };
    const std::string part = "part P channel 1 program 0\n";
    const Case cases[] = {
        // Bar lengths: only the upbeat and the last bar may be short.
        {part + "C4/4 | D4/1 |\nE4/2 | F4/1 |\n", 7, "bar 3 lasts 2 quarter notes, the time signature wants 4"},
        {part + "C4/1 D4/4 |\n", 6, "bar 1 lasts 5 quarter notes"},
        {part + "C4/1 |\nD4/1 E4/8\n", 7, "the last bar lasts 4.5 quarter notes"},
        // Notes and lengths.
        {part + "H4/4\n", 6, "'H4' is not a note"},
        {part + "C/4\n", 6, "'C' is not a note"},
        {part + "G#9/4\n", 6, "outside the MIDI range"},
        {part + "C4/3\n", 6, "a note length is 1, 2, 4, 8, 16, 32 or 64"},
        {part + "C4/64..\n", 6, "does not fit 96 ticks"},
        {part + "C4/4x\n", 6, "unexpected 'x' after a note"},
        {part + "C4/4 ? D4\n", 6, "unexpected '?'"},
        // Chords and ties.
        {part + "[C4 E4/4\n", 6, "has no ']'"},
        {part + "[]/4\n", 6, "a chord holds no notes"},
        {part + "[C4 E4 C4]/4\n", 6, "'C4' is twice in a chord"},
        {part + "C4/4~ D4/4\n", 6, "a tie joins notes of different pitch"},
        {part + "C4/4~ R/4\n", 6, "a tie leads to a rest"},
        {part + "C4/4\nD4/4~\n", 7, "the part ends on a tie"},
        {part + "C4/4~ :|\n", 6, "a tie cannot cross a repeat sign"},
        {part + "|: :|\n", 6, "a repeat holds no music"},
        // Parts and the header.
        {"C4/4\n", 5, "music comes before the first part"},
        {part + "C4/1\ntempo 90\n", 7, "'tempo' belongs before the first part"},
        {"tune 3\n", 5, "unknown word 'tune'"},
        {"part P channel 17 program 0\n", 5, "channel wants a whole number from 1 to 16, not '17'"},
        {"part P channel 1\n", 5, "a part needs a channel and a program"},
        {"part P channel 1 program 0 loud 3\n", 5, "not 'loud'"},
        {part + "C4/1\npart Q channel 1 program 5\nC4/1\n", 7, "channel 1 already belongs to part 'P'"},
        {part + "C4/1 |\npart Q channel 2 program 5\nC4/1 | D4/2\n", 7, "part 'Q' lasts 6 quarter notes, part 'P' 4"},
        {"", 5, "the score has no parts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            score::parse(header + c.text);
            // Does not throw or leave the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const score::Error& error) {
            EXPECT_EQ(error.line, c.line);
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
    try {
        score::parse("title T\ntime 4/4\npart P channel 1 program 0\nC4/1\n");
        ADD_FAILURE() << "a score without a tempo was accepted";
    } catch (const score::Error& error) {
        EXPECT_EQ(error.line, 3);
    }
}

TEST(ScoreMidi, WritesAConductorTrackAndOneTrackPerPart) {
    // Has a volume but no pan, so the expected bytes hold a volume message (controller 7) and none
    // for pan. The short bar is allowed as it is the last.
    const score::Score s = parse("C4/4 D4 |\n", "part Tune channel 2 program 10 volume 100 velocity 80\n");
    const Bytes expected = {
        'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 2, 0, 96,
        'M', 'T', 'r', 'k', 0, 0, 0, 25,
        0x00, 0xFF, 0x03, 0x01, 'T',                     // title
        0x00, 0xFF, 0x58, 0x04, 4, 2, 24, 8,             // 4/4
        0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,        // 120 a minute
        0x81, 0x40, 0xFF, 0x2F, 0x00,                    // ends after 192 ticks (a two-byte delta)
        'M', 'T', 'r', 'k', 0, 0, 0, 32,
        0x00, 0xFF, 0x03, 0x04, 'T', 'u', 'n', 'e',
        0x00, 0xC1, 10, 0x00, 0xB1, 7, 100,              // program and volume, channel 2
        0x00, 0x91, 60, 80, 0x60, 60, 0, 0x00, 62, 80,   // running status from here on
        0x60, 62, 0, 0x00, 0xFF, 0x2F, 0x00,
    };
    // Compares byte by byte, so the order at equal ticks counts too: C4 ends before D4 starts,
    // both at tick 96.
    EXPECT_EQ(score::toMidi(s), expected);
}

TEST(ScoreMidi, FormatZeroHoldsEveryPartInOneTrack) {
    // The format line stands before the title here, so settings need not come in the order of the
    // shared header.
    const score::Score s = score::parse(std::string("format 0\n") + header +
                                        "part A channel 1 program 8 pan 10\nC5/2 C5/2 |\n"
                                        "part B channel 2 program 46\n[C3 G3]/1 |\n");
    const Bytes bytes = score::toMidi(s);
    MidiFile midi;
    // The two C5 in a row also check the merging: at tick 192 the first must end before the second
    // starts, or the reader would report a note struck again.
    ASSERT_EQ(readMidi(bytes, midi), "");
    EXPECT_EQ(midi.format, 0);
    ASSERT_EQ(midi.tracks.size(), 1u);
    EXPECT_EQ(midi.tracks[0].channels, (std::set<int>{0, 1}));
    // Two single notes and a chord of two keys; the reader counts a note-on for each key.
    EXPECT_EQ(midi.tracks[0].notes, 4);
    EXPECT_EQ(midi.endTick, 384);
    EXPECT_DOUBLE_EQ(midi.seconds(), 2.0);
}

}  // namespace
