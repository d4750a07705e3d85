/*
 * Keeps the icons as constant text and hands them out as views; nothing is parsed or painted here.
 * IconDrawing picks a row by the icon's number, while IconPartDrawing searches the shared parts by
 * name. The two meet through the word "use": an icon's text may name a part, whose text
 * IconPartDrawing supplies and which may name a further part. Both tables are compile-time
 * constants without mutable state, so the functions can be called in any order and from several
 * threads. The views point into string literals and stay valid for the whole run.
 */
#include "widgets/icon_shapes.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace qv {
namespace {

using enum TIcon;

// clang-format off
constexpr std::pair<std::string_view, std::string_view> kParts[] = {
    {"page", "ink/paper poly 2 0 9 0 13 4 13 15 2 15; ink line 9 0 9 4 13 4"},
    {"lines", "grey line 5 7 10 7; grey line 5 9 10 9; grey line 5 11 10 11"},
    {"plus", "paper/green oval 7.5 7.5 15.5 15.5; paper*1.4 line 9.6 11.5 13.4 11.5;"
             "paper*1.4 line 11.5 9.6 11.5 13.4"},
    {"cross", "paper/red oval 7.5 7.5 15.5 15.5; paper*1.3 line 10.1 10.1 12.9 12.9;"
              "paper*1.3 line 12.9 10.1 10.1 12.9"},
    {"pencil", "paper*2.6 line 8 14 14 8; amber/sand poly 7 15 7.6 12.4 13 7 15 9 9.6 14.4"},
    {"gear", "paper/paper oval 7 7 15 15; blue*1.7 line 11 7.4 11 14.6; blue*1.7 line 7.9 9.2 14.1 12.8;"
             "blue*1.7 line 7.9 12.8 14.1 9.2; blue*1.6/paper oval 8.9 8.9 13.1 13.1"},
    {"disk", "blue/sky poly 1 1 12 1 14 3 14 14 1 14; blue/paper rect 4 1 10 5; blue/paper rect 4 9 11 14"},
    {"printer", "ink/paper rect 4 1 11 5; ink/mist rect 1 5 14 11; ink/paper rect 4 9 11 14; green dot 12 7;"
                "grey line 6 12 9 12"},
    {"lens", "ink*2.2 line 10.5 10.5 14 14; ink/paper oval 1 1 11 11"},
    {"window", "ink/paper rect 0 1 15 14; blue/blue rect 0 1 15 3"},
    {"cells", "ink/paper rect 1 1 14 14; grey line 6 2 6 13; grey line 10 2 10 13; grey line 2 6 13 6;"
              "grey line 2 10 13 10"},
    {"rows", "ink/paper rect 1 1 13 13; grey line 7 2 7 12; grey line 2 5 12 5; grey line 2 9 12 9"},
    {"addRow", "use rows; green/mint rect 1 9 13 13"},
    {"dropRow", "use rows; red/rose rect 1 5 13 9"},
    {"insertRow", "ink/paper rect 4 1 14 4; ink/paper rect 4 11 14 14; green/mint rect 7 6 15 9;"
                  "green/green poly 1 5 4 7.5 1 10"},
    {"span", "ink line 1 1 14 1; ink line 1 14 14 14; blue line 8 4 8 11; blue/blue poly 8 3.5 10 6 6 6;"
             "blue/blue poly 8 11.5 10 9 6 9"},
    {"copyOn", "ink/paper rect 0 1 4 14; blue/sky rect 11 1 15 14; blue/blue poly 6.5 5 9 7.5 6.5 10"},
    {"arrow", "blue/blue poly 5 2.5 11 7.5 5 12.5"},
    {"toEnd", "blue/blue poly 3 2.5 9 7.5 3 12.5; blue/blue rect 11 2 12 13"},
    {"undo", "blue*1.7 curve 3 5.5 8 5.5 13.5 4.5 13.5 9.5 13.5 13 10 13.5 7 13.5; blue*1.7 line 5.5 2 2 5.5 5.5 9"},
    {"ragged", "ink line 1 2 14 2; ink line 1 5 9 5; ink line 1 8 14 8; ink line 1 11 9 11; ink line 1 14 14 14"},
    {"box", "grey/paper rect 1 1 14 14"},
    {"dots", "paper/paper rect 1 1 13 13;"
             "grey dot 1 1 1 3 1 5 1 7 1 9 1 11 1 13 7 3 7 5 7 7 7 9 7 11 13 3 13 5 13 7 13 9 13 11 13 13;"
             "grey dot 3 1 5 1 7 1 9 1 11 1 13 1 3 7 5 7 9 7 11 7 3 13 5 13 7 13 9 13 11 13"},
    {"toCorner", "use box; ink*1.3 line 1.5 1.5 13.5 13.5"},
    {"toSide", "use box; ink*1.3 line 1.5 1.5 13.5 7.5"},
    {"edges", "ink line 1 0 1 15; blue/sky rect 3 2 14 6; blue/sky rect 3 9 9 13"},
    {"same", "blue/sky rect 4 2 11 5; blue/sky rect 4 8 11 13; ink line 1 0 1 15; ink line 14 0 14 15"},
    {"drum", "amber/sand curve 2 3 2 6 2 9 2 12 2 15.3 13 15.3 13 12 13 9 13 6 13 3;"
             "amber curve 2 7.5 2 10.8 13 10.8 13 7.5; amber/paper oval 2 0.7 13 5.3"},
    {"table", "use cells; blue/sky rect 1 1 14 4"},
    {"ask", "paper/blue oval 7 7 15.5 15.5;"
            "paper*1.1 curve 9.8 10.3 9.8 8.3 12.8 8.3 12.8 10.2 12.8 11.2 11.3 11 11.3 12.2;"
            "paper*1.2 dot 11.3 13.8"},
    {"alias", "ink/paper rect 0 9 6 15; green*1.3 line 2 13 4.3 10.9; green*1.1 line 2.4 10.8 4.3 10.8 4.3 12.7"},
    {"field", "ink/paper rect 0 4 15 11"},
    {"combo", "ink/paper rect 0 1 15 6; ink/mist rect 10 1 15 6; ink/paper rect 0 6 13 14; blue line 2 9 10 9;"
              "grey line 2 12 10 12; ink poly 11.8 3.2 13.2 3.2 12.5 4"},
};

// Painting order is part of each picture. BringToFront and SendToBack hold the same three
// rectangles, and only the place of the amber one, last or first, tells them apart; the badges
// "plus" and "cross" likewise come after the shape they cover. Adjacent literals are joined with
// nothing between them, so a literal that is continued on the next line must end in its semicolon.
// A curve takes one starting point and three more for each piece: Underline has 1 + 3 * 3 = 10
// points, and its straight legs are pieces whose control points lie on the leg.
constexpr std::pair<TIcon, std::string_view> kDrawings[] = {
    {Application, "use page; blue/sky rect 4 6 11 13; blue line 4 8 11 8; blue line 7 6 7 13;"
                  "blue/blue rect 4 6 11 8"},
    {New, "use page"},
    {Open, "amber/sand poly 0 2 5 2 7 4 13 4 13 13 0 13; amber/paper poly 3 7 15 7 13 13 0.3 13"},
    {Save, "use disk"},
    {SaveAs, "use disk; use pencil"},
    {CloseDocument, "use page; use lines; use cross"},
    {Exit, "ink line 9 4 9 1 1 1 1 14 9 14 9 11; red*1.6 line 5.5 7.5 14 7.5;"
           "red*1.6 line 11.5 4.8 14.3 7.5 11.5 10.2"},
    {Preview, "use page; blue*1.8 line 12 12 14.5 14.5; blue/sky oval 5.5 5.5 12.5 12.5"},
    {Print, "use printer"},
    {PrintPage, "use printer; paper/blue oval 7.5 7.5 15.5 15.5; paper*1.2 line 10.4 10.3 11.8 9.4 11.8 13.6"},
    {PrintDoubleSided, "use printer; paper/blue oval 7.5 7.5 15.5 15.5;"
                       "paper*1.1 curve 10 10.4 10.3 8.7 13 9 12.8 10.6 12.6 11.6 11 12.3 10.1 13.4 11 13.4 12 13.4 13 13.4"},
    {PageSetup, "use page; use gear"},
    {HeaderFooter, "ink/paper rect 2 0 13 15; amber/sand rect 4 2 11 4; amber/sand rect 4 11 11 13;"
                   "grey line 4 7 11 7"},
    {ReportStyle, "ink/paper rect 1 1 14 14; blue/blue rect 3 3 12 4; green/green rect 3 7 4 8;"
                  "grey/grey rect 7 7 12 8; amber/amber rect 3 11 12 12"},
    {EditPage, "use page; use lines; use pencil"},
    {ExportPdf, "use page; red/red rect 0 7 15 13; paper line 2 12 2 8 4 8 4 10 2 10;"
                "paper poly 6 8 8 8 9 9 9 11 8 12 6 12; paper line 13 8 11 8 11 12; paper line 11 10 12.5 10"},
    {ExportExcel, "use page; green/green rect 0 5 8 13; paper*1.4 line 2.2 7 5.8 11; paper*1.4 line 5.8 7 2.2 11"},
    {AddPage, "use page; use plus"},
    {AddDialog, "use window; use plus"},
    {AddDataModule, "use drum; use plus"},
    {DeletePage, "use page; use cross"},
    {Rename, "use field; grey line 3 8 7 8; blue line 11 2 11 13; blue line 9 1 13 1; blue line 9 14 13 14"},
    {Stop, "red/red oval 1 1 14 14; paper/paper rect 5 5 10 10"},
    {FitPage, "ink/paper rect 4 3 11 12; blue line 0 3 0 0 3 0; blue line 12 0 15 0 15 3; blue line 0 12 0 15 3 15;"
              "blue line 12 15 15 15 15 12"},
    {ZoomIn, "use lens; blue line 3 6 9 6; blue line 6 3 6 9"},
    {ZoomOut, "use lens; blue line 3 6 9 6"},
    {FirstPage, "use toEnd flip"},
    {PriorPage, "use arrow flip"},
    {NextPage, "use arrow"},
    {LastPage, "use toEnd"},
    {Undo, "use undo"},
    {Redo, "use undo flip"},
    {Cut, "ink*1.3 line 4 1 10 10.5; ink*1.3 line 11 1 5 10.5; blue*1.3 oval 1.5 10 6 14.5;"
          "blue*1.3 oval 9 10 13.5 14.5"},
    {Copy, "ink/paper rect 1 1 9 11; ink/paper rect 6 4 14 14; blue line 8 7 12 7; blue line 8 9 12 9;"
           "blue line 8 11 12 11"},
    {Paste, "amber/sand rect 1 2 11 14; ink/mist rect 4 1 8 3; ink/paper rect 7 6 14 15; blue line 9 9 12 9;"
            "blue line 9 12 12 12"},
    {Clear, "ink/paper poly 1 10 9.5 1.5 14.5 6.5 7 14 5 14; red/rose poly 5 6 9.5 1.5 14.5 6.5 10 11;"
            "ink line 7 14 14 14"},
    {Delete, "red/rose poly 3 4 12 4 11 14 4 14; red line 1 4 14 4; red line 5 4 6 1 9 1 10 4; red line 6 7 6 11;"
             "red line 9 7 9 11"},
    {Edit, "amber/sand poly 1 14 2 10 11 1 14 4 5 13; amber line 9 3 12 6; ink/ink poly 1 14 1.5 12.3 2.7 13.5"},
    {SelectAll, "use dots; blue/sky rect 3 3 8 8; blue/sky rect 6 6 11 11"},
    {Find, "use lens"},
    {NewTable, "use table; use plus"},
    {AddRow, "use addRow; use plus"},
    {InsertRow, "use insertRow"},
    {DeleteRow, "use dropRow; use cross"},
    {AddColumn, "use addRow turn; use plus"},
    {InsertColumn, "use insertRow turn"},
    {DeleteColumn, "use dropRow turn; use cross"},
    {AddCell, "ink/paper rect 0 3 7 10; green/mint rect 7 3 14 10; use plus"},
    {InsertCell, "ink/paper rect 0 7 15 14; green/mint rect 5 7 10 14; green/green poly 5 1 10 1 7.5 4"},
    {DeleteCell, "ink/paper rect 0 3 14 10; red/rose rect 4 3 10 10; use cross"},
    {RowHeight, "use span"},
    {CellWidth, "use span turn"},
    {HideRow, "ink/paper rect 1 1 14 5; ink/paper rect 1 9 14 13; red dot 1 7 3 7 5 7 7 7 9 7 11 7 13 7"},
    {ShowRow, "ink/paper rect 1 1 14 14; blue/sky rect 1 5 14 10"},
    {CopyRowsAbove, "use copyOn flip turn"},
    {CopyRowsBelow, "use copyOn turn"},
    {CopyCellsBefore, "use copyOn flip"},
    {CopyCellsAfter, "use copyOn"},
    {Merge, "use cells; blue/sky rect 1 4 14 11; blue/blue poly 3.5 6 5.8 7.5 3.5 9;"
            "blue/blue poly 11.5 6 9.2 7.5 11.5 9"},
    {Unmerge, "ink/paper rect 2 0 13 14; blue line 2 7 13 7; blue/blue poly 7.5 2.5 9.5 4.5 5.5 4.5;"
              "blue/blue poly 7.5 11.5 9.5 9.5 5.5 9.5"},
    {Split, "ink/paper rect 0 2 14 13; blue line 7 2 7 13; blue/blue poly 2.5 7.5 4.5 5.5 4.5 9.5;"
            "blue/blue poly 11.5 7.5 9.5 5.5 9.5 9.5"},
    {AutoMerge, "use cells; blue/sky rect 1 1 7 14; blue line 4 4 4 10; blue/blue poly 2.8 9.5 5.2 9.5 4 11.3"},
    {CellFormat, "use cells; use gear"},
    {ModifyLog, "ink/paper oval 1 1 14 14; blue*1.3 line 7.5 4 7.5 8 10.5 9.5"},
    {Font, "ink*1.5 line 1 13.5 5.5 2 10 13.5; ink*1.3 line 2.7 10 8.3 10; blue*1.2 line 10 14 12.5 7.5 15 14;"
           "blue line 11.3 12 13.7 12"},
    {Bold, "ink*2 curve 4.5 7.3 4.5 5 4.5 4 4.5 2.5 12.3 1.5 12.3 7.8 4.5 7.3 13.8 6.5 13.8 13.5 4.5 12.7 4.5 11 4.5 9 4.5 7.3"},
    {Italic, "ink*1.5 line 9.5 2 6 13; ink line 7 2 12 2; ink line 3 13 8 13"},
    {Underline, "ink*1.5 curve 4 1.5 4 4 4 5 4 7.5 4 12.3 11 12.3 11 7.5 11 5 11 4 11 1.5; ink line 3 14 12 14"},
    {TextColor, "ink*1.5 line 3.5 10.5 7.5 1 11.5 10.5; ink*1.3 line 5 7.5 10 7.5; red/red rect 1 13 14 15"},
    {FillColor, "ink/paper poly 2 6 7 1 12 6 7 11; blue/blue poly 13.5 7 14.5 10 12.5 10; ink line 5 0 7 5;"
                "amber/sand rect 1 13 14 15"},
    {AlignLeft, "use ragged"},
    {AlignCenter, "ink line 1 2 14 2; ink line 4 5 11 5; ink line 1 8 14 8; ink line 4 11 11 11;"
                  "ink line 1 14 14 14"},
    {AlignRight, "use ragged flip"},
    {AlignTop, "use box; ink line 4 3 11 3; ink line 5 6 10 6"},
    {AlignMiddle, "use box; ink line 4 6 11 6; ink line 5 9 10 9"},
    {AlignBottom, "use box; ink line 4 9 11 9; ink line 5 12 10 12"},
    {WrapText, "ink line 1 2 14 2; ink line 1 12 4 12; blue curve 1 7 4 7 8 7 11 7 15 7 15 12 11 12 10 12 9 12 8 12;"
               "blue/blue poly 7 12 9 10.3 9 13.7"},
    {Spacing, "ink line 8 3 14 3; ink line 8 6 14 6; ink line 8 9 14 9; ink line 8 12 14 12; blue line 3 3 3 12;"
              "blue/blue poly 3 1.5 5 4 1 4; blue/blue poly 3 13.5 5 11 1 11"},
    {Bullets, "blue*2.6 dot 2 3 2 8 2 13; ink line 6 3 14 3; ink line 6 8 14 8; ink line 6 13 14 13"},
    {BorderNone, "use dots"},
    {BorderAll, "ink/paper rect 1 1 13 13; ink line 7 1 7 13; ink line 1 7 13 7"},
    {BorderFrame, "use dots; ink rect 1 1 13 13"},
    {BorderInside, "use dots; ink line 7 1 7 13; ink line 1 7 13 7"},
    {BorderLeft, "use dots; ink rect 0 1 1 13"},
    {BorderTop, "use dots; ink rect 1 0 13 1"},
    {BorderRight, "use dots; ink rect 13 1 14 13"},
    {BorderBottom, "use dots; ink rect 1 13 13 14"},
    {BorderInnerHorizontal, "use dots; ink rect 1 7 13 8"},
    {BorderInnerVertical, "use dots; ink rect 7 1 8 13"},
    {DiagonalToCorner, "use toCorner"},
    {DiagonalToSide, "use toSide"},
    {DiagonalToBottom, "use toSide turn"},
    {BackDiagonalToCorner, "use toCorner flip"},
    {BackDiagonalToSide, "use toSide flip"},
    {BackDiagonalToBottom, "use box; ink*1.3 line 13.5 1.5 7.5 13.5"},
    {AlignLeftEdges, "use edges"},
    {AlignRightEdges, "use edges flip"},
    {AlignTopEdges, "use edges turn"},
    {AlignBottomEdges, "use edges flip turn"},
    {SameWidth, "use same"},
    {SameHeight, "use same turn"},
    {BringToFront, "ink/paper rect 1 1 6 6; ink/paper rect 9 9 14 14; amber/sand rect 4 4 11 11"},
    {SendToBack, "amber/sand rect 4 4 11 11; ink/paper rect 1 1 6 6; ink/paper rect 9 9 14 14"},
    {Field, "use cells; blue/sky rect 6 1 10 14; blue/blue rect 6 1 10 4"},
    {Variable, "ink curve 3 2 0 5 0 10 3 13; ink curve 12 2 15 5 15 10 12 13; blue*1.4 line 5 5 10 11;"
               "blue*1.4 line 10 5 5 11"},
    {Function, "ink*1.4 curve 1 13.5 7 15.5 3 0 9.5 1.8; ink line 3 6 8 6; blue*1.3 line 9.5 8.5 14 13.5;"
               "blue*1.3 line 14 8.5 9.5 13.5"},
    {Expression, "ink/paper rect 2 0 13 15; blue/sky rect 4 2 11 5;"
                 "ink*2 dot 4.5 8.5 7.5 8.5 10.5 8.5 4.5 12.5 7.5 12.5; amber*2 dot 10.5 12.5"},
    {Macro, "blue*1.5 curve 13 14 9 10 5 7 5 4 5 0.7 10 0.7 10 3.8 10 7 2.5 7.5 2.5 11.2 2.5 15.5 11 15 12.7 8"},
    {Script, "blue*1.5 line 4 4 0.8 7.5 4 11; blue*1.5 line 11 4 14.2 7.5 11 11; ink*1.3 line 9 2 6 13"},
    {SelectTool, "ink/paper poly 3 1 12 9 8.3 9.4 10.3 13.7 8.3 14.6 6.3 10.3 3 13"},
    {TextCell, "ink/paper rect 0 2 15 13; blue*1.3 line 4.7 11 7.5 4.3 10.3 11; blue line 6 9 9 9"},
    {Picture, "ink/sky rect 0 2 15 13; green/green poly 1 12 5 6.5 8.5 11 11 9 14 12; amber*3 dot 11.5 5.3"},
    {Chart, "ink line 1 1 1 14 14 14; blue/blue rect 4 8 5 12; green/green rect 8 3 9 12;"
            "amber/amber rect 12 6 13 12"},
    {Barcode, "paper/paper rect 0 2 15 13; ink rect 1 3 2 12; ink line 4 3 4 10; ink line 6 3 6 10;"
              "ink rect 8 3 9 10; ink line 12 3 12 10; ink line 14 3 14 12"},
    {Barcode2D, "paper/paper rect 1 1 14 14; ink rect 1 1 6 6; ink rect 9 1 14 6; ink rect 1 9 6 14;"
                "ink rect 3 3 4 4; ink rect 11 3 12 4; ink rect 3 11 4 12; ink rect 9 9 10 10; ink rect 13 9 14 10;"
                "ink rect 11 11 12 12; ink rect 9 13 10 14; ink rect 13 13 14 14"},
    {RichText, "ink/paper rect 1 0 14 15; red*1.2 line 3.3 8 5.5 2.7 7.7 8; red line 4.5 6.5 6.5 6.5;"
               "blue line 10 4 12 4; blue line 10 7 12 7; grey line 3 10 12 10; grey line 3 13 9 13"},
    {Money, "amber/sand oval 0.5 0.5 14.5 14.5; red*1.2 line 5 3.7 7.5 7 10 3.7; red*1.2 line 7.5 7 7.5 12;"
            "red line 5 8 10 8; red line 5 10 10 10"},
    {SubReport, "use page; blue/sky rect 7 8 15 15; blue line 7 11 15 11; blue line 11 8 11 15"},
    {ReportView, "use window; blue/sky rect 3 6 12 12; blue line 3 9 12 9; blue line 7 6 7 12"},
    {OleObject, "ink/paper rect 0 1 15 14; blue/sky rect 3 4 8 9; amber/sand oval 6.5 6 12.5 12"},
    {Label, "ink*1.6 line 3 13 7.5 2 12 13; ink*1.4 line 4.7 9.5 10.3 9.5"},
    {EditBox, "use field; grey line 2 8 7 8; blue line 10 6 10 9"},
    {Memo, "ink/paper rect 0 1 15 14; ink/mist rect 12 1 15 14; grey line 2 4 9 4; grey line 2 7 9 7;"
           "grey line 2 10 6 10"},
    {Button, "ink/sky poly 1 4 14 4 15 5 15 10 14 11 1 11 0 10 0 5; blue rect 4 7 11 8"},
    {Bevel, "grey/mist rect 1 2 14 13; ink line 1 13 1 2 14 2"},
    {CheckBox, "ink/paper rect 2 2 13 13; green*1.7 line 4.6 7.8 6.7 10 10.6 5.2"},
    {RadioButton, "ink/paper oval 2 2 13 13; blue/blue oval 5.3 5.3 9.7 9.7"},
    {ListBox, "ink/paper rect 1 1 14 14; grey line 3 4 12 4; blue/blue rect 2 6 13 8; grey line 3 11 12 11"},
    {ComboBox, "use combo"},
    {DateEdit, "ink/paper rect 1 2 14 14; red/red rect 1 2 14 4; ink line 4 0 4 2; ink line 11 0 11 2;"
               "grey*2 dot 4.5 7.5 7.5 7.5 10.5 7.5 4.5 11.5 7.5 11.5; blue*2 dot 10.5 11.5"},
    {LookupBox, "use combo; amber/sand rect 9 10 15 15; amber/paper oval 9 8.3 15 11.3"},
    {Database, "use drum"},
    {Table, "use table"},
    {Query, "use table; use ask"},
    {AliasDatabase, "use drum; use alias"},
    {AliasTable, "use table; use alias"},
    {AliasQuery, "use table; use ask; use alias"},
    {Component, "blue/sky poly 7.5 1 14 4 14 11.5 7.5 14.5 1 11.5 1 4; blue/paper poly 7.5 1 14 4 7.5 7 1 4;"
                "blue line 7.5 7 7.5 14"},
    {Inspector, "use window; grey line 6 4 6 13; grey line 1 7 14 7; grey line 1 10 14 10"},
    {FieldBrowser, "use drum; ink/paper rect 7 7 15 15; blue line 9 9 13 9; blue line 9 11 13 11;"
                   "blue line 9 13 13 13"},
    {Options, "ink line 1 3 14 3; ink line 1 8 14 8; ink line 1 13 14 13; blue/sky oval 3 1 7 5;"
              "blue/sky oval 9 6 13 10; blue/sky oval 5 11 9 15"},
    {Tip, "amber/sand curve 5.5 11 5.5 9 3 8.5 3 5.3 3 -0.5 12 -0.5 12 5.3 12 8.5 9.5 9 9.5 11;"
          "ink/mist rect 5 11 10 13; ink line 6 15 9 15"},
    {Help, "blue/blue oval 1 1 14 14; paper*1.5 curve 5.3 5.8 5.3 2.8 9.8 2.8 9.8 5.7 9.8 7.4 7.5 7 7.5 9.2;"
           "paper*1.8 dot 7.5 11.7"},
    {Ok, "green*2 line 2 8.5 6 12.5 13.5 3.5"},
    {Cancel, "red*2 line 3 3 12 12; red*2 line 12 3 3 12"},
    {Add, "green*2 line 2.5 7.5 12.5 7.5; green*2 line 7.5 2.5 7.5 12.5"},
    {Remove, "red*2 line 2.5 7.5 12.5 7.5"},
    {MoveUp, "blue*1.7 line 7.5 13.5 7.5 2.5; blue*1.7 line 3 7 7.5 2.5 12 7"},
    {MoveDown, "blue*1.7 line 7.5 1.5 7.5 12.5; blue*1.7 line 3 8 7.5 12.5 12 8"},
    {DropDown, "ink/ink poly 5 6 10 6 7.5 9"},
    {Ellipsis, "ink*2 dot 3.5 8.5 7.5 8.5 11.5 8.5"},
    {PickRange, "use cells; blue/sky rect 1 1 10 10; ink/paper poly 7 6 14 11.5 11 12 9.6 15"},
    {TrueType, "grey*1.6 line 2 3 9 3; grey*1.6 line 5.5 3 5.5 10; blue*1.6 line 7 6.5 14 6.5;"
               "blue*1.6 line 10.5 6.5 10.5 13.5"},
    {InvalidValue, "red/red poly 7.5 1.5 14.5 14 0.5 14; paper*1.6 line 7.5 5.7 7.5 9.5; paper*1.8 dot 7.5 12.1"},
};
// clang-format on

static_assert(std::size(kDrawings) == kIconCount);
// IconDrawing reads a row by position and never looks at its key, so row and enumerator numbers
// have to agree. Row 0 is Application and row 2 is Open, which means that Open must have the value
// 2. Pairs compare by their first member before their text, so moving Save ahead of Open stops the
// build here, and a row left out is caught by the size check before it. A new icon needs its
// enumerator and exactly one row, at the same place in both lists.
static_assert(std::is_sorted(std::begin(kDrawings), std::end(kDrawings)), "the table is indexed by TIcon");

}  // namespace

