#include "platform/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace fab {
namespace {

// Whatever it skips, the element always shows what formatting the last value would show.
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
    for (const char* pattern : {"#.000", "#.00", "0.00", "#", "000", "P1", "#,0"})
        for (const Culture& c : {Culture::invariant(), Culture::polish()}) {
            Element& e = ui.add("t" + std::to_string(n++), ElementKind::Text);
            NumberText t(e, c, pattern);
            for (float v : values) {
                t.show(v);
                ASSERT_EQ(e.text(), c.format(v, pattern)) << pattern << " " << c.name() << " " << v;
            }
        }
}

TEST(NumberText, AChangeByAnyoneElseIsFormattedOver) {
    UiModel ui;
    Element& e = ui.add("t", ElementKind::Text);
    NumberText t(e, Culture::invariant(), "#.00");
    t.show(1.001f);
    e.setText("reset");
    t.show(1.002f);  // the same shown step as before
    EXPECT_EQ(e.text(), "1.00");
}

TEST(NumberText, FixedDecimalPatterns) {
    EXPECT_EQ(NumberText::fixedDecimals("#.000"), 3);
    EXPECT_EQ(NumberText::fixedDecimals("0.00"), 2);
    EXPECT_EQ(NumberText::fixedDecimals("#"), 0);
    EXPECT_EQ(NumberText::fixedDecimals("000"), 0);
    for (const char* other : {"P1", "p2", "#,0", "G", "", ".00", "#.", "#.0000000"})
        EXPECT_EQ(NumberText::fixedDecimals(other), std::nullopt) << other;
}

}  // namespace
}  // namespace fab
