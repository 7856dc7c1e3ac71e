#include "platform/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace fab {
namespace {

// Whatever it skips, the element always shows what formatting the last value would show, marked
// negative exactly while that shows a minus, and the fixed-decimal patterns' short way agrees with
// the general formatter.
TEST(NumberText, ShowsWhatFormattingShowsAcrossRoundingEdges) {
    UiModel ui;
    std::vector<float> values;
    // Creeping upwards in small steps, as a meter does, across many edges of every pattern.
    for (float v = -1.2f; v < 1.2f; v += 0.0001731f) values.push_back(v);
    for (float v = 995.0f; v < 1005.0f; v += 0.00131f) values.push_back(v);
    for (float v = 99990.0f; v < 100010.0f; v += 0.0071f) values.push_back(v);
    // Exact edges, both signs, and what the general format cannot skip.
    for (float v : {0.0005f, 0.0015f, -0.0005f, 0.005f, 0.125f, 2.5f, 999.9995f, 1e6f, 1e9f, -0.0f, NAN, INFINITY})
        values.push_back(v);
    int n = 0;
    // Read after every value, and after every seventh, as a display fed each frame is.
    for (std::size_t every : {1, 7})
        for (const char* pattern : {"#.000", "#.00", "0.00", "#0.0", "#", "000", "P1", "#,0"})
            for (const Culture& c : {Culture::invariant(), Culture::polish()}) {
                Element& e = ui.add("t" + std::to_string(n++), ElementKind::Text);
                NumberText t(e, c, pattern);
                for (std::size_t i = 0; i < values.size(); ++i) {
                    const float v = values[i];
                    t.show(v);
                    if (i % every != 0) continue;
                    ASSERT_EQ(e.text(), c.format(v, pattern)) << pattern << " " << c.name() << " " << v;
                    ASSERT_EQ(e.mark() == Mark::Negative, e.text().starts_with('-')) << pattern << " " << c.name() << " " << v;
                }
            }
}

TEST(NumberText, AChangeByAnyoneElseIsFormattedOver) {
    UiModel ui;
    Element& e = ui.add("t", ElementKind::Text);
    const Culture culture = Culture::invariant();  // the text keeps a reference to it
    NumberText t(e, culture, "#.00");
    t.show(1.001f);
    e.setText("reset");
    t.show(1.002f);  // the same shown step as before
    EXPECT_EQ(e.text(), "1.00");
}

// Fed every frame and read once: one change for the reader, the latest value's text.
TEST(NumberText, TextIsMadeWhenReadFromTheLatestValue) {
    UiModel ui;
    Element& e = ui.add("t", ElementKind::Text);
    const Culture culture = Culture::invariant();  // the text keeps a reference to it
    NumberText t(e, culture, "#.000");
    t.show(1.0f);
    EXPECT_EQ(e.text(), "1.000");
    const auto seen = e.revision();
    t.show(1.0002f);  // the same shown step: no change
    EXPECT_EQ(e.revision(), seen);
    t.show(2.5f);
    const auto changed = e.revision();
    EXPECT_GT(changed, seen);
    EXPECT_TRUE(e.textPending());
    for (float v = 2.6f; v < 4.0f; v += 0.1f) t.show(v);
    t.show(7.25f);
    EXPECT_EQ(e.revision(), changed);
    EXPECT_EQ(e.text(), "7.250");
    EXPECT_FALSE(e.textPending());
    t.show(8.5f);
    const Value shown = e.describe();
    for (const auto& [key, value] : shown.asObject())
        if (key == "text") {
            EXPECT_EQ(value, Value("8.500"));
        }
}

TEST(NumberText, FixedDecimalPatterns) {
    EXPECT_EQ(Culture::fixedDecimals("#.000"), 3);
    EXPECT_EQ(Culture::fixedDecimals("0.00"), 2);
    EXPECT_EQ(Culture::fixedDecimals("#0.0"), 1);
    EXPECT_EQ(Culture::fixedDecimals("#"), 0);
    EXPECT_EQ(Culture::fixedDecimals("000"), 0);
    for (const char* other : {"P1", "p2", "#,0", "G", "", ".00", "#.", "#.##", "0#.0", "#.0000000"})
        EXPECT_EQ(Culture::fixedDecimals(other), std::nullopt) << other;
}

}  // namespace
}  // namespace fab
