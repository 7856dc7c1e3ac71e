// The UI element model: plain data that components write and the app, the headless driver and
// the tests read, with controls bound to component operations.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Value.h"

namespace fab {

enum class ElementKind { Panel, Text, Image, Button, Toggle, Slider, List, Line };
const char* kindName(ElementKind k);

struct Vec2 {
    float x = 0;
    float y = 0;
    friend bool operator==(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }
};

// RGBA in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color& x, const Color& y) = default;
};

class UiModel;

// What an element's picture or text stands for, said as a type so that no reader decodes the
// picture's or the text's name: a selected tab, a price trend, a level at its maximum, the state
// a cycle indicator or plant shows, an invoice that is no ordinary amount.
enum class Mark : std::uint8_t {
    None,
    Selected,
    Rising,
    Falling,
    Steady,
    Max,
    NotBought,
    Off,
    Idle,
    Working,
    Bankruptcy,
    Offer,
    Receivable,
    Payable,
    Neutral,
    Done,
    InStock,
    Missing,
    // What the brief signal of finished work says: an order made, an invoice paid to the
    // player, a mine's delivery.
    Made,
    Paid,
    Delivered,
    // An amount below zero (Element::setAmount, NumberText).
    Negative,
};
const char* markName(Mark m);

// What a text means, for a reader that shows it in another language. The key is the message in
// the game's own words with %1, %2, ... where its arguments go ("Buy %1 %2."); each argument is
// a finished text (a number as the culture wrote it) or, marked name, a catalogue name that the
// reader shows in its language too. A text set without a message is its own key.
struct TextArg {
    std::string text;
    bool name = false;
    friend bool operator==(const TextArg&, const TextArg&) = default;
};
struct Message {
    std::string key;
    std::vector<TextArg> args;
    bool empty() const { return key.empty(); }
    friend bool operator==(const Message&, const Message&) = default;
};
// The message in the game's own words: its key with each %n replaced by the n-th argument.
std::string compose(const Message& m);
// Whether an amount written as text is below zero as the player reads it: negative, and not
// rounded to zero in the text.
bool belowZeroAsShown(double amount, std::string_view text);

// One element. Every setter that changes something bumps the element's revision and the model's,
// so readers redraw only what changed. Revisions come from the model's one counter, so no two
// states of any elements share one: a row made anew where an old one stood is never taken for it. Names are stable: "component.field" or
// "component.field[i]"; the children of a list row are "<row>.<child>".
class Element {
public:
    Element(UiModel& model, std::string name, ElementKind kind);
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    const std::string& name() const { return name_; }
    ElementKind kind() const { return kind_; }
    std::uint64_t revision() const { return revision_; }

    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool enabled() const { return enabled_; }
    void setEnabled(bool v);
    Vec2 position() const { return position_; }
    void setPosition(Vec2 p);
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 s);
    Vec2 size() const { return size_; }
    void setSize(Vec2 s);

    const std::string& text() const {
        if (textSource_) settleText();
        return text_;
    }
    void setText(std::string_view t);
    // The text as the game words it, with what it means for a reader in another language.
    void setText(std::string_view t, Message m);
    // The text composed from a message (compose), with the message.
    void say(Message m);
    // An amount as the culture wrote it, marked Mark::Negative while it is below zero as shown
    // (belowZeroAsShown), so that a screen shows the sign without reading it from the text.
    void setAmount(std::string_view t, double amount);
    // The message of the text last set; empty when the text is its own key.
    const Message& message() const { return message_; }
    // A text made when it is next read: a change now, formatted once however often it is set
    // before a reader looks. For displays fed far more often than anyone reads them.
    void setTextSource(std::function<std::string()> source);
    bool textPending() const { return static_cast<bool>(textSource_); }
    const std::string& picture() const { return picture_; }
    void setPicture(std::string_view p);
    float fill() const { return fill_; }
    void setFill(float f);
    Mark mark() const { return mark_; }
    void setMark(Mark m);
    bool shadow() const { return shadow_; }
    void setShadow(bool s);
    Color color() const { return color_; }
    void setColor(Color c);

    bool isOn() const { return on_; }
    void setOn(bool on);  // from the game; does not call the toggle binding
    float value() const { return value_; }
    void setValue(float v);  // from the game; does not call the slider binding
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setRange(float lo, float hi);

    const std::vector<Vec2>& points() const {
        if (pointsSource_) settlePoints();
        return points_;
    }
    void setPoints(std::vector<Vec2> pts);
    // Points made when next read, as a text source makes a text: a change now, computed once
    // however often they are set before a reader looks. For a chart fed while it is not shown.
    void setPointsSource(std::function<std::vector<Vec2>()> source);
    bool pointsPending() const { return static_cast<bool>(pointsSource_); }

    // List rows (kind List): each row is a Panel whose children come from its template.
    const std::vector<std::unique_ptr<Element>>& rows() const { return children_; }
    const std::string& rowTemplate() const { return template_; }
    // Children of a row or panel, by their short name or by position.
    Element* child(std::string_view shortName) const;
    Element* childAt(std::size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    const std::vector<std::unique_ptr<Element>>& children() const { return children_; }
    Element* parent() const { return parent_; }
    // A row's own name within its list ("42"), or empty: a keyed row and everything in it are
    // also found as "<list>.<key>...", whatever position the row has.
    const std::string& key() const { return key_; }

    // Bindings, set once by the assembly (or by a component for the rows it creates).
    std::function<void()> onClick;
    std::function<void(bool)> onToggle;
    std::function<void(float)> onSlide;
    std::function<void()> onPress;
    std::function<void()> onRelease;

    // Everything the element shows, as a value (rows and children included).
    Value describe() const;

private:
    friend class UiModel;
    void touch();
    void settleText() const;
    void settlePoints() const;

    UiModel* model_;
    std::string name_;
    ElementKind kind_;
    std::uint64_t revision_;
    bool visible_ = true;
    bool enabled_ = true;
    Vec2 position_{};
    Vec2 scale_{1, 1};
    Vec2 size_{};
    mutable std::string text_;
    mutable std::function<std::string()> textSource_;
    Message message_;
    std::string picture_;
    float fill_ = 1;
    bool shadow_ = false;
    Mark mark_ = Mark::None;
    Color color_{};
    bool on_ = false;
    float value_ = 0, min_ = 0, max_ = 1;
    mutable std::vector<Vec2> points_;
    mutable std::function<std::vector<Vec2>()> pointsSource_;
    std::string template_;
    std::string key_;
    Element* parent_ = nullptr;
    std::vector<std::unique_ptr<Element>> children_;
};