// Returns the notation as stored, with its "use" steps still unresolved. For AddColumn that is
// "use addRow turn; use plus", so a renderer needs IconPartDrawing as well. The turn belongs to
// its own step and does not carry over to the badge that follows. Where both words stand, flip has
// to act before turn: AlignBottomEdges takes the line at x = 1 of "edges", mirrors it to x = 15 -
// 1 = 14 and then swaps the axes, which puts it at y = 14. Turning first would leave it at y = 1,
// the top.
std::string_view IconDrawing(TIcon icon) {
    // The cast is needed because a scoped enumeration does not convert to an index by itself. The
    // range is not checked: the icon has to be a real enumerator, since a number such as
    // kIconCount cast to TIcon would index one past the last row. The lookup takes the same time
    // for every icon.
    return kDrawings[static_cast<int>(icon)].second;
}

// Serves the names that follow "use", both in the icon drawings and in the parts themselves.
// Nesting goes two deep: Query names "table", which names "cells". No part leads back to itself,
// and an edit must keep it so, or expansion would not end. A flip or turn on a part has to reach
// the parts inside it: "addRow turn" makes a column picture only if the grid from "rows" is turned
// along with the green band, whose 1 9 13 13 becomes 9 1 13 13.
std::string_view IconPartDrawing(std::string_view name) {
    // The parts are not sorted by name, so they are walked from the front, and a new one can be
    // added anywhere. Each name occurs once; a second entry of the same name would never be
    // reached. An edit to a part shows in every picture that uses it: a change to "cells" alters
    // Merge, AutoMerge, CellFormat, Field and PickRange directly, and NewTable, Table, Query,
    // AliasTable and AliasQuery by way of "table".
    for (const auto& [part, drawing] : kParts) {
        // The whole name must match, including its case: the part "addRow" is not spelled like the
        // icon AddRow. The words flip and turn do not belong to a name and have to be cut off
        // first; "arrow flip" finds nothing, nor does a name with a blank around it or an empty
        // one.
        if (part == name) {
            // The binding refers to the table's own pair and the view is returned by value, so the
            // result points to the literal and not to a local. Its coordinates are untransformed.
            // Mirroring the bar 11 2 12 13 of "toEnd" gives 15 - 11 = 4 for its left and 15 - 12 =
            // 3 for its right, so the two sides change places and have to be put in order again.
            return drawing;
        }
    }
    // No part has an empty drawing, so an empty result can only mean that the name is unknown. The
    // view is default-constructed and its data() is null: test it with empty(), and do not hand
    // the pointer to code that expects a C string. The static assertions look at the icon table's
    // size and order but not at part names, so a misspelled "use" still builds and shows up only
    // as this empty result.
    return {};
}

}  // namespace qv
