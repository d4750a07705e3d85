/*
 * Checks how prepared pages are saved, loaded and kept in memory or in page files. Tests fill the
 * fixture's report with numbered pages and compare whole documents, so equal bytes stand for equal
 * pages. Others work on the page files directly: a sweep must delete leftovers but spare what a
 * live holder still uses. The last tests cover the setting that picks the store and the macros in
 * headers.
 */
#include <QDir>
#include <QFile>
#include <sys/wait.h>
#include <unistd.h>

#include "model/page_files.h"
#include "model_fixture.h"
#include "platform/files.h"
#include "platform/scope_guard.h"
#include "support/scripted_prompts.h"

namespace qv::test {
namespace {

class PreparedPages : public TModelTest {
protected:
    // The report is captured after its cell gets the number, so page 3 holds 3 in both cell and
    // footer. Pages are appended; a fresh set needs ClearPrepared first.
    void AddPages(int count) {
        Report.NewTable(1, 1);
        for (int number = 1; number <= count; ++number) {
            Cell(0, 0).SetText(TText::Number(number));
            Report.PreparedPages.emplace_back(Report, false).Footer.RichText.SetPlainText(QString::number(number));
        }
    }

    static QByteArray DocumentOf(TQvReport& report) {
        TMemoryStream stream;
        TQVQvrRW(report).SaveToStream(stream);
        return stream.Bytes();
    }

    void LoadDocument(const QByteArray& document) {
        TMemoryStream stream(document);
        TQVQvrRW(Report).LoadFromStream(stream);
    }

    QStringList PageFiles() const { return QDir(Folder.Path()).entryList({"*.pg_"}); }

    TTempFolder Folder;
};

TEST_F(PreparedPages, DocumentRoundTripsFromEitherStore) {
    AddPages(3);
    const QByteArray document = DocumentOf(Report);
    Report.ClearPrepared();
    // The setting has to change before AddPages makes the second set of pages. Leaving the scope
    // restores it.
    const TScopedValue store(SysWords().Store, "FILE");
    AddPages(3);
    const QString file = Folder.File("new/a.qvr");
    ASSERT_TRUE(TQVQvrRW(Report).SaveToFile(file));
    EXPECT_EQ(ReadFile(file), document);

    TQvReport loaded;
    EXPECT_FALSE(TQVQvrRW(loaded).SaveToFile(file)) << "nothing to save, and the file must stay";
    ASSERT_TRUE(TQVQvrRW(loaded).LoadFromFile(file));
    EXPECT_EQ(DocumentOf(loaded), document);
    EXPECT_EQ(loaded.PreparedPages[2].Footer.RichText.PlainText(), "3");
}

TEST_F(PreparedPages, OlderLayoutHasNoEndPositions) {
    TMemoryStream stream;
    // Built by hand: mark, page count, then record, header and footer of each page. Nothing says
    // where a page ends, so the second record is found only by reading the first page through.
    stream.WriteWord(0xF8F8);
    stream.WriteInteger(2);
    for (const char* record : {"first", "second"}) {
        stream.WriteString(record);
        TQvPgHeadFoot().SaveToStream(stream);
        TQvPgHeadFoot().SaveToStream(stream);
    }
    LoadDocument(stream.Bytes());
    ASSERT_EQ(Report.PreparedPageCount(), 2);
    EXPECT_EQ(Report.PreparedPages[1].Bytes(), "second");
}

TEST_F(PreparedPages, DamagedDocumentLeavesThePresentPages) {
    AddPages(2);
    const QByteArray document = DocumentOf(Report);
    // Overwrites bytes in a copy and keeps its length. The count follows the two-byte mark, so 00
    // at offset 2 turns 02 00 00 00 into 0 pages.
    const auto patched = [&](int position, const char* hex) {
        const QByteArray bytes = QByteArray::fromHex(hex);
        return QByteArray(document).replace(position, bytes.size(), bytes);
    };
    EXPECT_EQ(ErrorOf([&] { LoadDocument(patched(0, "00")); }), "报表文件格式不正确!");
    EXPECT_EQ(ErrorOf([&] { LoadDocument(patched(2, "00")); }), "报表页数为0");
    // As an end position at offset 6, 6 points back at its own field and 0x20 at byte 32. FFFFFF7F
    // at offset 10 reads as 2147483647, and the last case lacks just the final byte.
    for (const QByteArray& damaged :
         {patched(6, "06000000"), patched(6, "20000000"), patched(10, "FFFFFF7F"), document.chopped(1)}) {
        EXPECT_THROW(LoadDocument(damaged), EStreamError);
    }
    TScriptedPrompts prompts;
    EXPECT_FALSE(TQVQvrRW(Report).LoadFromFile(Folder.File("missing.qvr")));
    EXPECT_EQ(prompts.Messages, QStringList{"文件不存在"});
    // After six damaged streams and a missing file the pages are unchanged, so loading must not
    // replace them before it has succeeded.
    EXPECT_EQ(DocumentOf(Report), document);
}

TEST_F(PreparedPages, PageFilesArePrivateAndOnlyLeftoversAreSwept) {
    WriteFile(Folder.File("qvrpt0.pg_"), "left over");
    {
        // Number 0 is taken, so the new files get 1 and 2. The sweep must spare both, though
        // different folder objects hold them.
        const TTempPageFile mine(std::make_shared<TPageFileFolder>(Folder.Path()), "mine");
        const TTempPageFile theirs(std::make_shared<TPageFileFolder>(Folder.Path()), "theirs");
        DeleteStalePageFiles(Folder.Path());
        EXPECT_EQ(PageFiles(), (QStringList{"qvrpt1.pg_", "qvrpt2.pg_"}));
        EXPECT_EQ(mine.Read() + theirs.Read(), "minetheirs");
        EXPECT_FALSE(QFile::permissions(Folder.File("qvrpt1.pg_")) & (QFile::ReadGroup | QFile::ReadOther));
    }
    EXPECT_EQ(PageFiles(), QStringList());
    EXPECT_EQ(TTempPageFile(std::make_shared<TPageFileFolder>("/nowhere/qvtmp"), "elsewhere").Read(), "elsewhere");
}

TEST_F(PreparedPages, OnlyTheStandInFoldersOfEndedProcessesAreSwept) {
    // The host's folder cannot be made, so each folder of pages is a stand-in in `parent`.
    const QString host = "/nowhere/qvtmp";
    const QString parent = Folder.File("temp");
    QDir().mkpath(parent);
    const auto entries = [&] { return QDir(parent).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System); };

