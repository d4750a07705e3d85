// TTemplateBuilder lays a template out row by row, in the house style of the samples. Widths and heights are pixels.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "model/report.h"
#include "model/styles/style.h"

namespace qv::samples {

inline constexpr TColor kAccent = MakeColor(31, 78, 121);
inline constexpr TColor kTint = MakeColor(226, 236, 247);
inline constexpr TColor kRule = MakeColor(150, 170, 195);
inline constexpr TColor kMuted = MakeColor(96, 96, 96);

struct TLook {
    const char* Face = "宋体";
    int Size = 10;
    TColor Color = kColorBlack;
    TColor Fill = kColorWhite;
    TQvHAlign Align = TQvHAlign::Left;
    bool Boxed = true;
    /// The kind of the cell, and its display format.
    const TQvClass* Kind = &TQvReportCell::kClass;
    const char* Format = "";

    TLook Left() const { return Aligned(TQvHAlign::Left); }
    TLook Centered() const { return Aligned(TQvHAlign::Center); }
    TLook Right() const { return Aligned(TQvHAlign::Right); }
    TLook Aligned(TQvHAlign align) const;
    TLook Of(const TQvClass& kind, const char* format = "") const;
    /// A number with two decimals.
    TLook Amount() const;
    /// A whole number.
    TLook Quantity() const;
    TLook Date() const;
};

inline constexpr TLook kBody;
inline constexpr TLook kNote{.Size = 9, .Color = kMuted, .Boxed = false};
inline constexpr TLook kLabel{.Face = "黑体", .Color = kAccent, .Fill = kTint, .Align = TQvHAlign::Center};
inline constexpr TLook kHeading{.Face = "黑体", .Color = kColorWhite, .Fill = kAccent, .Align = TQvHAlign::Center};

struct TCellSpec {
    int Width;
    /// An expression starts with "=".
    TText Text;
    TLook Look = kBody;
};

/// One column of a table: its title, and what each record shows in it.
struct TColumn {
    int Width;
    TText Title;
    TText Text;
    TLook Look = kBody;
};

/// Each Add... answers the index of the first row that it added, which is where a band may start.
class TTemplateBuilder {
public:
    static constexpr int kRowHeight = 26;

    /// Starts on A4 upright, which leaves a width of 680.
    explicit TTemplateBuilder(TQvReport& report);

    TQvReport& Report() const { return FReport; }
    /// In 0.1 mm, as oriented.
    void SetPaper(TQVPaperSize paper, int width, int height);
    /// Between the margins.
    int Width() const;

    int AddRow(const std::vector<TCellSpec>& cells, int height = kRowHeight);
    int AddGap(int height);
    /// The company's name above the title.
    int AddTitle(const TText& title);
    int AddColumnTitles(std::span<const TColumn> columns);
    int AddColumnValues(std::span<const TColumn> columns);
    /// Captions with room to sign, spread over the width.
    int AddSignatures(const std::vector<TText>& captions);
    void AddPageNumbers();

    template <class Style>
    Style& UseStyle() {
        FReport.Styler = std::make_unique<Style>(FReport);
        return static_cast<Style&>(*FReport.Styler);
    }

    /// Call it after the last row and style setting.
    void Finish();

private:
    TQvReport& FReport;
};

}  // namespace qv::samples
