/*
 * Plays the recordset and the streams that a host supplies, with all state kept in TFakeRecordset
 * and TFakeBytes, which tests fill and read directly. Object() answers by member name through a
 * scripted object; Fields leads to a second object and from there to one per column. Both stream
 * classes pass reading, writing and seeking on to Take, Put and MoveTo, so streams made from the
 * same bytes share position and limits. They hold plain references, so the bytes must outlive
 * them.
 */
#include "support/fake_host.h"

#include <algorithm>

#include "engine/automation/engine_types.h"
#include "platform/automation/auto_object.h"
#include "support/scripted_object.h"

namespace qv::test {
namespace {

TOleVariant Scripted(std::function<TOleVariant(const TScriptedCall&)> handler) {
    return MakeScriptedObject(std::move(handler)).Get();
}

TOleVariant FieldOf(TFakeRecordset& records, int column) {
    return Scripted([&records, column](const TScriptedCall& call) -> TOleVariant {
        if (call.Name == "Name") {
            return records.Columns[column].Name;
        }
        if (call.Name == "Type") {
            return records.Columns[column].Type;
        }
        // The row is looked up at each call, so a field object follows the recordset as it moves.
        // At the end at() throws rather than touch a missing row.
        TOleVariant& value = records.Rows.at(records.Position)[column];
        if (call.IsPut) {
            value = call.Arguments[0];
        }
        return value;
    });
}

TOleVariant FieldsOf(TFakeRecordset& records) {
    return Scripted([&records](const TScriptedCall& call) {
        // Whatever is not Count is taken as access to an item, whose first argument must be a
        // column index from 0.
        return call.Name == "Count" ? TOleVariant(records.Columns.size())
                                    : FieldOf(records, call.Arguments[0].ToInteger());
    });
}

class TNetStream final : public TAutoObject<IQvNetStream> {
public:
    explicit TNetStream(TFakeBytes& bytes) : TAutoObject(EngineTypeLibrary()), FBytes(bytes) {}

    HRESULT Read(BSTR* data, std::int32_t count, std::int32_t* bytesRead) override {
        *bytesRead = count;
        // Latin-1 maps each byte to the character of the same code, so binary data passes through
        // the string unchanged.
        return Answer(data, QString::fromLatin1(FBytes.Take(count)));
    }
    HRESULT Write(BSTR data, std::int32_t, std::int32_t* bytesWritten) override {
        return Answer(bytesWritten, FBytes.Put(ViewOf(data).toLatin1()));
    }
    HRESULT Seek(std::int32_t offset, std::uint16_t origin, std::int32_t* position) override {
        return Answer(position, FBytes.MoveTo(offset, origin));
    }
    HRESULT GetSize(std::int32_t* size) override { return Answer(size, FBytes.Bytes.size()); }
    HRESULT SetSize(std::int32_t) override { return E_NOTIMPL; }

private:
    TFakeBytes& FBytes;
};

class TStandardStream final : public TComObject<IStream> {
public:
    explicit TStandardStream(TFakeBytes& bytes) : FBytes(bytes) {}

    HRESULT Read(void* buffer, std::uint32_t count, std::uint32_t* bytesRead) override {
        const QByteArray data = FBytes.Take(count);
        std::ranges::copy(data, static_cast<char*>(buffer));
        return Answer(bytesRead, data.size());
    }
    HRESULT Write(const void* buffer, std::uint32_t count, std::uint32_t* bytesWritten) override {
        return Answer(bytesWritten, FBytes.Put({static_cast<const char*>(buffer), count}));
    }
    HRESULT Seek(std::int64_t offset, std::uint32_t origin, std::uint64_t* position) override {
        return Answer(position, FBytes.MoveTo(offset, origin));
    }
    HRESULT SetSize(std::uint64_t) override { return E_NOTIMPL; }
    HRESULT CopyTo(IStream*, std::uint64_t, std::uint64_t*, std::uint64_t*) override { return E_NOTIMPL; }
    HRESULT Commit(std::uint32_t) override { return E_NOTIMPL; }
    HRESULT Revert() override { return E_NOTIMPL; }
    HRESULT LockRegion(std::uint64_t, std::uint64_t, std::uint32_t) override { return E_NOTIMPL; }
    HRESULT UnlockRegion(std::uint64_t, std::uint64_t, std::uint32_t) override { return E_NOTIMPL; }
    HRESULT Stat(void*, std::uint32_t) override { return E_NOTIMPL; }
    HRESULT Clone(IStream**) override { return E_NOTIMPL; }

private:
    TFakeBytes& FBytes;
};

}  // namespace

TOleVariant TFakeRecordset::Object() {
    return Scripted([this](const TScriptedCall& call) -> TOleVariant {
        if (call.Name == "Fields") {
            return FieldsOf(*this);
        }
        if (call.Name == "BOF") {
            return Rows.empty();
        }
        if (call.Name == "EOF") {
            return Position >= std::ssize(Rows);
        }
        if (call.Name == "MoveFirst") {
            return Position = 0;
        }
        if (call.Name == "MoveNext") {
            return ++Position;
        }
        if (call.Name == "Bookmark") {
            return Position = call.IsPut ? call.Arguments[0].ToInteger() : Position;
        }
        if (call.Name == "Update") {
            return ++Updates;
        }
        if (call.Name != "AddNew") {
            throw EError("no member " + call.Name);
        }
        // With two rows present, the new one gets index 2 and becomes current, so that field puts
        // go to it.
        Rows.emplace_back(Columns.size());
        return Position = static_cast<int>(Rows.size()) - 1;
    });
}

QByteArray TFakeBytes::Take(qsizetype count) {
    // With Portion 3 and ten bytes, reads of 4 deliver 3, 3, 3 and 1, then nothing.
    const QByteArray data = Bytes.mid(Position, std::min(count, Portion));
    Position += data.size();
    return data;
}

qsizetype TFakeBytes::Put(const QByteArray& data) {
    // Overwrites in place and grows at the end: "XY" at position 2 of "abcdef" gives "abXYef".
    // With Capacity 3 only "X" fits, and the result 1 tells the caller of the short write.
    const QByteArray fitting = data.left(Capacity - Position);
    Bytes = Bytes.left(Position) + fitting + Bytes.mid(Position + fitting.size());
    Position += fitting.size();
    return fitting.size();
}

qsizetype TFakeBytes::MoveTo(qsizetype offset, unsigned origin) {
    // The index follows STREAM_SEEK_SET, CUR and END, 0 to 2: offset -4 from origin 2 in ten bytes
    // leads to 6.
    const qsizetype bases[] = {0, Position, Bytes.size()};
    return Position = bases[origin] + offset;
}

TRef<IQvNetStream> MakeNetStream(TFakeBytes& bytes) {
    return MakeObject<TNetStream>(bytes);
}

TRef<IStream> MakeStandardStream(TFakeBytes& bytes) {
    return MakeObject<TStandardStream>(bytes);
}

}  // namespace qv::test