// A row template: the children (short name and kind) every row made from it gets.
struct RowTemplate {
    std::string name;
    std::vector<std::pair<std::string, ElementKind>> children;
};

class UiModel {
public:
    UiModel() = default;
    UiModel(const UiModel&) = delete;
    UiModel& operator=(const UiModel&) = delete;

    // Creates a top-level element; names are unique (a duplicate throws std::logic_error).
    Element& add(std::string name, ElementKind kind);
    // Creates an element inside a panel; its name is "<panel>.<shortName>".
    Element& addChild(Element& panel, std::string_view shortName, ElementKind kind);

    void defineTemplate(RowTemplate t);
    // Appends a row "<list>[<index>]" made from the list's template; the list keeps the template
    // of its first row.
    Element& addRow(Element& list, const std::string& templateName);
    // Inserts a keyed row at position at (appends past the end); later rows move up one place.
    // A key must be unique within its list.
    Element& insertRow(Element& list, std::size_t at, const std::string& templateName, std::string_view key);
    // Destroys rows from index on (all rows for 0). Row names stay "<list>[i]" by position.
    void removeRows(Element& list, std::size_t from = 0);
    void removeRow(Element& list, std::size_t index);

    Element* find(std::string_view name) const;
    Element& at(std::string_view name) const;  // throws std::out_of_range naming the element
    // Top-level elements in creation order.
    const std::vector<Element*>& elements() const { return order_; }
    std::vector<std::string> names() const;

    // Bumps on every change anywhere.
    std::uint64_t revision() const { return revision_; }
    // Bumps when elements or rows are created or destroyed.
    std::uint64_t structureRevision() const { return structure_; }

    // Pointer input, as the app, the driver and the tests deliver it. Each returns false when
    // the element is missing, hidden, disabled or has no such binding.
    bool click(std::string_view name);
    bool toggle(std::string_view name, bool on);
    bool slide(std::string_view name, float value);
    bool press(std::string_view name);
    bool release(std::string_view name);
    // Called when an input that reached its handler is done (completed false when the handler
    // threw), once for an input delivered from within another; the game makes each input a step.
    std::function<void(bool completed)> afterInput;

    Value describe() const;

private:
    // Runs handler as one input, then afterInput.
    template <class F>
    void deliver(F&& handler);
    friend class Element;
    void renameRows(Element& list);
    void rename(Element& e, const std::string& newName);
    void index(Element& e);
    void unindex(Element& e);
    // The name by key of an element in a keyed row ("" outside one).
    static std::string keyedName(const Element& e);
    bool interactive(const Element* e) const;

    std::map<std::string, std::unique_ptr<Element>, std::less<>> top_;
    std::map<std::string, Element*, std::less<>> byName_;
    std::vector<Element*> order_;
    std::map<std::string, RowTemplate, std::less<>> templates_;
    std::uint64_t revision_ = 1;
    std::uint64_t structure_ = 1;
    int inputDepth_ = 0;
};

}  // namespace fab
