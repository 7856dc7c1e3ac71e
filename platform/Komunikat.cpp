#include "platform/Komunikat.h"

namespace fab {

Komunikat::~Komunikat() {
    if (panel_) p_.scheduler.release(ukryj_);
}

Element* Komunikat::utworz(const std::string& nazwa) {
    panel_ = &p_.ui.add(nazwa, ElementKind::Panel);
    tekst_ = &p_.ui.addChild(*panel_, "tekst", ElementKind::Text);
    panel_->setVisible(false);
    ukryj_ = p_.scheduler.create(czas_, [this] { panel_->setVisible(false); }, false);
    return panel_;
}

void Komunikat::pokaz(Message tekst) {
    tekst_->say(std::move(tekst));
    p_.scheduler.stop(ukryj_);
    panel_->setVisible(true);
    p_.scheduler.start(ukryj_);
}

}  // namespace fab
