// The exceptions of the system. Each carries a message that is fit to show to the user.
#pragma once

#include <new>
#include <stdexcept>

#include <QString>

#include "platform/text.h"

namespace qv {

class EError : public std::runtime_error {
public:
    explicit EError(const char* utf8) : std::runtime_error(utf8) {}
    explicit EError(const TText& message) : std::runtime_error(message.Utf8()) {}
    explicit EError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// A value that cannot take the asked type.
class EConvertError : public EError {
public:
    using EError::EError;
};

/// Stored bytes that are cut short or make no sense, or a failed read or write.
class EStreamError : public EError {
public:
    using EError::EError;
};

/// An index outside its list.
class EListError : public EError {
public:
    explicit EListError(std::int64_t index) : EError("列表索引越界(" + TText::Number(index) + ")") {}
};

/// The message of any exception. An allocation that failed is an error like the others.
inline QString MessageOf(const std::exception& error) {
    if (dynamic_cast<const std::bad_alloc*>(&error)) {
        return "内存不足";
    }
    return QString::fromUtf8(error.what());
}

/// The element at an index that comes from outside (a host, a script, a file); raises EListError when there is none.
template <class List>
decltype(auto) CheckedAt(List& list, std::int64_t index) {
    if (index < 0 || index >= static_cast<std::int64_t>(list.size())) {
        throw EListError(index);
    }
    return list[index];
}

/// The entry that a look-up by name has found; raises when it has found none.
template <class T>
T& RequireEntry(T* found) {
    if (!found) {
        throw EError("数据列表参数错误！");
    }
    return *found;
}

}  // namespace qv
