/*
 * Encodes a save record as bytes in one pass. Writer puts down the fixed prefix and the root's
 * members; a member that refers to another object writes a reference with a fresh id and queues
 * that object. The queue is then drained in order, each entry writing its object and perhaps
 * queuing more, until the end record closes the output. Ids come from one counter and a class is
 * defined in full once, so the order of visits decides the bytes, and the fast reader depends on
 * that same order.
 */
#include "nrbf/CanonicalCodec.h"

#include <bit>
#include <cstring>
#include <stdexcept>

#include "nrbf/CanonicalLayout.h"
#include "nrbf/Utf8.h"

namespace fab::nrbf::detail {

namespace {

// The queue points into the record, so the record must stay unchanged until run returns. The id
// counter and the noted class definitions are not reset by run, so one Writer serves one run.
class Writer {
public:
    explicit Writer(Bytes& out) : out_(out) { queue_.reserve(16); }

    template <class R>
    void run(const R& r) {
        out_.clear();
        append(prefix());
        put(out_, kClassWithMembersAndTypes);
        put32(out_, 1);
        append(tailOf<R>());
        Layout<R>::each(r, *this);
        // process can append to the queue, so the loop tests size() again each time and works on a
        // copy that a reallocation cannot move.
        for (std::size_t head = 0; head < queue_.size(); ++head) {
            Pending p = queue_[head];
            process(p);
        }
        put(out_, kMessageEnd);
    }

    template <class T>
        requires isPrimitiveElement<T>
    void operator()(std::string_view, const T& x) {
        if constexpr (std::is_same_v<T, bool>) put(out_, x ? 1 : 0);
        else raw(x);
    }
    void operator()(std::string_view, char16_t x) {
        std::string s = charToUtf8(x);
        out_.insert(out_.end(), s.begin(), s.end());
    }
    template <class T>
        requires isPrimitiveElement<T>
    void operator()(std::string_view, const OptVector<T>& a) { ref(arrayJob<T>(), a); }
    void operator()(std::string_view, const OptVector<OptString>& a) { ref(Job::Strings, a); }
    void operator()(std::string_view, ListOf<const OptVector<OptString>> l) { ref(Job::StringList, *l.member); }
    void operator()(std::string_view, ListOf<const OptVector<faktura>> l) { ref(Job::FakturaList, *l.member); }
    void operator()(std::string_view, const OptVector<OptVector<float>>& a) { ref(Job::FloatListArray, a); }
    void operator()(std::string_view name, const std::optional<IntGrid>& g) {
        // The lengths and the cells are written separately later, so a disagreement has to be
        // caught here: 2x3 with 5 cells throws, leaving the output unfinished. Negative lengths
        // are tested first, so the conversions to size_t keep their values.
        if (g && (g->rows < 0 || g->cols < 0 ||
                  g->cells.size() != static_cast<std::size_t>(g->rows) * static_cast<std::size_t>(g->cols)))
            throw std::invalid_argument(std::string(name) + ": an IntGrid of " + std::to_string(g->rows) + "x" +
                                        std::to_string(g->cols) + " holds " + std::to_string(g->cells.size()) + " cells");
        ref(Job::Grid, g);
    }

private:
    struct Pending {
        Job job;
        const void* target;
        std::int32_t id;
    };

    Bytes& out_;
    std::vector<Pending> queue_;
    std::int32_t nextId_ = kFirstObjectId;
    std::int32_t fakturaMeta_ = 0, floatListMeta_ = 0, stringListMeta_ = 0, fakturaListMeta_ = 0;

