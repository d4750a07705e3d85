// The editor of a query's SQL text.
#pragma once

#include <QDialog>

#include "platform/string_list.h"

namespace qv {

class TSyntaxMemo;

class TQvDBSQLEditorForm final : public QDialog {
public:
    explicit TQvDBSQLEditorForm(const TStringList& lines);

    TStringList Lines() const;

private:
    void OpenFile();
    void SaveFile() const;

    TSyntaxMemo* FMemo;
};

}  // namespace qv
