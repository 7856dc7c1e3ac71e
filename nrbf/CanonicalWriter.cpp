/*
 * Encodes a save record in the canonical layout, or brings an earlier encoding up to date in
 * place. One walk serves all three modes: the root's fields go first, then the arrays and lists
 * they refer to, taken from a queue in the order of their ids. Structure goes through layout and
 * values through value or raw, and the mode decides there whether bytes are appended, compared,
 * overwritten or skipped. A full or patching run can note where each value went; a values-only run
 * then needs those places together with the very bytes they were noted for.
 */
#include "nrbf/CanonicalCodec.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

#include "nrbf/CanonicalLayout.h"
#include "nrbf/Utf8.h"

namespace fab::nrbf::detail {

namespace {

// Full writes out afresh. Patch walks the bytes already in out as it would write them: the
// values (numbers, flags, primitive arrays' elements) are written over their places, every other
// byte (the layout, counts, lengths, ids, strings, chars) must be there already. Values writes
// only the values, each at the next of the places a full or patching run noted, and skips the
// rest of the layout unread.
enum class Mode { Full, Patch, Values };

// The walk must visit values in the same order in every mode, since Values matches them to places
// by position alone. The queue points into the record, which must stay unchanged until run
// returns.
class Writer {
public:
    // The queue holds about one object per few dozen bytes (the last bytes, or the buffer's
    // capacity kept from them), so a long list does not regrow it.
    // Full and Patch note where the values went in noted, when given; Values takes them from
    // known.
    Writer(Bytes& out, Mode mode, std::vector<ValuePlace>* noted, const std::vector<ValuePlace>* known = nullptr)
        : out_(out), mode_(mode), patch_(mode != Mode::Full), skip_(mode == Mode::Values), noted_(noted), known_(known) {
        // Old bytes of 64000 reserve 2000 entries, and a small or new buffer gets 16.
        if (!skip_) queue_.reserve(std::max<std::size_t>(16, (patch_ ? out.size() : out.capacity()) / 32));
        if (noted_) noted_->clear();
    }

    // Patch: whether out held the same layout and now holds the record. Values: whether the
    // record's values took every place, each of its size.
    bool ok() const {
        if (failed_) return false;
        // Bytes left over mean the earlier encoding was longer, even though all that was compared
        // agreed.
        if (mode_ == Mode::Patch) return pos_ == out_.size();
        // Places left over mean the record now has fewer runs of values than when they were noted.
        if (mode_ == Mode::Values) return next_ == known_->size();
        return true;
    }

    template <class R>
    void run(const R& r) {
        // clear keeps the capacity, so a buffer used again for a similar record need not grow.
        if (mode_ == Mode::Full) out_.clear();
        append(prefix());
        b(kClassWithMembersAndTypes);
        b32(1);
        append(tailOf<R>());
        Layout<R>::each(r, *this);
        // process adds entries while the loop runs, hence the index and the copy: an entry held by
        // reference would dangle when the queue regrows.
        for (std::size_t head = 0; head < queue_.size(); ++head) {
            Pending p = queue_[head];
            process(p);
        }
        b(kMessageEnd);
    }

    template <class T>
        requires isPrimitiveElement<T>
    void operator()(std::string_view, const T& x) {
        if constexpr (std::is_same_v<T, bool>) {
            const std::uint8_t v = x ? 1 : 0;
            value(&v, 1);
        } else {
            raw(x);
        }
    }
    // A char counts as layout, not as a value, because its UTF-8 length varies from one to three
    // bytes: a change from "a" to "ą" would move everything after it.
    void operator()(std::string_view, char16_t x) {
        if (skip_) return;
        const std::string s = charToUtf8(x);
        layout(s.data(), s.size());
    }
    template <class T>
        requires isPrimitiveElement<T>
    void operator()(std::string_view, const OptVector<T>& a) { ref(arrayJob<T>(), a); }
    void operator()(std::string_view, const OptVector<OptString>& a) { ref(Job::Strings, a); }
    void operator()(std::string_view, ListOf<const OptVector<OptString>> l) { ref(Job::StringList, *l.member); }
    void operator()(std::string_view, ListOf<const OptVector<faktura>> l) { ref(Job::FakturaList, *l.member); }
    void operator()(std::string_view, const OptVector<OptVector<float>>& a) { ref(Job::FloatListArray, a); }
    void operator()(std::string_view name, const std::optional<IntGrid>& g) {
        // The reader works out the number of cells from the two lengths, so a 3x4 grid with 11
        // cells would make a file that cannot be read back. The signs are tested first, as a
        // negative length would become huge in the cast. The exception leaves run midway, with
        // out_ partly written.
        if (g && (g->rows < 0 || g->cols < 0 ||
                  g->cells.size() != static_cast<std::size_t>(g->rows) * static_cast<std::size_t>(g->cols)))
            throw std::invalid_argument(std::string(name) + ": an IntGrid of " + std::to_string(g->rows) + "x" +
                                        std::to_string(g->cols) + " holds " + std::to_string(g->cells.size()) + " cells");
        ref(Job::Grid, g);
    }

private:
    // No count is kept, unlike in the reader: the length comes from the vector that target points
    // to.
    struct Pending {
        Job job;
        const void* target;
        std::int32_t id;
    };

