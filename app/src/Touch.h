// A player's finger on the drawn screens, for the app tests and the app's script mode: finds the
// drawn control of a core element by name, checks that a player could press it where it is drawn
// and presses it through the window's own input events.
//
// The naming rule: every QML item that hands a player's input to a core element (a button, a
// switch, a row, a tab, a hold button) carries that element's name as its objectName
// (`objectName: root.el.name`), and a list or page that scrolls rows of a core list carries the
// list's name. Only the live scene is searched, so a page not created yet has no controls; a
// control looked for before the screens have made their hidden parts waits for them.
#pragma once

#include <QPointF>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>
#include <string>

#include "game/Script.h"

class QQuickItem;
class QQuickWindow;
class UiBridge;

class Touch {
public:
    // The screens of the window over the bridge's game. Before each step the bridge passes on
    // the game's changes and the finger aims at what a frame drawn then shows. A control is found
    // by any name its element is found by (a keyed row's "list.42Exp.buildB" is drawn as
    // "list[3].buildB").
    Touch(QQuickWindow* window, UiBridge& bridge);

    // Each returns an empty string when done, or why a player could not do it: the control is
    // missing, hidden, disabled, off screen, too small or covered by something else.
    QString tap(const QString& name);
    // Presses and keeps the finger down; lift() raises it. Between the two the caller lets time
    // pass, so a hold button repeats as it does under a real finger.
    QString pressDown(const QString& name);
    QString lift();
    // A hold of the given seconds, time passing through advance(seconds) (the caller's clock).
    QString hold(const QString& name, double seconds, const std::function<void(double)>& advance);
    // Drags the scrolling lists around the control with a finger until all of it is in view.
    // A row not created yet (a list builds rows near its view) is looked for by dragging the list
    // named by the part of the name before its index.
    QString scrollTo(const QString& name);

    // Whether a player could press the control now; empty when so.
    QString check(const QString& name);
    // Whether a display of the element (a bar, a ring) is drawn whole in view now; empty when so.
    QString inView(const QString& name);
    // The control a tap would aim at (visible, of that name), or null.
    QQuickItem* find(const QString& name) const;
    // The screens make their parts not shown at start in the background (Deferred.qml); a
    // finger looking for a control that is not there yet waits until all are made. False when
    // they were made already (or never were, within a long wait): looking again finds nothing new.
    bool waitForScreens();

    // Every element name pressed so far (taps and holds that reached the control).
    const QSet<QString>& pressed() const { return pressed_; }

    // The smallest side of a control, in design units.
    static constexpr double kMinSide = 48;

private:
    // pressable: also enabled and big enough for a finger.
    QString checkItem(QQuickItem* item, const QString& name, bool pressable = true) const;
    QString deliverPress(QQuickItem* item, const QString& name);
    void send(int type, QPointF at);
    void drag(QPointF from, QPointF to);
    void settle();
    double unit() const;
    QQuickItem* scrollableNamed(const QString& name) const;

    QQuickWindow* window_;
    UiBridge& bridge_;
    QString drawnName(const QString& name) const;
    QSet<QString> pressed_;
    QPointer<QQuickItem> down_;  // the control under a finger held down
    QString downName_;
    QPointF downAt_;
    unsigned long stamp_ = 1000;  // event timestamps, in ms, rising by the finger's own pace
};

// The script steps touch, hold and scrollto, carried out on the drawn screens.
class ScriptTouch : public fab::ScreenTouch {
public:
    explicit ScriptTouch(Touch& touch) : touch_(touch) {}
    std::string touch(const std::string& name) override { return touch_.tap(QString::fromStdString(name)).toStdString(); }
    std::string pressDown(const std::string& name) override {
        return touch_.pressDown(QString::fromStdString(name)).toStdString();
    }
    std::string lift() override { return touch_.lift().toStdString(); }
    std::string scrollTo(const std::string& name) override {
        return touch_.scrollTo(QString::fromStdString(name)).toStdString();
    }

private:
    Touch& touch_;
};
