"""Saves the first face of a font collection, the Japanese one, as a font file of its own.

The face gets a family name of its own, so that the program's font is never matched to the system's installed copy
of the same collection, which would then be read as well.
"""
import sys

from fontTools.ttLib import TTFont

FAMILY = "Mirea Sans"

collection, output = sys.argv[1:]
font = TTFont(collection, fontNumber=0, lazy=True, recalcBBoxes=False, recalcTimestamp=False)
names = font["name"]
cut = names.getDebugName(17) or names.getDebugName(2)
renamed = {
    1: f"{FAMILY} {cut}",
    3: f"{FAMILY.replace(' ', '')}-{cut}",
    4: f"{FAMILY} {cut}",
    6: f"{FAMILY.replace(' ', '')}-{cut}",
    16: FAMILY,
}
for record in names.names:
    if record.nameID in renamed:
        record.string = renamed[record.nameID]
font.save(output)
