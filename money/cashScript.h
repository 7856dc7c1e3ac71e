// The player's cash account: balance, cost and income totals, bankruptcy countdown, balance text.
#pragma once

#include <string>
#include <vector>

#include "platform/Masked.h"
#include "nrbf/SaveFile.h"
#include "nrbf/SaveRecords.h"
#include "platform/NumberText.h"
#include "platform/Platform.h"

namespace fab {

class daneScript;
class UpgradeLevels;
class zarzadFakturamiScript;

class cashScript : public Component {
public:
    // Creates kasaT and kasaDT; once loaded ("/cas.dat", a missing file starts a new game's
    // account), start() shows the balance without animation.
    explicit cashScript(Platform& p);
    ~cashScript();
    cashScript(const cashScript&) = delete;
    cashScript& operator=(const cashScript&) = delete;

    Ref<zarzadFakturamiScript> FAK{this, "FAK"};
    Ref<UpgradeLevels> UPG{this, "UPG"};

    SafeFloat kasa;
    bool odliczanieBankrut = false;
    float cRawB = 0;
    float cRawP = 0;
    float cUnl = 0;
    float cRawM = 0;
    float cUprg = 0;
    float cTot = 0;
    float iRawS = 0;
    float iProd = 0;
    float iTot = 0;
    daneCash dane;  // the save record, reused for every write

    Element* kasaT = nullptr;
    Element* kasaDT = nullptr;

    // The plain balance; every other component reads the balance through this.
    float CashCountN() const { return kasa.get(); }

    void addCash(float ile, std::string tyt);
    void useCash(float ile, std::string tyt);
    void kasaUpd();
    void bankrutCheck();
    void fastLoan();
    void koniecKwartalu();
    void kasaup(float punktyy);
    void kasadown(int punktyy2);

    void zeruj();
    void nowaGra() override { zeruj(); }
    void load();
    void onLoad() override { load(); }
    void save();

    void expose(Registry& r);
    void start() override;

private:
    void kasaR();
    // The number kasaT shows, read back with the culture's separators (0 when unreadable).
    float shownValue() const;
    int upgrade11Seconds() const;

    Platform& p_;
    nrbf::SaveFile<daneCash> plik_;
    std::vector<RoutineId> pending_;  // animation starts still waiting out their delay
    NumberText kasaN_;                 // the balance animation shows a value every frame
};

}  // namespace fab
