/*
 * Answers QML's property reads straight from a cached pointer to a core element, with neutral
 * defaults while that pointer is null. The pointer and the revision last seen move only in
 * resolve(), which the bridge's sync() runs before it calls notify(). Input goes the other way
 * through deliver(), which ends in another sync, so change signals can go out before click() or
 * slide() returns.
 */
#include "UiElement.h"

#include <QtGlobal>

#include <exception>

#include "CoreText.h"
#include "UiBridge.h"
#include "UiRows.h"
#include "platform/Ui.h"

UiElement::UiElement(UiBridge& bridge, QString name)
    : QObject(&bridge),
      bridge_(bridge),
      name_(std::move(name)),
      key_(name_.toStdString()) {
    if (auto* model = bridge_.model()) {
        e_ = model->find(key_);
        if (e_) seen_ = e_->revision();
    }
    notifiedVisible_ = visible();  // what its bindings read first
}

QString UiElement::kind() const { return e_ ? QString::fromLatin1(fab::kindName(e_->kind())) : QString(); }
QString UiElement::text() const { return e_ ? shownText(*e_) : QString(); }
bool UiElement::visible() const { return e_ && e_->visible(); }
bool UiElement::enabled() const { return e_ && e_->enabled(); }
qreal UiElement::fill() const { return e_ ? e_->fill() : 0.0; }
QString UiElement::picture() const { return e_ ? QString::fromStdString(e_->picture()) : QString(); }
bool UiElement::shadow() const { return e_ && e_->shadow(); }
// mark() casts by number, so both enums need the same order. Only the last entry is compared here:
// an added mark stops the build, a reordering of earlier ones does not.
static_assert(static_cast<int>(fab::Mark::Negative) == UiElement::Negative, "the marks as the core orders them");
UiElement::Mark UiElement::mark() const { return e_ ? static_cast<Mark>(e_->mark()) : None; }
bool UiElement::on() const { return e_ && e_->isOn(); }
qreal UiElement::value() const { return e_ ? e_->value() : 0.0; }
qreal UiElement::min() const { return e_ ? e_->minValue() : 0.0; }
qreal UiElement::max() const { return e_ ? e_->maxValue() : 1.0; }
qreal UiElement::posX() const { return e_ ? e_->position().x : 0.0; }
qreal UiElement::posY() const { return e_ ? e_->position().y : 0.0; }
qreal UiElement::scaleX() const { return e_ ? e_->scale().x : 1.0; }
qreal UiElement::scaleY() const { return e_ ? e_->scale().y : 1.0; }
qreal UiElement::sizeX() const { return e_ ? e_->size().x : 0.0; }
qreal UiElement::sizeY() const { return e_ ? e_->size().y : 0.0; }
int UiElement::count() const { return e_ ? static_cast<int>(e_->children().size()) : 0; }

QColor UiElement::color() const {
    if (!e_) return QColor(Qt::transparent);
    const fab::Color c = e_->color();
    return QColor::fromRgbF(c.r, c.g, c.b, c.a);
}

bool UiElement::colored() const { return e_ && !(e_->color() == fab::Color{}); }

// Made on first use and then kept, so the CONSTANT property holds; registering it lets sync()
// refresh the rows.
UiRows* UiElement::rows() {
    if (!rows_) {
        rows_ = new UiRows(bridge_, *this, this);
        bridge_.registerRows(rows_);
    }
    return rows_;
}

// Input changes the model; syncing right away lets the tap's effect show in the same frame.
// A fault in a binding must not unwind through Qt's event loop: it is reported and the tap
// counts as not taken.
template <class F>
bool UiElement::deliver(F&& input) {
    auto* m = bridge_.model();
    bool ran = false;
    bridge_.inputArrives();
    if (m) {
        try {
            ran = input(*m);
        } catch (const std::exception& e) {
            qWarning("fabrykant: input to %s failed: %s", key_.c_str(), e.what());
        }
    }
    // Outside the try, so changes a binding made before it threw are still signalled.
    bridge_.inputDelivered();
    return ran;
}

bool UiElement::click() {
    // Goes by key rather than through e_, since handlers of the arrival signal may already have
    // changed the model.
    return deliver([this](fab::UiModel& m) { return m.click(key_); });
}

bool UiElement::toggle(bool on) {
    return deliver([this, on](fab::UiModel& m) { return m.toggle(key_, on); });
}

bool UiElement::slide(qreal value) {
    return deliver([this, value](fab::UiModel& m) { return m.slide(key_, static_cast<float>(value)); });
}

bool UiElement::press() {
    return deliver([this](fab::UiModel& m) { return m.press(key_); });
}

bool UiElement::release() {
    return deliver([this](fab::UiModel& m) { return m.release(key_); });
}

UiElement* UiElement::child(const QString& shortName) const {
    return bridge_.element(name_ + QLatin1Char('.') + shortName);
}

bool UiElement::has(const QString& shortName) const {
    // A named local, because the string_view points into its bytes.
    const QByteArray utf8 = shortName.toUtf8();
    return e_ && e_->child(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

bool UiElement::isNamed(const QString& name) const {
    // Without the e_ test, an unknown name would match a missing element, null equalling null.
    if (!e_ || name.isEmpty() || !bridge_.model()) return false;
    return bridge_.model()->find(name.toStdString()) == e_;
}

UiElement* UiElement::childAt(int index) const {
    // The sign is tested before the cast, which would turn -1 into a huge index.
    const fab::Element* c = e_ && index >= 0 ? e_->childAt(static_cast<std::size_t>(index)) : nullptr;
    // One placeholder name per parent, so bad indexes don't each add an element to the bridge.
    if (!c) return bridge_.element(name_ + QStringLiteral("[missing]"));
    return bridge_.element(QString::fromStdString(c->name()));
}

bool UiElement::resolve(const fab::UiModel& model, bool structureChanged) {
    // After a structural change e_ may dangle, so it is only compared, never read.
    const fab::Element* now = structureChanged ? model.find(key_) : e_;
    // Revisions are unique across the model, so a row made anew at an old row's address still
    // shows as changed.
    const std::uint64_t rev = now ? now->revision() : 0;
    // A name still missing gives null and 0 again and stays silent; a destroyed element differs by
    // its pointer.
    if (now == e_ && rev == seen_) return false;
    e_ = now;
    seen_ = rev;
    return true;
}
