// Save records to object graphs and back.
#include <limits>
#include <stdexcept>

#include "nrbf/CanonicalCodec.h"
#include "nrbf/Reader.h"
#include "nrbf/RecordCodec.h"
#include "nrbf/RecordLayout.h"
#include "nrbf/RecordInfo.h"
#include "nrbf/RecordTypes.h"
#include "nrbf/Writer.h"

namespace fab::nrbf {

using detail::Layout;
using detail::ListOf;
using detail::infoOf;
using detail::isPrimitiveElement;
using detail::listOfFakturaInfo;
using detail::listOfFloatInfo;
using detail::listOfStringInfo;
using detail::primitiveOf;

namespace {

// Declared ahead of Encoder because the two call each other: addRecord runs an Encoder over a
// record, and the Encoder calls addRecord again for the invoices inside a list.
template <class R>
std::uint32_t addRecord(Graph& g, const R& r);

// Adds the element array first, since the list object has to hold its index. The three values
// follow the order of makeListInfo's members: _items, _size, _version. A list of 3 strings gets a
// reference to its array, then 3 and 3. The count is taken before the array is moved away.
Item listObject(Graph& g, const std::shared_ptr<const ClassInfo>& info, ArrayObject items) {
    auto n = static_cast<std::int32_t>(items.count());
    std::uint32_t array = g.add(std::move(items));
    return Ref{g.add(ClassObject{info, {Ref{array}, n, n}})};
}

// A missing string becomes a Null item rather than being skipped, so the positions of the later
// strings do not shift. An empty string stays a string.
std::vector<Item> stringItems(const std::vector<OptString>& v) {
    std::vector<Item> items;
    items.reserve(v.size());
    for (const auto& s : v) {
        if (s) items.emplace_back(*s);
        else items.emplace_back(Null{});
    }
    return items;
}

Item floatList(Graph& g, const std::vector<float>& v) {
    return listObject(g, listOfFloatInfo(), ArrayObject::ofPrimitives(v, PrimitiveType::Single));
}

// Turns the members of one record into items, with one overload for each kind of member. Each
// overload must append exactly one item, null included, because ClassObject pairs values with
// ClassInfo members by position. Arrays and nested objects go into g, and only a reference to them
// goes into out.
struct Encoder {
    Graph& g;
    std::vector<Item>& out;

