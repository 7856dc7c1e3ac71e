// A component's saved fields, each live field paired once with its record member: the one table
// serves loading, saving and the driver's view of the fields.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "nrbf/RecordCodec.h"
#include "nrbf/SaveRecords.h"
#include "platform/Registry.h"
#include "platform/Value.h"

namespace fab::nrbf {

namespace fields {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class L>
concept ListOfRecords = IsVector<L>::value && SaveRecord<typename L::value_type>;
template <class L>
concept ListOfLists = IsVector<L>::value && IsVector<typename L::value_type>::value;

// A masked number (the balance, the points) is saved and shown as its plain value.
template <class L>
concept Masked = requires(const L& l) { l.get(); };

// A live value as the record holds it: a record member that may be null holds the live value,
// and arrays convert element by element (a history list, a text that may be null).
template <class L, class M>
void toRecord(const L& live, M& member) {
    if constexpr (Masked<L>) {
        member = live.get();
    } else if constexpr (IsOptional<M>::value && !IsOptional<L>::value) {
        member.emplace();
        toRecord(live, *member);
    } else if constexpr (IsVector<L>::value && IsVector<M>::value && !std::is_same_v<L, M>) {
        member.clear();
        member.reserve(live.size());
        for (const auto& e : live) toRecord(e, member.emplace_back());
    } else {
        member = live;
    }
}

// A record member as the live field holds it; a null member holds the empty value.
template <class L, class M>
void fromRecord(const M& member, L& live) {
    if constexpr (Masked<L>) {
        live = member;
    } else if constexpr (IsOptional<M>::value && !IsOptional<L>::value) {
        if (member)
            fromRecord(*member, live);
        else
            live = L{};
    } else if constexpr (IsVector<L>::value && IsVector<M>::value && !std::is_same_v<L, M>) {
        live.clear();
        live.reserve(member.size());
        for (const auto& e : member) fromRecord(e, live.emplace_back());
    } else {
        live = member;
    }
}

// What the driver shows of a live field.
template <class L>
Value toValue(const L& live) {
    if constexpr (Masked<L>) {
        return Value(live.get());
    } else if constexpr (SaveRecord<L>) {
        return membersValue(live);
    } else if constexpr (ListOfRecords<L> || ListOfLists<L>) {
        Array a;
        for (const auto& e : live) a.push_back(toValue(e));
        return Value(std::move(a));
    } else if constexpr (IsVector<L>::value) {
        return Value::list(live);
    } else {
        return Value(live);
    }
}

}  // namespace fields

template <class C, class R>
class SavedFields {
public:
    // A field kept as it is: load and save copy it, the driver shows it under name.
    template <class L, class M>
    SavedFields& field(const char* name, L C::*live, M R::*member) {
        entries_.push_back({name,
                            [live, member](C& c, const R& r) { fields::fromRecord(r.*member, c.*live); },
                            [live, member](const C& c, R& r) { fields::toRecord(c.*live, r.*member); },
                            [live](const C& c) { return fields::toValue(c.*live); }});
        return *this;
    }

    // An array the game indexes up to size: a shorter or null saved array is completed with
    // fill, so no index within the game's tables falls outside it.
    template <class E, class M, class F>
    SavedFields& array(const char* name, std::vector<E> C::*live, M R::*member, std::size_t size, F fill) {
        entries_.push_back({name,
                            [live, member, size, fill](C& c, const R& r) {
                                fields::fromRecord(r.*member, c.*live);
                                if ((c.*live).size() < size) (c.*live).resize(size, static_cast<E>(fill));
                            },
                            [live, member](const C& c, R& r) { fields::toRecord(c.*live, r.*member); },
                            [live](const C& c) { return fields::toValue(c.*live); }});
        return *this;
    }

    // A member the game always writes with the same value and never reads back.
    template <class M>
    SavedFields& constant(M R::*member, M value) {
        entries_.push_back({nullptr, nullptr, [member, value](const C&, R& r) { r.*member = value; }, nullptr});
        return *this;
    }

    // A field whose transfer needs its own code (it lives in another component, or its shape
    // differs from the record's); load, save and show are given once, here.
    SavedFields& custom(const char* name, std::function<void(C&, const R&)> load,
                        std::function<void(const C&, R&)> save, std::function<Value(const C&)> show) {
        entries_.push_back({name, std::move(load), std::move(save), std::move(show)});
        return *this;
    }

    void load(C& c, const R& r) const {
        for (const Entry& e : entries_)
            if (e.load) e.load(c, r);
    }
    void save(const C& c, R& r) const {
        for (const Entry& e : entries_)
            if (e.save) e.save(c, r);
    }
    // Registers every named field as "component.name".
    void expose(Registry& registry, const std::string& component, const C& c) const {
        for (const Entry& e : entries_)
            if (e.name && e.show) registry.field(component, e.name, [&c, show = e.show] { return show(c); });
    }

private:
    struct Entry {
        const char* name;
        std::function<void(C&, const R&)> load;
        std::function<void(const C&, R&)> save;
        std::function<Value(const C&)> show;
    };
    std::vector<Entry> entries_;
};

}  // namespace fab::nrbf
