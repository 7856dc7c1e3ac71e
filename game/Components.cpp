/*
 * Expands the registry's macro lists into the steps that connect, start, reset and pause the
 * components, and checks those lists at compile time. wire() builds a table of type, member name
 * and address and points each required reference at its match; wiringProblems() then reports the
 * references that stayed empty and those declared absent that do find a match. bind() and expose()
 * reach just the components that have such a member, while startUp() makes three passes over all
 * of them. References have to be filled before startUp(), because from there on the components'
 * own code runs.
 */
#include "game/Components.h"

#include <cctype>
#include <type_traits>

namespace fab {

namespace {

// One way to reach a component. object is already adjusted to the class that type stands for, so
// it may only be read back as that class. member views the text of the registry macro and owns
// nothing.
struct Instance {
    TypeKey type;
    std::string_view member;
    void* object;
};

// Ignores case, so a reference called WYSMARK fits the member wysMark. The casts to unsigned char
// are needed because std::tolower is undefined for negative char values.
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
        // A matching name decides at once, whatever the count. only and count matter just for
        // references whose name fits no member of the type.
        if (sameName(i.member, ref.name())) return i.object;
    }
    // With two instances and no fitting name, count is 2 and the result is null: the reference is
    // left unresolved instead of being given an arbitrary instance.
    return count == 1 ? only : nullptr;
}

// Every assembled component with its type and member name.
std::vector<Instance> instances(const Components& components) {
    std::vector<Instance> all;
    components.forEach([&](const auto& c, std::string_view member) {
        using C = std::decay_t<decltype(c)>;
        // The table is built from a const Components so that wire() and wiringProblems() can share
        // it; the const is taken off here because wire() hands out writable targets.
        all.push_back({typeKey<C>(), member, const_cast<void*>(static_cast<const void*>(&c))});
        // A component that provides an interface of a lower folder fills its references too.
        if constexpr (requires { typename C::Provides; }) {
            using P = typename C::Provides;
            // The cast to P has to come before the one to void: a base may lie at another address
            // inside the object, and a void pointer cannot be adjusted afterwards.
            all.push_back({typeKey<P>(), member, const_cast<void*>(static_cast<const void*>(static_cast<const P*>(&c)))});
        }
    });
    return all;
}

// Only these components have references() to walk; the others are skipped at compile time.
template <class C>
constexpr bool wired = std::is_base_of_v<Wired, C>;

// Whether a component overrides a hook: declares it as its own member function.
template <class C>
constexpr bool resets = std::is_same_v<decltype(&C::nowaGra), void (C::*)()>;
// The address of an inherited member has the base class in its type, so the comparison holds only
// where C declares the function itself.
template <class C>
constexpr bool pauses = std::is_same_v<decltype(&C::pause), void (C::*)()>;
template <class C>
constexpr bool resumes = std::is_same_v<decltype(&C::unPause), void (C::*)()>;

// startUp() passes every member as a Component&, so a class in the registry without that base is
// named here by its own message.
#define FAB_IS_COMPONENT(type, member, ...) \
    static_assert(std::is_base_of_v<Component, type>, #type " derives from Component");
FAB_COMPONENTS(FAB_IS_COMPONENT)
#undef FAB_IS_COMPONENT

// Every member of the new-game and pause lists has the hook, and every component with the hook
// is listed: a new component's reset or pause cannot be left out.
#define FAB_ONE(member) +1
#define FAB_LISTED_RESETS(member) \
    static_assert(resets<decltype(Components::member)>, #member " is in FAB_NEW_GAME without a nowaGra()");
#define FAB_LISTED_PAUSES(member)                                                                      \
    static_assert(pauses<decltype(Components::member)> && resumes<decltype(Components::member)>, #member \
                  " is in FAB_PAUSED without pause() and unPause()");
#define FAB_COUNT_RESETS(type, member, ...) +(resets<type> ? 1 : 0)
#define FAB_COUNT_PAUSES(type, member, ...) +(pauses<type> || resumes<type> ? 1 : 0)
FAB_NEW_GAME(FAB_LISTED_RESETS)
FAB_PAUSED(FAB_LISTED_PAUSES)
static_assert(0 FAB_COMPONENTS(FAB_COUNT_RESETS) == 0 FAB_NEW_GAME(FAB_ONE),
              "every component with a nowaGra() is named once in FAB_NEW_GAME");
// Having either of the two hooks counts, so a component with pause() alone must be listed as well,
// and the check on listed members then demands its unPause().
static_assert(0 FAB_COMPONENTS(FAB_COUNT_PAUSES) == 0 FAB_PAUSED(FAB_ONE),
              "every component with pause() or unPause() is named once in FAB_PAUSED");
#undef FAB_ONE
#undef FAB_LISTED_RESETS
#undef FAB_LISTED_PAUSES
#undef FAB_COUNT_RESETS
#undef FAB_COUNT_PAUSES

}  // namespace

// The body runs after all members are built, so the lifecycle is published only once every
// component it would reach exists.
Components::Components(Platform& p) : platform(p) { platform.lifecycle = this; }

// Runs before the members are destroyed, so no component can reach a half-destroyed set through
// the platform.
Components::~Components() { platform.lifecycle = nullptr; }

void Components::wire() {
    const std::vector<Instance> all = instances(*this);
    forEach([&](auto& c, std::string_view) {
        if constexpr (wired<std::decay_t<decltype(c)>>) {
            // A required reference without a match gets a null target here; wiringProblems() is
            // what turns that into a message. References with another need are not touched.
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
            // A reference declared absent is looked up again, since wire() never fills it and its
            // own state would tell nothing.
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
    // The requires test makes bind() optional: a component without one compiles and is passed
    // over.
    forEach([&](auto& c, std::string_view) {
        if constexpr (requires { c.bind(ui); }) c.bind(ui);
    });
}

void Components::expose(Registry& registry) {
    forEach([&](auto& c, std::string_view) {
        if constexpr (requires { c.expose(registry); }) c.expose(registry);
    });
}

void Components::startUp() {
    // Each pass ends before the next begins. An event raised while one component loads can
    // therefore reach a listener that stands later in the registry, and start() finds every
    // component loaded.
    forEach([this](Component& c, std::string_view) { c.listen(platform.events); });
    forEach([](Component& c, std::string_view) { c.onLoad(); });
    forEach([](Component& c, std::string_view) { c.start(); });
}

void Components::newGame() {
#define FAB_RESET(member) member.nowaGra();
    FAB_NEW_GAME(FAB_RESET)
#undef FAB_RESET
}

void Components::pauseAll() {
#define FAB_PAUSE(member) member.pause();
    FAB_PAUSED(FAB_PAUSE)
#undef FAB_PAUSE
}

void Components::resumeAll() {
// The order is the same as for the pause, not its reverse: mine, automat, piece.
#define FAB_RESUME(member) member.unPause();
    FAB_PAUSED(FAB_RESUME)
#undef FAB_RESUME
}

}  // namespace fab
