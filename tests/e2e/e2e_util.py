"""What the end-to-end tests of the toolbar, the tree's mouse handling, the options
window, the lights, the snow and the settings file share: the program's pictures as
the build drew them, its windows told apart on the screen, the places of its buttons
and check boxes, and a reading of the tree's pixels as picture, light bands and snow.

All places assume 96 dots per inch (15 twips per pixel), the harness's default."""

import contextlib
import os
import re
import subprocess
import time

from harness import Session, wait_until, wine_prefix

TWIPS = 15                      # twips per pixel at 96 dpi
TREE_SIZE = (397, 519)          # the tree picture, and so the tree window, in pixels
DESIGN_PLACE = (-30, -360)      # the tree window's design left and top, twips
CUT_AWAY = (9, 49, 15)          # the tree picture's background colour
WHITE = (255, 255, 255)
ROOT = (0, 0, 0)                # Xvfb's root window (-br)
KEY = (255, 0, 255)             # the transparent colour of the program's pictures
TOOLBAR_BACK = (61, 55, 52)     # &H0034373D&
OPTIONS_BACK = (1, 36, 6)       # &H00062401&
BOX_BACK = (8, 17, 9)           # &H00091108&: the check boxes, and the painted cut-away colour
BOX_TEXT = (213, 218, 182)      # &H00B6DAD5&
ERASE_MASK = tuple(255 - c for c in OPTIONS_BACK)  # SRCERASE over the back colour keeps these bits
FRAME = 1                       # a fixed single border is one pixel wide
OPTIONS_CLIENT = (337, 239)     # 5055 x 3585 twips

# The options window's check boxes, in twips of its client area: left, top, width, height.
CHECK_BOXES = {
    "Lights": (370, 510, 975, 300),
    "Snow": (370, 930, 975, 300),
    "Startup Melody": (1470, 930, 1725, 300),
    "Run at Startup": (370, 1395, 1740, 300),
}

# Picture rows that lie under one light band only (or under none), a row clear of each
# band's fractional edges: band 0 covers 0 to 90.3, band 1 90.3 to 217.5, band 2 186.8
# to 394.4, band 3 290.6 to 456.7 (bands 1 and 2, 2 and 3 overlap, and only one of
# them is lit at a time, so only the rows that one band covers alone say which it is).
BAND_ROWS = {0: (0, 89), 1: (92, 186), 2: (219, 290), 3: (396, 456), None: (459, 519)}


class Picture:
    """A bitmap of the build's assets: pixel(x, y) -> (r, g, b)."""

    def __init__(self, name, width, height):
        path = os.path.join(os.environ["ASSETS"], name)
        self.width, self.height = width, height
        self.rgb = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], capture_output=True,
                                  check=True).stdout
        assert len(self.rgb) == width * height * 3, (name, len(self.rgb))

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.rgb[i:i + 3])


_pictures = {}


def picture(name, width=20, height=20):
    if name not in _pictures:
        _pictures[name] = Picture(name, width, height)
    return _pictures[name]


def tree_picture():
    return picture("tree.bmp", *TREE_SIZE)


def printed(value):
    """A number as the settings file holds it: a leading space unless negative, one trailing."""
    return ("%d " if value < 0 else " %d ") % value


def settings_bytes(left, top, lights=1, snow=1, delay=700, run=0, melody=1):
    """The settings file the program writes for this state: seven lines ending in CR LF."""
    return "".join(printed(v) + "\r\n" for v in (left, top, lights, snow, delay, run, melody)).encode()


DESIGN_SETTINGS = settings_bytes(*DESIGN_PLACE)


# --- the program's windows --------------------------------------------------------------

def kind_of(window):
    """Which of the program's windows this is: "tree", "toolbar", "options", or None for
    anything else (a tool tip, say)."""
    if (window.width, window.height) == TREE_SIZE:
        return "tree"
    if window.width == 20 and 60 <= window.height <= 80:
        return "toolbar"
    if window.width >= OPTIONS_CLIENT[0] and window.height >= OPTIONS_CLIENT[1] and window.height < 400:
        return "options"
    return None


