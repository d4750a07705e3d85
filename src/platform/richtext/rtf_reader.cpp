/*
 * Turns RTF into the blocks, character formats and lists of a QTextDocument. Read pulls tokens
 * from the lexer and passes them to Handle, which gathers bytes, saves and restores the group
 * state at braces, and sends control words to HandleControl. Decoded text reaches AddText, which
 * routes it by the destination of the current group. Gathered bytes must be flushed before any
 * change of state, because font, charset and destination are looked up only when they are decoded.
 * A paragraph opens with its first content and gets its block format when it closes.
 */
#include <algorithm>
#include <map>
#include <unordered_map>
#include <vector>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "platform/graphics/font.h"
#include "platform/graphics/unicode.h"
#include "platform/richtext/rtf.h"
#include "platform/richtext/rtf_lexer.h"
#include "platform/scope_guard.h"

namespace qv {
namespace {

// Limits the saved states in FOuter; a group opened beyond it is skipped.
constexpr std::size_t kMaxGroupDepth = 256;
constexpr qsizetype kMaxTabStops = 32;
// Sizes are in half points, so 24 is 12 points.
constexpr int kDefaultHalfPoints = 24;
constexpr int kMaxHalfPoints = 3276;
// Bounds every length before it is converted, and keeps std::abs and the division within range for
// any parameter.
constexpr int kMaxTwips = 1 << 20;
constexpr qsizetype kMaxFontNameLength = 64;

/// Where the text of a group goes.
enum class TDestination { Body, FontTable, ColorTable, ListLabel, Ignored };

// The properties are all int, as their control words give them, so that one table can set any of them.
struct TCharacterProps {
    int Font = -1;  // the default font
    int HalfPoints = kDefaultHalfPoints;
    int Bold = 0;
    int Italic = 0;
    int Underline = 0;
    int StrikeOut = 0;
    int Hidden = 0;
    int Color = -1;
    int Highlight = 0;
    int VerticalAlignment = QTextCharFormat::AlignNormal;
    int Raised = 0;
    int Lowered = 0;
};

// Lengths are in twips, as in the control words, until Pixels converts them; only Tabs already
// holds pixels.
struct TParagraphProps {
    int Alignment = Qt::AlignLeft;
    int FirstIndent = 0;
    int LeftIndent = 0;
    int RightIndent = 0;
    int SpaceBefore = 0;
    int SpaceAfter = 0;
    int LineSpacing = 0;
    int SpacingIsMultiple = 0;
    // Applies to the next tab stop alone, then returns to left.
    int NextTabType = QTextOption::LeftTab;
    QList<QTextOption::Tab> Tabs;
};

// The state that a brace saves and restores. An inner group starts with a copy of the outer one,
// and whatever it changes ends with it.
struct TGroup {
    TDestination Destination = TDestination::Body;
    TCharacterProps Character;
    TParagraphProps Paragraph;
    int FallbackLength = 1;  // the bytes that stand in for a \u character
};

struct TRtfFont {
    // Gathered piece by piece; once it holds a ";" it is complete and takes no more.
    QString Name;  // up to a ";"
    std::uint8_t Charset = kDefaultCharset;
};

/// A control word that sets one property: to `Fixed` when it has one, else to its parameter, which defaults to 1.
template <class Props>
struct TPropertyWord {
    // Says which member the word sets, so that SetProperty needs no branch for each word.
    int Props::*Property;
    std::optional<int> Fixed{};
};

template <class Value>
using TWordTable = std::unordered_map<std::string_view, Value>;

// A missing parameter means 1 and turns a property on, so "b" sets Bold to 1 and "b0" sets it to
// 0. The kinds of underline all fall together into one.
const TWordTable<TPropertyWord<TCharacterProps>>& CharacterWords() {
    using P = TCharacterProps;
    static const TWordTable<TPropertyWord<P>> words = {
        {"f", {&P::Font}},
        {"fs", {&P::HalfPoints}},
        {"b", {&P::Bold}},
        {"i", {&P::Italic}},
        {"ul", {&P::Underline}},
        {"uld", {&P::Underline}},
        {"uldash", {&P::Underline}},
        {"uldb", {&P::Underline}},
        {"ulth", {&P::Underline}},
        {"ulw", {&P::Underline}},
        {"ulwave", {&P::Underline}},
        {"ulnone", {&P::Underline, 0}},
        {"strike", {&P::StrikeOut}},
        {"striked", {&P::StrikeOut}},
        {"v", {&P::Hidden}},
        {"cf", {&P::Color}},
        {"highlight", {&P::Highlight}},
        {"up", {&P::Raised}},
        {"dn", {&P::Lowered}},
        {"super", {&P::VerticalAlignment, QTextCharFormat::AlignSuperScript}},
        {"sub", {&P::VerticalAlignment, QTextCharFormat::AlignSubScript}},
        {"nosupersub", {&P::VerticalAlignment, QTextCharFormat::AlignNormal}},
    };
    return words;
}

const TWordTable<TPropertyWord<TParagraphProps>>& ParagraphWords() {
    using P = TParagraphProps;
    static const TWordTable<TPropertyWord<P>> words = {
        {"ql", {&P::Alignment, Qt::AlignLeft}},
        {"qc", {&P::Alignment, Qt::AlignHCenter}},
        {"qr", {&P::Alignment, Qt::AlignRight}},
        {"qj", {&P::Alignment, Qt::AlignJustify}},
        {"fi", {&P::FirstIndent}},
        {"li", {&P::LeftIndent}},
        {"ri", {&P::RightIndent}},
        {"sb", {&P::SpaceBefore}},
        {"sa", {&P::SpaceAfter}},
        {"sl", {&P::LineSpacing}},
        {"slmult", {&P::SpacingIsMultiple}},
        {"tqc", {&P::NextTabType, QTextOption::CenterTab}},
        {"tqr", {&P::NextTabType, QTextOption::RightTab}},
    };
    return words;
}

// A table has no counterpart here: its cells are parted by tabs, and "row" ends the paragraph.
const TWordTable<char16_t>& SpecialCharacters() {
    static const TWordTable<char16_t> words = {
        {"tab", u'\t'},      {"cell", u'\t'},     {"line", u'\u2028'}, {"~", u'\u00A0'},       {"_", u'-'},
        {"bullet", u'•'},    {"endash", u'–'},    {"emdash", u'—'},    {"lquote", u'‘'},       {"rquote", u'’'},
        {"ldblquote", u'“'}, {"rdblquote", u'”'}, {"enspace", u' '},   {"emspace", u'\u3000'},
    };
    return words;
}

// Each word redirects the rest of its own group. The symbol "*" is among them, so a group marked
// with it is ignored whatever word follows.
const TWordTable<TDestination>& Destinations() {
    using enum TDestination;
    static const TWordTable<TDestination> words = {
        {"fonttbl", FontTable}, {"colortbl", ColorTable}, {"pntext", ListLabel}, {"listtext", ListLabel},
        {"*", Ignored},         {"stylesheet", Ignored},  {"info", Ignored},     {"pict", Ignored},
        {"object", Ignored},    {"fldinst", Ignored},     {"footnote", Ignored}, {"header", Ignored},
        {"headerl", Ignored},   {"headerr", Ignored},     {"headerf", Ignored},  {"footer", Ignored},
        {"footerl", Ignored},   {"footerr", Ignored},     {"footerf", Ignored},
    };
    return words;
}

template <class Value>
const Value* Find(const TWordTable<Value>& table, std::string_view word) {
    const auto found = table.find(word);
    return found != table.end() ? &found->second : nullptr;
}

// Returns whether the table knows the word, so that the caller can try the next table.
template <class Props>
bool SetProperty(const TWordTable<TPropertyWord<Props>>& table, const TRtfToken& token, Props& props) {
    const TPropertyWord<Props>* word = Find(table, token.Word);
    if (word) {
        props.*word->Property = word->Fixed.value_or(token.Parameter.value_or(1));
    }
    return word != nullptr;
}

double Pixels(int twips) {
    return std::clamp(twips, -kMaxTwips, kMaxTwips) / kTwipsPerPixel;
}

// A raised or lowered baseline wins over "super" and "sub" when the two amounts differ: "up6"
// alone gives superscript. When they are equal, as when both are 0, the plain property decides.
QTextCharFormat::VerticalAlignment VerticalAlignmentOf(const TCharacterProps& props) {
    if (props.Raised != props.Lowered) {
        return props.Raised > props.Lowered ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignSubScript;
    }
    return static_cast<QTextCharFormat::VerticalAlignment>(props.VerticalAlignment);
}

QTextBlockFormat BlockFormat(const TParagraphProps& props, bool bulleted) {
    QTextBlockFormat format;
    format.setAlignment(Qt::Alignment(props.Alignment));
    // A list hangs its bullet by itself, so such a paragraph begins where its first line does.
    format.setLeftMargin(Pixels(props.LeftIndent) + (bulleted ? Pixels(props.FirstIndent) : 0));
    // With a left indent of 720 and a first indent of -360, a bulleted paragraph gets a margin
    // worth 360 twips and no text indent, and a plain one a margin worth 720 and an indent of
    // -360.
    format.setTextIndent(bulleted ? 0 : Pixels(props.FirstIndent));
    format.setRightMargin(Pixels(props.RightIndent));
    format.setTopMargin(std::max(0.0, Pixels(props.SpaceBefore)));
    format.setBottomMargin(std::max(0.0, Pixels(props.SpaceAfter)));
    format.setTabPositions(props.Tabs);
    // With "slmult" a positive spacing is a proportion of kSingleSpacing. Otherwise the sign
    // chooses: positive is a minimum height, negative an exact one of the same size. Zero leaves
    // the default line height.
    if (props.LineSpacing > 0 && props.SpacingIsMultiple != 0) {
        format.setLineHeight(100.0 * std::min(props.LineSpacing, kMaxTwips) / kSingleSpacing,
                             QTextBlockFormat::ProportionalHeight);
    } else if (props.LineSpacing != 0) {
        format.setLineHeight(std::abs(Pixels(props.LineSpacing)),
                             props.LineSpacing > 0 ? QTextBlockFormat::MinimumHeight : QTextBlockFormat::FixedHeight);
    }
    return format;
}

// Reads one RTF text into one document. What ends with a group is kept in FGroup; fonts, colours,
// code page, list label and bullet lie outside it and outlast the group that set them.
class TRtfReader {
public:
    TRtfReader(QByteArrayView rtf, QTextDocument& document) : FLexer(rtf), FCursor(&document) {}

