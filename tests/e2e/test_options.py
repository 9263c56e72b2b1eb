"""The options window as a user meets it: opened from the toolbar, a window without a
title bar whose background is the upper part of the tree, painted so that the check
boxes sit on it without a patch; its close image stores the options and hides it."""

import os
import time
import unittest
from collections import Counter

from e2e_util import (BOX_BACK, BOX_TEXT, CHECK_BOXES, DESIGN_PLACE, ERASE_MASK, FRAME, OPTIONS_CLIENT, TWIPS,
                      check_box_centre, masked, open_options, options_close_box, picture, settings_bytes,
                      show_toolbar, shows_picture, started, tree_picture, wait_gone)
from harness import wait_until

EXE = os.environ.get("EXE", "")


class OptionsWindow(unittest.TestCase):
    def test_shows_its_controls_on_the_painted_tree(self):
        with started(EXE) as (s, tree):
            options = open_options(s, tree)
            time.sleep(0.5)
            shot = s.screenshot()

            # No title bar: the same thin border all round the designed client area.
            self.assertEqual(options.width - OPTIONS_CLIENT[0], 2 * FRAME, options)
            self.assertEqual(options.height - OPTIONS_CLIENT[1], 2 * FRAME, options)
            left, top = options.x + FRAME, options.y + FRAME

            # The tree picture erased into the back colour: its left edge 700 twips right of
            # the window's, its top row 50 twips above it. A patch of the background clear
            # of every control shows exactly that, on the nearest pixel either way.
            tree_pic = tree_picture()

            def painted_share(dx, dy):
                points = [(x, y) for y in range(55, 130) for x in range(215, 330)]
                return sum(shot.pixel(left + x, top + y) == masked(tree_pic.pixel(x - dx, y + dy), ERASE_MASK)
                           for x, y in points) / len(points)
            self.assertGreater(max(painted_share(dx, dy) for dx in (46, 47) for dy in (3, 4)), 0.99)

            # Each check box is drawn on the painted cut-away colour and is framed by it.
            for caption, (bx, by, bw, bh) in CHECK_BOXES.items():
                x0, y0 = round(bx / TWIPS), round(by / TWIPS)
                x1, y1 = round((bx + bw) / TWIPS), round((by + bh) / TWIPS)
                inside = Counter(shot.pixel(left + x, top + y) for x in range(x0 + 2, x1 - 2)
                                 for y in range(y0 + 2, y1 - 2))
                self.assertEqual(inside.most_common(1)[0][0], BOX_BACK, (caption, inside.most_common(3)))
                self.assertGreater(inside[BOX_TEXT], 20, (caption, "no text in the box's colour"))
                # Left of 700 twips the picture has no pixels to paint: not counted.
                ring = [shot.pixel(left + x, top + y) for x in range(max(x0 - 3, 48), x1 + 3)
                        for y in (y0 - 3, y0 - 2, y1 + 1, y1 + 2)]
                self.assertGreater(ring.count(BOX_BACK) / len(ring), 0.95, caption)

            # The close image at the top right, the painted tree showing through its
            # transparent pixels (so only its own pixels are compared).
            x, y, _, _ = options_close_box(options)
            self.assertGreater(shows_picture(shot, x, y, picture("opt_close.bmp")), 0.97)

            # The close image stores the options and hides the window; the program goes on,
            # and with the options window gone the tree brings the toolbar up again.
            s.click(x + 10, y + 10)
            wait_gone(s, "options", timeout=5)
            wait_until(lambda: s.settings() is not None, 5, what="the settings file")
            self.assertEqual(s.settings(), settings_bytes(*DESIGN_PLACE))
            self.assertTrue(s.running())
            show_toolbar(s, tree)

    def test_options_reach_the_file_when_it_closes(self):
        with started(EXE) as (s, tree):
            options = open_options(s, tree)
            # ("Run at Startup" is left alone: it writes the prefix's Run key.)
            for caption in ("Snow", "Startup Melody"):
                s.click(*check_box_centre(options, caption))
            time.sleep(0.5)
            self.assertIsNone(s.settings(), "a click on a check box wrote the settings file")
            x, y, _, _ = options_close_box(options)
            s.click(x + 10, y + 10)
            wait_gone(s, "options", timeout=5)
            wait_until(lambda: s.settings() is not None, 5, what="the settings file")
            self.assertEqual(s.settings(), settings_bytes(*DESIGN_PLACE, snow=0, melody=0))
            # Shown again, it keeps its place and its values.
            again = open_options(s, tree)
            self.assertEqual((again.x, again.y), (options.x, options.y))
            s.click(x + 10, y + 10)
            wait_gone(s, "options", timeout=5)
            time.sleep(0.3)
            self.assertEqual(s.settings(), settings_bytes(*DESIGN_PLACE, snow=0, melody=0))


if __name__ == "__main__":
    unittest.main()
