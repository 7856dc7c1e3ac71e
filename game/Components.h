// The assembled game screen: every component of the registry, created, wired, bound, named,
// loaded and started from that one list, and the steps that reach all of them (a new game, the
// pause), which the components ask of it through the Lifecycle of the platform.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/ComponentList.h"
#include "platform/Platform.h"

namespace fab {

struct Components final : Lifecycle {
    explicit Components(Platform& p);
    ~Components();
    Components(const Components&) = delete;
    Components& operator=(const Components&) = delete;

    // Fills every reference the components declare with the component of its type (by the
    // reference's name where a type has two instances).
    void wire();
    // The references that are wrong after wiring, as "component.REF (why)": a required one left
    // unset, or one declared absent by design whose component exists after all. Empty when sound.
    std::vector<std::string> wiringProblems() const;
    // Lets each component bind its controls to its operations.
    void bind(UiModel& ui);
    // Registers every component's operations and fields under its own name.
    void expose(Registry& registry);
    // Start-up in registry order: every component's listen(), then its onLoad(), then its start().
    void startUp();

    // The new-game resets (nowaGra) in the order of FAB_NEW_GAME.
    void newGame() override;
    // pause() and unPause() of the members of FAB_PAUSED, in its order.
    void pauseAll() override;
    void resumeAll() override;

    // Calls f(component, member name) for every component, in registry order.
    template <class F>
    void forEach(F&& f) {
        each(*this, f);
    }
    template <class F>
    void forEach(F&& f) const {
        each(*this, f);
    }

    Platform& platform;

#define FAB_MEMBER(type, member, ...) type member{platform __VA_OPT__(, ) __VA_ARGS__};
    FAB_COMPONENTS(FAB_MEMBER)
#undef FAB_MEMBER

private:
    template <class Self, class F>
    static void each(Self& self, F& f) {
#define FAB_VISIT(type, member, ...) f(self.member, std::string_view(#member));
        FAB_COMPONENTS(FAB_VISIT)
#undef FAB_VISIT
    }
};

}  // namespace fab
