// TSampleData collects the tables of a sample and writes them as the engine's JSON data document. All of it is made up.
#pragma once

#include <deque>
#include <initializer_list>
#include <random>
#include <span>

#include <QJsonArray>
#include <QString>
#include <QVariantList>

namespace qv::samples {

struct TFieldSpec {
    const char* Name;
    /// "string", "integer", "float" or "datetime".
    const char* Type = "string";
};

class TSampleTable {
public:
    TSampleTable(QString name, std::initializer_list<TFieldSpec> fields);

    void Add(const QVariantList& values);
    QJsonValue ToJson() const;

private:
    QString FName;
    QJsonArray FTitles;
    QJsonArray FRecords;
};

struct TProduct {
    const char* Name;
    const char* Model;
    const char* Unit;
    double Price;
};

class TSampleData {
public:
    TSampleTable& AddTable(const QString& name, std::initializer_list<TFieldSpec> fields);
    QByteArray ToJson() const;

    /// From `low` to `high`; the same series on every run and every machine.
    int Number(int low, int high);
    template <class List>
    const auto& Pick(const List& list) {
        return list[Number(0, static_cast<int>(std::size(list)) - 1)];
    }

private:
    std::deque<TSampleTable> FTables;
    std::minstd_rand FRandom;
};

std::span<const TProduct> Products();
std::span<const char* const> Customers();

}  // namespace qv::samples
