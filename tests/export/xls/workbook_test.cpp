/*
 * Checks the workbook model without writing a file: how sheets get their names, which ranges a
 * sheet keeps and in what order, and how a cell's type follows from its content. The NumberFormats
 * tests check how display pictures turn into Excel number formats. Places are given as left
 * column, top row, right column, bottom row, counted from 0.
 */
#include "export/xls/workbook.h"

#include <gtest/gtest.h>

#include "export/xls/number_formats.h"
#include "platform/errors.h"
#include "support/test_support.h"

namespace qv::test {
namespace {

TEST(Workbook, NamesSheetsWithinTheirLimit) {
    TQvXLSWorkbook workbook;
    TQvXLSWorksheet& first = workbook.AddSheet();
    EXPECT_EQ(first.Name(), "Sheet1");
    // The spaces are trimmed. The next default name would be Sheet2, which differs from sheet2
    // only in case, so the new sheet becomes Sheet3; IndexOfSheet, in contrast, does tell the two
    // apart.
    first.SetName(" sheet2 ");
    TQvXLSWorksheet& second = workbook.AddSheet();
    EXPECT_EQ(second.Name(), "Sheet3");
    EXPECT_EQ(second.GetIndex(), 1);
    EXPECT_EQ(workbook.IndexOfSheet("sheet2"), 0);
    EXPECT_EQ(workbook.IndexOfSheet("Sheet2"), -1);

    second.SetName(TText(QString(20, u'表')));
    EXPECT_EQ(second.Name().Wide(), QString(15, u'表'));
}

TEST(Workbook, ANewRangeReplacesThoseItOverlaps) {
    TQvXLSWorkbook workbook;
    TQvXLSWorksheet& sheet = workbook.AddSheet();
    const TQvXLSRange* cell = &sheet.AddRange({1, 1, 1, 1});
    // The same place again gives back the same range object.
    EXPECT_EQ(&sheet.AddRange({1, 1, 1, 1}), cell);

    sheet.AddRange({0, 0, 2, 8});
    ASSERT_EQ(sheet.GetRangeCount(), 1);
    // The tall range begins far above the one that replaces it.
    sheet.AddRange({2, 8, 2, 8});
    ASSERT_EQ(sheet.GetRangeCount(), 1);
    // The used area does not shrink: it still covers the tall range, though only cell (2, 8) is
    // left.
    EXPECT_EQ(sheet.UsedArea(), (TXLSPlace{0, 0, 2, 8}));
    EXPECT_THROW(sheet.AddRange({0, -1, 0, 0}), EError);
}

TEST(Workbook, KeepsCrossingRangesInOrderOfFirstRow) {
    TQvXLSWorkbook workbook;
    TQvXLSWorksheet& sheet = workbook.AddSheet();
    // Column 5 and row 5 cross in one cell, but neither range has a corner inside the other, and
    // both stay. The array is in the expected order, with first rows 0, 5, 5 and 7, and the loop
    // adds the ranges in another.
    const TXLSPlace places[] = {{5, 0, 5, 10}, {0, 5, 10, 5}, {12, 5, 12, 5}, {0, 7, 0, 7}};
    for (const int index : {3, 1, 0, 2}) {
        sheet.AddRange(places[index]);
    }
    ASSERT_EQ(sheet.GetRangeCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(sheet.GetRange(i).Place(), places[i]);
    }
}

TEST(Workbook, TheCellTypeFollowsValueAndFormula) {
    TQvXLSRange range({});
    range.SetValue(7);
    EXPECT_EQ(range.GetCellType(), TXLSCellType::Number);
    // A date is kept as text, not as a number.
    range.SetValue(TDateTime{40000});
    EXPECT_EQ(range.GetCellType(), TXLSCellType::String);
    range.SetValue("a\r\nb");
    EXPECT_EQ(range.Value(), TVariant("a\nb"));
    range.SetFormula("1");
    EXPECT_EQ(range.GetCellType(), TXLSCellType::Formula);
}

TEST(NumberFormats, TranslatesNumberPictures) {
    // A comma anywhere among the digits turns on grouping. The percent sign is quoted because a
    // bare one makes Excel multiply by 100. A semicolon inside quotes does not start a new
    // section, and an empty negative section is filled with the positive one behind a minus.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"0.00", "0.00"},
        {",0.00", "#,##0.00"},
        {",#.##", "#,###.##"},
        {"#,##0", "#,##0"},
        {"00000,", "00,000"},
        {",.00", "#,###.00"},
        {"0.0%", "0.0\"%\""},
        {"¥,0.00'元;整'", "\"¥\"#,##0.00\"元;整\""},
        {"0.00E+00", "0.00E+00"},
        {",0;(,0);-", "#,##0;(#,##0);-"},
        {"0.0;;'无'", "0.0;-0.0;\"无\""},
    };
    for (const auto& [picture, format] : cases) {
        EXPECT_EQ(TranslateNumberFormat(QString(picture)), format) << picture;
    }
}

TEST(NumberFormats, TranslatesDatePictures) {
    constexpr double kEvening = 45645.75;  // 2024-12-20 18:00
    // No value means that the picture has no Excel equivalent. Excel reads mm as minutes beside
    // hours or seconds and as months elsewhere, so neither a lone nn nor the months of mm:ss can
    // be expressed. The picture c shows the time only if the value has one: 45645.75 does, 45645
    // does not.
    const std::pair<const char*, std::optional<QString>> cases[] = {
        {"YYYY-MM-DD HH:MM:SS", "yyyy-mm-dd hh:mm:ss"},
        {"hh:nn:ss.zzz", "hh:mm:ss.000"},
        {"yyyy/mm/dd", "yyyy\\/mm\\/dd"},
        {"yyyy年m月d日 h:n am/pm", "[$-409]yyyy\"年\"m\"月\"d\"日 \"h:m AM/PM"},
        {"'day' d", "\"day \"d"},
        {"c", "yyyy-mm-dd hh:mm:ss"},
        {"nn", std::nullopt},
        {"mm:ss", std::nullopt},
        {"ddddd", std::nullopt},
        {"ss.z", std::nullopt},
        {"h 'am/pm'", std::nullopt},
    };
    for (const auto& [picture, format] : cases) {
        EXPECT_EQ(TranslateDateFormat(QString(picture), kEvening), format) << picture;
    }
    EXPECT_EQ(TranslateDateFormat(u"c", 45645), "yyyy-mm-dd");
}

}  // namespace
}  // namespace qv::test
