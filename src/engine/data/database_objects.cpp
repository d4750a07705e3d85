/*
 * Holds the connections that a template carries and finds the BDE ones by name for tables and
 * queries. A connection gets its parameters from a callback: ParamsAfterLogin takes them from the
 * derived class, expands them and, if wanted, asks for a login. Alias, driver, parameter lines and
 * connection string change through ChangeSetting, which disconnects first, so the loaders and
 * editors set the connected state as their last step. Text shown with masked passwords can be
 * handed back, and the setters then put the kept passwords in again.
 */
#include "engine/data/database_objects.h"

#include <algorithm>

#include "engine/data/data_links.h"
#include "engine/data/editors/connection_forms.h"
#include "model/data/variants.h"
#include "model/designer_link.h"
#include "model/report.h"
#include "model/report_context.h"
#include "model/script_binding.h"
#include "platform/data/sql/sql_drivers.h"
#include "platform/stream.h"

namespace qv {
namespace {

constexpr int kLastVersionWithoutAppFlag = 13;
/// A host's string of this size or less stands for none.
constexpr std::size_t kMaxBlankAppString = 2;

TStringList ToLines(const QStringList& texts) {
    TStringList lines;
    for (const QString& text : texts) {
        lines.Add(TText(text));
    }
    return lines;
}

// Keeps the number and order of the lines, so a position in the result is also the position of the
// original. SetParams relies on this.
TStringList Masked(const TStringList& lines) {
    TStringList masked;
    for (const TText& line : lines) {
        masked.Add(TText(MaskPasswordLine(line.Wide())));
    }
    return masked;
}

/// Empty when the host has set none.
TText AppConnString() {
    // An evaluation that raises counts as no string, so callers need only test for empty. A result
    // of size 2 is dropped as well, while one of size 3 is returned.
    try {
        const TText text = ReportParser().Evaluate(kAppConnStringVariable).ToText();
        return text.Size() > kMaxBlankAppString ? text : TText();
    } catch (const EError&) {
        return {};
    }
}

// A user without a report falls back on the current one, and with neither the list is empty. All
// pages of the top report are searched, so a database on one page serves data sets on another. The
// pointers still belong to the pages.
std::vector<TQvBDEDatabase*> BDEDatabasesOf(const TQvView& user) {
    std::vector<TQvBDEDatabase*> databases;
    TQvReport* own = user.Report ? user.Report : CurReport();
    for (const TQvReport* page : own ? own->TopReport().GetAllPages() : std::vector<TQvReport*>()) {
        for (const auto& view : page->Objects) {
            auto* database = dynamic_cast<TQvBDEDatabase*>(view.get());
            if (database && !database->DatabaseName.IsEmpty()) {
                databases.push_back(database);
            }
        }
    }
    return databases;
}

}  // namespace

// Case is ignored, and of several databases with the same name the first in page order wins.
TQvBDEDatabase* FindBDEDatabase(const TQvView& user, const TText& databaseName) {
    for (TQvBDEDatabase* database : BDEDatabasesOf(user)) {
        if (SameText(database->DatabaseName, databaseName)) {
            return database;
        }
    }
    return nullptr;
}

// A database that has exactly the name of an alias is listed once.
TStringList BDEDatabaseNames(const TQvView& user) {
    QStringList names = DatabaseAliases();
    for (const TQvBDEDatabase* database : BDEDatabasesOf(user)) {
        names << database->DatabaseName.Wide();
    }
    names.removeDuplicates();
    names.sort(Qt::CaseInsensitive);
    return ToLines(names);
}

// The callback ends in the pure virtual ConnectionParams, so nothing may connect until the derived
// object has been constructed.
TQvDatabaseObject::TQvDatabaseObject(const TText& glyphName) : FConnection([this] { return ParamsAfterLogin(); }) {
    GlyphName = glyphName;
    Flags |= kViewDataObject;
}

// Works on a copy: user and password typed at the prompt serve this connection attempt and never
// reach the stored settings. Cancelling the prompt raises, which ends the attempt.
TConnectionParams TQvDatabaseObject::ParamsAfterLogin() const {
    TConnectionParams params = ExpandParams(ConnectionParams());
    if (LoginPrompt && !AskLogin(Name, params)) {
        throw EDatabaseError("无法连接数据库'" + Name + "'");
    }
    return params;
}

// An object that is in no report gets the masked form.
bool TQvDatabaseObject::MayShowPasswords() const {
    return Report && Report->TopReport().HasState(kStatePreparing);
}

void TQvDatabaseObject::DefineProperties(TQvPropTable& table) const {
    TQvNonVisual::DefineProperties(table);
    table.BindSetter("CONNECTED", &TQvDatabaseObject::Connected, &TQvDatabaseObject::SetConnected);
    table.BindField("LOGINPROMPT", &TQvDatabaseObject::LoginPrompt);
}

// By alias or driver

const TQvClass TQvBDEDatabase::kClass{"TQvBDEDatabase", 984, 1240, CreateView<TQvBDEDatabase>};

// An empty name leaves the driver alone. LoadFromStream needs this, as it sets both in turn: alias
// "" and then driver "X" must end with driver "X". Clearing the driver directly is enough, because
// a new alias has already ended the connection, and with an unchanged one the driver is empty
// anyway.
void TQvBDEDatabase::SetAliasName(const TText& name) {
    ChangeSetting(FAliasName, name);
    if (!name.IsEmpty()) {
        FDriverName.Clear();
    }
}

void TQvBDEDatabase::SetDriverName(const TText& name) {
    ChangeSetting(FDriverName, name);
    if (!name.IsEmpty()) {
        FAliasName.Clear();
    }
}

void TQvBDEDatabase::SetParams(const TStringList& lines) {
    // Each incoming line is looked up among the masked forms of the present ones. A match takes
    // the original at that position, password included; any other line is taken as typed. With
    // lines A and B kept and B's masked form handed back, B itself goes into the new list.
    const TStringList shown = Masked(FParams);
    TStringList params;
    for (const TText& line : lines) {
        const auto same = std::find(shown.begin(), shown.end(), line);
        params.Add(same == shown.end() ? line : FParams[static_cast<int>(same - shown.begin())]);
    }
    ChangeSetting(FParams, params);
}

TConnectionParams TQvBDEDatabase::ConnectionParams() const {
    TConnectionParams params;
    // With no alias, driver or parameters, the object's own name serves as the alias: a database
    // called "Sales" connects through the alias "Sales".
    const bool namesNothing = FAliasName.IsEmpty() && FDriverName.IsEmpty() && FParams.IsBlank();
    params.Set(NamesOf(TConnectionKey::Alias), (namesNothing ? DatabaseName : FAliasName).Wide());
    params.Set(NamesOf(TConnectionKey::Provider), FDriverName.Wide());
    // Merged last so that the lines win over the alias and driver set above.
    params.Merge(TConnectionParams::FromLines(FParams.Wide()));
    return params;
}

// An alias that cannot be resolved gives no lines, so the editor opens empty and does not fail.
TStringList TQvBDEDatabase::AliasDefaults() const {
    try {
        // The alias goes on supplying its password, which has no place in a template.
        TConnectionParams defaults = TConnectionParams::FromAlias(FAliasName.Wide());
        defaults.Set(NamesOf(TConnectionKey::Password) + NamesOf(TConnectionKey::Extended), {});
        return ToLines(defaults.ToLines());
    } catch (const EDatabaseError&) {
        return {};
    }
}

// Without lines of its own the editor starts from the alias's settings. They are copied into this
// object only if the user changes something, since the result is compared with what was shown.
// Under kDontModify the lines can be viewed, but edits are dropped.
void TQvBDEDatabase::EditDatabaseParams() {
    const TStringList shown = FParams.IsEmpty() ? AliasDefaults() : Masked(FParams);
    TStringList lines = shown;
    if (DesignerLink().EditLines(lines) && (DesignFlags & kDontModify) == 0 && lines != shown) {
        // Read before SetParams, which disconnects when the lines differ.
        const bool wasConnected = Connected();
        SetParams(lines);
        // Comes before reconnecting, which may raise; the report has changed by then in either
        // case.
        MarkReportModified();
        SetConnected(wasConnected);
    }
}

void TQvBDEDatabase::LoadFromStream(TStream& stream) {
    TQvDatabaseObject::LoadFromStream(stream);
    DatabaseName = stream.ReadString();
    SetAliasName(stream.ReadString());
    SetDriverName(stream.ReadString());
    LoginPrompt = stream.ReadBoolean();
    // Stored lines are taken as they are. SetParams would compare them with the masked lines that
    // the object holds now.
    ChangeSetting(FParams, TStringList::FromText(stream.ReadString()));
    // Must stay last, as connecting uses the alias, driver, prompt flag and lines read above.
    SetConnected(stream.ReadBoolean());
}

void TQvBDEDatabase::SaveToStream(TStream& stream) const {
    TQvDatabaseObject::SaveToStream(stream);
    stream.WriteString(DatabaseName);
    stream.WriteString(FAliasName);
    stream.WriteString(FDriverName);
    stream.WriteBoolean(LoginPrompt);
    stream.WriteString(FParams.Text());
    stream.WriteBoolean(Connected());
}

void TQvBDEDatabase::DefineProperties(TQvPropTable& table) const {
    using TSelf = TQvBDEDatabase;
    TQvDatabaseObject::DefineProperties(table);
    AddChoiceProperty(table, "AliasName", [](const TQvView&) { return ToLines(DatabaseAliases()); });
    table.AddProperty("Connected", kPropBoolean);
    table.AddProperty("DatabaseName", kPropText);
    AddChoiceProperty(table, "DriverName", [](const TQvView&) { return ToLines(SqlDriverNames()); });
    table.AddProperty("LoginPrompt", kPropBoolean);
    table.AddProperty("Params", kPropLongText, {},
                      [](TQvObject& self) { static_cast<TSelf&>(self).EditDatabaseParams(); });
    table.AddProperty("Params.Count", kPropScriptOnly);

    table.BindSetter("ALIASNAME", &TSelf::FAliasName, &TSelf::SetAliasName);
    table.BindField("DATABASENAME", &TSelf::DatabaseName);
    table.BindSetter("DRIVERNAME", &TSelf::FDriverName, &TSelf::SetDriverName);
    // Writing goes through SetParams, so a script can change one line of the text it read and hand
    // back the rest with their stars.
    table.Bind<TSelf>(
        "PARAMS",
        [](TSelf& self) { return (self.MayShowPasswords() ? self.FParams : Masked(self.FParams)).Join("\r\n"); },
        [](TSelf& self, const TVariant& value) { self.SetParams(TStringList::FromText(value.ToText())); });
    BindStringList(
        table, "PARAMS", [](TQvObject& self) { return static_cast<TSelf&>(self).FParams; },
        [](TQvObject& self, const TStringList& lines) { static_cast<TSelf&>(self).SetParams(lines); });
}

// By connection string

const TQvClass TQvADODatabase::kClass{"TQvADODatabase", 993, 1249, CreateView<TQvADODatabase>};

// A new object follows the host's string if there is one at this moment. Streams too old to hold
// the flag leave this choice standing.
TQvADODatabase::TQvADODatabase() : TQvDatabaseObject("QV_ADODB"), AlwaysUseAppConnString(!AppConnString().IsEmpty()) {}

void TQvADODatabase::SetConnectionString(const TText& text) {
    ChangeSetting(FConnectionString, TText(RestorePasswords(text.Wide(), FConnectionString.Wide())));
}

// The host's string is evaluated anew for each connection attempt, so a value set in the meantime
// counts. If it is empty, the object's own string is used.
TConnectionParams TQvADODatabase::ConnectionParams() const {
    const TText hosts = AlwaysUseAppConnString ? AppConnString() : TText();
    return TConnectionParams::FromString((hosts.IsEmpty() ? FConnectionString : hosts).Wide());
}

void TQvADODatabase::EditConnectionString() {
    QString text = FConnectionString.Wide();
    // The dialog also returns true when it was accepted without a change, hence the comparison,
    // which spares the connection and the designer.
    if (EditConnectionText(Name, text) && TText(text) != FConnectionString) {
        const bool wasConnected = Connected();
        SetConnectionString(TText(text));
        if (TQvDesigner* designer = CurrentDesigner()) {
            designer->AfterChange();
        }
        SetConnected(wasConnected);
    }
}

void TQvADODatabase::LoadFromStream(TStream& stream) {
    TQvDatabaseObject::LoadFromStream(stream);
    ChangeSetting(FConnectionString, stream.ReadString());
    LoginPrompt = stream.ReadBoolean();
    // Kept in a local because the flag that follows decides which string is used, so connecting
    // has to wait for it.
    const bool connected = stream.ReadBoolean();
    // A stream of version 13 ends at the connected state; from 14 on there is one more boolean to
    // read.
    if (StreamVersion() > kLastVersionWithoutAppFlag) {
        AlwaysUseAppConnString = stream.ReadBoolean();
    }
    SetConnected(connected);
}

void TQvADODatabase::SaveToStream(TStream& stream) const {
    TQvDatabaseObject::SaveToStream(stream);
    stream.WriteString(FConnectionString);
    stream.WriteBoolean(LoginPrompt);
    stream.WriteBoolean(Connected());
    stream.WriteBoolean(AlwaysUseAppConnString);
}

void TQvADODatabase::DefineProperties(TQvPropTable& table) const {
    using TSelf = TQvADODatabase;
    TQvDatabaseObject::DefineProperties(table);
    table.AddProperty("Connected", kPropBoolean);
    table.AddProperty("ConnectionString", kPropText | kPropEditor, {},
                      [](TQvObject& self) { static_cast<TSelf&>(self).EditConnectionString(); });
    table.AddProperty("LoginPrompt", kPropBoolean);
    table.AddProperty("AlwaysUseAppConnString", kPropBoolean, "是否总是使用应用程序连接变量AppConnString");

    // Shows the real string only while the report is being prepared. What is read with stars can
    // be written back, since SetConnectionString restores the passwords.
    const auto shownString = [](TSelf& self) {
        return self.MayShowPasswords() ? self.FConnectionString : TText(MaskPasswords(self.FConnectionString.Wide()));
    };
    table.BindSetter("CONNECTIONSTRING", shownString, &TSelf::SetConnectionString);
    table.BindField("ALWAYSUSEAPPCONNSTRING", &TSelf::AlwaysUseAppConnString);
}

}  // namespace qv
