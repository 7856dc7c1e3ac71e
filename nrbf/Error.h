// What went wrong while reading or converting a save file, and the result type that carries it.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <variant>

namespace fab::nrbf {

struct Error {
    std::string message;
    // Byte offset in the input where the fault was found (0 when the input is not bytes).
    std::size_t offset = 0;

    // "message at offset N", for logs and tools.
    std::string describe() const { return message + " at offset " + std::to_string(offset); }
};

// A value or the error that prevented it.
template <class T>
class Result {
public:
    Result(T value) : v_(std::move(value)) {}
    Result(Error error) : v_(std::move(error)) {}

    bool ok() const { return v_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & { return std::get<0>(v_); }
    const T& value() const& { return std::get<0>(v_); }
    T&& value() && { return std::get<0>(std::move(v_)); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    const Error& error() const { return std::get<1>(v_); }

private:
    std::variant<T, Error> v_;
};

}  // namespace fab::nrbf
