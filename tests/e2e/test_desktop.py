"""The windows on a desktop with a window manager (openbox), as a Linux user runs the
tree under Wine and as every Windows desktop has one: the tree is a plain shaped desktop
window off the taskbar that other programs' windows cover, the toolbar floats in front
of it without ever taking the focus, the options window comes up in front with the
keyboard on "Lights", a close request on the toolbar only hides it, and nothing the
windows do stalls the program."""

import os
import re
import subprocess
import time
import unittest

from e2e_util import (BAND_ROWS, CLOSE, CUT_AWAY, DESIGN_PLACE, MELODY, OPTIONS, TWIPS, BandLook, button_centre,
                      check_box_centre, open_options, options_close_box, options_point, program_windows,
                      settings_bytes, show_toolbar, started, tree_picture, wait_gone, wait_window)
from harness import wait_until

EXE = os.environ.get("EXE", "")
MINIMAL_EXE = os.environ.get("MINIMAL_EXE", "")
CLOSER_EXE = os.environ.get("CLOSER_EXE", "")
MINIMAL_COLOUR = (32, 160, 64)  # the minimal program's client area
TOOLBAR_CLASS = "glimmerack-form2"


def xprop(s, *args):
    return subprocess.run(["xprop"] + list(args), env=s.env, capture_output=True, text=True).stdout


def active_window(s):
    found = re.search(r"window id # (0x[0-9a-f]+)", xprop(s, "-root", "_NET_ACTIVE_WINDOW"))
    return int(found.group(1), 16) if found else None


def managed_windows(s):
    return {int(w, 16) for w in re.findall(r"0x[0-9a-f]+", xprop(s, "-root", "_NET_CLIENT_LIST"))}


