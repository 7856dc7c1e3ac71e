// The production queue: the basic-production orders, counted down head first, each shown as an
// icon in a strip that slides on as orders finish; a speed-up takes time off the first five.
#pragma once

#include <deque>
#include <list>
#include <memory>
#include <string>

#include "nrbf/SaveFile.h"
#include "nrbf/SaveRecords.h"
#include "nrbf/SavedFields.h"
#include "platform/Platform.h"
#include "production/QueProdIcoScript.h"

namespace fab {

class PodstawoweProdScript;
class daneScript;
class statsScript;

class ProdQueScript : public Component {
public:
    static constexpr int maxKolejki = 98;  // waiting orders the queue holds
    static constexpr int widoczne = 5;     // the head and the four behind it show their icons
    static constexpr double okres = 0.25;  // countdown period, game seconds
    // Countdown steps between saves of the head's progress (every change of the orders
    // themselves is saved at once).
    static constexpr int krokowNaZapis = 40;
    static constexpr float xNorm = -120;
    static constexpr float xMin = -60;
    static constexpr Vec2 bazaNorm{-280, -100};  // the strip's base while full size
    static constexpr Vec2 bazaMin{75, -580};     // and while shrunk
    static constexpr const char* pref = "QueProdIcoScript";

    // Creates the strip, its overflow label, the full-queue notice and the icon template.
    explicit ProdQueScript(Platform& p);
    ~ProdQueScript();
    ProdQueScript(const ProdQueScript&) = delete;
    ProdQueScript& operator=(const ProdQueScript&) = delete;

    Ref<daneScript> DATA{this, "DATA"};
    Ref<statsScript> STAT{this, "STAT"};
    // The basic-production panel, whose counts and buttons follow the queue.
    Ref<PodstawoweProdScript> PODST{this, "PODST"};

    Element* lista = nullptr;   // the strip, a list of icon rows
    Element* cyfra = nullptr;   // the overflow label
    Element* cyfraT = nullptr;  // its text, "+N"
    // Shown while the queue is full, so the player sees why no order can be placed.
    Element* pelnaT = nullptr;

    float xMove = xNorm;
    bool minim = false;

    // Waiting orders, head first. Finished icons still vanishing are in ikony_ only.
    const std::deque<QueProdIcoScript*>& entries() const { return kolejka_; }
    int ile() const { return static_cast<int>(kolejka_.size()); }
    bool pelna() const { return ile() >= maxKolejki; }

    // Appends an order; refused (returns false, nothing changes) while the queue is full.
    // koszt is what the unit has cost so far, carried into the ready stock's average cost.
    bool queAdd(int prod, float czas, const std::string& nazwa, float koszt = 0);
    void speedUp(float power);
    void OtwProd();
    void zamknijProd();
    void move();

    // One cycle of the countdown routine (which skips while the game is paused).
    void odliczanie();

    void zeruj();
    void nowaGra() override { zeruj(); }
    void load();
    void onLoad() override { load(); }
    void save();

    void expose(Registry& r);
    // Restores the saved orders and starts the countdown.
    void start() override;

private:
    friend class QueProdIcoScript;
    // One column of the record per field of the waiting orders; the orders are restored from
    // all columns together in load().
    static const nrbf::SavedFields<ProdQueScript, daneProdQue>& zapisywane();
    QueProdIcoScript& dodaj(int prod, float czas, float postep, const std::string& nazwa, float koszt);
    bool krok();  // true when it finished an order
    void zakoncz();
    void widocznosc();
    void wyczysc();  // removes every order and icon
    void usun(QueProdIcoScript* ikona);
    void doBazy();
    void przesun(Vec2 cel, double czas, double opoznienie);
    void skaluj(float cel, double czas, double opoznienie);
    std::size_t wiersz(const QueProdIcoScript* ikona) const;

    Platform& p_;
    std::list<std::unique_ptr<QueProdIcoScript>> ikony_;  // in row order
    std::deque<QueProdIcoScript*> kolejka_;
    RoutineId odliczanie_ = 0;
    int niezapisane_ = 0;  // countdown steps since the last save
    TweenId pozycja_ = 0, skala_ = 0, ruch_ = 0;
    daneProdQue dane_;
    nrbf::SaveFile<daneProdQue> plik_;
};

}  // namespace fab
