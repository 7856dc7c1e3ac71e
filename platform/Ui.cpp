/*
 * Holds the tree of UI elements, the name index over it and the delivery of input to its bindings.
 * A setter that finds a change takes the next number from the model's shared revision counter;
 * texts and points can also be left as functions that run at the next read. Elements are owned
 * through unique_ptr, while byName_ holds raw pointers to them, under names by position and, in
 * keyed rows, also by key. So when rows move, the order is unindex, change the list, rename,
 * index. Input finds its element by name and runs a copy of the binding inside deliver.
 */
#include "platform/Ui.h"

#include <algorithm>
#include <stdexcept>

namespace fab {

const char* kindName(ElementKind k) {
    switch (k) {
        case ElementKind::Panel: return "panel";
        case ElementKind::Text: return "text";
        case ElementKind::Image: return "image";
        case ElementKind::Button: return "button";
        case ElementKind::Toggle: return "toggle";
        case ElementKind::Slider: return "slider";
        case ElementKind::List: return "list";
        case ElementKind::Line: return "line";
    }
    // Reached only by a value outside the enumerators; with no default case, compilers that check
    // switches can warn when a new kind is not handled here.
    return "?";
}

// Takes one digit after the percent sign, so "%12" is argument 1 followed by a "2". "Buy %1 %2."
// with "3" and "iron" gives "Buy 3 iron."; inserted text is not scanned again.
std::string compose(const Message& m) {
    std::string out;
    out.reserve(m.key.size() + 8 * m.args.size());
    for (std::size_t i = 0; i < m.key.size(); ++i) {
        const char c = m.key[i];
        if (c == '%' && i + 1 < m.key.size() && m.key[i + 1] >= '1' && m.key[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(m.key[i + 1] - '1');
            // A placeholder without an argument vanishes from the text; "%0", "%%" and a percent
            // sign at the end do not count as placeholders and are copied as they stand.
            if (n < m.args.size()) out += m.args[n].text;
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

const char* markName(Mark m) {
    switch (m) {
        case Mark::None: return "";
        case Mark::Selected: return "selected";
        case Mark::Rising: return "rising";
        case Mark::Falling: return "falling";
        case Mark::Steady: return "steady";
        case Mark::Max: return "max";
        case Mark::NotBought: return "notBought";
        case Mark::Off: return "off";
        case Mark::Idle: return "idle";
        case Mark::Working: return "working";
        case Mark::Bankruptcy: return "bankruptcy";
        case Mark::Offer: return "offer";
        case Mark::Receivable: return "receivable";
        case Mark::Payable: return "payable";
        case Mark::Neutral: return "neutral";
        case Mark::Done: return "done";
        case Mark::InStock: return "inStock";
        case Mark::Missing: return "missing";
        case Mark::Made: return "made";
        case Mark::Paid: return "paid";
        case Mark::Delivered: return "delivered";
        case Mark::Negative: return "negative";
    }
    return "?";
}

Element::Element(UiModel& model, std::string name, ElementKind kind)
    : model_(&model), name_(std::move(name)), kind_(kind), revision_(++model.revision_) {}

// The element takes the model's new count as its own revision. The parent is not touched, so a
// reader that watches only a panel does not learn of a change inside it.
void Element::touch() { revision_ = ++model_->revision_; }

// The return leaves the whole setter, so nothing placed after the macro runs when the value is
// unchanged. It therefore fits only void functions.
#define FAB_SET(field, v) \
    do {                  \
        if (field == (v)) return; \
        field = (v);      \
        touch();          \
    } while (0)

void Element::setVisible(bool v) { FAB_SET(visible_, v); }
void Element::setEnabled(bool v) { FAB_SET(enabled_, v); }
void Element::setPosition(Vec2 p) { FAB_SET(position_, p); }
void Element::setScale(Vec2 s) { FAB_SET(scale_, s); }
void Element::setSize(Vec2 s) { FAB_SET(size_, s); }
void Element::setText(std::string_view t) {
    // The pending text is made first, so that the comparison below is with what a reader would
    // have got, not with an older text.
    if (textSource_) settleText();
    // Dropping the message is a change in itself, even when the words stay the same, since a
    // reader in another language goes by the message.
    if (!message_.empty()) {
        message_ = Message{};
        text_ = t;
        touch();
        return;
    }
    FAB_SET(text_, t);
}

// -0.004 written as "-0.00" has no digit from 1 to 9 and gives false; -0.01 written as "-0.01"
// gives true.
bool belowZeroAsShown(double amount, std::string_view text) {
    return amount < 0 && text.find_first_of("123456789") != std::string_view::npos;
}

void Element::setAmount(std::string_view t, double amount) {
    setText(t);
    // This replaces whatever mark the element had, also with None when the amount is not shown
    // below zero.
    setMark(belowZeroAsShown(amount, t) ? Mark::Negative : Mark::None);
}

void Element::say(Message m) {
    // Composed before the message is moved away, as the text is built from its key and arguments.
    const std::string t = compose(m);
    setText(t, std::move(m));
}

void Element::setText(std::string_view t, Message m) {
    if (textSource_) settleText();
    if (text_ == t && message_ == m) return;
    text_ = t;
    message_ = std::move(m);
    touch();
}

// While a source is still pending nobody has read the text since the last touch, so a newer source
// just takes its place without another revision. Any message goes, since it belonged to the
// earlier text.
void Element::setTextSource(std::function<std::string()> source) {
    const bool wasPending = static_cast<bool>(textSource_);
    textSource_ = std::move(source);
    message_ = Message{};
    if (!wasPending) touch();
}

void Element::settleText() const {
    // The source leaves the member before it runs, so a source that reads this element's text gets
    // the old text instead of calling itself without end. If it throws, it is gone and the old
    // text stays. No touch here: the change was counted when the source was set.
    auto source = std::move(textSource_);
    textSource_ = nullptr;
    text_ = source();
}
void Element::setPicture(std::string_view p) { FAB_SET(picture_, p); }
void Element::setFill(float f) { FAB_SET(fill_, f); }
void Element::setShadow(bool s) { FAB_SET(shadow_, s); }
void Element::setMark(Mark m) { FAB_SET(mark_, m); }
void Element::setColor(Color c) { FAB_SET(color_, c); }
void Element::setOn(bool on) { FAB_SET(on_, on); }
void Element::setValue(float v) { FAB_SET(value_, v); }
void Element::setPoints(std::vector<Vec2> pts) {
    // A pending source is dropped without being run, unlike in setText, so there is nothing to
    // compare with and the new points count as a change.
    if (pointsSource_) pointsSource_ = nullptr;
    else if (points_ == pts) return;
    points_ = std::move(pts);
    touch();
}

void Element::setPointsSource(std::function<std::vector<Vec2>()> source) {
    const bool wasPending = static_cast<bool>(pointsSource_);
    pointsSource_ = std::move(source);
    if (!wasPending) touch();
}

// Same order as settleText: the member is cleared before the call, and the revision stays as it is
// because this can happen in the middle of a read.
void Element::settlePoints() const {
    auto source = std::move(pointsSource_);
    pointsSource_ = nullptr;
    points_ = source();
}

#undef FAB_SET

void Element::setRange(float lo, float hi) {
    if (min_ == lo && max_ == hi) return;
    min_ = lo;
    max_ = hi;
    touch();
}

Element* Element::child(std::string_view shortName) const {
    // Skips the parent's name and the dot: in "shop[2].price" the parent "shop[2]" has 7
    // characters, so the short name starts at 8. This relies on each child's name beginning with
    // its parent's, which rename keeps true.
    const std::size_t prefix = name_.size() + 1;
    for (const auto& c : children_)
        if (c->name_.size() > prefix && std::string_view(c->name_).substr(prefix) == shortName) return c.get();
    return nullptr;
}

// Builds the value recursively, with the fields that matter for the kind first. Mark, position,
// scale and size appear only when they differ from their defaults. Reading text and points here
// settles pending sources.
Value Element::describe() const {
    Object o;
    o.emplace_back("kind", kindName(kind_));
    o.emplace_back("visible", visible_);
    switch (kind_) {
        case ElementKind::Text: o.emplace_back("text", text()); break;
        case ElementKind::Image:
            o.emplace_back("picture", picture_);
            o.emplace_back("fill", fill_);
            o.emplace_back("shadow", shadow_);
            break;
        case ElementKind::Button:
            o.emplace_back("enabled", enabled_);
            if (!text().empty()) o.emplace_back("text", text());
            if (!picture_.empty()) o.emplace_back("picture", picture_);
            break;
        case ElementKind::Toggle:
            o.emplace_back("enabled", enabled_);
            o.emplace_back("on", on_);
            break;
        case ElementKind::Slider:
            o.emplace_back("enabled", enabled_);
            o.emplace_back("value", value_);
            o.emplace_back("min", min_);
            o.emplace_back("max", max_);
            break;
        case ElementKind::Line: {
            Array pts;
            for (auto p : points()) pts.emplace_back(Array{p.x, p.y});
            o.emplace_back("points", std::move(pts));
            break;
        }
        case ElementKind::Panel:
        case ElementKind::List: break;
    }
    if (mark_ != Mark::None) o.emplace_back("mark", markName(mark_));
    if (!(position_ == Vec2{})) o.emplace_back("position", Array{position_.x, position_.y});
    if (!(scale_ == Vec2{1, 1})) o.emplace_back("scale", Array{scale_.x, scale_.y});
    if (!(size_ == Vec2{})) o.emplace_back("size", Array{size_.x, size_.y});
    if (!children_.empty()) {
        Array kids;
        for (const auto& c : children_) {
            Object k;
            k.emplace_back("name", c->name_);
            if (!c->key_.empty()) k.emplace_back("key", c->key_);
            // Kept in a named value because asObject returns a reference into it, which must live
            // through the loop. The child's members follow its name and key in the same object.
            const Value d = c->describe();
            for (const auto& kv : d.asObject()) k.push_back(kv);
            kids.emplace_back(std::move(k));
        }
        o.emplace_back(kind_ == ElementKind::List ? "rows" : "children", std::move(kids));
    }
    return Value(std::move(o));
}

Element& UiModel::add(std::string name, ElementKind kind) {
    // byName_ also holds nested elements and names by key, so a top-level name may not repeat one
    // of those either.
    if (byName_.count(name)) throw std::logic_error("duplicate UI element " + name);
    auto e = std::make_unique<Element>(*this, name, kind);
    Element& ref = *e;
    top_.emplace(name, std::move(e));
    order_.push_back(&ref);
    byName_.emplace(std::move(name), &ref);
    ++structure_;
    ++revision_;
    return ref;
}

Element& UiModel::addChild(Element& panel, std::string_view shortName, ElementKind kind) {
    std::string name = panel.name_ + "." + std::string(shortName);
    if (byName_.count(name)) throw std::logic_error("duplicate UI element " + name);
    auto e = std::make_unique<Element>(*this, name, kind);
    // The parent must be set before index runs, because keyedName climbs the parents to find out
    // whether the panel lies in a keyed row.
    e->parent_ = &panel;
    Element& ref = *e;
    panel.children_.push_back(std::move(e));
    index(ref);
    ++structure_;
    // Touching the panel lets a reader that compares its revision notice the new child.
    panel.touch();
    return ref;
}

void UiModel::defineTemplate(RowTemplate t) {
    // The name is copied first because t is moved from in the next statement. A template defined
    // again serves later rows; existing rows keep their children.
    std::string name = t.name;
    templates_[name] = std::move(t);
}

Element& UiModel::addRow(Element& list, const std::string& templateName) {
    return insertRow(list, list.children_.size(), templateName, {});
}

// Builds the row completely before the list changes. Inserting at 1 into two rows gives the new
// row the name "list[1]"; the row that held it is unindexed, then becomes "list[2]" in renameRows.
Element& UiModel::insertRow(Element& list, std::size_t at, const std::string& templateName, std::string_view key) {
    auto t = templates_.find(templateName);
    if (t == templates_.end()) throw std::logic_error("unknown row template " + templateName);
    at = std::min(at, list.children_.size());
    if (!key.empty() && byName_.count(list.name_ + "." + std::string(key)))
        throw std::logic_error("duplicate row " + list.name_ + "." + std::string(key));
    std::string name = list.name_ + "[" + std::to_string(at) + "]";
    auto row = std::make_unique<Element>(*this, name, ElementKind::Panel);
    row->parent_ = &list;
    row->template_ = templateName;
    row->key_ = key;
    Element& ref = *row;
    for (const auto& [shortName, kind] : t->second.children) {
        auto c = std::make_unique<Element>(*this, name + "." + shortName, kind);
        c->parent_ = &ref;
        ref.children_.push_back(std::move(c));
    }
    const bool appended = at == list.children_.size();
    // Done while the later rows still have their old names, the ones byName_ knows. Otherwise an
    // old child name that the new row lacks would go on finding the moved row's child.
    if (!appended)
        for (std::size_t i = at; i < list.children_.size(); ++i) unindex(*list.children_[i]);
    list.children_.insert(list.children_.begin() + static_cast<std::ptrdiff_t>(at), std::move(row));
    if (list.template_.empty()) list.template_ = templateName;
    // An appended row shifts no other, so it alone needs indexing.
    if (appended) index(ref);
    else renameRows(list);
    ++structure_;
    list.touch();
    return ref;
}

// For a row "shop[2]" with key "42" this gives "shop.42", and for its child "shop[2].price" the
// row's result plus ".price". The climb stops at the nearest key, so a keyed row inside another
// keyed row still has the outer row's position in this name. Top-level elements and those outside
// keyed rows get an empty name.
std::string UiModel::keyedName(const Element& e) {
    const Element* p = e.parent_;
    if (!p) return {};
    if (!e.key_.empty()) return p->name_ + "." + e.key_;
    std::string base = keyedName(*p);
    if (base.empty()) return {};
    return base + e.name_.substr(p->name_.size());
}

// Needs final names and parents for the whole subtree, and overwrites whatever the names pointed
// to before.
void UiModel::index(Element& e) {
    byName_[e.name_] = &e;
    if (std::string k = keyedName(e); !k.empty()) byName_[k] = &e;
    for (auto& c : e.children_) index(*c);
}

void UiModel::unindex(Element& e) {
    for (auto& c : e.children_) unindex(*c);
    for (const std::string& n : {e.name_, keyedName(e)}) {
        auto it = byName_.find(n);
        // Erases an entry only if it still points to this element, as the name may have passed to
        // another one.
        if (it != byName_.end() && it->second == &e) byName_.erase(it);
    }
}

void UiModel::removeRows(Element& list, std::size_t from) {
    if (from >= list.children_.size()) return;
    // Must come before the erase, which destroys the rows: byName_ would be left with dangling
    // pointers.
    for (std::size_t i = from; i < list.children_.size(); ++i) unindex(*list.children_[i]);
    list.children_.erase(list.children_.begin() + static_cast<std::ptrdiff_t>(from), list.children_.end());
    ++structure_;
    list.touch();
}

void UiModel::removeRow(Element& list, std::size_t index) {
    if (index >= list.children_.size()) return;
    // Includes the rows after the removed one, since their names shift down: with row 1 of three
    // removed, "list[2]" becomes "list[1]" and the old name must stop finding it.
    for (std::size_t i = index; i < list.children_.size(); ++i) unindex(*list.children_[i]);
    list.children_.erase(list.children_.begin() + static_cast<std::ptrdiff_t>(index));
    renameRows(list);
    ++structure_;
    list.touch();
}

// Expects rows about to change name to be unindexed already, as it removes no old entries. Only
// renamed rows are touched.
void UiModel::renameRows(Element& list) {
    for (std::size_t i = 0; i < list.children_.size(); ++i) {
        Element& row = *list.children_[i];
        const std::string oldName = row.name_;
        const std::string newName = list.name_ + "[" + std::to_string(i) + "]";
        if (oldName != newName) {
            rename(row, newName);
            row.touch();
        }
        index(row);
    }
}

// Rows may hold panels and lists of their own: the whole subtree follows the row's new name.
void UiModel::rename(Element& e, const std::string& newName) {
    // The old length is where each child's own part begins: from "a[2]" to "a[3]", "a[2].x" keeps
    // ".x" and becomes "a[3].x". Children go first, while this element still has its old name.
    const std::size_t old = e.name_.size();
    for (auto& c : e.children_) rename(*c, newName + c->name_.substr(old));
    e.name_ = newName;
}

Element* UiModel::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

Element& UiModel::at(std::string_view name) const {
    Element* e = find(name);
    if (!e) throw std::out_of_range("no UI element " + std::string(name));
    return *e;
}

// Sorted by name; an element in a keyed row appears twice, by position and by key.
std::vector<std::string> UiModel::names() const {
    std::vector<std::string> out;
    out.reserve(byName_.size());
    for (const auto& [n, e] : byName_) out.push_back(n);
    return out;
}

// Visibility counts up the whole chain of parents, but enabling only on the element itself: a
// disabled panel does not block the buttons in it.
bool UiModel::interactive(const Element* e) const {
    for (const Element* p = e; p; p = p->parent_)
        if (!p->visible_) return false;
    return e->enabled_;
}

// Counts nesting so that only the outermost input reports. If a handler clicks another element and
// catches what that click throws, afterInput is called once, with true.
template <class F>
void UiModel::deliver(F&& handler) {
    ++inputDepth_;
    // Lowers the count on a throw too. It still stands at 1 while afterInput runs, so an input
    // sent from there counts as nested and does not call afterInput again.
    struct Depth {
        int& d;
        ~Depth() { --d; }
    } depth{inputDepth_};
    try {
        handler();
    } catch (...) {
        if (inputDepth_ == 1 && afterInput) afterInput(false);
        throw;
    }
    if (inputDepth_ == 1 && afterInput) afterInput(true);
}

bool UiModel::click(std::string_view name) {
    Element* e = find(name);
    if (!e || !interactive(e) || !e->onClick) return false;
    // The copy keeps the function alive if the handler rebinds onClick or removes the row that
    // holds this element.
    auto f = e->onClick;
    deliver(f);
    return true;
}

bool UiModel::toggle(std::string_view name, bool on) {
    Element* e = find(name);
    if (!e || !interactive(e)) return false;
    deliver([&] {
        // The state is set before the binding runs, so the handler already reads the new one.
        // Without an onToggle the state still changes and the call returns true.
        e->setOn(on);
        if (e->onToggle) {
            auto f = e->onToggle;
            f(on);
        }
    });
    return true;
}

bool UiModel::slide(std::string_view name, float value) {
    Element* e = find(name);
    if (!e || !interactive(e)) return false;
    deliver([&] {
        // Stored as given, with no clamping to the element's range; the handler gets the same
        // number.
        e->setValue(value);
        if (e->onSlide) {
            auto f = e->onSlide;
            f(value);
        }
    });
    return true;
}

bool UiModel::press(std::string_view name) {
    Element* e = find(name);
    if (!e || !interactive(e) || !e->onPress) return false;
    auto f = e->onPress;
    deliver(f);
    return true;
}

bool UiModel::release(std::string_view name) {
    // A release always reaches the element, so a hold never sticks when it is hidden meanwhile.
    Element* e = find(name);
    if (!e || !e->onRelease) return false;
    auto f = e->onRelease;
    deliver(f);
    return true;
}

// Walks the top-level elements in creation order; nested ones come in through Element::describe.
Value UiModel::describe() const {
    Object o;
    for (const Element* e : order_) o.emplace_back(e->name(), e->describe());
    return Value(std::move(o));
}

}  // namespace fab
