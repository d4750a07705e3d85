/*
 * Lets the user edit the parameters of a connection in a modal dialog, either all settings of a
 * connection string or just user and password. One form serves both, built from a table of
 * settings. It holds its own copy of the parameters, which each edit updates at once, and the
 * caller's value is replaced only after the dialog has been accepted.
 */
#include "engine/data/editors/connection_forms.h"

#include <span>
#include <vector>

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

#include "platform/data/sql/sql_connection.h"
#include "platform/data/sql/sql_drivers.h"
#include "widgets/dialog_form.h"

namespace qv {
namespace {

struct TSetting {
    TConnectionKey Key;
    const char* Name;
    const char* Caption;
    /// What the field offers; none for a plain edit.
    QStringList (*Choices)() = nullptr;
};

constexpr TSetting kUser{TConnectionKey::User, "UserE", "用户名(&U)"};
constexpr TSetting kPassword{TConnectionKey::Password, "PasswordE", "密码(&P)"};
constexpr TSetting kLoginSettings[] = {kUser, kPassword};
constexpr TSetting kAllSettings[] = {
    {TConnectionKey::Alias, "AliasE", "别名(&A)", DatabaseAliases},
    {TConnectionKey::Provider, "ProviderE", "提供程序(&R)", SqlDriverNames},
    {TConnectionKey::Source, "SourceE", "文件、服务器或数据源(&S)"},
    {TConnectionKey::Port, "PortE", "端口(&O)"},
    {TConnectionKey::Database, "DatabaseE", "数据库(&D)"},
    kUser,
    kPassword,
};
constexpr int kFormWidth = 380;

/// A field for each of some settings of a connection.
class TSettingsForm final : public TDialogForm {
public:
    TSettingsForm(const QString& caption, std::span<const TSetting> settings, TConnectionParams params)
        : TDialogForm(caption), FParams(std::move(params)) {
        setMinimumWidth(kFormWidth);
        QFormLayout& rows = AddRows(Body());
        for (const TSetting& setting : settings) {
            AddField(rows, setting);
        }
    }

    const TConnectionParams& Params() const { return FParams; }

private:
    void AddField(QFormLayout& rows, const TSetting& setting) {
        auto* edit = NewNamed<QLineEdit>(setting.Name);
        QWidget* field = edit;
        if (setting.Choices) {
            auto* box = new QComboBox;
            box->setLineEdit(edit);
            box->addItems(setting.Choices());
            // Adding items to an empty box selects the first, which would stand as a choice that
            // the user never made.
            box->setCurrentIndex(-1);
            field = box;
        }
        rows.addRow(setting.Caption, field);
        edit->setEchoMode(setting.Key == TConnectionKey::Password ? QLineEdit::Password : QLineEdit::Normal);
        edit->setText(FParams.Value(NamesOf(setting.Key)));
        // Connected only after the field has been filled, so that showing a value does not write
        // it back to the parameters.
        connect(edit, &QLineEdit::textChanged, this,
                [this, key = setting.Key](const QString& text) { FParams.Set(NamesOf(key), text); });
    }

    TConnectionParams FParams;
};

}  // namespace

bool EditConnectionText(const TText& databaseName, QString& text) {
    const TConnectionParams former = TConnectionParams::FromString(text);
    TSettingsForm form(databaseName.Wide() + " 连接字符串", kAllSettings, former);
    form.AddButton("测试连接(&T)", [&form] {
        // Tries the values as they stand in the form, on a temporary connection that is gone
        // before the message appears. A failure raises and so skips the message.
        TSqlConnection([&form] { return form.Params(); }).SetConnected(true);
        ShowInfo("测试连接成功。");
    });
    if (!form.ShowModal()) {
        return false;
    }
    // Both sides are compared in the form that ToString gives. If no setting changed, the caller
    // keeps its text exactly as it was written.
    if (form.Params().ToString() != former.ToString()) {
        text = form.Params().ToString();
    }
    return true;
}

bool AskLogin(const TText& databaseName, TConnectionParams& params) {
    TSettingsForm form("登录数据库 " + databaseName.Wide(), kLoginSettings, params);
    if (!form.ShowModal()) {
        return false;
    }
    params = form.Params();
    return true;
}

}  // namespace qv
