// The unlock dialog: asks for a product's unlock price and, on confirmation, unlocks it.
#pragma once

#include "platform/Platform.h"
#include "platform/Wiring.h"

namespace fab {

class cashScript;
class daneScript;
class ProductionTiersScriptDwa;

class unlockProdScript : public Component {
public:
    // Creates the two labels and the two buttons; the dialog's panel is the tier screen's unlockPan.
    explicit unlockProdScript(Platform& p);

    Ref<cashScript> KASA{this, "KASA"};
    Ref<daneScript> DATA{this, "DATA"};
    Ref<ProductionTiersScriptDwa> PROD{this, "PROD"};

    int ktory = 0;
    Element* coT = nullptr;
    Element* zaileT = nullptr;
    Element* okB = nullptr;
    Element* cancelB = nullptr;

    // The price of unlocking ktory: that of the product's own tier.
    float cena() const;
    // Shows the dialog for ktory with its two labels filled.
    void pokaz();
    // Shows the dialog for product entry.
    void showFor(int entry);
    void cancel();
    void OK();

    void bind(UiModel& ui);
    void expose(Registry& r);

private:
    int tier() const;
    Platform& p_;
};

}  // namespace fab
