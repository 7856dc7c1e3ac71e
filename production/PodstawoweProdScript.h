// The basic-production component; so far the money operations the raw-material market calls.
#pragma once

#include <vector>

#include "platform/Platform.h"

namespace fab {

class cashScript;
class daneScript;

class PodstawoweProdScript : public Wired {
public:
    explicit PodstawoweProdScript(Platform& p);

    Ref<cashScript> kasaScr{this, "kasaScr"};
    Ref<daneScript> DATA{this, "DATA"};

    // Selected raw material 0-4; the market also writes its selected good (0-10) here.
    int wybranyProd = 0;

    // The top strip: stock and price of raw materials 0-4 (filled by the panel when it exists).
    std::vector<Element*> towPodstIleT;
    std::vector<Element*> towPodstCenaT;

    // Charges the market price of good ktory, which the market has just put into stock.
    void kupProdSec(int ktory);
    // Credits the market price of good ktory.
    void sellProdSec(int ktory);
    // Builds one mine level for the good in wybranyProd (the market sets it to its selection),
    // switches that mine on and charges its cost; the market refreshes its own panel.
    void buildMine();
    void goraAkt();

    void expose(Registry& r);

private:
    Platform& p_;
};

}  // namespace fab
