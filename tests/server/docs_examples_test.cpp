// Every fenced example of README.md and docs/*.md, run as its marker says, so that the pages cannot drift from the
// code.
//
// The marker is the fence's info string: the language, then the kind of example, then options.
//   ```json data file=NAME    the data of the page's expression and script examples; the engine must load it
//   ```text expressions       one `=EXPRESSION → SHOWN` a line, each the text of a cell in a list over the first table
//                             of the page's data: SHOWN is what the cell shows for the first record, or <date>, <time>,
//                             <date-time>, <integer> or <text> for a result that is not fixed. Boxes get the
//                             cancelling answer.
//   ```text errors            a cell's `=EXPRESSION` or `script: SCRIPT` a line, each followed by the lines of its
//                             message, indented: preparing fails with error code 100 and that message
//   ```text grid              rows of cell texts, `| A | B |`, then a line `→`, then the rows that the first page of
//                             that fixed table shows, over the page's data
//   ```pascal script          a cell's script, compiled and run in that list
//   ```pascal dialog-script   the script of a dialog page of a template that qvsamples writes, line for line
//   ```LANG file=NAME         a file for the examples' folder, for the run blocks; it may be of a kind here too
//   ```cpp compile            compiled by g++ -std=c++20 against include/, without linking
//   ```sh run                 run by bash, with -e, in the examples' folder: it holds every file= block of all pages,
//                             docs/examples/, and build/release standing for this build. HOME is that folder too.
//   ```sh commands            lines for a reader's terminal: each program must be there, and qvdemo must know the
//                             subcommand
//   ```ini settings           QVReport.ini beside a host: a copy of qvdemo renders the first report with it
// A fence without a kind that this test knows fails it, so that no example goes unchecked.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/automation/engine_core.h"
#include "model/prepared_pages.h"
#include "model/report.h"
#include "model/styles/style_list.h"
#include "platform/automation/dispatch_client.h"
#include "platform/files.h"
#include "server/startup.h"
#include "support/scripted_prompts.h"
#include "support/test_support.h"

namespace qv::test {
namespace {

constexpr auto kNoError = 0;
constexpr auto kPrepareError = 100;

struct TExample {
    QString Page;
    int Line = 0;
    QString Language;
    QStringList Kinds;
    QString FileName;
    QString Text;

    bool Is(const char* kind) const { return Kinds.contains(kind); }
    std::string Where() const { return QString("%1:%2").arg(Page).arg(Line).toStdString(); }
};

const QStringList kKinds = {"data",          "expressions", "grid", "errors",   "script",
                            "dialog-script", "compile",     "run",  "commands", "settings"};

/// The fenced blocks of a Markdown file, a fence's content without the fence's own indent.
std::vector<TExample> FencedBlocks(const QString& relative) {
    static const QRegularExpression fence(R"(^( *)(```+|~~~+)\s*(.*)$)");
    const QStringList lines = QString::fromUtf8(ReadFile(SourcePath(relative))).split(u'\n');
    std::vector<TExample> blocks;
    for (int i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch opening = fence.match(lines[i]);
        if (!opening.hasMatch()) {
            continue;
        }
        TExample block{.Page = relative, .Line = i + 1};
        QStringList words = opening.captured(3).split(u' ', Qt::SkipEmptyParts);
        block.Language = words.isEmpty() ? QString() : words.takeFirst();
        for (const QString& word : words) {
            if (word.startsWith("file=")) {
                block.FileName = word.mid(5);
            } else {
                block.Kinds.append(word);
            }
        }
        const qsizetype indent = opening.captured(1).size();
        QStringList content;
        for (++i; i < lines.size() && lines[i].trimmed() != opening.captured(2); ++i) {
            const qsizetype blanks =
                std::ranges::find_if(lines[i], [](QChar c) { return c != u' '; }) - lines[i].begin();
            content.append(lines[i].mid(std::min(indent, blanks)));
        }
        block.Text = content.join(u'\n');
        blocks.push_back(std::move(block));
    }
    return blocks;
}

std::vector<TExample> AllExamples() {
    std::vector<TExample> all = FencedBlocks("README.md");
    QStringList pages = QDir(SourcePath("docs")).entryList({"*.md"}, QDir::Files, QDir::Name);
    for (const QString& page : pages) {
        std::ranges::move(FencedBlocks("docs/" + page), std::back_inserter(all));
    }
    return all;
}

/// The `LEFT → RIGHT` lines of a block; the right side is trimmed and may be empty.
std::vector<std::pair<QString, QString>> Pairs(const TExample& block) {
    std::vector<std::pair<QString, QString>> pairs;
    for (const QString& line : block.Text.split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype arrow = line.indexOf(u'→');
        EXPECT_NE(arrow, -1) << block.Where() << ": no → in " << line.toStdString();
        pairs.emplace_back(line.left(arrow).trimmed(), line.mid(arrow + 1).trimmed());
    }
    return pairs;
}

/// The cells of an errors block, each with the lines of its message below it, indented, joined as the message joins
/// them.
std::vector<std::pair<QString, QString>> Failures(const TExample& block) {
    std::vector<std::pair<QString, QString>> failures;
    for (const QString& line : block.Text.split(u'\n', Qt::SkipEmptyParts)) {
        if (!line.startsWith(u' ')) {
            failures.emplace_back(line.trimmed(), QString());
        } else if (!failures.empty()) {
            QString& message = failures.back().second;
            message += (message.isEmpty() ? "" : "\r\n") + line.trimmed();
        }
    }
    return failures;
}

/// An engine over the page's data, which prepares single cells and reports what they show.
class TPageEngine {
public:
    explicit TPageEngine(const QString& json)
        : FCore(TEngineCore::Create()), FEngine(FCore->Interface()), FJson(json) {}

