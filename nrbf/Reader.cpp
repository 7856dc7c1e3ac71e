/*
 * Turns the bytes of an MS-NRBF stream into a Graph, or into an Error carrying the byte offset of
 * the fault. readGraph runs a parser used once: a loop takes the top-level records, object()
 * recurses into objects written inside others, and finished bodies land in the graph by index.
 * References may point forward, so they are noted as fixups and filled in by resolve() after the
 * end record, when the id tables are complete. Sizes claimed by the input are checked against the
 * bytes left or against budgets that grow with the input, so a short stream cannot demand huge
 * allocations.
 */
#include "nrbf/Reader.h"

#include <bit>
#include <cstring>
#include <limits>
#include <unordered_map>

#include "nrbf/ByteCursor.h"
#include "nrbf/RecordKind.h"

namespace fab::nrbf {

namespace {

// Objects written inline inside other objects nest the parser; deeper input is refused.
constexpr int kMaxDepth = 64;
constexpr std::int32_t kMaxRank = 32;

// What one value record in a member or element position turned out to be.
struct Slot {
    // The kinds stay apart because each is stored differently: a value fills one slot, a null run
    // may fill many, and a reference has to wait until the whole stream is read.
    enum Kind { Value, Nulls, Reference } kind = Value;
    Item item;
    std::uint32_t nulls = 0;   // Nulls: how many
    std::int32_t refId = 0;    // Reference: the id referred to
    std::size_t offset = 0;    // where the record started
};

// Good for one run(), which moves the graph out and leaves the id tables and budgets used up.
class Parser : private ByteCursor {
public:
    // The budget is 16 units per input byte plus a fixed 65536 so that small files are not
    // refused: a 1000-byte input gets 16000 + 65536 = 81536.
    explicit Parser(std::span<const std::uint8_t> in)
        : ByteCursor(in), nullBudget_(16 * in.size() + 65536) {}

    Graph run() {
        if (in_.empty()) fail("empty input: no stream header", 0);
        // A starting capacity only, one object per 64 bytes and at most 4096; a 6400-byte input
        // reserves 104. The vector may still grow and move, so code here keeps object indexes, not
        // pointers, while parsing.
        g_.objects.reserve(std::min<std::size_t>(in_.size() / 64 + 4, 4096));
        // Taken before each kind byte, so errors and GraphObject::offset name the start of a
        // record rather than somewhere inside it.
        std::size_t at = pos_;
        if (u8() != kHeader) fail("the stream does not start with a header record", at);
        std::int32_t rootId = i32();
        i32();  // header id
        std::int32_t major = i32(), minor = i32();
        if (major != 1 || minor != 0)
            fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor), at);
        // Runs until the end record, and whatever follows that record is left unread. Objects met
        // here start at depth 0; those written inside them are consumed by object() and never come
        // back to this loop.
        for (;;) {
            at = pos_;
            std::uint8_t kind = u8();
            if (kind == kMessageEnd) break;
            if (kind == kLibrary) {
                library(at);
            } else if (kind == kObjectString) {
                std::int32_t id = i32();
                define(id, Target{true, addString(lps())}, at);
            } else if (isObjectRecord(kind)) {
                object(kind, at, 0);
            } else {
                fail(recordName(kind) + " record outside an object", at);
            }
        }
        g_.endOffset = pos_;
        // Has to follow the loop: by now every id is defined and every object has its final body,
        // which the fixups index into.
        resolve();
        const Target* root = find(rootId);
        // Offset 1 is where the root id stands in the header, right after the kind byte.
        if (!root) fail("the root object " + std::to_string(rootId) + " is not in the stream", 1);
        if (root->isString) fail("the root object is a string, not a class or an array", 1);
        g_.root = root->index;
        return std::move(g_);
    }

private:
    // The index points into strings_ when isString is set and into g_.objects otherwise. The
    // defined flag tells a real entry from the blank ones that growing denseIds_ creates.
    struct Target {
        bool isString = false;
        std::uint32_t index = 0;
        bool defined = false;
    };
    // Names a slot by object index and position instead of by address, because g_.objects can
    // reallocate and the values vector is moved into its body after the fixup is recorded.
    struct Fixup {
        std::uint32_t object;
        std::uint32_t slot;
        std::int32_t id;
        std::size_t offset;
    };

