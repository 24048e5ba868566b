#!/usr/bin/env python3
"""tools/extract-text.py on a database laid out like the npm package's: the texts of data/ with the
opening formula put back before verse 1 of chapters 2 to 114 but 9, as the package has it.

    python3 tests/tools/extract_text_test.py
"""
import os
import sqlite3
import subprocess
import sys
import tempfile
import unittest

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCRIPT = os.path.join(SOURCE, "tools", "extract-text.py")
DATA = os.path.join(SOURCE, "data")

FORMULA = ("\u0628\u0650\u0633\u0652\u0645\u0650 "
           "\u0671\u0644\u0644\u0651\u064E\u0647\u0650 "
           "\u0671\u0644\u0631\u0651\u064E\u062D\u0652\u0645\u064E\u0670\u0646\u0650 "
           "\u0671\u0644\u0631\u0651\u064E\u062D\u0650\u064A\u0645\u0650")
FORMULA_SHADDA = "\u0628\u0651" + FORMULA[1:]


def read(name):
    with open(os.path.join(DATA, name), encoding="utf-8", newline="") as f:
        return f.read()


def rows(name):
    result = []
    for line in read(name).split("\n")[:-1]:
        chapter, verse, text = line.split("|", 2)
        result.append((int(chapter), int(verse), text))
    return result


def package_arabic():
    """The Arabic rows as the package holds them."""
    result = []
    for chapter, verse, text in rows("arabic.txt"):
        if verse == 1 and chapter not in (1, 9):
            text = (FORMULA_SHADDA if chapter in (95, 97) else FORMULA) + " " + text
        result.append((chapter, verse, text))
    return result


class ExtractTextTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)
        self.db = os.path.join(self.folder.name, "qurandb")
        self.out = os.path.join(self.folder.name, "out")
        os.mkdir(self.out)

    def write_db(self, arabic):
        db = sqlite3.connect(self.db)
        for table, verses in (("ar", arabic), ("en", rows("english.txt"))):
            db.execute(f"CREATE TABLE {table} (chapter INTEGER, verse INTEGER, {table} TEXT)")
            db.executemany(f"INSERT INTO {table} VALUES (?, ?, ?)", verses)
        db.commit()
        db.close()

    def run_script(self):
        return subprocess.run([sys.executable, SCRIPT, self.db, self.out],
                              capture_output=True, text=True)

    def test_writes_the_data_files_byte_for_byte(self):
        arabic = package_arabic()
        self.assertEqual(arabic[0], (1, 1, FORMULA))
        self.assertEqual(sum(1 for c, v, t in arabic if v == 1 and t.startswith(FORMULA_SHADDA)), 2)
        self.write_db(arabic)
        result = self.run_script()
        self.assertEqual(result.returncode, 0, result.stderr)
        for name in ("arabic.txt", "english.txt"):
            with open(os.path.join(self.out, name), encoding="utf-8", newline="") as f:
                self.assertTrue(f.read() == read(name), name)

    def test_a_verse_1_without_the_formula_stops_the_script(self):
        for chapter, text in ((50, "x"), (95, FORMULA[:-1] + " x"), (2, FORMULA)):
            with self.subTest(chapter=chapter):
                arabic = [(c, v, text if (c, v) == (chapter, 1) else t)
                          for c, v, t in package_arabic()]
                if os.path.exists(self.db):
                    os.remove(self.db)
                self.write_db(arabic)
                result = self.run_script()
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(f"{chapter}:1 does not begin with the opening formula",
                              result.stderr)


if __name__ == "__main__":
    unittest.main()