    /// Prepares one cell, with its text and script: a list over the data's first table, whose first record the cell
    /// shows, or a fixed table when there is no data. Gives the error code and what the cell shows, or the message.
    std::pair<int, QString> Prepare(const QString& text, const QString& script = {}) const {
        TQvReport& report = FCore->Report;
        report.NewTable(1, 1);
        TQvReportCell& cell = *report.GetCell(0, 0);
        cell.Memo.SetText(TText(text));  // calculated when prepared, not now
        cell.Script = Lines(script);
        const QJsonArray tables = QJsonDocument::fromJson(FJson.toUtf8())["tables"].toArray();
        if (!tables.isEmpty()) {
            auto style = std::make_unique<TQVStylerList>(report);
            style->DataListDt = TText(tables.first()["name"].toString());
            style->DetailRow = 0;
            style->RebuildBands();
            report.Styler = std::move(style);
        }
        const auto [code, rows] = Run();
        return {code, rows.value(0)};
    }

    /// Prepares a fixed table of these rows of cell texts; gives the error code and the rows that the first page shows.
    std::pair<int, QString> PrepareGrid(const std::vector<QStringList>& rows) const {
        TQvReport& report = FCore->Report;
        report.NewTable(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
        for (int row = 0; row < std::ssize(rows); ++row) {
            for (int column = 0; column < rows[row].size(); ++column) {
                report.GetCell(row, column)->Memo.SetText(TText(rows[row][column]));
            }
        }
        const auto [code, shown] = Run();
        return {code, shown.join(u'\n')};
    }

private:
    static TStringList Lines(const QString& text) {
        TStringList lines;
        for (const QString& line : text.split(u'\n')) {
            lines.Add(TText(line));
        }
        return lines;
    }

    /// Prepares; gives the error code and its message, or the texts that the cells of the first page show, a row a
    /// line and the cells apart by " | ".
    std::pair<int, QStringList> Run() const {
        FEngine.Call("ClearData");
        if (!FJson.isEmpty()) {
            EXPECT_EQ(FEngine.Call("LoadJSONData", {FJson}).ToInteger(), kNoError) << Message().toStdString();
        }
        const int code = FEngine.Call("PrepareReport").ToInteger();
        if (code != kNoError) {
            return {code, {Message()}};
        }
        const auto& pages = FCore->Report.PreparedPages;
        if (pages.empty()) {
            return {code, {"(no page)"}};
        }
        TQvReport page;
        pages.front().LoadInto(page);
        QStringList rows;
        for (const auto& row : page.Rows) {
            QStringList cells;
            for (int i = 0; i < row->CellCount(); ++i) {
                cells.append(row->GetCell(i)->GetDisplayText());
            }
            rows.append(cells.join(" | "));
        }
        return {code, rows};
    }

    QString Message() const { return FEngine.Call("GetLastErrorMsg").Wide(); }

    std::shared_ptr<TEngineCore> FCore;
    TDispatch FEngine;
    QString FJson;
};

/// Checks a shown text against an example's result: literally, or by its kind when the result is not fixed.
void ExpectShown(const TExample& block, const QString& expression, const QString& shown, const QString& expected) {
    static const std::map<QString, QString> kinds = {
        {"<date>", R"(\d{4}-\d{2}-\d{2})"},
        {"<time>", R"(\d{2}:\d{2}:\d{2})"},
        {"<date-time>", R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2})"},
        {"<integer>", R"(-?\d+)"},
        {"<text>", R"(.+)"},
    };
    const auto kind = kinds.find(expected);
    if (kind == kinds.end()) {
        EXPECT_EQ(shown, expected) << block.Where() << ": " << expression.toStdString();
    } else {
        EXPECT_TRUE(QRegularExpression("^" + kind->second + "$").match(shown).hasMatch())
            << block.Where() << ": " << expression.toStdString() << " shows " << shown.toStdString() << ", not "
            << expected.toStdString();
    }
}

class DocsExamples : public testing::Test {
protected:
    DocsExamples() { StartUp(); }

