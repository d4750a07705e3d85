// The records of the benchmark's ledger, shared by our job and by the yardstick so that both print the same texts.
#pragma once

#include <array>

#include <QString>

namespace bench {

inline constexpr int kRowHeight = 24;
inline constexpr std::array kColumnWidths = {70, 190, 160, 70, 90, 100};
inline constexpr std::array kColumnTitles = {"序号", "客户", "品名", "数量", "单价", "金额"};

struct TLedgerRecord {
    explicit TLedgerRecord(int index)
        : Number(index + 1),
          Customer(QString(kCities[index % kCities.size()]) + "商贸有限公司" + QString::number(index % 97)),
          Product(kProducts[index % kProducts.size()]),
          Quantity(index * 7 % 90 + 1),
          Price((index * 131 % 50'000 + 100) / 100.0) {}

    double Amount() const { return Quantity * Price; }

    int Number;
    QString Customer;
    QString Product;
    int Quantity;
    double Price;

private:
    static constexpr std::array kCities = {"北京", "上海", "广州", "深圳", "杭州", "成都", "武汉"};
    static constexpr std::array kProducts = {"复印纸", "激光打印机硒鼓", "中性笔", "档案盒", "办公转椅"};
};

}  // namespace bench