    void Read() {
        // Joins all the changes into one editing step; the guard ends it even when an exception
        // leaves the loop.
        FCursor.beginEditBlock();
        const TScopeExit endEdit([this] { FCursor.endEditBlock(); });
        // Text cut short, as a database field may hold it, keeps what it says: the groups still open close here.
        for (TRtfToken token = FLexer.Next(); token.Kind != TRtfToken::TKind::End; token = FLexer.Next()) {
            Handle(token);
            // The outermost group has closed, so whatever follows it is not read. Input that does
            // not start with a group stops here after its first token.
            if (FOuter.empty() && FSkippedGroups == 0) {
                break;
            }
        }
        // Input cut short may end in the middle of text, with bytes still gathered and a paragraph
        // still open.
        FlushBytes();
        if (FOpenParagraph) {
            CloseParagraph(*FOpenParagraph);
        }
    }

private:
    void Handle(const TRtfToken& token) {
        using enum TRtfToken::TKind;
        // Comes first, so that nothing inside a skipped group can change the state or add text.
        if (FSkippedGroups > 0) {
            SkipNested(token.Kind);
            return;
        }
        if (token.Kind == Byte) {
            AddByte(token.Byte);
            return;
        }
        // The bytes belong to the state in force so far, so they are decoded before a control word
        // or brace changes it.
        FlushBytes();
        FFallbackLeft = 0;
        if (token.Kind == Control) {
            HandleControl(token);
        } else if (token.Kind == GroupStart && FOuter.size() < kMaxGroupDepth) {
            FOuter.push_back(FGroup);
        } else if (token.Kind == GroupStart) {
            // Nothing is pushed for this group, so its end brace must not pop anything; SkipNested
            // counts it back to 0 instead.
            FSkippedGroups = 1;
        } else if (token.Kind == GroupEnd && !FOuter.empty()) {
            FGroup = std::move(FOuter.back());
            FOuter.pop_back();
        }
    }

