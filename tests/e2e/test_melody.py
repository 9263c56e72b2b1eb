"""The melodies, end to end: the start-up melody after the tree shows, and the melody
menu that the toolbar pops up. Each melody is written to mm.mid in the Windows folder
and played through MCI; Wine's mci/winmm traces show every command that reaches it."""

import os
import re
import unittest

from e2e_util import DESIGN_PLACE, MELODY, button_centre, kind_of, program_windows, settings_bytes, show_toolbar, \
    wait_gone, wait_window
from harness import Session, wait_until, wine_prefix

EXE = os.environ.get("EXE", "")
TRACES = "+timestamp,trace+mci,trace+winmm"

CLOSE = "close filename"
OPEN = 'open "C:\\windows\\mm.mid" type sequencer alias filename'
PLAY = "play filename"
STOP_WAVE = "fdwSound=00012010"  # PlaySound(NULL) with SND_ALIAS | SND_NOWAIT | SND_NOSTOP

# With +timestamp each line starts with Wine's tick count in seconds ("2445.066:").
_STAMP = r"^(?:(\d+\.\d{3}):)?[0-9a-f]+:trace:"
_MCI = re.compile(_STAMP + r'mci:mciSendStringW \(L"((?:[^"\\]|\\.)*)"', re.M)
_MAP = re.compile(_STAMP + r"x11drv:map_window win 0x[0-9a-f]+/([0-9a-f]+)", re.M)


def mci_commands(trace):
    """The MCI command strings in a trace, in order, as (Wine's seconds or None, command)."""
    return [(float(t) if t else None, re.sub(r"\\(.)", r"\1", text)) for t, text in _MCI.findall(trace)]


def commands(trace):
    return [c for _, c in mci_commands(trace)]


def melody_file():
    """The program's temporary melody file, C:\\windows\\mm.mid, in the test prefix."""
    return os.path.join(wine_prefix(), "drive_c", "windows", "mm.mid")


def read_melody_file():
    try:
        with open(melody_file(), "rb") as f:
            return f.read()
    except FileNotFoundError:
        return None


def resource(index):
    """The compiled score the build bound as melody resource `index`."""
    with open(os.path.join(os.environ["ASSETS"], "m%d.mid" % index), "rb") as f:
        return f.read()


def linger(anything_more, seconds):
    """Wait `seconds` for something that must not happen, or less when it does."""
    try:
        wait_until(anything_more, seconds)
    except TimeoutError:
        pass


def plant_stale_melody_file():
    """Leave an mm.mid longer than any melody, so that only a fresh write of the whole
    resource (not a left-over from an earlier run, nor a write over the old bytes) passes."""
    stale = b"stale melody file " * 3000
    with open(melody_file(), "wb") as f:
        f.write(stale)
    return stale


class MelodyTest(unittest.TestCase):
    def assert_melody_file(self, index):
        data, expected = read_melody_file(), resource(index)
        self.assertTrue(data == expected, "mm.mid holds %s bytes, resource %d has %d"
                        % (None if data is None else len(data), index, len(expected)))

    def wait_started(self, s):
        """Wait until the start-up melody's open and play have gone out."""
        wait_until(lambda: PLAY in commands(s.trace()), 15, what="the start-up melody's play command")

    def pop_up_menu(self, s, tree):
        """Show the toolbar, click its melody picture; the menu's window once it shows."""
        toolbar = show_toolbar(s, tree)
        s.click(*button_centre(toolbar, MELODY))
        return wait_until(lambda: [w for w in s.windows() if kind_of(w) is None and w.height > 150], 10,
                          what="the melody menu")[0]


