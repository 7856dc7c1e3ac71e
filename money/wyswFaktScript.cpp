/*
 * Fills, shows and hides the detail panel of one invoice. In wyszukaj the invoice list calls show,
 * then wypelnij, then pauses the clock; the wznowB button hides the panel and resumes it. Each
 * sold line arrives as text with fields parted by semicolons, which is split and then turned into
 * a product name and formatted amounts. A field that is missing or unreadable becomes empty text,
 * so one bad line does not stop the others.
 */
#include "money/wyswFaktScript.h"

#include <charconv>
#include <cmath>

#include "state/daneScript.h"
#include "state/statsScript.h"

namespace fab {

namespace {
// Empty fields are kept so that later ones hold their position: "3;;12.5" gives "3", "" and
// "12.5". An empty line gives one empty field.
std::vector<std::string> splitFields(const std::string& line) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (;;) {
        std::size_t at = line.find(';', from);
        out.push_back(line.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return out;
        from = at + 1;
    }
}

// Returns a reference, so the fallback is static to outlive the call; otherwise the result is
// valid only as long as f.
const std::string& fieldAt(const std::vector<std::string>& f, std::size_t i) {
    static const std::string empty;
    return i < f.size() ? f[i] : empty;
}
}  // namespace

wyswFaktScript::wyswFaktScript(Platform& p, std::string nazwa) : p_(p), nazwa_(std::move(nazwa)) {
    panel = &p.ui.add("wyswFaktScript." + nazwa_, ElementKind::Panel);
    panel->setVisible(false);
    total = &p.ui.addChild(*panel, "total", ElementKind::Text);
    fakNr = &p.ui.addChild(*panel, "fakNr", ElementKind::Text);
    poleFakt = &p.ui.addChild(*panel, "poleFakt", ElementKind::List);
    wznowB = &p.ui.addChild(*panel, "wznowB", ElementKind::Button);
    // Both panels share one template; defining it again keeps the same children.
    p.ui.defineTemplate(RowTemplate{pozycjaPref,
                                    {{"nazwaT", ElementKind::Text},
                                     {"sredniaT", ElementKind::Text},
                                     {"cenaT", ElementKind::Text},
                                     {"zyskT", ElementKind::Text}}});
}

std::string wyswFaktScript::nameOf(const std::string& field) const {
    int k = -1;
    auto r = std::from_chars(field.data(), field.data() + field.size(), k);
    // from_chars stops at the first character it can't use, so the end is checked too: "12x"
    // yields no name instead of product 12.
    if (r.ec != std::errc() || r.ptr != field.data() + field.size()) return "";
    if (k < 0 || static_cast<std::size_t>(k) >= DATA->prodNazwa.size()) return "";
    return DATA->prodNazwa[static_cast<std::size_t>(k)];
}

std::string wyswFaktScript::amount(const std::string& field) const {
    // Lines are written culture-invariant, so they are read back the same way on any device.
    float v = 0;
    // Only a point counts as the decimal separator here: "12.5" is read whole, while "12,5" stops
    // at the comma and gives empty text.
    auto r = std::from_chars(field.data(), field.data() + field.size(), v);
    if (r.ec != std::errc() || r.ptr != field.data() + field.size()) return "";
    return p_.culture.format(v, "#.00");
}

void wyswFaktScript::wypelnij(int nr, float kw, std::vector<std::string> pozycje, char typ) {
    // Old rows go before the type is checked, so an invoice without lines doesn't show those of
    // the one opened before.
    p_.ui.removeRows(*poleFakt);
    total->setAmount(p_.culture.format(kw, "#.00"), kw);
    fakNr->setText(p_.culture.toString(nr));
    if (typ != 'p' && typ != 'm') return;
    for (const auto& line : pozycje) {
        auto f = splitFields(line);
        Element& row = p_.ui.addRow(*poleFakt, pozycjaPref);
        row.child("nazwaT")->setText(nameOf(fieldAt(f, 0)));
        // A 'p' line holds index and price; an 'm' line holds index, average, price and profit, so
        // "4;10;15;5" puts 10 in sredniaT, 15 in cenaT and 5 in zyskT.
        if (typ == 'p') {
            row.child("cenaT")->setText(amount(fieldAt(f, 1)));
        } else {
            row.child("sredniaT")->setText(amount(fieldAt(f, 1)));
            row.child("cenaT")->setText(amount(fieldAt(f, 2)));
            row.child("zyskT")->setText(amount(fieldAt(f, 3)));
        }
    }
}

void wyswFaktScript::show() { panel->setVisible(true); }

void wyswFaktScript::hide() { panel->setVisible(false); }

void wyswFaktScript::expose(Registry& r) {
    const std::string c = "wyswFaktScript." + nazwa_;
    r.operation(c, "wypelnij", 4, [this](const Args& a) {
        std::vector<std::string> lines;
        if (a[2].kind() == Value::Kind::Array) {
            for (const auto& v : a[2].asArray()) lines.push_back(detail::fromValue<std::string>(v));
        } else if (!a[2].isNull()) {
            // Null passes as an empty list; another kind is refused before the panel changes.
            throw ArgumentError("expected a list of lines");
        }
        wypelnij(detail::fromValue<int>(a[0]), detail::fromValue<float>(a[1]), std::move(lines),
                 detail::fromValue<char>(a[3]));
        return Value();
    });
    r.operation(c, "show", this, &wyswFaktScript::show);
    r.operation(c, "hide", this, &wyswFaktScript::hide);
    r.field(c, "total", [this] { return Value(total->text()); });
    r.field(c, "fakNr", [this] { return Value(fakNr->text()); });
}


void wyswFaktScript::bind(UiModel& ui) {
    // Closing an invoice's detail resumes the game it paused.
    ui.at("wyswFaktScript." + nazwa_ + ".wznowB").onClick = [this] {
        // The rows stay in place until the next wypelnij replaces them.
        hide();
        STAT->odpauzuj();
    };
}

}  // namespace fab
