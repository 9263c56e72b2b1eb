"""The tree window as a user meets it: standing free at the screen's top-left corner,
cut to the tree's outline, with no title bar, no border and no taskbar button."""

import os
import subprocess
import unittest

from harness import Session

CUT_AWAY = (9, 49, 15)
ROOT = (0, 0, 0)  # Xvfb's root window


def tree_bitmap():
    """The tree picture as the build drew it: (width, height, pixel(x, y) -> rgb)."""
    out = subprocess.run(["convert", os.path.join(os.environ["ASSETS"], "tree.bmp"), "-depth", "8", "rgb:-"],
                         capture_output=True, check=True).stdout
    w, h = 397, 519
    return w, h, lambda x, y: tuple(out[(y * w + x) * 3:(y * w + x) * 3 + 3])


class TreeWindow(unittest.TestCase):
    def test_stands_shaped_at_its_design_place(self):
        w, h, picture = tree_bitmap()
        with Session(os.environ["EXE"]) as s:
            [tree] = s.wait_until(lambda: [x for x in s.windows() if (x.width, x.height) == (w, h)], 20,
                                  what="the tree window")
            self.assertEqual((tree.x, tree.y), (-2, -24))
            shot = s.screenshot()
            # Cut-away columns, and rows above the tree, show what lies beneath: picture
            # points that the window at (-2, -24) leaves on the screen.
            for px, py in [(2, 100), (396, 300), (200, 26), (20, 500), (380, 60)]:
                self.assertEqual(picture(px, py), CUT_AWAY, (px, py))
                self.assertEqual(shot.pixel(px - 2, py - 24), ROOT, (px, py))
            # The tree's lowest rows lie under no light band: they show the picture itself,
            # but for a snow flake here and there.
            tree_pixels = [(x, y) for y in range(470, 519, 6) for x in range(40, 358, 5) if picture(x, y) != CUT_AWAY]
            same = sum(1 for x, y in tree_pixels if shot.pixel(x - 2, y - 24) == picture(x, y))
            self.assertGreater(len(tree_pixels), 50)
            self.assertGreater(same, 0.8 * len(tree_pixels))
            # No taskbar button: the window manager is told to leave it off the taskbar.
            state = subprocess.run(["xprop", "-id", str(tree.id), "_NET_WM_STATE"], env=s.env,
                                   capture_output=True, text=True).stdout
            self.assertIn("_NET_WM_STATE_SKIP_TASKBAR", state)

    def test_keeps_its_pixel_size_at_120_dpi(self):
        with Session(os.environ["EXE"], dpi=120) as s:
            [tree] = s.wait_until(lambda: [x for x in s.windows() if (x.width, x.height) == (397, 519)], 20,
                                  what="the tree window at 120 dpi")
            self.assertEqual(tree.y, -30)  # -360 twips at 12 twips per pixel


if __name__ == "__main__":
    unittest.main()
