/*
 * Keeps connection settings as an ordered list of names and values and converts it from and to
 * connection strings, lines and alias settings. WithValues is the one scanner of connection
 * strings: FromString collects entries through it, and masking and restoring passwords rewrite
 * single values through it. A name may occur more than once in the list; Value searches from the
 * end, while Set removes all matches before it adds one. Names are matched through SameName, so
 * their spelling may differ between the sources.
 */
#include "platform/data/sql/connection_params.h"

#include <algorithm>

#include <QRegularExpression>
#include <QSettings>

#include "platform/data/field.h"
#include "platform/settings.h"

namespace qv {
namespace {

constexpr auto kAliasSettings = "Databases";
// Also the mark by which RestorePasswords knows a value that was not edited, so masking and
// restoring must use the same text.
constexpr auto kStars = "******";

// Takes copies because remove works in place. "User ID" and "userid" are the same name.
bool SameName(QString left, QString right) {
    return left.remove(' ').compare(right.remove(' '), Qt::CaseInsensitive) == 0;
}

bool IsAmong(const QStringList& names, const QString& name) {
    return std::ranges::any_of(names, [&](const QString& known) { return SameName(known, name); });
}

/// Reads the value that starts at the position, and moves on to the ";" that ends it.
QString ReadValue(const QString& text, qsizetype& position) {
    while (position < text.size() && text[position].isSpace()) {
        ++position;
    }
    QString quoted;
    if (position < text.size() && QStringView(u"\"'{").contains(text[position])) {
        const QChar closing = text[position] == '{' ? QChar('}') : text[position];
        for (++position; position < text.size(); ++position) {
            // Steps past the closing character and stops unless the same one follows, which is
            // then added once: {a}}b} gives a}b. Without a closing character the value runs to the
            // end of the text, any ";" included.
            if (text[position] == closing && (++position == text.size() || text[position] != closing)) {
                break;
            }
            quoted += text[position];
        }
    }
    const qsizetype start = position;
    while (position < text.size() && text[position] != ';') {
        ++position;
    }
    // Text between the closing quote and the ";" still belongs to the value: "a"b gives ab. Blanks
    // around unquoted text are dropped, those inside it stay.
    return quoted + text.mid(start, position - start).trimmed();
}

QString Quoted(QString value) {
    // Covers the values that ReadValue would otherwise alter or cut short. The value a;b"c is
    // written as "a;b""c", while a"b needs no quotes because a quote counts only at the start.
    static const QRegularExpression kNeedsQuotes(R"(^[\s"'{]|;|\s$)");
    return value.contains(kNeedsQuotes) ? '"' + value.replace('"', "\"\"") + '"' : value;
}

/// Providers put prefixes before the name, as in "Engine:Database Password".
bool IsPasswordName(const QString& name) {
    return IsNameOf(TConnectionKey::Password, name) || name.trimmed().endsWith("password", Qt::CaseInsensitive);
}

/// The value as it may be shown. An extended value is a connection string of its own.
QString ShownValue(const TConnectionParams::TEntry& entry) {
    if (IsNameOf(TConnectionKey::Extended, entry.Name)) {
        const auto inner = TConnectionParams::FromString(entry.Value).Entries();
        // One password inside hides the whole extended value, not just that part.
        return std::ranges::any_of(inner, IsPasswordName, &TConnectionParams::TEntry::Name) ? kStars : entry.Value;
    }
    // An empty password stays visible as empty, which shows that none is set.
    return IsPasswordName(entry.Name) && !entry.Value.isEmpty() ? kStars : entry.Value;
}

/// Replaces the values that `change` changes and leaves the rest of the text as it was written.
template <class TChange>
QString WithValues(QString text, TChange change) {
    for (qsizetype position = 0; position < text.size(); ++position) {
        const qsizetype equals = text.indexOf('=', position);
        if (equals < 0) {
            break;
        }
        // Pieces without "=" before the name are skipped by taking what follows the last ";": in
        // "a;b=1" the name is b.
        const QString name = text.mid(position, equals - position).section(';', -1).trimmed();
        position = equals + 1;
        const TConnectionParams::TEntry entry{name, ReadValue(text, position)};
        // Comparing first leaves the quotes and blanks of unchanged values alone.
        if (const QString changed = change(entry); changed != entry.Value) {
            const QString written = Quoted(changed);
            text.replace(equals + 1, position - equals - 1, written);
            // The new value may differ in length, so the position is set again to its end; the
            // loop then steps over the ";".
            position = equals + 1 + written.size();
        }
    }
    return text;
}

}  // namespace

TConnectionParams TConnectionParams::FromString(const QString& text) {
    TConnectionParams params;
    // Returns each value unchanged, so the scan only collects entries and its resulting text is
    // dropped. Empty values are kept, unlike in FromLines.
    WithValues(text, [&](const TEntry& entry) { return params.FEntries.emplace_back(entry).Value; });
    return params;
}

TConnectionParams TConnectionParams::FromLines(const QStringList& lines) {
    TConnectionParams params;
    for (const QString& line : lines) {
        // The value is all that follows the first "=", so a=b=c gives b=c. Quotes have no meaning
        // here, and a line without "=" or without a value is skipped.
        if (const QString value = line.section('=', 1).trimmed(); !value.isEmpty()) {
            params.FEntries.push_back({line.section('=', 0, 0).trimmed(), value});
        }
    }
    return params;
}

TConnectionParams TConnectionParams::FromAlias(const QString& alias) {
    const QStringList aliases = DatabaseAliases();
    const auto found = std::ranges::find_if(aliases, [&](const QString& known) { return SameName(known, alias); });
    if (found == aliases.end()) {
        throw EDatabaseError("未知的数据库别名'" + alias + "'");
    }
    const auto settings = OpenUserSettings(kAliasSettings);
    // Uses the name as the settings spell it, since the given alias may differ in case and blanks.
    settings->beginGroup(*found);
    TConnectionParams params;
    for (const QString& name : settings->childKeys()) {
        // The settings read a value with commas as a list.
        params.FEntries.push_back({name, settings->value(name).toStringList().join(',')});
    }
    return params;
}

QString TConnectionParams::ToString() const {
    QStringList parts;
    for (const TEntry& entry : FEntries) {
        parts << entry.Name + '=' + Quoted(entry.Value);
    }
    return parts.join(';');
}

QStringList TConnectionParams::ToLines() const {
    QStringList lines;
    for (const TEntry& entry : FEntries) {
        // Values go out without quotes, because FromLines reads the rest of the line as it stands.
        lines << entry.Name + '=' + entry.Value;
    }
    return lines;
}

QString TConnectionParams::Value(const QStringList& names) const {
    // The last entry counts even when it is empty, and across synonyms: "Server=a;Host=b" gives b
    // for the server's names.
    const auto found = std::find_if(FEntries.rbegin(), FEntries.rend(),
                                    [&](const TEntry& entry) { return IsAmong(names, entry.Name); });
    return found == FEntries.rend() ? QString() : found->Value;
}

void TConnectionParams::Set(const QStringList& names, const QString& value) {
    std::erase_if(FEntries, [&](const TEntry& entry) { return IsAmong(names, entry.Name); });
    if (!value.isEmpty()) {
        // names must not be empty here. The new entry goes to the end, where it also wins in
        // Value.
        FEntries.push_back({names.first(), value});
    }
}

void TConnectionParams::Merge(const TConnectionParams& other) {
    for (const TEntry& entry : other.FEntries) {
        // Replaces entries of the same name but not its synonyms: Host=b merged into Server=a
        // leaves both, and Value finds b as the later one. An empty value in the other removes the
        // entry here.
        Set({entry.Name}, entry.Value);
    }
}

const QStringList& NamesOf(TConnectionKey key) {
    // In the order of TConnectionKey.
    static const QStringList kNames[] = {
        {"Provider"},
        {"Driver"},
        {"Alias"},
        {"DSN", "ODBC DSN"},
        {"Data Source"},
        {"Server", "Host", "Server Name"},
        {"Port"},
        {"Database", "Initial Catalog", "Database Name", "Path"},
        {"User ID", "UID", "User", "User Name"},
        {"Password", "PWD"},
        {"Extended Properties"},
    };
    // The key's number is the row, so a new key needs its names at the same place in the table.
    return kNames[static_cast<int>(key)];
}

bool IsNameOf(TConnectionKey key, const QString& name) {
    return IsAmong(NamesOf(key), name);
}

QStringList DatabaseAliases() {
    QStringList aliases = OpenUserSettings(kAliasSettings)->childGroups();
    aliases.sort(Qt::CaseInsensitive);
    return aliases;
}

QString MaskPasswords(const QString& text) {
    return WithValues(text, ShownValue);
}

QString MaskPasswordLine(const QString& line) {
    const TConnectionParams::TEntry entry{line.section('=', 0, 0), line.section('=', 1)};
    return line.contains('=') ? entry.Name + '=' + ShownValue(entry) : line;
}

QString RestorePasswords(const QString& edited, const QString& original) {
    const TConnectionParams former = TConnectionParams::FromString(original);
    return WithValues(edited, [&](const TConnectionParams::TEntry& entry) {
        // A password is looked up under all its names: with "PWD=x" before, "Password=******"
        // becomes "Password=x". Other entries are looked up under their own name only.
        const bool isPlain = IsNameOf(TConnectionKey::Password, entry.Name);
        const QString kept = former.Value(isPlain ? NamesOf(TConnectionKey::Password) : QStringList(entry.Name));
        // Stars with nothing to restore stay as they are, and a newly typed password is kept.
        return entry.Value == kStars && !kept.isEmpty() ? kept : entry.Value;
    });
}

QString WithoutPassword(QString message, const QString& password) {
    // An empty search text would match at every position and fill the message with stars.
    return password.isEmpty() ? message : message.replace(password, kStars);
}

}  // namespace qv
