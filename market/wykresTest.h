// The market's price chart: a polyline of the selected good's recent prices on a line element.
#pragma once

#include <vector>

#include "platform/Platform.h"

namespace fab {

class wykresTest : public Component {
public:
    // Chart units: x is a value's position in its history (0 for the oldest, at most 299), y a
    // height from 0 (lowest price of the window) to wysokosc (highest). The line element's size
    // is set to this box, so every point lies inside its rectangle.
    static constexpr float wysokosc = 300;
    static constexpr float szerokosc = 299;

    // Creates "wykresTest.LineRenderer" and the empty point lists of the 16 good slots.
    explicit wykresTest(Platform& p);

    Element* LineRenderer = nullptr;
    std::vector<std::vector<Vec2>> pointlist;

    // Replaces the line's points with tab.
    void showWykres(std::vector<Vec2> tab);
    // Replaces the line's points with those of a history (punkty), computed when next read.
    void showHistoria(std::vector<float> wartosci);
    // The price range the line spans, so the screen can keep a small move from filling its height.
    void setRange(float lo, float hi) { LineRenderer->setRange(lo, hi); }
    // Appends (x, y) to pointlist[ktory] and shows that whole list.
    void AddNewPoint(float x, float y, int ktory);

    // The chart points of a history, oldest first, with lo and hi set to its lowest and highest
    // value. A flat window (all values equal) lies at mid height, since it has no spread to
    // scale. An empty history gives no points and leaves lo and hi untouched.
    static std::vector<Vec2> punkty(const std::vector<float>& wartosci, float& lo, float& hi);

    void expose(Registry& r);

private:
    Platform& p_;
};

}  // namespace fab