    template <class T>
        requires isPrimitiveElement<T>
    void operator()(std::string_view, const T& x) { out.emplace_back(x); }
    // Wrapped in Char, the alternative that Decoder asks for when it reads a char member back.
    void operator()(std::string_view, char16_t x) { out.emplace_back(Char{x}); }
    template <class T>
        requires isPrimitiveElement<T>
    void operator()(std::string_view, const OptVector<T>& a) {
        // No vector and an empty vector are different: the first is written as Null, the second as
        // a reference to an array of length zero. The other optional members keep the same
        // distinction.
        if (!a) out.emplace_back(Null{});
        else out.emplace_back(Ref{g.add(ArrayObject::ofPrimitives(*a, primitiveOf<T>()))});
    }
    void operator()(std::string_view, const OptVector<OptString>& a) {
        if (!a) out.emplace_back(Null{});
        else out.emplace_back(Ref{g.add(ArrayObject::ofStrings(stringItems(*a)))});
    }
    void operator()(std::string_view, ListOf<const OptVector<OptString>> l) {
        if (!*l.member) out.emplace_back(Null{});
        else out.push_back(listObject(g, listOfStringInfo(), ArrayObject::ofStrings(stringItems(**l.member))));
    }
    void operator()(std::string_view, ListOf<const OptVector<faktura>> l) {
        if (!*l.member) {
            out.emplace_back(Null{});
            return;
        }
        // The array is filled by hand because its elements are objects. addRecord puts an invoice
        // and whatever it holds into the graph before the array, and the array before the list
        // object, so references point to objects that already have an index.
        ArrayObject a;
        a.lengths = {static_cast<std::int32_t>((*l.member)->size())};
        a.element = TypeInfo::userClass("faktura", std::string(kSaveLibrary));
        a.items.reserve((*l.member)->size());
        for (const faktura& f : **l.member) a.items.emplace_back(Ref{addRecord(g, f)});
        out.push_back(listObject(g, listOfFakturaInfo(), std::move(a)));
    }
    void operator()(std::string_view, const OptVector<OptVector<float>>& a) {
        if (!a) {
            out.emplace_back(Null{});
            return;
        }
        // The outer array holds references to list objects, so its element type is the list class
        // and not a primitive. A missing inner list keeps its place as Null.
        ArrayObject arr;
        arr.lengths = {static_cast<std::int32_t>(a->size())};
        arr.element = TypeInfo::systemClass(types::listOfFloat());
        arr.items.reserve(a->size());
        for (const auto& l : *a) {
            if (l) arr.items.push_back(floatList(g, *l));
            else arr.items.emplace_back(Null{});
        }
        out.emplace_back(Ref{g.add(std::move(arr))});
    }
    void operator()(std::string_view name, const std::optional<IntGrid>& grid) {
        if (!grid) {
            out.emplace_back(Null{});
            return;
        }
        // The signs are tested before the casts because unsigned multiplication wraps: -1 by -1
        // would come out as 1 and match a grid of one cell. A 2x3 grid must hold exactly 6 cells.
        if (grid->rows < 0 || grid->cols < 0 ||
            grid->cells.size() != static_cast<std::size_t>(grid->rows) * static_cast<std::size_t>(grid->cols))
            throw std::invalid_argument(std::string(name) + ": an IntGrid of " + std::to_string(grid->rows) + "x" +
                                        std::to_string(grid->cols) + " holds " + std::to_string(grid->cells.size()) + " cells");
        ArrayObject arr;
        arr.shape = ArrayShape::Rectangular;
        arr.lengths = {grid->rows, grid->cols};
        arr.element = TypeInfo::of(PrimitiveType::Int32);
        arr.primitives = grid->cells;
        out.emplace_back(Ref{g.add(std::move(arr))});
    }
};

// Walks the layout in the same order as makeInfo did for the class metadata, which is what makes
// values[i] belong to members[i]. The nested objects are added during the walk and the record
// itself last, so the index returned is higher than theirs.
template <class R>
std::uint32_t addRecord(Graph& g, const R& r) {
    std::vector<Item> values;
    values.reserve(infoOf<R>()->members.size());
    Layout<R>::each(r, Encoder{g, values});
    return g.add(ClassObject{infoOf<R>(), std::move(values)});
}

// Carries a decoding error out of the nested layout walk. fromGraph catches it and returns it as
// an Error, so it does not leave this file as an exception.
struct Failure {
    std::string message;
    std::size_t offset;
};

[[noreturn]] void fail(std::string message, std::size_t offset) { throw Failure{std::move(message), offset}; }

std::string typeText(const TypeInfo& t) {
    switch (t.binary) {
        case BinaryType::Primitive: return "primitive " + std::to_string(static_cast<int>(t.primitive));
        case BinaryType::String: return "string";
        case BinaryType::Object: return "object";
        case BinaryType::SystemClass: return "system class " + t.className;
        case BinaryType::Class: return "class " + t.className;
        case BinaryType::ObjectArray: return "object[]";
        case BinaryType::StringArray: return "string[]";
        case BinaryType::PrimitiveArray: return "primitive array " + std::to_string(static_cast<int>(t.primitive));
    }
    return "?";
}

// Compares the list's element type but not the library's version or key, so a list declared
// against another runtime library still matches. The comma ends the element name: "faktura" does
// not match a class whose name merely starts that way. A name ending in "[]" fails the last test,
// so arrays of lists are told apart.
bool isListOf(const std::string& name, std::string_view element) {
    std::string prefix = "System.Collections.Generic.List`1[[" + std::string(element) + ",";
    return name.starts_with(prefix) && name.ends_with("]]");
}

// State shared by the Decoder of the root and those of its invoices. The budget limits how many
// array elements may be copied in total: an array that several members refer to takes few bytes in
// the file but is copied for each of them.
struct Reading {
    const Graph& g;
    std::size_t budget;

