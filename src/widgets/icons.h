// The icons of tool bars, menus, the object palette and the design-time marks. All are drawn from vector shapes.
#pragma once

#include <string_view>

#include <QIcon>
#include <QImage>

namespace qv {

// clang-format off
enum class TIcon {
    // Documents
    Application, New, Open, Save, SaveAs, CloseDocument, Exit, Preview, Print, PrintPage, PrintDoubleSided, PageSetup,
    HeaderFooter, ReportStyle, EditPage, ExportPdf, ExportExcel, AddPage, AddDialog, AddDataModule, DeletePage, Rename,
    // Paging and zooming
    Stop, FitPage, ZoomIn, ZoomOut, FirstPage, PriorPage, NextPage, LastPage,
    // Editing
    Undo, Redo, Cut, Copy, Paste, Clear, Delete, Edit, SelectAll, Find,
    // Rows, columns and cells
    NewTable, AddRow, InsertRow, DeleteRow, AddColumn, InsertColumn, DeleteColumn, AddCell, InsertCell, DeleteCell,
    RowHeight, CellWidth, HideRow, ShowRow, CopyRowsAbove, CopyRowsBelow, CopyCellsBefore, CopyCellsAfter, Merge,
    Unmerge, Split, AutoMerge, CellFormat, ModifyLog,
    // Text
    Font, Bold, Italic, Underline, TextColor, FillColor, AlignLeft, AlignCenter, AlignRight, AlignTop, AlignMiddle,
    AlignBottom, WrapText, Spacing, Bullets,
    // Borders; a diagonal starts at the top-left corner, a back diagonal at the top-right one
    BorderNone, BorderAll, BorderFrame, BorderInside, BorderLeft, BorderTop, BorderRight, BorderBottom,
    BorderInnerHorizontal, BorderInnerVertical, DiagonalToCorner, DiagonalToSide, DiagonalToBottom,
    BackDiagonalToCorner, BackDiagonalToSide, BackDiagonalToBottom,
    // Arranging
    AlignLeftEdges, AlignRightEdges, AlignTopEdges, AlignBottomEdges, SameWidth, SameHeight, BringToFront, SendToBack,
    // Contents
    Field, Variable, Function, Expression, Macro, Script,
    // The object palette
    SelectTool, TextCell, Picture, Chart, Barcode, Barcode2D, RichText, Money, SubReport, ReportView, OleObject,
    Label, EditBox, Memo, Button, Bevel, CheckBox, RadioButton, ListBox, ComboBox, DateEdit, LookupBox,
    Database, Table, Query, AliasDatabase, AliasTable, AliasQuery, Component,
    // Windows and small buttons
    Inspector, FieldBrowser, Options, Tip, Help, Ok, Cancel, Add, Remove, MoveUp, MoveDown, DropDown, Ellipsis,
    PickRange, TrueType, InvalidValue,
};
// clang-format on

inline constexpr int kIconCount = static_cast<int>(TIcon::InvalidValue) + 1;
inline constexpr int kIconSize = 16;

/// Sharp at every size, with a grey form for disabled commands.
QIcon Icon(TIcon icon);
/// The icon on a transparent square.
QImage IconImage(TIcon icon, int size = kIconSize);

/// The icon that an object class names as its glyph ("QV_BARCODEVIEW"); the component icon for an unknown name.
TIcon GlyphIcon(std::string_view name);
QImage GlyphImage(std::string_view name, int size = kIconSize);

}  // namespace qv