    Bytes& out_;
    Mode mode_;
    bool patch_;  // out_ holds the bytes already
    bool skip_;   // only the values are written
    std::vector<ValuePlace>* noted_;
    const std::vector<ValuePlace>* known_;
    std::size_t pos_ = 0;   // patch: where the next byte lies in out_
    std::size_t next_ = 0;  // values: the next place
    // Once set it stays set: the walk still runs to its end, but nothing more is written or noted.
    bool failed_ = false;
    std::vector<Pending> queue_;
    std::int32_t nextId_ = kFirstObjectId;
    // The id of the first object written of each class, to which later ones refer; 0 until then.
    std::int32_t fakturaMeta_ = 0, floatListMeta_ = 0, stringListMeta_ = 0, fakturaListMeta_ = 0;

    // Most layout runs are a byte or an id of four: compared in line rather than by a call.
    static bool same(const std::uint8_t* a, const std::uint8_t* b, std::size_t n) {
        if (n > 8) return std::memcmp(a, b, n) == 0;
        for (std::size_t i = 0; i < n; ++i)
            if (a[i] != b[i]) return false;
        return true;
    }
    // Layout bytes: appended in full mode; in patch mode they must already stand at pos_.
    void layout(const void* src, std::size_t n) {
        if (skip_) return;
        if (!patch_) {
            const auto* p = static_cast<const std::uint8_t*>(src);
            out_.insert(out_.end(), p, p + n);
            return;
        }
        // pos_ never passes the size, so the subtraction cannot wrap, whereas pos_ + n might. A
        // difference in a single byte ends the patch, since a changed count, string or null can
        // shift all that follows.
        if (failed_ || out_.size() - pos_ < n || !same(out_.data() + pos_, static_cast<const std::uint8_t*>(src), n)) {
            failed_ = true;
            return;
        }
        pos_ += n;
    }
    void append(const Bytes& bytes) { layout(bytes.data(), bytes.size()); }
    void b(std::uint8_t v) { layout(&v, 1); }
    // Split by shifts, so the bytes come out little-endian on any host.
    void b32(std::int32_t v) {
        if (skip_) return;
        const auto u = static_cast<std::uint32_t>(v);
        const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                                       static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)};
        layout(bytes, 4);
    }
    // The length is in bytes, seven bits at a time from the lowest, with the top bit set while
    // more follow: 300 gives 0xAC 0x02. Five bytes hold any 32-bit length.
    void bs(std::string_view v) {
        if (skip_) return;
        std::uint8_t head[5];
        std::size_t k = 0;
        auto n = static_cast<std::uint32_t>(v.size());
        while (n >= 0x80) {
            head[k++] = static_cast<std::uint8_t>(n | 0x80);
            n >>= 7;
        }
        head[k++] = static_cast<std::uint8_t>(n);
        layout(head, k);
        layout(v.data(), v.size());
    }
    // A run of value bytes (a number, a flag, a primitive array's elements), little-endian,
    // written where it goes; null when patching has already failed.
    std::uint8_t* value(const void* src, std::size_t n) {
        std::uint8_t* dst = nullptr;
        if (skip_) {
            // The size must match exactly: an array of 10 flags that now has 11 finds a place of
            // size 10 and fails, rather than writing over its neighbour.
            if (failed_ || next_ == known_->size() || (*known_)[next_].size != n) {
                failed_ = true;
                return nullptr;
            }
            dst = out_.data() + (*known_)[next_++].at;
        } else if (patch_) {
            if (failed_ || out_.size() - pos_ < n) {
                failed_ = true;
                return nullptr;
            }
            dst = out_.data() + pos_;
            pos_ += n;
        } else {
            // The address is taken after the resize, which may move the buffer. For the same
            // reason a returned pointer is good just until the next bytes are appended.
            const std::size_t at = out_.size();
            out_.resize(at + n);
            dst = out_.data() + at;
        }
        // Offsets are kept rather than pointers, so they outlast a move of the buffer. An empty
        // array notes a place of size 0 too, and a values-only run expects to find it.
        if (noted_)
            noted_->push_back({static_cast<std::uint32_t>(dst - out_.data()), static_cast<std::uint32_t>(n)});
        // A null src means the caller fills the run itself through the returned pointer, as the
        // flags do.
        if (src && n) std::memcpy(dst, src, n);
        return dst;
    }
    template <class T>
    void raw(T v) {
        // The format is little-endian, so a big-endian host reverses the bytes first.
        if constexpr (std::endian::native == std::endian::big) {
            std::uint8_t bytes[sizeof(T)], swapped[sizeof(T)];
            std::memcpy(bytes, &v, sizeof(T));
            for (std::size_t i = 0; i < sizeof(T); ++i) swapped[i] = bytes[sizeof(T) - 1 - i];
            value(swapped, sizeof(T));
        } else if (skip_) {
            // The common case of a values-only write, kept small enough to inline: a fixed-size copy.
            if (failed_ || next_ == known_->size() || (*known_)[next_].size != sizeof(T)) {
                failed_ = true;
                return;
            }
            std::memcpy(out_.data() + (*known_)[next_++].at, &v, sizeof(T));
        } else {
            value(&v, sizeof(T));
        }
    }
    template <class T>
    void values(const std::vector<T>& v) {
        if constexpr (std::endian::native == std::endian::little) {
            value(v.empty() ? nullptr : v.data(), v.size() * sizeof(T));
        } else {
            // The whole run is claimed at once, then filled element by element with its bytes
            // reversed, so the places are the same as on a little-endian host.
            std::uint8_t* dst = value(nullptr, v.size() * sizeof(T));
            if (!dst) return;
            for (T x : v) {
                std::uint8_t bytes[sizeof(T)];
                std::memcpy(bytes, &x, sizeof(T));
                for (std::size_t i = 0; i < sizeof(T); ++i) *dst++ = bytes[sizeof(T) - 1 - i];
            }
        }
    }

