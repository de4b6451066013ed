// Error results for operations that can fail: a fault kind plus a detail text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace model {

enum class Fault : uint8_t {
    NotConnected,
    WriteFailed,
    NoReply,
    BadReply,
    Cancelled,
    Busy,
    FileMissing,
    FileSize,
    FileDamaged,
    ReadDenied,
    WriteDenied,
};

struct Error {
    Fault fault;
    std::string detail;  // hid_error text, file name, offset, row number ...
};

// Holds either a value or an error, never both. Ignoring a returned one draws a compiler warning.
template <class T>
class [[nodiscard]] Result {
public:
    // Both constructors are implicit so that a function can return a plain value or a
    // `failure(...)` directly.
    Result(T value) : m_v(std::move(value)) {}  // NOLINT(google-explicit-constructor)
    Result(Error error) : m_v(std::move(error)) {}  // NOLINT(google-explicit-constructor)

    bool ok() const { return std::holds_alternative<T>(m_v); }
    // For a `Result<bool>` this tells success, not the stored value.
    explicit operator bool() const { return ok(); }
    // Check `ok()` first: `std::get` throws `std::bad_variant_access` when the other alternative
    // is held.
    T& value() { return std::get<T>(m_v); }
    const T& value() const { return std::get<T>(m_v); }
    const Error& error() const { return std::get<Error>(m_v); }

private:
    std::variant<T, Error> m_v;
};

template <>
class [[nodiscard]] Result<void> {
public:
    // No error stored means success, so a default-made result is a success.
    Result() = default;
    Result(Error error) : m_error(std::move(error)) {}  // NOLINT(google-explicit-constructor)

    bool ok() const { return !m_error.has_value(); }
    explicit operator bool() const { return ok(); }
    // Valid only when `ok()` is false; dereferencing an empty optional is undefined and, unlike
    // `std::get`, needn't throw.
    const Error& error() const { return *m_error; }

private:
    std::optional<Error> m_error;
};

inline Result<void> success() { return {}; }
// Returns a bare `Error`, which converts to whichever `Result<T>` the calling function returns.
inline Error failure(Fault fault, std::string detail = {}) { return Error{fault, std::move(detail)}; }

}  // namespace model