    void append(const Bytes& b) { out_.insert(out_.end(), b.begin(), b.end()); }
    template <class T>
    void raw(T v) {
        std::size_t at = out_.size();
        out_.resize(at + sizeof(T));
        if constexpr (std::endian::native == std::endian::big) {
            std::uint8_t b[sizeof(T)];
            std::memcpy(b, &v, sizeof(T));
            for (std::size_t i = 0; i < sizeof(T); ++i) out_[at + i] = b[sizeof(T) - 1 - i];
        } else {
            std::memcpy(out_.data() + at, &v, sizeof(T));
        }
    }
    template <class T>
    void values(const std::vector<T>& v) {
        if constexpr (std::endian::native == std::endian::little) {
            std::size_t at = out_.size();
            out_.resize(at + v.size() * sizeof(T));
            // data() of an empty vector may be null, which memcpy should not be given even for
            // zero bytes.
            if (!v.empty()) std::memcpy(out_.data() + at, v.data(), v.size() * sizeof(T));
        } else {
            for (T x : v) raw(x);
        }
    }

    // The id is fixed when the object is referred to, not when it is written; the entry carries it
    // so that process can repeat it at the head of the object.
    std::int32_t enqueue(Job job, const void* target) {
        std::int32_t id = nextId_++;
        queue_.push_back({job, target, id});
        return id;
    }
    // A present but empty vector still gets a reference and an array of length 0, so it reads back
    // as different from a null member.
    template <class T>
    void ref(Job job, const std::optional<T>& x) {
        if (!x) {
            put(out_, kNull);
            return;
        }
        put(out_, kReference);
        put32(out_, enqueue(job, &*x));
    }

    // meta is 0 until the class has been written in full and then holds the id of the object that
    // did so. Later objects refer to that id and skip the tail.
    void classHeader(std::int32_t& meta, std::uint8_t kind, const Bytes& tail, std::int32_t id) {
        if (meta) {
            put(out_, kClassWithId);
            put32(out_, id);
            put32(out_, meta);
            return;
        }
        put(out_, kind);
        put32(out_, id);
        append(tail);
        meta = id;
    }
    void list(std::int32_t& meta, const Bytes& tail, const Pending& p, Job items, std::size_t size) {
        classHeader(meta, kSystemClassWithMembersAndTypes, tail, p.id);
        put(out_, kReference);
        put32(out_, enqueue(items, p.target));
        put32(out_, static_cast<std::int32_t>(size));
        // This second copy fills _version, for which the reader takes any value.
        put32(out_, static_cast<std::int32_t>(size));
    }
    // Callers pass at least 1, as the reader refuses a run of zero. A count of 1 takes the single
    // tag, 255 a tag and one byte, 256 a tag and four bytes.
    void nullRun(std::size_t n) {
        if (n == 1) {
            put(out_, kNull);
        } else if (n < 256) {
            put(out_, kNullMultiple256);
            put(out_, static_cast<std::uint8_t>(n));
        } else {
            put(out_, kNullMultiple);
            put32(out_, static_cast<std::int32_t>(n));
        }
    }
    template <class T>
    void primitiveArray(const Pending& p, PrimitiveType type) {
        const auto& v = *static_cast<const std::vector<T>*>(p.target);
        put(out_, kArraySinglePrimitive);
        put32(out_, p.id);
        put32(out_, static_cast<std::int32_t>(v.size()));
        put(out_, static_cast<std::uint8_t>(type));
        if constexpr (std::is_same_v<T, bool>) {
            std::size_t at = out_.size();
            out_.resize(at + v.size());
            std::uint8_t* dst = out_.data() + at;
            for (bool b : v) *dst++ = b ? 1 : 0;
        } else {
            values(v);
        }
    }
    void binaryArrayHead(std::int32_t id, std::size_t n, const Bytes& elementType) {
        put(out_, kBinaryArray);
        put32(out_, id);
        append(singleArrayHead());
        put32(out_, static_cast<std::int32_t>(n));
        append(elementType);
    }

