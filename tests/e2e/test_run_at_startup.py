"""Starting with Windows, end to end: "Run at Startup" in the options window writes the
program's command line under the current user's Run key, and unchecking it removes it;
a settings file that holds 1 for it writes the value again at each start."""

import os
import unittest

from e2e_util import DESIGN_PLACE, check_box_centre, open_options, settings_bytes, started, wait_window
from harness import Session, wait_until

EXE = os.environ.get("EXE", "")
RUN_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Run"
NAME = "Glimmerack"


def run_entry(s):
    """(type, data) of the program's Run value as `reg query` prints them, or None."""
    out = s.reg_query(RUN_KEY, NAME)
    for line in (out or "").splitlines():
        parts = line.strip().split(None, 2)
        if len(parts) == 3 and parts[0] == NAME:
            return parts[1], parts[2]
    return None


def expected_entry(s):
    """The exe in the session's folder, in Wine's form of a Unix path (drive Z:), quoted."""
    return "REG_SZ", '"Z:%s\\Glimmerack.exe"' % s.folder.replace("/", "\\")


def remove_entry(s):
    s.wine("reg", "delete", RUN_KEY, "/v", NAME, "/f")


class RunAtStartup(unittest.TestCase):
    def wait_entry(self, s, expected, what):
        try:
            wait_until(lambda: run_entry(s) == expected, 10, interval=0.2, what=what)
        except TimeoutError:
            pass
        self.assertEqual(run_entry(s), expected, what)

    def test_checking_writes_the_value_and_unchecking_removes_it(self):
        # Once the start-up has run, so that the toolbar it hides stays up for the test.
        with started(EXE) as (s, tree):
            try:
                remove_entry(s)  # one left by an earlier run that was killed
                self.assertIsNone(run_entry(s))
                options = open_options(s, tree)
                box = check_box_centre(options, "Run at Startup")
                for n, expected in enumerate([expected_entry(s), None, expected_entry(s)]):
                    s.click(*box)
                    self.wait_entry(s, expected, "after click %d on the box" % (n + 1))
                self.assertIsNone(s.settings(), "a click on the box wrote the settings file")
            finally:
                remove_entry(s)

    def test_a_stored_1_writes_the_value_at_start(self):
        stored = settings_bytes(*DESIGN_PLACE, run=1, melody=0)
        with Session(EXE, files={"Glimmerack.ini": stored}) as s:
            try:
                wait_window(s, "tree")
                # The folder is new to this run, so a value left from before cannot pass.
                self.wait_entry(s, expected_entry(s), "after the start")
                self.assertEqual(s.settings(), stored)
            finally:
                remove_entry(s)


if __name__ == "__main__":
    unittest.main()
