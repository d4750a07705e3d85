"""ledger_pdf.py RECORDS OUT.pdf lays out the benchmark's ledger with reportlab: a bordered table per page, handed the
page breaks and sums, compressed pages, the Chinese face embedded as a subset."""
import sys

from reportlab.lib.pagesizes import A4
from reportlab.pdfbase import pdfmetrics
from reportlab.pdfbase.ttfonts import TTFont
from reportlab.platypus import PageBreak, SimpleDocTemplate, Table, TableStyle

from ledger import COLUMN_WIDTHS, ROW_HEIGHT, pages

MARGIN = 57
POINTS_PER_PIXEL = 72 / 96
FIRST_NUMBER_COLUMN = 3
STYLE = TableStyle([
    ("FONT", (0, 0), (-1, -1), "UMing", 10),
    ("GRID", (0, 0), (-1, -1), POINTS_PER_PIXEL, "black"),
    ("VALIGN", (0, 0), (-1, -1), "MIDDLE"),
    ("ALIGN", (FIRST_NUMBER_COLUMN, 0), (-1, -1), "RIGHT"),
])


def text_of(value):
    if isinstance(value, float):
        return f"{value:,.2f}"
    return str(value)


def main(records, path):
    pdfmetrics.registerFont(TTFont("UMing", "/usr/share/fonts/truetype/arphic/uming.ttc", subfontIndex=0))
    margin = MARGIN * POINTS_PER_PIXEL
    document = SimpleDocTemplate(path, pagesize=A4, pageCompression=1, leftMargin=margin, rightMargin=margin,
                                 topMargin=margin, bottomMargin=margin)
    story = []
    for rows in pages(records):
        story.append(Table([[text_of(value) for value in row] for row in rows], style=STYLE,
                           colWidths=[width * POINTS_PER_PIXEL for width in COLUMN_WIDTHS],
                           rowHeights=ROW_HEIGHT * POINTS_PER_PIXEL))
        story.append(PageBreak())
    story.pop()
    document.build(story)


if __name__ == "__main__":
    main(int(sys.argv[1]), sys.argv[2])
