"""The floating toolbar and the tree's mouse handling, as a user meets them: moving over
the tree brings the toolbar up beside it and it goes about two seconds after the last
move; dragging the tree moves it and the release stores its place; the toolbar's buttons
open the options window, close the program after saving, and a double-click on the
options button ends it without saving."""

import os
import time
import unittest

from e2e_util import (CLOSE, DESIGN_PLACE, DESIGN_SETTINGS, MELODY, OPTIONS, TOOLBAR_BACK, TREE_SIZE, TWIPS,
                      button_centre, hover, picture, program_windows, settings_bytes, show_toolbar,
                      shows_picture, sleep_until, started, wait_gone, wait_window)
from harness import wait_until

EXE = os.environ.get("EXE", "")


def expected_toolbar_place(tree):
    """Left = the tree's Left + its Width / 1.4, Top = its Top + the picture's Height x 0.07,
    in twips, shown on the nearest pixel."""
    width, height = TREE_SIZE
    left = tree.x * TWIPS + width * TWIPS / 1.4
    top = tree.y * TWIPS + height * TWIPS * 0.07
    return round(left / TWIPS), round(top / TWIPS)


class Toolbar(unittest.TestCase):
    def assert_near(self, place, expected, what):
        self.assertLessEqual(max(abs(place[0] - expected[0]), abs(place[1] - expected[1])), 1,
                             "%s at %s, expected about %s" % (what, place, expected))

    def assert_settings(self, s, expected, timeout=5.0):
        try:
            wait_until(lambda: s.settings() == expected, timeout, what="the settings file")
        except TimeoutError:
            pass
        self.assertEqual(s.settings(), expected)

    def test_appears_beside_the_tree_and_hides_two_seconds_after_the_last_move(self):
        with started(EXE) as (s, tree):
            self.assertNotIn("toolbar", program_windows(s), "the toolbar shows before any move over the tree")
            toolbar = show_toolbar(s, tree)
            self.assertEqual(toolbar.width, 20)
            self.assert_near((toolbar.x, toolbar.y), expected_toolbar_place(tree), "the toolbar")
            self.assert_near((toolbar.x, toolbar.y), (282, 12), "the toolbar")

            # Close, options and melody from the top, each 20 pixels high with 2-pixel gaps;
            # the 20-pixel window's border leaves 18 columns of each picture showing.
            shot = s.screenshot()
            for button, name, back in [(CLOSE, "tb_close.bmp", TOOLBAR_BACK), (OPTIONS, "tb_options.bmp", None),
                                       (MELODY, "tb_melody.bmp", TOOLBAR_BACK)]:
                x, y = button_centre(toolbar, button)
                self.assertGreater(shows_picture(shot, x - 9, y - 10, picture(name), back, width=18), 0.97, name)

            # Moves over the toolbar itself keep it up well past the tree move's two seconds.
            start = time.monotonic()
            while time.monotonic() - start < 3.5:
                hover(s, *button_centre(toolbar, MELODY))
                self.assertIn("toolbar", program_windows(s), "gone %.1f s into moves over it"
                              % (time.monotonic() - start))
                time.sleep(0.4)
            last_move = time.monotonic()

            # The pointer rests on the toolbar: no more moves, so it goes 2 to 2.5 s later.
            sleep_until(last_move + 1.5)
            self.assertIn("toolbar", program_windows(s), "gone 1.5 s after the last move")
            wait_gone(s, "toolbar", timeout=last_move + 3.5 - time.monotonic())
            self.assertIn("tree", program_windows(s))

    def test_left_drag_moves_the_tree_and_each_release_stores_its_place(self):
        with started(EXE) as (s, tree):
            self.assertEqual((tree.x, tree.y), (-2, -24))
            self.assertIsNone(s.settings())
            grip = (tree.x + 200, tree.y + 330)

            # A drag with the right button moves nothing; its release still writes the file.
            s.drag(grip, (grip[0] + 60, grip[1] + 40), button=3)
            self.assert_settings(s, DESIGN_SETTINGS)
            self.assertEqual(len(DESIGN_SETTINGS), 40)
            here = program_windows(s)["tree"]
            self.assertEqual((here.x, here.y), (tree.x, tree.y))

            # With the left button the picture point under the mouse stays under it.
            s.drag(grip, (grip[0] + 60, grip[1] + 40))
            moved = wait_until(lambda: [w for w in [program_windows(s).get("tree")]
                                        if w and (w.x, w.y) == (tree.x + 60, tree.y + 40)], 5,
                               what="the tree at its dragged place")[0]
            self.assert_settings(s, settings_bytes(DESIGN_PLACE[0] + 60 * TWIPS, DESIGN_PLACE[1] + 40 * TWIPS))

            # And back up and left beyond the screen's corner, in a few quick moves.
            s.drag((moved.x + 250, moved.y + 300), (moved.x + 150, moved.y + 200), steps=3, pause=0)
            wait_until(lambda: [w for w in [program_windows(s).get("tree")]
                                if w and (w.x, w.y) == (moved.x - 100, moved.y - 100)], 5,
                       what="the tree dragged back")
            self.assert_settings(s, settings_bytes(DESIGN_PLACE[0] - 40 * TWIPS, DESIGN_PLACE[1] - 60 * TWIPS))

    def test_options_button_opens_options_and_keeps_the_toolbar_away(self):
        with started(EXE) as (s, tree):
            toolbar = show_toolbar(s, tree)
            s.click(*button_centre(toolbar, OPTIONS))
            wait_window(s, "options", timeout=5)
            wait_gone(s, "toolbar", timeout=3)  # after the double-click time it stays for

            # While the options window is up, moves over the tree bring no toolbar.
            for i in range(6):
                hover(s, tree.x + 150 + 10 * i, tree.y + 250 + 15 * i)
                time.sleep(0.3)
                self.assertNotIn("toolbar", program_windows(s), "the toolbar came back after move %d" % i)
            self.assertIn("options", program_windows(s))
            self.assertTrue(s.running())
            self.assertIsNone(s.settings(), "opening the options window wrote the settings file")

    def test_close_writes_the_settings_file_and_ends_the_program(self):
        with started(EXE) as (s, tree):
            toolbar = show_toolbar(s, tree)
            self.assertIsNone(s.settings())
            s.click(*button_centre(toolbar, CLOSE))
            s.wait_exit(10)
            self.assertEqual(s.settings(), DESIGN_SETTINGS)

    def test_double_click_on_options_ends_the_program_without_writing(self):
        # Numbers without the spaces the program writes: any write would show.
        stored = b"-30\r\n-360\r\n1\r\n1\r\n700\r\n0\r\n1\r\n"
        with started(EXE, files={"Glimmerack.ini": stored}) as (s, tree):
            self.assertEqual((tree.x, tree.y), (-2, -24))
            toolbar = show_toolbar(s, tree)
            s.double_click(*button_centre(toolbar, OPTIONS))
            s.wait_exit(10)
            self.assertEqual(s.settings(), stored)


if __name__ == "__main__":
    unittest.main()
