/*
 * Checks the binary stream and the saving of files at the level of single bytes. Most tests write
 * values, go back with Seek and read them again, because reading and writing share one position.
 * Others start from hand-made bytes to show what happens with odd or impossible counts. The last
 * test turns to files and shows that a save either completes or leaves the folder as it was.
 */
#include "platform/stream.h"

#include <QDir>
#include <gtest/gtest.h>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/record_io.h"
#include "support/failing_disk.h"
#include "support/test_support.h"

namespace qv {
namespace {

TEST(Stream, StoresStringsBehindTheirByteCount) {
    TMemoryStream stream;
    stream.WriteString("主页面");
    stream.WriteWideString(u"abc");
    // Both counts are in bytes: three Chinese characters take 6 in GBK, and so do three UTF-16
    // letters.
    EXPECT_EQ(stream.Bytes().toHex(), "06000000d6f7d2b3c3e606000000610062006300");
    stream.Seek(0);
    EXPECT_EQ(stream.ReadString(), "主页面");
    EXPECT_EQ(stream.ReadWideString(), "abc");

    // The first count is -5 and reads as an empty string. The second covers 3 bytes, which give
    // one UTF-16 letter; the odd byte is passed over, so the 7 comes next.
    TMemoryStream odd(QByteArray::fromHex("fbffffff 03000000 610062 07"));
    EXPECT_EQ(odd.ReadString(), "");
    EXPECT_EQ(odd.ReadWideString(), "a");
    EXPECT_EQ(odd.ReadByte(), 7);
}

TEST(Stream, StoresALineListAsTheTextOfItsLines) {
    for (const char* stored :
         {"", "a", "a\r\n", "a\r", "a\n", "\r\n", "\n\n", "主页\r\n", "a\r\nb\n\nc\r", "a\rb\r\n"}) {
        TMemoryStream stream;
        stream.WriteString(stored);
        stream.Seek(0);
        // The line that is already there must be replaced, not added to.
        TStringList lines{"before"};
        TRecordReader(stream).Lines(lines);
        EXPECT_EQ(lines, TStringList::FromText(stored)) << stored;

        TMemoryStream written;
        TRecordWriter(written).Lines(lines);
        TMemoryStream joined;
        joined.WriteString(lines.Text());
        // The comparison is with the joined lines, since the line ends of the stored text need not
        // come back as they were.
        EXPECT_EQ(written.Bytes(), joined.Bytes()) << stored;
    }
}

TEST(Stream, PassesOverAStoredLineListOnlyWhenItsBytesAreTheLines) {
    TMemoryStream stream;
    stream.WriteString("a\r\n主页\r\n");
    stream.WriteInteger(7);
    for (const TStringList& other :
         {TStringList{"a"}, TStringList{"a", "主"}, TStringList{"a", "主页", ""}, TStringList{}}) {
        stream.Seek(0);
        EXPECT_FALSE(stream.SkipStoredLines({other.begin(), other.end()}));
        // After a mismatch the position is unchanged, so the caller can still read the lines in
        // the ordinary way.
        EXPECT_EQ(stream.Position(), 0);
    }
    const TStringList same{"a", "主页"};
    EXPECT_TRUE(stream.SkipStoredLines({same.begin(), same.end()}));
    EXPECT_EQ(stream.ReadInteger(), 7);
}

TEST(Stream, RefusesWhatItCannotHold) {
    const std::function<void(TStream&)> reads[] = {
        &TStream::ReadString,
        &TStream::ReadWideString,
        &TStream::ReadEndPosition,
        [](TStream& s) { s.ReadCount(8); },
        [](TStream& s) { s.ReadBytes(-1); },
        [](TStream& s) { s.Seek(11); },
        [](TStream& s) {
            s.Skip(7);
            s.ReadInteger();
        },
    };
    for (const auto& read : reads) {
        // The stream holds 10 bytes and begins with the count 0x7FFFFFFF. Seek(11) is therefore
        // one past the end, and Skip(7) leaves 3 bytes where an integer needs 4.
        TMemoryStream stream(QByteArray::fromHex("ffffff7f 000000000000"));
        EXPECT_THROW(read(stream), EStreamError);
    }
}

TEST(Stream, PatchesAndGrowsWithoutTouchingSharedBytes) {
    const QByteArray shared = "abcdef";
    TMemoryStream stream(shared);
    stream.Skip(1);
    // The reserved field takes bytes 1 to 4 and the data runs from 5 to 5005. Patching stores that
    // end, counted from the start of the stream.
    const std::int64_t reserved = stream.ReserveEndPosition();
    stream.WriteBytes(QByteArray(5000, 'x'));
    stream.PatchEndPosition(reserved);
    EXPECT_EQ(shared, "abcdef");
    EXPECT_EQ(stream.Size(), 5005);
    stream.Seek(1);
    EXPECT_EQ(stream.ReadEndPosition(), 5005);
}

TEST(Stream, HandsOverItsBytesWithNoSpareRoom) {
    TMemoryStream stream;
    stream.Reserve(4096);
    stream.WriteBytes("abcdef");
    stream.Seek(2);
    // Writing in the middle replaces one byte and keeps the rest.
    stream.WriteByte('X');
    const QByteArray taken = stream.TakeBytes();
    EXPECT_EQ(taken, "abXdef");
    EXPECT_EQ(taken.capacity(), taken.size());
    // Taking the bytes empties the stream, and the next write starts again at the beginning.
    EXPECT_EQ(stream.Size(), 0);
    stream.WriteBytes("gh");
    EXPECT_EQ(stream.TakeBytes(), "gh");

    const QByteArray shared = "abcdef";
    TMemoryStream reader(shared);
    reader.Skip(3);
    // Making room and then writing must work on a private copy, as the array is still shared with
    // the caller.
    reader.Reserve(100);
    reader.WriteByte('Y');
    EXPECT_EQ(reader.TakeBytes(), "abcYef");
    EXPECT_EQ(shared, "abcdef");
}

TEST(Files, AFailedSaveLeavesTheOldFileAndNothingElse) {
    const test::TTempFolder folder;
    const QString path = folder.File("报表.qpt");
    WriteFile(path, "old");
    // The stream is destroyed without its save being completed, so the old contents must remain.
    TSafeFileStream(path).WriteBytes("abandoned");
    {
        const test::TFullDisk full(10);
        // A short write can wait in a buffer and fail only when it is flushed, while a long one
        // can fail during the write itself; both must raise.
        EXPECT_THROW(WriteFile(path, QByteArray(100, 'x')), EStreamError);
        EXPECT_THROW(WriteFile(path, QByteArray(100'000, 'x')), EStreamError);
    }
    EXPECT_THROW(WriteFile(folder.File("missing/a.qpt"), "new"), EStreamError);
    EXPECT_EQ(ReadFile(path), "old");
    // Hidden files are listed as well, so a temporary file left behind would be counted.
    EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

}  // namespace
}  // namespace qv
