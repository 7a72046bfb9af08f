"""Saves the first face of a font collection, the Japanese one, as a font file of its own."""
import sys

from fontTools.ttLib import TTFont

collection, output = sys.argv[1:]
TTFont(collection, fontNumber=0, lazy=True, recalcBBoxes=False, recalcTimestamp=False).save(output)
