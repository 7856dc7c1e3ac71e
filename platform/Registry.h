// Names the components' operations and fields, so the headless driver and tests reach them as
// "component.operation" and "component.field".
#pragma once

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Value.h"

namespace fab {

using Args = std::vector<Value>;

// Thrown when a call's arguments do not fit the operation.
struct ArgumentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace detail {
template <class T>
T fromValue(const Value& v) {
    using D = std::decay_t<T>;
    // bool and char are integral types too, so their branches must come before the general integer
    // one.
    if constexpr (std::is_same_v<D, bool>) {
        if (v.kind() == Value::Kind::Bool) return v.asBool();
        // Any nonzero whole number counts as true.
        if (v.kind() == Value::Kind::Int) return v.asInt() != 0;
        throw ArgumentError("expected true or false");
    } else if constexpr (std::is_same_v<D, char>) {
        if (v.kind() == Value::Kind::String && v.asString().size() == 1) return v.asString()[0];
        throw ArgumentError("expected a one-character string");
    } else if constexpr (std::is_integral_v<D>) {
        if (v.kind() != Value::Kind::Int) throw ArgumentError("expected a whole number");
        // in_range compares by value across signedness, so -1 is refused for an unsigned parameter
        // and 300 for an 8-bit one, where a plain cast would wrap.
        if (!std::in_range<D>(v.asInt()))
            throw ArgumentError("expected a whole number from " + std::to_string(std::numeric_limits<D>::min()) +
                                " to " + std::to_string(std::numeric_limits<D>::max()));
        return static_cast<D>(v.asInt());
    } else if constexpr (std::is_floating_point_v<D>) {
        if (!v.isNumber()) throw ArgumentError("expected a number");
        const double d = v.asDouble();
        // The limit is checked while the value is still a double: 1e39 is refused for a float
        // parameter, since converting it would be out of range.
        if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<D>::max()))
            throw ArgumentError(std::is_same_v<D, float> ? "expected a finite number within +-3.4e38"
                                                         : "expected a finite number");
        return static_cast<D>(d);
    } else if constexpr (std::is_same_v<D, std::string>) {
        if (v.kind() == Value::Kind::String) return v.asString();
        throw ArgumentError("expected a quoted string");
    } else {
        // The condition depends on D, so it fails only when a member with an unsupported parameter
        // type is registered.
        static_assert(sizeof(D) == 0, "unsupported argument type");
    }
}

}  // namespace detail

// Both maps own their callables, and lookups return pointers into them. Registering other names
// leaves such a pointer valid; registering the same name and arity again changes the callable
// behind it.
class Registry {
public:
    using Operation = std::function<Value(const Args&)>;
    using Getter = std::function<Value()>;

    // An operation with a fixed number of arguments; overloads differ in arity.
    void operation(const std::string& component, const std::string& name, std::size_t arity, Operation op);
    // A member function, its arguments converted from the call's values.
    template <class C, class R, class... A>
    void operation(const std::string& component, const std::string& name, C* obj, R (C::*fn)(A...)) {
        // The lambda keeps the bare obj pointer, so the component must outlive every call made
        // through the registry. The arity comes from the member's parameter list.
        operation(component, name, sizeof...(A), [obj, fn](const Args& args) -> Value {
            return invoke(obj, fn, args, std::index_sequence_for<A...>{});
        });
    }
    void field(const std::string& component, const std::string& name, Getter get);

    const Operation* findOperation(std::string_view qualified, std::size_t arity) const;
    const Getter* findField(std::string_view qualified) const;
    bool hasOperation(std::string_view qualified) const;
    // Arity of every overload of an operation.
    std::vector<std::size_t> arities(std::string_view qualified) const;
    std::vector<std::string> operationNames() const;
    std::vector<std::string> fieldNames() const;

private:
    template <class C, class R, class... A, std::size_t... I>
    static Value invoke(C* obj, R (C::*fn)(A...), const Args& args, std::index_sequence<I...>) {
        // A void result cannot be passed to Value's constructor, so such a call returns a default
        // Value.
        if constexpr (std::is_void_v<R>) {
            (obj->*fn)(detail::fromValue<A>(args[I])...);
            return Value();
        } else {
            return Value((obj->*fn)(detail::fromValue<A>(args[I])...));
        }
    }

    // Name first, then arity. std::less<> lets find take a string_view without building a string,
    // and the ordering makes the listed names sorted and the arities ascending.
    std::map<std::string, std::map<std::size_t, Operation>, std::less<>> ops_;
    std::map<std::string, Getter, std::less<>> fields_;
};

// The name among candidates closest to name (edit distance), for "did you mean" messages.
std::string nearestName(std::string_view name, const std::vector<std::string>& candidates);

}  // namespace fab
