/*
 * Turns price histories into points for one line element and lets scripts draw on it. A history is
 * scaled by punkty to a fixed box, either at once for a caller or later, when the line's points
 * are read. Hand-fed points take another path: they gather in a list per slot and are shown
 * unscaled. All paths write to the same line, so the latest call decides what is seen.
 */
#include "market/wykresTest.h"

#include <algorithm>

namespace fab {

wykresTest::wykresTest(Platform& p) : pointlist(16), p_(p) {
    LineRenderer = &p_.ui.add("wykresTest.LineRenderer", ElementKind::Line);
    LineRenderer->setSize({szerokosc, wysokosc});
}

void wykresTest::showWykres(std::vector<Vec2> tab) { LineRenderer->setPoints(std::move(tab)); }

void wykresTest::showHistoria(std::vector<float> wartosci) {
    if (wartosci.empty()) {
        LineRenderer->setPoints({});
        return;
    }
    // The lambda owns its copy of the prices, so the caller's history may change or go away before
    // the points are read.
    LineRenderer->setPointsSource([w = std::move(wartosci)] {
        float lo = 0, hi = 0;
        return punkty(w, lo, hi);
    });
}

void wykresTest::AddNewPoint(float x, float y, int ktory) {
    // at() throws for a slot outside 0-15; a negative index becomes a huge one in the cast and is
    // caught as well.
    auto& lista = pointlist.at(static_cast<std::size_t>(ktory));
    lista.push_back({x, y});
    LineRenderer->setPoints(lista);
}

std::vector<Vec2> wykresTest::punkty(const std::vector<float>& wartosci, float& lo, float& hi) {
    std::vector<Vec2> tab;
    if (wartosci.empty()) return tab;
    auto [mn, mx] = std::minmax_element(wartosci.begin(), wartosci.end());
    lo = *mn;
    hi = *mx;
    const float rozpietosc = hi - lo;
    tab.reserve(wartosci.size());
    for (std::size_t i = 0; i < wartosci.size(); ++i) {
        // Prices 10, 15 and 20 become heights 0, 150 and 300. The test on the spread also prevents
        // a division by zero.
        const float y = rozpietosc > 0 ? (wartosci[i] - lo) / rozpietosc * wysokosc : wysokosc / 2;
        tab.push_back({static_cast<float>(i), y});
    }
    return tab;
}

namespace {

Value punktyJakoWartosc(const std::vector<Vec2>& tab) {
    Array a;
    a.reserve(tab.size());
    for (Vec2 v : tab) a.emplace_back(Array{Value(v.x), Value(v.y)});
    return Value(std::move(a));
}

// A point is [x, y] or {"x": x, "y": y}.
Vec2 punktZWartosci(const Value& v) {
    if (v.kind() == ValueKind::Array && v.asArray().size() == 2 && v.asArray()[0].isNumber() &&
        v.asArray()[1].isNumber())
        return {static_cast<float>(v.asArray()[0].asDouble()), static_cast<float>(v.asArray()[1].asDouble())};
    if (v.kind() == ValueKind::Object) {
        const Value* x = v.find("x");
        const Value* y = v.find("y");
        if (x && y && x->isNumber() && y->isNumber())
            return {static_cast<float>(x->asDouble()), static_cast<float>(y->asDouble())};
    }
    throw ArgumentError("expected a point [x, y]");
}

}  // namespace

void wykresTest::expose(Registry& r) {
    r.operation("wykresTest", "showWykres", 1, [this](const Args& a) {
        if (a[0].kind() != ValueKind::Array) throw ArgumentError("expected a list of points");
        std::vector<Vec2> tab;
        // All points are converted before the line is touched, so one bad point leaves the old
        // drawing in place.
        for (const Value& v : a[0].asArray()) tab.push_back(punktZWartosci(v));
        showWykres(std::move(tab));
        return Value();
    });
    r.operation("wykresTest", "AddNewPoint", this, &wykresTest::AddNewPoint);
    r.field("wykresTest", "LineRenderer", [this] { return punktyJakoWartosc(LineRenderer->points()); });
    r.field("wykresTest", "pointlist", [this] {
        Array a;
        for (const auto& lista : pointlist) a.push_back(punktyJakoWartosc(lista));
        return Value(std::move(a));
    });
}

}  // namespace fab
