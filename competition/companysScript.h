// The ten companies selling finished products (0 is the player): their sales counts, results,
// the rivals' skills, the quarter's demand step and the ranking queries.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "nrbf/SaveFile.h"
#include "nrbf/SaveRecords.h"
#include "platform/Platform.h"
#include "nrbf/Codes.h"

namespace fab {

class daneScript;
class statsScript;

// A count and the company it belongs to, for the product ranking.
struct StatInfo {
    int ile = 0;
    int ktory = 0;
};

class companysScript : public Component {
public:
    static constexpr int ileFirm = sizes::companies;
    // Catalogue entries; products are entries 16 to N-1.
    static constexpr int N = sizes::catalogue;
    static constexpr int pierwszyProd = sizes::firstProduct;
    using Table = std::vector<std::vector<int>>;  // [company][catalogue entry]

    // Creates the zeroed tables, draws the rivals' skills and names them.
    explicit companysScript(Platform& p);
    ~companysScript();
    companysScript(const companysScript&) = delete;
    companysScript& operator=(const companysScript&) = delete;

    Ref<daneScript> DATA{this, "DATA"};

    // The name the rankings show for the player's own company (companyName[0] stays empty).
    static constexpr const char* playerName = "TWOJA FIRMA";
    // The colour that marks the player's row in the rankings.
    static constexpr Color playerColor{1.0f, 0.75f, 0.2f, 1.0f};
    // The companies screen: "companysScript.lista" with ten rows (nazwaT, zyskT) in ranking
    // order, kept up to date as the results change.
    Element* lista = nullptr;
    static constexpr const char* prefFirma = "companysScript.prefFirma";

    Table companyProdBuildKw;
    Table companyProdBuildAn;
    Table companySkill;
    std::array<float, ileFirm> companyProfit{};
    std::array<std::string, ileFirm> companyName{};
    companyData dane;  // the save record; nothing in the game loads or saves it

    void companysProdSoldAdd(std::vector<std::string> linie);
    void playerCashChange(float prof);
    void playerBuild(int prod);
    void generateNewDemand();
    void resetKW();

    std::vector<int> miejsceComp();
    int sprMiejsceProfit(int ktory, std::vector<float> wyniki);
    std::vector<int> prodComp(int prod);
    int sprMiejsceProd(int ktory, std::vector<float> ilosci, int prod);
    // The companies in order of their profit place; shared places keep company order.
    std::vector<int> rankingOrder();
    // Units a company has sold in total, of every product.
    int soldInTotal(int k) const;
    // The companies by units sold in total, most first (the player first among equals): the
    // one figure the model keeps alike for the player and the rivals.
    std::vector<int> salesOrder() const;
    // The display name of company k.
    std::string displayName(int k) const;
    // Company k's name shown in e: the player's as playerName, a rival's as its display name
    // with what it means to a reader, the word for a company and its number (rivalName), which
    // the screens show in their language.
    void showName(Element& e, int k) const;
    static constexpr const char* rivalName = "FIRMA %1";

    // Starts the rivals' selling routine (once a second, skipped while paused). Nothing in the
    // game starts it.
    void theyBuild();

    void zeruj();
    void load();
    void save();

    // Follows the game events it reacts to (the assembly calls it in registry order).
    void listen(Events& e) override;
    void expose(Registry& r);

private:
    void theyBuildStep();
    void refreshList();

    Platform& p_;
    nrbf::SaveFile<companyData> plik_;
    RoutineId theyBuildId_ = 0;
};

}  // namespace fab
