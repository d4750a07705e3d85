// What a database connection is told: named values that come from a connection string, from lines of "name=value" or
// from an alias in the settings. docs/databases.md lists the names.
#pragma once

#include <vector>

#include <QString>
#include <QStringList>

namespace qv {

/// Names compare without regard to case and blanks; the last value of a name holds.
class TConnectionParams {
public:
    struct TEntry {
        QString Name;
        QString Value;
    };

    /// "name=value;...". A value in quotes or braces may hold ";", and its closing character written twice.
    static TConnectionParams FromString(const QString& text);
    static TConnectionParams FromLines(const QStringList& lines);
    /// Raises EDatabaseError when the settings have no such alias.
    static TConnectionParams FromAlias(const QString& alias);

    QString ToString() const;
    QStringList ToLines() const;

    const std::vector<TEntry>& Entries() const { return FEntries; }
    /// The value under any of the names.
    QString Value(const QStringList& names) const;
    /// Replaces the values under all of the names by one under the first; an empty value only removes them.
    void Set(const QStringList& names, const QString& value);
    /// Adds the other's entries, which override these.
    void Merge(const TConnectionParams& other);

private:
    std::vector<TEntry> FEntries;
};

/// The names under which one setting may be given, the usual one first.
enum class TConnectionKey { Provider, Driver, Alias, Dsn, Source, Server, Port, Database, User, Password, Extended };
const QStringList& NamesOf(TConnectionKey key);
/// True when the name stands for the key.
bool IsNameOf(TConnectionKey key, const QString& name);

/// The aliases of the settings, sorted.
QStringList DatabaseAliases();

/// A connection string, or one line of parameters, with stars for each password.
QString MaskPasswords(const QString& text);
QString MaskPasswordLine(const QString& line);
/// Puts the passwords of `original` back where `edited` still has the stars.
QString RestorePasswords(const QString& edited, const QString& original);
/// The message with stars wherever it quotes the password.
QString WithoutPassword(QString message, const QString& password);

}  // namespace qv