    void spend(std::size_t n, std::size_t offset) {
        // Compared before subtracting, since the budget is unsigned and would wrap to a huge value
        // instead of going below zero.
        if (n > budget) fail("shared arrays expand far beyond the size of the file", offset);
        budget -= n;
    }
};

// The counterpart of Encoder: Layout calls one overload per member, which finds the value by name,
// checks its type and fills the field. The methods are const because what changes, the budget,
// lives in the shared Reading. The path grows with nesting so that messages name the exact member.
struct Decoder {
    Reading& rd;
    const ClassObject& obj;
    std::size_t offset;
    std::string path;

    std::string where(std::string_view name) const { return path + "." + std::string(name); }

    // Looks the member up by name, so a file may list its members in another order. The declared
    // type is checked before the value is handed out, and the overloads build on that. The test is
    // a plain function pointer, so the lambdas passed in cannot capture anything.
    const Item& member(std::string_view name, bool (*ok)(const TypeInfo&), const char* expected) const {
        std::size_t i = obj.info->indexOf(name);
        if (i == ClassInfo::npos) fail(where(name) + " is missing", offset);
        const TypeInfo& t = obj.info->members[i].type;
        if (!ok(t)) fail(where(name) + " is declared as " + typeText(t) + ", expected " + expected, offset);
        return obj.values[i];
    }

    const GraphObject& target(const Item& v, std::string_view name) const {
        auto* r = std::get_if<Ref>(&v);
        // The index is checked against the object table before use, so a plain value, a Null or a
        // reference past the end becomes an error message.
        if (!r || r->object >= rd.g.objects.size()) fail(where(name) + " does not refer to an object", offset);
        return rd.g.objects[r->object];
    }

    // A one-dimensional array object with its count charged to the budget.
    const ArrayObject& vectorAt(const Item& v, std::string_view name, std::size_t& at) const {
        const GraphObject& o = target(v, name);
        auto* a = std::get_if<ArrayObject>(&o.body);
        if (!a || a->lengths.size() != 1) fail(where(name) + " is not a one-dimensional array", o.offset);
        // From here errors are reported at the array's own position, not at that of the record
        // referring to it.
        at = o.offset;
        // Charged before the caller copies anything, and again on each visit to the same array.
        rd.spend(a->count(), o.offset);
        return *a;
    }

    template <class T>
        requires(isPrimitiveElement<T> || std::is_same_v<T, char16_t>)
    void operator()(std::string_view name, T& x) const {
        static constexpr PrimitiveType p = primitiveOf<T>();
        const Item& v = member(name, [](const TypeInfo& t) { return t.binary == BinaryType::Primitive && t.primitive == p; },
                               "a primitive of its type");
        // std::get relies on the item holding the alternative that the declared type promises;
        // member has compared only the declaration.
        if constexpr (std::is_same_v<T, char16_t>) x = std::get<Char>(v).unit;
        else x = std::get<T>(v);
    }

    template <class T>
        requires isPrimitiveElement<T>
    void operator()(std::string_view name, OptVector<T>& x) const {
        static constexpr PrimitiveType p = primitiveOf<T>();
        const Item& v = member(name, [](const TypeInfo& t) { return t.binary == BinaryType::PrimitiveArray && t.primitive == p; },
                               "an array of its primitive type");
        x = primitives<T>(v, name);
    }

    template <class T>
    OptVector<T> primitives(const Item& v, std::string_view name) const {
        // A null reference leaves the member without a vector, which differs from an array of
        // length zero.
        if (std::holds_alternative<Null>(v)) return std::nullopt;
        std::size_t at = 0;
        const ArrayObject& a = vectorAt(v, name, at);
        auto* values = std::get_if<std::vector<T>>(&a.primitives);
        // The element type and the storage must both agree, because the member's declaration says
        // nothing certain about the array object it refers to.
        if (a.element.binary != BinaryType::Primitive || a.element.primitive != primitiveOf<T>() || !values)
            fail(where(name) + " holds an array of another element type", at);
        return *values;
    }

