#include "platform/data/sql/sql_statement.h"

namespace qv {
namespace {

struct TEnclosure {
    QStringView Opening;
    QStringView Closing;
    bool IsComment;
};

// A doubled quote reads as two texts in a row, which comes to the same. "::" is a cast, not a parameter.
constexpr TEnclosure kEnclosures[] = {
    {u"'", u"'", false},   {u"\"", u"\"", false}, {u"`", u"`", false},  {u"[", u"]", false},
    {u"$$", u"$$", false}, {u"::", u"", false},   {u"--", u"\n", true}, {u"/*", u"*/", true},
};

const TEnclosure* EnclosureAt(QStringView rest) {
    for (const TEnclosure& enclosure : kEnclosures) {
        if (rest.startsWith(enclosure.Opening)) {
            return &enclosure;
        }
    }
    return nullptr;
}

/// The length of the ":name" that starts the text; 1 when no name follows the colon.
qsizetype ParamLength(QStringView rest) {
    qsizetype length = 1;
    while (length < rest.size() && (rest[length].isLetterOrNumber() || rest[length] == '_')) {
        ++length;
    }
    return length;
}

}  // namespace

TSqlStatement ParseStatement(const QString& sql) {
    TSqlStatement statement;
    for (QStringView rest = sql; !rest.isEmpty();) {
        qsizetype length = rest.front() == ':' ? ParamLength(rest) : 1;
        if (const TEnclosure* enclosure = EnclosureAt(rest)) {
            const qsizetype end = rest.indexOf(enclosure->Closing, enclosure->Opening.size());
            length = end < 0 ? rest.size() : end + enclosure->Closing.size();
            statement.Text += enclosure->IsComment ? QStringView(u" ") : rest.first(length);
        } else if (length > 1 || rest.front() == '?') {
            const TText numbered = "Param" + TText::Number(std::ssize(statement.ParamNames) + 1);
            statement.ParamNames.push_back(length > 1 ? TText(rest.sliced(1, length - 1)) : numbered);
            statement.Text += '?';
        } else {
            statement.Text += rest.front();
        }
        rest = rest.sliced(length);
    }
    if (statement.ParamNames.empty()) {
        statement.Text = sql;
    }
    return statement;
}

}  // namespace qv
