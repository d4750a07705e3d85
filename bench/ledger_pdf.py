"""ledger_pdf.py RECORDS OUT.pdf draws the benchmark's ledger with reportlab's canvas: compressed pages, the Chinese
face embedded as a subset, a bordered cell for each value."""
import sys

from reportlab.lib.pagesizes import A4
from reportlab.pdfbase import pdfmetrics
from reportlab.pdfbase.ttfonts import TTFont
from reportlab.pdfgen import canvas

from ledger import COLUMN_WIDTHS, ROW_HEIGHT, pages

MARGIN = 57
POINTS_PER_PIXEL = 72 / 96
FIRST_NUMBER_COLUMN = 3


def text_of(value):
    if isinstance(value, float):
        return f"{value:,.2f}"
    return str(value)


def main(records, path):
    pdfmetrics.registerFont(TTFont("UMing", "/usr/share/fonts/truetype/arphic/uming.ttc", subfontIndex=0))
    page = canvas.Canvas(path, pagesize=A4, pageCompression=1)
    page.setLineWidth(POINTS_PER_PIXEL)
    height = A4[1]
    for rows in pages(records):
        page.setFont("UMing", 10 * POINTS_PER_PIXEL * 96 / 72)
        for row_index, row in enumerate(rows):
            top = MARGIN + row_index * ROW_HEIGHT
            left = MARGIN
            for column, value in enumerate(row):
                width = COLUMN_WIDTHS[column]
                x, y = left * POINTS_PER_PIXEL, height - (top + ROW_HEIGHT) * POINTS_PER_PIXEL
                page.rect(x, y, width * POINTS_PER_PIXEL, ROW_HEIGHT * POINTS_PER_PIXEL)
                baseline = y + 8 * POINTS_PER_PIXEL
                if column >= FIRST_NUMBER_COLUMN:
                    page.drawRightString(x + (width - 6) * POINTS_PER_PIXEL, baseline, text_of(value))
                else:
                    page.drawString(x + 6 * POINTS_PER_PIXEL, baseline, text_of(value))
                left += width
        page.showPage()
    page.save()


if __name__ == "__main__":
    main(int(sys.argv[1]), sys.argv[2])
