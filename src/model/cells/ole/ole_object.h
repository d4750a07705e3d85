// An embedded object of another application: its compound file, kept byte for byte, and the picture that its server
// cached in there. No server runs on this platform, so that picture is all that can be shown. Cheap to copy.
#pragma once

#include <cstdint>
#include <memory>

#include <QByteArray>
#include <QString>

#include "platform/errors.h"
#include "platform/geometry.h"
#include "platform/graphics/picture.h"

namespace qv {

class TStream;

class EOleError : public EError {
public:
    using EError::EError;
};

/// The answer to every command that needs the object's own application.
[[noreturn]] void RaiseNoOleServer();

struct TOlePresentation {
    TPicture Picture;
    TSize Extent;  ///< in pixels
};

class TOleObject {
public:
    bool IsEmpty() const { return FContent == nullptr; }
    void Clear() { FContent.reset(); }
    /// Has no picture and no extent when the object is empty, damaged, or was stored without a picture.
    const TOlePresentation& Presentation() const;

    /// Takes a compound file that carries its picture; any other file would need its server.
    void CreateFromFile(const QString& fileName);
    /// Reads an object block. A failure leaves no object.
    void LoadFromStream(TStream& stream);
    /// The object must not be empty.
    void SaveToStream(TStream& stream) const;

private:
    struct TContent;

    std::shared_ptr<TContent> FContent;
};

}  // namespace qv
