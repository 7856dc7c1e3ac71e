// Loading and saving one component's file: missing, loaded, damaged (kept aside), failed writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>

#include "nrbf/CanonicalCodec.h"
#include "nrbf/SaveFile.h"
#include "support/TempDir.h"

namespace fab::nrbf {
namespace {

// A storage whose writes can be made to fail, to see what a failed save reports.
class FailingStorage final : public Storage {
public:
    // While set, write returns false before it reaches inner, so a file stored earlier keeps its
    // bytes and can still be read.
    bool failWrites = false;
    MemoryStorage inner;
    bool exists(const std::string& name) const override { return inner.exists(name); }
    std::optional<Bytes> read(const std::string& name) const override { return inner.read(name); }
    bool write(const std::string& name, const Bytes& bytes) override { return !failWrites && inner.write(name, bytes); }
    std::optional<std::string> moveAside(const std::string& name) override { return inner.moveAside(name); }
};

TEST(SaveFile, AMissingFileLeavesTheRecordAloneAndLogsNothing) {
    MemoryStorage storage;
    Log log;
    // 200 stands for the caller's starting value, which has to survive a load that finds no file.
    daneCash cash{200.0f};
    EXPECT_EQ(loadRecord(storage, log, "/cas.dat", cash), LoadStatus::Missing);
    EXPECT_EQ(cash.s_kasa, 200.0f);
    EXPECT_TRUE(log.lines().empty());
}

TEST(SaveFile, SavesCanonicallyAndLoadsBack) {
    MemoryStorage storage;
    Log log;
    // No file name is passed: the record type alone leads to "/fak.dat" here, and to "/kur.dat"
    // for daneKursy further down.
    SaveFile<daneFak> file(storage, log);
    daneFak fak;
    fak.s_fak->push_back({0.0f, 100, u'k', 0, std::nullopt});
    ASSERT_TRUE(file.save(fak));
    EXPECT_EQ(*storage.read("/fak.dat"), encode(fak));
    fak.s_fak->clear();  // a shorter graph replaces the whole file
    ASSERT_TRUE(file.save(fak));
    daneFak back;
    // A value that differs from the saved one, so the comparison below fails if the load leaves
    // this field alone.
    back.s_nastepnyNR = 5;
    EXPECT_EQ(file.load(back), LoadStatus::Loaded);
    EXPECT_EQ(back, fak);
    // One write for each save; loading adds none.
    EXPECT_EQ(storage.writes(), 2u);
}

TEST(SaveFile, ADamagedFileIsKeptAsideUnderANewNameEachTime) {
    MemoryStorage storage;
    Log log;
    auto good = encode(daneCash{5.0f});
    struct Damage {
        const char* what;
        Bytes bytes;
        const char* logged;
    };
    // Three ways to be unusable: no bytes at all, a cut at byte 100 reported at offset 92, and a
    // well-formed file that holds a different record. The last shows that a readable graph is not
    // enough; its class must match too.
    std::vector<Damage> damages = {
        {"empty", {}, "empty input"},
        {"truncated", Bytes(good.begin(), good.begin() + 100), "runs past the end of the data at offset 92"},
        {"another record", encode(energyData{}), "expected daneCash"},
    };
    // Counts the rounds and doubles as the expected suffix and number of log lines, since each
    // damaged load should add exactly one of both.
    int n = 0;
    for (const auto& d : damages) {
        ++n;
        storage.write("/cas.dat", d.bytes);
        // A fresh record each round, so a value changed by one damaged file can't hide behind the
        // next.
        daneCash cash{200.0f};
        EXPECT_EQ(loadRecord(storage, log, "/cas.dat", cash), LoadStatus::Damaged) << d.what;
        EXPECT_EQ(cash.s_kasa, 200.0f);
        // The file is moved, not copied, which frees its name for the next write.
        EXPECT_FALSE(storage.exists("/cas.dat"));
        std::string kept = "/cas.dat.damaged-" + std::to_string(n);
        // Compares the optional itself, so a missing copy fails the check instead of being
        // dereferenced. A kept empty file still differs from no file.
        EXPECT_EQ(storage.read(kept), d.bytes) << d.what;
        ASSERT_EQ(log.lines().size(), static_cast<std::size_t>(n));
        EXPECT_NE(log.lines().back().find("/cas.dat"), std::string::npos);
        EXPECT_NE(log.lines().back().find(d.logged), std::string::npos) << log.lines().back();
        EXPECT_NE(log.lines().back().find(kept), std::string::npos) << log.lines().back();
    }
    // The earlier copies are untouched.
    EXPECT_EQ(*storage.read("/cas.dat.damaged-1"), Bytes{});
}

TEST(SaveFile, ADamagedFileOnDiskIsRenamedAside) {
    test::TempDir dir;
    DiskStorage storage(dir.path());
    Log log;
    auto bytes = encode(statsData{});
    // Half an encoding is a truncated file, so the load has to take the damaged path.
    bytes.resize(bytes.size() / 2);
    ASSERT_TRUE(storage.write("/st.dat", bytes));
    statsData stats;
    EXPECT_EQ(loadRecord(storage, log, "/st.dat", stats), LoadStatus::Damaged);
    // The name's leading slash is taken relative to the storage's directory: "/st.dat" is st.dat
    // inside it.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "st.dat"));
    // The renamed file keeps the length of the damaged bytes. file_size throws if it isn't there,
    // which fails the test as well.
    EXPECT_EQ(std::filesystem::file_size(dir.path() / "st.dat.damaged-1"), bytes.size());
}

TEST(SaveFile, AFailedWriteIsReportedAndLogged) {
    FailingStorage storage;
    Log log;
    std::vector<std::uint8_t> buffer;
    // This save succeeds and logs nothing, so the single line expected below belongs to the failed
    // one. It also leaves 1.0 in the file for the last load to find.
    ASSERT_TRUE(saveRecord(storage, log, "/en.dat", energyData{1.0f}, buffer));
    storage.failWrites = true;
    EXPECT_FALSE(saveRecord(storage, log, "/en.dat", energyData{2.0f}, buffer));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("/en.dat could not be written"), std::string::npos);
    energyData back;
    EXPECT_EQ(loadRecord(storage, log, "/en.dat", back), LoadStatus::Loaded);
    // The refused write left the earlier file whole: 1.0 is read back, not 2.0.
    EXPECT_EQ(back.s_zuzycie, 1.0f);

