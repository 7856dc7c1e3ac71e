// The cash account: categories and totals, the bankruptcy countdown, the balance text and its
// animation, the save file.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <limits>

#include "money/Konwerter.h"
#include "money/cashScript.h"
#include "money/zarzadFakturamiScript.h"
#include "platform/Masked.h"
#include "support/GameRig.h"

namespace fab {
namespace {

using test::GameRig;

// Binds the account and the invoice manager of one rig. It holds references, so it must not
// outlive the rig.
struct Account {
    explicit Account(GameRig& rig) : kasa(rig.c.kasa), fak(rig.c.zarzadFaktur) {}
    cashScript& kasa;
    zarzadFakturamiScript& fak;

    // Counts the invoices of type 'b', the ones the account appends when its balance falls below
    // zero.
    int countdownInvoices() const {
        int n = 0;
        for (const auto& f : fak.fak) n += f.typ == u'b';
        return n;
    }
};

// A snapshot of the account's nine running sums. The defaulted comparison is exact, so amounts
// used with it should be ones that floats hold without rounding, such as 3.5 or 7.25.
struct Totals {
    float cRawB, cRawP, cUnl, cRawM, cUprg, cTot, iRawS, iProd, iTot;
    friend bool operator==(const Totals&, const Totals&) = default;
};
// The values are listed in the order Totals declares them; swapping two here would compare the
// wrong sums without a compile error.
Totals totals(const cashScript& k) {
    return {k.cRawB, k.cRawP, k.cUnl, k.cRawM, k.cUprg, k.cTot, k.iRawS, k.iProd, k.iTot};
}

TEST(cashScript, EachCategoryCountsInItsTotalAndOthersInNone) {
    struct Case {
        const char* tyt;
        // Picks the call: useCash when true, addCash when false. The same category string can
        // count in a total for one and in none for the other.
        bool cost;
        float Totals::*field;  // nullptr: counts in no total
    };
    const Case cases[] = {
        {"rb", true, &Totals::cRawB}, {"rp", true, &Totals::cRawP}, {"un", true, &Totals::cUnl},
        {"rm", true, &Totals::cRawM}, {"up", true, &Totals::cUprg}, {"rs", false, &Totals::iRawS},
        {"ps", false, &Totals::iProd},
        // Strings outside the table move the balance only: energy bills, other invoices, a
        // different case, a cost string used as income and the other way round.
        {"en", true, nullptr}, {"tbc", true, nullptr}, {"RB", true, nullptr}, {"", true, nullptr},
        {"rs", true, nullptr}, {"rb", false, nullptr}, {"en", false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tyt) + (c.cost ? " cost" : " income"));
        // A fresh rig for each case starts the balance at 200, so a payment of 10 leaves 190 and a
        // receipt leaves 210.
        GameRig rig;
        Account a(rig);
        Totals expected = totals(a.kasa);
        if (c.cost) a.kasa.useCash(10, c.tyt);
        else a.kasa.addCash(10, c.tyt);
        EXPECT_EQ(a.kasa.CashCountN(), c.cost ? 190.0f : 210.0f);
        if (c.field) {
            // A known category moves two sums by the same amount, its own field and the cost or
            // income total. Comparing the whole snapshot also shows that the other seven stayed
            // put.
            expected.*c.field += 10;
            (c.cost ? expected.cTot : expected.iTot) += 10;
        }
        EXPECT_EQ(totals(a.kasa), expected);
    }
}

TEST(cashScript, NewGameShowsTwoHundredAndBalanceTextsUseTheTwoDecimalFormat) {
    GameRig rig;
    Account a(rig);
    EXPECT_EQ(rig.ui.at("cashScript.kasaT").text(), "200.00");
    const std::pair<float, const char*> shown[] = {{0.5f, ".50"}, {0.0f, ".00"}, {-0.25f, "-.25"}, {1234.5f, "1234.50"}};
    for (auto [v, text] : shown) {
        // kasaup writes its argument into the text at once and leaves the balance alone. The
        // format has no digit before the decimal point for values between -1 and 1.
        a.kasa.kasaup(v);
        EXPECT_EQ(a.kasa.kasaT->text(), text);
    }
    a.kasa.kasadown(1234567);
    EXPECT_EQ(rig.ui.at("cashScript.kasaDT").text(), "1 234 567");
}

// The text moves for 0.5 s after a delay of 0.15 s. At 0.40 s half the movement has passed, and
// with the quadratic ease 0.5 * 0.5 = 0.25 of the 100 has been added, which gives 225.
TEST(cashScript, BalanceTextAnimatesFromWhatItShowsToTheBalance) {
    // The start is read back from the text, so it must parse with the device's separators.
    struct Case {
        Culture culture;
        const char *before, *quarter, *after;
    };
    const Case cases[] = {{Culture::invariant(), "200.00", "225.00", "300.00"},
                          {Culture::polish(), "200,00", "225,00", "300,00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.culture.name());
        GameRig rig(c.culture);
        Account a(rig);
        a.kasa.addCash(100, "rs");
        EXPECT_EQ(a.kasa.kasaT->text(), c.before);  // the animation waits 0.15 s
        rig.run(0.15 + 0.25);
        // Quadratic ease-in: a quarter of the way at half the time.
        EXPECT_EQ(a.kasa.kasaT->text(), c.quarter);
        // Only 0.25 s of the movement is left, so 0.3 s runs past its end; the finished tween must
        // then be gone from the list.
        rig.run(0.3);
        EXPECT_EQ(a.kasa.kasaT->text(), c.after);
        EXPECT_EQ(rig.game.tweens().count(), 0u);
    }
}

TEST(cashScript, AnimationEndsOnTheBalanceAtTheEndOfItsDelay) {
    GameRig rig;
    Account a(rig);
    a.kasa.useCash(50, "rb");
    // The second payment comes at 0.1 s, inside the first one's delay of 0.15 s. The balance goes
    // 200, 150, 124.75, and the text has to end on the last of these, not on 150.
    rig.run(0.1);
    a.kasa.useCash(25.25f, "rb");  // lands before the first animation starts
    rig.run(1.0);
    EXPECT_EQ(a.kasa.kasaT->text(), "124.75");
}

TEST(cashScript, AnimationEndsOnTheBalanceTextEvenWhenTheStartIsFarFromIt) {
    // start + (end - start) in floats can miss end by an ulp of start, which is a cent here.
    GameRig rig;
    Account a(rig);
    // Sets the text to 1000 while the balance stays at 200, so the next animation starts far from
    // its end.
    a.kasa.kasaup(1000);
    // The balance becomes about -0.0149994. Floats near 1000 are about 0.00006 apart, so 1000 +
    // (end - 1000) comes out near -0.0150146, which would be shown as -.02. The last frame
    // therefore has to use the end value itself.
    a.kasa.useCash(200.015f, "x");
    ASSERT_EQ(rig.culture.format(a.kasa.CashCountN(), "#.00"), "-.01");
    rig.run(1.0);
    EXPECT_EQ(a.kasa.kasaT->text(), "-.01");
}

TEST(cashScript, NewGameShowsItsBalanceAtOnceAndStopsAnimationsTowardsTheOldOne) {
    GameRig rig;
    Account a(rig);
    a.kasa.addCash(1000, "rs");
    rig.run(0.3);  // the animation is under way
    // zeruj must also stop the running tween. Otherwise its next frame would write a value on the
    // way to 1200 over the new 200.00.
    a.kasa.zeruj();
    EXPECT_EQ(a.kasa.kasaT->text(), "200.00");
    rig.run(1.0);
    EXPECT_EQ(a.kasa.kasaT->text(), "200.00");
    EXPECT_EQ(totals(a.kasa), (Totals{}));
}

TEST(cashScript, CountdownStartsBelowZeroAndStopsOnlyAboveZero) {
    GameRig rig;
    Account a(rig);
    // Brings the balance from 200 to 5, so that the first step of -6 crosses zero.
    a.kasa.useCash(195, "x");
    ASSERT_EQ(a.kasa.CashCountN(), 5.0f);
    struct Step {
        float change;
        bool on;
        int invoices;
    };
    const Step steps[] = {
        {-6, true, 1},     // 5 -> -1: starts, one countdown invoice
        {-49, true, 1},    // -> -50: already running, no second invoice
        {50, true, 1},     // -> 0: exactly zero changes nothing
        {0.01f, false, 1}, // -> 0.01: both flags clear (the invoice goes at the next step)
    };
    for (const auto& s : steps) {
        // A negative change is a payment, and useCash takes the amount as a positive number, hence
        // the minus sign.
        if (s.change < 0) a.kasa.useCash(-s.change, "x");
        else a.kasa.addCash(s.change, "x");
        SCOPED_TRACE(a.kasa.CashCountN());
        // The account and the invoice manager each hold a flag of this name. Both are checked
        // because the manager decides from its own flag whether a 'b' invoice may stay.
        EXPECT_EQ(a.kasa.odliczanieBankrut, s.on);
        EXPECT_EQ(a.fak.odliczanieBankrut, s.on);
        EXPECT_EQ(a.countdownInvoices(), s.invoices);
    }
    // With the manager's flag clear, a step removes the countdown invoice.
    a.fak.postepCheck();
    EXPECT_EQ(a.countdownInvoices(), 0);
}

// The countdown invoice carries no amount and no sold items, but it does use up an invoice number:
// nastepnyNR goes from 0 to 1. Its time comes from the level of upgrade 11 at the moment it is
// appended.
TEST(cashScript, CountdownInvoiceTakesTheNextNumberAndUpgradeElevenSeconds) {
    GameRig rig;
    Account a(rig);
    a.kasa.useCash(300, "x");
    ASSERT_EQ(a.countdownInvoices(), 1);
    const faktura& b = a.fak.fak.back();
    EXPECT_EQ(b.kwota, 0.0f);
    EXPECT_EQ(b.czas, 0);  // upgrade 11 is worth 0 at level 0 (no upgrades wired here)
    EXPECT_EQ(b.nr, 1);
    EXPECT_FALSE(b.listaSprzedanychT.has_value());
    EXPECT_EQ(a.fak.nastepnyNR, 1);
}

TEST(cashScript, CountdownInvoiceWithNoTimeGoesAtTheNextStepUnsettledAndTheFlagStays) {
    GameRig rig;
    Account a(rig);
    a.kasa.useCash(300, "x");
    // The invoice was appended with a time of 0, so this step drops it as already due. The flag is
    // cleared by a balance above zero, not by the loss of the invoice, and while it is set useCash
    // appends no other.
    a.fak.postepCheck();
    EXPECT_EQ(a.countdownInvoices(), 0);
    EXPECT_EQ(a.kasa.CashCountN(), -100.0f);
    EXPECT_TRUE(a.kasa.odliczanieBankrut);
    a.kasa.useCash(1, "x");  // still running: no new countdown
    EXPECT_EQ(a.countdownInvoices(), 0);
}

TEST(cashScript, FastLoanAppendsALoanInvoiceWithoutMovingMoney) {
    GameRig rig;
    Account a(rig);
    a.kasa.fastLoan();
    // The list holds the quarter marker and the loan. The loan keeps number 0 and leaves
    // nastepnyNR alone, so the numbers of ordinary invoices have no gap.
    ASSERT_EQ(a.fak.fak.size(), 2u);
    const faktura& s = a.fak.fak.back();
    EXPECT_EQ(s.typ, u's');
    EXPECT_FLOAT_EQ(s.kwota, 288.0f);
    EXPECT_EQ(s.nr, 0);
    EXPECT_EQ(a.fak.nastepnyNR, 0);
    EXPECT_EQ(a.kasa.CashCountN(), 200.0f);
}

TEST(cashScript, QuarterEndClearsTheTotalsButNotUpgradesOrBalance) {
    GameRig rig;
    Account a(rig);
    for (const char* c : {"rb", "rp", "un", "rm", "up"}) a.kasa.useCash(1, c);
    for (const char* c : {"rs", "ps"}) a.kasa.addCash(2, c);
    a.kasa.koniecKwartalu();
    // Only cUprg keeps its 1 at the quarter's end. The balance is 200 - 5 * 1 + 2 * 2 = 199, since
    // clearing the sums moves no money.
    EXPECT_EQ(totals(a.kasa), (Totals{0, 0, 0, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(a.kasa.CashCountN(), 199.0f);
}

TEST(cashScript, RestartKeepsBalanceAndSavedTotalsWithFlagsClear) {
    // Both rigs share this storage object. The inner block destroys the first rig before the
    // second one loads from the same files.
    auto files = std::make_shared<MemoryStorage>();
    {
        GameRig rig(files);
        Account a(rig);
        a.kasa.useCash(10, "up");
        a.kasa.useCash(3.5f, "rb");
        a.kasa.addCash(7.25f, "ps");
        a.kasa.useCash(500, "x");
        ASSERT_TRUE(a.kasa.odliczanieBankrut);
        // Saves the invoice list directly, as no step has run since the countdown invoice was
        // appended.
        a.fak.save();
    }
    GameRig rig(files);
    Account a(rig);
    EXPECT_FLOAT_EQ(a.kasa.CashCountN(), 200 - 10 - 3.5f + 7.25f - 500);
    // cUprg comes back as 0, while cTot still includes the 10 spent under "up": 10 + 3.5 = 13.5.
    // The payment of 500 under "x" is in no total.
    EXPECT_EQ(totals(a.kasa), (Totals{3.5f, 0, 0, 0, 0, 13.5f, 0, 7.25f, 7.25f}));
    EXPECT_FALSE(a.kasa.odliczanieBankrut);
    EXPECT_FALSE(a.fak.odliczanieBankrut);
    EXPECT_EQ(a.kasa.kasaT->text(), "-306.25");
    // The stored countdown invoice goes at the first step; the next cash operation starts a
    // fresh one while the balance is still negative.
    EXPECT_EQ(a.countdownInvoices(), 1);
    // The flags are not restored, so the stored 'b' invoice has nothing to keep it in the list.
    // With the flag clear and the balance below zero, the next payment counts as a new start.
    a.fak.postepCheck();
    EXPECT_EQ(a.countdownInvoices(), 0);
    a.kasa.useCash(1, "x");
    EXPECT_EQ(a.countdownInvoices(), 1);
    EXPECT_TRUE(a.kasa.odliczanieBankrut);
}

// Each step that changed the account writes its file once (with the company's history, which
// follows every move of money); one that left it as it was does not.
TEST(cashScript, EveryChangeRewritesTheFile) {
    GameRig rig;
    Account a(rig);
    ASSERT_TRUE(rig.storage->exists("/cas.dat"));
    auto writes = rig.storage->writes();
    a.kasa.addCash(5, "tbc");
    rig.game.commit();
    a.kasa.useCash(2, "rb");
    a.kasa.useCash(1, "rb");
    rig.game.commit();
    EXPECT_EQ(rig.storage->writes(), writes + 4);
    a.kasa.addCash(0, "tbc");
    a.kasa.useCash(0, "tbc");
    rig.game.commit();
    EXPECT_EQ(rig.storage->writes(), writes + 4);
    EXPECT_EQ(rig.storage->read("/cas.dat"), rig.game.storage().read("/cas.dat"));
}

TEST(cashScript, DamagedFileStartsANewAccount) {
    auto files = std::make_shared<MemoryStorage>();
    // Three bytes that do not form a valid record. The account must fall back to its starting
    // balance instead of failing while the game is built.
    files->write("/cas.dat", Bytes{1, 2, 3});
    GameRig rig(files);
    cashScript& kasa = rig.c.kasa;
    EXPECT_EQ(kasa.CashCountN(), 200.0f);
    EXPECT_EQ(kasa.kasaT->text(), "200.00");
}

TEST(cashScript, MoneyThatWouldLeaveTheBalanceOrATotalBeyondANumberIsRefused) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        bool receipt;
        float ile;
        const char* tyt;
    };
    const Case cases[] = {
        {true, kNaN, "ps"}, {true, kInf, "x"}, {true, 3e38f, "rs"},  // the second 3e38 overflows
        {false, kNaN, "rb"}, {false, -kInf, "tbc"}, {false, 3e38f, "up"},
    };
    for (const auto& c : cases) {
        GameRig rig;
        Account a(rig);
        // The largest float is about 3.4e38. After these calls the sums for "rs" and "up" each
        // stand at 3e38, and the repeated receipt would take the first to 6e38, so it is refused.
        // The balance has room again because the payment cancelled the first receipt.
        a.kasa.addCash(3e38f, "rs");
        a.kasa.useCash(3e38f, "up");
        a.kasa.addCash(3e38f, "rs");
        const float before = a.kasa.CashCountN();
        const Totals t = totals(a.kasa);
        // Read after the setup, whose own refused receipt also logs a line, so the check below
        // counts just the line of the case under test.
        const auto lines = rig.log.lines().size();
        if (c.receipt) a.kasa.addCash(c.ile, c.tyt);
        else a.kasa.useCash(c.ile, c.tyt);
        // A refusal must leave the balance and the sums alike untouched; changing one before
        // checking the other would break this.
        EXPECT_EQ(a.kasa.CashCountN(), before) << c.ile << " " << c.tyt;
        EXPECT_EQ(totals(a.kasa), t) << c.ile << " " << c.tyt;
        ASSERT_EQ(rig.log.lines().size(), lines + 1);
        EXPECT_NE(rig.log.lines().back().find("refused"), std::string::npos);
        // The account still works, the bankruptcy countdown included.
        a.kasa.useCash(3e38f, "x");
        // The first payment leaves the balance near -3e38 and starts the countdown. This one would
        // reach -6e38 and is refused, so there is still one countdown invoice.
        a.kasa.useCash(3e38f, "x");
        EXPECT_LT(a.kasa.CashCountN(), 0.0f);
        EXPECT_EQ(a.countdownInvoices(), 1);
    }
}

TEST(SafeFloat, HoldsTheValueMaskedAndEveryWriteStoresAFreshForm) {
    // Two different first arguments with the same value: get returns 200 for both, yet the stored
    // bits differ from each other and from the plain float.
    SafeFloat a(12345u, 200.0f), b(999u, 200.0f);
    EXPECT_EQ(a.get(), 200.0f);
    EXPECT_NE(a.maskedBits(), std::bit_cast<std::uint32_t>(200.0f));
    EXPECT_NE(a.maskedBits(), b.maskedBits());
    auto before = a.maskedBits();
    // Writes the value already held. The stored bits must change even so, which means an
    // assignment may not be skipped when the values are equal.
    a = 200.0f;
    EXPECT_NE(a.maskedBits(), before);
    a += 0.5f;
    a -= 100;
    // 200 + 0.5 - 100 is exact in binary floating point, so the equality checks need no tolerance.
    EXPECT_EQ(a.get(), 100.5f);
    EXPECT_TRUE(a > 100.0f && a < 101.0f && a >= 100.5f && a <= 100.5f && a == 100.5f);
}

TEST(Konwerter, GroupsThousandsWithASpaceAndReadsThemBack) {
    const std::pair<int, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1 000"}, {1234567, "1 234 567"}, {-1000, "-1 000"},
        {-2147483647 - 1, "-2 147 483 648"}};
    // Each number goes to text and back. The last is the smallest int, whose positive counterpart
    // does not fit in an int, so dropping the sign by negating would overflow.
    for (auto [v, text] : cases) {
        EXPECT_EQ(Konwerter::kasaConv(v), text);
        EXPECT_EQ(Konwerter::kasaDecode(text), v);
    }
    // Text that is not wholly a number gives 0, not the 12 at its start.
    EXPECT_EQ(Konwerter::kasaDecode("12a"), 0);
}

}  // namespace
}  // namespace fab
