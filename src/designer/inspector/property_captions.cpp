/*
 * Looks up the Chinese caption of a property name in one constant table. Hash and comparison both
 * ignore case, so "fillcolor" finds the entry for "FillColor". The table is built at the first
 * lookup and shared by the later ones.
 */
#include "designer/inspector/property_captions.h"

#include <unordered_map>

#include "platform/text.h"

namespace qv {
namespace {

using TCaptions = std::unordered_map<TText, TText, TCaselessHash, TCaselessEqual>;

// Being local to the function, the table does not depend on the order in which the program's
// globals are initialised: even a lookup made that early finds it filled.
const TCaptions& GetPropertyCaptions() {
    // Keys must differ in more than case. Of two keys that compare equal the map keeps one, and
    // the other caption is dropped without an error.
    static const TCaptions kCaptions{
        {"Alignment", "对齐方式"},
        {"AutoSize", "默认大小"},
        {"Active", "是否激活"},
        {"AliasName", "别名"},
        {"BorderStyle", "窗口样式"},
        {"BottomMargin", "下边距"},
        {"Bottom", "下边位置"},
        {"Caption", "标题"},
        {"ConnectionString", "连接字符串"},
        {"Checked", "是否选取"},
        {"Columns", "报表栏数"},
        {"Connected", "是否连接"},
        {"AlwaysUseAppConnString", "总是使用缺省连接"},
        {"Color", "颜色"},
        {"Database", "数据库"},
        {"DatabaseName", "数据库名称"},
        {"Datasource", "数据源"},
        {"DateFormat", "日期格式"},
        {"DriverName", "驱动"},
        {"Enabled", "是否可用"},
        {"Font", "字体"},
        {"Fields", "字段列表"},
        {"Filter", "过滤条件"},
        {"FrameWidth", "边框宽度"},
        {"FillColor", "填充颜色"},
        {"Height", "高度"},
        {"IndexName", "索引名称"},
        {"Left", "左边位置"},
        {"LoginPrompt", "登录提示"},
        {"LeftMargin", "左边距"},
        {"ModalResult", "模态值"},
        {"Memo", "内容"},
        {"Name", "名称"},
        {"OnClick", "单击事件"},
        {"OnActivate", "激活事件"},
        {"OnBeforePrint", "打印前事件"},
        {"Orientation", "纸张方向"},
        {"PasswordChar", "口令显示字符"},
        {"Params", "参数对象"},
        {"Position", "位置"},
        {"ReadOnly", "是否只读"},
        {"Restrictions", "限制"},
        {"Right", "右边位置"},
        {"RightMargin", "右边距"},
        {"Shape", "形状"},
        {"Style", "样式"},
        {"SQL", "查询语句"},
        {"Size", "尺寸"},
        {"Top", "上边位置"},
        {"TopMargin", "上边距"},
        {"Type", "类型"},
        {"Text", "文本"},
        {"TableName", "表名"},
        {"Tag", "标记"},
        {"Visible", "是否可见"},
        {"Width", "宽度"},
        {"CharExtra", "字间距"},
        {"LineExtra", "行间距"},
        {"IfWordWrap", "保持单词"},
        {"IfGridResetOnPreview", "预览时可调表格线"},
        {"IfCanModify", "预览时可编辑页面"},
        {"IfTwicePrepare", "两遍扫描报表"},
        {"IfPrintFill", "是否套打模板"},
        {"IfDontPrintBkPic", "不打印背景图片"},
        {"IfKeepPageFooter", "保持页尾在底部"},
    };
    return kCaptions;
}

}  // namespace

// The result points into the table, so the caller must not delete it and may keep it while the
// program runs. "Left" gives "左边位置"; a name without an entry gives null, which the caller has to
// test before use.
const TText* FindPropertyCaption(const TText& name) {
    const auto found = GetPropertyCaptions().find(name);
    return found == GetPropertyCaptions().end() ? nullptr : &found->second;
}

}  // namespace qv
