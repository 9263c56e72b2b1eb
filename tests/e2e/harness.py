"""End-to-end test harness: the real exe under Wine on a private Xvfb display.

A test opens a Session, which starts Xvfb on a free display, copies the exe into a
fresh folder (the program writes its settings file next to itself), starts it with
wine there and waits until one of its windows is visible. The session then looks at
the screen, drives the mouse with xdotool, reads the files the program writes and
the registry, and on leaving ends every process it started, by pid, on failure too.

    with Session(os.environ["EXE"]) as s:
        win = s.windows()[0]
        assert s.pixel(win.x + 5, win.y + 5) != (0, 0, 0)

The Wine prefix comes from WINEPREFIX (ctest sets it to the build folder's prefix);
without it, BUILD_DIR/wineprefix. The user's own prefix is never used.

Run as a program, it gives a command a display of its own:
    python3 harness.py with-display -- wine win32_tests.exe
"""

import ctypes
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass

SCREEN = "1024x768x24"
DESKTOP_KEY = r"HKCU\Control Panel\Desktop"
DEBUG_KEY = r"HKCU\Software\Wine\Debug"


def _die_with_parent():
    """Child side of Popen: receive SIGTERM when the harness dies, even by SIGKILL."""
    try:
        ctypes.CDLL(None, use_errno=True).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG
    except (OSError, AttributeError):
        pass


def _end(proc, grace=3.0):
    """End a child we started: SIGTERM, then SIGKILL after `grace` seconds."""
    if proc is None or proc.poll() is not None:
        return
    proc.terminate()
    try:
        proc.wait(grace)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()


def _raise_on_signal(signum, _frame):
    raise SystemExit(128 + signum)


def install_signal_handlers():
    """Turn SIGTERM and SIGHUP into SystemExit so every finally block runs."""
    for sig in (signal.SIGTERM, signal.SIGHUP):
        signal.signal(sig, _raise_on_signal)


def wine_prefix():
    prefix = os.environ.get("WINEPREFIX")
    if not prefix and os.environ.get("BUILD_DIR"):
        prefix = os.path.join(os.environ["BUILD_DIR"], "wineprefix")
    if not prefix:
        raise RuntimeError("set WINEPREFIX (or BUILD_DIR) to the test prefix")
    return os.path.abspath(prefix)


def wineserver_pid(prefix):
    """The pid of the wineserver serving `prefix`, or None.

    A wineserver works in a folder named after the prefix's device and inode
    (server-<dev>-<ino>), so its pid is found from /proc without touching it."""
    try:
        st = os.stat(prefix)
    except OSError:
        return None
    folder = "server-%x-%x" % (st.st_dev, st.st_ino)
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/comm" % entry) as f:
                if not f.read().startswith("wineserver"):
                    continue
            if os.path.basename(os.readlink("/proc/%s/cwd" % entry)) == folder:
                return int(entry)
        except OSError:
            continue
    return None


def _pid_alive(pid):
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().split(")")[-1].split()[0] != "Z"
    except OSError:
        return False


def end_wineserver(prefix, env=None, timeout=10.0):
    """End the wineserver of `prefix` and the Wine processes it serves.

    `wineserver -k` is addressed to that prefix alone and saves its registry; if the
    server is still there after `timeout`, its pid gets SIGKILL."""
    pid = wineserver_pid(prefix)
    if pid is None:
        return
    env = dict(env or os.environ, WINEPREFIX=prefix)
    subprocess.run(["wineserver", "-k"], env=env, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, timeout=timeout)
    deadline = time.monotonic() + timeout
    while _pid_alive(pid) and time.monotonic() < deadline:
        time.sleep(0.05)
    if _pid_alive(pid):
        os.kill(pid, signal.SIGKILL)


