// TQvDataSetObject: what the tables and queries of a template share. It owns the data set, finds its connection, and
// keeps the names of links until the objects that they mean have been read.
#pragma once

#include <memory>

#include "engine/data/data_iterator.h"
#include "model/control.h"
#include "platform/data/sql/sql_data_set.h"

namespace qv {

class TQvADODatabase;

/// A BDE data set names a database name or an alias, an ADO data set a connection object.
enum class TDataFamily { BDE, ADO };

class TQvDataSetObject : public TQvNonVisual {
public:
    TSqlDataSet* DataSet() const override { return FDataSet.get(); }
    TQvDBDataSet& Iterator() { return FIterator; }
    TDataFamily Family() const { return FFamily; }

    TText Database() const;
    /// Closes the data set.
    void SetDatabase(const TText& name);
    void SetActive(bool active);
    /// Filters unless the text is blank.
    void SetFilter(const TText& filter);
    TText MasterName() const;
    /// A name that means no data set leaves it without a master.
    void SetMasterName(const TText& name);

    void AfterLoad() override;
    /// The fields editor.
    void Edit() override;

protected:
    TQvDataSetObject(TDataFamily family, std::unique_ptr<TSqlDataSet> dataSet, const TText& glyphName);

    // A record is the head, the class's own fields, the state, and for a query its parameters.
    void LoadHead(TStream& stream);
    void SaveHead(TStream& stream) const;
    void LoadMasterName(TStream& stream);
    void LoadState(TStream& stream);
    void SaveState(TStream& stream) const;
    /// Links to the objects that are there so far, and opens the data set if it was stored open and can be.
    void ApplyStoredLinks();

    void RenameComponent() override;
    void DefineProperties(TQvPropTable& table) const override;

private:
    TSqlConnection& Connection();
    void ResolveDatabase();
    void LoadField(TStream& stream);

    const TDataFamily FFamily;
    const std::unique_ptr<TSqlDataSet> FDataSet;
    TDataSource FDataSource;
    TQvDBDataSet FIterator;
    TText FDatabase;
    TWeakRef<TQvADODatabase> FDatabaseObject;
    /// The name by which FDatabaseObject was found.
    TText FResolvedName;
    /// For a database name that is an alias of the settings.
    TSqlConnection FAliasConnection;
};

}  // namespace qv
