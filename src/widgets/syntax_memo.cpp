/*
 * Colours script or SQL text line by line and shows an error message in a bar under the text. The
 * highlighter finds tokens with one expression built from a language table, and carries a comment
 * that is still open to the next line through the block state. The bar lies in a bottom margin
 * taken from the viewport, so PlaceErrorBar has to run whenever the message or the size changes.
 * Any change of the text clears the message.
 */
#include "widgets/syntax_memo.h"

#include <algorithm>

#include <QLabel>
#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QTextBlock>

#include "platform/graphics/font_resolver.h"

namespace qv {
namespace {

constexpr int kTabColumns = 4;

// All four are regular expressions.
struct TLanguage {
    const char* Keywords;
    const char* LineComment;
    const char* CommentOpen;
    const char* CommentClose;
};

constexpr TLanguage kPascalScript{
    "and|begin|break|continue|do|downto|else|end|exit|false|for|goto|if|mod|not|or|repeat|then|to|true|until|while",
    "//", R"(\{)", R"(\})"};
constexpr TLanguage kSql{
    "all|and|as|asc|avg|between|by|case|count|cross|delete|desc|distinct|else|end|exists|from|full|group|having|in|"
    "inner|insert|into|is|join|left|like|limit|max|min|not|null|on|or|order|outer|right|select|set|sum|then|top|union|"
    "update|values|when|where|with",
    "--", R"(/\*)", R"(\*/)"};

class THighlighter final : public QSyntaxHighlighter {
public:
    // The five capturing groups must stay in the order of TToken, because the number of the group
    // that matched is cast to it. A capturing group inside a language's expressions would shift
    // the numbers. The leftmost match wins, so in 'a//b' the string is found first and its slashes
    // start no comment.
    THighlighter(const TLanguage& language, QTextDocument* document)
        : QSyntaxHighlighter(document),
          FToken(QString(R"((%1)|(%2.*)|('[^']*'?)|(\$[0-9a-f]+|\b\d+(?:\.\d+)?)|\b(%3)\b)")
                     .arg(language.CommentOpen, language.LineComment, language.Keywords),
                 QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption),
          FCommentClose(language.CommentClose) {}

protected:
    void highlightBlock(const QString& line) override {
        // Set first, as MarkComment may change it. The first line has a previous state of -1,
        // which counts as code.
        setCurrentBlockState(kInCode);
        qsizetype position = previousBlockState() == kInComment ? MarkComment(line, 0, 0) : 0;
        // A match takes at least one character, so the position moves on and the loop ends. An
        // empty line has no match and keeps the state set above.
        for (auto match = FToken.match(line, position); match.hasMatch(); match = FToken.match(line, position)) {
            const auto token = static_cast<TToken>(match.lastCapturedIndex());
            if (token == TToken::CommentOpen) {
                position = MarkComment(line, match.capturedStart(), match.capturedEnd());
            } else {
                position = match.capturedEnd();
                Mark(token, match.capturedStart(), position);
            }
        }
    }

private:
    // The groups of FToken.
    enum class TToken { CommentOpen = 1, Comment, String, Number, Keyword };
    static constexpr int kInCode = 0;
    static constexpr int kInComment = 1;

    /// Answers where the comment ends in this line.
    qsizetype MarkComment(const QString& line, qsizetype start, qsizetype searchFrom) {
        const QRegularExpressionMatch close = FCommentClose.match(line, searchFrom);
        setCurrentBlockState(close.hasMatch() ? kInCode : kInComment);
        const qsizetype end = close.hasMatch() ? close.capturedEnd() : line.size();
        Mark(TToken::Comment, start, end);
        return end;
    }

    void Mark(TToken token, qsizetype start, qsizetype end) {
        QTextCharFormat format;
        if (token == TToken::Keyword) {
            format.setFontWeight(QFont::Bold);
            format.setForeground(Qt::darkBlue);
        } else if (token == TToken::Comment) {
            format.setForeground(Qt::darkGreen);
        } else {
            format.setForeground(token == TToken::String ? Qt::darkRed : Qt::blue);
        }
        setFormat(static_cast<int>(start), static_cast<int>(end - start), format);
    }

    QRegularExpression FToken;
    QRegularExpression FCommentClose;
};

}  // namespace

TSyntaxMemo::TSyntaxMemo(TSyntax syntax, QWidget* parent) : QPlainTextEdit(parent), FErrorBar(new QLabel(this)) {
    setLineWrapMode(NoWrap);
    setFont(ToQFont(TFont("Courier New", 10).ToLogFont()));
    // Measured after setFont, as the width of a space depends on the font.
    setTabStopDistance(kTabColumns * fontMetrics().horizontalAdvance(' '));
    // The document becomes the highlighter's parent and deletes it.
    new THighlighter(syntax == TSyntax::SQL ? kSql : kPascalScript, document());

    FErrorBar->setTextFormat(Qt::PlainText);
    FErrorBar->setWordWrap(true);
    FErrorBar->setStyleSheet("background: maroon; color: white; padding: 2px");
    FErrorBar->hide();
    connect(this, &QPlainTextEdit::textChanged, FErrorBar, [this] { ShowErrorMessage({}); });
}

void TSyntaxMemo::SetCaret(int line, int column) {
    const QTextBlock block = document()->findBlockByNumber(std::clamp(line, 1, blockCount()) - 1);
    QTextCursor caret(block);
    // The length of a block counts its separator, so the caret can stand behind the last
    // character: in "abc" column 99 is held to 4, which is offset 3.
    caret.setPosition(block.position() + std::clamp(column, 1, block.length()) - 1);
    setTextCursor(caret);
}

void TSyntaxMemo::ShowErrorMessage(const QString& message) {
    FErrorBar->setText(message);
    FErrorBar->setVisible(!message.isEmpty());
    PlaceErrorBar();
}

QString TSyntaxMemo::ErrorMessage() const {
    return FErrorBar->text();
}

void TSyntaxMemo::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    PlaceErrorBar();
}

void TSyntaxMemo::PlaceErrorBar() {
    // isHidden tells whether the bar itself was hidden. isVisible would also be false while the
    // memo is not on screen yet, and a message set by then would get no room.
    const int height = FErrorBar->isHidden() ? 0 : FErrorBar->heightForWidth(viewport()->width());
    // A new margin resizes the viewport, which leads back here through resizeEvent. That second
    // pass finds the height in place and leaves the margins alone.
    if (viewportMargins().bottom() != height) {
        setViewportMargins(0, 0, 0, height);
    }
    // Read after the margins are set, so that the bar lands in the strip just freed below the
    // text.
    const QRect text = viewport()->geometry();
    FErrorBar->setGeometry(text.x(), text.y() + text.height(), text.width(), height);
}

}  // namespace qv
