#!/usr/bin/env python3
"""scripts/check-clock on a small tree of its own: each case plants one file (and maybe an
allow-list) and expects the check to pass or to name what it found. Usage: check_clock_test.py
<path of check-clock>"""
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = None

CLOCK_CLASS = {"src/platform/core/Clock.cpp": "QDateTime now() const { return QDateTime::currentDateTime(); }\n"}

# (why, files planted, a text the output must hold or None when the check must pass)
CASES = [
    ("the clock class itself", {}, None),
    ("a date read in a function", {"src/features/a/A.cpp": "QDate f() { return QDate::currentDate(); }\n"},
     "src/features/a/A.cpp:1: reads the wall clock: QDate::currentDate"),
    ("a read on a later line", {"src/localbackend/B.cpp": "int x;\n\nauto t = std::chrono::system_clock::now();\n"},
     "src/localbackend/B.cpp:3: reads the wall clock: system_clock::now"),
    ("milliseconds since 1970", {"src/backend/C.h": "inline qint64 ms() { return QDateTime::currentMSecsSinceEpoch(); }\n"},
     "src/backend/C.h:1: reads the wall clock: QDateTime::currentMSecsSinceEpoch"),
    ("UTC now", {"src/ui/D.cpp": "auto d = QDateTime::currentDateTimeUtc();\n"}, "QDateTime::currentDateTimeUtc"),
    ("the C library's time", {"src/platform/E.cpp": "std::time_t t = time(nullptr);\n"}, "src/platform/E.cpp:1"),
    ("the C library's time, qualified", {"src/platform/E.cpp": "auto t = std::time(nullptr);\n"}, "std::time("),
    ("a clock of another name for the system's", {"src/app/F.cpp": "auto t = std::chrono::high_resolution_clock::now();\n"},
     "high_resolution_clock::now"),
    ("QML's now", {"src/features/a/V.qml": "Item { property real t: Date.now() }\n"}, "V.qml:1: reads the wall clock: Date.now()"),
    ("QML's new Date()", {"src/features/a/W.qml": "Item {\n    property var d: new Date()\n}\n"}, "W.qml:2"),
    ("a date QML makes from its parts", {"src/features/a/W.qml": "Item { property var d: new Date(2027, 0, 1) }\n"}, None),
    ("a steady clock, which is no wall clock", {"src/platform/G.cpp": "auto t = std::chrono::steady_clock::now();\n"}, None),
    ("a method of that name", {"src/platform/H.cpp": "QTime t = event.time(); auto u = Foo::time(0); QTime time() const;\n"}, None),
    ("a read in a comment or a text",
     {"src/platform/I.cpp": "// never QDate::currentDate()\n/* nor\n QDateTime::currentDateTime() */\n"
                            "auto s = \"system_clock::now\";\nauto r = R\"(time(nullptr))\";\n"}, None),
    ("a read in a QML comment", {"src/features/a/X.qml": "// not Date.now()\nItem {}\n"}, None),
    ("a test of its own, which is not in src", {"tests/T.cpp": "auto d = QDate::currentDate();\n"}, None),
    ("an allowed file",
     {"src/platform/Log.cpp": "auto d = QDateTime::currentDateTimeUtc();\n",
      "scripts/clock-allow.txt": "# path  reason\nsrc/platform/Log.cpp  log lines are stamped with real time\n"}, None),
    ("an allowed file with no reason",
     {"src/platform/Log.cpp": "auto d = QDateTime::currentDateTimeUtc();\n", "scripts/clock-allow.txt": "src/platform/Log.cpp\n"},
     "scripts/clock-allow.txt:1: src/platform/Log.cpp gives no reason"),
    ("an allowed file that reads the clock no more",
     {"src/platform/Log.cpp": "int x;\n", "scripts/clock-allow.txt": "src/platform/Log.cpp  log stamps\n"},
     "src/platform/Log.cpp no longer reads the wall clock"),
    ("an allowed file that is gone", {"scripts/clock-allow.txt": "src/platform/Gone.cpp  log stamps\n"},
     "src/platform/Gone.cpp is not a file"),
]


def run_check(root: pathlib.Path):
    done = subprocess.run([sys.executable, CHECK, "--root", str(root)], capture_output=True, text=True)
    return done.returncode, done.stdout


class CheckClockTest(unittest.TestCase):
    def plant(self, root: pathlib.Path, files):
        for name, text in files.items():
            path = root / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")

    def test_reads(self):
        for why, files, expected in CASES:
            with self.subTest(why), tempfile.TemporaryDirectory() as folder:
                root = pathlib.Path(folder)
                self.plant(root, CLOCK_CLASS | files)
                code, out = run_check(root)
                if expected is None:
                    self.assertEqual(code, 0, out)
                else:
                    self.assertEqual(code, 1, out)
                    self.assertIn(expected, out)


if __name__ == "__main__":
    CHECK = sys.argv.pop(1)
    unittest.main()
