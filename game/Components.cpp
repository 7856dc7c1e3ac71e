/*
 * Puts the assembled components to work in five passes over the one registry list: fill
 * references, check them, bind controls, register names, start. Wiring and its check both look
 * references up in a flat table of type, member name and address, built afresh by each of them.
 * Wiring has to come first, since bound handlers and start-up code reach other components through
 * those references.
 */
#include "game/Components.h"

#include <cctype>
#include <type_traits>

namespace fab {

namespace {

struct Instance {
    TypeKey type;
    std::string_view member;
    void* object;
};

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The component a reference points at: the only one of its type, or, where a type has several
// instances, the one whose member name is the reference's name.
void* resolve(const std::vector<Instance>& all, const RefBase& ref) {
    void* only = nullptr;
    int count = 0;
    for (const Instance& i : all) {
        if (i.type != ref.type()) continue;
        ++count;
        only = i.object;
        // A name match wins at once, ignoring case: with two wyswFaktScript instances, a reference
        // named WYSMARK finds wysMark. Without a match the type must have exactly one instance, as
        // with ENER and the member energy.
        if (sameName(i.member, ref.name())) return i.object;
    }
    return count == 1 ? only : nullptr;
}

// Every assembled component with its type and member name.
std::vector<Instance> instances(const Components& components) {
    std::vector<Instance> all;
    components.forEach([&](const auto& c, std::string_view member) {
        // The table is built from a const view so that the const check can share it; wire(), which
        // writes through these addresses, runs on a non-const object.
        all.push_back({typeKey<std::decay_t<decltype(c)>>(), member, const_cast<void*>(static_cast<const void*>(&c))});
    });
    return all;
}

template <class C>
constexpr bool wired = std::is_base_of_v<Wired, C>;

}  // namespace

Components::Components(Platform& p) : platform(p) {}

void Components::wire() {
    const std::vector<Instance> all = instances(*this);
    forEach([&](auto& c, std::string_view) {
        if constexpr (wired<std::decay_t<decltype(c)>>) {
            for (RefBase* ref : c.references())
                if (ref->need() == Need::Required) ref->setTarget(resolve(all, *ref));
        }
    });
}

std::vector<std::string> Components::wiringProblems() const {
    const std::vector<Instance> all = instances(*this);
    std::vector<std::string> problems;
    forEach([&](const auto& c, std::string_view member) {
        if constexpr (wired<std::decay_t<decltype(c)>>) {
            for (const RefBase* ref : c.references()) {
                const std::string name = std::string(member) + "." + ref->name();
                if (ref->need() == Need::Required && !ref->isSet())
                    problems.push_back(name + " (no component of its type is assembled)");
                else if (ref->need() == Need::Absent && resolve(all, *ref))
                    problems.push_back(name + " (declared absent, but its component is assembled)");
            }
        }
    });
    return problems;
}

void Components::bind(UiModel& ui) {
    forEach([&](auto& c, std::string_view) {
        // A component without a bind method fails this compile-time test and is passed over, so it
        // needs no empty stub.
        if constexpr (requires { c.bind(ui); }) c.bind(ui);
    });
}

void Components::expose(Registry& registry) {
    forEach([&](auto& c, std::string_view) {
        if constexpr (requires { c.expose(registry); }) c.expose(registry);
    });
}

void Components::startUp() {
    forEach([](auto& c, std::string_view) {
        if constexpr (requires { c.start(); }) c.start();
    });
}

}  // namespace fab
