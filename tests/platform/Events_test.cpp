// The channel of game events: each listener hears the events of its own type, in the order the
// listeners subscribed.
#include "platform/Events.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fab {
namespace {

struct Built {
    int entry;
};
struct Sold {
    int good;
};

TEST(Events, ListenersHearTheirOwnTypeInTheOrderTheySubscribed) {
    Events events;
    std::vector<std::string> heard;
    events.publish(Built{1});  // nobody listens yet
    events.subscribe<Built>([&](const Built& b) { heard.push_back("first " + std::to_string(b.entry)); });
    events.subscribe<Sold>([&](const Sold& s) { heard.push_back("sold " + std::to_string(s.good)); });
    events.subscribe<Built>([&](const Built& b) { heard.push_back("second " + std::to_string(b.entry)); });
    events.publish(Built{7});
    events.publish(Sold{3});
    EXPECT_EQ(heard, (std::vector<std::string>{"first 7", "second 7", "sold 3"}));
}

TEST(Events, AMemberFunctionListens) {
    struct Counter {
        int total = 0;
        void onBuilt(const Built& b) { total += b.entry; }
    } counter;
    Events events;
    events.subscribe(&counter, &Counter::onBuilt);
    events.publish(Built{2});
    events.publish(Built{5});
    EXPECT_EQ(counter.total, 7);
}

}  // namespace
}  // namespace fab
