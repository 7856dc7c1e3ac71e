// One UI element of the core, seen from QML by its name; inert and hidden while the core has no
// element of that name.
#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>

namespace fab {
class Element;
class UiModel;
}  // namespace fab

class UiBridge;
class UiRows;

class UiElement : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("UiRows.h")
    QML_ELEMENT
    QML_UNCREATABLE("UI elements come from Ui.element(name)")

    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(bool exists READ exists NOTIFY changed)
    Q_PROPERTY(QString kind READ kind NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool visible READ visible NOTIFY changed)
    Q_PROPERTY(bool enabled READ enabled NOTIFY changed)
    Q_PROPERTY(qreal fill READ fill NOTIFY changed)
    Q_PROPERTY(QString picture READ picture NOTIFY changed)
    Q_PROPERTY(bool shadow READ shadow NOTIFY changed)
    // What the picture or text stands for (UiElement.Selected, .Rising, .Max, ...): screens test
    // this, never a picture's or a text's name.
    Q_PROPERTY(Mark mark READ mark NOTIFY changed)
    Q_PROPERTY(QColor color READ color NOTIFY changed)
    // The core gave the element a colour of its own (anything but the default white): a mark.
    Q_PROPERTY(bool colored READ colored NOTIFY changed)
    Q_PROPERTY(bool on READ on NOTIFY changed)
    Q_PROPERTY(qreal value READ value NOTIFY changed)
    Q_PROPERTY(qreal min READ min NOTIFY changed)
    Q_PROPERTY(qreal max READ max NOTIFY changed)
    Q_PROPERTY(qreal posX READ posX NOTIFY changed)
    Q_PROPERTY(qreal posY READ posY NOTIFY changed)
    Q_PROPERTY(qreal scaleX READ scaleX NOTIFY changed)
    Q_PROPERTY(qreal scaleY READ scaleY NOTIFY changed)
    Q_PROPERTY(qreal sizeX READ sizeX NOTIFY changed)
    Q_PROPERTY(qreal sizeY READ sizeY NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(UiRows* rows READ rows CONSTANT)

public:
    // The core's marks, in its order.
    enum Mark { None, Selected, Rising, Falling, Steady, Max, NotBought, Off, Idle, Working, Bankruptcy, Offer, Receivable, Payable, Neutral, Done, InStock, Missing, Made, Paid, Delivered, Negative };
    Q_ENUM(Mark)

    UiElement(UiBridge& bridge, QString name);

    QString name() const { return name_; }
    bool exists() const { return e_ != nullptr; }
    QString kind() const;
    QString text() const;
    bool visible() const;
    bool enabled() const;
    qreal fill() const;
    QString picture() const;
    bool shadow() const;
    Mark mark() const;
    QColor color() const;
    bool colored() const;
    bool on() const;
    qreal value() const;
    qreal min() const;
    qreal max() const;
    qreal posX() const;
    qreal posY() const;
    qreal scaleX() const;
    qreal scaleY() const;
    qreal sizeX() const;
    qreal sizeY() const;
    // Rows of a list, children of a panel.
    int count() const;
    UiRows* rows();

    // Pointer input, delivered to the core's bindings. Each returns whether a binding ran.
    Q_INVOKABLE bool click();
    Q_INVOKABLE bool toggle(bool on);
    Q_INVOKABLE bool slide(qreal value);
    Q_INVOKABLE bool press();
    Q_INVOKABLE bool release();
    // The child "<this name>.<shortName>" (a row's or a panel's child).
    Q_INVOKABLE UiElement* child(const QString& shortName) const;
    // Whether the element has that child now; unlike child(), it asks for no name, so a row's
    // form can be told by its children. (Bind it next to a property, such as exists, that
    // signals the row's changes.)
    Q_INVOKABLE bool has(const QString& shortName) const;
    // The i-th child or row as it is now (an inert element when there is none).
    Q_INVOKABLE UiElement* childAt(int index) const;
    // Whether name (a row's key name included: "list.42") stands for this very element.
    Q_INVOKABLE bool isNamed(const QString& name) const;

    // Called by the bridge once per frame in which the model changed: points this object at the
    // element now under its name and says whether it was created, destroyed or changed since
    // the last call. The bridge resolves every element before it notifies any, so no handler
    // reads an element the core has destroyed.
    bool resolve(const fab::UiModel& model, bool structureChanged);
    void notify() {
        notifiedVisible_ = visible();
        Q_EMIT changed();
    }
    // Whether it is shown or hidden otherwise than when last signalled: a held element still
    // signals that, since it moves the layout around it (a scrolled-out card that grows a bar).
    bool visibilityMoved() const { return visible() != notifiedVisible_; }
    const fab::Element* element() const { return e_; }

Q_SIGNALS:
    void changed();

private:
    template <class F>
    bool deliver(F&& input);

    UiBridge& bridge_;
    QString name_;
    std::string key_;
    const fab::Element* e_ = nullptr;
    std::uint64_t seen_ = 0;
    UiRows* rows_ = nullptr;
    bool notifiedVisible_ = false;
};
