// The tables that a template carries. The two families differ only in how they name their database.
#pragma once

#include "engine/data/data_set_object.h"

namespace qv {

class TQvTableObject : public TQvDataSetObject {
public:
    TText BaseName() const override { return "Table"; }
    TSqlTable& Table() const { return static_cast<TSqlTable&>(*DataSet()); }

    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) const override;

protected:
    TQvTableObject(TDataFamily family, const TText& glyphName);
    void DefineProperties(TQvPropTable& table) const override;

private:
    void EditMasterFields();
};

class TQvBDETable final : public TQvTableObject {
public:
    static const TQvClass kClass;

    TQvBDETable() : TQvTableObject(TDataFamily::BDE, "QV_BDETABLE") {}
    const TQvClass& Class() const override { return kClass; }
};

class TQvADOTable final : public TQvTableObject {
public:
    static const TQvClass kClass;

    TQvADOTable() : TQvTableObject(TDataFamily::ADO, "QV_ADOTABLE") {}
    const TQvClass& Class() const override { return kClass; }
};

}  // namespace qv
