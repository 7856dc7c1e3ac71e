/*
 * Exercises the UI model through its public calls: elements are added under dotted names, changed,
 * and then looked up again by name. Change tracking rests on two counters, one per element and one
 * for the whole model, which a test samples before a call and compares after it. List rows are
 * built from templates that must be defined first, and their names are derived from their
 * position, so inserting or removing a row renames the ones behind it. Input is sent by name, and
 * the boolean result tells whether a control took it. Every test builds its own model, so no state
 * passes between them.
 */
#include "platform/Ui.h"

#include <gtest/gtest.h>

namespace fab {
namespace {

TEST(UiModel, ChangesBumpRevisionsOnlyWhenSomethingChanges) {
    UiModel ui;
    Element& t = ui.add("cashScript.kasaT", ElementKind::Text);
    // Both baselines are read after the add, so only the setText call can account for the rise.
    const auto r0 = t.revision(), m0 = ui.revision();
    t.setText("200.00");
    EXPECT_GT(t.revision(), r0);
    EXPECT_GT(ui.revision(), m0);
    const auto r1 = t.revision(), m1 = ui.revision();
    t.setText("200.00");
    // A new element is already visible, so this sets the value it has and must count as no change.
    t.setVisible(true);
    EXPECT_EQ(t.revision(), r1);
    EXPECT_EQ(ui.revision(), m1);
    EXPECT_THROW(ui.add("cashScript.kasaT", ElementKind::Text), std::logic_error);
}

TEST(UiModel, PointsSourceIsMadeOnceWhenReadAndGivesWayToPlainPoints) {
    UiModel ui;
    Element& line = ui.add("wykresTest.LineRenderer", ElementKind::Line);
    int made = 0;
    const auto r0 = line.revision();
    // The counter inside the lambda records when a source really runs; setting the source raises
    // the revision without running it.
    line.setPointsSource([&] { return ++made, std::vector<Vec2>{{0, 1}}; });
    const auto r1 = line.revision();
    EXPECT_GT(r1, r0);
    line.setPointsSource([&] { return ++made, std::vector<Vec2>{{0, 2}, {1, 3}}; });
    EXPECT_EQ(line.revision(), r1);  // already pending: one change for the reader
    EXPECT_EQ(made, 0);
    EXPECT_EQ(line.points(), (std::vector<Vec2>{{0, 2}, {1, 3}}));
    // Only the second source ran: the first was replaced while pending, so its increment never
    // happened.
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(line.pointsPending());

    // Plain points replace a pending source even when they equal what the line held before.
    line.setPointsSource([&] { return ++made, std::vector<Vec2>{{5, 5}}; });
    const auto r2 = line.revision();
    line.setPoints({{0, 2}, {1, 3}});
    EXPECT_GT(line.revision(), r2);
    EXPECT_EQ(line.points(), (std::vector<Vec2>{{0, 2}, {1, 3}}));
    // Still 1, so the {5, 5} source was dropped without being run.
    EXPECT_EQ(made, 1);
}

TEST(UiModel, RowsAreNamedByPositionAndRenamedAfterRemoval) {
    UiModel ui;
    ui.defineTemplate({"fakRow", {{"kwotaT", ElementKind::Text}, {"klikB", ElementKind::Button}}});
    Element& list = ui.add("zarz.lista", ElementKind::List);
    // Each row's text is its original index, which lets the checks below tell a moved row from a
    // renamed one.
    for (int i = 0; i < 3; ++i) ui.addRow(list, "fakRow").child("kwotaT")->setText(std::to_string(i));
    EXPECT_EQ(ui.at("zarz.lista[2].kwotaT").text(), "2");
    ui.removeRow(list, 0);
    EXPECT_EQ(list.rows().size(), 2u);
    // With row 0 gone, the row holding "1" moves from [1] to [0] and "2" from [2] to [1], leaving
    // no [2].
    EXPECT_EQ(ui.at("zarz.lista[0].kwotaT").text(), "1");
    EXPECT_EQ(ui.at("zarz.lista[1].kwotaT").text(), "2");
    EXPECT_EQ(ui.find("zarz.lista[2].kwotaT"), nullptr);
    EXPECT_EQ(list.childAt(1)->name(), "zarz.lista[1]");
    const Value d = list.describe();
    EXPECT_EQ(d.find("rows")->asArray()[1].find("children")->asArray()[0].find("text")->asString(), "2");
    ui.removeRows(list);
    EXPECT_EQ(ui.find("zarz.lista[0]"), nullptr);
}

// Keyed rows are found by key wherever they sit, and everything inside a row (a nested panel or
// list included) follows the row when an insertion or removal moves it.
TEST(UiModel, KeyedRowsAreFoundByKeyAndNestedElementsFollowTheirRow) {
    UiModel ui;
    ui.defineTemplate({"plain", {{"nazwaT", ElementKind::Text}, {"stepy", ElementKind::Panel}}});
    ui.defineTemplate({"line", {{"ileT", ElementKind::Text}}});
    Element& list = ui.add("tiers.lista", ElementKind::List);
    for (const char* k : {"16", "17"}) {
        // Index 99 is past the end and appends, so "16" lands at 0 and "17" at 1.
        Element& row = ui.insertRow(list, 99, "plain", k);
        ui.addChild(*row.child("stepy"), "0", ElementKind::Image).setPicture(k);
    }
    EXPECT_EQ(ui.at("tiers.lista.17.stepy.0").picture(), "17");
    EXPECT_EQ(&ui.at("tiers.lista.17"), &ui.at("tiers.lista[1]"));
    // A key must be unique within its list; the refused insertion leaves "16" and "17" at their
    // positions, which the next insertion relies on.
    EXPECT_THROW(ui.insertRow(list, 0, "plain", "16"), std::logic_error);

    // An inserted row in the middle moves the later one, with its nested square.
    Element& exp = ui.insertRow(list, 1, "plain", "16Exp");
    ui.addChild(*exp.child("stepy"), "0", ElementKind::Image).setPicture("e");
    EXPECT_EQ(ui.at("tiers.lista[1].stepy.0").picture(), "e");
    EXPECT_EQ(ui.at("tiers.lista[2].stepy.0").picture(), "17");
    // Lookup accepts the key, but name() gives the positional form, here updated from [1] to [2].
    EXPECT_EQ(ui.at("tiers.lista.17.stepy.0").name(), "tiers.lista[2].stepy.0");
    EXPECT_EQ(list.describe().find("rows")->asArray()[1].find("key")->asString(), "16Exp");

    // Removing "16Exp" must drop its key and its nested names, and bring "17" back from [2] to
    // [1].
    ui.removeRow(list, 1);
    EXPECT_EQ(ui.find("tiers.lista.16Exp"), nullptr);
    EXPECT_EQ(ui.find("tiers.lista.16Exp.stepy.0"), nullptr);
    EXPECT_EQ(ui.at("tiers.lista.17.stepy.0").name(), "tiers.lista[1].stepy.0");
    ui.removeRows(list);
    EXPECT_EQ(ui.find("tiers.lista.16"), nullptr);
    EXPECT_EQ(ui.find("tiers.lista[0].stepy.0"), nullptr);
}

TEST(UiModel, InputReachesOnlyVisibleEnabledBoundControls) {
    UiModel ui;
    Element& panel = ui.add("market.panel", ElementKind::Panel);
    Element& buy = ui.addChild(panel, "buyB", ElementKind::Button);
    int clicks = 0, releases = 0;
    buy.onClick = [&] { ++clicks; };
    buy.onRelease = [&] { ++releases; };
    EXPECT_TRUE(ui.click("market.panel.buyB"));
    buy.setEnabled(false);
    EXPECT_FALSE(ui.click("market.panel.buyB"));
    buy.setEnabled(true);
    // Only the parent is hidden; the button itself stays enabled, so the refusal below comes from
    // the panel's visibility.
    panel.setVisible(false);
    EXPECT_FALSE(ui.click("market.panel.buyB"));
    EXPECT_TRUE(ui.release("market.panel.buyB"));  // a hold never sticks
    EXPECT_FALSE(ui.click("nothing"));
    // Of the four clicks sent, only the first reached the handler.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(releases, 1);

    Element& toggle = ui.add("opt.autoT", ElementKind::Toggle);
    bool got = false;
    toggle.onToggle = [&](bool on) { got = on; };
    // The requested state goes to the handler and is also stored in the element, so both are
    // checked.
    EXPECT_TRUE(ui.toggle("opt.autoT", true));
    EXPECT_TRUE(got);
    EXPECT_TRUE(toggle.isOn());
}

}  // namespace
}  // namespace fab
