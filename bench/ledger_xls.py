"""ledger_xls.py RECORDS OUT.xls writes the benchmark's ledger with a bare BIFF8 writer: bordered cells, numbers as
numbers, one sheet."""
import sys

import xlwt

from ledger import COLUMN_WIDTHS, ROW_HEIGHT, pages


def style(number_format=None):
    result = xlwt.easyxf("font: name 宋体, height 200; borders: left thin, right thin, top thin, bottom thin")
    if number_format:
        result.num_format_str = number_format
    return result


def main(records, path):
    book = xlwt.Workbook(encoding="utf-8")
    sheet = book.add_sheet("Sheet1")
    text, integer, money = style(), style("0"), style("#,##0.00")
    for column, width in enumerate(COLUMN_WIDTHS):
        sheet.col(column).width = width * 256 // 7
    row_number = 0
    for rows in pages(records):
        for row in rows:
            sheet.row(row_number).height = ROW_HEIGHT * 15
            for column, value in enumerate(row):
                if isinstance(value, str):
                    sheet.write(row_number, column, value, text)
                else:
                    sheet.write(row_number, column, value, money if isinstance(value, float) else integer)
            row_number += 1
    book.save(path)


if __name__ == "__main__":
    main(int(sys.argv[1]), sys.argv[2])
