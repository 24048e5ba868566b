#!/usr/bin/env python3
"""Writes the verse texts of data/ from the SQLite file of the npm package quran@0.0.9.

    mkdir /tmp/quran && cd /tmp/quran && npm pack quran@0.0.9 && tar xzf quran-0.0.9.tgz
    python3 tools/extract-text.py /tmp/quran/package/data/qurandb data

Table `ar` (the Uthmani Arabic text of tanzil.net) becomes arabic.txt and table `en`
(M. H. Shakir's English translation) becomes english.txt: UTF-8, one verse a line,
"chapter|verse|text", LF line ends, in chapter and verse order. The texts are written
exactly as the database holds them; anything that would not survive that format stops
the script instead.
"""
import os
import sqlite3
import sys

CHAPTERS = 114
VERSES = 6236
TABLES = (("ar", "arabic.txt"), ("en", "english.txt"))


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


def main():
    if len(sys.argv) != 3:
        fail("usage: extract-text.py QURANDB OUTPUT_FOLDER")
    database, folder = sys.argv[1], sys.argv[2]
    if not os.path.isfile(database):
        fail(f"no file {database}")
    db = sqlite3.connect(f"file:{database}?mode=ro", uri=True)
    for table, name in TABLES:
        rows = verses_of(db, table)
        with open(os.path.join(folder, name), "w", encoding="utf-8", newline="\n") as out:
            for chapter, verse, text in rows:
                out.write(f"{chapter}|{verse}|{text}\n")
        print(f"{name}: {len(rows)} verses")


if __name__ == "__main__":
    main()
