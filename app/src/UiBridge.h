// The QML singleton Ui: reaches the core's UI elements by name and tells QML what changed.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <vector>

class QJSEngine;
class QQmlEngine;
class UiElement;
class UiRows;

namespace fab {
class UiModel;
}

class UiBridge : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("UiElement.h")
    QML_NAMED_ELEMENT(Ui)
    QML_SINGLETON

public:
    // model may be null (an empty bridge whose every element is inert).
    explicit UiBridge(fab::UiModel* model, QObject* parent = nullptr);
    ~UiBridge() override;

    // The bridge an engine serves, set before the first QML file is loaded.
    static void install(QQmlEngine& engine, UiBridge& bridge);
    static UiBridge* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    // The element of that name; the same object for the same name, for the bridge's lifetime.
    Q_INVOKABLE UiElement* element(const QString& name);

    // Emits the change signals for what changed in the model since the last call. Cheap when
    // nothing changed: one counter comparison.
    void sync();
    // A screen (or a part of one) that is not shown holds back the change signals of the
    // elements whose names start with prefix (its live prices, its chart, its plant bars), so
    // nothing it shows is laid out and no frame is drawn for it; releasing the hold emits the
    // signals of every element that changed meanwhile, before the screen's first frame. Each
    // viewer (an item showing those elements; null for a single anonymous one) holds or
    // follows the prefix on its own: the prefix is held while every viewer that named it holds
    // it. A viewer's vote goes with it when it is destroyed.
    Q_INVOKABLE void hold(const QString& prefix, bool held, QObject* viewer = nullptr);
    // Whether every element under prefix is held. An element is held while every vote on a
    // prefix of its name holds it.
    bool unseen(QStringView prefix) const;
    // The language changed: every element shows its text anew.
    void retranslate();
    // Whether the last sync() found a change.
    bool lastSyncChanged() const { return lastChanged_; }
    // Whether the last sync() signalled an element that is not held.
    bool lastSyncShowed() const { return lastShowed_; }

    fab::UiModel* model() const { return model_; }
    // Every name the screens have asked for so far, in the order first asked.
    QStringList names() const;
    void registerRows(UiRows* rows) { rows_.push_back(rows); }
    // A tap, toggle, slide, press or release is about to reach the core.
    void inputArrives() { Q_EMIT inputArriving(); }
    // A tap, toggle, slide, press or release reached the core (whether or not a binding ran).
    void inputDelivered();

Q_SIGNALS:
    // Before the input: the host brings game time up to the moment of the tap.
    void inputArriving();
    void input();
    // A hold was released: what it held is being shown again.
    void shown();

private:
    fab::UiModel* model_;
    QHash<QString, UiElement*> elements_;
    std::vector<UiElement*> order_;
    std::vector<UiRows*> rows_;
    struct Hold {
        QString prefix;
        QObject* viewer;
        bool held;
    };
    std::vector<Hold> holds_;          // each viewer's vote per prefix
    QStringList held_;                 // prefixes on hold: every vote for them holds
    void updateHeld();
    std::vector<UiElement*> waiting_;  // held elements that changed, each once
    bool isHeld(const UiElement& e) const;
    std::uint64_t revision_ = 0;
    std::uint64_t structure_ = 0;
    bool lastChanged_ = false;
    bool lastShowed_ = false;
};