    /// Groups nested beyond reason are left out whole, with all that they hold.
    void SkipNested(TRtfToken::TKind kind) {
        if (kind == TRtfToken::TKind::GroupStart) {
            ++FSkippedGroups;
        } else if (kind == TRtfToken::TKind::GroupEnd) {
            --FSkippedGroups;
        }
    }

    // The order of the tests matters. The bullet word is looked at before ignored groups are left,
    // and that test comes before the destinations, so that a word such as "fonttbl" cannot bring
    // an ignored group back to life.
    void HandleControl(const TRtfToken& token) {
        const int parameter = token.Parameter.value_or(0);
        if (token.Word == "pnlvlblt") {  // lies in a group that is otherwise ignored
            FBulleted = true;
        } else if (FGroup.Destination == TDestination::Ignored) {
            return;
        } else if (const TDestination* destination = Find(Destinations(), token.Word)) {
            FGroup.Destination = *destination;
        } else if (const char16_t* character = Find(SpecialCharacters(), token.Word)) {
            AddText(QChar(*character));
        } else if (token.Word == "u") {
            // The parameter may be a signed 16-bit number: -248 becomes 65288, which is U+FF08.
            AddText(QChar(static_cast<char16_t>(parameter)));
            FFallbackLeft = FGroup.FallbackLength;
        } else if (!SetProperty(CharacterWords(), token, FGroup.Character) &&
                   !SetProperty(ParagraphWords(), token, FGroup.Paragraph)) {
            // These words work in any destination that is read, as the font and colour tables need
            // them; those of paragraphs count in the body only.
            HandleDocumentWord(token.Word, parameter);
            if (FGroup.Destination == TDestination::Body) {
                HandleParagraphWord(token.Word, parameter);
            }
        }
    }

