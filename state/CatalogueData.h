// The catalogue's fixed tables, as data: names, tiers, prices, times and the plants' energy
// tables that daneScript copies into its fields when it is created.
#pragma once

namespace fab::catalogue {

// The five raw materials of basic production.
inline constexpr const char* const rawMaterialNames[] = {
    "drewno", "rudy metali", "chemikalia", "sypkie materiały", "tekstylia"
};

// Prices of the five raw materials.
inline constexpr int rawMaterialPrices[] = {
    8, 10, 4, 7, 6
};

// The 16 labels of the basic-production panel.
inline constexpr const char* const materialNames[] = {
    "Deski", "Elementy drewniane", "Tektura", "Żelazo", "Miedź", "Aluminium", "Magnes",
    "Plastik", "Guma", "Środki chemiczne", "Tworzywo sztuczne", "Cement", "Szkło",
    "Ceramika", "Skóra", "Tkaniny"
};

// The 105 catalogue entries, each name with its trailing space.
inline constexpr const char* const entryNames[] = {
    "żelazo ", "miedź ", "aluminium ", "magnes ",
    "plastik ", "guma ", "środki chemiczne ", "drewno ",
    "cement ", "szkło ", "tkanina ", "x1 ",
    "x2 ", "x3 ", "x4 ", "x5 ",
    "śrubki ", "narzędzia ", "klej ", "puszka ",
    "drut ", "żarówka ", "uszczelka ", "wąż ",
    "opona ", "bateria ", "drabina ", "spadochron ",
    "folia ", "soczewka ", "lina ", "rurki ",
    "sklejka ", "sprężyna ", "zawór ", "kabel ",
    "duct tape ", "farba ", "bezpieczniki ", "ławka ",
    "fotel komputerowy ", "koło ", "huśtawka ", "kran ",
    "okulary ", "kaloryfer ", "stolik ", "okno ",
    "drzwi ", "domek drew ", "rusztowania ", "wanna ",
    "skrzynka bezpiezników ", "radio odbiornik ", "słuchawki douszne ", "układ elektroniczny ",
    "czajnik elektryczny ", "układ elektryczny ", "lampka nocna ", "reflektor ",
    "głośnik ", "wózek sklepowy ", "piłkarzyki ", "kino domowe ",
    "pilot ", "układ elektroniczny 2 ", "wyświetlacz LCD ", "odtwarzacz DVD ",
    "bak na paliwo ", "prosty silnik ", "kosiarka ", "radio samochodowe ",
    "akumulator ", "pralka ", "bramka ", "kamera ",
    "orbitrek ", "samochód 1 ", "deska rozdzielcza ", "pasy bezpieczenstwa ",
    "chłodnica ", "poduszka powietrzna ", "szafka łazienkowa ", "fotel samochodowy ",
    "hamulce ", "wycieraczka samochodowa ", "pompa ", "wiertarka ",
    "czujnik ", "silnik samochodowy ", "łazienka ", "smartphone ",
    "led tv ", "laptop ", "prosta kamera ", "zestaw monitoringu ",
    "dron ", "transformator ", "słup energetyczny ", "quad ",
    "siłownik hydrauliczny ", "latarnia ", "sygnalizator świetlny ", "jezdnia ",
    "skrzyzowanie ",
};

// Tier of each entry (0 for the materials).
inline constexpr int entryTiers[] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 2, 2, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 2, 2,
    3, 2, 2, 2, 2, 2, 2, 3, 2, 3, 3, 3, 4, 2, 4, 3, 3, 3, 3, 1, 1,
    5, 4, 3, 4, 3, 4, 3, 5, 5, 4, 5, 2, 5, 5, 6, 4, 2, 3, 4, 3, 3,
    3, 1, 2, 4, 3, 4, 6, 5, 5, 5, 4, 6, 6, 4, 5, 5, 3, 3, 4, 1, 6,
};

// Base price of each entry.
inline constexpr float entryPrices[] = {
    14.0f, 18.0f, 16.0f, 22.0f, 6.0f, 10.0f, 16.0f, 22.0f,
    22.5f, 21.0f, 8.0f, 10.0f, 10.0f, 10.0f, 10.0f, 10.0f,
    29.16f, 52.25f, 39.69f, 16.61f, 18.69f, 40.64f, 10.38f, 20.82f,
    56.71f, 67.08f, 71.41f, 177.95f, 6.23f, 21.81f, 29.3f, 37.5f,
    39.59f, 29.16f, 48.06f, 46.4f, 64.04f, 52.01f, 26.33f, 179.1f,
    85.85f, 142.27f, 227.95f, 160.99f, 68.43f, 191.95f, 187.91f, 121.32f,
    159.9f, 452.03f, 223.75f, 221.55f, 134.53f, 174.63f, 261.27f, 80.97f,
    217.36f, 119.76f, 108.91f, 193.66f, 150.24f, 60.92f, 69.35f, 2500.22f,
    363.44f, 227.83f, 373.26f, 214.25f, 220.91f, 197.98f, 570.08f, 1733.25f,
    536.87f, 1397.74f, 139.6f, 971.51f, 949.83f, 11880.42f, 500.3f, 102.98f,
    256.95f, 534.33f, 311.41f, 256.45f, 221.0f, 41.78f, 86.09f, 339.74f,
    115.2f, 1650.16f, 2930.48f, 2129.04f, 3096.78f, 3297.45f, 339.79f, 8814.17f,
    2425.39f, 1039.05f, 6001.27f, 3098.08f, 286.86f, 352.65f, 491.01f, 104.72f,
    7728.44f,
};

