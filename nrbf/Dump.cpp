/*
 * Walks an object graph depth-first from its root and builds a printable Value tree. object hands
 * a body to classObject or array, and these send members and non-primitive elements through item,
 * which comes back to object for a reference. The walk shares two pieces of state: onPath_ marks
 * the objects being expanded and so catches cycles, and budget_ limits the output, because an
 * object referenced twice is expanded twice. Problems are thrown as Failure and become an Error in
 * dumpGraph.
 */
#include "nrbf/Dump.h"

#include <limits>

#include "nrbf/Utf8.h"

namespace fab::nrbf {

namespace {

// Keeps a long chain of nested objects from using up the stack. The root is at depth 0, so 256
// still passes and 257 fails.
constexpr int kMaxDepth = 256;

struct Failure {
    std::string message;
    std::size_t offset;
};

// The name is matched by its prefix because the type argument follows it, as in
// List`1[[System.Int32, ...]]. Both fields must exist, since list indexes the values with what
// indexOf returns; a class without them is printed as an ordinary object.
bool isList(const ClassInfo& info) {
    return info.system && info.name.starts_with("System.Collections.Generic.List`1") &&
           info.indexOf("_items") != ClassInfo::npos && info.indexOf("_size") != ClassInfo::npos;
}

class Dumper {
public:
    // A graph that was read gets a budget in proportion to its stream: 1000 bytes allow 16 * 1000
    // + 65536 = 81536 units. With endOffset 0, as in a graph built in memory, there is practically
    // no limit.
    explicit Dumper(const Graph& g)
        : g_(g), onPath_(g.objects.size(), false),
          budget_(g.endOffset ? 16 * g.endOffset + 65536 : std::numeric_limits<std::size_t>::max()) {}

    Value run() { return object(g_.root, 0); }

private:
    const Graph& g_;
    std::vector<bool> onPath_;
    std::size_t budget_;

    [[noreturn]] static void fail(std::string message, std::size_t offset) { throw Failure{std::move(message), offset}; }

    // An object costs one unit and an array one per element. Comparing before subtracting keeps
    // the unsigned budget from wrapping.
    void spend(std::size_t n, std::size_t offset) {
        if (n > budget_) fail("the graph's shared objects expand far beyond its size", offset);
        budget_ -= n;
    }

    // Small integers reach the last branch and widen to int64. A Decimal stays text, so no digits
    // are rounded, and a Ref is expanded one level deeper.
    Value item(const Item& v, int depth) {
        return std::visit(
            [&](const auto& x) -> Value {
                using T = std::decay_t<decltype(x)>;
                if constexpr (std::is_same_v<T, Null>) return Value();
                else if constexpr (std::is_same_v<T, bool>) return Value(x);
                else if constexpr (std::is_same_v<T, Char>) return Value(charToUtf8(x.unit));
                else if constexpr (std::is_same_v<T, Decimal>) return Value(x.text);
                else if constexpr (std::is_same_v<T, TimeSpan>) return Value(x.ticks);
                else if constexpr (std::is_same_v<T, DateTime>) return unsignedValue(x.raw);
                else if constexpr (std::is_same_v<T, std::string>) return Value(x);
                else if constexpr (std::is_same_v<T, Ref>) return object(x.object, depth + 1);
                else if constexpr (std::is_same_v<T, float>) return Value(x);
                else if constexpr (std::is_same_v<T, double>) return Value(x);
                else if constexpr (std::is_same_v<T, std::uint64_t>) return unsignedValue(x);
                else return Value(static_cast<std::int64_t>(x));
            },
            v);
    }

