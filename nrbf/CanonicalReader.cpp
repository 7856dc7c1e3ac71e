// The fast read of files in the canonical layout. It accepts exactly what the canonical writer
// produces and gives up at the first other byte; it must never accept a file that the general
// reader would refuse, nor read one differently, so its checks mirror the general path's.
#include <cstring>

#include "nrbf/ByteCursor.h"
#include "nrbf/CanonicalCodec.h"
#include "nrbf/CanonicalLayout.h"

namespace fab::nrbf::detail {

namespace {

// Thrown at the first byte that differs from the canonical layout. It carries no message, because
// run turns it into false and the caller's general reader does the explaining.
struct Mismatch {};

// Objects are read breadth first, as the writer queues them: a record's fields come first, and
// each array met there leaves a queue entry that is filled later in the order of its id.
class Reader : private ByteCursor {
public:
    // Both budgets grow with the input, so a short file cannot ask for huge vectors: 1000 bytes
    // allow 16 * 1000 + 65536 = 81536 null slots and as many array elements.
    explicit Reader(std::span<const std::uint8_t> in)
        : ByteCursor(in), nullBudget_(16 * in.size() + 65536), copyBudget_(16 * in.size() + 65536) {
        queue_.reserve(16);
    }

    template <class R>
    bool run(R& r) {
        try {
            expect(prefix());
            expectByte(kClassWithMembersAndTypes);
            expectInt(1);
            expect(tailOf<R>());
            Layout<R>::each(r, *this);
            // process appends to queue_, so the loop goes by index and works on a copy of the
            // entry; a reference or iterator would dangle once the vector regrows.
            for (std::size_t head = 0; head < queue_.size(); ++head) {
                Pending p = queue_[head];
                process(p);
            }
            // Bytes after this one are ignored, yet the constructor counted them in the budgets.
            // The total is therefore measured again against pos_, the bytes actually used.
            expectByte(kMessageEnd);
            // The general path limits what shared arrays may copy by the graph's own length.
            return spent_ <= 16 * pos_ + 65536;
        } catch (Mismatch) {
            return false;
        } catch (const ReadFault&) {
            return false;
        }
    }

    // Numbers and flags stand in the record itself, so they are read on the spot; the overloads
    // for arrays read a null or a reference and leave the contents to the queue.
    template <class T>
        requires isPrimitiveElement<T>
    void operator()(std::string_view, T& x) {
        if constexpr (std::is_same_v<T, bool>) x = u8() != 0;
        else x = raw<T>();
    }
    void operator()(std::string_view, char16_t& x) { x = readChar(); }
    template <class T>
        requires isPrimitiveElement<T>
    void operator()(std::string_view, OptVector<T>& a) { ref(arrayJob<T>(), a); }
    void operator()(std::string_view, OptVector<OptString>& a) { ref(Job::Strings, a); }
    void operator()(std::string_view, ListOf<OptVector<OptString>> l) { ref(Job::StringList, *l.member); }
    void operator()(std::string_view, ListOf<OptVector<faktura>> l) { ref(Job::FakturaList, *l.member); }
    void operator()(std::string_view, OptVector<OptVector<float>>& a) { ref(Job::FloatListArray, a); }
    void operator()(std::string_view, std::optional<IntGrid>& g) { ref(Job::Grid, g); }

private:
    // The job tells which type target points to, so the two must agree. The pointer stays good
    // because a vector is resized before its elements are queued and not again afterwards.
    struct Pending {
        Job job;
        void* target;
        std::int32_t id;
        std::int32_t count;  // the owning list's _size, for a list's element array
    };

    std::size_t nullBudget_, copyBudget_, spent_ = 0;
    std::vector<Pending> queue_;
    // The id the next new object must carry. Ids run upwards without gaps in the order the objects
    // are first mentioned, which lets one counter replace a table of ids.
    std::int32_t nextId_ = kFirstObjectId;
    // The id of the first object of each class, whose record holds the class description; 0 means
    // none was read yet, which no object can have as ids start at kFirstObjectId.
    std::int32_t fakturaMeta_ = 0, floatListMeta_ = 0, stringListMeta_ = 0, fakturaListMeta_ = 0;

