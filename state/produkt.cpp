#include "state/produkt.h"

#include <utility>

#include "nrbf/Codes.h"

namespace fab {

namespace {

constexpr int pierwszyProdukt = sizes::firstProduct;

// The build steps of entries 16 to 104, in step order.
const std::vector<std::vector<int>>& krokiProduktow() {
    static const std::vector<std::vector<int>> kroki = {
        {0, 0},  // 16 śrubki
        {7, 0, 0},  // 17 narzędzia
        {4, 6, 6},  // 18 klej
        {2},  // 19 puszka
        {1},  // 20 drut
        {1, 9},  // 21 żarówka
        {5},  // 22 uszczelka
        {5, 5},  // 23 wąż
        {0, 5, 5, 5, 5},  // 24 opona
        {2, 6, 6, 6},  // 25 bateria
        {2, 2, 2, 4, 4, 28},  // 26 drabina
        {10, 10, 10, 10, 30, 30, 30, 30, 0},  // 27 spadochron
        {4},  // 28 folia
        {9},  // 29 soczewka
        {10, 10, 4, 4},  // 30 lina
        {1, 1},  // 31 rurki
        {7, 6},  // 32 sklejka
        {0, 0},  // 33 sprężyna
        {0, 0, 1},  // 34 zawór
        {20, 20, 4},  // 35 kabel
        {4, 4, 18, 10},  // 36 duct tape
        {19, 6, 6},  // 37 farba
        {20, 4},  // 38 bezpieczniki
        {7, 7, 8, 16, 0, 37},  // 39 ławka
        {2, 4, 4, 10, 10, 16, 28},  // 40 fotel komputerowy
        {0, 2, 2, 24, 16},  // 41 koło
        {0, 0, 0, 8, 4, 4, 5, 30, 30, 4, 37},  // 42 huśtawka
        {34, 1, 0, 23, 22, 31},  // 43 kran
        {4, 29, 29, 10, 4},  // 44 okulary
        {1, 1, 1, 34, 2, 22, 22, 31},  // 45 kaloryfer
        {32, 7, 7, 9, 16, 18},  // 46 stolik
        {4, 4, 9, 9, 9, 2, 22, 22},  // 47 okno
        {7, 7, 32, 9, 0, 16},  // 48 drzwi
        {7, 7, 7, 32, 32, 16, 16, 17, 18, 37, 37},  // 49 domek drew
        {7, 7, 7, 2, 2, 2, 2, 2, 16, 16},  // 50 rusztowania
        {4, 4, 4, 22, 22, 43},  // 51 wanna
        {4, 1, 20, 38, 38, 38},  // 52 skrzynka bezpiezników
        {4, 4, 55, 35, 20},  // 53 radio odbiornik
        {1, 4, 35, 60, 5},  // 54 słuchawki douszne
        {32, 1, 1},  // 55 układ elektroniczny
        {4, 4, 0, 57, 35},  // 56 czajnik elektryczny
        {32, 4, 1, 20, 38},  // 57 układ elektryczny
        {4, 4, 35, 21},  // 58 lampka nocna
        {4, 35, 9, 18, 21, 9},  // 59 reflektor
        {1, 3, 5, 18, 35},  // 60 głośnik
        {0, 0, 0, 4, 5},  // 61 wózek sklepowy
        {7, 0, 2, 4, 10},  // 62 piłkarzyki
        {7, 7, 60, 60, 60, 60, 60, 2, 10, 10, 55, 55, 67, 66, 35, 64},  // 63 kino domowe
        {55, 4, 5, 88, 25, 18},  // 64 pilot
        {55, 55, 1, 38},  // 65 układ elektroniczny 2
        {65, 55, 9},  // 66 wyświetlacz LCD
        {4, 2, 3, 29, 55, 35},  // 67 odtwarzacz DVD
        {2, 2, 23, 23, 4, 88},  // 68 bak na paliwo
        {1, 1, 20, 20, 3, 3, 0, 35},  // 69 prosty silnik
        {0, 0, 2, 4, 4, 69, 68, 5},  // 70 kosiarka
        {53, 66, 4, 4, 67, 60, 60, 60, 60, 35},  // 71 radio samochodowe
        {0, 0, 2, 25, 25, 25, 25, 6, 6, 57},  // 72 akumulator
        {2, 2, 4, 0, 9, 69, 57, 55, 66, 86, 88, 34, 4, 35},  // 73 pralka
        {8, 2, 2, 2, 30, 30},  // 74 bramka
        {4, 4, 29, 66, 4, 94, 25},  // 75 kamera
        {0, 0, 2, 2, 2, 55, 3, 3, 57, 66, 16, 35, 4, 4, 4},  // 76 orbitrek
        {72, 89, 80, 52, 83, 83, 81, 78, 84, 105, 41, 41, 41, 41, 71, 68, 59, 59, 2, 2, 2, 0},  // 77 samochód 1
        {55, 55, 55, 9, 4, 57, 35},  // 78 deska rozdzielcza
        {0, 0, 2, 4, 10, 10, 33},  // 79 pasy bezpieczenstwa
        {1, 1, 1, 2, 6, 6, 23, 23, 86},  // 80 chłodnica
        {10, 10, 10, 10, 55, 55, 2, 3, 88, 88},  // 81 poduszka powietrzna
        {32, 32, 43, 4, 4, 4, 9},  // 82 szafka łazienkowa
        {0, 0, 2, 33, 33, 10, 10, 10, 79},  // 83 fotel samochodowy
        {0, 0, 23, 20, 33, 86, 6},  // 84 hamulce
        {0, 2, 5},  // 85 wycieraczka samochodowa
        {0, 4, 5, 23, 33},  // 86 pompa
        {25, 69, 4, 0, 0},  // 87 wiertarka
        {4, 55, 1},  // 88 czujnik
        {2, 2, 0, 3, 69, 69, 69, 69, 65, 86, 86, 88},  // 89 silnik samochodowy
        {4, 4, 4, 4, 48, 82, 73, 51, 45},  // 90 łazienka
        {25, 66, 65, 65, 60, 94, 2, 9, 35, 54},  // 91 smartphone
        {4, 4, 9, 66, 66, 66, 66, 57, 55, 60, 60, 64, 35, 28},  // 92 led tv
        {4, 4, 66, 66, 65, 65, 65, 55, 25, 25, 94, 67, 60, 60, 4, 35, 28},  // 93 laptop
        {4, 29, 29, 29, 65},  // 94 prosta kamera
        {75, 75, 75, 35, 35, 35, 35, 35, 55, 92},  // 95 zestaw monitoringu
        {4, 4, 2, 25, 25, 69, 69, 69, 69, 75},  // 96 dron
        {57, 57, 57, 57, 52, 52, 35, 35, 35},  // 97 transformator
        {8, 8, 8, 8, 0, 0, 0, 0, 0, 0, 0, 0, 97, 97, 97, 97, 35, 35},  // 98 słup energetyczny
        {0, 2, 2, 0, 41, 41, 41, 41, 84, 25, 25, 68, 83, 59, 57, 69, 69, 69, 4, 4, 4, 4},  // 99 quad
        {86, 23, 23, 6, 6, 6, 22, 22, 2, 0, 0, 0},  // 100 siłownik hydrauliczny
        {8, 8, 0, 0, 0, 0, 2, 35, 35, 21, 21, 9},  // 101 latarnia
        {8, 8, 0, 0, 0, 0, 2, 35, 35, 57, 55, 4, 4},  // 102 sygnalizator świetlny
        {8, 8, 8, 6, 6},  // 103 jezdnia
        {103, 103, 103, 103, 103, 103, 8, 8, 8, 8, 101, 101, 102, 102, 102, 102, 37, 37, 75, 75},  // 104 skrzyzowanie
    };
    return kroki;
}

}  // namespace

void produkt::ustaw(std::vector<int> kroki) {
    skladniki = std::move(kroki);
    skladnikiDist.clear();
    skladnikiDistIle.clear();
    for (std::size_t s = 0; s < skladniki.size(); ++s) {
        if (s > 0 && skladniki[s] == skladniki[s - 1]) {
            ++skladnikiDistIle.back();
        } else {
            skladnikiDist.push_back(skladniki[s]);
            skladnikiDistIle.push_back(1);
        }
    }
}

void szykujPrzepisy(std::vector<produkt>& prod, int ileProd) {
    prod.resize(static_cast<std::size_t>(ileProd));
    const auto& kroki = krokiProduktow();
    for (int i = 0; i < ileProd; ++i) {
        const int k = i - pierwszyProdukt;
        if (k >= 0 && static_cast<std::size_t>(k) < kroki.size())
            prod[static_cast<std::size_t>(i)].ustaw(kroki[static_cast<std::size_t>(k)]);
        else
            prod[static_cast<std::size_t>(i)].ustaw({});
    }
}

}  // namespace fab