    void HandleDocumentWord(std::string_view word, int parameter) {
        // Charsets and colour components must fit in a byte, so 300 becomes 255 and -5 becomes 0.
        const int level = std::clamp(parameter, 0, 0xFF);
        if (word == "plain") {
            FGroup.Character = {};
        } else if (word == "uc") {
            FGroup.FallbackLength = parameter;
        } else if (word == "ansicpg") {
            FCodePage = parameter;
        } else if (word == "deff") {
            FDefaultFont = parameter;
        } else if (word == "fcharset") {
            // Belongs to the font that "f" chose just before in the same entry, and is set before
            // the name is decoded.
            CurrentFont().Charset = static_cast<std::uint8_t>(level);
        } else if (word == "red") {
            // Starts a new colour with the other two at 0; "green" and "blue" replace their own
            // part and keep the rest.
            FColor = QColor(level, 0, 0);
        } else if (word == "green") {
            FColor = QColor(FColor.red(), level, FColor.blue());
        } else if (word == "blue") {
            FColor = QColor(FColor.red(), FColor.green(), level);
        }
    }

    void HandleParagraphWord(std::string_view word, int parameter) {
        TParagraphProps& paragraph = FGroup.Paragraph;
        if (word == "par" || word == "row" || word == "page" || word == "sect") {
            // Opens first, so that a mark without any text still yields an empty paragraph. The
            // properties at the mark are the ones that count, not those at the text.
            OpenParagraph();
            CloseParagraph(paragraph);
        } else if (word == "pard") {
            paragraph = {};
            // The bullet is not part of the group state, so it lasts over several paragraphs until
            // this word.
            FBulleted = false;
        } else if (word == "tx" && paragraph.Tabs.size() < kMaxTabStops) {
            // "\tqr\tx1440\tx2880" gives a right tab and then a left one, since the kind is used
            // up by the first stop. Stops beyond kMaxTabStops are dropped.
            const int type = std::exchange(paragraph.NextTabType, QTextOption::LeftTab);
            paragraph.Tabs.append({Pixels(parameter), static_cast<QTextOption::TabType>(type)});
        }
    }

    // Text

    TRtfFont& CurrentFont() { return FFonts[FGroup.Character.Font < 0 ? FDefaultFont : FGroup.Character.Font]; }

    /// Bytes are gathered until the format can change, since a character may take two.
    void AddByte(char byte) {
        if (FFallbackLeft > 0) {
            --FFallbackLeft;
        } else if (FGroup.Destination == TDestination::ColorTable && byte == ';') {
            // A ";" ends an entry, and the exchange leaves an invalid colour for the next. In
            // "{\colortbl;\red255;}" entry 0 is therefore invalid and entry 1 is red.
            FColors.push_back(std::exchange(FColor, {}));
        } else if (FGroup.Destination != TDestination::Ignored) {
            FBytes.append(byte);
        }
    }

    // Decodes the gathered bytes in one go, so that the two bytes of "\'c4\'e3" meet as one
    // character although each came as its own token.
    void FlushBytes() {
        if (!FBytes.isEmpty()) {
            AddText(DecodeCharsetText(std::exchange(FBytes, {}), TextCharset(), FCodePage));
        }
    }

    // In the font table the text is the name of the font, which is written in ordinary letters
    // even when the font itself holds symbols.
    std::uint8_t TextCharset() {
        const std::uint8_t charset = CurrentFont().Charset;
        return FGroup.Destination == TDestination::FontTable && charset == kSymbolCharset ? kDefaultCharset : charset;
    }

    // Sends text to where the current group puts it. Hidden text and text of the colour table or
    // of an ignored group vanish here, without opening a paragraph.
    void AddText(const QString& text) {
        if (FGroup.Destination == TDestination::FontTable) {
            AddToFontName(text);
        } else if (FGroup.Destination == TDestination::ListLabel) {
            FLabel += text;
        } else if (FGroup.Destination == TDestination::Body && FGroup.Character.Hidden == 0) {
            OpenParagraph();
            FCursor.insertText(text, CharFormat());
        }
    }

