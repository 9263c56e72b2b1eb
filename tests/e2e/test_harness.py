"""The harness itself: its DPI option reaches the program and is put back afterwards,
the Wine log is captured, and leaving a session ends every process it started."""

import glob
import os
import tempfile
import unittest
from unittest import mock

from harness import DESKTOP_KEY, Session, _pid_alive, wineserver_pid


class Harness(unittest.TestCase):
    def test_dpi_option_reaches_the_program_and_is_restored(self):
        with Session(os.environ["MINIMAL_EXE"], args=["dpi"]) as s:
            before = s.reg_value(DESKTOP_KEY, "LogPixels")
            self.assertEqual(s.windows()[0].name, "dpi 96")
        with Session(os.environ["MINIMAL_EXE"], args=["dpi"], dpi=120) as s:
            self.assertEqual(s.windows()[0].name, "dpi 120")
            self.assertEqual(s.reg_value(DESKTOP_KEY, "LogPixels"), "0x78")
        with Session(os.environ["MINIMAL_EXE"], args=["dpi"]) as s:
            self.assertEqual(s.windows()[0].name, "dpi 96")
            self.assertEqual(s.reg_value(DESKTOP_KEY, "LogPixels"), before)

    def test_leaving_ends_the_program_the_display_and_the_server(self):
        self.assertIsNone(wineserver_pid(os.environ["WINEPREFIX"]), "a server is left over")
        with Session(os.environ["MINIMAL_EXE"], debug="+loaddll") as s:
            program, xvfb = s.pid, s.display.proc.pid
            server = wineserver_pid(s.prefix)
            self.assertIsNotNone(server)
            self.assertIn("user32", s.trace().lower())
            folder = s.folder
        for pid in (program, xvfb, server):
            self.assertFalse(_pid_alive(pid), "process %d is still running" % pid)
        self.assertFalse(os.path.exists(folder))
        self.assertIsNone(wineserver_pid(os.environ["WINEPREFIX"]))

    def test_a_failing_test_leaves_a_screenshot_and_cleans_up(self):
        with tempfile.TemporaryDirectory() as out, \
                mock.patch.dict(os.environ, BUILD_DIR=out):
            with self.assertRaises(ZeroDivisionError):
                with Session(os.environ["MINIMAL_EXE"]) as s:
                    program, xvfb = s.pid, s.display.proc.pid
                    1 / 0
            self.assertTrue(glob.glob(os.path.join(out, "e2e-failures", "minimal-*.png")))
        self.assertFalse(_pid_alive(program))
        self.assertFalse(_pid_alive(xvfb))


if __name__ == "__main__":
    unittest.main()
