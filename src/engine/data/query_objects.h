// The queries that a template carries. A parameter takes its value from an expression or from the master's field of its
// name, and always travels bound: no value ever becomes SQL text.
#pragma once

#include "engine/data/data_set_object.h"

namespace qv {

class TQvQueryObject : public TQvDataSetObject {
public:
    TText BaseName() const override { return "Query"; }
    TSqlQuery& Query() const { return static_cast<TSqlQuery&>(*DataSet()); }

    /// Makes the parameter take the expression's value, converted to the type.
    void AssignParam(const TText& name, TFieldType type, const TText& expression);

    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) const override;

protected:
    TQvQueryObject(TDataFamily family, const TText& glyphName);
    void DefineProperties(TQvPropTable& table) const override;

private:
    void FillParams();
    TVariant EvaluateParam(const TText& expression);
    void LoadParams(TStream& stream);
    void SaveParams(TStream& stream) const;
    void EditSQL();
    void EditParams();
};

class TQvBDEQuery final : public TQvQueryObject {
public:
    static const TQvClass kClass;

    TQvBDEQuery() : TQvQueryObject(TDataFamily::BDE, "QV_BDEQUERY") {}
    const TQvClass& Class() const override { return kClass; }
};

class TQvADOQuery final : public TQvQueryObject {
public:
    static const TQvClass kClass;

    TQvADOQuery() : TQvQueryObject(TDataFamily::ADO, "QV_ADOQUERY") {}
    const TQvClass& Class() const override { return kClass; }

private:
    void DefineProperties(TQvPropTable& table) const override;
};

}  // namespace qv
