"""The settings file in the program's folder, end to end: a stored place and stored
options are in force when the tree first shows, a place no screen shows gives way to
the design place, a settings file that cannot be written stays as it was while the
program carries on, and one in a folder that takes no new file is written in place."""

import os
import subprocess
import time
import unittest

from e2e_util import (CLOSE, DESIGN_PLACE, WatchedSession, button_centre, check_box_centre,
                      differences_from_picture, open_options, options_close_box, program_windows, settings_bytes,
                      show_toolbar, started, wait_gone)
from harness import wait_until

EXE = os.environ.get("EXE", "")
NAME = "Glimmerack.ini"


class SettingsFile(unittest.TestCase):
    def test_stored_place_and_options_are_in_force_when_the_tree_first_shows(self):
        # 1500, 750 twips: 100, 50 pixels. Lights and snow off, a slow blink, no melody;
        # the numbers without the spaces the program writes, so a write would show.
        stored = b"1500\r\n750\r\n0\r\n0\r\n1500\r\n0\r\n0\r\n"
        # On the bare X server the root window's notices show where the window is first
        # mapped (a window manager maps a frame of its own instead).
        with started(EXE, melody=False, session=WatchedSession, files={NAME: stored}, wm=False) as (s, tree):
            self.assertEqual((tree.x, tree.y), (100, 50))
            self.assertEqual(s.first_mapped_place(tree.id), (100, 50), "first shown elsewhere")

            # The bare tree: no band lit, no flake drawn, for a few lights and snow ticks.
            for n in range(4):
                self.assertEqual(differences_from_picture(s.screenshot(), tree), (0, 0), "shot %d" % n)
                time.sleep(0.5)
            self.assertEqual(s.settings(), stored, "the start wrote the settings file")

            # The options window holds the stored values: closing it writes them back.
            options = open_options(s, tree)
            x, y, _, _ = options_close_box(options)
            s.click(x + 10, y + 10)
            wait_gone(s, "options", timeout=5)
            expected = settings_bytes(1500, 750, lights=0, snow=0, delay=1500, run=0, melody=0)
            try:
                wait_until(lambda: s.settings() == expected, 5, what="the settings file")
            except TimeoutError:
                pass
            self.assertEqual(s.settings(), expected)

    def test_a_place_no_screen_shows_gives_way_to_the_design_place(self):
        for left, top in ((b"100000", b"100000"), (b"1E+30", b"-1E+30")):
            with self.subTest(left=left, top=top):
                stored = left + b"\r\n" + top + b"\r\n1\r\n1\r\n700\r\n0\r\n1\r\n"
                with started(EXE, melody=False, files={NAME: stored}) as (s, tree):
                    self.assertEqual((tree.x, tree.y), (-2, -24))
                    time.sleep(0.5)
                    self.assertEqual(s.settings(), stored, "the start wrote the settings file")

    def test_a_folder_that_takes_no_new_file_gets_the_file_written_in_place(self):
        stored = settings_bytes(*DESIGN_PLACE)
        with started(EXE, files={NAME: stored}) as (s, tree):
            # Root creates files wherever the permission bits say; in an immutable folder
            # it cannot, yet the file there stays writable.
            subprocess.run(["chattr", "+i", s.folder], check=True)
            try:
                before = sorted(os.listdir(s.folder))
                grip = (tree.x + 200, tree.y + 330)
                s.drag(grip, (grip[0] + 30, grip[1] + 20))
                # (-2, -24) + (30, 20) pixels: left 420, top -60 twips.
                expected = settings_bytes(420, -60)
                try:
                    wait_until(lambda: s.settings() == expected, 5, what="the settings file")
                except TimeoutError:
                    pass
                self.assertEqual(s.settings(), expected)
                self.assertEqual(sorted(os.listdir(s.folder)), before)
            finally:
                subprocess.run(["chattr", "-i", s.folder], check=True)

    def test_a_settings_file_that_cannot_be_written_stays_as_it_was(self):
        stored = settings_bytes(*DESIGN_PLACE)
        with started(EXE, files={NAME: stored}) as (s, tree):
            path = os.path.join(s.folder, NAME)
            # Root writes whatever the permission bits say; an immutable file it cannot.
            subprocess.run(["chattr", "+i", path], check=True)
            try:
                before = sorted(os.listdir(s.folder))

                # The options window's close still hides it, with "Lights" just switched off.
                options = open_options(s, tree)
                s.click(*check_box_centre(options, "Lights"))
                x, y, _, _ = options_close_box(options)
                s.click(x + 10, y + 10)
                wait_gone(s, "options", timeout=5)
                time.sleep(0.5)
                self.assertEqual(s.settings(), stored)
                self.assertEqual(sorted(os.listdir(s.folder)), before, "files left in the program's folder")

                # A drag still moves the tree; its release writes nothing.
                grip = (tree.x + 200, tree.y + 330)
                s.drag(grip, (grip[0] + 30, grip[1] + 20))
                moved = wait_until(lambda: [w for w in [program_windows(s).get("tree")]
                                            if w and (w.x, w.y) == (tree.x + 30, tree.y + 20)], 5,
                                   what="the dragged tree")[0]
                time.sleep(0.5)
                self.assertEqual(s.settings(), stored)

                # The toolbar's close still ends the program.
                toolbar = show_toolbar(s, moved)
                s.click(*button_centre(toolbar, CLOSE))
                s.wait_exit(10)
                self.assertEqual(s.settings(), stored)
                self.assertEqual(sorted(os.listdir(s.folder)), before, "files left in the program's folder")
            finally:
                subprocess.run(["chattr", "-i", path], check=True)


if __name__ == "__main__":
    unittest.main()
