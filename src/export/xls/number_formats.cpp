#include "export/xls/number_formats.h"

#include <algorithm>
#include <vector>

#include "platform/date_time.h"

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

/// One code of a date picture, as the report reads it: a letter and the length of its run, or a text.
struct TDateToken {
    char16_t Code = 0;  ///< 0 for a text, 'a' for am/pm, 'n' for minutes also where the picture says m
    qsizetype Count = 0;
    QString Text;
};

constexpr char16_t kDateLetters[] = u"ymdhnszct";

/// Reads the picture the way the report's formatter does: an m straight after an hour means minutes.
std::vector<TDateToken> DateTokens(QStringView picture) {
    std::vector<TDateToken> tokens;
    bool afterHour = false;
    while (!picture.isEmpty()) {
        const QChar c = picture.front().toLower();
        if (picture.startsWith(u"am/pm", Qt::CaseInsensitive)) {
            Take(picture, 5);
            tokens.push_back({u'a', 1, {}});
        } else if (c.unicode() < 0x80 && QStringView(kDateLetters).contains(c)) {
            const qsizetype count = Take(picture, LeadingRun(picture, c)).size();
            tokens.push_back({c == u'm' && afterHour ? u'n' : c.unicode(), count, {}});
            afterHour = c == u'h';
        } else if (!tokens.empty() && tokens.back().Code == 0) {
            tokens.back().Text += TakeLiteral(picture);
        } else {
            tokens.push_back({0, 0, TakeLiteral(picture).toString()});
        }
    }
    return tokens;
}

/// The date and the time codes that stand for the report's own texts of "c" and "t".
std::vector<TDateToken> Expanded(const std::vector<TDateToken>& tokens, bool atMidnight) {
    const std::vector<TDateToken> date = {{u'y', 4, {}}, {0, 0, "-"}, {u'm', 2, {}}, {0, 0, "-"}, {u'd', 2, {}}};
    const std::vector<TDateToken> shortTime = {{u'h', 2, {}}, {0, 0, ":"}, {u'n', 2, {}}};
    std::vector<TDateToken> expanded;
    const auto append = [&](const std::vector<TDateToken>& part) {
        expanded.insert(expanded.end(), part.begin(), part.end());
    };
    for (const TDateToken& token : tokens) {
        if (token.Code == u'c') {
            append(date);
            if (!atMidnight) {
                append({{0, 0, " "}});
                append(shortTime);
                append({{0, 0, ":"}, {u's', 2, {}}});
            }
        } else if (token.Code == u't') {
            append(shortTime);
            if (token.Count > 1) {
                append({{0, 0, ":"}, {u's', 2, {}}});
            }
        } else {
            expanded.push_back(token);
        }
    }
    return expanded;
}

/// The code next to `index` in the given direction, texts passed over.
char16_t NeighbourCode(const std::vector<TDateToken>& tokens, std::size_t index, int step) {
    for (auto i = static_cast<std::ptrdiff_t>(index) + step; i >= 0 && i < std::ssize(tokens); i += step) {
        if (tokens[i].Code != 0) {
            return tokens[i].Code;
        }
    }
    return 0;
}

/// A spreadsheet reads m as minutes after an hour or before seconds, and as the month anywhere else.
bool ReadsAsMinutes(const std::vector<TDateToken>& tokens, std::size_t index) {
    return NeighbourCode(tokens, index, -1) == u'h' || NeighbourCode(tokens, index, 1) == u's';
}

void AddDateText(TFormatText& format, QStringView text) {
    for (const QChar c : text) {
        if (c == u':') {
            format.AddCode(u":");
        } else if (c == u'/') {
            // Unquoted, the slash would follow the reader's locale.
            format.AddCode(u"\\/");
        } else {
            format.AddLiteral(QStringView(&c, 1));
        }
    }
}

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

std::optional<QString> TranslateDateFormat(QStringView picture, double value) {
    const TDateParts parts = DecodeDateTime({value});
    const bool atMidnight = parts.Hour == 0 && parts.Minute == 0 && parts.Second == 0 && parts.Millisecond == 0;
    const std::vector<TDateToken> picked = DateTokens(picture);
    // The report counts the hours to 12 for an am/pm anywhere, also in quotes, where a spreadsheet has no code for it.
    const bool twelveHours = picture.contains(u"am/pm", Qt::CaseInsensitive);
    const bool hasMarker = std::ranges::any_of(picked, [](const TDateToken& token) { return token.Code == u'a'; });
    // The report's own date and time texts count the hours to 24, whatever else the picture says.
    const bool hasOwnTime = std::ranges::any_of(
        picked, [&](const TDateToken& token) { return token.Code == u't' || (token.Code == u'c' && !atMidnight); });
    if (twelveHours && (hasOwnTime || !hasMarker)) {
        return std::nullopt;
    }
    const std::vector<TDateToken> tokens = Expanded(picked, atMidnight);
    TFormatText format;
    // AM and PM as the report writes them, not in the reader's language.
    format.AddCode(twelveHours ? u"[$-409]" : u"");
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const TDateToken& token = tokens[i];
        const auto letters = [&](char16_t letter) { return QString(token.Count == 1 ? 1 : 2, QChar(letter)); };
        const bool beforeMilliseconds =
            token.Text == u"." && i + 1 < tokens.size() && tokens[i + 1].Code == u'z' && tokens[i + 1].Count > 1;
        switch (token.Code) {
            case 0:
                if (!beforeMilliseconds) {
                    AddDateText(format, token.Text);
                }
                break;
            case u'a': format.AddCode(u"AM/PM"); break;
            case u'y': format.AddCode(token.Count <= 2 ? u"yy" : u"yyyy"); break;
            case u'd':
            case u'm':
                // Names of days and months are the report's own words.
                if (token.Count > 2 || (token.Code == u'm' && ReadsAsMinutes(tokens, i))) {
                    return std::nullopt;
                }
                format.AddCode(letters(token.Code));
                break;
            case u'n':
                if (!ReadsAsMinutes(tokens, i)) {
                    return std::nullopt;
                }
                format.AddCode(letters(u'm'));
                break;
            case u'h':
            case u's': format.AddCode(letters(token.Code)); break;
            default:
                // Milliseconds: a spreadsheet has them only as the decimals of the seconds.
                if (token.Count == 1 || i < 2 || tokens[i - 1].Text != u"." || tokens[i - 2].Code != u's') {
                    return std::nullopt;
                }
                format.AddCode(u".000");
        }
    }
    return format.Finish();
}

}  // namespace qv
