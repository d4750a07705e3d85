/*
 * Collects the samples' tables as JSON and supplies the products, customers and random numbers
 * they draw on. Fields are fixed when a table is added, records follow one by one, and ToJson
 * gathers everything at the end.
 */
#include "sample_data.h"

#include <utility>

#include <QJsonDocument>
#include <QJsonObject>

namespace qv::samples {

TSampleTable::TSampleTable(QString name, std::initializer_list<TFieldSpec> fields) : FName(std::move(name)) {
    for (const TFieldSpec& field : fields) {
        FTitles.append(QJsonObject{{"name", field.Name}, {"type", field.Type}, {"length", 0}});
    }
}

// Records carry no field names, so the values must come in the order of the titles.
void TSampleTable::Add(const QVariantList& values) {
    QStringList texts;
    for (const QVariant& value : values) {
        // A comma separates values, so one inside a value is escaped: "a,b" becomes "a\,b".
        texts.append(value.toString().replace(",", "\\,"));
    }
    FRecords.append(QJsonObject{{"values", texts.join(u',')}});
}

QJsonValue TSampleTable::ToJson() const {
    return QJsonObject{{"name", FName}, {"titles", FTitles}, {"records", FRecords}};
}

// Callers keep this reference while adding further tables, so FTables must not move its elements
// as it grows.
TSampleTable& TSampleData::AddTable(const QString& name, std::initializer_list<TFieldSpec> fields) {
    return FTables.emplace_back(name, fields);
}

QByteArray TSampleData::ToJson() const {
    QJsonArray tables;
    for (const TSampleTable& table : FTables) {
        tables.append(table.ToJson());
    }
    return QJsonDocument(QJsonObject{{"tables", tables}}).toJson();
}

// Both bounds are included: for 2 and 40 the remainder is 0 to 38. High must not be below low.
int TSampleData::Number(int low, int high) {
    return low + static_cast<int>(FRandom() % (high - low + 1));
}

std::span<const TProduct> Products() {
    static constexpr TProduct kProducts[] = {
        {"复印纸", "A4 80g", "箱", 168},      {"中性笔", "0.5mm 黑", "盒", 18.5}, {"档案盒", "A4 55mm", "个", 6.8},
        {"订书机", "12号 省力", "台", 32},    {"激光硒鼓", "QL-2612", "支", 215}, {"记账凭证纸", "240×140", "包", 24.6},
        {"移动硬盘", "2TB", "块", 469},       {"白板", "90×120cm", "块", 138},    {"碎纸机", "20L 静音", "台", 786},
        {"封箱胶带", "48mm×100m", "卷", 4.9}, {"计算器", "12位", "台", 45},       {"文件柜", "钢制四门", "组", 920},
    };
    return kProducts;
}

std::span<const char* const> Customers() {
    static constexpr const char* kCustomers[] = {
        "杭州远汀科技有限公司", "苏州澄禾精密机械厂",   "宁波海棠湾物流公司",
        "南京栖云建筑设计院",   "无锡朗川医疗器械公司", "合肥知行职业学校",
    };
    return kCustomers;
}

}  // namespace qv::samples
