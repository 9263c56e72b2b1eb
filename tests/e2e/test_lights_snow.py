"""The lights and the snow on the screen: light bands tint the tree in changing colours
inside its outline, white dots fall over it, and the options window's "Lights" and
"Snow" boxes stop them."""

import os
import time
import unittest

from e2e_util import (BAND_ROWS, CUT_AWAY, ROOT, TREE_SIZE, WHITE, band_looks, check_box_centre,
                      differences_from_picture, kind_of, open_options, started, tree_picture, window_rect)
from harness import wait_until

EXE = os.environ.get("EXE", "")


def covering(s):
    """The screen rectangles of the program's windows other than the tree (the options
    window, a tool tip), which hide parts of the tree."""
    return [window_rect(w) for w in s.windows() if kind_of(w) != "tree"]


class LightsAndSnow(unittest.TestCase):
    def assert_lit_as_bands(self, look, when):
        """One screenshot's bands: each band's rows are the picture masked by one colour
        (or a flake masked by it); the top band lit in (230, g, 230); at most one of the
        three below it, in (r, 255, b); the rows below the bands untouched."""
        for band, rows in look.items():
            self.assertGreater(rows.explained, 0.98, (when, band, rows.colour))
            # Mostly the picture itself shows through: a band is a tint, not a patch.
            self.assertGreater(rows.plain, 0.5, (when, band, rows.colour))
        self.assertEqual(look[None].colour, WHITE, when)
        top = look[0].colour
        self.assertEqual((top[0], top[2]), (230, 230), (when, top))
        self.assertGreaterEqual(top[1], 210, (when, top))
        lit = [band for band in (1, 2, 3) if look[band].colour != WHITE]
        self.assertLessEqual(len(lit), 1, (when, [look[b].colour for b in (1, 2, 3)]))
        for band in lit:
            red, green, blue = look[band].colour
            self.assertEqual(green, 255, (when, band, look[band].colour))
            self.assertGreaterEqual(min(red, blue), 50, (when, band, look[band].colour))

    def test_bands_blink_inside_the_outline_and_snow_falls(self):
        with started(EXE) as (s, tree):
            time.sleep(1.5)  # past the first ticks of the lights (700 ms) and the snow
            shots = []
            for _ in range(8):
                shots.append(s.screenshot())
                time.sleep(0.5)
            looks = [band_looks(shot, tree) for shot in shots]

            for n, look in enumerate(looks):
                self.assert_lit_as_bands(look, "shot %d" % n)
            # The colours change from tick to tick.
            patterns = {tuple(look[band].colour for band in (0, 1, 2, 3)) for look in looks}
            self.assertGreaterEqual(len(patterns), 3, patterns)

            # The bands span the picture's whole width, but the cut-away parts of their rows
            # lie outside the outline: the root window shows there.
            pic = tree_picture()
            outside = [(x, y) for y in range(-tree.y, BAND_ROWS[3][1]) for x in range(-tree.x, TREE_SIZE[0])
                       if pic.pixel(x, y) == CUT_AWAY]
            self.assertGreater(len(outside), 10000)
            for n, shot in enumerate(shots):
                wrong = [(x, y) for x, y in outside if shot.pixel(tree.x + x, tree.y + y) != ROOT]
                self.assertEqual(wrong[:5], [], "shot %d shows something outside the outline" % n)

            # White dots over the tree, in new places in every shot. The flakes drift as one
            # cloud, which at times lies mostly beside the tree: a few dots may be all there is.
            flakes = [set().union(*(rows.flakes for rows in look.values())) for look in looks]
            self.assertGreater(sum(map(len, flakes)), 300)
            for n in range(1, len(flakes)):
                self.assertTrue(flakes[n], "shot %d shows no snow" % n)
                stayed = len(flakes[n] & flakes[n - 1])
                self.assertLess(stayed, len(flakes[n]) / 2, "the snow did not move by shot %d" % n)

    def test_lights_and_snow_switch_off_from_the_options_window(self):
        with started(EXE) as (s, tree):
            options = open_options(s, tree)

            def differences():
                cover = covering(s)
                return differences_from_picture(s.screenshot(), tree, cover)

            # Lights off: bands 1 to 3 go at once, band 0 at the next tick; then the tree
            # shows its picture but for white snow flakes, tick after tick.
            s.click(*check_box_centre(options, "Lights"))
            wait_until(lambda: differences()[1] == 0, 4, what="the lights to go out")
            flakes = []
            for n in range(4):
                time.sleep(0.5)
                white, other = differences()
                self.assertEqual(other, 0, "a band is lit again %.1f s after the lights went out" % (0.5 * n + 0.5))
                flakes.append(white)
            self.assertGreater(max(flakes), 0, "no snow with the lights out")

            # Snow off: the flakes are wiped at once and no more fall.
            s.click(*check_box_centre(options, "Snow"))
            wait_until(lambda: differences() == (0, 0), 3, what="the snow to be wiped")
            for n in range(3):
                time.sleep(0.5)
                self.assertEqual(differences(), (0, 0), "the tree is not its bare picture")

            # Lights on again: the bands are back from the next tick, still without snow.
            s.click(*check_box_centre(options, "Lights"))
            look = wait_until(lambda: (lambda l: l if l[0].colour != WHITE else None)(
                band_looks(s.screenshot(), tree, covering(s))), 4, what="the lights to come back")
            self.assert_lit_as_bands(look, "lights on again")
            self.assertEqual([b for b, rows in look.items() if rows.flakes], [], "snow with the snow off")


if __name__ == "__main__":
    unittest.main()
