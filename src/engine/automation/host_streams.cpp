/*
 * Carries TStream reads, writes and seeks to a host's own stream object. OpenHostStream picks the
 * subclass by the interface that the object offers; its constructor then calls Measure for size
 * and position. From there on THostStream answers both from its own fields, so every transfer has
 * to keep them in step. Short reads are continued until one brings nothing; a short write raises
 * at once.
 */
#include "engine/automation/host_streams.h"

#include <algorithm>
#include <utility>

#include "platform/automation/ole_string.h"
#include "platform/automation/status.h"

namespace qv {
namespace {

constexpr auto kUnsupportedStream = "无法支持该Stream的类型";

/// Hosts count in 32 bits.
std::int32_t Narrowed(std::int64_t count) {
    // 2147483647 still passes; one more would turn negative in the cast.
    if (!std::in_range<std::int32_t>(count)) {
        throw EStreamError("流太大");
    }
    return static_cast<std::int32_t>(count);
}

class TStandardStream final : public THostStream {
public:
    // Measure calls virtual members, so it runs here: in the base's constructor these overrides
    // could not be reached yet.
    explicit TStandardStream(TRef<IStream> stream) : FStream(std::move(stream)) { Measure(); }

private:
    std::int32_t ReadSome(char* buffer, std::int32_t count) override {
        std::uint32_t done = 0;
        CheckStatus(FStream->Read(buffer, count, &done));
        return static_cast<std::int32_t>(std::min<std::uint32_t>(done, count));
    }
    std::int32_t WriteSome(const char* buffer, std::int32_t count) override {
        std::uint32_t done = 0;
        CheckStatus(FStream->Write(buffer, count, &done));
        return static_cast<std::int32_t>(std::min<std::uint32_t>(done, count));
    }
    std::int64_t SeekHost(std::int64_t offset, std::uint16_t origin) override {
        std::uint64_t position = 0;
        CheckStatus(FStream->Seek(offset, origin, &position));
        return static_cast<std::int64_t>(position);
    }
    std::int64_t HostSize() override {
        const std::int64_t size = SeekHost(0, STREAM_SEEK_END);
        // Finding the end moved the host's cursor. Position() is where to return, so Measure sets
        // FPosition before it asks for the size.
        SeekHost(Position(), STREAM_SEEK_SET);
        return size;
    }

    TRef<IStream> FStream;
};

}  // namespace

void THostStream::Measure() {
    FPosition = SeekHost(0, STREAM_SEEK_CUR);
    FSize = HostSize();
    if (FPosition < 0 || FSize < 0) {
        throw EStreamError("流定位错误");
    }
}

void THostStream::ReadDevice(void* buffer, std::int64_t count) {
    for (std::int64_t done = 0; done < count;) {
        // Of 10 bytes a host may give 4 and then 6: each round asks for the rest only and stores
        // it behind the earlier bytes.
        const std::int32_t stored = ReadSome(static_cast<char*>(buffer) + done, Narrowed(count - done));
        if (stored <= 0) {
            throw EStreamError("流读取错误");
        }
        done += stored;
        FPosition += stored;
    }
}

void THostStream::WriteDevice(const void* buffer, std::int64_t count) {
    if (WriteSome(static_cast<const char*>(buffer), Narrowed(count)) < count) {
        throw EStreamError("流写入错误");
    }
    FPosition += count;
    // Overwriting inside the stream keeps the size: at size 100, 5 bytes at 90 leave 100, but 20
    // bytes make it 110.
    FSize = std::max(FSize, FPosition);
}

void THostStream::SeekDevice(std::int64_t position) {
    if (SeekHost(position, STREAM_SEEK_SET) != position) {
        throw EStreamError("流定位错误");
    }
    FPosition = position;
}

TQvProxyStream::TQvProxyStream(IQvNetStream* stream) : FStream(stream) {
    if (!FStream) {
        throw EError(kUnsupportedStream);
    }
    Measure();
}

std::int32_t TQvProxyStream::ReadSome(char* buffer, std::int32_t count) {
    TOleString data;
    std::int32_t claimed = 0;
    CheckStatus(FStream->Read(data.Out(), count, &claimed));
    // Bounded twice: for a count of 8, a claim of 10 and a text of 5 units, the clamp gives 8 and
    // left() gives 5.
    const QStringView units = data.View().left(std::clamp(claimed, 0, count));
    std::ranges::transform(units, buffer, [](QChar unit) { return static_cast<char>(unit.cell()); });
    return static_cast<std::int32_t>(units.size());
}

std::int32_t TQvProxyStream::WriteSome(const char* buffer, std::int32_t count) {
    const TOleString data(QString::fromLatin1(buffer, count));
    std::int32_t done = 0;
    CheckStatus(FStream->Write(data.Get(), count, &done));
    return done;
}

std::int64_t TQvProxyStream::SeekHost(std::int64_t offset, std::uint16_t origin) {
    std::int32_t position = 0;
    CheckStatus(FStream->Seek(Narrowed(offset), origin, &position));
    return position;
}

std::int64_t TQvProxyStream::HostSize() {
    std::int32_t size = 0;
    CheckStatus(FStream->GetSize(&size));
    return size;
}

std::unique_ptr<TStream> OpenHostStream(IUnknown* object) {
    if (TRef<IStream> standard = Query<IStream>(object)) {
        return std::make_unique<TStandardStream>(std::move(standard));
    }
    // The queried reference lives until this statement ends, so the constructor can still take its
    // own from the bare pointer.
    return std::make_unique<TQvProxyStream>(Query<IQvNetStream>(object).Get());
}

}  // namespace qv