    std::vector<OptString> strings(const ArrayObject& a, std::size_t count, std::string_view name, std::size_t at) const {
        // Primitive arrays keep their values in primitives and not in items, so indexing items
        // below would run past its end. Other element types are let through, and each item is
        // checked by itself.
        if (a.element.binary == BinaryType::Primitive) fail(where(name) + " is not an array of strings", at);
        std::vector<OptString> out;
        out.reserve(count);
        // The caller guarantees that count is no more than the array's length. For a list it may
        // be less: with _size 3 over 4 items, the fourth is spare capacity and is not looked at.
        for (std::size_t i = 0; i < count; ++i) {
            if (auto* s = std::get_if<std::string>(&a.items[i])) out.emplace_back(*s);
            else if (std::holds_alternative<Null>(a.items[i])) out.emplace_back(std::nullopt);
            else fail(where(name) + "[" + std::to_string(i) + "] is not a string", at);
        }
        return out;
    }

    void operator()(std::string_view name, OptVector<OptString>& x) const {
        const Item& v = member(name, [](const TypeInfo& t) { return t.binary == BinaryType::StringArray; }, "string[]");
        if (std::holds_alternative<Null>(v)) {
            x = std::nullopt;
            return;
        }
        std::size_t at = 0;
        const ArrayObject& a = vectorAt(v, name, at);
        x = strings(a, a.count(), name, at);
    }

    // A generic list object: its element array and the number of elements in use.
    const ArrayObject* listItems(const Item& v, std::string_view element, std::string_view name, std::size_t& count,
                                 std::size_t& at) const {
        const GraphObject& o = target(v, name);
        auto* c = std::get_if<ClassObject>(&o.body);
        if (!c || !isListOf(c->info->name, element)) fail(where(name) + " is not a list of " + std::string(element), o.offset);
        // The fields are found by name as well. _version is not needed for reading and is ignored.
        std::size_t items = c->info->indexOf("_items"), size = c->info->indexOf("_size");
        if (items == ClassInfo::npos || size == ClassInfo::npos) fail(where(name) + " is a list without _items or _size", o.offset);
        auto* n = std::get_if<std::int32_t>(&c->values[size]);
        if (!n || *n < 0) fail(where(name) + " has no valid _size", o.offset);
        count = static_cast<std::size_t>(*n);
        at = o.offset;
        // A list without an array is accepted when its size is 0. The null pointer returned then
        // means an empty list, so callers must test it before using the array; count is 0 in that
        // case.
        if (std::holds_alternative<Null>(c->values[items])) {
            if (count) fail(where(name) + " has _size " + std::to_string(count) + " but no _items", o.offset);
            return nullptr;
        }
        // The whole array is charged to the budget, spare capacity included, and at moves from the
        // list to its array.
        const ArrayObject& a = vectorAt(c->values[items], name, at);
        // A list may use less than its array, as 3 of 4, but a _size of 5 over 4 items would make
        // the callers read past the end.
        if (count > a.count())
            fail(where(name) + " has _size " + std::to_string(count) + " beyond its " + std::to_string(a.count()) + " items", o.offset);
        return &a;
    }

    // Static, so that the lambdas without captures can call it.
    static bool isSystemClass(const TypeInfo& t, std::string_view element) {
        return t.binary == BinaryType::SystemClass && isListOf(t.className, element);
    }

    void operator()(std::string_view name, ListOf<OptVector<OptString>> l) const {
        const Item& v = member(name, [](const TypeInfo& t) { return isSystemClass(t, "System.String"); }, "a list of strings");
        if (std::holds_alternative<Null>(v)) {
            *l.member = std::nullopt;
            return;
        }
        std::size_t count = 0, at = 0;
        const ArrayObject* a = listItems(v, "System.String", name, count, at);
        *l.member = a ? strings(*a, count, name, at) : std::vector<OptString>{};
    }

