// The members of IFontDisp as slots. A font object implements these, which lets the usual table serve its late-bound
// calls; hosts and other fonts are only ever reached through IDispatch.
#pragma once

#include <cstdint>

#include "qvreport/automation.h"

namespace qv {

struct IFontProperties : IFontDisp {
    virtual HRESULT Get_Name(BSTR* value) = 0;
    virtual HRESULT Set_Name(BSTR value) = 0;
    virtual HRESULT Get_Size(CY* value) = 0;
    virtual HRESULT Set_Size(CY value) = 0;
    virtual HRESULT Get_Bold(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_Bold(VARIANT_BOOL value) = 0;
    virtual HRESULT Get_Italic(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_Italic(VARIANT_BOOL value) = 0;
    virtual HRESULT Get_Underline(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_Underline(VARIANT_BOOL value) = 0;
    virtual HRESULT Get_Strikethrough(VARIANT_BOOL* value) = 0;
    virtual HRESULT Set_Strikethrough(VARIANT_BOOL value) = 0;
    virtual HRESULT Get_Weight(std::int16_t* value) = 0;
    virtual HRESULT Set_Weight(std::int16_t value) = 0;
    virtual HRESULT Get_Charset(std::int16_t* value) = 0;
    virtual HRESULT Set_Charset(std::int16_t value) = 0;
};

}  // namespace qv
