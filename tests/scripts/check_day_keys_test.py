#!/usr/bin/env python3
"""scripts/check-day-keys on a small tree of its own: each case plants one file and expects the
check to pass or to name what it found. Usage: check_day_keys_test.py <path of check-day-keys>"""
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = None

# (why, files planted, a text the output must hold or None when the check must pass)
CASES = [
    ("nothing read", {"src/features/a/A.cpp": "QDate f(QStringView k) { return ui::DateText::dayOfKey(k); }\n"}, None),
    ("a day key read in a feature",
     {"src/features/a/A.cpp": "int x;\nQDate d = QDate::fromString(key, QStringLiteral(\"yyyy-MM-dd\"));\n"},
     "src/features/a/A.cpp:2: reads a date with QDate::fromString"),
    ("an ISO read in the embedded backend", {"src/localbackend/functions/B.cpp": "auto d = QDate::fromString(k, Qt::ISODate);\n"},
     "src/localbackend/functions/B.cpp:1"),
    ("a read in a header, spaced", {"src/backend/C.h": "inline QDate c(const QString &k) { return QDate :: fromString (k); }\n"},
     "src/backend/C.h:1"),
    ("the client's parser", {"src/ui/DateText.cpp": "QDate d = QDate::fromString(k, u\"yyyy-MM-dd\");\n"}, None),
    ("the embedded backend's parser", {"src/localbackend/store/DayNumber.cpp": "QDate d = QDate::fromString(k, u\"yyyy-MM-dd\");\n"},
     None),
    ("a read in a comment or a text",
     {"src/ui/D.cpp": "// not QDate::fromString(k)\n/* nor\n QDate::fromString(k) */\nauto s = \"QDate::fromString(k)\";\n"}, None),
    ("a date and time, which is no day key", {"src/ui/E.cpp": "auto t = QDateTime::fromString(k, Qt::ISODate);\n"}, None),
    ("a test of its own, which is not in src", {"tests/T.cpp": "auto d = QDate::fromString(k, Qt::ISODate);\n"}, None),
]


def run_check(root: pathlib.Path):
    done = subprocess.run([sys.executable, CHECK, "--root", str(root)], capture_output=True, text=True)
    return done.returncode, done.stdout


class CheckDayKeysTest(unittest.TestCase):
    def test_reads(self):
        for why, files, expected in CASES:
            with self.subTest(why), tempfile.TemporaryDirectory() as folder:
                root = pathlib.Path(folder)
                (root / "src").mkdir()
                for name, text in files.items():
                    path = root / name
                    path.parent.mkdir(parents=True, exist_ok=True)
                    path.write_text(text, encoding="utf-8")
                code, out = run_check(root)
                if expected is None:
                    self.assertEqual(code, 0, out)
                else:
                    self.assertEqual(code, 1, out)
                    self.assertIn(expected, out)


if __name__ == "__main__":
    CHECK = sys.argv.pop(1)
    unittest.main()