    companyData bad;
    // A grid of 1 by 1 needs one cell but holds none, so the record can't be encoded.
    bad.s_companySkill = IntGrid{1, 1, {}};
    // Writes work again, so the failure that follows can only come from the encoding.
    storage.failWrites = false;
    EXPECT_FALSE(saveRecord(storage, log, "/daneComp.dat", bad, buffer));
    EXPECT_NE(log.lines().back().find("not written"), std::string::npos);
    // The encoding fails before storage is touched, so not even an empty file appears.
    EXPECT_FALSE(storage.exists("/daneComp.dat"));
}

// A second's save writes its new values over the bytes saved last; whatever else changed, the
// record is encoded afresh. Either way each file holds exactly a full encoding's bytes.
TEST(SaveFile, SavesAfterAnyChangeHoldExactlyAFullEncodingsBytes) {
    // The amount follows from the number, 1.5 for invoice 1 and 3.0 for invoice 2, so the two
    // differ in every value.
    auto invoice = [](int nr, int czas, std::vector<std::string> lines) {
        faktura f;
        f.kwota = 1.5f * static_cast<float>(nr);
        f.czas = czas;
        f.typ = u'p';
        f.nr = nr;
        f.listaSprzedanychT.emplace();
        for (auto& l : lines) f.listaSprzedanychT->push_back(std::move(l));
        return f;
    };
    daneFak fak;
    fak.s_nastepnyNR = 3;
    fak.s_fak->push_back(invoice(1, 40, {"16;1;2.5", "17;2;3.25"}));
    fak.s_fak->push_back(invoice(2, 30, {"18;1;9"}));
    daneKursy kursy;
    // Three price histories of two entries each, with current prices 2, 3 and 4. The changes below
    // alter how many numbers there are or keep it at that.
    for (int i = 0; i < 3; ++i) {
        kursy.s_ceny->push_back(std::vector<float>{1.0f, 1.5f});
        kursy.s_cenaAkt->push_back(2.0f + static_cast<float>(i));
    }
    kursy.s_listaSprzedanychT->push_back(std::string("0;1;2"));

    using FakChange = std::function<void(daneFak&)>;
    // The order matters: the first two entries change numbers only, and the loop below expects
    // just those to be patched. A new entry of another kind belongs after them. Each change is
    // also applied twice in a row, so it must work on its own result: removing an invoice takes
    // the list from two to one to none.
    const std::pair<const char*, FakChange> fakChanges[] = {
        {"due times and amounts", [](daneFak& r) { for (auto& f : *r.s_fak) { f.czas -= 1; f.kwota += 0.25f; } }},
        {"the next number", [](daneFak& r) { r.s_nastepnyNR += 1; }},
        {"a line of the same length", [](daneFak& r) { (*(*r.s_fak)[0].listaSprzedanychT)[1] = "17;2;3.75"; }},
        {"a longer line", [](daneFak& r) { (*(*r.s_fak)[1].listaSprzedanychT)[0] = "18;1;9.5"; }},
        {"a type", [](daneFak& r) { (*r.s_fak)[1].typ = u'm'; }},
        {"a type of another length in UTF-8", [](daneFak& r) { (*r.s_fak)[1].typ = u'\u017c'; }},
        {"an invoice added", [invoice](daneFak& r) { r.s_fak->push_back(invoice(3, 9, {"20;1;1"})); }},
        {"an invoice gone", [](daneFak& r) { r.s_fak->erase(r.s_fak->begin()); }},
        {"lines made null", [](daneFak& r) { (*r.s_fak)[0].listaSprzedanychT.reset(); }},
        {"the list made null", [](daneFak& r) { r.s_fak.reset(); }},
    };
    // Only a change of values is written over the old bytes.
    for (std::size_t i = 0; i < std::size(fakChanges); ++i) {
        daneFak r = fak;
        // These are the bytes from before the change, as they would be left from the previous
        // save.
        std::vector<std::uint8_t> bytes = encode(r);
        fakChanges[i].second(r);
        // True means the new values were written into the old bytes. Anything else is refused,
        // even a replaced line of equal length such as "17;2;3.75" for "17;2;3.25", and must then
        // be encoded in full.
        EXPECT_EQ(detail::patchCanonical(r, bytes), i < 2) << fakChanges[i].first;
    }
    for (const auto& [what, change] : fakChanges) {
        MemoryStorage storage;
        Log log;
        SaveFile<daneFak> file(storage, log);
        daneFak r = fak;
        ASSERT_TRUE(file.save(r));
        change(r);
        ASSERT_TRUE(file.save(r)) << what;
        EXPECT_EQ(*storage.read("/fak.dat"), encode(r)) << what;
        // The third save builds on what the second left behind, so a patch that spoiled the
        // remembered bytes or places would show here.
        change(r);  // and once more from the patched bytes
        ASSERT_TRUE(file.save(r)) << what;
        EXPECT_EQ(*storage.read("/fak.dat"), encode(r)) << what;
    }
    // Saved as changed in its values alone: the values go to their places, and a record whose
    // values no longer match those places in number is encoded in full.
    for (const char* what : {"due times and amounts", "the next number", "an invoice added", "an invoice gone",
                             "the list made null"}) {
        // Looks the change up by its label. The result is used without a check for the end, so
        // every name listed above must match a table entry exactly.
        const auto& change = std::find_if(std::begin(fakChanges), std::end(fakChanges),
                                          [what](const auto& c) { return std::string_view(c.first) == what; })->second;
        MemoryStorage storage;
        Log log;
        SaveFile<daneFak> file(storage, log);
        daneFak r = fak;
        // saveValues is tried with changes to numbers or to the number of invoices. The changes to
        // a line's text or a type are left to save, as they are not changes in values alone.
        ASSERT_TRUE(file.saveValues(r));  // nothing saved yet: in full
        EXPECT_EQ(*storage.read("/fak.dat"), encode(r)) << what;
        for (int i = 0; i < 2; ++i) {
            // For "an invoice added" the list grows from two to three to four, so the noted places
            // stop fitting both times and both saves have to encode in full.
            change(r);
            ASSERT_TRUE(file.saveValues(r)) << what;
            EXPECT_EQ(*storage.read("/fak.dat"), encode(r)) << what;
        }
    }

    using KursyChange = std::function<void(daneKursy&)>;
    // Order matters here too: the first four entries are reused with saveValues below, while the
    // added line is text and goes through save only. The shifted history turns {1, 1.5} into {1.5,
    // 4}, still two numbers.
    const std::pair<const char*, KursyChange> kursyChanges[] = {
        {"prices, the clock and a flag", [](daneKursy& r) { (*r.s_cenaAkt)[1] = 7.0f; r.s_czasSesji += 1; r.s_faktOtwarta = !r.s_faktOtwarta; }},
        {"a history shifted at its full length", [](daneKursy& r) { auto& h = *(*r.s_ceny)[0]; h.erase(h.begin()); h.push_back(4.0f); }},
        {"a history grown", [](daneKursy& r) { (*r.s_ceny)[2]->push_back(5.0f); }},
        {"a history made null", [](daneKursy& r) { (*r.s_ceny)[1].reset(); }},
        {"a sold line added", [](daneKursy& r) { r.s_listaSprzedanychT->push_back(std::string("1;1;1")); }},
    };
    for (const auto& [what, change] : kursyChanges) {
        MemoryStorage storage;
        Log log;
        SaveFile<daneKursy> file(storage, log);
        daneKursy r = kursy;
        ASSERT_TRUE(file.save(r));
        change(r);
        ASSERT_TRUE(file.save(r)) << what;
        EXPECT_EQ(*storage.read("/kur.dat"), encode(r)) << what;
    }
    // Values alone, and a list of numbers grown or gone, which no longer fits the places noted.
    for (std::size_t i = 0; i < 4; ++i) {
        // Entries 0 and 1 keep the count of numbers, so the values fit their places. Entry 2 grows
        // a history from two to three and entry 3 drops one, so these need a full encoding to come
        // out right.
        MemoryStorage storage;
        Log log;
        SaveFile<daneKursy> file(storage, log);
        daneKursy r = kursy;
        ASSERT_TRUE(file.save(r));
        kursyChanges[i].second(r);
        ASSERT_TRUE(file.saveValues(r)) << kursyChanges[i].first;
        EXPECT_EQ(*storage.read("/kur.dat"), encode(r)) << kursyChanges[i].first;
    }
}

TEST(Log, KeepsTheLastThousandLinesAndForwardsEach) {
    Log log;
    int forwarded = 0;
    log.setSink([&](const std::string&) { ++forwarded; });
    for (int i = 0; i < 1005; ++i) log.write("line " + std::to_string(i));
    // The sink gets every line as it is written, including those the log later drops.
    EXPECT_EQ(forwarded, 1005);
    ASSERT_EQ(log.lines().size(), 1000u);
    EXPECT_EQ(log.lines().front(), "line 5");
    EXPECT_EQ(log.lines().back(), "line 1004");
}

}  // namespace
}  // namespace fab::nrbf