    // Shared by null runs longer than one and by the rows of multi-dimensional arrays, and only
    // ever reduced.
    std::size_t nullBudget_;
    Graph g_;
    // Ids are small and mostly dense in practice; others go to the map.
    std::vector<Target> denseIds_;
    std::unordered_map<std::int32_t, Target> sparseIds_;
    // Keeps the text of each string record that has an id, so that resolve() can copy it into the
    // places that refer to it.
    std::vector<std::string> strings_;
    std::unordered_map<std::int32_t, std::string> libraries_;
    // Keyed by the id of the object whose record spelled the metadata out; later objects of the
    // class name that id and share the same ClassInfo.
    std::unordered_map<std::int32_t, std::shared_ptr<const ClassInfo>> classes_;
    std::vector<Fixup> fixups_;

    std::uint32_t addString(std::string s) {
        strings_.push_back(std::move(s));
        return static_cast<std::uint32_t>(strings_.size() - 1);
    }

    // Registers an id once and refuses a second use, whether for a string or an object.
    void define(std::int32_t id, Target t, std::size_t at) {
        t.defined = true;
        bool fresh = true;
        if (id > 0 && static_cast<std::size_t>(id) <= in_.size()) {
            auto i = static_cast<std::size_t>(id);
            // Grows to at least double, so ascending ids do not resize each time: ids 1, 2, 3 give
            // sizes 2, 4, 4. Since only ids up to the input's size come here, one large id cannot
            // force a huge table.
            if (i >= denseIds_.size()) denseIds_.resize(std::max(i + 1, 2 * denseIds_.size()));
            fresh = !denseIds_[i].defined;
            denseIds_[i] = t;
        } else {
            fresh = sparseIds_.emplace(id, t).second;
        }
        if (!fresh) fail("object id " + std::to_string(id) + " is used twice", at);
    }

    const Target* find(std::int32_t id) const {
        if (id > 0 && static_cast<std::size_t>(id) < denseIds_.size())
            return denseIds_[static_cast<std::size_t>(id)].defined ? &denseIds_[static_cast<std::size_t>(id)] : nullptr;
        auto it = sparseIds_.find(id);
        return it == sparseIds_.end() ? nullptr : &it->second;
    }

    void library(std::size_t at) {
        std::int32_t id = i32();
        std::string name = lps();
        if (!libraries_.emplace(id, std::move(name)).second)
            fail("library id " + std::to_string(id) + " is used twice", at);
    }

    // Looked up at once, unlike object references, so a library record must come before the first
    // class or member type that names it.
    std::string libraryName(std::int32_t id, std::size_t at) {
        auto it = libraries_.find(id);
        if (it == libraries_.end()) fail("unknown library id " + std::to_string(id), at);
        return it->second;
    }

    // Reads a bare value with no record header; the type comes from the class metadata or from the
    // type code just read. Any nonzero byte counts as true.
    Item primitive(PrimitiveType t) {
        switch (t) {
            case PrimitiveType::Boolean: return u8() != 0;
            case PrimitiveType::Byte: return u8();
            case PrimitiveType::SByte: return raw<std::int8_t>();
            case PrimitiveType::Char: return Char{readChar()};
            case PrimitiveType::Decimal: return Decimal{lps()};
            case PrimitiveType::Double: return raw<double>();
            case PrimitiveType::Int16: return raw<std::int16_t>();
            case PrimitiveType::Int32: return raw<std::int32_t>();
            case PrimitiveType::Int64: return raw<std::int64_t>();
            case PrimitiveType::Single: return raw<float>();
            case PrimitiveType::TimeSpan: return TimeSpan{raw<std::int64_t>()};
            case PrimitiveType::DateTime: return DateTime{raw<std::uint64_t>()};
            case PrimitiveType::UInt16: return raw<std::uint16_t>();
            case PrimitiveType::UInt32: return raw<std::uint32_t>();
            case PrimitiveType::UInt64: return raw<std::uint64_t>();
            case PrimitiveType::Null:
            case PrimitiveType::String: break;
        }
        // Nothing is returned after this, so the function relies on fail() throwing.
        fail("primitive type " + std::to_string(static_cast<int>(t)) + " has no value", pos_);
    }

