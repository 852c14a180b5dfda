#!/usr/bin/env python3
"""The include check on small trees: what it lets pass, what it fails and how it names it."""

import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "check_includes.py")

TABLE = """
engine/math:
engine/core: engine/math
engine/ui: engine/core engine/math
engine/testing: engine
foundation: engine
services: foundation engine
"""


def run(files, exceptions=""):
    """Runs the check on a tree of the given files ({path: text}); returns (exit code, output)."""
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, "tools"))
        with open(os.path.join(root, "tools", "layers.txt"), "w", encoding="utf-8") as f:
            f.write(TABLE + exceptions)
        for path, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                f.write(text)
        done = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
        return done.returncode, done.stdout


def includes(*targets):
    return "#pragma once\n" + "".join(f'#include "{t}"\n' for t in targets)


class IncludeCheck(unittest.TestCase):
    def test_allowed_includes_pass(self):
        cases = {
            "downward module": {"services/a/a.h": includes("foundation/b/b.h", "engine/core/c.h")},
            "downward engine folder": {"engine/ui/a.h": includes("engine/core/c.h", "engine/math/m.h")},
            "tests see the whole engine": {"engine/core/tests/a_test.cpp": includes("engine/ui/a.h",
                                                                                     "engine/testing/w.h")},
            "testing sees the engine": {"engine/testing/w.h": includes("engine/ui/a.h")},
            "detail inside its folder": {"services/a/a.cpp": includes("services/a/detail/d.h")},
            "detail from tests": {"services/b/tests/b_test.cpp": includes("services/a/detail/d.h")},
            "library headers": {"foundation/a/a.h": "#include <vector>\n#include <fmt/format.h>\n"},
        }
        for name, files in cases.items():
            with self.subTest(name):
                code, out = run(files)
                self.assertEqual(code, 0, out)

    def test_forbidden_includes_fail_naming_file_and_line(self):
        cases = {
            "upward module": ({"foundation/a/a.h": includes("engine/core/c.h", "services/b/b.h")},
                              'foundation/a/a.h:3: includes "services/b/b.h": foundation may not see services'),
            "upward engine folder": ({"engine/core/c.h": includes("engine/ui/a.h")},
                                     'engine/core/c.h:2: includes "engine/ui/a.h": engine/core may not see engine/ui'),
            "upward in angle brackets": ({"foundation/a/a.h": "#include <services/b/b.h>\n"},
                                         'foundation/a/a.h:1: includes "services/b/b.h"'),
            "detail from another folder": ({"services/b/b.cpp": includes("services/a/detail/d.h")},
                                           'services/b/b.cpp:2: includes "services/a/detail/d.h": '
                                           'a detail header of services/a'),
        }
        for name, (files, message) in cases.items():
            with self.subTest(name):
                code, out = run(files)
                self.assertEqual(code, 1, out)
                self.assertIn(message, out)

    def test_a_circle_of_sub_folders_fails_with_the_circle(self):
        circle = {
            "services/a/a.h": includes("services/b/b.h"),
            "services/b/b.h": includes("services/c/c.h"),
            "services/c/c.cpp": includes("engine/core/c.h", "services/a/a.h"),
            "services/c/tests/c_test.cpp": includes("services/a/a.h"),
        }
        code, out = run(circle)
        self.assertEqual(code, 1, out)
        self.assertIn("services: sub-folders include each other in a circle: a -> b -> c -> a", out)
        self.assertIn('services/c/c.cpp:3: includes "services/a/a.h"', out)

        code, out = run(circle, "cycle services: a b c d\n")
        self.assertEqual(code, 0, out)

    def test_tests_make_no_circle(self):
        code, out = run({"services/a/a.h": includes("services/b/b.h"),
                         "services/b/tests/b_test.cpp": includes("services/a/a.h")})
        self.assertEqual(code, 0, out)

    def test_an_exception_no_circle_needs_fails(self):
        code, out = run({"services/a/a.h": includes("services/b/b.h")}, "cycle services: a b\n")
        self.assertEqual(code, 1, out)
        self.assertIn("no circle of services needs this exception any more", out)


if __name__ == "__main__":
    unittest.main()
