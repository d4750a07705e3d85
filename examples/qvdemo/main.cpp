// qvdemo stands in for the application that hosts QVReport: it renders, shows or designs a report.
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <limits>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <QVBoxLayout>
#include <QWidget>

#include "host.h"

namespace demo {
namespace {

using qv::IQvRptEngine;
using qv::VARIANT_FALSE;
using qv::VARIANT_TRUE;

constexpr auto kUsage =
    R"(Usage: qvdemo render TEMPLATE DATA.json OUT [NAME=VALUE...]   write the report to OUT (.pdf, .xls or .qvr)
       qvdemo view TEMPLATE DATA.json [NAME=VALUE...]         show the report in the viewer
       qvdemo design [TEMPLATE]                               edit a template, or start a new one
       qvdemo --help

A TEMPLATE is a .qpt file. A NAME=VALUE gives the report a variable of that name, whose value is the text.
scripts/demo puts sample templates and their data into out/.
)";
constexpr int kUsageError = 2;
constexpr int kAnyNumber = std::numeric_limits<int>::max();
constexpr int kAllPages = 0;
constexpr QSize kWindowSize(1180, 820);

/// The offset of the first byte that is no part of a well-formed UTF-8 character, or -1 when there is none.
qsizetype FirstNonUtf8Byte(const QByteArray& bytes) {
    static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};  // shorter forms are not allowed
    for (qsizetype i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const int extra = lead < 0x80 ? 0 : lead < 0xC0 ? -1 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : lead < 0xF8 ? 3 : -1;
        if (extra < 0 || bytes.size() - i <= extra) {
            return i;
        }
        char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) {
                return i;
            }
            code = code << 6 | (next & 0x3F);
        }
        if (code < kLeast[extra] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
            return i;
        }
        i += extra + 1;
    }
    return -1;
}

/// The text of a UTF-8 file, with or without a byte-order mark. Other bytes are refused: read as UTF-8, they would
/// reach the report as other characters than the file's.
QString ReadText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Fail("cannot read " + path + ": " + file.errorString());
    }
    QByteArray bytes = file.readAll();
    if (const qsizetype bad = FirstNonUtf8Byte(bytes); bad >= 0) {
        Fail(QString("%1 is not UTF-8 text: byte %2 (0x%3) is no part of a UTF-8 character. Convert it to UTF-8 "
                     "first, as with iconv -f GBK -t UTF-8 %1 > new.json for a GBK file")
                 .arg(path)
                 .arg(bad)
                 .arg(QString::number(static_cast<unsigned char>(bytes[bad]), 16).toUpper()));
    }
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        bytes.remove(0, 3);
    }
    return QString::fromUtf8(bytes);
}

/// Gives the report each NAME=VALUE as a variable whose value is the text.
void AddVariables(IQvRptEngine& engine, const QStringList& assignments) {
    for (const QString& assignment : assignments) {
        const qsizetype equals = assignment.indexOf(u'=');
        if (equals < 1) {
            Fail("not a NAME=VALUE: " + assignment);
        }
        const TString value(assignment.mid(equals + 1));
        qv::VARIANT variant{};
        variant.vt = qv::VT_BSTR;
        variant.bstrVal = value;
        Check(engine.AddVariable(TString(assignment.left(equals)), variant), "set " + assignment.left(equals));
    }
}

void LoadReport(IQvRptEngine& engine, const QStringList& arguments) {
    CallChecked(engine, &IQvRptEngine::LoadReportFromFile, TString(arguments[0]));
    CallChecked(engine, &IQvRptEngine::LoadJSONData, TString(ReadText(arguments[1])));
}

void WritePages(IQvRptEngine& engine, const QString& path) {
    const QString format = QFileInfo(path).suffix().toLower();
    const TString fileName(path);
    if (format == "pdf") {
        Check(engine.ExportToPDFEx(fileName, kAllPages, kAllPages, /*compress=*/VARIANT_TRUE,
                                   /*showProgress=*/VARIANT_FALSE, /*openAfterExport=*/VARIANT_FALSE),
              "write " + path);
    } else if (format == "xls") {
        CallChecked(engine, &IQvRptEngine::ExportToExcelEx, fileName, kAllPages, kAllPages, /*pictureMode=*/0,
                    /*multiSheet=*/VARIANT_FALSE, /*officeFormat=*/VARIANT_FALSE, /*showProgress=*/VARIANT_FALSE,
                    /*openAfterExport=*/VARIANT_FALSE);
    } else if (format == "qvr") {
        Check(engine.SavePreparedReport(fileName), "write " + path);
    } else {
        Fail("cannot write " + path + ": the name must end with .pdf, .xls or .qvr");
    }
}

