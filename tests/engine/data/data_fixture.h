// A small shop in a SQLite file, and a report with a data page whose connection "Db" reaches it.
#pragma once

#include <gtest/gtest.h>

#include "engine/data/database_objects.h"
#include "engine/data/query_objects.h"
#include "engine/data/table_objects.h"
#include "model/report.h"
#include "model/report_context.h"
#include "support/scripted_prompts.h"
#include "support/test_support.h"

namespace qv::test {

/// Makes and fills the tables orders and items, in SQL that every database of the tests takes.
extern const char* const kShopSql;

class TDataFixture : public testing::Test {
protected:
    using TProps = std::vector<std::pair<TText, TVariant>>;

    TDataFixture();

    TQvReport& Page() const { return Report.GetPage(0); }
    template <class TObject>
    TObject& Add(const TText& name, const TProps& props = {}) {
        auto& object = static_cast<TObject&>(Page().AddObject(std::make_unique<TObject>()));
        object.SetPropValue("Name", name);
        for (const auto& [property, value] : props) {
            object.SetPropValue(property, value);
        }
        return object;
    }
    template <class TObject = TQvDataSetObject>
    TObject& Get(const TText& name) const {
        return dynamic_cast<TObject&>(*Report.FindObject(name));
    }
    TQvADOQuery& AddQuery(const TText& name, const TText& sql);
    TQvADOTable& AddTable(const TText& name, const TText& table);

    QByteArray Saved();
    void SaveAndLoad();
    /// Prepares the report and gives the rows of all pages, their cells joined by "|".
    QStringList PrintedRows();
    /// The field's values in all records, joined by ",".
    TText Column(const TText& objectName, const TText& field) const;
    /// What the database's own shell answers, line by line.
    QStringList AskSqlite(const QString& sql) const;

    TTempFolder Folder;
    const QString File = Folder.File("shop.db");
    TScriptedPrompts User;
    TQvReport Report;

private:
    TRunModeGuard FDesigning{false};
    TCurReportGuard FCurrent{&Report};
};

}  // namespace qv::test
