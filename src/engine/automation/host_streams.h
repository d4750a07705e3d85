// Streams over the byte streams that hosts implement. Each holds a counted reference to the host's stream, starts at
// its position, and lives for one call. A failure status from the host raises EAutomationError.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/stream.h"
#include "qvreport/host.h"
#include "qvreport/ref.h"

namespace qv {

/// Keeps size and position itself, and turns a host's short read or write into an error.
class THostStream : public TStream {
public:
    std::int64_t Size() const final { return FSize; }
    std::int64_t Position() const final { return FPosition; }

protected:
    /// Asks the host where its stream stands and ends.
    void Measure();

    // Each answers the number of bytes that were really transferred.
    virtual std::int32_t ReadSome(char* buffer, std::int32_t count) = 0;
    virtual std::int32_t WriteSome(const char* buffer, std::int32_t count) = 0;
    /// Answers the new position.
    virtual std::int64_t SeekHost(std::int64_t offset, std::uint16_t origin) = 0;
    virtual std::int64_t HostSize() = 0;

private:
    void ReadDevice(void* buffer, std::int64_t count) final;
    void WriteDevice(const void* buffer, std::int64_t count) final;
    void SeekDevice(std::int64_t position) final;

    std::int64_t FSize = 0;
    std::int64_t FPosition = 0;
};

/// Over an IQvNetStream, which carries one byte per UTF-16 unit.
class TQvProxyStream final : public THostStream {
public:
    /// Raises for a null stream.
    explicit TQvProxyStream(IQvNetStream* stream);

private:
    std::int32_t ReadSome(char* buffer, std::int32_t count) override;
    std::int32_t WriteSome(const char* buffer, std::int32_t count) override;
    std::int64_t SeekHost(std::int64_t offset, std::uint16_t origin) override;
    std::int64_t HostSize() override;

    TRef<IQvNetStream> FStream;
};

/// Over the object's IStream, or else its IQvNetStream; raises when it has neither.
std::unique_ptr<TStream> OpenHostStream(IUnknown* object);

}  // namespace qv