    void process(const Pending& p) {
        switch (p.job) {
            case Job::Ints: return primitiveArray<std::int32_t>(p, PrimitiveType::Int32);
            case Job::Floats: return primitiveArray<float>(p, PrimitiveType::Single);
            case Job::Bools: return primitiveArray<bool>(p, PrimitiveType::Boolean);
            case Job::Strings: {
                const auto& v = *static_cast<const std::vector<OptString>*>(p.target);
                put(out_, kArraySingleString);
                put32(out_, p.id);
                put32(out_, static_cast<std::int32_t>(v.size()));
                std::size_t nulls = 0;
                // Nulls are counted until a string or the end of the array, so null, null, "a",
                // null becomes a run of two, the string and a single null.
                for (const auto& s : v) {
                    if (!s) {
                        ++nulls;
                        continue;
                    }
                    if (nulls) nullRun(nulls);
                    nulls = 0;
                    put(out_, kObjectString);
                    // Strings are written inside the array and take their ids here, after those
                    // already handed out to queued objects.
                    put32(out_, nextId_++);
                    putString(out_, *s);
                }
                if (nulls) nullRun(nulls);
                return;
            }
            case Job::FloatList:
                return list(floatListMeta_, floatListTail(), p, Job::Floats, static_cast<const std::vector<float>*>(p.target)->size());
            case Job::StringList:
                return list(stringListMeta_, stringListTail(), p, Job::Strings,
                            static_cast<const std::vector<OptString>*>(p.target)->size());
            case Job::FakturaList:
                return list(fakturaListMeta_, fakturaListTail(), p, Job::FakturaArray,
                            static_cast<const std::vector<faktura>*>(p.target)->size());
            case Job::FakturaArray: {
                const auto& v = *static_cast<const std::vector<faktura>*>(p.target);
                binaryArrayHead(p.id, v.size(), fakturaElementType());
                // f must be a reference to the element, because the queue keeps its address until
                // the invoice itself is written.
                for (const faktura& f : v) {
                    put(out_, kReference);
                    put32(out_, enqueue(Job::Faktura, &f));
                }
                return;
            }
            case Job::Faktura:
                classHeader(fakturaMeta_, kClassWithMembersAndTypes, tailOf<faktura>(), p.id);
                Layout<faktura>::each(*static_cast<const faktura*>(p.target), *this);
                return;
            case Job::FloatListArray: {
                const auto& v = *static_cast<const std::vector<OptVector<float>>*>(p.target);
                binaryArrayHead(p.id, v.size(), floatListElementType());
                std::size_t nulls = 0;
                for (const auto& l : v) {
                    if (!l) {
                        ++nulls;
                        continue;
                    }
                    if (nulls) nullRun(nulls);
                    nulls = 0;
                    put(out_, kReference);
                    // The lists get their ids here, but their number arrays get theirs when each
                    // list is written. With the counter at 5 and nothing else waiting, two lists
                    // take 5 and 6, and their arrays then take 7 and 8.
                    put32(out_, enqueue(Job::FloatList, &*l));
                }
                if (nulls) nullRun(nulls);
                return;
            }
            case Job::Grid: {
                const auto& g = *static_cast<const IntGrid*>(p.target);
                put(out_, kBinaryArray);
                put32(out_, p.id);
                append(gridHead());
                put32(out_, g.rows);
                put32(out_, g.cols);
                append(gridElementType());
                // The cells follow without a count of their own; the check made when the member
                // was visited ensures that they match rows times cols.
                values(g.cells);
                return;
            }
        }
    }
};

}  // namespace

template <SaveRecord R>
void writeCanonical(const R& record, std::vector<std::uint8_t>& out) {
    Writer(out).run(record);
}

// Callers include only the declaration, so each save record type needs its instantiation here to
// link. The file argument is not used.
#define FAB_INSTANTIATE(R, file) \
    template void writeCanonical<R>(const R&, std::vector<std::uint8_t>&);

FAB_FOR_EACH_SAVE_RECORD(FAB_INSTANTIATE)

#undef FAB_INSTANTIATE

}  // namespace fab::nrbf::detail
