#include "game/Components.h"

namespace fab {

Components::Components(Platform& p) : platform(p) {}

void Components::wire() {}

void Components::bind(UiModel&) {}

void Components::expose(Registry&) {}

void Components::startUp() {}

}  // namespace fab
