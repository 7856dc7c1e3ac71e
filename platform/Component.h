// The base of every component of the game screen: the references it declares (Wiring.h) and the
// hooks of its life, which the assembly calls on every component in registry order. A hook is
// declared `override`, so a misnamed one fails to build.
#pragma once

#include "platform/Events.h"
#include "platform/Wiring.h"

namespace fab {

class Component : public Wired {
public:
    Component() = default;
    virtual ~Component() = default;

    // After every reference is filled, before any load: subscribes to the game events it follows.
    virtual void listen(Events&) {}
    // After every reference is filled: reads the component's saved state (its load()).
    virtual void onLoad() {}
    // After every component has loaded: shows the loaded state and starts the timed routines.
    virtual void start() {}
    // A new game: back to the new-game state. Run in the new-game order of the registry.
    virtual void nowaGra() {}
    // The game is paused or resumed: the facilities stop and restart their own routines. Run in
    // the pause order of the registry.
    virtual void pause() {}
    virtual void unPause() {}
};

// What a component may ask of the whole game screen: the steps that reach every component.
class Lifecycle {
public:
    // Runs every new-game reset, in the registry's new-game order.
    virtual void newGame() = 0;
    // Pauses, then resumes, every facility with routines of its own, in the pause order.
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;

protected:
    ~Lifecycle() = default;
};

}  // namespace fab