    // Values up to 2^63 - 1 stay exact integers. Larger ones, such as a DateTime whose top bit is
    // set, become a double and may lose low digits.
    static Value unsignedValue(std::uint64_t x) {
        if (x <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return Value(static_cast<std::int64_t>(x));
        return Value(static_cast<double>(x));
    }

    Value object(std::uint32_t index, int depth) {
        if (index >= g_.objects.size()) fail("reference to a missing object", 0);
        const GraphObject& o = g_.objects[index];
        if (depth > kMaxDepth) fail("objects nested too deeply to print", o.offset);
        if (onPath_[index]) fail("the object refers back to itself", o.offset);
        // The mark lasts while the object is being expanded, so a second reference from a sibling
        // is printed again, while one from inside the object is a cycle.
        onPath_[index] = true;
        spend(1, o.offset);
        Value out;
        if (auto* c = std::get_if<ClassObject>(&o.body)) out = classObject(*c, o.offset, depth);
        else out = array(std::get<ArrayObject>(o.body), o.offset, depth, std::numeric_limits<std::size_t>::max());
        onPath_[index] = false;
        return out;
    }

    Value classObject(const ClassObject& c, std::size_t offset, int depth) {
        const ClassInfo& info = *c.info;
        if (isList(info)) return list(c, offset, depth);
        fab::Object members;
        members.reserve(info.members.size());
        for (std::size_t i = 0; i < info.members.size(); ++i)
            members.emplace_back(info.members[i].name, item(c.values[i], depth));
        return Value(fab::Object{{"class", Value(info.name)}, {"members", Value(std::move(members))}});
    }

    Value list(const ClassObject& c, std::size_t offset, int depth) {
        const ClassInfo& info = *c.info;
        const Item& items = c.values[info.indexOf("_items")];
        const Item& sizeItem = c.values[info.indexOf("_size")];
        auto* size = std::get_if<std::int32_t>(&sizeItem);
        if (!size || *size < 0) fail("list " + info.name + " has no valid _size", offset);
        if (std::holds_alternative<Null>(items)) {
            if (*size != 0) fail("list with _size " + std::to_string(*size) + " has no _items", offset);
            return Value(Array{});
        }
        auto* ref = std::get_if<Ref>(&items);
        const ArrayObject* a = ref ? g_.arrayAt(ref->object) : nullptr;
        if (!a || a->lengths.size() != 1) fail("list " + info.name + " has _items that are not an array", offset);
        if (static_cast<std::size_t>(*size) > a->count())
            fail("list _size " + std::to_string(*size) + " exceeds its array of " + std::to_string(a->count()), offset);
        // The backing array is reached without going through object, so its mark has to be set and
        // cleared here for a cycle through it to be noticed.
        if (onPath_[ref->object]) fail("the object refers back to itself", offset);
        onPath_[ref->object] = true;
        // The backing array may have spare capacity: _size 3 over an array of 4 prints three
        // elements.
        Value out = array(*a, g_.objects[ref->object].offset, depth + 1, static_cast<std::size_t>(*size));
        onPath_[ref->object] = false;
        return out;
    }

    // The array's first `limit` elements (all when it is larger), rows for more dimensions.
    Value array(const ArrayObject& a, std::size_t offset, int depth, std::size_t limit) {
        std::size_t n = std::min(limit, a.count());
        spend(n, offset);
        Array flat;
        flat.reserve(n);
        if (a.element.binary == BinaryType::Primitive) {
            std::visit(
                [&](const auto& v) {
                    using T = typename std::decay_t<decltype(v)>::value_type;
                    for (std::size_t i = 0; i < n && i < v.size(); ++i) {
                        if constexpr (std::is_same_v<T, bool>) flat.emplace_back(static_cast<bool>(v[i]));
                        else if constexpr (std::is_same_v<T, char16_t>) flat.emplace_back(charToUtf8(v[i]));
                        else if constexpr (std::is_same_v<T, std::string>) flat.emplace_back(v[i]);
                        else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) flat.emplace_back(v[i]);
                        else if constexpr (std::is_same_v<T, std::uint64_t>) flat.push_back(unsignedValue(v[i]));
                        else flat.emplace_back(static_cast<std::int64_t>(v[i]));
                    }
                },
                a.primitives);
        } else {
            for (std::size_t i = 0; i < n && i < a.items.size(); ++i) flat.push_back(item(a.items[i], depth));
        }
        if (a.lengths.size() < 2) return Value(std::move(flat));
        return rows(flat, a.lengths, 0, 0);
    }

    // Cuts the row-major list into nested rows, one recursion level per dimension. For lengths {2,
    // 3, 4} the stride at dimension 0 is 3 * 4 = 12, so the second outer row starts at 12; at
    // dimension 1 it is 4, and the last dimension copies single elements.
    static Value rows(const Array& flat, const std::vector<std::int32_t>& lengths, std::size_t dim, std::size_t start) {
        std::size_t stride = 1;
        for (std::size_t d = dim + 1; d < lengths.size(); ++d) stride *= static_cast<std::size_t>(lengths[d]);
        Array out;
        auto len = static_cast<std::size_t>(lengths[dim]);
        out.reserve(len);
        for (std::size_t i = 0; i < len; ++i) {
            if (dim + 1 == lengths.size()) out.push_back(flat[start + i]);
            else out.push_back(rows(flat, lengths, dim + 1, start + i * stride));
        }
        return Value(std::move(out));
    }
};

}  // namespace

Result<Value> dumpGraph(const Graph& graph) {
    try {
        return Dumper(graph).run();
    } catch (Failure& f) {
        return Error{std::move(f.message), f.offset};
    }
}

}  // namespace fab::nrbf
