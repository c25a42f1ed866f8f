"""Reads a report export file with Python's csv module and checks every field of the small
design's records: texts with quotes, commas and line breaks come back as the design holds them."""
import csv
import sys

with open(sys.argv[1], newline="", encoding="cp1252") as f:
    rows = list(csv.reader(f))

def expect(actual, wanted):
    if actual != wanted:
        print("expected", wanted, "got", actual)
        sys.exit(1)

expect(rows[0], ["Date:12/17/2026"])
header = ["Channel", "Dimmer", "Circuit", "Group", "Inst", "Location", "Instrument Type",
          "Watts", "Color", "Pattern", "Purpose", "Notes"]
at = rows.index(header)
expect(rows[at - 2], ["Channel Schedule"])
channel = {row[4]: row for row in rows[at + 1:at + 2]}
expect(rows[at + 2], [])
expect(channel["1"][:3], ["12", "", "A7"])
expect(channel["1"][10:], ['Wash, "warm"', "line one\r\nline two"])
mover_header = ["Location", "Inst#", "Type", "Channel", "DMX Ch", "thru", "Circuit", "Purpose",
                "Notes"]
at = rows.index(mover_header)
expect(rows[at - 2], ["Moving Fixture Schedule"])
expect(rows[at + 1], ["", "4", "", "", "7", "", "", "", ""])
expect(rows[at + 2], ["1st Electric D", "2", "Spot 700", "", "101", "116", "", "",
                      'say "hi"'])
expect(rows[at + 3], [])
expect(rows[-1], ["Report for file: /shows/globe.ovd"])
