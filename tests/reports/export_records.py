"""Reads a report export file with Python's csv module and writes its records as UTF-8 text,
fields separated by the unit separator (31), each record ended by the record separator (30), an
empty record written as the group separator (29) alone, for a test to compare with the design."""
import csv
import sys

with open(sys.argv[1], newline="", encoding="cp1252") as f:
    rows = list(csv.reader(f))
with open(sys.argv[2], "w", encoding="utf-8", newline="") as out:
    for row in rows:
        out.write(("\x1f".join(row) if row else "\x1d") + "\x1e")
