/*
 * Serializes the graph by a breadth-first walk over a queue that grows while it is being read.
 * Writing an object's values gives newly referenced objects their ids and queues them, so a
 * reference can precede the record it names. Objects, strings and libraries draw ids from one
 * counter, which ties the numbering to the order of calls. Library records must come before the
 * record that uses them, and class metadata is remembered so that later objects can point back to
 * it. An inconsistency found on the way throws, possibly after part of the output has been
 * written.
 */
#include "nrbf/Writer.h"

#include <bit>
#include <cstring>
#include <stdexcept>

#include "nrbf/RecordKind.h"
#include "nrbf/Utf8.h"

namespace fab::nrbf {

namespace {

[[noreturn]] void bad(const std::string& what) { throw std::invalid_argument("cannot write graph: " + what); }

class Emitter {
public:
    Emitter(const Graph& g, std::vector<std::uint8_t>& out) : g_(g), out_(out), idOf_(g.objects.size(), 0) {}

    void run() {
        out_.clear();
        if (g_.root >= g_.objects.size()) bad("the root index is out of range");
        u8(kHeader);
        i32(1);
        i32(-1);
        i32(1);
        i32(0);
        // The header above already names 1 as the root id, so the root must take the first number
        // from the counter before anything else does.
        idOf_[g_.root] = nextId_++;
        queue_.push_back(g_.root);
        // The loop indexes because writeClass and writeArray can push to queue_, which may
        // reallocate it and would invalidate iterators.
        for (std::size_t head = 0; head < queue_.size(); ++head) {
            std::uint32_t index = queue_[head];
            const GraphObject& o = g_.objects[index];
            if (auto* c = std::get_if<ClassObject>(&o.body)) writeClass(idOf_[index], *c);
            else writeArray(idOf_[index], std::get<ArrayObject>(o.body));
        }
        u8(kMessageEnd);
    }

private:
    struct Meta {
        const ClassInfo* info;
        std::int32_t id;
    };

    const Graph& g_;
    std::vector<std::uint8_t>& out_;
    // Indexed like g_.objects; 0 means the object has no id yet and is not queued. The size is
    // fixed at construction, so references to elements stay valid.
    std::vector<std::int32_t> idOf_;
    std::vector<std::uint32_t> queue_;
    // Points at names inside the graph, as metas_ points at its class infos, so the graph must
    // stay alive and unchanged during the run.
    std::vector<std::pair<const std::string*, std::int32_t>> libraries_;
    std::vector<Meta> metas_;
    std::int32_t nextId_ = 1;

    void u8(std::uint8_t b) { out_.push_back(b); }
    template <class T>
    void raw(T v) {
        // The stream is little-endian, so a big-endian host emits the bytes in reverse.
        if constexpr (std::endian::native == std::endian::big && sizeof(T) > 1) {
            std::uint8_t b[sizeof(T)];
            std::memcpy(b, &v, sizeof(T));
            for (std::size_t i = sizeof(T); i-- > 0;) out_.push_back(b[i]);
        } else {
            std::size_t at = out_.size();
            out_.resize(at + sizeof(T));
            std::memcpy(out_.data() + at, &v, sizeof(T));
        }
    }
    void i32(std::int32_t v) { raw(v); }
    void lps(std::string_view s) {
        if (s.size() > 0x7FFFFFFF) bad("a string is too long");
        auto n = static_cast<std::uint32_t>(s.size());
        // Low seven bits go first, with the high bit set while more follow: 300 becomes AC 02, 127
        // just 7F.
        while (n >= 0x80) {
            u8(static_cast<std::uint8_t>(n | 0x80));
            n >>= 7;
        }
        u8(static_cast<std::uint8_t>(n));
        out_.insert(out_.end(), s.begin(), s.end());
    }
    void chr(char16_t c) {
        std::string s = charToUtf8(c);
        out_.insert(out_.end(), s.begin(), s.end());
    }

    // Returns the library's id, writing its record on first use. Because of that side effect, a
    // first call must fall between records, not in the middle of one.
    std::int32_t library(const std::string& name) {
        for (const auto& [n, id] : libraries_)
            if (*n == name) return id;
        std::int32_t id = nextId_++;
        u8(kLibrary);
        i32(id);
        lps(name);
        libraries_.emplace_back(&name, id);
        return id;
    }

    void writeTypeExtra(const TypeInfo& t) {
        switch (t.binary) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: u8(static_cast<std::uint8_t>(t.primitive)); break;
            case BinaryType::SystemClass: lps(t.className); break;
            case BinaryType::Class:
                lps(t.className);
                // librariesFor has already written this library, so the call just looks up its id
                // and adds nothing inside the open record.
                i32(library(t.library));
                break;
            default: break;
        }
    }