def program_windows(s):
    """The program's visible windows by kind; a kind that is not on the screen is missing."""
    found = {}
    for w in s.windows():
        kind = kind_of(w)
        if kind:
            found[kind] = w
    return found


def wait_window(s, kind, timeout=10.0):
    return wait_until(lambda: program_windows(s).get(kind), timeout, what="the %s window" % kind)


def wait_gone(s, kind, timeout=10.0):
    wait_until(lambda: kind not in program_windows(s), timeout, what="the %s window to go" % kind)


def melody_file(prefix=None):
    """The melody file in the prefix's Windows folder ("Windir" is C:\\windows)."""
    return os.path.join(prefix or wine_prefix(), "drive_c", "windows", "mm.mid")


@contextlib.contextmanager
def started(exe, *, melody=True, session=Session, **options):
    """The program in a session, once its start-up has run: yields (session, tree window).

    The tree shows before the start-up ends: the start-up melody comes after it and hides
    the toolbar, so a toolbar brought up in between would vanish under the test's hands.
    The melody writes its file after that hiding; so with the start-up melody on (the
    default, `melody`), the start-up counts as done once a fresh melody file is there."""
    path = melody_file()
    if melody and os.path.exists(path):
        os.remove(path)
    with session(exe, **options) as s:
        tree = wait_window(s, "tree")
        if melody:
            wait_until(lambda: os.path.exists(path), 15, what="the start-up melody's file")
        yield s, tree


def hover(s, x, y):
    """Move the pointer over (x, y) in two small moves, so that at least one move event
    arrives even when the pointer rests there already."""
    s.move(x, y)
    s.move(x + 3, y + 2)


def show_toolbar(s, tree, at=(200, 300)):
    """Bring the toolbar up by moving over the tree at a picture point; the toolbar window."""
    hover(s, tree.x + at[0], tree.y + at[1])
    return wait_window(s, "toolbar")


CLOSE, OPTIONS, MELODY = 0, 1, 2


def button_centre(toolbar, button):
    """The screen point at the middle of a toolbar button: close at the top of the inner
    area, options 22 pixels down, melody 44 (each 20 x 20 pixels)."""
    return toolbar.x + FRAME + 9, toolbar.y + FRAME + 22 * button + 10


def open_options(s, tree):
    """Open the options window from the toolbar; the options window."""
    toolbar = show_toolbar(s, tree)
    s.click(*button_centre(toolbar, OPTIONS))
    return wait_window(s, "options")


def options_point(options, x_twips, y_twips):
    """A point of the options window's client area, given in twips, on the screen."""
    return (options.x + FRAME + int(round(x_twips / TWIPS)), options.y + FRAME + int(round(y_twips / TWIPS)))


def check_box_centre(options, caption):
    left, top, width, height = CHECK_BOXES[caption]
    return options_point(options, left + width / 2, top + height / 2)


def options_close_box(options):
    """The close image's rectangle on the screen: 100 twips in from the window's outer
    right edge, 45 twips down, 20 x 20 pixels."""
    x, y = options_point(options, options.width * TWIPS - 300 - 100, 45)
    return x, y, 20, 20


# --- the tree's pixels --------------------------------------------------------------------

def _inside(x, y, rects):
    return any(rx <= x < rx + rw and ry <= y < ry + rh for rx, ry, rw, rh in rects)


def tree_points(shot, tree, rows=(0, TREE_SIZE[1]), exclude=()):
    """The tree's own pixels (not cut away) in picture rows [rows), with their screen
    places, leaving out what lies off the screen or inside an excluded screen rectangle."""
    pic = tree_picture()
    for py in range(*rows):
        sy = tree.y + py
        if not 0 <= sy < shot.height:
            continue
        for px in range(pic.width):
            sx = tree.x + px
            if not 0 <= sx < shot.width or _inside(sx, sy, exclude):
                continue
            p = pic.pixel(px, py)
            if p != CUT_AWAY:
                yield px, py, p, shot.pixel(sx, sy)


def masked(p, colour):
    return tuple(a & b for a, b in zip(p, colour))


