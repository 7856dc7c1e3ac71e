// The assembly fills every reference the components declare, and says which one is wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/GameFixture.h"

namespace fab {
namespace {

// ref points into the components of a Game, so a Declared must not outlive that game.
struct Declared {
    std::string name;
    RefBase* ref;
};

std::vector<Declared> declaredReferences(Components& c) {
    std::vector<Declared> out;
    c.forEach([&](auto& component, std::string_view member) {
        // The test is made at compile time because the visitor is instantiated for each component
        // type, and one that is not Wired need not have references().
        if constexpr (std::is_base_of_v<Wired, std::decay_t<decltype(component)>>)
            for (RefBase* ref : component.references()) out.push_back({std::string(member) + "." + ref->name(), ref});
    });
    return out;
}

TEST(Wiring, TheAssembledGameHasEveryRequiredReferenceAndNoAbsentOne) {
    Game game(test::testOptions());
    Components& c = game.components();
    EXPECT_EQ(c.wiringProblems(), std::vector<std::string>{});
    // The check works both ways: a reference whose need is not Required must be unset.
    for (const Declared& d : declaredReferences(c))
        EXPECT_EQ(d.ref->isSet(), d.ref->need() == Need::Required) << d.name;
    // The two invoice panels are one type; each reference reaches the one it names.
    EXPECT_EQ(c.zarzadFaktur.WYSFAK.get(), &c.wysFak);
    EXPECT_EQ(c.zarzadFaktur.WYSMARK.get(), &c.wysMark);
}

TEST(Wiring, EveryRequiredReferenceLeftUnsetIsNamed) {
    Game game(test::testOptions());
    Components& c = game.components();
    int required = 0;
    for (const Declared& d : declaredReferences(c)) {
        if (d.ref->need() != Need::Required) continue;
        ++required;
        void* target = d.ref->target();
        // References are cleared one at a time, so exactly one problem is expected on each pass.
        d.ref->setTarget(nullptr);
        const std::vector<std::string> problems = c.wiringProblems();
        // The target is put back before the assertions, as a failed ASSERT leaves the test at
        // once.
        d.ref->setTarget(target);
        ASSERT_EQ(problems.size(), 1u) << d.name;
        // rfind from position 0 is a prefix test. The added space keeps a longer name with the
        // same beginning from matching.
        EXPECT_EQ(problems[0].rfind(d.name + " ", 0), 0u) << problems[0];
    }
    // Without this, the test would pass even if the loop found no required references.
    EXPECT_GT(required, 40);
}

}  // namespace
}  // namespace fab
