/*
 * Converts values between the data sets and Qt's SQL classes. On the way out ToSqlValue turns an
 * argument into the QVariant that suits the driver; on the way in ReadRows copies a whole result
 * and settles the type of each column from its cells and its declaration. Exact decimals are
 * checked as text first and become a number only where no digit can be lost. Nothing is kept
 * between calls.
 */
#include "platform/data/sql/sql_values.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

#include <QDateTime>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include "platform/data/sql/sql_drivers.h"

namespace qv {
namespace {

using enum TFieldType;

// An explicit type decides what is sent. With another type, such as ftUnknown, a value without a
// time of day goes as a date: 2.0 gives 1900-01-01, while 2.5 gives 1900-01-01 12:00:00. An
// ftDateTime at midnight stays a moment.
QVariant ToSqlMoment(TDateTime value, TFieldType type, bool asText) {
    const TDateParts parts = DecodeDateTime(value);
    const QDate date(parts.Year, parts.Month, parts.Day);
    const QTime time(parts.Hour, parts.Minute, parts.Second, parts.Millisecond);
    // Milliseconds are written only when there are some, so whole seconds keep the shorter form.
    const QString timeText = time.toString(parts.Millisecond != 0 ? Qt::ISODateWithMs : Qt::ISODate);
    if (type == ftTime) {
        return asText ? QVariant(timeText) : time;
    }
    if (type == ftDate || (type != ftDateTime && value.Days == std::trunc(value.Days))) {
        return asText ? QVariant(date.toString(Qt::ISODate)) : date;
    }
    return asText ? QVariant(date.toString(Qt::ISODate) + ' ' + timeText) : QDateTime(date, time);
}

TVariant FromSqlMoment(QDate date, QTime time) {
    const auto moment = TryEncodeDateTime(
        {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second(), time.msec()});
    // A moment that cannot be encoded reads as null instead of making the whole result fail.
    return moment ? TVariant(*moment) : TVariant::Null();
}

TFieldType TypeOf(QMetaType type) {
    switch (type.id()) {
        case QMetaType::Bool: return ftBoolean;
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong: return ftInteger;
        case QMetaType::Float:
        case QMetaType::Double: return ftFloat;
        case QMetaType::QDate: return ftDate;
        case QMetaType::QTime: return ftTime;
        case QMetaType::QDateTime: return ftDateTime;
        case QMetaType::QByteArray: return ftBlob;
        // Whatever has no case of its own is carried as text.
        default: return ftWideString;
    }
}

struct TTypedValue {
    TVariant Value;
    TFieldType Type;
};

TTypedValue FromSqlValue(const QVariant& value) {
    if (value.isNull()) {
        // ftUnknown lets Widened pass over the cell, so nulls have no say in the type of a column.
        return {TVariant::Null(), ftUnknown};
    }
    const TFieldType type = TypeOf(value.metaType());
    switch (type) {
        case ftBoolean: return {value.toBool(), type};
        case ftInteger:
            // The value equals its clamped self only within 32 bits: 2147483647 stays an integer,
            // 3000000000 goes on to the text below.
            if (const double number = value.toDouble(); number == std::clamp<double>(number, INT32_MIN, INT32_MAX)) {
                return {value.toInt(), type};
            }
            return {TText(value.toString()), ftLargeint};  // as text, so that no digit is lost
        case ftFloat: return {value.toDouble(), type};
        case ftDate: return {FromSqlMoment(value.toDate(), {0, 0}), type};
        // 30 December 1899 is day zero of a TDateTime, so only the time of day remains in the
        // value.
        case ftTime: return {FromSqlMoment({1899, 12, 30}, value.toTime()), type};
        case ftDateTime: {
            // TDateTime has no time zone, so a moment in UTC or with an offset is brought to local
            // time before its parts are taken.
            const QDateTime local = value.toDateTime().toLocalTime();
            return {FromSqlMoment(local.date(), local.time()), type};
        }
        case ftBlob: return {TText::FromOwnedBytes(value.toByteArray().toStdString()), type};
        default: return {TText(value.toString()), type};
    }
}

/// The type that holds the values of both.
TFieldType Widened(TFieldType left, TFieldType right) {
    if (left == right || right == ftUnknown) {
        return left;
    }
    if (left == ftUnknown) {
        return right;
    }
    const auto isNumber = [](TFieldType type) { return type == ftInteger || type == ftLargeint || type == ftFloat; };
    if (isNumber(left) && isNumber(right)) {
        // Integers that differ only in size widen to ftLargeint; one ftFloat among them makes the
        // column ftFloat.
        return left == ftFloat || right == ftFloat ? ftFloat : ftLargeint;
    }
    // Kinds that do not mix, such as a number and a date, meet as text, or as bytes if either is a
    // blob.
    return left == ftBlob || right == ftBlob ? ftBlob : ftWideString;
}

// The cells outrank the declaration, so a declared integer column that holds 3000000000 becomes
// ftLargeint. The declaration stands when there are no rows or only nulls, and when a boolean or
// float column delivered plain integers, as a database that stores 1.0 as 1 does.
TFieldType ColumnType(TFieldType declared, TFieldType found) {
    const bool keptAsInteger = found == ftInteger && (declared == ftBoolean || declared == ftFloat);
    return found == ftUnknown || keptAsInteger ? declared : found;
}

// Column names must differ even without regard to case. Three columns called ID become ID, ID_1
// and ID_2; a number that is already taken is skipped.
TText UniqueName(const std::vector<TFieldDef>& columns, const TText& wanted) {
    const auto isTaken = [&](const TText& name) {
        return std::ranges::any_of(columns, [&](const TFieldDef& column) { return SameText(column.Name, name); });
    };
    TText name = wanted;
    for (int number = 1; isTaken(name); ++number) {
        name = wanted + "_" + TText::Number(number);
    }
    return name;
}

bool IsDigit(char byte) {
    return byte >= '0' && byte <= '9';
}

/// The decimal as a 64-bit integer or a double where that holds every digit, else as its text.
QVariant DatabaseNumber(const std::string& literal) {
    const char* const begin = literal.data();
    const char* const end = begin + literal.size();
    const char* const mantissaEnd = std::find_if(begin, end, [](char byte) { return byte == 'e' || byte == 'E'; });
    if (mantissaEnd == end && literal.find('.') == std::string::npos) {
        std::int64_t integer = 0;
        // An integer beyond 64 bits fails here and goes on to the double: 100000000000000000000
        // has one significant digit and fits there, 9223372036854775808 has 19 and stays text.
        if (const auto [parsed, error] = std::from_chars(begin, end, integer); error == std::errc() && parsed == end) {
            return static_cast<qlonglong>(integer);
        }
    }
    // A double holds any decimal of up to 15 significant digits and gives the same digits back.
    constexpr int kDoubleDigits = 15;
    std::string digits;
    std::copy_if(begin, mantissaEnd, std::back_inserter(digits), IsDigit);
    const std::size_t first = digits.find_first_not_of('0');
    // Zeros at either end do not count. "0.00120" gives the digits 000120, with the first nonzero
    // at 3 and the last at 4, hence 2 significant ones. A plain zero has none.
    const std::size_t significant = first == std::string::npos ? 0 : digits.find_last_not_of('0') - first + 1;
    double number = 0;
    // An exponent out of a double's range, as in "1e400", is reported as an error, and the literal
    // goes out as text.
    if (const auto [parsed, error] = std::from_chars(begin, end, number);
        significant <= kDoubleDigits && error == std::errc() && parsed == end && std::isfinite(number)) {
        return number;
    }
    return QString::fromLatin1(literal);
}

}  // namespace

bool IsExactDecimal(TFieldType type) {
    return type == ftBCD || type == ftFMTBcd || type == ftCurrency;
}

// Accepts an optional sign, digits with at most one point, and an optional exponent. ".5" and "5."
// pass; "-", "1,5" and "1e" do not. The digits are returned as typed, less surrounding blanks and
// a leading plus, which std::from_chars in DatabaseNumber would refuse.
std::optional<TText> DecimalLiteral(const TText& text) {
    std::string literal = text.Trimmed().Bytes();
    if (literal.starts_with('+')) {
        literal.erase(0, 1);
    }
    std::size_t at = literal.starts_with('-') ? 1 : 0;
    const auto skipDigits = [&] {
        const std::size_t from = at;
        while (at < literal.size() && IsDigit(literal[at])) {
            ++at;
        }
        return at - from;
    };
    std::size_t mantissaDigits = skipDigits();
    if (at < literal.size() && literal[at] == '.') {
        ++at;
        mantissaDigits += skipDigits();
    }
    // Counted on both sides of the point, so one side may be empty but not both.
    if (mantissaDigits == 0) {
        return std::nullopt;
    }
    if (at < literal.size() && (literal[at] == 'e' || literal[at] == 'E')) {
        ++at;
        if (at < literal.size() && (literal[at] == '+' || literal[at] == '-')) {
            ++at;
        }
        if (skipDigits() == 0) {
            return std::nullopt;
        }
    }
    // The scan must have reached the end: "12 kg" stops after the 2 and is no decimal.
    return at == literal.size() ? std::optional(TText::FromOwnedBytes(std::move(literal))) : std::nullopt;
}

// The kind of the value chooses the conversion, and the argument's type only refines moments and
// texts. A text with a decimal type that is no decimal literal is sent unchanged, which leaves the
// verdict to the database.
QVariant ToSqlValue(const TSqlArgument& argument, const TSqlDriver& driver) {
    const TVariant& value = argument.Value;
    switch (value.Kind()) {
        case TVariantKind::Boolean: return value.ToBoolean();
        case TVariantKind::Integer: return value.ToInteger();
        case TVariantKind::Double: return value.ToDouble();
        case TVariantKind::DateTime: return ToSqlMoment(value.ToDateTime(), argument.DataType, driver.BindsDatesAsText);
        case TVariantKind::Text:
            if (argument.DataType == ftBlob) {
                return QByteArray::fromStdString(value.ToText().Bytes());
            }
            if (IsExactDecimal(argument.DataType)) {
                if (const std::optional<TText> literal = DecimalLiteral(value.ToText())) {
                    return driver.BindsDecimalsAsNumbers ? DatabaseNumber(literal->Bytes())
                                                         : QString::fromLatin1(literal->Bytes());
                }
            }
            // A null string would go out as NULL.
            return value.ToText().IsEmpty() ? QString("") : value.ToText().Wide();
        // A null QVariant that still has a type; it is bound as NULL.
        default: return QVariant(QMetaType(QMetaType::QString));
    }
}

TSqlRows ReadRows(QSqlQuery& query) {
    TSqlRows rows;
    const QSqlRecord declared = query.record();
    std::vector<TFieldType> found(declared.count(), ftUnknown);
    // A statement that yields no result set skips the loop and leaves Records empty.
    while (query.isSelect() && query.next()) {
        std::vector<TVariant>& record = rows.Records.emplace_back();
        record.reserve(found.size());
        for (int column = 0; column < declared.count(); ++column) {
            TTypedValue cell = FromSqlValue(query.value(column));
            found[column] = Widened(found[column], cell.Type);
            record.push_back(std::move(cell.Value));
        }
    }
    // Types are settled only after the last row, since any cell may still widen its column.
    // Definitions are added in column order, so they line up with the values in each record.
    for (int column = 0; column < declared.count(); ++column) {
        const QSqlField field = declared.field(column);
        rows.Columns.push_back(
            {UniqueName(rows.Columns, TText(field.name())), ColumnType(TypeOf(field.metaType()), found[column])});
    }
    return rows;
}

}  // namespace qv