    /// The text of the page's data block, empty when it has none.
    QString DataOf(const QString& page) const {
        for (const TExample& block : Examples) {
            if (block.Page == page && block.Is("data")) {
                return block.Text;
            }
        }
        return {};
    }

    /// Writes every file= block and docs/examples/ into the folder, with build/release standing for this build.
    void FillFolder() const {
        for (const TExample& block : Examples) {
            if (!block.FileName.isEmpty()) {
                WriteFile(Folder.File(block.FileName), block.Text.toUtf8() + '\n');
            }
        }
        for (QDirIterator file(SourcePath("docs/examples"), QDir::Files); file.hasNext();) {
            const QString path = file.next();
            QFile::copy(path, Folder.File(file.fileName()));
        }
        QDir().mkpath(Folder.File("build"));
        QFile::link(QV_BINARY_DIR, Folder.File("build/release"));
    }

    /// Runs a shell block in the folder; gives its exit code and what it wrote.
    std::pair<int, QString> RunShell(const QString& script) const {
        QProcess shell;
        shell.setWorkingDirectory(Folder.Path());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", Folder.Path());
        shell.setProcessEnvironment(environment);
        shell.setProcessChannelMode(QProcess::MergedChannels);
        shell.start("/bin/bash", {"-e", "-o", "pipefail", "-c", script});
        const bool finished = shell.waitForFinished(300'000);
        return {finished && shell.exitStatus() == QProcess::NormalExit ? shell.exitCode() : -1,
                QString::fromUtf8(shell.readAll())};
    }

    const std::vector<TExample> Examples = AllExamples();
    TScriptedPrompts User;
    TTempFolder Folder;
};

TEST_F(DocsExamples, EveryFenceSaysWhatItIs) {
    ASSERT_FALSE(Examples.empty());
    for (const TExample& block : Examples) {
        EXPECT_FALSE(block.Kinds.isEmpty() && block.FileName.isEmpty())
            << block.Where() << ": a fence without a kind of example (```" << block.Language.toStdString() << ")";
        for (const QString& kind : block.Kinds) {
            EXPECT_TRUE(kKinds.contains(kind))
                << block.Where() << ": an unknown kind of example: " << kind.toStdString();
        }
    }
}

TEST_F(DocsExamples, ExpressionsShowWhatThePageSays) {
    for (const TExample& block : Examples) {
        if (!block.Is("expressions")) {
            continue;
        }
        const TPageEngine engine(DataOf(block.Page));
        for (const auto& [expression, expected] : Pairs(block)) {
            const auto [code, shown] = engine.Prepare(expression);
            EXPECT_EQ(code, kNoError) << block.Where() << ": " << expression.toStdString() << ": "
                                      << shown.toStdString();
            ExpectShown(block, expression, shown, expected);
        }
    }
}

TEST_F(DocsExamples, GridsShowWhatThePageSays) {
    const auto cells = [](const QString& line) {
        QStringList texts = line.trimmed().split(u'|');
        texts = texts.mid(1, texts.size() - 2);
        for (QString& text : texts) {
            text = text.trimmed();
        }
        return texts;
    };
    for (const TExample& block : Examples) {
        if (!block.Is("grid")) {
            continue;
        }
        const QStringList lines = block.Text.split(u'\n', Qt::SkipEmptyParts);
        const qsizetype arrow = lines.indexOf(u"→");
        ASSERT_GT(arrow, 0) << block.Where() << ": no line → between the template and what it shows";
        std::vector<QStringList> rows;
        std::ranges::transform(lines.mid(0, arrow), std::back_inserter(rows), cells);
        QStringList expected;
        for (const QString& line : lines.mid(arrow + 1)) {
            expected.append(cells(line).join(" | "));
        }
        const auto [code, shown] = TPageEngine(DataOf(block.Page)).PrepareGrid(rows);
        EXPECT_EQ(code, kNoError) << block.Where() << ": " << shown.toStdString();
        EXPECT_EQ(shown, expected.join(u'\n')) << block.Where();
    }
}

TEST_F(DocsExamples, ErrorsStopThePreparationWithTheirMessages) {
    for (const TExample& block : Examples) {
        if (!block.Is("errors")) {
            continue;
        }
        const TPageEngine engine(DataOf(block.Page));
        for (const auto& [cell, expected] : Failures(block)) {
            const bool isScript = cell.startsWith("script:");
            const auto [code, message] = isScript ? engine.Prepare({}, cell.mid(7).trimmed()) : engine.Prepare(cell);
            EXPECT_EQ(code, kPrepareError) << block.Where() << ": " << cell.toStdString();
            static const QRegularExpression trailingBlanks(R"(\s+$)");
            EXPECT_EQ(QString(message).remove(trailingBlanks), expected) << block.Where() << ": " << cell.toStdString();
        }
    }
}

TEST_F(DocsExamples, ScriptsCompileAndRunOverThePagesData) {
    for (const TExample& block : Examples) {
        if (block.Is("script")) {
            const auto [code, text] = TPageEngine(DataOf(block.Page)).Prepare({}, block.Text);
            EXPECT_EQ(code, kNoError) << block.Where() << ": " << text.toStdString();
        }
    }
}

TEST_F(DocsExamples, DialogScriptsAreThoseOfTheSamples) {
    RunTool(QV_BINARY_DIR "/bin/qvsamples", {Folder.Path()});
    QStringList scripts;
    for (QDirIterator file(Folder.Path(), {"*.qpt"}, QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
        TQvReport report;
        report.LoadFromFile(file.next());
        for (int i = 0; i < report.PageCount(); ++i) {
            scripts.append(report.GetPage(i).PageScript.Text().Wide().replace("\r\n", "\n").trimmed());
        }
    }
    for (const TExample& block : Examples) {
        if (block.Is("dialog-script")) {
            EXPECT_THAT(scripts, testing::Contains(block.Text)) << block.Where();
        }
    }
}

TEST_F(DocsExamples, DataLoads) {
    for (const TExample& block : Examples) {
        if (block.Is("data")) {
            const auto [code, text] = TPageEngine(block.Text).Prepare("=1");
            EXPECT_EQ(code, kNoError) << block.Where() << ": " << text.toStdString();
        }
    }
}

TEST_F(DocsExamples, CommandsNameProgramsThatAreThere) {
    const QString usage = QString::fromUtf8(RunTool(QV_BINARY_DIR "/bin/qvdemo", {"--help"}));
    for (const TExample& block : Examples) {
        if (!block.Is("commands")) {
            continue;
        }
        for (QString line : block.Text.split(u'\n', Qt::SkipEmptyParts)) {
            line = line.section(u'#', 0, 0);
            const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
            const QString program = QString(words.front()).replace("build/release", QV_BINARY_DIR);
            EXPECT_TRUE(QFileInfo(QDir(SourcePath({})).filePath(program)).isExecutable())
                << block.Where() << ": " << program.toStdString();
            if (program.endsWith("/qvdemo")) {
                EXPECT_TRUE(usage.contains("qvdemo " + words.value(1) + " "))
                    << block.Where() << ": qvdemo has no subcommand " << words.value(1).toStdString();
            }
        }
    }
}

TEST_F(DocsExamples, SettingsLeaveTheReportWhole) {
    FillFolder();
    for (const TExample& block : Examples) {
        if (!block.Is("settings")) {
            continue;
        }
        const QString host = Folder.File("host");
        QDir().mkpath(host);
        QFile::remove(host + "/qvdemo");
        ASSERT_TRUE(QFile::copy(QV_BINARY_DIR "/bin/qvdemo", host + "/qvdemo"));
        WriteFile(host + "/QVReport.ini", block.Text.toUtf8() + '\n');
        EXPECT_EQ(QSettings(host + "/QVReport.ini", QSettings::IniFormat).status(), QSettings::NoError);
        const auto [code, output] = RunShell(
            "host/qvdemo render first_report.qpt sales.json settings.pdf && pdftotext settings.pdf - | "
            "grep -q 本页合计");
        EXPECT_EQ(code, 0) << block.Where() << ": " << output.toStdString();
    }
}

TEST_F(DocsExamples, HostsCompileAndRun) {
    if (QV_SANITIZED) {
        GTEST_SKIP() << "hosts built outside the sanitizer's runtime cannot load this build";
    }
    FillFolder();
    for (const TExample& block : Examples) {
        if (block.Is("compile")) {
            WriteFile(Folder.File("example.cpp"), block.Text.toUtf8());
            const auto [code, output] =
                RunShell("g++ -std=c++20 -Wall -Werror -I" + SourcePath("include") + " -c example.cpp -o example.o");
            EXPECT_EQ(code, 0) << block.Where() << ":\n" << output.toStdString();
        }
        if (block.Is("run")) {
            const auto [code, output] = RunShell(block.Text);
            EXPECT_EQ(code, 0) << block.Where() << ":\n" << output.toStdString();
        }
    }
}

}  // namespace
}  // namespace qv::test