    PrimitiveType primitiveType(bool allowStringAndNull = false) {
        std::size_t at = pos_;
        std::uint8_t b = u8();
        // The codes run from 1 to 16 with a gap at 4, which PrimitiveType does not name, so the
        // cast below yields a named enumerator.
        bool known = (b >= 1 && b <= 16 && b != 4) || (allowStringAndNull && (b == 17 || b == 18));
        if (!known) fail("unknown primitive type " + std::to_string(b), at);
        return static_cast<PrimitiveType>(b);
    }

    // Reads the extra data that follows a type code: a primitive code, a class name, or a class
    // name with a library id. The other kinds carry none and consume no bytes.
    TypeInfo typeInfo(BinaryType b, std::size_t at) {
        TypeInfo t;
        t.binary = b;
        switch (b) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: t.primitive = primitiveType(); break;
            case BinaryType::SystemClass: t.className = lps(); break;
            case BinaryType::Class:
                t.className = lps();
                t.library = libraryName(i32(), at);
                break;
            default: break;
        }
        return t;
    }

    BinaryType binaryType() {
        std::size_t at = pos_;
        std::uint8_t b = u8();
        if (b > 7) fail("unknown member type " + std::to_string(b), at);
        return static_cast<BinaryType>(b);
    }

    // Reads the record that stands in a member or element position.
    Slot valueRecord(int depth) {
        // A library record may stand before a value but fills no slot, so it is registered and the
        // loop reads the next record.
        for (;;) {
            Slot s;
            s.offset = pos_;
            std::uint8_t kind = u8();
            switch (kind) {
                case kLibrary: library(s.offset); continue;
                case kObjectString: {
                    std::int32_t id = i32();
                    std::string text = lps();
                    // The text is kept twice: in strings_ for later references to this id, and in
                    // the slot itself, since strings in the graph are values.
                    define(id, Target{true, addString(text)}, s.offset);
                    s.item = std::move(text);
                    return s;
                }
                case kReference:
                    s.kind = Slot::Reference;
                    s.refId = i32();
                    return s;
                case kNull:
                    s.kind = Slot::Nulls;
                    s.nulls = 1;
                    return s;
                case kNullMultiple256:
                case kNullMultiple: {
                    std::int32_t n = kind == kNullMultiple256 ? u8() : count("null run");
                    // An empty run would fill no slot, and classValues() subtracts one from the
                    // count, which would wrap around from zero.
                    if (n == 0) fail("empty null run", s.offset);
                    s.kind = Slot::Nulls;
                    s.nulls = static_cast<std::uint32_t>(n);
                    return s;
                }
                case kPrimitiveTyped: s.item = primitive(primitiveType()); return s;
                default:
                    if (!isObjectRecord(kind)) fail(recordName(kind) + " record where a value belongs", s.offset);
                    // The nested object is read to its end before the outer one continues; the
                    // outer slot gets only its index. This is the step that raises the depth.
                    s.item = Ref{object(kind, s.offset, depth + 1)};
                    return s;
            }
        }
    }

    // A null run must fit the slots left, and all runs together are bounded by the input's size,
    // so that a few bytes cannot make the reader allocate without limit.
    void takeNulls(std::uint32_t n, std::size_t room, std::size_t at) {
        if (n > room) fail("null run of " + std::to_string(n) + " is longer than the " + std::to_string(room) + " slots left", at);
        // A single null has paid for itself with its own record byte, so only longer runs are
        // charged.
        if (n > 1) {
            if (n > nullBudget_) fail("null runs add up to more elements than the input can justify", at);
            nullBudget_ -= n;
        }
    }

    // Takes one value or reference, never a null run. A reference leaves a Null placeholder, and
    // its slot number is the size before that is appended, so values must hold exactly the slots
    // already filled.
    void store(std::vector<Item>& values, std::uint32_t object, const Slot& s) {
        if (s.kind == Slot::Reference) {
            fixups_.push_back({object, static_cast<std::uint32_t>(values.size()), s.refId, s.offset});
            values.emplace_back(Null{});
        } else {
            values.push_back(s.item);
        }
    }

    // Claims the id and the index before the contents are read, so an outer object always precedes
    // those nested in it. Until the caller assigns the real body, an empty ClassObject stands in.
    std::uint32_t reserveObject(std::int32_t id, std::size_t at) {
        define(id, Target{false, static_cast<std::uint32_t>(g_.objects.size())}, at);
        g_.objects.push_back(GraphObject{ClassObject{}, id, at});
        return static_cast<std::uint32_t>(g_.objects.size() - 1);
    }

    std::uint32_t object(std::uint8_t kind, std::size_t at, int depth) {
        // The top level is depth 0 and depth 64 still passes, so 65 nested levels are accepted and
        // the next is refused before the recursion can exhaust the stack.
        if (depth > kMaxDepth) fail("objects nested too deeply", at);
        switch (kind) {
            case kClassWithId: {
                std::int32_t id = i32();
                std::int32_t meta = i32();
                auto it = classes_.find(meta);
                // Metadata is not looked up later as references are: the object that defines the
                // class must have started earlier in the stream.
                if (it == classes_.end()) fail("class metadata " + std::to_string(meta) + " is not defined", at);
                return classValues(id, it->second, at, depth);
            }
            case kSystemClassWithMembersAndTypes:
            case kClassWithMembersAndTypes: {
                std::int32_t id = i32();
                auto info = std::make_shared<ClassInfo>();
                info->name = lps();
                std::int32_t n = count("member count");
                // A member needs at least two bytes, one for the length of its name and one for
                // its type code, so 10 bytes left allow at most 5 members. Checked before the
                // resize allocates anything.
                if (static_cast<std::size_t>(n) > left() / 2) fail("member count " + std::to_string(n) + " exceeds the data", at);
                info->members.resize(static_cast<std::size_t>(n));
                // The stream holds all names, then all type codes, then all extra type data, hence
                // three passes. The second parks each code in type.binary, where the third picks
                // it up.
                for (auto& m : info->members) m.name = lps();
                for (auto& m : info->members) m.type.binary = binaryType();
                for (auto& m : info->members) m.type = typeInfo(m.type.binary, at);
                info->system = kind == kSystemClassWithMembersAndTypes;
                if (!info->system) info->library = libraryName(i32(), at);
                // Registered before the values are read, because an object nested in them may
                // already reuse this class by id.
                classes_[id] = info;
                return classValues(id, std::move(info), at, depth);
            }
            case kArraySinglePrimitive: {
                std::int32_t id = i32();
                std::int32_t n = count("array length");
                PrimitiveType t = primitiveType();
                ArrayObject a;
                a.record = ArrayRecord::SinglePrimitive;
                a.lengths = {n};
                a.element = TypeInfo::of(t);
                std::uint32_t index = reserveObject(id, at);
                a.primitives = primitives(t, static_cast<std::size_t>(n), at);
                g_.objects[index].body = std::move(a);
                return index;
            }
            case kArraySingleString:
            case kArraySingleObject: {
                std::int32_t id = i32();
                std::int32_t n = count("array length");
                ArrayObject a;
                a.record = kind == kArraySingleString ? ArrayRecord::SingleString : ArrayRecord::SingleObject;
                a.lengths = {n};
                a.element = kind == kArraySingleString ? TypeInfo::string() : TypeInfo{};
                std::uint32_t index = reserveObject(id, at);
                a.items = elements(index, static_cast<std::size_t>(n), depth);
                // Assigned by index only now: reading the elements may have added objects and
                // moved the vector, so a reference taken earlier could dangle.
                g_.objects[index].body = std::move(a);
                return index;
            }
            case kBinaryArray: return binaryArray(at, depth);
            default: break;
        }
        fail(recordName(kind) + " records are not supported", at);
    }

    // Primitive members stand as bare values, the others as records. The info pointer is held by
    // value, so classes_ may gain entries during the recursion without disturbing it.
    std::uint32_t classValues(std::int32_t id, std::shared_ptr<const ClassInfo> info, std::size_t at, int depth) {
        std::uint32_t index = reserveObject(id, at);
        ClassObject c;
        c.values.reserve(info->members.size());
        // Members still owed by the current null run. With four string members and a run of 3 at
        // the first, this becomes 2, the second and third members use it up, and the fourth reads
        // its own record.
        std::uint32_t pendingNulls = 0;
        for (std::size_t i = 0; i < info->members.size(); ++i) {
            const TypeInfo& t = info->members[i].type;
            if (t.binary == BinaryType::Primitive) {
                if (pendingNulls) fail("null run covers the primitive member " + info->members[i].name, pos_);
                c.values.push_back(primitive(t.primitive));
                continue;
            }
            if (pendingNulls) {
                --pendingNulls;
                c.values.emplace_back(Null{});
                continue;
            }
            Slot s = valueRecord(depth);
            if (s.kind == Slot::Nulls) {
                // The room counts the current member too, which is why one null is stored here and
                // the rest stay pending.
                takeNulls(s.nulls, info->members.size() - i, s.offset);
                pendingNulls = s.nulls - 1;
                c.values.emplace_back(Null{});
            } else {
                store(c.values, index, s);
            }
        }
        if (pendingNulls) fail("null run is longer than the members of " + info->name, pos_);
        c.info = std::move(info);
        g_.objects[index].body = std::move(c);
        return index;
    }

    // One record can fill several slots, so progress is measured by items.size(): for n = 10, a
    // run of 7 leaves three more. A length of zero reads nothing.
    std::vector<Item> elements(std::uint32_t object, std::size_t n, int depth) {
        std::vector<Item> items;
        // Every element takes at least one byte unless it is part of a null run.
        items.reserve(std::min(n, left()));
        while (items.size() < n) {
            Slot s = valueRecord(depth);
            if (s.kind == Slot::Nulls) {
                takeNulls(s.nulls, n - items.size(), s.offset);
                items.resize(items.size() + s.nulls, Item{Null{}});
            } else {
                store(items, object, s);
            }
        }
        return items;
    }

    // Elements are packed without record headers. For booleans, chars and decimals the length is
    // checked against the bytes left before allocating, as each takes at least one byte.
    PrimitiveValues primitives(PrimitiveType t, std::size_t n, std::size_t at) {
        switch (t) {
            case PrimitiveType::Boolean: {
                if (n > left()) fail("array of " + std::to_string(n) + " values runs past the end of the data", at);
                std::vector<bool> v(n);
                for (std::size_t i = 0; i < n; ++i) v[i] = in_[pos_ + i] != 0;
                pos_ += n;
                return v;
            }
            case PrimitiveType::Byte: return fixed<std::uint8_t>(n, at);
            case PrimitiveType::SByte: return fixed<std::int8_t>(n, at);
            case PrimitiveType::Char: {
                if (n > left()) fail("array of " + std::to_string(n) + " chars runs past the end of the data", at);
                std::vector<char16_t> v(n);
                for (auto& c : v) c = readChar();
                return v;
            }
            case PrimitiveType::Decimal: {
                if (n > left()) fail("array of " + std::to_string(n) + " decimals runs past the end of the data", at);
                std::vector<std::string> v(n);
                for (auto& d : v) d = lps();
                return v;
            }
            case PrimitiveType::Double: return fixed<double>(n, at);
            case PrimitiveType::Int16: return fixed<std::int16_t>(n, at);
            case PrimitiveType::Int32: return fixed<std::int32_t>(n, at);
            // The vector alone no longer tells a TimeSpan from an Int64; the array's element type
            // does.
            case PrimitiveType::Int64:
            case PrimitiveType::TimeSpan: return fixed<std::int64_t>(n, at);
            case PrimitiveType::Single: return fixed<float>(n, at);
            case PrimitiveType::UInt16: return fixed<std::uint16_t>(n, at);
            case PrimitiveType::UInt32: return fixed<std::uint32_t>(n, at);
            case PrimitiveType::UInt64:
            case PrimitiveType::DateTime: return fixed<std::uint64_t>(n, at);
            default: break;
        }
        fail("primitive type " + std::to_string(static_cast<int>(t)) + " cannot form an array", at);
    }

    std::uint32_t binaryArray(std::size_t at, int depth) {
        std::int32_t id = i32();
        std::size_t shapeAt = pos_;
        std::uint8_t shape = u8();
        if (shape > 5) fail("unknown array shape " + std::to_string(shape), shapeAt);
        ArrayObject a;
        a.record = ArrayRecord::Binary;
        a.shape = static_cast<ArrayShape>(shape);
        std::int32_t rank = count("array rank");
        if (rank < 1 || rank > kMaxRank) fail("array rank " + std::to_string(rank) + " is not supported", at);
        // Products saturate at 2^40 instead of wrapping: anything past 2^31 elements is refused.
        constexpr std::size_t kCap = std::size_t{1} << 40;
        // Dividing first avoids the overflow: for x = 2^31 and y = 2^10, kCap / y is 2^30, so the
        // result is capped at 2^40. A zero y is tested first, to avoid dividing by it, and gives
        // 0.
        const auto times = [](std::size_t x, std::size_t y) { return y != 0 && x > kCap / y ? kCap : x * y; };
        // rows counts every nested row a reader of the array builds: all the lengths' partial
        // products before the last dimension, summed.
        std::size_t total = 1, rows = 0;
        for (std::int32_t i = 0; i < rank; ++i) {
            std::int32_t len = count("array length");
            a.lengths.push_back(len);
            total = times(total, static_cast<std::size_t>(len));
            // Lengths 3, 4, 5 give 3 rows, then 12 more, so 15 rows and 60 elements.
            if (i + 1 < rank) rows = std::min(kCap, rows + total);
        }
        if (total > std::numeric_limits<std::int32_t>::max()) fail("array has too many elements", at);
        // The lower bounds are in the stream only for these shapes; reading them for another shape
        // would swallow the element type.
        if (a.shape == ArrayShape::SingleOffset || a.shape == ArrayShape::JaggedOffset ||
            a.shape == ArrayShape::RectangularOffset)
            for (std::int32_t i = 0; i < rank; ++i) a.lowerBounds.push_back(i32());
        a.element = typeInfo(binaryType(), at);
        // Each row of a multi-dimensional array is something to print even when it is empty.
        if (rank > 1) {
            // The element count alone misses this: lengths 1000000 and 0 hold no elements but a
            // million rows, while a 100-byte input has a budget of 67136.
            if (rows > nullBudget_) fail("array has more rows than the input can justify", at);
            nullBudget_ -= rows;
        }
        std::uint32_t index = reserveObject(id, at);
        if (a.element.binary == BinaryType::Primitive)
            a.primitives = primitives(a.element.primitive, total, at);
        else
            a.items = elements(index, total, depth);
        g_.objects[index].body = std::move(a);
        return index;
    }

    // Replaces the placeholders left by store() with a copy of the string or a Ref to the object.
    // An id that was never defined fails at the offset of the record that used it.
    void resolve() {
        // A string read once and referenced many times is copied into every place: a few bytes
        // per reference must not make the reader copy without limit.
        std::size_t copied = 0;
        // Separate from nullBudget_ and counted in bytes of text. For a 2000-byte input it is
        // 97536, so a 1000-byte string can be copied 97 times and the next copy fails.
        const std::size_t copyBudget = 16 * in_.size() + 65536;
        for (const Fixup& f : fixups_) {
            const Target* t = find(f.id);
            if (!t) fail("reference to object " + std::to_string(f.id) + ", which is not in the stream", f.offset);
            GraphObject& o = g_.objects[f.object];
            Item* slot = nullptr;
            // Only values and items can hold references, so the slot indexes one of these two and
            // never a primitives vector.
            if (auto* c = std::get_if<ClassObject>(&o.body)) slot = &c->values[f.slot];
            else slot = &std::get<ArrayObject>(o.body).items[f.slot];
            if (t->isString) {
                copied += strings_[t->index].size();
                if (copied > copyBudget) fail("strings shared through references expand far beyond the size of the data", f.offset);
                *slot = strings_[t->index];
            } else {
                *slot = Ref{t->index};
            }
        }
    }
};

}  // namespace

// Faults thrown at any depth of the parser become an Error here. The half-built graph dies with
// the parser, so a caller gets a complete graph or none.
Result<Graph> readGraph(std::span<const std::uint8_t> bytes) {
    try {
        return Parser(bytes).run();
    } catch (ReadFault& f) {
        return Error{std::move(f.message), f.offset};
    } catch (const std::bad_alloc&) {
        return Error{"out of memory while reading", 0};
    }
}

}  // namespace fab::nrbf
