// The services every component is built with: time, animations, UI model, culture, randomness,
// developer log, data directory, display, the name registry, the channel of game events and the
// assembly's lifecycle.
#pragma once

#include "platform/Component.h"
#include "platform/Culture.h"
#include "platform/Events.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/Scheduler.h"
#include "platform/Screen.h"
#include "platform/Storage.h"
#include "platform/Tween.h"
#include "platform/Ui.h"
#include "platform/Wiring.h"

namespace fab {

struct Platform {
    Scheduler& scheduler;
    Tweens& tweens;
    UiModel& ui;
    const Culture& culture;
    Random& random;
    Log& log;
    Storage& storage;
    Screen& screen;
    Registry& registry;
    Events& events;
    // The assembled game screen, set by the assembly once every component exists.
    Lifecycle* lifecycle = nullptr;
};

}  // namespace fab