// Base sale time of each entry, in seconds.
inline constexpr float entrySaleTimes[] = {
    2.0f, 3.0f, 2.0f, 3.0f, 1.0f, 2.0f, 2.0f, 3.0f, 3.0f, 3.0f, 1.0f, 2.0f,
    2.0f, 2.0f, 2.0f, 2.0f, 4.0f, 8.0f, 6.0f, 2.0f, 3.0f, 6.0f, 2.0f, 3.0f,
    9.0f, 10.0f, 11.0f, 27.0f, 1.0f, 3.0f, 4.0f, 6.0f, 6.0f, 4.0f, 7.0f, 7.0f,
    10.0f, 8.0f, 4.0f, 27.0f, 13.0f, 21.0f, 34.0f, 24.0f, 10.0f, 29.0f, 28.0f, 18.0f,
    24.0f, 68.0f, 34.0f, 33.0f, 20.0f, 26.0f, 39.0f, 12.0f, 33.0f, 18.0f, 16.0f, 29.0f,
    23.0f, 9.0f, 10.0f, 375.0f, 55.0f, 34.0f, 56.0f, 32.0f, 33.0f, 30.0f, 86.0f, 260.0f,
    81.0f, 210.0f, 21.0f, 146.0f, 142.0f, 1782.0f, 75.0f, 15.0f, 39.0f, 80.0f, 47.0f, 38.0f,
    33.0f, 6.0f, 13.0f, 51.0f, 17.0f, 248.0f, 440.0f, 319.0f, 465.0f, 495.0f, 51.0f, 1322.0f,
    364.0f, 156.0f, 900.0f, 465.0f, 43.0f, 53.0f, 74.0f, 16.0f, 1159.0f,
};

// Build steps of each product.
inline constexpr int entryBuildSteps[] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    2, 3, 3, 1, 1, 2, 1, 2, 5, 4, 6, 9, 1, 1, 4, 2,
    2, 2, 3, 3, 4, 3, 2, 6, 7, 5, 11, 6, 5, 8, 6, 8,
    6, 11, 10, 6, 6, 5, 5, 3, 5, 5, 4, 6, 5, 5, 5, 16,
    6, 4, 3, 6, 6, 8, 8, 10, 10, 14, 6, 7, 15, 22, 7, 7,
    9, 10, 7, 9, 7, 3, 5, 5, 3, 12, 9, 10, 14, 17, 5, 10,
    10, 9, 18, 22, 12, 12, 13, 5, 20,
};

// Distinct components among those steps.
inline constexpr int entryDistinctSteps[] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    1, 2, 2, 1, 1, 2, 1, 1, 2, 2, 3, 3, 1, 1, 2, 1,
    2, 1, 2, 2, 3, 2, 2, 5, 5, 4, 7, 6, 4, 5, 5, 4,
    5, 6, 3, 3, 4, 4, 5, 2, 4, 5, 3, 6, 5, 3, 5, 9,
    6, 3, 3, 6, 4, 5, 6, 6, 5, 13, 3, 6, 9, 15, 5, 5,
    5, 5, 4, 5, 6, 3, 5, 4, 3, 7, 6, 9, 9, 11, 3, 4,
    5, 3, 4, 12, 6, 6, 7, 2, 6,
};

// Processing time by material index.
inline constexpr float processingTimes[] = {
    14.0f, 18.0f, 16.0f, 22.0f, 6.0f, 10.0f, 16.0f, 22.0f, 22.5f, 21.0f, 8.0f, 0.0f, 0.0f, 0.0f, 0.0f,
};

// Processing cost of each market good.
inline constexpr float processingCosts[] = {
    2.8f, 3.6f, 3.2f, 4.4f, 1.2f, 2.0f, 3.2f, 4.4f, 4.0f, 4.2f, 1.6f,
};

// Starting price of each market good.
inline constexpr float goodPrices[] = {
    11.2f, 14.4f, 12.8f, 17.6f, 4.8f, 8.0f, 12.8f, 17.6f, 18.0f, 16.8f, 6.4f,
};

// Sale-time change by price setting 0-20.
inline constexpr float saleTimeAdjustment[] = {
    -0.65f, -0.61f, -0.57f, -0.52f, -0.47f, -0.41f, -0.34f, -0.27f, -0.19f, -0.1f, 0.0f,
    0.1f,   0.21f,  0.39f,  0.67f,  1.09f,  1.71f,  2.66f,  4.13f,  6.44f,  10.15f
};

// Price factor by demand level 0-10.
inline constexpr float demandFactors[] = {
    1.05f, 1.04f, 1.03f, 1.02f, 1.01f, 1.0f, 0.99f, 0.98f, 0.97f, 0.96f, 0.95f
};

// Unlock price by tier.
inline constexpr float tierUnlockPrices[] = {
    0.0f, 5.0f, 20.0f, 50.0f, 100.0f, 150.0f, 250.0f
};

// Plant energy base by upgrade level 0-10.
inline constexpr float plantEnergyBase[] = {
    1.0f,     1.0f,     1.13208f, 1.27583f, 1.43272f, 1.60428f,
    1.79215f, 1.99808f, 2.22398f, 2.47195f, 2.74425f
};

// Plant energy factor by upgrade level 0-10.
inline constexpr float plantEnergyFactor[] = {
    0.0f,     0.0f,     0.5f,     0.56604f, 0.63792f, 0.71636f,
    0.80214f, 0.89607f, 0.99904f, 1.11199f, 1.23597f
};

}  // namespace fab::catalogue
