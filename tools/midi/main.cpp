// score2mid INPUT OUTPUT: compiles a melody score into a Standard MIDI File.
//
// A score is plain text, read line by line; "%" starts a comment to the end of the line.
//
// Header lines come first, one setting each:
//   title "Deck the Halls"    the name of the first track
//   format 1                  1: a conductor track and one track per part (the default);
//                             0: everything in a single track
//   division 192              ticks per quarter note (default 480)
//   tempo 132                 quarter notes per minute; "tempo 56/4." counts dotted
//                             quarters (any note length may follow the slash)
//   time 3/4                  the time signature; every bar is checked against it
// Tempo and time must both be given before the first part.
//
// Then one block per part: a part line, then its music on as many lines as it likes.
//   part "Melody" channel 1 program 10 volume 100 pan 40 velocity 90
// The name comes first (quoted when it has spaces). channel (1 to 16, each part its
// own) and program (General MIDI, numbered from 0: 8 celesta, 10 music box,
// 46 harp, 48 strings ...) are required; volume (controller 7, default 100),
// pan (controller 10, left alone unless given) and velocity (default 80) are not.
//
// Music is a sequence of:
//   C4/4   a note: letter, then # or b, then the octave (C4 is middle C, key 60),
//          then "/" and a length: 1 whole, 2 half, 4 quarter, 8, 16, 32, 64.
//          Dots lengthen (C4/4. C4/8..); a "t" makes a triplet (C4/8t is a third
//          of a quarter). A note without a length takes the one before it, so
//          "E5/8 E5 E5" is three eighths. The first note of a part without one is a quarter.
//   R/2    a rest.
//   [C4 E4 G4]/2   a chord.
//   G4/2~ G4/8     a tie: the "~" holds the note (or chord) on into the next one,
//          which must have the same pitches.
//   |      a bar line. Every bar must fill the time signature exactly, except the
//          first (an upbeat) and the last, which may be shorter.
//   |: :|  repeat signs: the passage between them is played twice. Without a "|:"
//          the repeat goes back to the beginning, or to the previous ":|".
// All parts must last equally long. A mistake stops the compiler with the line it is
// on, and no file is written.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "tools/midi/score.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: score2mid INPUT.score OUTPUT.mid\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "score2mid: cannot open %s\n", argv[1]);
        return 1;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        std::fprintf(stderr, "score2mid: cannot read %s\n", argv[1]);
        return 1;
    }
    std::vector<std::uint8_t> bytes;
    try {
        bytes = score::toMidi(score::parse(text));
    } catch (const score::Error& error) {
        std::fprintf(stderr, "%s:%d: error: %s\n", argv[1], error.line, error.what());
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "score2mid: cannot write %s\n", argv[2]);
        std::remove(argv[2]);
        return 1;
    }
    return 0;
}
