"""Reads the export of the small design with every report ticked with Python's csv module: each
block's records have as many fields as its column names, and the texts with quotes, commas and
line breaks come back as the design holds them, in every block that shows them."""
import csv
import sys

with open(sys.argv[1], newline="", encoding="cp1252") as f:
    rows = list(csv.reader(f))


def fail(*what):
    print(*what)
    sys.exit(1)


def expect(actual, wanted):
    if actual != wanted:
        fail("expected", wanted, "got", actual)


PURPOSE = 'Wash, "warm"'
NOTE = "line one\r\nline two"
TYPE = 'ETC 6" S4 26deg'
MOVER_NOTE = 'say "hi"'

# Header records by their first names; each data record up to the next empty record or heading
# has the header's number of fields.
HEADERS = {
    ("Inst #", "Type", "Watts", "Weight"): 14,
    ("Inst #", "Type", "Watts", "Group"): 10,
    ("Channel", "Dimmer", "Circuit", "Group"): 12,
    ("Group", "Channel", "Dimmer", "Circuit"): 12,
    ("Dimmer", "Circuit", "Watts", "Unit"): 6,
    ("Qty", "Color", "Size", "Alias"): 5,
    ("Qty", "Code", "Volts", "Watts"): 8,
    ("Stock", "Used", "Rent", "Type"): 6,
    ("Stock", "Used", "Rent", "Manufacturer"): 5,
    ("Group", "Channel", "Purpose", "Notes"): 4,
    ("Unit", "Type", "Channel", "DMX"): 9,
    ("Location", "Inst#", "Type", "Channel"): 9,
    ("Focus Status", "Inst #", "Type", "Distance"): 21,
    ("Qty", "Accessory", "Instrument Type", "Notes"): 4,
    ("Qty", "Alias", "Manufacturer", "Name"): 6,
    ("Library", "Category", "Symbol Name"): 3,
}
width = None
checked = 0
for row in rows:
    key = tuple(row[:4])
    if key in HEADERS:
        width = HEADERS[key]
        expect(len(row), width)
        continue
    if not row or len(row) == 1:
        if row and not row[0].startswith(("3 ", "1 ")):
            width = None
        continue
    if width is not None and not row[0].startswith(" "):
        if len(row) != width:
            fail("record of", len(row), "fields under a header of", width, row)
        checked += 1
if checked < 30:
    fail("too few data records read:", checked)


def block(title):
    at = next(i for i, row in enumerate(rows) if row and row[0] == title)
    end = next((i for i in range(at + 1, len(rows) - 2)
                if not rows[i] and len(rows[i + 1]) >= 1 and not rows[i + 2]), len(rows))
    return rows[at:end]


def record(title, first):
    return next(row for row in block(title) if row and row[0] == first)


expect(rows[0], ["Venue:The Globe, London"])
expect(rows[-1], ["Report for file: /shows/globe.ovd"])
expect(record("Instrument Schedule", "1")[1], TYPE)
expect(record("Instrument Schedule", "1")[12:], [PURPOSE, NOTE])
expect(record("Instrument Schedule", "9")[13], MOVER_NOTE)
expect(record("Channel Schedule", "12")[10:], [PURPOSE, NOTE])
expect(record("Channel Schedule", "50")[1], "101 > 116")
expect(record("Group Schedule", "Warm")[1], "   5")
expect(record("Dimmer Loading Report", "5")[5], PURPOSE)
expect(record("Instrument Inventory Listing", "3")[3], TYPE)
expect(block("Group Summary Report")[-1], ["", "12", PURPOSE, NOTE])
expect(record("Moving Fixture Schedule", "")[8], MOVER_NOTE)
focus = block("Focus Schedule")
expect(next(row for row in focus if len(row) > 1 and row[1] == "1")[18:],
       [PURPOSE, "tight", NOTE])
expect(record("Accessory Schedule", "1")[2:], ["ETC S4 26deg", "front light"])
expect(block("Gobo List")[-1], ["1", 'Stars, "big"', "", "", "", "B"])
expect(block("Graphic Symbol Listing")[3:5],
       [["Ellipsoidal", "Conventional", 'Source Four, 26"'], ["Set", "Furniture", "Chair"]])