class StartupMelody(MelodyTest):
    def test_plays_resource_1_at_least_300_ms_after_the_tree_shows(self):
        stale = plant_stale_melody_file()
        with Session(EXE, debug=TRACES + ",trace+x11drv") as s:
            tree = wait_window(s, "tree")
            self.wait_started(s)
            trace = s.trace()
            # Both moments come from Wine's own clock, in one log: x11drv traces the X
            # map of the tree's window (named by the X window id xdotool sees) inside the
            # show, and mci traces each command as it is sent. A moment seen from the test
            # would come late by the polling and xdotool's own time, and eat the margin.
            shown = [float(t) for t, wid in _MAP.findall(trace) if t and int(wid, 16) == tree.id]
            self.assertTrue(shown, "no map_window of the tree's X window %#x in the trace" % tree.id)
            sent = mci_commands(trace)
            # The load's stop, the melody command's own stop, then the start-up melody.
            self.assertEqual([c for _, c in sent], [CLOSE, CLOSE, OPEN, PLAY])
            times = {c: t for t, c in reversed(sent)}  # each command's first time
            self.assertGreaterEqual(times[OPEN] - shown[0], 0.300,
                                    "the start-up melody opened %.0f ms after the tree showed"
                                    % ((times[OPEN] - shown[0]) * 1000))
            # The pause lies between the show and the stop (1 ms for the ticks' rounding).
            self.assertGreaterEqual(times[CLOSE] - shown[0], 0.299)
            self.assertNotEqual(read_melody_file(), stale)
            self.assert_melody_file(1)

    def test_plays_nothing_unless_the_stored_startup_melody_is_1(self):
        for value in (0, 2):  # unchecked, grayed
            with self.subTest(startup_melody=value):
                stale = plant_stale_melody_file()
                stored = settings_bytes(*DESIGN_PLACE, melody=value)
                with Session(EXE, debug=TRACES, files={"Glimmerack.ini": stored}) as s:
                    wait_window(s, "tree")
                    wait_until(lambda: CLOSE in commands(s.trace()), 15, what="the load's stop")
                    # The melody would follow the stop at once; give it ample time not to come.
                    linger(lambda: len(commands(s.trace())) > 1, 2.0)
                    self.assertEqual(commands(s.trace()), [CLOSE])
                    self.assertIn(STOP_WAVE, s.trace())
                    self.assertEqual(read_melody_file(), stale, "mm.mid was touched")


class MelodyMenu(MelodyTest):
    def test_jingle_bells_replaces_the_file_and_restarts_the_sequencer(self):
        with Session(EXE, debug=TRACES) as s:
            tree = wait_window(s, "tree")
            self.wait_started(s)
            self.assert_melody_file(1)
            self.pop_up_menu(s, tree)
            mark = len(s.trace())
            s.key("Down", "Down", "Down", "Return")  # the third melody
            wait_until(lambda: PLAY in commands(s.trace()[mark:]), 10, what="the play command")
            after = s.trace()[mark:]
            self.assertEqual(commands(after), [CLOSE, OPEN, PLAY])
            # The wave stop of the same stop request comes between the close and the open.
            self.assertLess(after.index(CLOSE), after.index(STOP_WAVE))
            self.assertLess(after.index(STOP_WAVE), after.index("mm.mid"))
            self.assert_melody_file(103)
            wait_gone(s, "toolbar", timeout=3)
            self.assertEqual(set(program_windows(s)), {"tree"})

    def test_stop_closes_the_sequencer(self):
        with Session(EXE, debug=TRACES) as s:
            tree = wait_window(s, "tree")
            self.wait_started(s)
            menu = self.pop_up_menu(s, tree)
            mark = len(s.trace())
            # "Stop" is the menu's last item, a little over half an item above its bottom edge.
            s.click(menu.x + menu.width // 2, menu.y + menu.height - 11)
            wait_until(lambda: STOP_WAVE in s.trace()[mark:], 10, what="the stop request")
            linger(lambda: len(commands(s.trace()[mark:])) > 1, 1.5)  # nothing may follow it
            after = s.trace()[mark:]
            self.assertEqual(commands(after), [CLOSE])
            self.assertLess(after.index(CLOSE), after.index(STOP_WAVE))
            self.assert_melody_file(1)  # the file stays as the start-up melody left it
            wait_gone(s, "toolbar", timeout=3)


if __name__ == "__main__":
    unittest.main()
