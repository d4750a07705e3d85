/*
 * Turns JSON text into tables of a builder. Each table object gives its columns in "titles" and
 * its rows in "records", where a row is one text, "values", that TValueSplitter cuts into items
 * for the fields in column order. Both entry points parse the document and meet in
 * LoadJSONTableObject. Errors are raised to the caller, and tables made before the error stay in
 * the builder.
 */
#include "model/data/json_import.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "model/data/cust_data_builder.h"
#include "platform/number_format.h"

namespace qv {
namespace {

constexpr int kDefaultStringSize = 100;

/// Splits the "values" of a record. Blanks belong to the values; a control character outside quotes ends one.
class TValueSplitter {
public:
    // Holds a view, not a copy, so the text must outlive the splitter.
    explicit TValueSplitter(const TText& text) : FRest(text.Bytes()) {}

    /// Fills the list in place, which keeps its storage from record to record.
    void Split(std::vector<TText>& items) {
        items.clear();
        for (SkipControls(); !FRest.empty(); SkipControls()) {
            items.push_back(TText::FromOwnedBytes(Take("\"") ? ReadQuoted() : ReadPlain()));
            SkipControls();
            if (Take(",") && FRest.empty()) {
                items.emplace_back();
            }
        }
    }

private:
    // The cast matters where char is signed: bytes from 0x80 up would be negative and count as
    // controls. FRest must not be empty.
    bool AtControl() const { return static_cast<unsigned char>(FRest.front()) < ' '; }

    void SkipControls() {
        while (!FRest.empty() && AtControl()) {
            FRest.remove_prefix(1);
        }
    }

    bool Take(std::string_view ascii) {
        const bool found = FRest.starts_with(ascii);
        FRest.remove_prefix(found ? ascii.size() : 0);
        return found;
    }

    void MoveCharacterTo(std::string& item) {
        if (Take("\\,")) {
            item += ',';
            return;
        }
        const std::size_t size = CharSizeAt(FRest, 0);
        item += FRest.substr(0, size);
        FRest.remove_prefix(size);
    }

    std::string ReadPlain() {
        std::string item;
        while (!FRest.empty() && FRest.front() != ',' && !AtControl()) {
            // The characters up to the next one that needs a look of its own go over at once.
            std::size_t run = 0;
            // Stops at a backslash only if a comma follows, and MoveCharacterTo then turns the
            // pair into a plain comma. Thus a\,b,c yields a,b and then c.
            while (run < FRest.size() && FRest[run] != ',' && static_cast<unsigned char>(FRest[run]) >= ' ' &&
                   !FRest.substr(run).starts_with("\\,")) {
                run += CharSizeAt(FRest, run);
            }
            item += FRest.substr(0, run);
            FRest.remove_prefix(run);
            if (!FRest.empty() && FRest.front() != ',' && !AtControl()) {
                MoveCharacterTo(item);
            }
        }
        return item;
    }

    /// Without a closing quote the item runs to the end.
    std::string ReadQuoted() {
        std::string item;
        // Take consumes a quote even when the item goes on. In a""b" the first quote is dropped,
        // the second is added as a character, and the last one, with no quote after it, closes the
        // item as a"b.
        while (!FRest.empty() && !(Take("\"") && !FRest.starts_with('"'))) {
            MoveCharacterTo(item);
        }
        return item;
    }