    // A process that ends without cleaning up, as one that is killed does.
    if (const pid_t child = fork(); child == 0) {
        TPageFileFolder left(host, parent);
        QFile file;
        left.CreateFile(file);
        // _exit runs no destructors, so folder and files stay behind. QFile's buffer would be lost
        // too, hence the explicit flush.
        _exit(file.write("left") == 4 && file.flush() ? 0 : 1);
    } else {
        int status = -1;
        waitpid(child, &status, 0);
        ASSERT_EQ(status, 0);
    }
    ASSERT_EQ(entries().size(), 1);
    const QString left = entries().first();
    EXPECT_EQ(QDir(parent + '/' + left).entryList(QDir::Files),
              (QStringList{"qvrpt.lock", "qvrpt0.pg_", "qvtmp.lock"}));

    // A copy of it that only a link leads to, copies under other names, and the folder of a live process.
    const QString elsewhere = Folder.File("elsewhere");
    QDir().mkpath(elsewhere);
    for (const QString name : {"qvtmp.lock", "qvrpt.lock", "qvrpt0.pg_"}) {
        QFile::copy(parent + '/' + left + '/' + name, elsewhere + '/' + name);
    }
    // The name has six characters after the hyphen, as qvtmp-theirs below has, so being a link is
    // what must spare it. The next names have three, seven, or a letter in front.
    QFile::link(elsewhere, parent + "/qvtmp-link00");
    for (const char* name : {"qvtmp-abc", "qvtmp-abcdefg", "xqvtmp-abcdef"}) {
        QDir().mkpath(parent + '/' + name);
        QFile::copy(elsewhere + "/qvtmp.lock", parent + '/' + name + "/qvtmp.lock");
    }
    const auto live = std::make_shared<TPageFileFolder>(host, parent);
    const TTempPageFile page(live, "live");
    // Taken with the live folder present and the dead one removed, this list demands that the
    // sweep deletes exactly one entry.
    QStringList kept = entries();
    kept.removeOne(left);

    DeleteStaleStandInFolders(parent);
    EXPECT_EQ(entries(), kept);
    EXPECT_EQ(page.Read(), "live");
    EXPECT_EQ(QDir(elsewhere).entryList(QDir::Files).size(), 3);

    // Another user's folder stays too.
    if (geteuid() == 0) {
        // Giving a folder to another user needs root.
        const QString theirs = Folder.File("theirs");
        QDir().rename(elsewhere, theirs);
        QDir().rename(theirs, parent + "/qvtmp-theirs");
        ASSERT_EQ(chown(QFile::encodeName(parent + "/qvtmp-theirs").constData(), 65534, 65534), 0);
        DeleteStaleStandInFolders(parent);
        EXPECT_TRUE(QDir(parent + "/qvtmp-theirs").exists());
    }
}

TEST_F(PreparedPages, SettingsFileChoosesTheStore) {
    // No file means no page files, but a file without a store entry does mean them.
    EXPECT_FALSE(ReadSysWords(Folder.File("none.ini")).StoresPagesInFiles());
    WriteFile(Folder.File("bare.ini"), "[Prepare]\n");
    EXPECT_TRUE(ReadSysWords(Folder.File("bare.ini")).StoresPagesInFiles());
    WriteFile(Folder.File("mem.ini"), "[prepare]\nstore=mem\n");
    EXPECT_FALSE(ReadSysWords(Folder.File("mem.ini")).StoresPagesInFiles());
}

TEST_F(PreparedPages, HeaderMacrosKeepTheirFormatting) {
    TMemoryStream empty;
    Report.Header.SaveToStream(empty);
    // Nine bytes: five zeros, then a little-endian 9, equal to the record's length.
    EXPECT_EQ(empty.Bytes().toHex(), "000000000009000000");

    Report.Header.RichText.LoadRtf(QByteArray::fromStdString(
        TText("{\\rtf1\\ansi\\ansicpg936 第{\\b &[页码]}页/共&[总页数]页 &[1+1] &['a'*2] &[open}").Bytes()));
    // For page 3 of 10 the first two macros become numbers and 1+1 becomes 2. The one that cannot
    // be evaluated and the one never closed stay as typed.
    Report.Header.ReplaceMacros(3, 10);
    EXPECT_EQ(Report.Header.RichText.PlainText(), "第3页/共10页 2 &['a'*2] &[open");

    WriteFile(Folder.File("header.rtf"), Report.Header.RichText.SaveRtf());
    const QString html = ReadFile(ConvertWithOffice(Folder.File("header.rtf"), "html"));
    EXPECT_TRUE(html.contains("<b>3</b>")) << html.toStdString();
}

}  // namespace
}  // namespace qv::test
