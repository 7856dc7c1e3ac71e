#include "UiBridge.h"

#include <QQmlEngine>

#include <algorithm>

#include "UiElement.h"
#include "UiRows.h"
#include "platform/Ui.h"

namespace {
constexpr const char* kBridgeProperty = "fabrykantUiBridge";
}

UiBridge::UiBridge(fab::UiModel* model, QObject* parent) : QObject(parent), model_(model) {
    if (model_) {
        revision_ = model_->revision();
        structure_ = model_->structureRevision();
    }
}

UiBridge::~UiBridge() = default;

void UiBridge::install(QQmlEngine& engine, UiBridge& bridge) {
    engine.setProperty(kBridgeProperty, QVariant::fromValue(&bridge));
}

// The singleton is the bridge the host installed on the engine; an engine without one (a QML
// preview, a lint run) gets an empty bridge, so every screen loads and shows nothing.
UiBridge* UiBridge::create(QQmlEngine* qmlEngine, QJSEngine*) {
    auto* bridge = qmlEngine ? qmlEngine->property(kBridgeProperty).value<UiBridge*>() : nullptr;
    if (bridge) {
        QJSEngine::setObjectOwnership(bridge, QJSEngine::CppOwnership);
        return bridge;
    }
    return new UiBridge(nullptr);
}

UiElement* UiBridge::element(const QString& name) {
    auto it = elements_.constFind(name);
    if (it != elements_.constEnd()) return it.value();
    auto* e = new UiElement(*this, name);
    QJSEngine::setObjectOwnership(e, QJSEngine::CppOwnership);
    elements_.insert(name, e);
    order_.push_back(e);
    return e;
}

QStringList UiBridge::names() const {
    QStringList out;
    out.reserve(static_cast<qsizetype>(order_.size()));
    for (const UiElement* e : order_) out << e->name();
    return out;
}

void UiBridge::inputDelivered() {
    sync();
    Q_EMIT input();
}

void UiBridge::sync() {
    lastChanged_ = false;
    lastShowed_ = false;
    if (!model_ || model_->revision() == revision_) return;
    lastChanged_ = true;
    revision_ = model_->revision();
    const bool structural = model_->structureRevision() != structure_;
    structure_ = model_->structureRevision();
    // Every element is pointed at its current core element before any signal goes out: a
    // handler may read any element, and the core may have destroyed the one it saw last.
    // (A local list: a handler may deliver input, which syncs again.)
    std::vector<UiElement*> changed;
    for (UiElement* e : order_)
        if (e->resolve(*model_, structural)) changed.push_back(e);
    // Indexing from here on: handlers create elements (new delegates make their rows'
    // children), which start up to date.
    for (std::size_t i = 0; i < rows_.size(); ++i) rows_[i]->refresh();
    for (UiElement* e : changed) {
        if (!isHeld(*e) || e->visibilityMoved()) {
            lastShowed_ = true;
            e->notify();
        } else if (std::find(waiting_.begin(), waiting_.end(), e) == waiting_.end()) {
            waiting_.push_back(e);
        }
    }
}

// Held while every vote on a prefix of its name holds it: a view following a shorter prefix (the
// market's "pieceScript.") shows the element even while another holds a longer one (the hidden
// production page's "pieceScript.piece").
bool UiBridge::isHeld(const UiElement& e) const {
    bool voted = false;
    for (const Hold& h : holds_) {
        if (!e.name().startsWith(h.prefix)) continue;
        if (!h.held) return false;
        voted = true;
    }
    return voted;
}

bool UiBridge::unseen(QStringView prefix) const {
    bool voted = false;
    for (const Hold& h : holds_) {
        if (prefix.startsWith(h.prefix)) {
            if (!h.held) return false;
            voted = true;
        } else if (QStringView(h.prefix).startsWith(prefix) && !h.held) {
            return false;  // a view follows part of what is under prefix
        }
    }
    return voted;
}

void UiBridge::hold(const QString& prefix, bool held, QObject* viewer) {
    auto it = std::find_if(holds_.begin(), holds_.end(),
                           [&](const Hold& h) { return h.viewer == viewer && h.prefix == prefix; });
    if (it != holds_.end()) {
        if (it->held == held) return;
        it->held = held;
    } else {
        if (viewer && std::none_of(holds_.begin(), holds_.end(), [&](const Hold& h) { return h.viewer == viewer; }))
            connect(viewer, &QObject::destroyed, this, [this, viewer] {
                std::erase_if(holds_, [viewer](const Hold& h) { return h.viewer == viewer; });
                updateHeld();
            });
        holds_.push_back({prefix, viewer, held});
    }
    updateHeld();
}

void UiBridge::updateHeld() {
    QStringList now;
    for (const Hold& h : holds_) {
        if (now.contains(h.prefix)) continue;
        const bool all = std::all_of(holds_.begin(), holds_.end(),
                                     [&](const Hold& o) { return o.prefix != h.prefix || o.held; });
        if (all) now << h.prefix;
    }
    const bool released = std::any_of(held_.begin(), held_.end(), [&](const QString& p) { return !now.contains(p); });
    held_ = now;
    if (!released) return;
    std::vector<UiElement*> out;
    std::erase_if(waiting_, [&](UiElement* e) {
        if (isHeld(*e)) return false;
        out.push_back(e);
        return true;
    });
    for (UiElement* e : out) e->notify();
    Q_EMIT shown();
}

void UiBridge::retranslate() {
    for (UiElement* e : order_)
        if (!isHeld(*e)) e->notify();
        else if (std::find(waiting_.begin(), waiting_.end(), e) == waiting_.end()) waiting_.push_back(e);
}
