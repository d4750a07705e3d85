#include "export/xls/number_formats.h"

#include <algorithm>

namespace qv {
namespace {

constexpr qsizetype kGroupSize = 3;

/// Puts together a format from codes and from text, which it quotes where that is needed.
class TFormatText {
public:
    void AddCode(QStringView code) {
        SetQuoted(false);
        FText += code;
    }

    void AddLiteral(QStringView text) {
        for (const QChar c : text) {
            if (c == u'"') {
                AddCode(u"\\\"");
                continue;
            }
            SetQuoted(FQuoted || !QStringView(u" -+()$").contains(c));
            FText += c;
        }
    }

    QString Finish() {
        SetQuoted(false);
        return FText;
    }

private:
    void SetQuoted(bool quoted) {
        if (quoted != FQuoted) {
            FText += u'"';
        }
        FQuoted = quoted;
    }

    QString FText;
    bool FQuoted = false;
};

QStringView Take(QStringView& rest, qsizetype count) {
    const QStringView taken = rest.left(count);
    rest = rest.sliced(taken.size());
    return taken;
}

/// Takes a quoted text, without its quotes, or else one character.
QStringView TakeLiteral(QStringView& rest) {
    const QStringView first = Take(rest, 1);
    if (first != u"'" && first != u"\"") {
        return first;
    }
    const QStringView text = Take(rest, rest.indexOf(first));
    Take(rest, 1);
    return text;
}

qsizetype LeadingRun(QStringView text, QChar c) {
    const auto differs = [c](QChar other) { return other.toLower() != c.toLower(); };
    return std::ranges::find_if(text, differs) - text.begin();
}

bool IsDigitCode(QChar c) {
    return c == u'0' || c == u'#';
}

/// What a section of a number picture asks for as a whole.
struct TSectionShape {
    bool Grouped = false;
    qsizetype IntegerDigits = 0;
};

TSectionShape ShapeOf(QStringView rest) {
    TSectionShape shape;
    bool pastIntegers = false;
    while (!rest.isEmpty() && rest.front() != u';') {
        const QChar c = rest.front();
        shape.Grouped = shape.Grouped || c == u',';
        pastIntegers = pastIntegers || c == u'.' || (c.toUpper() == u'E' && shape.IntegerDigits > 0);
        shape.IntegerDigits += IsDigitCode(c) && !pastIntegers ? 1 : 0;
        TakeLiteral(rest);
    }
    return shape;
}

/// A comma anywhere in the picture groups the digits; in a spreadsheet it must stand in front of the last three.
QString TranslateSection(QStringView& rest) {
    const TSectionShape shape = ShapeOf(rest);
    qsizetype integersLeft = shape.IntegerDigits;
    bool needsGroupMark = shape.Grouped;
    bool hasPoint = false;
    TFormatText format;
    while (!rest.isEmpty() && rest.front() != u';') {
        const QChar c = rest.front();
        if (IsDigitCode(c) || (c == u'.' && !hasPoint)) {
            if (needsGroupMark && integersLeft <= kGroupSize) {
                format.AddCode(shape.IntegerDigits > kGroupSize ? u"," : QStringView(u"#,###").chopped(integersLeft));
                needsGroupMark = false;
            }
            --integersLeft;
            hasPoint = hasPoint || c == u'.';
            format.AddCode(Take(rest, 1));
        } else if (c == u',' || c == u'.') {
            Take(rest, 1);
        } else if (rest.startsWith(u"E+", Qt::CaseInsensitive) || rest.startsWith(u"E-", Qt::CaseInsensitive)) {
            format.AddCode(Take(rest, 2));
        } else {
            format.AddLiteral(TakeLiteral(rest));
        }
    }
    return format.Finish();
}

struct TDateCode {
    QStringView Picture;
    QStringView Format;
};

/// The codes that a spreadsheet spells differently, the longer ones first.
constexpr TDateCode kDateCodes[] = {
    {u"am/pm", u"AM/PM"},
    {u"ampm", u"AM/PM"},
    {u"a/p", u"A/P"},
    {u"dddddd", u"yyyy\"年\"m\"月\"d\"日\""},
    {u"ddddd", u"yyyy-mm-dd"},
    {u"c", u"yyyy-mm-dd hh:mm:ss"},
    {u"tt", u"hh:mm:ss"},
    {u"t", u"hh:mm"},
    {u"nn", u"mm"},
    {u"n", u"m"},
    {u".zzz", u".000"},
    {u":zzz", u".000"},
    {u"zzz", u".000"},
    {u".z", u".000"},
    {u"z", u".000"},
    // Unquoted, the slash would follow the reader's locale.
    {u"/", u"\\/"},
    {u":", u":"},
};

}  // namespace

QString TranslateNumberFormat(QStringView picture) {
    const auto nextSection = [&] {
        QString section = TranslateSection(picture);
        Take(picture, 1);
        return section;
    };
    QString positive = nextSection();
    const QString negative = nextSection();
    const QString zero = nextSection();

    // An empty section falls back to the first one, whereas a spreadsheet would show nothing.
    if (negative.isEmpty() && zero.isEmpty()) {
        return positive;
    }
    const QString first = positive.isEmpty() ? "General" : positive;
    return first + ";" + (negative.isEmpty() ? "-" + first : negative) + (zero.isEmpty() ? "" : ";" + zero);
}

QString TranslateDateFormat(QStringView picture) {
    TFormatText format;
    while (!picture.isEmpty()) {
        const auto code = std::ranges::find_if(
            kDateCodes, [&](const TDateCode& entry) { return picture.startsWith(entry.Picture, Qt::CaseInsensitive); });
        if (code != std::end(kDateCodes)) {
            Take(picture, code->Picture.size());
            format.AddCode(code->Format);
        } else if (QStringView(u"ymdhs").contains(picture.front(), Qt::CaseInsensitive)) {
            format.AddCode(Take(picture, LeadingRun(picture, picture.front())));
        } else {
            format.AddLiteral(TakeLiteral(picture));
        }
    }
    return format.Finish();
}

}  // namespace qv
