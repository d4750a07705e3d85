// The connections that a template carries. The BDE family names an alias or a driver and lists its parameters; the ADO
// family has a connection string. Passwords read as stars except to the scripts of a report that is being prepared.
#pragma once

#include "model/control.h"
#include "platform/data/sql/sql_connection.h"

namespace qv {

class TQvDatabaseObject : public TQvNonVisual {
public:
    TText BaseName() const override { return "Database"; }
    TSqlConnection& Connection() { return FConnection; }
    bool Connected() const { return FConnection.Connected(); }
    void SetConnected(bool connected) { FConnection.SetConnected(connected); }

    /// Asks for user and password on connecting.
    bool LoginPrompt = false;

protected:
    explicit TQvDatabaseObject(const TText& glyphName);

    virtual TConnectionParams ConnectionParams() const = 0;
    bool MayShowPasswords() const;
    /// Changes a setting that the connection rests on, which ends the connection.
    template <class TValue>
    void ChangeSetting(TValue& setting, const TValue& value) {
        if (setting != value) {
            SetConnected(false);
            setting = value;
        }
    }
    void DefineProperties(TQvPropTable& table) const override;

private:
    TConnectionParams ParamsAfterLogin() const;

    TSqlConnection FConnection;
};

class TQvBDEDatabase final : public TQvDatabaseObject {
public:
    static const TQvClass kClass;

    TQvBDEDatabase() : TQvDatabaseObject("QV_BDEDB") {}
    const TQvClass& Class() const override { return kClass; }

    /// An alias and a driver exclude each other.
    void SetAliasName(const TText& name);
    void SetDriverName(const TText& name);
    /// Lines of "name=value", which override the alias's. Stars keep the password that is there.
    void SetParams(const TStringList& lines);

    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) const override;

    /// The name by which tables and queries ask for this connection.
    TText DatabaseName;

private:
    TConnectionParams ConnectionParams() const override;
    void DefineProperties(TQvPropTable& table) const override;
    TStringList AliasDefaults() const;
    void EditDatabaseParams();

    TText FAliasName;
    TText FDriverName;
    TStringList FParams;
};

class TQvADODatabase final : public TQvDatabaseObject {
public:
    static const TQvClass kClass;

    TQvADODatabase();
    const TQvClass& Class() const override { return kClass; }

    /// Stars keep the password that is there.
    void SetConnectionString(const TText& text);

    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) const override;

    /// Connects with the host's AppConnString, if there is one. That string is never kept, so never stored.
    bool AlwaysUseAppConnString;

private:
    TConnectionParams ConnectionParams() const override;
    void DefineProperties(TQvPropTable& table) const override;
    void EditConnectionString();

    TText FConnectionString;
};

/// The database of the user's document that has this DatabaseName, or none.
TQvBDEDatabase* FindBDEDatabase(const TQvView& user, const TText& databaseName);
/// The aliases of the settings and the database names of the user's document, sorted.
TStringList BDEDatabaseNames(const TQvView& user);

}  // namespace qv