    std::string_view FRest;
};

// Numbers are accepted as well as strings, so a length may be 20 or "20". A missing key gives an
// empty text.
TText TextAt(const QJsonValue& object, QLatin1StringView key) {
    const QJsonValue value = object[key];
    return value.isString() ? TText(value.toString()) : TText(value.toVariant().toString());
}

QJsonArray ArrayAt(const QJsonValue& object, QLatin1StringView key) {
    const QJsonValue value = object[key];
    if (!value.isArray()) {
        throw EError(QStringLiteral("缺少数组\"%1\"").arg(key));
    }
    return value.toArray();
}

QJsonValue ParseDocument(const QString& document) {
    QJsonParseError error;
    const QJsonDocument parsed = QJsonDocument::fromJson(document.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        throw EError(QStringLiteral("第%1字节: %2").arg(error.offset).arg(error.errorString()));
    }
    // A root that is not an object becomes an empty one here, and ArrayAt then reports the missing
    // array.
    return parsed.object();
}

TFieldType JSONTypeToFieldType(const TText& type) {
    constexpr std::pair<const char*, TFieldType> kTypes[] = {
        {"integer", TFieldType::ftInteger}, {"float", TFieldType::ftFloat}, {"datetime", TFieldType::ftDateTime}};
    for (const auto& [name, fieldType] : kTypes) {
        if (SameText(type, name)) {
            return fieldType;
        }
    }
    return TFieldType::ftString;
}

using namespace Qt::StringLiterals;

// Every column must give its length, so a missing one is the likeliest fault of a document: say where it is.
int LengthOf(const TText& tableName, const QJsonValue& column) {
    try {
        return StrToInt(TextAt(column, "length"_L1));
    } catch (const EConvertError& error) {
        throw EConvertError(QStringLiteral("%1 (表%2, 列%3, \"length\")")
                                .arg(MessageOf(error), tableName.Wide(), TextAt(column, "name"_L1).Wide()));
    }
}

void OpenWithColumns(TDataSet& table, const TText& tableName, const QJsonArray& columns) {
    for (const QJsonValue column : columns) {
        const TFieldType type = JSONTypeToFieldType(TextAt(column, "type"_L1));
        const int length = LengthOf(tableName, column);
        // A string column of length 0 gets 100; other types keep the length as given.
        const bool needsSize = type == TFieldType::ftString && length < 1;
        table.FieldDefs.push_back({TextAt(column, "name"_L1), type, needsSize ? kDefaultStringSize : length});
    }
    table.Open();
    for (int i = 0; i < table.FieldCount(); ++i) {
        table.Field(i).SetDisplayLabel(TextAt(columns[i], "label"_L1));
    }
}

void LoadRecord(TDataSet& table, const TText& values, std::vector<TText>& items) {
    static const TText kNull = "null";
    TValueSplitter(values).Split(items);
    table.Append();
    for (int i = 0; i < table.FieldCount() && i < std::ssize(items); ++i) {
        // The quotes are gone by now, so a quoted "null" in any case also leaves its field unset.
        // Fields beyond the last item stay unset too, whereas an empty item is stored as an empty
        // text.
        if (!SameText(items[i], kNull)) {
            table.Field(i).SetValue(std::move(items[i]));
        }
    }
    table.Post();
}

void LoadJSONTableObject(TQvCustDataBuilder& builder, const TText& tableName, const QJsonValue& object) {
    // Both arrays are checked before CreateTable, so an object that lacks one leaves the builder
    // as it was.
    const QJsonArray columns = ArrayAt(object, "titles"_L1);
    const QJsonArray records = ArrayAt(object, "records"_L1);
    const TText name = tableName.IsEmpty() ? TextAt(object, "name"_L1) : tableName;
    TMemoryTable& table = builder.CreateTable(name);
    OpenWithColumns(table, name, columns);
    std::vector<TText> items;
    for (const QJsonValue record : records) {
        LoadRecord(table, TextAt(record, "values"_L1), items);
    }
}

}  // namespace

void LoadJSONTables(TQvCustDataBuilder& builder, const QString& document) {
    for (const QJsonValue table : ArrayAt(ParseDocument(document), "tables"_L1)) {
        LoadJSONTableObject(builder, {}, table);
    }
}

void LoadJSONTable(TQvCustDataBuilder& builder, const TText& tableName, const QString& document) {
    LoadJSONTableObject(builder, tableName, ParseDocument(document));
}

}  // namespace qv
