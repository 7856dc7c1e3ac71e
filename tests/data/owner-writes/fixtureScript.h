// A component that writes into the game state in every way the owner check knows (see
// tests/OwnerWrites.cmake): each line of go() marked "write" is one it must report.
#pragma once

namespace fab {

class daneScript;

class fixtureScript : public Component {
public:
    Ref<daneScript> DATA{this, "DATA"};
    int own = 0;
    void go(daneScript& dane, const daneScript& view);
};

}  // namespace fab
