"""A host that knows nothing but the binary contract: no header of ours, no Qt and no display.

Usage: ctypes_client.py LIBRARY TEMPLATE DATA.json OUT.pdf   (writes the pages from the second on)
"""

import ctypes as c
import os
import sys
import uuid

CLSID_VIEWER = "62E6B2C0-43AF-4FEA-A0E5-0B496DA5A681"
CLSID_DESIGNER = "EE7DBE63-4F86-4F2C-97BF-1376726F356C"
IID_FACTORY = "00000001-0000-0000-C000-000000000046"
IID_DISPATCH = "00020400-0000-0000-C000-000000000046"
IID_ENGINE = "78DD38D7-B85E-4075-893E-6639C23EA85E"
VT_I4, VT_R8, VT_BSTR, VT_DISPATCH, VT_BOOL, VT_BYREF = 3, 5, 8, 9, 11, 0x4000
METHOD_OR_GET, GET, PUT = 3, 2, 4
E_POINTER, E_UNEXPECTED = 0x80004003, 0x8000FFFF
SLOT_SIZE, TKIND_INTERFACE = c.sizeof(c.c_void_p), 3


class Variant(c.Structure):
    class Value(c.Union):
        _fields_ = [("i4", c.c_int32), ("r8", c.c_double), ("bool", c.c_int16), ("pointer", c.c_void_p)]

    _fields_ = [("vt", c.c_uint16), ("value", Value), ("padding", c.c_uint64)]


class DispParams(c.Structure):
    _fields_ = [("args", c.POINTER(Variant)), ("names", c.POINTER(c.c_int32)), ("count", c.c_uint32), ("named", c.c_uint32)]


class TypeAttributes(c.Structure):
    """The leading fields of TYPEATTR, as far as the size of the table."""
    _fields_ = [("guid", c.c_ubyte * 16), ("locale", c.c_uint32), ("reserved", c.c_uint32), ("constructor", c.c_int32),
                ("destructor", c.c_int32), ("schema", c.c_void_p), ("instance_size", c.c_uint32), ("kind", c.c_int32),
                ("functions", c.c_uint16), ("variables", c.c_uint16), ("interfaces", c.c_uint16),
                ("table_size", c.c_uint16)]


class FunctionDescription(c.Structure):
    """The leading fields of FUNCDESC, as far as the slot's offset."""
    _fields_ = [("member", c.c_int32), ("codes", c.c_void_p), ("parameters", c.c_void_p), ("kind", c.c_int32),
                ("invocation", c.c_int32), ("convention", c.c_int32), ("count", c.c_int16), ("optional", c.c_int16),
                ("offset", c.c_int16)]


for variable in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
    os.environ.pop(variable, None)
library = c.CDLL(sys.argv[1])
library.SysAllocStringLen.restype = c.c_void_p


def guid(text):
    return c.create_string_buffer(uuid.UUID(text).bytes_le, 16)


