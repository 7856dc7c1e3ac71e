// What the economy reads of the automation options: which goods the automatic buyer and processor
// may handle and from what threshold, and which tiers and products may be built. The options
// panel holds them, shows and saves them; the market and the automation read them through a
// reference of this type, which the assembly fills with the panel.
#pragma once

#include <vector>

#include "nrbf/Codes.h"

namespace fab {

class AutomationOptions {
public:
    static constexpr int ileRawBuy = sizes::marketGoods;
    static constexpr int ileRawProcess = sizes::materials;  // goods 0-15 in order
    static constexpr int ileBuildTiers = sizes::tiers;
    static constexpr int ileBuildProd = 100;
    static constexpr int progDomyslny = 100;

    bool RawBuyActive = false;
    std::vector<bool> RawBuyProdActive = std::vector<bool>(ileRawBuy, false);
    int RawOdIlu = progDomyslny;  // buy only while cash is above this
    bool RawProcessActive = false;
    std::vector<bool> RawProcessProdActive = std::vector<bool>(ileRawProcess, false);
    int RawProcessOdIlu = progDomyslny;  // process only while the good's stock is above this
    std::vector<bool> BuildActive = std::vector<bool>(ileBuildTiers, false);
    std::vector<bool> BuildProdActive = std::vector<bool>(ileBuildProd, false);

    // The market's toggle: the automatic buyer may buy good k, or no longer.
    void switchRawBuy(std::size_t k) { RawBuyProdActive[k] = !RawBuyProdActive[k]; }
    // Writes the options to their file.
    virtual void save() = 0;

protected:
    AutomationOptions() = default;
    AutomationOptions(const AutomationOptions&) = default;
    AutomationOptions& operator=(const AutomationOptions&) = default;
    ~AutomationOptions() = default;
};

}  // namespace fab