void Render(const QStringList& arguments) {
    const TControl<qv::IQvWebClientView> viewer(qv::CLSID_QvWebClientView);
    IQvRptEngine& engine = *viewer.Engine;
    LoadReport(engine, arguments);
    AddVariables(engine, arguments.mid(3));
    CallChecked(engine, &IQvRptEngine::PrepareReport);

    std::int32_t pageCount = 0;
    Check(engine.GetPageCount(&pageCount), "count the pages");
    if (pageCount == 0) {
        Fail("the report has no pages");
    }
    WritePages(engine, arguments[2]);
    std::cout << arguments[2].toStdString() << ": " << pageCount << (pageCount == 1 ? " page\n" : " pages\n");
}

/// Puts the control into the host's own window. The window must outlive the control, which owns its widget.
void Embed(qv::IUnknown* control, QWidget& window, const QString& title) {
    void* handle = nullptr;
    Check(qv::Query<qv::IOleWindow>(control)->GetWindow(&handle), "get the control's window");
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins({});
    layout->addWidget(static_cast<QWidget*>(handle));
    window.setWindowTitle(title + " - qvdemo");
    window.resize(kWindowSize);
    window.show();
}

void View(const QStringList& arguments) {
    QWidget window;
    const TControl<qv::IQvWebClientView> viewer(qv::CLSID_QvWebClientView);
    LoadReport(*viewer.Engine, arguments);
    AddVariables(*viewer.Engine, arguments.mid(2));
    Embed(viewer.Control.Get(), window, QFileInfo(arguments[0]).fileName());
    CallChecked(*viewer.Engine, &IQvRptEngine::PrepareReport);
    QApplication::exec();
}

/// The engine's own designer window, which asks whether to save a changed template before it closes. (Embedded in
/// a host's window, the designer closes with the window, and the host would have to ask itself.)
void Design(const QStringList& arguments) {
    const TControl<qv::IQvReportDesigner> designer(qv::CLSID_QvReportDesigner);
    const QString path = arguments.value(0);
    Check(designer.Engine->OpenReport(TString(path)), "open " + path);
    qv::VARIANT_BOOL saved = VARIANT_FALSE;
    Check(designer.Engine->DesignReport(&saved), "show the designer");
}

struct TCommand {
    const char* Name;
    int MinArguments;
    int MaxArguments;
    bool HasWindow;
    void (*Run)(const QStringList& arguments);
};

constexpr TCommand kCommands[] = {
    {"render", 3, kAnyNumber, false, Render},
    {"view", 2, kAnyNumber, true, View},
    {"design", 0, 1, true, Design},
};

void ChoosePlatform(const TCommand& command) {
    const auto isSet = [](const char* name) { return !qEnvironmentVariableIsEmpty(name); };
    if (!command.HasWindow) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") && !isSet("QT_QPA_PLATFORM")) {
        Fail(QString(command.Name) + " needs a display");
    }
}

int Run(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    if (arguments.contains("--help") || arguments.contains("-h")) {
        std::cout << kUsage;
        return EXIT_SUCCESS;
    }
    const QString name = arguments.isEmpty() ? QString() : arguments.takeFirst();
    const auto* command = std::ranges::find_if(kCommands, [&](const TCommand& known) { return name == known.Name; });
    if (command == std::end(kCommands) || arguments.size() < command->MinArguments ||
        arguments.size() > command->MaxArguments) {
        std::cerr << kUsage;
        return kUsageError;
    }
    ChoosePlatform(*command);
    const QApplication application(argc, argv);
    // A host that makes the application also chooses the language of Qt's file and print dialogs.
    QTranslator chinese;
    if (chinese.load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&chinese);
    }
    command->Run(arguments);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace demo

int main(int argc, char** argv) {
    try {
        return demo::Run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "qvdemo: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
