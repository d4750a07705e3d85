"""The benchmark's ledger, row by row, as ledger_record.h makes it: what the Python yardsticks are handed."""

CITIES = ["北京", "上海", "广州", "深圳", "杭州", "成都", "武汉"]
PRODUCTS = ["复印纸", "激光打印机硒鼓", "中性笔", "档案盒", "办公转椅"]
TITLES = ["序号", "客户", "品名", "数量", "单价", "金额"]
COLUMN_WIDTHS = [70, 190, 160, 70, 90, 100]
ROW_HEIGHT = 24
RECORDS_PER_PAGE = 39


def record(index):
    quantity = index * 7 % 90 + 1
    price = (index * 131 % 50000 + 100) / 100.0
    customer = CITIES[index % len(CITIES)] + "商贸有限公司" + str(index % 97)
    return [index + 1, customer, PRODUCTS[index % len(PRODUCTS)], quantity, price, quantity * price]


def pages(records):
    """Each page's rows: the titles, up to 39 records, the page's sum and, on the last page, the total."""
    total = 0.0
    for start in range(0, records, RECORDS_PER_PAGE):
        rows = [TITLES]
        rows += [record(index) for index in range(start, min(start + RECORDS_PER_PAGE, records))]
        page_sum = sum(row[5] for row in rows[1:])
        total += page_sum
        rows.append(["", "本页小计", "", "", "", page_sum])
        if start + RECORDS_PER_PAGE >= records:
            rows.append(["", "合计", "", "", "", total])
        yield rows
