#include "platform/compound_file.h"

#include <mutex>

#include <gsf/gsf.h>

#include "platform/errors.h"

namespace qv {
namespace {

struct TUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};

template <class T>
using TGObject = std::unique_ptr<T, TUnref>;

void EnsureLibrary() {
    static std::once_flag once;
    std::call_once(once, gsf_init);
}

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
    return entry && gsf_infile_num_children(GSF_INFILE(entry)) < 0;
}

const guint8* AsBytes(const char* data) {
    return reinterpret_cast<const guint8*>(data);
}

}  // namespace

struct TCompoundFile::TStorage {
    TGObject<GsfInfile> Root;
};

TCompoundFile::TCompoundFile(QByteArray bytes) : FBytes(std::move(bytes)), FStorage(std::make_unique<TStorage>()) {
    EnsureLibrary();
    const TGObject<GsfInput> source(gsf_input_memory_new(AsBytes(FBytes.constData()), FBytes.size(), FALSE));
    FStorage->Root.reset(gsf_infile_msole_new(source.get(), nullptr));
    CheckRead(FStorage->Root != nullptr);
}

TCompoundFile::~TCompoundFile() = default;

QStringList TCompoundFile::StreamNames() const {
    GsfInfile* root = FStorage->Root.get();
    QStringList names;
    for (int i = 0, count = gsf_infile_num_children(root); i < count; ++i) {
        if (const TGObject<GsfInput> entry(gsf_infile_child_by_index(root, i)); IsStream(entry.get())) {
            names.append(QString::fromUtf8(gsf_input_name(entry.get())));
        }
    }
    return names;
}

std::optional<QByteArray> TCompoundFile::ReadStream(const QString& name) const {
    const TGObject<GsfInput> entry(gsf_infile_child_by_name(FStorage->Root.get(), name.toUtf8().constData()));
    if (!IsStream(entry.get())) {
        return std::nullopt;
    }
    const gsf_off_t size = gsf_input_size(entry.get());
    CheckRead(size >= 0 && size <= FBytes.size());
    QByteArray bytes(size, Qt::Uninitialized);
    CheckRead(size == 0 || gsf_input_read(entry.get(), size, reinterpret_cast<guint8*>(bytes.data())));
    return bytes;
}

QByteArray MakeCompoundFile(const std::vector<TCompoundStream>& streams) {
    EnsureLibrary();
    const TGObject<GsfOutput> sink(gsf_output_memory_new());
    const TGObject<GsfOutfile> root(gsf_outfile_msole_new(sink.get()));
    for (const TCompoundStream& stream : streams) {
        const TGObject<GsfOutput> child(gsf_outfile_new_child(root.get(), stream.Name.toUtf8().constData(), FALSE));
        CheckWritten(child && gsf_output_write(child.get(), stream.Bytes.size(), AsBytes(stream.Bytes.data())) &&
                     gsf_output_close(child.get()));
    }
    CheckWritten(gsf_output_close(GSF_OUTPUT(root.get())));
    const guint8* bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(sink.get()));
    return {reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(gsf_output_size(sink.get()))};
}

}  // namespace qv