    // Gives out the id now, so that the reference can be written before the object it refers to.
    std::int32_t enqueue(Job job, const void* target) {
        std::int32_t id = nextId_++;
        queue_.push_back({job, target, id});
        return id;
    }
    template <class T>
    void ref(Job job, const std::optional<T>& x) {
        // Leaving these out of the queue also makes nextId_ fall behind, which does not matter
        // here because a values-only run writes no ids.
        if (skip_ && (job == Job::Strings || job == Job::StringList)) return;  // no values there
        // In a patch, a member that became null or stopped being null meets the other tag and
        // fails.
        if (!x) {
            b(kNull);
            return;
        }
        b(kReference);
        b32(enqueue(job, &*x));
    }

    void classHeader(std::int32_t& meta, std::uint8_t kind, const Bytes& tail, std::int32_t id) {
        if (skip_) return;
        // If the first object of a class has id 9, it carries the description, and the next is
        // written as kClassWithId, 10, 9.
        if (meta) {
            b(kClassWithId);
            b32(id);
            b32(meta);
            return;
        }
        b(kind);
        b32(id);
        append(tail);
        meta = id;
    }
    void list(std::int32_t& meta, const Bytes& tail, const Pending& p, Job items, std::size_t size) {
        classHeader(meta, kSystemClassWithMembersAndTypes, tail, p.id);
        b(kReference);
        // The element array is queued on the same vector as the list, since the record has no
        // separate list object.
        b32(enqueue(items, p.target));
        b32(static_cast<std::int32_t>(size));
        // The length again, in the place of _version, where the reader takes any value.
        b32(static_cast<std::int32_t>(size));
    }
    void nullRun(std::size_t n) {
        // The shortest form for each length: one null takes one byte, 2 to 255 take two, and
        // longer runs five. Callers pass at least one.
        if (n == 1) {
            b(kNull);
        } else if (n < 256) {
            b(kNullMultiple256);
            b(static_cast<std::uint8_t>(n));
        } else {
            b(kNullMultiple);
            b32(static_cast<std::int32_t>(n));
        }
    }
    template <class T>
    void primitiveArray(const Pending& p, PrimitiveType type) {
        const auto& v = *static_cast<const std::vector<T>*>(p.target);
        b(kArraySinglePrimitive);
        b32(p.id);
        // The length is layout, so an array that grew or shrank fails a patch here, before its
        // elements are touched.
        b32(static_cast<std::int32_t>(v.size()));
        b(static_cast<std::uint8_t>(type));
        if constexpr (std::is_same_v<T, bool>) {
            // A vector of bool packs its flags into bits, so there is no block to copy: the run is
            // claimed first and then filled with one byte per flag. A failed run gives null and is
            // left alone.
            std::uint8_t* dst = value(nullptr, v.size());
            if (dst)
                for (bool x : v) *dst++ = x ? 1 : 0;
        } else {
            values(v);
        }
    }
    void binaryArrayHead(std::int32_t id, std::size_t n, const Bytes& elementType) {
        b(kBinaryArray);
        b32(id);
        append(singleArrayHead());
        b32(static_cast<std::int32_t>(n));
        append(elementType);
    }

