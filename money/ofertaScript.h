// Special offers (specialOfferScript): an offer invoice with a short due time, and the offer
// panel's texts. The file takes the Polish word for offer.
#pragma once

#include "platform/Platform.h"

namespace fab {

class daneScript;
class zarzadFakturamiScript;

class specialOfferScript : public Component {
public:
    // The panel is "specialOfferScript" (hidden) with the texts ileSztT, rewT, normPrT, czasT
    // and karaT, which no offer fills yet.
    explicit specialOfferScript(Platform& p);

    Ref<daneScript> DATA{this, "DATA"};
    Ref<zarzadFakturamiScript> FAK{this, "FAK"};

    Element* panel = nullptr;
    Element *ileSztT = nullptr, *rewT = nullptr, *normPrT = nullptr, *czasT = nullptr, *karaT = nullptr;

    // Appends an offer: type 'o', amount 0, no number, due in 20 to 59 s.
    void generate();
    // Draws a product, a quantity and a factor for an offer (not used yet), then generates one.
    void wymyslOff();

    void expose(Registry& r);

private:
    Platform& p_;
};

}  // namespace fab
