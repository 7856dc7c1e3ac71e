#include "fixtureScript.h"

namespace fab {

void fixtureScript::go(daneScript& dane, const daneScript& view) {
    DATA->towDrugIle[0] = 1;                                       // write
    DATA->towDrugIle[0] += 1;                                      // write
    ++DATA->nalicz[2];                                             // write
    DATA->mineLevel[0]--;                                          // write
    int& d = DATA->prodDemand[16];                                 // write
    for (auto& s : DATA->pieceStatus) s = "idle";                  // write
    DATA->prodImg.push_back("x");                                  // write
    std::fill(DATA->mineAct.begin(), DATA->mineAct.end(), true);  // write
    std::swap(DATA->postep, DATA->nalicz);                         // write
    dane.prodGotoweSzt[16] -= 1;                                   // write
    DATA->prodTierPan->setVisible(false);                          // write
    // Reads, own writes and the owner's operations are not writes into another's fields.
    own = DATA->towDrugIle[0];
    if (DATA->towDrugIle[0] == 1 && DATA->postep[0] <= 0 && DATA->nalicz[1] != 2) own += d;
    const auto& ceny = DATA->towDrugCena;
    for (const auto& s : DATA->pieceStatus) own += static_cast<int>(s.size() + ceny.size());
    own = view.prodGotoweSzt[16] + static_cast<int>(DATA->prodTierPan->visible());
    DATA->dodajTowar(0, 1.0f);
    DATA->savePods();
}

}  // namespace fab