class BandLook:
    """How a band's rows look in one screenshot.

    colour     the tint: per channel, the OR of what the screen shows (a lit band in mask
               pen mode shows picture AND colour, so this is the band's colour, and white
               where no band is lit)
    plain      the share of the pixels that show the picture masked by that colour
    explained  that share plus the pixels showing a snow flake masked by it (a white dot
               under the band shows the colour itself)
    flakes     picture points showing a masked flake where the picture would show otherwise
    """

    def __init__(self, shot, tree, rows, exclude=()):
        points = list(tree_points(shot, tree, rows, exclude))
        self.count = len(points)
        colour = [0, 0, 0]
        for _, _, _, seen in points:
            for i in range(3):
                colour[i] |= seen[i]
        self.colour = tuple(colour)
        self.flakes = set()
        plain = 0
        for px, py, p, seen in points:
            if seen == masked(p, self.colour):
                plain += 1
            elif seen == self.colour:
                self.flakes.add((px, py))
        self.plain = plain / max(self.count, 1)
        self.explained = (plain + len(self.flakes)) / max(self.count, 1)


def band_looks(shot, tree, exclude=()):
    return {band: BandLook(shot, tree, rows, exclude) for band, rows in BAND_ROWS.items()}


def differences_from_picture(shot, tree, exclude=()):
    """(pixels showing white where the picture is not white, pixels showing anything
    else that is not the picture) over the whole tree."""
    white = other = 0
    for _, _, p, seen in tree_points(shot, tree, exclude=exclude):
        if seen != p:
            if seen == WHITE:
                white += 1
            else:
                other += 1
    return white, other


def window_rect(w):
    return w.x, w.y, w.width, w.height


def shows_picture(shot, x, y, pic, back=None, width=None):
    """The share of a picture's pixels that the screen shows at (x, y); with `back`, the
    picture's transparent pixels must show that colour. Only the first `width` columns
    count when given (a window narrower than the picture cuts it); pixels off the screen
    are left out."""
    same = total = 0
    for py in range(pic.height):
        for px in range(pic.width if width is None else width):
            if not (0 <= x + px < shot.width and 0 <= y + py < shot.height):
                continue
            p = pic.pixel(px, py)
            expected = back if p == KEY else p
            if expected is None:
                continue
            total += 1
            same += shot.pixel(x + px, y + py) == expected
    return same / max(total, 1)


class WatchedSession(Session):
    """A session that also logs the X server's notices about the root window's children
    (xev), so that a test can tell where a window stood when it was first mapped: a
    window moved while hidden maps at its new place, one moved after showing does not."""

    _xev = None

    def windows(self):
        # The harness looks for windows right after starting Wine, long before the
        # program makes one: start listening then.
        if self._xev is None:
            self._xev_log = open(os.path.join(self.folder, "xev.log"), "wb")
            self._xev = subprocess.Popen(["xev", "-root", "-event", "substructure"], env=self.env,
                                         stdout=self._xev_log, stderr=subprocess.DEVNULL)
            time.sleep(0.3)
        return super().windows()

    def __exit__(self, exc_type, exc, tb):
        if self._xev is not None:
            self._xev.terminate()
            try:
                self._xev.wait(3)
            except subprocess.TimeoutExpired:
                self._xev.kill()
                self._xev.wait()
            self._xev_log.close()
        return super().__exit__(exc_type, exc, tb)

    def first_mapped_place(self, window_id):
        """The (x, y) of a window when it was first mapped, or None if it never was."""
        self._xev_log.flush()
        with open(self._xev_log.name) as f:
            text = f.read()
        place = None
        for block in text.split("\n\n"):
            kind = re.match(r"\s*(\w+) event", block)
            ids = re.findall(r"window (0x[0-9a-f]+)", block)
            if not kind or len(ids) < 2 or int(ids[1], 16) != window_id:
                continue
            at = re.search(r"window %s, \((-?\d+),(-?\d+)\)" % ids[1], block)
            if at:
                place = int(at.group(1)), int(at.group(2))
            if kind.group(1) == "MapNotify":
                return place
        return None


def sleep_until(moment):
    time.sleep(max(0.0, moment - time.monotonic()))
