#include "platform/data/sql/sql_values.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QDateTime>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace qv {
namespace {

using enum TFieldType;

QVariant ToSqlMoment(TDateTime value, TFieldType type, bool asText) {
    const TDateParts parts = DecodeDateTime(value);
    const QDate date(parts.Year, parts.Month, parts.Day);
    const QTime time(parts.Hour, parts.Minute, parts.Second, parts.Millisecond);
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
        default: return ftWideString;
    }
}

struct TTypedValue {
    TVariant Value;
    TFieldType Type;
};

TTypedValue FromSqlValue(const QVariant& value) {
    if (value.isNull()) {
        return {TVariant::Null(), ftUnknown};
    }
    const TFieldType type = TypeOf(value.metaType());
    switch (type) {
        case ftBoolean: return {value.toBool(), type};
        case ftInteger:
            if (const double number = value.toDouble(); number == std::clamp<double>(number, INT32_MIN, INT32_MAX)) {
                return {value.toInt(), type};
            }
            return {TText(value.toString()), ftLargeint};  // as text, so that no digit is lost
        case ftFloat: return {value.toDouble(), type};
        case ftDate: return {FromSqlMoment(value.toDate(), {0, 0}), type};
        case ftTime: return {FromSqlMoment({1899, 12, 30}, value.toTime()), type};
        case ftDateTime: {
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
        return left == ftFloat || right == ftFloat ? ftFloat : ftLargeint;
    }
    return left == ftBlob || right == ftBlob ? ftBlob : ftWideString;
}

TFieldType ColumnType(TFieldType declared, TFieldType found) {
    const bool keptAsInteger = found == ftInteger && (declared == ftBoolean || declared == ftFloat);
    return found == ftUnknown || keptAsInteger ? declared : found;
}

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

}  // namespace

QVariant ToSqlValue(const TSqlArgument& argument, bool datesAsText) {
    const TVariant& value = argument.Value;
    switch (value.Kind()) {
        case TVariantKind::Boolean: return value.ToBoolean();
        case TVariantKind::Integer: return value.ToInteger();
        case TVariantKind::Double: return value.ToDouble();
        case TVariantKind::DateTime: return ToSqlMoment(value.ToDateTime(), argument.DataType, datesAsText);
        case TVariantKind::Text:
            if (argument.DataType == ftBlob) {
                return QByteArray::fromStdString(value.ToText().Bytes());
            }
            // A null string would go out as NULL.
            return value.ToText().IsEmpty() ? QString("") : value.ToText().Wide();
        default: return QVariant(QMetaType(QMetaType::QString));
    }
}

TSqlRows ReadRows(QSqlQuery& query) {
    TSqlRows rows;
    const QSqlRecord declared = query.record();
    std::vector<TFieldType> found(declared.count(), ftUnknown);
    while (query.isSelect() && query.next()) {
        std::vector<TVariant>& record = rows.Records.emplace_back();
        record.reserve(found.size());
        for (int column = 0; column < declared.count(); ++column) {
            TTypedValue cell = FromSqlValue(query.value(column));
            found[column] = Widened(found[column], cell.Type);
            record.push_back(std::move(cell.Value));
        }
    }
    for (int column = 0; column < declared.count(); ++column) {
        const QSqlField field = declared.field(column);
        rows.Columns.push_back(
            {UniqueName(rows.Columns, TText(field.name())), ColumnType(TypeOf(field.metaType()), found[column])});
    }
    return rows;
}

}  // namespace qv