    void operator()(std::string_view name, ListOf<OptVector<faktura>> l) const {
        const Item& v = member(name, [](const TypeInfo& t) { return isSystemClass(t, "faktura"); }, "a list of faktura");
        if (std::holds_alternative<Null>(v)) {
            *l.member = std::nullopt;
            return;
        }
        std::size_t count = 0, at = 0;
        const ArrayObject* a = listItems(v, "faktura", name, count, at);
        std::vector<faktura> out;
        // When a is null, count is 0 and the loop below does not run, so a->items is not reached
        // without an array.
        if (a && a->element.binary == BinaryType::Primitive) fail(where(name) + " is not a list of faktura", at);
        out.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            std::string label = where(name) + "[" + std::to_string(i) + "]";
            // The record stores invoices by value and has no way to express a missing one, so a
            // null is refused instead of becoming a default invoice.
            if (std::holds_alternative<Null>(a->items[i])) fail(label + " is a null invoice", at);
            const GraphObject& o = target(a->items[i], name);
            auto* c = std::get_if<ClassObject>(&o.body);
            // A system class of the same name is refused, while the library's name is not
            // compared, as for the root.
            if (!c || c->info->system || c->info->name != "faktura") fail(label + " is not a faktura", o.offset);
            faktura f;
            // The nested Decoder shares rd, so arrays inside invoices draw on the same budget. The
            // label becomes its path, giving messages of the form record.list[2].member.
            Layout<faktura>::each(f, Decoder{rd, *c, o.offset, label});
            out.push_back(std::move(f));
        }
        *l.member = std::move(out);
    }

    void operator()(std::string_view name, OptVector<OptVector<float>>& x) const {
        const Item& v = member(name, [](const TypeInfo& t) {
            // Cutting the final "[]" off the array's type name leaves the name of its element,
            // which must be a list of floats.
            return t.binary == BinaryType::SystemClass && t.className.ends_with("[]") &&
                   isListOf(t.className.substr(0, t.className.size() - 2), "System.Single");
        }, "an array of lists of float");
        if (std::holds_alternative<Null>(v)) {
            x = std::nullopt;
            return;
        }
        std::size_t at = 0;
        const ArrayObject& a = vectorAt(v, name, at);
        if (a.element.binary == BinaryType::Primitive) fail(where(name) + " is not an array of lists", at);
        std::vector<OptVector<float>> out;
        out.reserve(a.items.size());
        for (std::size_t i = 0; i < a.items.size(); ++i) {
            // Holds no path, unlike the label of an invoice, because where(label) and listItems
            // put the path in front.
            std::string label = std::string(name) + "[" + std::to_string(i) + "]";
            if (std::holds_alternative<Null>(a.items[i])) {
                out.emplace_back(std::nullopt);
                continue;
            }
            std::size_t count = 0, listAt = 0;
            const ArrayObject* items = listItems(a.items[i], "System.Single", label, count, listAt);
            // A list without an array becomes an empty vector, whereas a null in place of the list
            // became no vector above.
            if (!items) {
                out.emplace_back(std::vector<float>{});
                continue;
            }
            auto* floats = std::get_if<std::vector<float>>(&items->primitives);
            if (items->element.binary != BinaryType::Primitive || !floats) fail(where(label) + " does not hold floats", listAt);
            // Copies only the elements in use and leaves out the list's spare capacity.
            out.emplace_back(std::vector<float>(floats->begin(), floats->begin() + static_cast<std::ptrdiff_t>(count)));
        }
        x = std::move(out);
    }

    void operator()(std::string_view name, std::optional<IntGrid>& x) const {
        const Item& v = member(name, [](const TypeInfo& t) {
            return t.binary == BinaryType::SystemClass && t.className == types::intGrid();
        }, "System.Int32[,]");
        if (std::holds_alternative<Null>(v)) {
            x = std::nullopt;
            return;
        }
        const GraphObject& o = target(v, name);
        auto* a = std::get_if<ArrayObject>(&o.body);
        // vectorAt accepts one dimension only, so the grid makes its own checks and charges its
        // cells to the budget itself.
        if (!a || a->lengths.size() != 2) fail(where(name) + " is not a two-dimensional array", o.offset);
        auto* cells = std::get_if<std::vector<std::int32_t>>(&a->primitives);
        if (a->element.binary != BinaryType::Primitive || !cells) fail(where(name) + " does not hold ints", o.offset);
        rd.spend(cells->size(), o.offset);
        x = IntGrid{a->lengths[0], a->lengths[1], *cells};
    }
};

}  // namespace

