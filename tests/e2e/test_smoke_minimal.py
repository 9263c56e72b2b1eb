"""Smoke test of the end-to-end machinery: the minimal program shows its window
under Wine on Xvfb, and the screenshot shows the window's colour where it stands."""

import os
import unittest

from harness import Session

WINDOW_COLOUR = (32, 160, 64)  # the minimal program's client area
ROOT_COLOUR = (0, 0, 0)        # Xvfb's root window with -br


class SmokeMinimal(unittest.TestCase):
    def test_window_shows_and_is_drawn(self):
        with Session(os.environ["MINIMAL_EXE"]) as s:
            [window] = s.windows()
            self.assertEqual(window.name, "minimal")
            centre = (window.x + window.width // 2, window.y + window.height // 2)
            shot = s.wait_until(lambda: (img := s.screenshot()).pixel(*centre) == WINDOW_COLOUR
                                and img, 10, what="the window's colour")
            self.assertEqual(shot.pixel(window.x + window.width + 5, window.y), ROOT_COLOUR)


if __name__ == "__main__":
    unittest.main()
