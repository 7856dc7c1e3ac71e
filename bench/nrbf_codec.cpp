// Encode and decode of the largest save records: the market (three price histories of 16 lists,
// 300 prices each for goods 0-10) and an invoice list of 50 invoices with sold-goods lines.
// With --fabrykant_data_dir=DIR it also writes the encoded records to DIR/kur.dat and
// DIR/fak.dat, so that bench/nrbf_vs_mono.sh can time BinaryFormatter on the same data.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "nrbf/RecordCodec.h"

namespace {

using namespace fab;

// Prices in cents, walking the way the market's trend does.
float price(std::mt19937& rng, float& p) {
    // Each call moves p by -3 to 3 cents. p is the caller's variable, so the next call goes on
    // from the new price.
    std::uniform_int_distribution<int> step(-3, 3);
    p += static_cast<float>(step(rng)) * 0.01f;
    if (p < 1.0f) p = 1.0f;
    return p;
}

// The fixed seed makes each call build the same record, so the encode and decode benchmarks and
// the written data files work on equal content.
daneKursy marketRecord() {
    std::mt19937 rng(7);
    daneKursy k;
    // The three histories are optionals and must hold a value before the loop below dereferences
    // them.
    k.s_ceny.emplace();
    k.s_ceny3.emplace();
    k.s_ceny7.emplace();
    // The loop runs over pointers so that it fills the record's own members and not copies of
    // them.
    for (auto* history : {&*k.s_ceny, &*k.s_ceny3, &*k.s_ceny7}) {
        for (int good = 0; good < 16; ++good) {
            std::vector<float> prices;
            float p = 4.0f + static_cast<float>(good);
            // Goods 0 to 10 start at 4.00 to 14.00 and get 300 prices each. Goods 11 to 15 still
            // get a list, but an empty one, which keeps 16 lists in each history.
            if (good < 11) {
                for (int i = 0; i < 300; ++i) prices.push_back(price(rng, p));
            }
            history->emplace_back(std::move(prices));
        }
    }
    k.s_kursOtw = std::vector<float>(16, 11.17f);
    k.s_cenaAkt = std::vector<float>(11, 11.24f);
    k.s_trend = std::vector<float>(16, 0.0f);
    k.s_czasSesji = 87;
    k.s_listaSprzedanychT = std::vector<OptString>{"0;10;11.24;1.24", "0;10;11.24;1.24", "8;18.09333;17.98;-0.11"};
    k.s_wartoscNaPodsum = 40.46f;
    k.s_faktOtwarta = true;
    return k;
}

std::string twoDecimals(float v) {
    // snprintf cuts off what does not fit; the amounts made here stay within 300.00 and need far
    // less than 32 characters.
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(v));
    return text;
}

daneFak invoiceRecord() {
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> lines(1, 12), product(16, 104), cents(100, 30000);
    daneFak f;
    f.s_nastepnyNR = 50;
    for (int i = 0; i < 50; ++i) {
        faktura inv;
        // Times fall by 3 per invoice, from 200 for the first to 53 for the fiftieth, while the
        // numbers rise from 1 to 50.
        inv.czas = 200 - 3 * i;
        inv.nr = i + 1;
        inv.typ = i % 3 == 0 ? u'm' : u'p';
        std::vector<OptString> sold;
        float total = 0;
        // The line count is drawn once, in the loop's initialiser, so an invoice has 1 to 12
        // lines.
        for (int n = lines(rng); n > 0; --n) {
            const float p = static_cast<float>(cents(rng)) / 100.0f;
            total += p;
            // Type p lines hold a product number and a price, the others four fields ending in the
            // price less 17.6, which can be negative: 1.00 gives "3;17.6;1.00;-16.60". Only the
            // chosen branch runs, so product(rng) advances the generator for type p alone.
            sold.push_back(inv.typ == u'p' ? std::to_string(product(rng)) + ";" + twoDecimals(p)
                                           : "3;17.6;" + twoDecimals(p) + ";" + twoDecimals(p - 17.6f));
        }
        inv.kwota = total;
        inv.listaSprzedanychT = std::move(sold);
        f.s_fak->push_back(std::move(inv));
    }
    return f;
}

// Built on the first call and shared from then on. The benchmarks pass it as an argument, so
// building it falls outside their timed loops.
const daneKursy& market() {
    static const daneKursy k = marketRecord();
    return k;
}

const daneFak& invoices() {
    static const daneFak f = invoiceRecord();
    return f;
}

template <class R>
void encodeBench(benchmark::State& state, const R& record) {
    // Declared outside the loop so that one vector serves all iterations; its size after the last
    // one gives the bytes per iteration below.
    std::vector<std::uint8_t> out;
    for (auto _ : state) {
        nrbf::encode(record, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * out.size()));
}

template <class R>
void decodeBench(benchmark::State& state, const R& record) {
    // The input is encoded once before timing starts, so the loop measures decoding and the check
    // of its result.
    const std::vector<std::uint8_t> bytes = nrbf::encode(record);
    for (auto _ : state) {
        auto back = nrbf::decode<R>(bytes);
        if (!back) {
            // The library requires the loop to be left once the run is marked as failed, hence the
            // break.
            state.SkipWithError(back.error().describe().c_str());
            break;
        }
        benchmark::DoNotOptimize(back.value());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void BM_EncodeKur(benchmark::State& state) { encodeBench(state, market()); }
void BM_DecodeKur(benchmark::State& state) { decodeBench(state, market()); }
void BM_EncodeFak(benchmark::State& state) { encodeBench(state, invoices()); }
void BM_DecodeFak(benchmark::State& state) { decodeBench(state, invoices()); }
BENCHMARK(BM_EncodeKur);
BENCHMARK(BM_DecodeKur);
BENCHMARK(BM_EncodeFak);
BENCHMARK(BM_DecodeFak);

// Returns false as soon as one file fails, without trying the second. The directory must already
// exist, since ofstream does not create it.
bool writeData(const std::string& dir) {
    auto put = [&](const char* name, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(dir + "/" + name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return static_cast<bool>(out);
    };
    return put("kur.dat", nrbf::encode(market())) && put("fak.dat", nrbf::encode(invoices()));
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const char* flag = "--fabrykant_data_dir=";
    // Initialize() has already taken out the library's own flags. This loop drops the data flag as
    // well and closes the gaps; kept starts at 1 to leave the program name in place.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0) {
            if (!writeData(argv[i] + std::strlen(flag))) {
                std::fprintf(stderr, "cannot write the benchmark data to %s\n", argv[i] + std::strlen(flag));
                return 1;
            }
        } else {
            argv[kept++] = argv[i];
        }
    }
    // Must come before the check for unrecognized arguments, which would otherwise still count the
    // old tail of argv. The benchmarks run even when data files were written.
    argc = kept;
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