    // Libraries named by a record's types must be written before the record itself.
    void librariesFor(const TypeInfo& t) {
        if (t.binary == BinaryType::Class) library(t.library);
    }

    // An address match is the quick path; comparing contents lets separate but equal ClassInfo
    // objects share one set of metadata.
    const Meta* findMeta(const ClassInfo& info) const {
        for (const Meta& m : metas_)
            if (m.info == &info) return &m;
        for (const Meta& m : metas_)
            if (*m.info == info) return &m;
        return nullptr;
    }

    void writeClass(std::int32_t id, const ClassObject& c) {
        if (!c.info) bad("a class object without class information");
        const ClassInfo& info = *c.info;
        if (c.values.size() != info.members.size())
            bad("class " + info.name + " has " + std::to_string(c.values.size()) + " values for " +
                std::to_string(info.members.size()) + " members");
        // A later object of a known class carries its own id and the id of the object whose record
        // held the metadata.
        if (const Meta* m = findMeta(info)) {
            u8(kClassWithId);
            i32(id);
            i32(m->id);
        } else {
            // The library steps finish before the record's first byte. If the root is a class from
            // a library, the object has id 1 and its library 2.
            std::int32_t lib = info.system ? 0 : library(info.library);
            for (const auto& mem : info.members) librariesFor(mem.type);
            u8(info.system ? kSystemClassWithMembersAndTypes : kClassWithMembersAndTypes);
            i32(id);
            lps(info.name);
            i32(static_cast<std::int32_t>(info.members.size()));
            // Names, type bytes and extra type data form three consecutive lists in member order,
            // so these loops can't be merged.
            for (const auto& mem : info.members) lps(mem.name);
            for (const auto& mem : info.members) u8(static_cast<std::uint8_t>(mem.type.binary));
            for (const auto& mem : info.members) writeTypeExtra(mem.type);
            if (!info.system) i32(lib);
            metas_.push_back({&info, id});
        }
        for (std::size_t i = 0; i < info.members.size(); ++i) {
            const TypeInfo& t = info.members[i].type;
            // A primitive member is written bare, without a type byte. A reader goes by the
            // declared type, so a mismatch would misplace everything after it.
            if (t.binary == BinaryType::Primitive) {
                if (primitiveTypeOf(c.values[i]) != t.primitive)
                    bad("member " + info.name + "." + info.members[i].name + " does not hold its primitive type");
                primitive(c.values[i]);
            } else {
                value(c.values[i]);
            }
        }
    }

    void primitive(const Item& v) {
        std::visit(
            [this](const auto& x) {
                using T = std::decay_t<decltype(x)>;
                if constexpr (std::is_same_v<T, bool>) u8(x ? 1 : 0);
                else if constexpr (std::is_same_v<T, Char>) chr(x.unit);
                else if constexpr (std::is_same_v<T, Decimal>) lps(x.text);
                else if constexpr (std::is_same_v<T, TimeSpan>) raw(x.ticks);
                else if constexpr (std::is_same_v<T, DateTime>) raw(x.raw);
                else if constexpr (std::is_arithmetic_v<T>) raw(x);
                else bad("a value that is not a primitive");
            },
            v);
    }

    // A value in a non-primitive position: a record of its own or a reference.
    void value(const Item& v) {
        if (std::holds_alternative<Null>(v)) {
            u8(kNull);
        } else if (auto* s = std::get_if<std::string>(&v)) {
            u8(kObjectString);
            // A string uses up an id although nothing written here refers back to it; equal
            // strings are written in full again.
            i32(nextId_++);
            lps(*s);
        } else if (auto* r = std::get_if<Ref>(&v)) {
            if (r->object >= g_.objects.size()) bad("a reference to object " + std::to_string(r->object) + " is out of range");
            // Held by reference so that the assignment below marks the object as seen. Later
            // references, including a cycle back to it, find a nonzero id and don't queue it
            // again.
            std::int32_t& id = idOf_[r->object];
            if (id == 0) {
                id = nextId_++;
                queue_.push_back(r->object);
            }
            u8(kReference);
            i32(id);
        } else {
            // The declared type doesn't fix which primitive is here, so its type byte goes before
            // the value.
            u8(kPrimitiveTyped);
            u8(static_cast<std::uint8_t>(primitiveTypeOf(v)));
            primitive(v);
        }
    }