template <SaveRecord R>
std::string_view className() {
    return Layout<R>::name;
}

template <SaveRecord R>
Graph toGraph(const R& record) {
    Graph g;
    // Only saves early reallocations; a graph may grow beyond it.
    g.objects.reserve(8);
    g.root = addRecord(g, record);
    return g;
}

template <SaveRecord R>
Result<R> fromGraph(const Graph& graph) {
    const ClassObject* root = graph.classAt(graph.root);
    std::size_t rootAt = graph.root < graph.objects.size() ? graph.objects[graph.root].offset : 0;
    if (!root || !root->info) return Error{"the root object is not a class", rootAt};
    if (root->info->system || root->info->name != Layout<R>::name)
        return Error{"the root object is a " + root->info->name + ", expected " + std::string(Layout<R>::name), rootAt};
    // A file of 1000 bytes may expand to 16 * 1000 + 65536 = 81536 elements. The constant part
    // leaves room for small files. A graph whose endOffset is 0 has no length to measure against
    // and gets no limit.
    Reading rd{graph, graph.endOffset ? 16 * graph.endOffset + 65536 : std::numeric_limits<std::size_t>::max()};
    R out{};
    try {
        Layout<R>::each(out, Decoder{rd, *root, rootAt, std::string(Layout<R>::name)});
    } catch (Failure& f) {
        return Error{std::move(f.message), f.offset};
    }
    // The budget above follows the graph's length, which may hold bytes the record does not
    // keep, and one array may serve several members; the record's own file is what is written
    // back. A record whose own file would exceed that file's budget is refused here, so that
    // whatever is admitted is saved to a file that reads back.
    std::vector<std::uint8_t> own;
    encode(out, own);
    // Only the success of this read matters. The record returned is out, not back.
    R back{};
    if (!detail::readCanonical(own, back))
        return Error{"its arrays hold far more elements than a file of their own size may", rootAt};
    return out;
}

template <SaveRecord R>
void encode(const R& record, std::vector<std::uint8_t>& out) {
    detail::writeCanonical(record, out);
}

template <SaveRecord R>
std::vector<std::uint8_t> encode(const R& record) {
    std::vector<std::uint8_t> out;
    encode(record, out);
    return out;
}

template <SaveRecord R>
Result<R> decode(std::span<const std::uint8_t> bytes) {
    // Files this game wrote take the fast path; anything else, damaged files included, the
    // general reader.
    R fast{};
    // When the fast path refuses the bytes, its record is dropped and the general reader starts
    // again from the first byte, so the error reported is the general reader's.
    if (detail::readCanonical(bytes, fast)) return fast;
    auto graph = readGraph(bytes);
    if (!graph) return graph.error();
    return fromGraph<R>(*graph);
}

// The templates are declared in the header but defined here, so other source files can link only
// against the instances made by this list. A record added to FAB_FOR_EACH_SAVE_RECORD gets its
// instances without further work.
#define FAB_INSTANTIATE(R, file)                                   \
    template std::string_view className<R>();                      \
    template Graph toGraph<R>(const R&);                           \
    template Result<R> fromGraph<R>(const Graph&);                 \
    template void encode<R>(const R&, std::vector<std::uint8_t>&); \
    template std::vector<std::uint8_t> encode<R>(const R&);        \
    template Result<R> decode<R>(std::span<const std::uint8_t>);

FAB_FOR_EACH_SAVE_RECORD(FAB_INSTANTIATE)

#undef FAB_INSTANTIATE

}  // namespace fab::nrbf
