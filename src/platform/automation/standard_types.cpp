#include "platform/automation/font_properties.h"
#include "platform/automation/member_table.h"

namespace qv {
namespace {

TTypeDescription FontType() {
    using I = IFontProperties;
    return DispatchInterface<I>("IFontDisp", StandardTypeLibrary,
                                {
                                    Property<&I::Get_Name, &I::Set_Name>(0, "Name"),
                                    Property<&I::Get_Size, &I::Set_Size>(2, "Size"),
                                    Property<&I::Get_Bold, &I::Set_Bold>(3, "Bold"),
                                    Property<&I::Get_Italic, &I::Set_Italic>(4, "Italic"),
                                    Property<&I::Get_Underline, &I::Set_Underline>(5, "Underline"),
                                    Property<&I::Get_Strikethrough, &I::Set_Strikethrough>(6, "Strikethrough"),
                                    Property<&I::Get_Weight, &I::Set_Weight>(7, "Weight"),
                                    Property<&I::Get_Charset, &I::Set_Charset>(8, "Charset"),
                                });
}

}  // namespace

const TTypeLibrary& StandardTypeLibrary() {
    static const TTypeLibrary library{
        .Name = "stdole",
        .Id = MakeGuid("00020430-0000-0000-C000-000000000046"),
        .Help = "OLE Automation",
        .Types = {{TKIND_INTERFACE, "IUnknown", IUnknown::kIid, StandardTypeLibrary},
                  {TKIND_INTERFACE, "IDispatch", IDispatch::kIid, StandardTypeLibrary},
                  FontType()},
    };
    return library;
}

}  // namespace qv