def bstr(text):
    units = text.encode("utf-16-le")
    return c.c_void_p(library.SysAllocStringLen(units, len(units) // 2))


def to_variant(value):
    if isinstance(value, c.c_int32):
        return Variant(VT_BYREF | VT_I4, Variant.Value(pointer=c.addressof(value)))
    if isinstance(value, bool):
        return Variant(VT_BOOL, Variant.Value(bool=-value))
    if isinstance(value, str):
        return Variant(VT_BSTR, Variant.Value(pointer=bstr(value)))
    return Variant(VT_R8, Variant.Value(r8=value))


def take(variant):
    if variant.vt == VT_DISPATCH:
        return Object(variant.value.pointer)
    if variant.vt == VT_BSTR:
        size = c.c_uint32.from_address(variant.value.pointer - 4).value
        text = c.string_at(variant.value.pointer, size).decode("utf-16-le")
        library.VariantClear(c.byref(variant))
        return text
    return {VT_I4: variant.value.i4, VT_R8: variant.value.r8, VT_BOOL: variant.value.bool}.get(variant.vt)


class Object(c.c_void_p):
    def slot(self, index, *arguments):
        table = c.cast(self, c.POINTER(c.POINTER(c.c_void_p)))[0]
        return c.cast(table[index], c.CFUNCTYPE(c.c_uint32))(self, *arguments)

    def member(self, number, *arguments):
        """Calls the interface's own member of that number, counted from 1."""
        return self.slot(6 + number, *arguments)

    def invoke(self, name, *arguments, flags=METHOD_OR_GET):
        member, null = c.c_int32(), guid("0" * 32)
        assert self.slot(5, null, c.byref(bstr(name)), 1, 0, c.byref(member)) == 0, name
        values = (Variant * len(arguments))(*map(to_variant, reversed(arguments)))
        parameters = DispParams(values, c.pointer(c.c_int32(-3)), len(arguments), flags == PUT)
        result = Variant()
        status = self.slot(6, member, null, 0, flags, c.byref(parameters), c.byref(result), None, None)
        assert status == 0, f"{name}: {status:#x}"
        return take(result)

    def release(self):
        self.slot(2)

    def check_type_information(self):
        """Each member that the type information lists answers to its name, in any case. In a dual interface it also has
        the slot after the one before, and a property's getter called by slot refuses a missing out pointer."""
        info, attributes = Object(), c.POINTER(TypeAttributes)()
        assert self.slot(4, 0, 0, c.byref(info)) == 0 and info.slot(3, c.byref(attributes)) == 0
        count, table_size = attributes.contents.functions, attributes.contents.table_size
        dual = attributes.contents.kind == TKIND_INTERFACE
        info.slot(19, attributes)
        slot = 6
        for index in range(count):
            function, name, member = c.POINTER(FunctionDescription)(), c.c_void_p(), c.c_int32()
            assert info.slot(5, index, c.byref(function)) == 0
            described = function.contents
            assert info.slot(7, described.member, c.byref(name), 1, c.byref(c.c_uint32())) == 0
            text = take(Variant(VT_BSTR, Variant.Value(pointer=name.value)))
            assert self.slot(5, guid("0" * 32), c.byref(bstr(text.swapcase())), 1, 0, c.byref(member)) == 0, text
            assert member.value == described.member, text
            if dual:
                slot += 1
                assert described.offset == slot * SLOT_SIZE, text
                assert described.invocation != GET or self.slot(slot, None) == E_POINTER, text
            info.slot(20, function)
        assert not dual or (slot + 1) * SLOT_SIZE == table_size
        info.release()


def create_control(class_id=CLSID_VIEWER):
    factory, control = Object(), Object()
    assert library.DllGetClassObject(guid(class_id), guid(IID_FACTORY), c.byref(factory)) == 0
    assert factory.slot(3, None, guid(IID_DISPATCH), c.byref(control)) == 0
    factory.release()
    return control


def main(template, data, pdf):
    viewer, other_viewer = create_control(), create_control()
    by_name, other_engine = viewer.invoke("ReportEngine"), other_viewer.invoke("reportengine")
    engine, code, count = Object(), c.c_int32(), c.c_int32()
    assert by_name.slot(0, guid(IID_ENGINE), c.byref(engine)) == 0
    parts = [create_control(CLSID_DESIGNER), by_name.invoke("DataBuilder"), by_name.invoke("PreviewOptions"),
             viewer.invoke("Font")]
    for part in [viewer, by_name, *parts]:
        part.check_type_information()

    assert by_name.invoke("LoadReportFromFile", "无.qpt") == -1
    assert other_engine.invoke("GetLastError", code) == "报表模板文件不存在:无.qpt" and code.value == -1
    assert engine.member(66, bstr(""), c.byref(code)) == 0 and code.value == -5

    assert engine.member(3, bstr("税率"), to_variant(0.25)) == 0
    assert by_name.invoke("Calc", "税率*10") == 2.5
    by_name.invoke("ReadOnly", True, flags=PUT)
    read_only = c.c_int16()
    assert engine.member(41, c.byref(read_only)) == 0 and read_only.value == -1

    assert engine.member(30, bstr(template), c.byref(code)) == 0 and code.value == 0
    with open(data, encoding="utf-8") as file:
        assert by_name.invoke("LoadJSONData", file.read()) == 0
    assert engine.member(7, c.byref(code)) == 0 and code.value == 0
    assert engine.member(16, c.byref(count)) == 0 and count.value == 3
    assert engine.member(59, bstr(pdf), 2, 99, c.c_int16(-1), c.c_int16(0), c.c_int16(0)) == 0

    viewer.release()
    assert engine.member(16, c.byref(count)) == E_UNEXPECTED
    for reference in (other_viewer, by_name, other_engine, *parts):
        reference.release()
    assert library.DllCanUnloadNow() == 1
    engine.release()
    assert library.DllCanUnloadNow() == 0


main(*sys.argv[2:])