    void process(const Pending& p) {
        switch (p.job) {
            case Job::Ints: return primitiveArray<std::int32_t>(p, PrimitiveType::Int32);
            case Job::Floats: return primitiveArray<float>(p, PrimitiveType::Single);
            case Job::Bools: return primitiveArray<bool>(p, PrimitiveType::Boolean);
            case Job::Strings: {
                const auto& v = *static_cast<const std::vector<OptString>*>(p.target);
                b(kArraySingleString);
                b32(p.id);
                b32(static_cast<std::int32_t>(v.size()));
                // Nulls are counted until a string or the end of the array closes the run: null,
                // null, "a", null becomes a run of two, the string and a single null.
                std::size_t nulls = 0;
                for (const auto& s : v) {
                    if (!s) {
                        ++nulls;
                        continue;
                    }
                    if (nulls) nullRun(nulls);
                    nulls = 0;
                    b(kObjectString);
                    // A string is written in place and not queued, but takes an id all the same,
                    // so the objects queued after it are numbered past it.
                    b32(nextId_++);
                    bs(*s);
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
                // The elements follow one another in the queue, so one entry stands for them all.
                const std::int32_t first = enqueue(Job::Fakturas, &v);
                // enqueue took one id and this takes the rest: with three elements and nextId_ at
                // 10, first is 10 and the next object gets 13. For an empty array it adds -1 and
                // so gives the id back, and the queued entry writes nothing.
                nextId_ += static_cast<std::int32_t>(v.size()) - 1;
                for (std::size_t i = 0; i < v.size(); ++i) {
                    b(kReference);
                    b32(first + static_cast<std::int32_t>(i));
                }
                return;
            }
            case Job::Fakturas: {
                const auto& v = *static_cast<const std::vector<faktura>*>(p.target);
                for (std::size_t i = 0; i < v.size(); ++i) {
                    // These are the ids the array's references announced, first + i, so the
                    // elements must be written in list order.
                    classHeader(fakturaMeta_, kClassWithMembersAndTypes, tailOf<faktura>(), p.id + static_cast<std::int32_t>(i));
                    Layout<faktura>::each(v[i], *this);
                }
                return;
            }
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
                    b(kReference);
                    // Null lists take no id and no queue entry; the others are numbered in the
                    // order they stand in the array.
                    b32(enqueue(Job::FloatList, &*l));
                }
                if (nulls) nullRun(nulls);
                return;
            }
            case Job::Grid: {
                const auto& g = *static_cast<const IntGrid*>(p.target);
                b(kBinaryArray);
                b32(p.id);
                append(gridHead());
                // Both lengths are layout, so a patch refuses 3x4 turned into 4x3 although both
                // have 12 cells. A values-only run cannot notice it, so there the shape must be
                // known to be unchanged.
                b32(g.rows);
                b32(g.cols);
                append(gridElementType());
                // The operator that queued the grid has checked that the cells number rows times
                // columns.
                values(g.cells);
                return;
            }
        }
    }
};

}  // namespace

template <SaveRecord R>
void writeCanonical(const R& record, std::vector<std::uint8_t>& out, std::vector<ValuePlace>* places) {
    Writer(out, Mode::Full, places).run(record);
}

template <SaveRecord R>
bool patchCanonical(const R& record, std::vector<std::uint8_t>& bytes, std::vector<ValuePlace>* places) {
    Writer w(bytes, Mode::Patch, places);
    // The result must be read after the whole walk, as a shorter record shows just by the bytes
    // left at the end.
    w.run(record);
    return w.ok();
}

template <SaveRecord R>
bool patchValues(const R& record, std::vector<std::uint8_t>& bytes, const std::vector<ValuePlace>& places) {
    // The number and size of the places are checked against the record, but not their offsets
    // against bytes, so both must come from the same last write.
    Writer w(bytes, Mode::Values, nullptr, &places);
    w.run(record);
    return w.ok();
}

// The bodies are visible in this source file alone, so all three functions are instantiated here
// for each save record; a record type left off the list would fail to link.
#define FAB_INSTANTIATE(R, file)                                                                         \
    template void writeCanonical<R>(const R&, std::vector<std::uint8_t>&, std::vector<ValuePlace>*);    \
    template bool patchCanonical<R>(const R&, std::vector<std::uint8_t>&, std::vector<ValuePlace>*);    \
    template bool patchValues<R>(const R&, std::vector<std::uint8_t>&, const std::vector<ValuePlace>&);

FAB_FOR_EACH_SAVE_RECORD(FAB_INSTANTIATE)

#undef FAB_INSTANTIATE

}  // namespace fab::nrbf::detail