def _wm_name(env):
    """The name of the window manager that manages the display's screen, or None.

    A window manager that has taken the screen names a window of its own in the root
    window's _NET_SUPPORTING_WM_CHECK, and that window carries its _NET_WM_NAME."""
    def prop(*args):
        out = subprocess.run(["xprop"] + list(args), env=env, capture_output=True, text=True,
                             timeout=10)
        return out.stdout if out.returncode == 0 else ""
    check = re.search(r"window id # (0x[0-9a-f]+)", prop("-root", "_NET_SUPPORTING_WM_CHECK"))
    if not check:
        return None
    name = re.search(r'= "(.*)"', prop("-id", check.group(1), "_NET_WM_NAME"))
    return name.group(1) if name else None


class Display:
    """A private Xvfb server; Xvfb itself picks a free display number (-displayfd).

    With `wm` (the default) openbox manages its screen, as a desktop's window manager
    does: it is started after Xvfb, waited for until it has taken the screen, and ended
    before Xvfb. wm=False leaves the bare X server."""

    def __init__(self, screen=SCREEN, timeout=15.0, wm=True):
        self.wm = None
        read_end, write_end = os.pipe()
        try:
            self.proc = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen,
                 "-nolisten", "tcp", "-br"],
                pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                stderr=subprocess.DEVNULL, preexec_fn=_die_with_parent)
        finally:
            os.close(write_end)
        number = b""
        try:
            deadline = time.monotonic() + timeout
            while not number.endswith(b"\n"):
                remaining = deadline - time.monotonic()
                if remaining <= 0 or self.proc.poll() is not None:
                    raise RuntimeError("Xvfb did not start")
                if not select.select([read_end], [], [], min(remaining, 0.5))[0]:
                    continue
                chunk = os.read(read_end, 16)  # Xvfb writes the number once it is ready
                if not chunk:
                    raise RuntimeError("Xvfb closed without naming its display")
                number += chunk
        except BaseException:
            _end(self.proc)
            raise
        finally:
            os.close(read_end)
        self.name = ":" + number.decode().strip()
        if wm:
            try:
                self._start_wm(timeout)
            except BaseException:
                self.close()
                raise

    def _start_wm(self, timeout):
        env = dict(os.environ, DISPLAY=self.name)
        # Its own folder for openbox's session files; the default configuration.
        env["XDG_CACHE_HOME"] = env["XDG_CONFIG_HOME"] = tempfile.mkdtemp(prefix="glimmerack-wm-")
        self._wm_home = env["XDG_CACHE_HOME"]
        self.wm = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, preexec_fn=_die_with_parent)

        def managing():
            if self.wm.poll() is not None:
                raise RuntimeError("openbox exited with %s" % self.wm.returncode)
            return _wm_name(env) == "Openbox"
        wait_until(managing, timeout, interval=0.05, what="openbox to manage the screen")

    def close(self):
        _end(self.wm)
        _end(self.proc)
        if self.wm is not None:
            shutil.rmtree(self._wm_home, ignore_errors=True)


@dataclass
class Window:
    id: int
    x: int
    y: int
    width: int
    height: int
    name: str


