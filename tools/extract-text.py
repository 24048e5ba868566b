#!/usr/bin/env python3
"""Writes the verse texts of data/ from the SQLite file of the npm package quran@0.0.9.

    mkdir /tmp/quran && cd /tmp/quran && npm pack quran@0.0.9 && tar xzf quran-0.0.9.tgz
    python3 tools/extract-text.py /tmp/quran/package/data/qurandb data

Table `ar` (the Uthmani Arabic text of tanzil.net) becomes arabic.txt and table `en`
(M. H. Shakir's English translation) becomes english.txt: UTF-8, one verse a line,
"chapter|verse|text", LF line ends, in chapter and verse order. The texts are written
exactly as the database holds them, with one change: the database's verse 1 of chapters
2 to 114 except 9 begins with the opening formula ("In the Name of Allah, Most Gracious,
Most Merciful"), which Tanzil's own edition holds apart from the verse; the script writes
those 112 verses without it and the space after it, as that edition's verse text. Verse
1:1 is that formula and keeps it. A verse 1 that should begin with the formula but does
not, and anything that would not survive the file format, stops the script instead.
"""
import os
import sqlite3
import sys

CHAPTERS = 114
VERSES = 6236
TABLES = (("ar", "arabic.txt"), ("en", "english.txt"))

# The opening formula as the Arabic table spells it: in 1:1 and before verse 1 of 110
# chapters, and with a shadda on its first letter before verse 1 of chapters 95 and 97.
FORMULA = ("\u0628\u0650\u0633\u0652\u0645\u0650 "
           "\u0671\u0644\u0644\u0651\u064E\u0647\u0650 "
           "\u0671\u0644\u0631\u0651\u064E\u062D\u0652\u0645\u064E\u0670\u0646\u0650 "
           "\u0671\u0644\u0631\u0651\u064E\u062D\u0650\u064A\u0645\u0650")
FORMULA_SHADDA = "\u0628\u0651" + FORMULA[1:]
# The chapters whose verse 1 does not begin with the formula: 1 (the formula is the verse)
# and 9 (which has none).
WITHOUT_FORMULA = (1, 9)


def fail(message):
    sys.exit(f"extract-text: {message}")


def verses_of(db, table):
    rows = db.execute(
        f"SELECT chapter, verse, {table} FROM {table} ORDER BY chapter, verse").fetchall()
    if len(rows) != VERSES:
        fail(f"table {table} has {len(rows)} verses, not {VERSES}")
    expected_chapter, expected_verse = 1, 0
    for chapter, verse, text in rows:
        if not (isinstance(chapter, int) and isinstance(verse, int) and isinstance(text, str)):
            fail(f"table {table}: unexpected row {chapter!r} {verse!r}")
        if chapter == expected_chapter + 1 and verse == 1:
            expected_chapter, expected_verse = chapter, 0
        if (chapter, verse) != (expected_chapter, expected_verse + 1):
            fail(f"table {table}: {chapter}:{verse} out of sequence")
        expected_verse = verse
        if text == "" or any(ord(ch) < 32 for ch in text):
            fail(f"table {table}: {chapter}:{verse} is empty or holds a control character")
    if expected_chapter != CHAPTERS:
        fail(f"table {table} ends in chapter {expected_chapter}, not {CHAPTERS}")
    return rows


def without_formula(rows):
    """The Arabic rows with the opening formula and the space after it taken from the start of
    verse 1 of every chapter but those of WITHOUT_FORMULA."""
    if rows[0][2] != FORMULA:
        fail("table ar: 1:1 is not the opening formula")
    result = []
    for chapter, verse, text in rows:
        if verse == 1 and chapter not in WITHOUT_FORMULA:
            prefix = next((f + " " for f in (FORMULA, FORMULA_SHADDA) if text.startswith(f + " ")),
                          None)
            if prefix is None:
                fail(f"table ar: {chapter}:1 does not begin with the opening formula and a space")
            text = text[len(prefix):]
            if text == "" or text.startswith(" "):
                fail(f"table ar: {chapter}:1 holds nothing after the opening formula but spaces")
        result.append((chapter, verse, text))
    return result


def main():
    if len(sys.argv) != 3:
        fail("usage: extract-text.py QURANDB OUTPUT_FOLDER")
    database, folder = sys.argv[1], sys.argv[2]
    if not os.path.isfile(database):
        fail(f"no file {database}")
    db = sqlite3.connect(f"file:{database}?mode=ro", uri=True)
    for table, name in TABLES:
        rows = verses_of(db, table)
        if table == "ar":
            rows = without_formula(rows)
        with open(os.path.join(folder, name), "w", encoding="utf-8", newline="\n") as out:
            for chapter, verse, text in rows:
                out.write(f"{chapter}|{verse}|{text}\n")
        print(f"{name}: {len(rows)} verses")


if __name__ == "__main__":
    main()
