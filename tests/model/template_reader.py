"""Reads a template of the current version, independently of the library, and prints an outline of it.

Covers pages in the fixed-table style with plain, numeric and date cells.
"""
import struct
import sys

data = open(sys.argv[1], "rb").read()
at = 0


def take(layout):
    global at
    values = struct.unpack_from("<" + layout, data, at)
    at += struct.calcsize("<" + layout)
    return values[0] if len(values) == 1 else values


def text(encoding="gbk"):
    return take(f"{take('i')}s").decode(encoding)


def cell(kind):
    name = text()
    frame_width = take("4i2H2x4i")[6]
    text(), text()
    script = text()
    take("H")
    if script.strip():
        text()
    take("H"), text(), take("2iB")
    left, width = take("4i8i3ih" + "2B2xi" * 4 + "2i2B2xi4B")[2:4]
    text(), text(), text()
    memo, value = text(), text("utf-16-le")
    text(), take("2B")
    face = take("28x32s").rstrip(b"\0").decode("gbk")
    take("B"), text(), take("h")
    master = take("2i")
    covered = [take("2i") for _ in range(take("i"))]
    number = take("d") if kind in (747, 805) else ""
    print(kind, name, frame_width, left, width, repr(memo), repr(value), face, master, covered, number, sep="|")


def page():
    global at
    head = take("H3i")
    text()
    paper = take("2B3i2B8ii2B")[2:5]
    if take("B") == 2:
        take("2i")
    assert take("B") == 0, "background picture"
    text()
    style = take("4i")[2]
    print(f"{head[0]:X}", *head[1:], *paper, style)
    for _ in ("header", "footer"):
        at = take("5Bi")[5]
    for kinds in [[take("h") for _ in range(take("i"))] for _ in range(take("i"))]:
        take("8iB")
        for kind in kinds:
            cell(kind)
    if take("2h")[0] == 1:
        take("4i2B"), text()
    take("i")
    for _ in range(take("i")):
        cell(take("h"))
    macros = [(take("B"), text(), text(), text()) for _ in range(take("i"))]
    variables = []
    if take("h") == 7905:
        assert take("i") == 0, "schema"
        variables = [text() for _ in range(take("i"))]
    print(text(), macros, variables)
    count = take("i")
    # A count above ten reads no sub-page.
    for _ in range(count if count <= 10 else 0):
        page()


page()
assert at == len(data)