class Image:
    """An RGB screenshot: pixel(x, y) -> (r, g, b)."""

    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    @classmethod
    def from_ppm(cls, data):
        # P6 header: magic, width, height, maxval, separated by white space and comments
        fields, pos = [], 0
        while len(fields) < 4:
            while data[pos:pos + 1].isspace():
                pos += 1
            if data[pos:pos + 1] == b"#":
                pos = data.index(b"\n", pos)
                continue
            end = pos
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[pos:end])
            pos = end
        if fields[0] != b"P6" or fields[3] != b"255":
            raise ValueError("expected an 8-bit binary PPM")
        width, height = int(fields[1]), int(fields[2])
        rgb = data[pos + 1:pos + 1 + width * height * 3]
        if len(rgb) != width * height * 3:
            raise ValueError("short PPM")
        return cls(width, height, rgb)

    def pixel(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            raise IndexError("pixel (%d, %d) outside %dx%d" % (x, y, self.width, self.height))
        i = (y * self.width + x) * 3
        return tuple(self.rgb[i:i + 3])

    def count(self, predicate, left=0, top=0, width=None, height=None):
        """How many pixels of the box satisfy predicate((r, g, b))."""
        width = self.width - left if width is None else width
        height = self.height - top if height is None else height
        return sum(1 for y in range(top, top + height) for x in range(left, left + width)
                   if predicate(self.pixel(x, y)))

    def save(self, path):
        """Write the image; a .ppm as it is, any other extension through ImageMagick."""
        ppm = b"P6\n%d %d\n255\n" % (self.width, self.height) + self.rgb
        if path.endswith(".ppm"):
            with open(path, "wb") as f:
                f.write(ppm)
        else:
            subprocess.run(["convert", "ppm:-", path], input=ppm, check=True)


def wait_until(predicate, timeout=10.0, interval=0.1, what="condition"):
    """Poll predicate() until it returns something truthy, and return that."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise TimeoutError("timed out after %.1f s waiting for %s" % (timeout, what))
        time.sleep(interval)


class Session:
    """The exe running under Wine in a fresh folder on a private display.

    exe        the Windows program to copy and start
    dpi        Wine's LogPixels for the run (set before start, put back after)
    debug      extra WINEDEBUG channels, e.g. "trace+mci,trace+winmm"; the log is trace()
    files      {name: bytes} written into the folder before start (a settings file, say)
    window_class  find windows by X class instead of by pid (Wine names the class
               after the exe: "glimmerack.exe")
    args       command-line arguments for the program
    wm         run under openbox (the default) or, with False, on the bare X server
    relay      Windows functions whose calls the log traces ("user32.SetTimer"), through
               Wine's relay channel (set in the prefix for the run, removed after)
    """

    def __init__(self, exe, *, dpi=None, debug=None, files=None, window_class=None,
                 args=(), start_timeout=30.0, settings_name="Glimmerack.ini", wm=True, relay=()):
        self.exe = os.path.abspath(exe)
        self.wm = wm
        self.relay = list(relay)
        self._relay_set = False
        self.dpi = dpi
        self.debug = debug
        self.files = files or {}
        self.window_class = window_class
        self.args = list(args)
        self.start_timeout = start_timeout
        self.settings_name = settings_name
        self.prefix = wine_prefix()
        self.display = None
        self.proc = None
        self.others = []
        self.folder = None
        self._log = None
        self.env = None
        self._own_server = False
        self._dpi_set = False
        self._saved_dpi = None

    # --- life cycle -------------------------------------------------------------------
    def __enter__(self):
        install_signal_handlers()
        try:
            self._start()
        except BaseException:
            self._stop(failed=True)
            raise
        return self

    def __exit__(self, exc_type, exc, tb):
        self._stop(failed=exc_type is not None)
        return False

    def _start(self):
        if not os.path.isfile(self.exe):
            raise FileNotFoundError(self.exe)
        self.display = Display(wm=self.wm)
        self.env = dict(os.environ, DISPLAY=self.display.name, WINEPREFIX=self.prefix)
        self.env.setdefault("WINEDLLOVERRIDES", "mscoree,mshtml=")
        self.env["WINEDEBUG"] = "-all" + ("," + self.debug if self.debug else "") + \
            (",+relay" if self.relay else "")
        self.folder = tempfile.mkdtemp(prefix="glimmerack-e2e-")
        self.path = os.path.join(self.folder, os.path.basename(self.exe))
        shutil.copy2(self.exe, self.path)
        for name, data in self.files.items():
            with open(os.path.join(self.folder, name), "wb") as f:
                f.write(data)
        self._own_server = wineserver_pid(self.prefix) is None
        if self.dpi is not None:
            self._saved_dpi = self.reg_value(DESKTOP_KEY, "LogPixels")
            self.reg_set_dword(DESKTOP_KEY, "LogPixels", self.dpi)
            self._dpi_set = True
        if self.relay:
            self.wine("reg", "add", DEBUG_KEY, "/v", "RelayInclude", "/t", "REG_SZ", "/d",
                      ";".join(self.relay), "/f", check=True)
            self._relay_set = True
        self.log_path = os.path.join(self.folder, "wine.log")
        self._log = open(self.log_path, "wb")
        self.proc = subprocess.Popen(["wine", self.path] + self.args, cwd=self.folder,
                                     env=self.env, stdout=self._log, stderr=subprocess.STDOUT,
                                     preexec_fn=_die_with_parent)
        wait_until(lambda: self.windows() or self._check_running(), self.start_timeout,
                   what="a visible window of " + os.path.basename(self.exe))

    def _check_running(self):
        if self.proc.poll() is not None:
            raise RuntimeError("%s exited with %s before showing a window; log:\n%s"
                               % (os.path.basename(self.exe), self.proc.returncode, self.trace()))
        return False

    def _stop(self, failed):
        steps = [self._save_failure] if failed else []
        steps += [lambda: _end(self.proc), self._end_others, self._restore_dpi, self._restore_relay,
                  self._end_server,
                  lambda: self.display and self.display.close(), self._remove_folder]
        for step in steps:  # every step runs, whatever the one before it did
            try:
                step()
            except Exception as e:
                print("harness: cleanup step failed: %r" % e, file=sys.stderr)

    def _save_failure(self):
        if not self.display or not self.folder:
            return
        out = os.path.join(os.environ.get("BUILD_DIR", tempfile.gettempdir()), "e2e-failures")
        os.makedirs(out, exist_ok=True)
        stem = os.path.join(out, "%s-%d" % (os.path.splitext(os.path.basename(self.exe))[0],
                                            int(time.time())))
        self.screenshot().save(stem + ".png")
        if self._log:
            self._log.flush()
            shutil.copy(self.log_path, stem + ".log")
        print("harness: screenshot and Wine log saved as %s.png / .log" % stem, file=sys.stderr)

    def _restore_relay(self):
        if self._relay_set:
            self.wine("reg", "delete", DEBUG_KEY, "/v", "RelayInclude", "/f")

    def _restore_dpi(self):
        if not self._dpi_set:
            return
        if self._saved_dpi is None:
            self.wine("reg", "delete", DESKTOP_KEY, "/v", "LogPixels", "/f")
        else:
            self.reg_set_dword(DESKTOP_KEY, "LogPixels", int(self._saved_dpi, 0))

    def _end_server(self):
        if self._own_server:
            end_wineserver(self.prefix, self.env)

    def _remove_folder(self):
        if self._log:
            self._log.close()
        if self.folder:
            shutil.rmtree(self.folder, ignore_errors=True)

    # --- the program ------------------------------------------------------------------
    @property
    def pid(self):
        return self.proc.pid

    def running(self):
        return self.proc.poll() is None

    def wait_exit(self, timeout=10.0):
        """Wait for the program to end by itself; its exit code."""
        return self.proc.wait(timeout)

    def trace(self):
        """Everything Wine and the program wrote to stderr so far (the WINEDEBUG log)."""
        if self._log:
            self._log.flush()
        with open(self.log_path, "rb") as f:
            return f.read().decode("utf-8", "replace")

    def file(self, name):
        """The bytes of a file in the program's folder, or None when it does not exist."""
        try:
            with open(os.path.join(self.folder, name), "rb") as f:
                return f.read()
        except FileNotFoundError:
            return None

    def settings(self):
        return self.file(self.settings_name)

    def _end_others(self):
        for proc in self.others:
            _end(proc)

    def spawn(self, exe, *args):
        """Start another Windows program beside the one under test, on the same display
        and in the same prefix; it is ended with the session. Its Popen."""
        proc = subprocess.Popen(["wine", os.path.abspath(exe)] + list(args), cwd=self.folder,
                                env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                preexec_fn=_die_with_parent)
        self.others.append(proc)
        return proc

    # --- Wine -------------------------------------------------------------------------
    def wine(self, *args, check=False):
        """Run a Wine program (reg, cmd ...) in this session's prefix and display."""
        return subprocess.run(["wine"] + list(args), env=self.env, capture_output=True,
                              text=True, check=check, timeout=60)

    def reg_query(self, key, name=None):
        """`wine reg query` output, or None when the key or value does not exist."""
        args = ["reg", "query", key] + (["/v", name] if name is not None else [])
        result = self.wine(*args)
        return result.stdout if result.returncode == 0 else None

    def reg_value(self, key, name):
        """The data of one registry value as reg prints it (text; 0x.. for a DWORD)."""
        out = self.reg_query(key, name)
        if out is None:
            return None
        for line in out.splitlines():
            parts = line.strip().split(None, 2)
            if len(parts) >= 2 and parts[0].lower() == name.lower() and parts[1].startswith("REG_"):
                return parts[2] if len(parts) == 3 else ""
        return None

    def reg_set_dword(self, key, name, value):
        self.wine("reg", "add", key, "/v", name, "/t", "REG_DWORD", "/d", str(value), "/f",
                  check=True)

    # --- the screen -------------------------------------------------------------------
    def _x(self, *args, check=True):
        return subprocess.run(list(args), env=self.env, capture_output=True, check=check,
                              timeout=30)

    def windows(self):
        """The program's visible windows, with their place and size on the screen."""
        if self.window_class:
            query = ["--class", self.window_class]
        else:
            query = ["--pid", str(self.proc.pid)]
        found = self._x("xdotool", "search", "--onlyvisible", *query, check=False)
        result = []
        for wid in found.stdout.split():
            geometry = self._x("xdotool", "getwindowgeometry", "--shell", wid, check=False)
            name = self._x("xdotool", "getwindowname", wid, check=False)
            values = dict(re.findall(r"(\w+)=(-?\d+)", geometry.stdout.decode()))
            if geometry.returncode == 0 and {"X", "Y", "WIDTH", "HEIGHT"} <= values.keys():
                result.append(Window(int(wid), int(values["X"]), int(values["Y"]),
                                     int(values["WIDTH"]), int(values["HEIGHT"]),
                                     name.stdout.decode(errors="replace").rstrip("\n")))
        return result

    def screenshot(self):
        shot = self._x("import", "-window", "root", "-depth", "8", "ppm:-")
        return Image.from_ppm(shot.stdout)

    def pixel(self, x, y):
        return self.screenshot().pixel(x, y)

    # --- the mouse and the keyboard ---------------------------------------------------
    def move(self, x, y):
        self._x("xdotool", "mousemove", str(x), str(y))

    def click(self, x, y, button=1, repeat=1):
        self._x("xdotool", "mousemove", str(x), str(y), "click", "--repeat", str(repeat),
                str(button))

    def double_click(self, x, y, button=1):
        self.click(x, y, button, repeat=2)

    def drag(self, start, end, button=1, steps=10, pause=0.02):
        """Press at start, move in steps to end, release there."""
        (x0, y0), (x1, y1) = start, end
        self._x("xdotool", "mousemove", str(x0), str(y0), "mousedown", str(button))
        for i in range(1, steps + 1):
            time.sleep(pause)
            self._x("xdotool", "mousemove", str(x0 + (x1 - x0) * i // steps),
                    str(y0 + (y1 - y0) * i // steps))
        self._x("xdotool", "mouseup", str(button))

    def key(self, *names):
        """Press keys by X name ("Down", "Return", "Escape")."""
        self._x("xdotool", "key", *names)

    wait_until = staticmethod(wait_until)


def with_display(command):
    """Run a command with DISPLAY on a private Xvfb; end the prefix's wineserver after
    it when the command started it. Returns the command's exit code."""
    install_signal_handlers()
    prefix = os.environ.get("WINEPREFIX")
    own_server = prefix is not None and wineserver_pid(prefix) is None
    display = Display(wm=False)  # the API tests place their own windows
    proc = None
    try:
        proc = subprocess.Popen(command, env=dict(os.environ, DISPLAY=display.name),
                                preexec_fn=_die_with_parent)
        return proc.wait()
    finally:
        _end(proc)
        if own_server:
            end_wineserver(prefix)
        display.close()


if __name__ == "__main__":
    if len(sys.argv) < 4 or sys.argv[1] != "with-display" or sys.argv[2] != "--":
        sys.exit("usage: harness.py with-display -- COMMAND [ARGS...]")
    sys.exit(with_display(sys.argv[3:]))