def other_window(s):
    """Start the minimal program beside the tree; its window once the window manager has
    mapped and activated it."""
    s.spawn(MINIMAL_EXE)

    def shown():
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^minimal$"], env=s.env,
                               capture_output=True, text=True).stdout.split()
        return found and active_window(s) == int(found[0]) and int(found[0])
    wid = wait_until(shown, 15, what="the other program's active window")
    geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", str(wid)], env=s.env,
                              capture_output=True, text=True).stdout
    values = dict(re.findall(r"(\w+)=(-?\d+)", geometry))
    return wid, (int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"]))


def tree_point_inside(tree, rect, margin=20):
    """A screen point that shows the tree's own picture, well inside rect and away from
    the tree's outline."""
    pic = tree_picture()
    x0, y0, w, h = rect
    for y in range(y0 + h // 2, y0 + h - margin, 7):
        for x in range(x0 + margin, x0 + w - margin, 7):
            near = [(x + dx - tree.x, y + dy - tree.y) for dx in (-6, 0, 6) for dy in (-6, 0, 6)]
            if all(0 <= px < pic.width and 0 <= py < pic.height and pic.pixel(px, py) != CUT_AWAY
                   for px, py in near):
                return x, y
    raise AssertionError("no tree point inside %s" % (rect,))


def tree_point_outside(tree, rect):
    """A screen point of the tree's own picture on the screen and outside rect (the other
    window)."""
    x0, y0, w, h = rect
    for top in range(y0 + h, 768 - 40, 20):
        try:
            return tree_point_inside(tree, (0, top, 1024, 40), margin=0)
        except AssertionError:
            continue
    raise AssertionError("the tree lies under %s" % (rect,))


SCREEN_RECT = (0, 0, 1024, 768)


class Desktop(unittest.TestCase):
    def test_tree_is_a_shaped_desktop_window_that_others_cover(self):
        with started(EXE) as (s, tree):
            self.assertEqual((tree.x, tree.y), (-2, -24))
            self.assertIn(tree.id, managed_windows(s))
            state = xprop(s, "-id", str(tree.id), "_NET_WM_STATE", "_NET_FRAME_EXTENTS")
            self.assertIn("_NET_WM_STATE_SKIP_TASKBAR", state)
            self.assertIn("_NET_FRAME_EXTENTS(CARDINAL) = 0, 0, 0, 0", state, "decorated")
            # (Its outline and place on the screen: test_tree_window, run under openbox too.)

            # Another program's window that is activated covers the tree.
            other, rect = other_window(s)
            point = tree_point_inside(tree, rect)
            wait_until(lambda: s.pixel(*point) == MINIMAL_COLOUR, 5, what="the other window over the tree")

            # Moving over the tree brings the toolbar up in front of the tree, and the other
            # program keeps the focus.
            toolbar = show_toolbar(s, tree, at=self.picture_point(tree, tree_point_outside(tree, rect)))
            self.assertNotIn(toolbar.id, managed_windows(s))
            self.assertEqual(active_window(s), other)
            s.click(toolbar.x + 10, toolbar.y + 67)  # the strip below the buttons
            time.sleep(0.5)
            self.assertEqual(active_window(s), other, "a click on the toolbar's strip took the focus")

            # A click on the tree brings it in front, as any window.
            s.click(*tree_point_outside(tree, rect))
            wait_until(lambda: s.pixel(*point) != MINIMAL_COLOUR, 5, what="the tree in front")
            self.assertEqual(active_window(s), tree.id)
            # What the other window uncovered is painted again: band 2's rows, most of them
            # under it, show the picture (masked by the band's colour when it is lit).
            look = BandLook(s.screenshot(), tree, BAND_ROWS[2])
            self.assertNotEqual(look.colour, (0, 0, 0))
            self.assertGreater(look.explained, 0.95)

            # Its close request (Alt+F4, which openbox turns into one) ends the program.
            s.key("alt+F4")
            s.wait_exit(10)

    def test_the_window_manager_places_nothing(self):
        # Partly off the screen: a window manager would move a new window onto it.
        for left, top in ((1500, 750), (-4500, -1500)):
            with self.subTest(place=(left, top)):
                stored = settings_bytes(left, top)
                with started(EXE, melody=True, files={"Glimmerack.ini": stored}) as (s, tree):
                    self.assertEqual((tree.x, tree.y), (left // TWIPS, top // TWIPS))
                    time.sleep(2.5)  # past the window manager's first placements
                    here = program_windows(s)["tree"]
                    self.assertEqual((here.x, here.y), (tree.x, tree.y))
                    # A right click writes the file: the place is still the stored one.
                    s.click(*tree_point_inside(tree, SCREEN_RECT), button=3)
                    time.sleep(0.5)
                    self.assertEqual(s.settings(), stored)

    def test_options_window_comes_up_in_front_with_the_keyboard_on_lights(self):
        with started(EXE) as (s, tree):
            other, rect = other_window(s)
            toolbar = show_toolbar(s, tree, at=self.picture_point(tree, tree_point_outside(tree, rect)))
            s.click(*button_centre(toolbar, OPTIONS))
            options = wait_window(s, "options")
            wait_until(lambda: active_window(s) == options.id, 5, what="the options window active")
            # In front of the other program's window where they overlap.
            left, top = max(rect[0], options.x), max(rect[1], options.y)
            right, bottom = min(rect[0] + rect[2], options.x + options.width), \
                min(rect[1] + rect[3], options.y + options.height)
            if right > left and bottom > top:
                self.assertNotEqual(s.pixel((left + right) // 2, (top + bottom) // 2), MINIMAL_COLOUR)

            # Space toggles "Lights" at once; Tab walks Lights, Snow, Delay, Run at Startup,
            # Startup Melody and round again.
            box = check_box_centre(options, "Lights")
            before = s.screenshot()
            s.key("space")
            wait_until(lambda: self.box_changed(before, s.screenshot(), box), 2, what="Lights unchecked")
            s.key("space")      # Lights on again
            s.key("Tab", "space")         # Snow off
            s.key("Tab", "Right")         # Delay 701
            s.key("Tab", "Tab", "space")  # past Run at Startup, Startup Melody off
            s.key("Tab", "space")         # round to Lights: off
            time.sleep(0.3)
            x, y, _, _ = options_close_box(options)
            s.click(x + 10, y + 10)
            wait_gone(s, "options", timeout=5)
            wait_until(lambda: s.settings() is not None, 5, what="the settings file")
            self.assertEqual(s.settings(), settings_bytes(*DESIGN_PLACE, lights=0, snow=0, delay=701, melody=0))

    @staticmethod
    def picture_point(tree, screen_point):
        return screen_point[0] - tree.x, screen_point[1] - tree.y

    @staticmethod
    def box_changed(before, after, centre):
        """Whether the check mark beside a caption changed (the square sits at the box's left)."""
        x0, y = centre[0] - 30, centre[1]
        return any(before.pixel(x, yy) != after.pixel(x, yy) for x in range(x0 - 8, x0 + 8)
                   for yy in range(y - 6, y + 6))

    def test_delay_scroll_bar_under_the_mouse(self):
        with started(EXE, relay=["user32.SetTimer"]) as (s, tree):
            options = open_options(s, tree)
            time.sleep(0.5)
            left, top = options_point(options, 2150, 510)
            width, mid = 59, top + 8  # 885 x 240 twips

            def intervals(since):
                """The lights timer's intervals set since a point of the log: it is the tree
                window's third timer."""
                return [int(ms, 16) for ms in re.findall(
                    r"Call user32\.SetTimer\([0-9a-f]+,00000003,([0-9a-f]+),", s.trace()[since:])]

            def click(x, expected):
                mark = len(s.trace())
                s.click(x, mid)
                wait_until(lambda: intervals(mark), 3, what="the interval after a click at %d" % (x - left))
                self.assertEqual(intervals(mark), [expected])

            thumb = self.thumb(s.screenshot(), left, top, width)
            click(left + width - 8, 701)   # the right arrow
            click(thumb[1] + 2, 702)       # the trough right of the thumb
            click(left + 8, 701)           # the left arrow

            # Dragging the thumb: the interval follows it while it moves.
            thumb = self.thumb(s.screenshot(), left, top, width)
            grip = ((thumb[0] + thumb[1]) // 2, mid)
            mark = len(s.trace())
            s._x("xdotool", "mousemove", str(grip[0]), str(grip[1]), "mousedown", "1")
            seen = []
            for dx in range(1, 8):
                s.move(grip[0] + dx, grip[1])
                time.sleep(0.15)
                seen.append(len(intervals(mark)))
            self.assertGreaterEqual(len(set(seen)), 3, "the interval did not follow the thumb: %s" % seen)
            s._x("xdotool", "mouseup", "1")
            time.sleep(0.3)
            during = intervals(mark)
            self.assertEqual(during, sorted(during))
            self.assertGreater(during[-1], 701)

            x, y, _, _ = options_close_box(options)
            s.click(x + 10, y + 10)
            wait_until(lambda: s.settings() is not None, 5, what="the settings file")
            self.assertEqual(s.settings(), settings_bytes(*DESIGN_PLACE, delay=during[-1]))

    @staticmethod
    def thumb(shot, left, top, width):
        """The scroll bar's thumb, (first column, last column) on the screen: between the
        arrows, the columns that are one colour top to bottom (the trough is dithered)."""
        flat = [x for x in range(left + 17, left + width - 17)
                if len({shot.pixel(x, y) for y in range(top + 4, top + 12)}) == 1]
        assert flat, "no thumb between the arrows"
        return flat[0], flat[-1]

    def test_a_close_request_on_the_toolbar_hides_it(self):
        with started(EXE) as (s, tree):
            show_toolbar(s, tree)
            closer = s.spawn(CLOSER_EXE, TOOLBAR_CLASS)
            self.assertEqual(closer.wait(30), 0, "no toolbar window to close")
            wait_gone(s, "toolbar", timeout=3)
            time.sleep(0.5)
            self.assertTrue(s.running())
            self.assertIsNone(s.settings())
            # The tree still answers: the toolbar comes back, and its close still closes.
            toolbar = show_toolbar(s, tree)
            s.click(*button_centre(toolbar, CLOSE))
            s.wait_exit(10)
            self.assertEqual(s.settings(), settings_bytes(*DESIGN_PLACE))


# With +timestamp each trace line starts with Wine's own clock in seconds; every moment
# below is read from it, so the figures are Wine's, not the polling's.
_STAMP = r"^(\d+\.\d{3}):[0-9a-f]+:trace:"
_FLUSH = re.compile(_STAMP + r"bitblt:x11drv_surface_flush flushing \w+ (\d+)x(\d+)", re.M)
_PLAY = re.compile(_STAMP + r'mci:mciSendStringW \(L"play filename"', re.M)
_STOP = re.compile(_STAMP + r'mci:mciSendStringW \(L"close filename"', re.M)
_RELEASE = re.compile(_STAMP + r"event:call_event_handler \d+ ButtonRelease", re.M)
_MOTION = re.compile(_STAMP + r"event:call_event_handler \d+ MotionNotify", re.M)


def unmapped(xid):
    return re.compile(_STAMP + r"x11drv:unmap_window win 0x[0-9a-f]+/%x\b" % xid, re.M)


class NothingStalls(unittest.TestCase):
    """The menu, the toolbar's hiding and the options window, one after the other, while
    the snow falls: the longest pause between two frames of the tree, how long the toolbar
    stays after an Options click and after the last move, how long a melody takes to
    start after its choice. Printed, and held to what a user notices."""

    def run_sequence(self, wm):
        figures, excused = {}, []
        debug = "+timestamp,trace+bitblt,trace+mci,trace+event,trace+x11drv"
        with started(EXE, wm=wm, debug=debug) as (s, tree):
            began = float(re.findall(_STAMP, s.trace(), re.M)[-1])

            def first(pattern, mark, what):
                return wait_until(lambda: [float(t) for t in pattern.findall(s.trace()[mark:])], 5, what=what)[0]

            def is_menu(w):
                return w.height > 150 and w.width < 200

            def menu_open(toolbar):
                s.click(*button_centre(toolbar, MELODY))
                return wait_until(lambda: [w for w in s.windows() if is_menu(w)], 5, what="the melody menu")[0]

            def menu_gone():
                wait_until(lambda: not [w for w in s.windows() if is_menu(w)], 5, what="the menu to close")

            # The melody menu, dismissed with Escape: the toolbar stays.
            toolbar = show_toolbar(s, tree)
            menu_open(toolbar)
            s.key("Escape")
            menu_gone()
            self.assertIn("toolbar", program_windows(s))

            # Options: the toolbar goes once the double-click time is over.
            mark = len(s.trace())
            s.click(*button_centre(toolbar, OPTIONS))
            options = wait_window(s, "options")
            clicked = first(_RELEASE, mark, "the click on Options")
            figures["toolbar gone after Options"] = first(unmapped(toolbar.id), mark, "the toolbar's unmap") - clicked
            # Showing or hiding a window that takes the focus makes Wine wait for a window
            # manager; on a bare X server none answers.
            if not wm:
                excused.append((clicked, clicked + 2.5))

            # The options window's close ball.
            x, y, _, _ = options_close_box(options)
            mark = len(s.trace())
            s.click(x + 10, y + 10)
            wait_gone(s, "options", timeout=5)
            if not wm:
                closed = first(_RELEASE, mark, "the click on the close ball")
                excused.append((closed, closed + 2.5))

            # Hover, then wait for the auto-hide.
            toolbar = show_toolbar(s, tree)
            mark = len(s.trace())
            wait_gone(s, "toolbar", timeout=5)
            gone = first(unmapped(toolbar.id), mark, "the toolbar's unmap")
            last_move = max(float(t) for t in _MOTION.findall(s.trace()) if float(t) < gone)
            figures["toolbar gone after the last move"] = gone - last_move

            # Menu, "Stop"; then menu, a melody.
            menu = menu_open(show_toolbar(s, tree))
            mark = len(s.trace())
            s.click(menu.x + menu.width // 2, menu.y + menu.height - 11)
            first(_STOP, mark, "the stop")
            menu_gone()
            menu = menu_open(show_toolbar(s, tree))
            mark = len(s.trace())
            s.click(menu.x + menu.width // 2, menu.y + 42)  # the third melody
            figures["play after the choice"] = first(_PLAY, mark, "the play command") - \
                first(_RELEASE, mark, "the choice")

            trace = s.trace()
            ended = float(re.findall(_STAMP, trace, re.M)[-1])
            frames = [float(t) for t, w, h in _FLUSH.findall(trace)
                      if (int(w), int(h)) == (416, 544) and began <= float(t) <= ended]
            pauses = [(b - a, any(lo <= a <= hi for lo, hi in excused)) for a, b in zip(frames, frames[1:])]
            figures["longest pause between frames"] = max(p for p, wait in pauses if not wait)
            if excused:
                figures["longest pause while the options window shows or hides"] = \
                    max((p for p, wait in pauses if wait), default=0.0)
        print("\n%s: %s" % ("openbox" if wm else "bare X server",
                             ", ".join("%s %.2f s" % item for item in figures.items())))
        self.assertGreater(len(frames), 20)
        self.assertLess(figures["longest pause between frames"], 0.3)
        self.assertLess(figures["toolbar gone after Options"], 0.6)
        self.assertGreaterEqual(figures["toolbar gone after the last move"], 2.0)
        self.assertLess(figures["toolbar gone after the last move"], 2.6)
        self.assertLess(figures["play after the choice"], 0.3)

    def test_under_the_window_manager(self):
        self.run_sequence(wm=True)

    def test_on_the_bare_x_server(self):
        self.run_sequence(wm=False)


if __name__ == "__main__":
    unittest.main()