    void expectByte(std::uint8_t b) {
        if (u8() != b) throw Mismatch{};
    }
    void expectInt(std::int32_t v) {
        if (raw<std::int32_t>() != v) throw Mismatch{};
    }
    // The length is checked first, so that memcmp does not run past the end of the input.
    void expect(const Bytes& b) {
        need(b.size());
        if (std::memcmp(in_.data() + pos_, b.data(), b.size()) != 0) throw Mismatch{};
        pos_ += b.size();
    }
    void expectNextId() {
        if (raw<std::int32_t>() != nextId_) throw Mismatch{};
        ++nextId_;
    }
    // Compared before subtracting, since an unsigned budget would wrap round to a huge one.
    void spend(std::size_t n) {
        if (n > copyBudget_) throw Mismatch{};
        copyBudget_ -= n;
        spent_ += n;
    }
    std::uint32_t nullRun() {
        std::uint8_t kind = u8();
        std::int32_t n = kind == kNull ? 1 : kind == kNullMultiple256 ? u8() : kind == kNullMultiple ? count("null run") : -1;
        // A run of zero would make no progress in slots, so it is refused here; count has already
        // thrown on a negative one.
        if (n <= 0) throw Mismatch{};
        // A single null is paid for by its own byte. A longer run draws on the budget, as five
        // bytes could otherwise claim two thousand million slots.
        if (n > 1) {
            if (static_cast<std::size_t>(n) > nullBudget_) throw Mismatch{};
            nullBudget_ -= static_cast<std::size_t>(n);
        }
        return static_cast<std::uint32_t>(n);
    }
    bool atNull() const { return pos_ < in_.size() && (in_[pos_] == kNull || in_[pos_] == kNullMultiple256 || in_[pos_] == kNullMultiple); }

    // Called just after a reference's tag: the entry takes the expected id, then expectNextId
    // reads the id in the file and refuses any other.
    void enqueue(Job job, void* target, std::int32_t count = -1) {
        queue_.push_back({job, target, nextId_, count});
        expectNextId();
    }
    // A null clears whatever the member held before. A reference gives it a new empty value, whose
    // address the queue keeps until its turn comes.
    template <class T>
    void ref(Job job, std::optional<T>& x) {
        std::uint8_t b = u8();
        if (b == kNull) {
            x.reset();
            return;
        }
        if (b != kReference) throw Mismatch{};
        x.emplace();
        enqueue(job, &*x);
    }

    // The first object of a class brings the full description, later ones just point back to it:
    // if the first has id 9, the next is read as kClassWithId, 10, 9.
    void classHeader(std::int32_t& meta, std::uint8_t kind, const Bytes& tail, std::int32_t id) {
        if (meta) {
            expectByte(kClassWithId);
            expectInt(id);
            expectInt(meta);
            return;
        }
        expectByte(kind);
        expectInt(id);
        expect(tail);
        meta = id;
    }
    // The list object and its element array share one target, as the record holds a plain vector
    // for both.
    void list(std::int32_t& meta, const Bytes& tail, const Pending& p, Job items) {
        classHeader(meta, kSystemClassWithMembersAndTypes, tail, p.id);
        expectByte(kReference);
        enqueue(items, p.target);
        std::int32_t size = count("list size");
        raw<std::int32_t>();  // _version: any value
        // The size follows the reference in the file, so it is added to the entry afterwards.
        // Nothing was queued in between, so back() is still the list's element array.
        queue_.back().count = size;
    }
    std::size_t arrayLength(const Pending& p) {
        std::int32_t n = count("array length");
        // A list's element array must be exactly as long as the list's _size; arrays outside a
        // list have count -1 and skip this test.
        if (p.count >= 0 && n != p.count) throw Mismatch{};
        spend(static_cast<std::size_t>(n));
        return static_cast<std::size_t>(n);
    }
    template <class T>
    void primitiveArray(const Pending& p, PrimitiveType type) {
        auto& v = *static_cast<std::vector<T>*>(p.target);
        expectByte(kArraySinglePrimitive);
        expectInt(p.id);
        std::size_t n = arrayLength(p);
        expectByte(static_cast<std::uint8_t>(type));
        // Checked before the resize, so a false length allocates nothing; dividing what is left
        // avoids an overflow in n * sizeof(T).
        if (n > left() / sizeof(T)) throw Mismatch{};
        if constexpr (std::is_same_v<T, bool>) {
            // A vector of bool has no bytes to copy into, so each one is converted, and a nonzero
            // byte becomes true as for a single flag.
            v.assign(in_.data() + pos_, in_.data() + pos_ + n);
            pos_ += n;
        } else if constexpr (std::endian::native == std::endian::little) {
            v.resize(n);
            if (n) std::memcpy(v.data(), in_.data() + pos_, n * sizeof(T));
            pos_ += n * sizeof(T);
        } else {
            v.resize(n);
            for (auto& x : v) x = raw<T>();
        }
    }
    std::size_t binaryArrayHead(const Pending& p, const Bytes& elementType) {
        expectByte(kBinaryArray);
        expectInt(p.id);
        expect(singleArrayHead());
        std::size_t n = arrayLength(p);
        expect(elementType);
        return n;
    }
    // Slots of an array of references: null runs or references to the next ids.
    template <class Slots, class OnRef>
    void slots(Slots& v, std::size_t n, OnRef onRef) {
        // Each slot costs at least one byte or a unit of the null budget, so a longer array cannot
        // be filled and is refused before v grows.
        if (n > left() + nullBudget_) throw Mismatch{};
        v.resize(n);
        for (std::size_t i = 0; i < n;) {
            if (atNull()) {
                std::uint32_t run = nullRun();
                // A run may not reach past the array: with n = 5 and i = 3, a run of 3 is refused
                // because two slots are left.
                if (run > n - i) throw Mismatch{};
                for (std::uint32_t k = 0; k < run; ++k) v[i++] = std::nullopt;
                continue;
            }
            onRef(v[i++]);
        }
    }