    // Needs n of at least 1, which elements ensures. Three nulls take two bytes; 300 take five, a
    // kind byte and a 32-bit count.
    void nullRun(std::size_t n) {
        if (n == 1) {
            u8(kNull);
        } else if (n < 256) {
            u8(kNullMultiple256);
            u8(static_cast<std::uint8_t>(n));
        } else {
            u8(kNullMultiple);
            i32(static_cast<std::int32_t>(n));
        }
    }

    void elements(const std::vector<Item>& items) {
        std::size_t nulls = 0;
        for (const Item& v : items) {
            if (std::holds_alternative<Null>(v)) {
                ++nulls;
                continue;
            }
            if (nulls) nullRun(nulls);
            nulls = 0;
            value(v);
        }
        // Writes a run that reaches the end of the array; without it a reader would find too few
        // elements.
        if (nulls) nullRun(nulls);
    }

    template <class T>
    void fixedValues(const std::vector<T>& v) {
        if constexpr (std::endian::native == std::endian::little) {
            std::size_t at = out_.size();
            out_.resize(at + v.size() * sizeof(T));
            if (!v.empty()) std::memcpy(out_.data() + at, v.data(), v.size() * sizeof(T));
        } else {
            for (const T& x : v) raw(x);
        }
    }

    void primitives(const ArrayObject& a) {
        // The visit below encodes by the stored alternative while the record announces the
        // declared type, so the two must agree.
        if (emptyValues(a.element.primitive).index() != a.primitives.index())
            bad("array elements do not match their primitive type");
        if (valueCount(a.primitives) != a.count()) bad("array holds a different number of elements than its lengths say");
        std::visit(
            [this](const auto& v) {
                using T = typename std::decay_t<decltype(v)>::value_type;
                // Bools, chars and strings go one by one because their encoded form is not their
                // memory image; a char takes one to three bytes.
                if constexpr (std::is_same_v<T, bool>) {
                    for (bool b : v) u8(b ? 1 : 0);
                } else if constexpr (std::is_same_v<T, char16_t>) {
                    for (char16_t c : v) chr(c);
                } else if constexpr (std::is_same_v<T, std::string>) {
                    for (const auto& s : v) lps(s);
                } else {
                    fixedValues(v);
                }
            },
            a.primitives);
    }

    void writeArray(std::int32_t id, const ArrayObject& a) {
        bool prim = a.element.binary == BinaryType::Primitive;
        for (auto l : a.lengths)
            if (l < 0) bad("a negative array length");
        // Primitive elements live in a.primitives instead, and primitives() makes the matching
        // check for them.
        if (!prim && a.items.size() != a.count())
            bad("array holds a different number of elements than its lengths say");
        switch (a.record) {
            case ArrayRecord::SinglePrimitive:
                if (!prim || a.lengths.size() != 1) bad("a single primitive array must have one dimension of primitives");
                u8(kArraySinglePrimitive);
                i32(id);
                i32(a.lengths[0]);
                u8(static_cast<std::uint8_t>(a.element.primitive));
                primitives(a);
                return;
            case ArrayRecord::SingleString:
            case ArrayRecord::SingleObject:
                if (prim || a.lengths.size() != 1) bad("a single string or object array must have one dimension");
                u8(a.record == ArrayRecord::SingleString ? kArraySingleString : kArraySingleObject);
                i32(id);
                i32(a.lengths[0]);
                elements(a.items);
                return;
            case ArrayRecord::Binary: break;
        }
        if (a.lengths.empty()) bad("an array without dimensions");
        bool offset = a.shape == ArrayShape::SingleOffset || a.shape == ArrayShape::JaggedOffset ||
                      a.shape == ArrayShape::RectangularOffset;
        if (offset && a.lowerBounds.size() != a.lengths.size()) bad("an offset array needs one lower bound per dimension");
        librariesFor(a.element);
        u8(kBinaryArray);
        i32(id);
        u8(static_cast<std::uint8_t>(a.shape));
        i32(static_cast<std::int32_t>(a.lengths.size()));
        for (auto l : a.lengths) i32(l);
        // The shape byte tells a reader whether bounds follow the lengths, so for other shapes
        // lowerBounds is ignored.
        if (offset)
            for (auto b : a.lowerBounds) i32(b);
        u8(static_cast<std::uint8_t>(a.element.binary));
        writeTypeExtra(a.element);
        if (prim) primitives(a);
        else elements(a.items);
    }
};

}  // namespace

// A new Emitter for each call restarts ids at 1 and forgets earlier libraries and metadata.
void writeGraph(const Graph& graph, std::vector<std::uint8_t>& out) { Emitter(graph, out).run(); }

std::vector<std::uint8_t> writeGraph(const Graph& graph) {
    std::vector<std::uint8_t> out;
    writeGraph(graph, out);
    return out;
}

}  // namespace fab::nrbf
