/*
 * Reads and builds compound files in memory through libgsf, which is loaded at run time. For
 * reading, the constructor checks the root entry and keeps the root storage open, and the other
 * methods open its children from there. For writing, each stream becomes a child of a new root,
 * and the finished bytes are taken from a memory sink once everything is closed. Failed checks on
 * either path raise EStreamError.
 */
#include "platform/compound_file.h"

#include <QtEndian>
#include <gsf/gsf.h>

#include "platform/errors.h"
#include "platform/system_library.h"

namespace qv {
namespace {

/// The compound file library, loaded by the first compound file.
class TGsf {
public:
    // The static is built on the first call. If loading throws, it stays unbuilt and the next call
    // tries again.
    static TGsf& Library() {
        static TGsf gsf;
        return gsf;
    }

private:
    // gsf_init runs in the constructor, so no other library function can be reached through
    // Library() before it.
    TGsf() { FLibrary.Function<decltype(&::gsf_init)>("gsf_init")(); }

    TSystemLibrary<EStreamError> FLibrary{"gsf-1", 114, "无法加载复合文档库"};

public:
    QV_LIBRARY_FUNCTION(ObjectUnref, g_object_unref);
    QV_LIBRARY_FUNCTION(InputMemoryNew, gsf_input_memory_new);
    QV_LIBRARY_FUNCTION(InfileMsoleNew, gsf_infile_msole_new);
    QV_LIBRARY_FUNCTION(InfileNumChildren, gsf_infile_num_children);
    QV_LIBRARY_FUNCTION(InfileChildByIndex, gsf_infile_child_by_index);
    QV_LIBRARY_FUNCTION(InfileChildByName, gsf_infile_child_by_name);
    QV_LIBRARY_FUNCTION(InputName, gsf_input_name);
    QV_LIBRARY_FUNCTION(InputSize, gsf_input_size);
    QV_LIBRARY_FUNCTION(InputRead, gsf_input_read);
    QV_LIBRARY_FUNCTION(OutputMemoryNew, gsf_output_memory_new);
    QV_LIBRARY_FUNCTION(OutfileMsoleNew, gsf_outfile_msole_new);
    QV_LIBRARY_FUNCTION(OutfileNewChild, gsf_outfile_new_child);
    QV_LIBRARY_FUNCTION(OutputWrite, gsf_output_write);
    QV_LIBRARY_FUNCTION(OutputClose, gsf_output_close);
    QV_LIBRARY_FUNCTION(OutputSize, gsf_output_size);
    QV_LIBRARY_FUNCTION(OutputMemoryGetBytes, gsf_output_memory_get_bytes);
};

// unique_ptr does not call its deleter for null, so a failed lookup can be held in a TGObject as
// it is.
struct TUnref {
    void operator()(gpointer object) const { TGsf::Library().ObjectUnref(object); }
};

template <class T>
using TGObject = std::unique_ptr<T, TUnref>;

void CheckRead(bool succeeded) {
    if (!succeeded) {
        throw EStreamError("复合文档已损坏");
    }
}

void CheckWritten(bool succeeded) {
    if (!succeeded) {
        throw EStreamError("无法生成复合文档");
    }
}

/// A stream has no list of children, not even an empty one.
bool IsStream(GsfInput* entry) {
    // A null entry, as from a failed lookup by name, counts as no stream.
    return entry && TGsf::Library().InfileNumChildren(reinterpret_cast<GsfInfile*>(entry)) < 0;
}

const guint8* AsBytes(const char* data) {
    return reinterpret_cast<const guint8*>(data);
}

// The offset is not checked here; the caller must make sure that the whole value lies within the
// bytes.
template <class T>
T LittleEndianAt(const QByteArray& bytes, qsizetype offset) {
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

/// The first entry of the directory must be the root, which has no siblings. The library takes any entry there and
/// loses the siblings that it reads for it, so such a file is refused before it gets there.
void CheckRootEntry(const QByteArray& bytes) {
    constexpr qsizetype kHeaderSize = 512;
    constexpr qsizetype kSectorShiftAt = 0x1E;
    constexpr qsizetype kFirstDirectorySectorAt = 0x30;
    constexpr qsizetype kTypeAt = 0x42;
    constexpr qsizetype kLeftSiblingAt = 0x44;
    constexpr qsizetype kRightSiblingAt = 0x48;
    constexpr qsizetype kEntrySize = 128;
    constexpr std::uint8_t kRootType = 5;
    constexpr std::uint32_t kNoSibling = 0xFFFFFFFF;
    constexpr int kLargestSectorShift = 16;
    if (bytes.size() < kHeaderSize) {
        return;  // the library refuses it
    }
    const int shift = LittleEndianAt<std::uint16_t>(bytes, kSectorShiftAt);
    const std::uint32_t sector = LittleEndianAt<std::uint32_t>(bytes, kFirstDirectorySectorAt);
    // The header takes the place of one sector, hence the plus one: with shift 9, sector 3 starts
    // at 4 << 9 = 2048. The limit on the shift keeps the result within 64 bits, since even the
    // largest sector number gives 2^48 at most. A larger shift gives -1, which the check below
    // refuses.
    const qint64 entry = shift <= kLargestSectorShift ? (qint64(sector) + 1) << shift : -1;
    // The range test must come first, because the reads after it rely on a whole entry lying
    // within the bytes.
    CheckRead(entry > 0 && entry <= bytes.size() - kEntrySize &&
              static_cast<std::uint8_t>(bytes[entry + kTypeAt]) == kRootType &&
              LittleEndianAt<std::uint32_t>(bytes, entry + kLeftSiblingAt) == kNoSibling &&
              LittleEndianAt<std::uint32_t>(bytes, entry + kRightSiblingAt) == kNoSibling);
}

}  // namespace

struct TCompoundFile::TStorage {
    TGObject<GsfInfile> Root;
};

// FBytes is declared before FStorage and so destroyed after it, which matters because the root
// reads from those bytes.
TCompoundFile::TCompoundFile(QByteArray bytes) : FBytes(std::move(bytes)), FStorage(std::make_unique<TStorage>()) {
    CheckRootEntry(FBytes);
    TGsf& gsf = TGsf::Library();
    // FALSE leaves the memory with FBytes: the input neither copies nor frees it, so FBytes must
    // not change while the file is open. The root takes its own reference to the source, so this
    // one may go at the end of the constructor.
    const TGObject<GsfInput> source(gsf.InputMemoryNew(AsBytes(FBytes.constData()), FBytes.size(), FALSE));
    FStorage->Root.reset(gsf.InfileMsoleNew(source.get(), nullptr));
    CheckRead(FStorage->Root != nullptr);
}

// Defined here because unique_ptr needs the complete TStorage to delete it.
TCompoundFile::~TCompoundFile() = default;

QStringList TCompoundFile::StreamNames() const {
    TGsf& gsf = TGsf::Library();
    GsfInfile* root = FStorage->Root.get();
    QStringList names;
    // Nested storages are passed over, so the names can be fewer than the children.
    for (int i = 0, count = gsf.InfileNumChildren(root); i < count; ++i) {
        if (const TGObject<GsfInput> entry(gsf.InfileChildByIndex(root, i)); IsStream(entry.get())) {
            names.append(QString::fromUtf8(gsf.InputName(entry.get())));
        }
    }
    return names;
}

std::optional<QByteArray> TCompoundFile::ReadStream(const QString& name) const {
    TGsf& gsf = TGsf::Library();
    const TGObject<GsfInput> entry(gsf.InfileChildByName(FStorage->Root.get(), name.toUtf8().constData()));
    // A missing name and the name of a nested storage both give nothing rather than an error.
    if (!IsStream(entry.get())) {
        return std::nullopt;
    }
    const gsf_off_t size = gsf.InputSize(entry.get());
    // No stream can be larger than the file that holds it. Checking this before the allocation
    // keeps a damaged size, say 2 GB in a file of 10 KB, from claiming that much memory.
    CheckRead(size >= 0 && size <= FBytes.size());
    QByteArray bytes(size, Qt::Uninitialized);
    CheckRead(size == 0 || gsf.InputRead(entry.get(), size, reinterpret_cast<guint8*>(bytes.data())));
    return bytes;
}

QByteArray MakeCompoundFile(const std::vector<TCompoundStream>& streams) {
    QByteArray file;
    // The view dies with the sink when the other overload returns, so the bytes are copied inside
    // the callback.
    MakeCompoundFile(streams, [&](QByteArrayView bytes) { file = bytes.toByteArray(); });
    return file;
}

void MakeCompoundFile(const std::vector<TCompoundStream>& streams, const std::function<void(QByteArrayView)>& use) {
    TGsf& gsf = TGsf::Library();
    const TGObject<GsfOutput> sink(gsf.OutputMemoryNew());
    const TGObject<GsfOutfile> root(gsf.OutfileMsoleNew(sink.get()));
    for (const TCompoundStream& stream : streams) {
        // The name is passed as UTF-8, and FALSE asks for a stream instead of a nested storage.
        // The child is closed before the next one begins.
        const TGObject<GsfOutput> child(gsf.OutfileNewChild(root.get(), stream.Name.toUtf8().constData(), FALSE));
        CheckWritten(child && gsf.OutputWrite(child.get(), stream.Bytes.size(), AsBytes(stream.Bytes.data())) &&
                     gsf.OutputClose(child.get()));
    }
    // Closing the root completes the file in the sink, so the bytes and their size may be fetched
    // only afterwards.
    CheckWritten(gsf.OutputClose(reinterpret_cast<GsfOutput*>(root.get())));
    const guint8* bytes = gsf.OutputMemoryGetBytes(reinterpret_cast<GsfOutputMemory*>(sink.get()));
    // The sink owns this memory, so `use` must copy whatever it wants to keep.
    use({reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(gsf.OutputSize(sink.get()))});
}

}  // namespace qv