    void process(const Pending& p) {
        switch (p.job) {
            case Job::Ints: return primitiveArray<std::int32_t>(p, PrimitiveType::Int32);
            case Job::Floats: return primitiveArray<float>(p, PrimitiveType::Single);
            case Job::Bools: return primitiveArray<bool>(p, PrimitiveType::Boolean);
            case Job::Strings: {
                auto& v = *static_cast<std::vector<OptString>*>(p.target);
                expectByte(kArraySingleString);
                expectInt(p.id);
                // Strings stand inside the array rather than in the queue, but each takes the next
                // id, so they count in nextId_ like queued objects.
                slots(v, arrayLength(p), [this](OptString& s) {
                    expectByte(kObjectString);
                    expectNextId();
                    s = lps();
                });
                return;
            }
            case Job::FloatList: return list(floatListMeta_, floatListTail(), p, Job::Floats);
            case Job::StringList: return list(stringListMeta_, stringListTail(), p, Job::Strings);
            case Job::FakturaList: return list(fakturaListMeta_, fakturaListTail(), p, Job::FakturaArray);
            case Job::FakturaArray: {
                auto& v = *static_cast<std::vector<faktura>*>(p.target);
                std::size_t n = binaryArrayHead(p, fakturaElementType());
                // Each element needs a reference of five bytes, a tag and an id, so 100 elements
                // need 500 bytes; this bounds the resize below.
                if (n > left() / 5) throw Mismatch{};
                v.resize(n);
                // The elements follow one another in the queue, so one entry stands for them all.
                const std::int32_t first = nextId_;
                for (std::size_t i = 0; i < n; ++i) {
                    expectByte(kReference);
                    expectNextId();
                }
                if (n) queue_.push_back({Job::Fakturas, &v, first, -1});
                return;
            }
            case Job::Fakturas: {
                auto& v = *static_cast<std::vector<faktura>*>(p.target);
                for (std::size_t i = 0; i < v.size(); ++i) {
                    // The references in the array have already claimed these ids, so element i
                    // must carry p.id + i and nextId_ is left alone.
                    classHeader(fakturaMeta_, kClassWithMembersAndTypes, tailOf<faktura>(), p.id + static_cast<std::int32_t>(i));
                    Layout<faktura>::each(v[i], *this);
                }
                return;
            }
            case Job::FloatListArray: {
                auto& v = *static_cast<std::vector<OptVector<float>>*>(p.target);
                // The head is read as an argument, before slots starts on the elements. Each list
                // is created in its slot, which no longer moves, and then queued.
                slots(v, binaryArrayHead(p, floatListElementType()), [this](OptVector<float>& l) {
                    expectByte(kReference);
                    l.emplace();
                    enqueue(Job::FloatList, &*l);
                });
                return;
            }
            case Job::Grid: {
                auto& g = *static_cast<IntGrid*>(p.target);
                expectByte(kBinaryArray);
                expectInt(p.id);
                expect(gridHead());
                g.rows = count("grid rows");
                g.cols = count("grid columns");
                expect(gridElementType());
                std::size_t rows = static_cast<std::size_t>(g.rows);
                std::size_t cells = rows * static_cast<std::size_t>(g.cols);
                // A grid without columns has no cells whatever its row count, so the rows are held
                // to the null budget separately.
                if (cells > left() / 4 || rows > nullBudget_) throw Mismatch{};
                nullBudget_ -= rows;
                spend(cells);
                g.cells.resize(cells);
                if constexpr (std::endian::native == std::endian::little) {
                    if (cells) std::memcpy(g.cells.data(), in_.data() + pos_, cells * 4);
                    pos_ += cells * 4;
                } else {
                    for (auto& c : g.cells) c = raw<std::int32_t>();
                }
                return;
            }
        }
    }
};

}  // namespace

template <SaveRecord R>
bool readCanonical(std::span<const std::uint8_t> bytes, R& out) {
    // The ids, budgets and queue belong to one read, so each call makes its own Reader.
    return Reader(bytes).run(out);
}

// The template's body is visible in this source file alone, so each record type has to be
// instantiated here for other files to link.
#define FAB_INSTANTIATE(R, file) template bool readCanonical<R>(std::span<const std::uint8_t>, R&);

FAB_FOR_EACH_SAVE_RECORD(FAB_INSTANTIATE)

#undef FAB_INSTANTIATE

}  // namespace fab::nrbf::detail