    void AddToFontName(const QString& text) {
        QString& name = CurrentFont().Name;
        // A piece is added whole up to the limit, so a name stays below twice kMaxFontNameLength
        // however long the input is.
        if (!name.contains(';') && name.size() < kMaxFontNameLength) {
            name += text.left(kMaxFontNameLength);
        }
    }

    QColor ColorAt(int index) const { return index >= 0 && index < std::ssize(FColors) ? FColors[index] : QColor(); }

    // Builds the format afresh from the current group. CurrentFont adds an empty entry for a
    // number that the font table lacks, and the empty name then falls back to that of a default
    // TFont.
    QTextCharFormat CharFormat() {
        const TCharacterProps& props = FGroup.Character;
        const QString name = CurrentFont().Name.section(';', 0, 0).trimmed();
        QTextCharFormat format;
        format.setFontFamilies({name.isEmpty() ? TFont().Name.Wide() : name});
        // Half points become points: 21 gives 10.5. The clamp keeps the size above 0.
        format.setFontPointSize(std::clamp(props.HalfPoints, 1, kMaxHalfPoints) / 2.0);
        format.setFontWeight(props.Bold != 0 ? QFont::Bold : QFont::Normal);
        format.setFontItalic(props.Italic != 0);
        format.setFontUnderline(props.Underline != 0);
        format.setFontStrikeOut(props.StrikeOut != 0);
        format.setVerticalAlignment(VerticalAlignmentOf(props));
        // The default index of -1, entry 0 when it is automatic and an index past the table all
        // give an invalid colour, and the text keeps the default one.
        if (const QColor color = ColorAt(props.Color); color.isValid()) {
            format.setForeground(color);
        }
        // Index 0 means no highlight, even when entry 0 of the table holds a real colour.
        if (const QColor color = ColorAt(props.Highlight); color.isValid() && props.Highlight > 0) {
            format.setBackground(color);
        }
        return format;
    }

    // Paragraphs

    /// A paragraph begins with its first content, so that the mark of the last one does not add an empty one.
    void OpenParagraph() {
        if (!FOpenParagraph) {
            // The first paragraph uses the block that the cursor already stands in; only later
            // ones insert a block. The empty format keeps the new block from taking over margins
            // or list from the one before.
            if (std::exchange(FHasParagraph, true)) {
                FCursor.insertBlock({});
            }
            // Gives the block itself a format too, which sets the height of a line without text.
            FCursor.setBlockCharFormat(CharFormat());
            // Numbers stay as the text that stands in for them; a bullet is drawn by the list.
            const QString label = std::exchange(FLabel, {});
            FCursor.insertText(FBulleted ? QString() : label, CharFormat());
        }
        // Renewed at each piece of text, for input that ends without a paragraph mark: by then the
        // group that set the properties may be closed.
        FOpenParagraph = FGroup.Paragraph;
    }

    void CloseParagraph(const TParagraphProps& props) {
        // Comes before createList, because membership of a list is itself part of the block
        // format.
        FCursor.setBlockFormat(BlockFormat(props, FBulleted));
        if (FBulleted) {
            FCursor.createList(QTextListFormat::ListDisc);
        }
        // Must stay last: at the end of Read, props refers to the very value that is reset here.
        FOpenParagraph.reset();
    }

    TRtfLexer FLexer;
    QTextCursor FCursor;
    TGroup FGroup;
    // The saved states of the open groups, outermost first.
    std::vector<TGroup> FOuter;
    std::size_t FSkippedGroups = 0;  // open groups beyond the depth that is read

    int FCodePage = kChineseCodePage;
    int FDefaultFont = 0;
    // Keyed by the font numbers of the input, which may have gaps or be negative.
    std::map<int, TRtfFont> FFonts;
    std::vector<QColor> FColors;  // an invalid one is the automatic colour
    QColor FColor;

    QByteArray FBytes;
    int FFallbackLeft = 0;
    // The text of a list label, kept until the paragraph it belongs to opens.
    QString FLabel;
    bool FBulleted = false;
    bool FHasParagraph = false;
    std::optional<TParagraphProps> FOpenParagraph;  // as they were at its latest text
};

}  // namespace

// Looks at the very first bytes only; a blank or a byte order mark before the brace makes it
// false.
bool IsRtf(QByteArrayView bytes) {
    return bytes.startsWith("{\\rtf");
}

// Inserts at the start of the document and does not clear it first.
void ReadRtf(QByteArrayView rtf, QTextDocument& document) {
    TRtfReader(rtf, document).Read();
}

}  // namespace qv
