<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>AppSettings</name>
    <message>
        <source>Nie można utworzyć folderu %1.</source>
        <translation>Cannot create the folder %1.</translation>
    </message>
    <message>
        <source>Gra zapisana w pliku %1.</source>
        <translation>Game saved in the file %1.</translation>
    </message>
    <message>
        <source>Eksport nie powiódł się: %1</source>
        <translation>The export failed: %1</translation>
    </message>
    <message>
        <source>Nie ma takiego pliku w folderze eksportu.</source>
        <translation>There is no such file in the export folder.</translation>
    </message>
    <message>
        <source>Wczytano grę z pliku %1.</source>
        <translation>Game loaded from the file %1.</translation>
    </message>
    <message>
        <source>Nie wczytano: %1</source>
        <translation>Not loaded: %1</translation>
    </message>
</context>
<context>
    <name>BasicProductionPage</name>
    <message>
        <source>PRODUKCJA PODSTAWOWA</source>
        <translation>BASIC PRODUCTION</translation>
    </message>
    <message>
        <source>WYBIERZ SUROWIEC</source>
        <translation>CHOOSE A RAW MATERIAL</translation>
    </message>
    <message>
        <source>STAN</source>
        <translation>STOCK</translation>
    </message>
    <message>
        <source>CENA</source>
        <translation>PRICE</translation>
    </message>
    <message>
        <source>KUP</source>
        <translation>BUY</translation>
    </message>
    <message>
        <source>GOTOWE %1</source>
        <translation>READY %1</translation>
    </message>
    <message>
        <source>PRZYSPIESZ</source>
        <translation>SPEED UP</translation>
    </message>
    <message>
        <source>ODBIERZ +%1 PKT</source>
        <translation>COLLECT +%1 PTS</translation>
    </message>
</context>
<context>
    <name>ChallengeCard</name>
    <message>
        <source>WYZWANIE</source>
        <translation>CHALLENGE</translation>
    </message>
    <message>
        <source>+%1 PKT</source>
        <translation>+%1 PTS</translation>
    </message>
    <message>
        <source>NASTĘPNY CEL</source>
        <translation>NEXT GOAL</translation>
    </message>
</context>
<context>
    <name>ChallengeStrip</name>
    <message>
        <source>WYZWANIE</source>
        <translation>CHALLENGE</translation>
    </message>
    <message>
        <source>ODBIERZ</source>
        <translation>COLLECT</translation>
    </message>
    <message>
        <source>CEL</source>
        <translation>GOAL</translation>
    </message>
</context>
<context>
    <name>CompactTierRow</name>
    <message>
        <source>BUDUJ</source>
        <translation>BUILD</translation>
    </message>
    <message>
        <source>SPRZEDAJ</source>
        <translation>SELL</translation>
    </message>
    <message>
        <source>ODBLOKUJ: %1</source>
        <translation>UNLOCK: %1</translation>
    </message>
    <message>
        <source>brak: %1</source>
        <translation>missing: %1</translation>
    </message>
</context>
<context>
    <name>CompaniesPage</name>
    <message>
        <source>FIRMY</source>
        <translation>COMPANIES</translation>
    </message>
    <message>
        <source>SPRZEDAŻ KWARTAŁU</source>
        <translation>QUARTER SALES</translation>
    </message>
    <message>
        <source>RANKING: SPRZEDANE PRODUKTY</source>
        <translation>RANKING: PRODUCTS SOLD</translation>
    </message>
    <message>
        <source>SZT.</source>
        <translation>PCS.</translation>
    </message>
    <message>
        <source>WYNIK</source>
        <translation>RESULT</translation>
    </message>
</context>
<context>
    <name>CycleIndicator</name>
    <message>
        <source>%1/szt.</source>
        <translation>%1/pc.</translation>
    </message>
</context>
<context>
    <name>EnergyMeter</name>
    <message>
        <source>ENERGIA</source>
        <translation>ENERGY</translation>
    </message>
    <message>
        <source>ZUŻYCIE</source>
        <translation>USE</translation>
    </message>
    <message>
        <source>POBÓR</source>
        <translation>DRAW</translation>
    </message>
    <message>
        <source>RACHUNEK</source>
        <translation>BILL</translation>
    </message>
    <message>
        <source>KOSZT / MIN</source>
        <translation>COST / MIN</translation>
    </message>
</context>
<context>
    <name>GameHost</name>
    <message>
        <source>gra nie działa</source>
        <translation>the game is not running</translation>
    </message>
    <message>
        <source>nie można zapisać pliku %1</source>
        <translation>cannot write the file %1</translation>
    </message>
    <message>
        <source>to nie jest eksport gry Fabrykant</source>
        <translation>this is not an export of a Fabrykant game</translation>
    </message>
    <message>
        <source>nie można odczytać pliku</source>
        <translation>cannot read the file</translation>
    </message>
    <message>
        <source>plik pochodzi z nowszej wersji gry; najpierw ją zaktualizuj</source>
        <translation>the file comes from a newer version of the game; update it first</translation>
    </message>
    <message>
        <source>plik jest uszkodzony</source>
        <translation>the file is damaged</translation>
    </message>
</context>
<context>
    <name>HistorySheet</name>
    <message>
        <source>Zakupy</source>
        <translation>Purchases</translation>
    </message>
    <message>
        <source>Przetwarzanie i kopalnie</source>
        <translation>Processing and mines</translation>
    </message>
    <message>
        <source>Odblokowania</source>
        <translation>Unlocks</translation>
    </message>
    <message>
        <source>Dostawy z kopalń</source>
        <translation>Mine deliveries</translation>
    </message>
    <message>
        <source>Ulepszenia</source>
        <translation>Upgrades</translation>
    </message>
    <message>
        <source>Energia</source>
        <translation>Energy</translation>
    </message>
    <message>
        <source>Inne koszty</source>
        <translation>Other costs</translation>
    </message>
    <message>
        <source>Sprzedaż materiałów</source>
        <translation>Material sales</translation>
    </message>
    <message>
        <source>Sprzedaż produktów</source>
        <translation>Product sales</translation>
    </message>
    <message>
        <source>Inne przychody</source>
        <translation>Other income</translation>
    </message>
    <message>
        <source>HISTORIA FIRMY</source>
        <translation>COMPANY HISTORY</translation>
    </message>
    <message>
        <source>OSTATNIA MINUTA GRY</source>
        <translation>LAST GAME MINUTE</translation>
    </message>
    <message>
        <source>SALDO</source>
        <translation>BALANCE</translation>
    </message>
    <message>
        <source>CAŁA GRA</source>
        <translation>WHOLE GAME</translation>
    </message>
    <message>
        <source>GODZINA</source>
        <translation>HOUR</translation>
    </message>
    <message>
        <source>10 MIN</source>
        <translation>10 MIN</translation>
    </message>
    <message>
        <source>TERAZ</source>
        <translation>NOW</translation>
    </message>
    <message>
        <source>KWARTAŁY (100 s GRY)</source>
        <translation>QUARTERS (100 s OF PLAY)</translation>
    </message>
    <message>
        <source>KW.</source>
        <translation>Q.</translation>
    </message>
    <message>
        <source>PRZYCHODY</source>
        <translation>INCOME</translation>
    </message>
    <message>
        <source>KOSZTY</source>
        <translation>COSTS</translation>
    </message>
    <message>
        <source>WYNIK</source>
        <translation>RESULT</translation>
    </message>
    <message>
        <source>KWARTAŁ %1</source>
        <translation>QUARTER %1</translation>
    </message>
    <message>
        <source>POZIOM</source>
        <translation>TIER</translation>
    </message>
    <message>
        <source>ZBUD.</source>
        <translation>BUILT</translation>
    </message>
    <message>
        <source>SPRZED.</source>
        <translation>SOLD</translation>
    </message>
    <message>
        <source>RYNEK OD POCZĄTKU GRY</source>
        <translation>MARKET SINCE THE START</translation>
    </message>
    <message>
        <source>TOWAR</source>
        <translation>GOOD</translation>
    </message>
    <message>
        <source>KUP.</source>
        <translation>BOUGHT</translation>
    </message>
    <message>
        <source>WYDANO</source>
        <translation>SPENT</translation>
    </message>
    <message>
        <source>SPRZ.</source>
        <translation>SOLD</translation>
    </message>
    <message>
        <source>ZAROB.</source>
        <translation>EARNED</translation>
    </message>
</context>
<context>
    <name>InvoiceDetail</name>
    <message>
        <source>RAZEM</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>WZNÓW</source>
        <translation>RESUME</translation>
    </message>
    <message>
        <source>FAKTURA NR %1</source>
        <translation>INVOICE NO. %1</translation>
    </message>
</context>
<context>
    <name>InvoiceDetails</name>
    <message>
        <source>PRODUKT</source>
        <translation>PRODUCT</translation>
    </message>
    <message>
        <source>CENA</source>
        <translation>PRICE</translation>
    </message>
    <message>
        <source>TOWAR</source>
        <translation>GOOD</translation>
    </message>
    <message>
        <source>ZAKUP</source>
        <translation>COST</translation>
    </message>
    <message>
        <source>ZYSK</source>
        <translation>PROFIT</translation>
    </message>
</context>
<context>
    <name>InvoiceRow</name>
    <message>
        <source>RAPORT KWARTALNY</source>
        <translation>QUARTERLY REPORT</translation>
    </message>
    <message>
        <source>NR %1 %2</source>
        <translation>NO. %1 %2</translation>
    </message>
    <message>
        <source>NR %1</source>
        <translation>NO. %1</translation>
    </message>
    <message>
        <source>Energia za %1 s gry</source>
        <translation>Energy for %1 s of play</translation>
    </message>
</context>
<context>
    <name>InvoiceSheet</name>
    <message>
        <source>FAKTURY</source>
        <translation>INVOICES</translation>
    </message>
    <message>
        <source>PAUZA — WZNÓW</source>
        <translation>PAUSED — RESUME</translation>
    </message>
    <message>
        <source>BRAK FAKTUR</source>
        <translation>NO INVOICES</translation>
    </message>
</context>
<context>
    <name>LanguageRow</name>
    <message>
        <source>JĘZYK</source>
        <translation>LANGUAGE</translation>
    </message>
</context>
<context>
    <name>MarketFacilities</name>
    <message>
        <source>ZAKUP</source>
        <translation>BUY</translation>
    </message>
    <message>
        <source>BUD. 1</source>
        <translation>BUILD 1</translation>
    </message>
    <message>
        <source>BUD. 2</source>
        <translation>BUILD 2</translation>
    </message>
    <message>
        <source>PRZER.</source>
        <translation>PROC.</translation>
    </message>
    <message>
        <source>KOPALNIA</source>
        <translation>MINE</translation>
    </message>
    <message>
        <source>BUDUJ</source>
        <translation>BUILD</translation>
    </message>
    <message>
        <source>AUTOZAKUP</source>
        <translation>AUTO-BUY</translation>
    </message>
    <message>
        <source>ZUŻYCIE</source>
        <translation>USE</translation>
    </message>
    <message>
        <source>RACHUNEK</source>
        <translation>BILL</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>KOSZT / MIN</source>
        <translation>COST / MIN</translation>
    </message>
</context>
<context>
    <name>MarketPage</name>
    <message>
        <source>TOWAR</source>
        <translation>GOOD</translation>
    </message>
    <message>
        <source>CENA</source>
        <translation>PRICE</translation>
    </message>
    <message>
        <source>ZMIANA</source>
        <translation>CHANGE</translation>
    </message>
    <message>
        <source>STAN</source>
        <translation>STOCK</translation>
    </message>
    <message>
        <source>ŚREDNIA</source>
        <translation>AVG.</translation>
    </message>
    <message>
        <source>WYKRES 2:30</source>
        <translation>CHART 2:30</translation>
    </message>
    <message>
        <source>WYKRES 7:30</source>
        <translation>CHART 7:30</translation>
    </message>
    <message>
        <source>WYKRES 17:30</source>
        <translation>CHART 17:30</translation>
    </message>
    <message>
        <source>KUP</source>
        <translation>BUY</translation>
    </message>
    <message>
        <source>SPRZEDAJ</source>
        <translation>SELL</translation>
    </message>
    <message>
        <source>PRZETWÓRZ</source>
        <translation>PROCESS</translation>
    </message>
</context>
<context>
    <name>OptionsSheet</name>
    <message>
        <source>AUTOMATYCZNY ZAKUP</source>
        <translation>AUTOMATIC BUYING</translation>
    </message>
    <message>
        <source>AUTOMATYCZNY PRZERÓB</source>
        <translation>AUTOMATIC PROCESSING</translation>
    </message>
    <message>
        <source>AUTOBUDOWA: POZIOM 1</source>
        <translation>AUTO-BUILD: TIER 1</translation>
    </message>
    <message>
        <source>AUTOBUDOWA: POZIOM 2</source>
        <translation>AUTO-BUILD: TIER 2</translation>
    </message>
    <message>
        <source>OPCJE AUTOMATYKI</source>
        <translation>AUTOMATION OPTIONS</translation>
    </message>
    <message>
        <source>WŁĄCZONE</source>
        <translation>SWITCHED ON</translation>
    </message>
    <message>
        <source>KUPUJ, GDY KASA PONAD</source>
        <translation>BUY WHILE CASH ABOVE</translation>
    </message>
    <message>
        <source>PRZERABIAJ, GDY KASA PONAD</source>
        <translation>PROCESS WHILE CASH ABOVE</translation>
    </message>
    <message>
        <source>ANULUJ</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PauseOverlay</name>
    <message>
        <source>PAUZA</source>
        <translation>PAUSE</translation>
    </message>
    <message>
        <source>WZNÓW</source>
        <translation>RESUME</translation>
    </message>
</context>
<context>
    <name>PlantCards</name>
    <message>
        <source>ZAKŁAD %1</source>
        <translation>PLANT %1</translation>
    </message>
</context>
<context>
    <name>PlantUpgradeRow</name>
    <message>
        <source>%1 PKT</source>
        <translation>%1 PTS</translation>
    </message>
    <message>
        <source>ZAKŁAD %1</source>
        <translation>PLANT %1</translation>
    </message>
    <message>
        <source>MOC</source>
        <translation>POWER</translation>
    </message>
    <message>
        <source>SPRAWNOŚĆ</source>
        <translation>EFFICIENCY</translation>
    </message>
</context>
<context>
    <name>PriceChart</name>
    <message>
        <source>TERAZ</source>
        <translation>NOW</translation>
    </message>
</context>
<context>
    <name>QuarterlyReport</name>
    <message>
        <source>RAPORT KWARTALNY</source>
        <translation>QUARTERLY REPORT</translation>
    </message>
    <message>
        <source>KOSZTY</source>
        <translation>COSTS</translation>
    </message>
    <message>
        <source>Zakupy</source>
        <translation>Purchases</translation>
    </message>
    <message>
        <source>Przetwarzanie i kopalnie</source>
        <translation>Processing and mines</translation>
    </message>
    <message>
        <source>Odblokowania</source>
        <translation>Unlocks</translation>
    </message>
    <message>
        <source>Dostawy z kopalń</source>
        <translation>Mine deliveries</translation>
    </message>
    <message>
        <source>RAZEM</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>PRZYCHODY</source>
        <translation>INCOME</translation>
    </message>
    <message>
        <source>Rynek</source>
        <translation>Market</translation>
    </message>
    <message>
        <source>Produkty</source>
        <translation>Products</translation>
    </message>
    <message>
        <source>WYNIK</source>
        <translation>RESULT</translation>
    </message>
    <message>
        <source>RANKING FIRM</source>
        <translation>COMPANY RANKING</translation>
    </message>
    <message>
        <source>WZNÓW</source>
        <translation>RESUME</translation>
    </message>
</context>
<context>
    <name>QueueStrip</name>
    <message>
        <source>KOLEJKA</source>
        <translation>QUEUE</translation>
    </message>
</context>
<context>
    <name>SaleListSheet</name>
    <message>
        <source>LISTA SPRZEDAŻY</source>
        <translation>SALE LIST</translation>
    </message>
    <message>
        <source>ANULUJ</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>WYSTAW FAKTURĘ</source>
        <translation>ISSUE INVOICE</translation>
    </message>
</context>
<context>
    <name>SalesReport</name>
    <message>
        <source>SPRZEDAŻ KWARTAŁU</source>
        <translation>QUARTER SALES</translation>
    </message>
    <message>
        <source>TIER</source>
        <translation>TIER</translation>
    </message>
    <message>
        <source>PRODUKT</source>
        <translation>PRODUCT</translation>
    </message>
    <message>
        <source>SZT.</source>
        <translation>PCS.</translation>
    </message>
    <message>
        <source>BRAK SPRZEDAŻY</source>
        <translation>NO SALES</translation>
    </message>
    <message>
        <source>ODBIERZ NAGRODĘ</source>
        <translation>COLLECT REWARD</translation>
    </message>
    <message>
        <source>ZAMKNIJ</source>
        <translation>CLOSE</translation>
    </message>
</context>
<context>
    <name>SaveFaultBanner</name>
    <message>
        <source>Nie można zapisać gry: brak miejsca lub folder tylko do odczytu. Gra toczy się dalej i ponawia zapis.</source>
        <translation>The game cannot be saved: no space left or the folder is read-only. The game goes on and keeps trying to save.</translation>
    </message>
</context>
<context>
    <name>SettingsSheet</name>
    <message>
        <source>USTAWIENIA</source>
        <translation>SETTINGS</translation>
    </message>
    <message>
        <source>ROZMIAR TEKSTU</source>
        <translation>TEXT SIZE</translation>
    </message>
    <message>
        <source>TEKST NORMALNY</source>
        <translation>NORMAL TEXT</translation>
    </message>
    <message>
        <source>TEKST WIĘKSZY</source>
        <translation>LARGER TEXT</translation>
    </message>
    <message>
        <source>TEKST NAJWIĘKSZY</source>
        <translation>LARGEST TEXT</translation>
    </message>
    <message>
        <source>OGRANICZ RUCH</source>
        <translation>REDUCE MOTION</translation>
    </message>
    <message>
        <source>FOLDER GRY</source>
        <translation>GAME FOLDER</translation>
    </message>
    <message>
        <source>PRZENIESIENIE GRY</source>
        <translation>MOVING THE GAME</translation>
    </message>
    <message>
        <source>Eksport zapisuje całą grę w jednym pliku. Skopiuj go do tego samego folderu na innym urządzeniu i wczytaj tam.</source>
        <translation>An export writes the whole game to one file. Copy it to the same folder on another device and load it there.</translation>
    </message>
    <message>
        <source>EKSPORTUJ GRĘ</source>
        <translation>EXPORT GAME</translation>
    </message>
    <message>
        <source>WCZYTAJ GRĘ Z PLIKU</source>
        <translation>LOAD GAME FROM FILE</translation>
    </message>
    <message>
        <source>Zastąpić obecną grę grą z pliku %1? Obecnej gry nie da się potem przywrócić, jeśli jej nie wyeksportujesz.</source>
        <translation>Replace the current game with the game from the file %1? The current game cannot be brought back afterwards unless you export it.</translation>
    </message>
    <message>
        <source>WCZYTAJ</source>
        <translation>LOAD</translation>
    </message>
    <message>
        <source>ANULUJ</source>
        <translation>CANCEL</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>ZAMKNIJ</source>
        <translation>CLOSE</translation>
    </message>
</context>
<context>
    <name>StartPanel</name>
    <message>
        <source>FABRYKANT</source>
        <translation>FABRYKANT</translation>
    </message>
    <message>
        <source>KONTYNUUJ</source>
        <translation>CONTINUE</translation>
    </message>
    <message>
        <source>NOWA GRA</source>
        <translation>NEW GAME</translation>
    </message>
    <message>
        <source>Gra jest już otwarta w innym oknie. Ta kopia niczego nie zapisze: zamknij ją i wróć do tamtej.</source>
        <translation>The game is already open in another window. This copy will save nothing: close it and go back to that one.</translation>
    </message>
    <message>
        <source>Pliki zapisu, których gra nie mogła użyć, odłożono obok: %1</source>
        <translation>Save files the game could not use were set aside: %1</translation>
    </message>
</context>
<context>
    <name>TabButtonBar</name>
    <message>
        <source>PRODUKCJA</source>
        <translation>PRODUCE</translation>
    </message>
    <message>
        <source>RYNEK</source>
        <translation>MARKET</translation>
    </message>
    <message>
        <source>PRODUKTY</source>
        <translation>PRODUCTS</translation>
    </message>
    <message>
        <source>ULEPSZENIA</source>
        <translation>UPGRADES</translation>
    </message>
    <message>
        <source>FIRMY</source>
        <translation>COMPANIES</translation>
    </message>
</context>
<context>
    <name>TierRow</name>
    <message>
        <source>ODBLOKUJ: %1</source>
        <translation>UNLOCK: %1</translation>
    </message>
</context>
<context>
    <name>TierRowExpanded</name>
    <message>
        <source>SKŁADNIKI</source>
        <translation>COMPONENTS</translation>
    </message>
    <message>
        <source>KOSZT</source>
        <translation>COST</translation>
    </message>
    <message>
        <source>CENA</source>
        <translation>PRICE</translation>
    </message>
    <message>
        <source>MARŻA</source>
        <translation>MARGIN</translation>
    </message>
    <message>
        <source>CZAS SPRZEDAŻY</source>
        <translation>SALE TIME</translation>
    </message>
    <message>
        <source>KOSZT ŚR.</source>
        <translation>AVG. COST</translation>
    </message>
    <message>
        <source>KOSZT BUDOWY</source>
        <translation>BUILD COST</translation>
    </message>
    <message>
        <source>POPYT</source>
        <translation>DEMAND</translation>
    </message>
    <message>
        <source>BUDUJ</source>
        <translation>BUILD</translation>
    </message>
    <message>
        <source>SPRZEDAJ</source>
        <translation>SELL</translation>
    </message>
    <message>
        <source>SZT. %1</source>
        <translation>PCS. %1</translation>
    </message>
    <message>
        <source>CENA: %1</source>
        <translation>PRICE: %1</translation>
    </message>
    <message>
        <source>ILE</source>
        <translation>QTY</translation>
    </message>
    <message>
        <source>potrzeba %1, masz %2</source>
        <translation>need %1, have %2</translation>
    </message>
</context>
<context>
    <name>TiersPage</name>
    <message>
        <source>KOMPAKT</source>
        <translation>COMPACT</translation>
    </message>
    <message>
        <source>SORTUJ</source>
        <translation>SORT</translation>
    </message>
    <message>
        <source>ZYSK</source>
        <translation>PROFIT</translation>
    </message>
    <message>
        <source>BRAK ODKRYTYCH PRODUKTÓW

Produkt pojawia się tu, gdy wytworzysz pierwszą sztukę każdego z jego składników.</source>
        <translation>NO PRODUCTS FOUND YET

A product shows here once you have made the first unit of each of its components.</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>BANKRUCTWO</source>
        <translation>BANKRUPTCY</translation>
    </message>
    <message>
        <source>PAUZA</source>
        <translation>PAUSE</translation>
    </message>
    <message>
        <source>WZNÓW</source>
        <translation>RESUME</translation>
    </message>
    <message>
        <source>FAKTURY %1</source>
        <translation>INVOICES %1</translation>
    </message>
    <message>
        <source>USTAWIENIA</source>
        <translation>SETTINGS</translation>
    </message>
    <message>
        <source>różne</source>
        <translation>other</translation>
    </message>
    <message>
        <source>zakup</source>
        <translation>purchase</translation>
    </message>
    <message>
        <source>przetwarzanie</source>
        <translation>processing</translation>
    </message>
    <message>
        <source>odblokowanie</source>
        <translation>unlock</translation>
    </message>
    <message>
        <source>kopalnia</source>
        <translation>mine</translation>
    </message>
    <message>
        <source>ulepszenie</source>
        <translation>upgrade</translation>
    </message>
    <message>
        <source>energia</source>
        <translation>energy</translation>
    </message>
    <message>
        <source>płatność</source>
        <translation>payment</translation>
    </message>
    <message>
        <source>sprzedaż</source>
        <translation>sale</translation>
    </message>
    <message>
        <source>faktura opłacona</source>
        <translation>invoice paid</translation>
    </message>
    <message>
        <source>wpływ</source>
        <translation>income</translation>
    </message>
    <message>
        <source>HISTORIA FIRMY</source>
        <translation>COMPANY HISTORY</translation>
    </message>
</context>
<context>
    <name>UnlockDialog</name>
    <message>
        <source>ODBLOKUJ PRODUKT</source>
        <translation>UNLOCK PRODUCT</translation>
    </message>
    <message>
        <source>ANULUJ</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>ODBLOKUJ</source>
        <translation>UNLOCK</translation>
    </message>
    <message>
        <source>CENA: %1</source>
        <translation>PRICE: %1</translation>
    </message>
</context>
<context>
    <name>UpgradePage</name>
    <message>
        <source>ULEPSZENIA</source>
        <translation>UPGRADES</translation>
    </message>
    <message>
        <source>PUNKTY ULEPSZEŃ</source>
        <translation>UPGRADE POINTS</translation>
    </message>
    <message>
        <source>GOTÓWKA NA CENY</source>
        <translation>CASH FOR PRICES</translation>
    </message>
    <message>
        <source>AUTO-ZAKUP</source>
        <translation>AUTO-BUY</translation>
    </message>
    <message>
        <source>AUTO-PRZETWARZANIE</source>
        <translation>AUTO-PROCESSING</translation>
    </message>
    <message>
        <source>AUTO-BUDOWA TIER 1</source>
        <translation>AUTO-BUILD TIER 1</translation>
    </message>
    <message>
        <source>AUTO-BUDOWA TIER 2</source>
        <translation>AUTO-BUILD TIER 2</translation>
    </message>
    <message>
        <source>ZAKŁADY PRZETWÓRCZE</source>
        <translation>PROCESSING PLANTS</translation>
    </message>
</context>
<context>
    <name>UpgradeRow</name>
    <message>
        <source>LVL. %1</source>
        <translation>LVL. %1</translation>
    </message>
    <message>
        <source>OPCJE AUTOMATYKI</source>
        <translation>AUTOMATION OPTIONS</translation>
    </message>
    <message>
        <source>%1 PKT</source>
        <translation>%1 PTS</translation>
    </message>
</context>
<context>
    <name>WorkSignal</name>
    <message>
        <source>Gotowe: %1</source>
        <translation>Done: %1</translation>
    </message>
    <message>
        <source>Faktura opłacona: +%1</source>
        <translation>Invoice paid: +%1</translation>
    </message>
    <message>
        <source>Kopalnia: +1 %1</source>
        <translation>Mine: +1 %1</translation>
    </message>
</context>
<context>
    <name>core</name>
    <message>
        <source>żelazo </source>
        <translation>iron</translation>
    </message>
    <message>
        <source>miedź </source>
        <translation>copper</translation>
    </message>
    <message>
        <source>aluminium </source>
        <translation>aluminium</translation>
    </message>
    <message>
        <source>magnes </source>
        <translation>magnet</translation>
    </message>
    <message>
        <source>plastik </source>
        <translation>plastic</translation>
    </message>
    <message>
        <source>guma </source>
        <translation>rubber</translation>
    </message>
    <message>
        <source>środki chemiczne </source>
        <translation>chemicals</translation>
    </message>
    <message>
        <source>drewno </source>
        <translation>wood</translation>
    </message>
    <message>
        <source>cement </source>
        <translation>cement</translation>
    </message>
    <message>
        <source>szkło </source>
        <translation>glass</translation>
    </message>
    <message>
        <source>tkanina </source>
        <translation>fabric</translation>
    </message>
    <message>
        <source>x1 </source>
        <translation>x1</translation>
    </message>
    <message>
        <source>x2 </source>
        <translation>x2</translation>
    </message>
    <message>
        <source>x3 </source>
        <translation>x3</translation>
    </message>
    <message>
        <source>x4 </source>
        <translation>x4</translation>
    </message>
    <message>
        <source>x5 </source>
        <translation>x5</translation>
    </message>
    <message>
        <source>śrubki </source>
        <translation>screws</translation>
    </message>
    <message>
        <source>narzędzia </source>
        <translation>tools</translation>
    </message>
    <message>
        <source>klej </source>
        <translation>glue</translation>
    </message>
    <message>
        <source>puszka </source>
        <translation>tin can</translation>
    </message>
    <message>
        <source>drut </source>
        <translation>wire</translation>
    </message>
    <message>
        <source>żarówka </source>
        <translation>light bulb</translation>
    </message>
    <message>
        <source>uszczelka </source>
        <translation>gasket</translation>
    </message>
    <message>
        <source>wąż </source>
        <translation>hose</translation>
    </message>
    <message>
        <source>opona </source>
        <translation>tyre</translation>
    </message>
    <message>
        <source>bateria </source>
        <translation>battery</translation>
    </message>
    <message>
        <source>drabina </source>
        <translation>ladder</translation>
    </message>
    <message>
        <source>spadochron </source>
        <translation>parachute</translation>
    </message>
    <message>
        <source>folia </source>
        <translation>foil</translation>
    </message>
    <message>
        <source>soczewka </source>
        <translation>lens</translation>
    </message>
    <message>
        <source>lina </source>
        <translation>rope</translation>
    </message>
    <message>
        <source>rurki </source>
        <translation>tubes</translation>
    </message>
    <message>
        <source>sklejka </source>
        <translation>plywood</translation>
    </message>
    <message>
        <source>sprężyna </source>
        <translation>spring</translation>
    </message>
    <message>
        <source>zawór </source>
        <translation>valve</translation>
    </message>
    <message>
        <source>kabel </source>
        <translation>cable</translation>
    </message>
    <message>
        <source>duct tape </source>
        <translation>duct tape</translation>
    </message>
    <message>
        <source>farba </source>
        <translation>paint</translation>
    </message>
    <message>
        <source>bezpieczniki </source>
        <translation>fuses</translation>
    </message>
    <message>
        <source>ławka </source>
        <translation>bench</translation>
    </message>
    <message>
        <source>fotel komputerowy </source>
        <translation>office chair</translation>
    </message>
    <message>
        <source>koło </source>
        <translation>wheel</translation>
    </message>
    <message>
        <source>huśtawka </source>
        <translation>swing</translation>
    </message>
    <message>
        <source>kran </source>
        <translation>tap</translation>
    </message>
    <message>
        <source>okulary </source>
        <translation>glasses</translation>
    </message>
    <message>
        <source>kaloryfer </source>
        <translation>radiator</translation>
    </message>
    <message>
        <source>stolik </source>
        <translation>small table</translation>
    </message>
    <message>
        <source>okno </source>
        <translation>window</translation>
    </message>
    <message>
        <source>drzwi </source>
        <translation>door</translation>
    </message>
    <message>
        <source>domek drew </source>
        <translation>wooden hut</translation>
    </message>
    <message>
        <source>rusztowania </source>
        <translation>scaffolding</translation>
    </message>
    <message>
        <source>wanna </source>
        <translation>bathtub</translation>
    </message>
    <message>
        <source>skrzynka bezpiezników </source>
        <translation>fuse box</translation>
    </message>
    <message>
        <source>radio odbiornik </source>
        <translation>radio</translation>
    </message>
    <message>
        <source>słuchawki douszne </source>
        <translation>earphones</translation>
    </message>
    <message>
        <source>układ elektroniczny </source>
        <translation>circuit board</translation>
    </message>
    <message>
        <source>czajnik elektryczny </source>
        <translation>electric kettle</translation>
    </message>
    <message>
        <source>układ elektryczny </source>
        <translation>wiring</translation>
    </message>
    <message>
        <source>lampka nocna </source>
        <translation>night lamp</translation>
    </message>
    <message>
        <source>reflektor </source>
        <translation>floodlight</translation>
    </message>
    <message>
        <source>głośnik </source>
        <translation>loudspeaker</translation>
    </message>
    <message>
        <source>wózek sklepowy </source>
        <translation>shopping trolley</translation>
    </message>
    <message>
        <source>piłkarzyki </source>
        <translation>table football</translation>
    </message>
    <message>
        <source>kino domowe </source>
        <translation>home cinema</translation>
    </message>
    <message>
        <source>pilot </source>
        <translation>remote control</translation>
    </message>
    <message>
        <source>układ elektroniczny 2 </source>
        <translation>circuit board 2</translation>
    </message>
    <message>
        <source>wyświetlacz LCD </source>
        <translation>LCD display</translation>
    </message>
    <message>
        <source>odtwarzacz DVD </source>
        <translation>DVD player</translation>
    </message>
    <message>
        <source>bak na paliwo </source>
        <translation>fuel tank</translation>
    </message>
    <message>
        <source>prosty silnik </source>
        <translation>simple motor</translation>
    </message>
    <message>
        <source>kosiarka </source>
        <translation>lawnmower</translation>
    </message>
    <message>
        <source>radio samochodowe </source>
        <translation>car radio</translation>
    </message>
    <message>
        <source>akumulator </source>
        <translation>car battery</translation>
    </message>
    <message>
        <source>pralka </source>
        <translation>washing machine</translation>
    </message>
    <message>
        <source>bramka </source>
        <translation>goal</translation>
    </message>
    <message>
        <source>kamera </source>
        <translation>camera</translation>
    </message>
    <message>
        <source>orbitrek </source>
        <translation>cross trainer</translation>
    </message>
    <message>
        <source>samochód 1 </source>
        <translation>car 1</translation>
    </message>
    <message>
        <source>deska rozdzielcza </source>
        <translation>dashboard</translation>
    </message>
    <message>
        <source>pasy bezpieczenstwa </source>
        <translation>seat belts</translation>
    </message>
    <message>
        <source>chłodnica </source>
        <translation>car radiator</translation>
    </message>
    <message>
        <source>poduszka powietrzna </source>
        <translation>airbag</translation>
    </message>
    <message>
        <source>szafka łazienkowa </source>
        <translation>bathroom cabinet</translation>
    </message>
    <message>
        <source>fotel samochodowy </source>
        <translation>car seat</translation>
    </message>
    <message>
        <source>hamulce </source>
        <translation>brakes</translation>
    </message>
    <message>
        <source>wycieraczka samochodowa </source>
        <translation>windscreen wiper</translation>
    </message>
    <message>
        <source>pompa </source>
        <translation>pump</translation>
    </message>
    <message>
        <source>wiertarka </source>
        <translation>drill</translation>
    </message>
    <message>
        <source>czujnik </source>
        <translation>sensor</translation>
    </message>
    <message>
        <source>silnik samochodowy </source>
        <translation>car engine</translation>
    </message>
    <message>
        <source>łazienka </source>
        <translation>bathroom</translation>
    </message>
    <message>
        <source>smartphone </source>
        <translation>smartphone</translation>
    </message>
    <message>
        <source>led tv </source>
        <translation>LED TV</translation>
    </message>
    <message>
        <source>laptop </source>
        <translation>laptop</translation>
    </message>
    <message>
        <source>prosta kamera </source>
        <translation>simple camera</translation>
    </message>
    <message>
        <source>zestaw monitoringu </source>
        <translation>CCTV kit</translation>
    </message>
    <message>
        <source>dron </source>
        <translation>drone</translation>
    </message>
    <message>
        <source>transformator </source>
        <translation>transformer</translation>
    </message>
    <message>
        <source>słup energetyczny </source>
        <translation>power pylon</translation>
    </message>
    <message>
        <source>quad </source>
        <translation>quad bike</translation>
    </message>
    <message>
        <source>siłownik hydrauliczny </source>
        <translation>hydraulic cylinder</translation>
    </message>
    <message>
        <source>latarnia </source>
        <translation>street lamp</translation>
    </message>
    <message>
        <source>sygnalizator świetlny </source>
        <translation>traffic light</translation>
    </message>
    <message>
        <source>jezdnia </source>
        <translation>roadway</translation>
    </message>
    <message>
        <source>skrzyzowanie </source>
        <translation>crossroads</translation>
    </message>
    <message>
        <source>Deski</source>
        <translation>Boards</translation>
    </message>
    <message>
        <source>Elementy drewniane</source>
        <translation>Wooden parts</translation>
    </message>
    <message>
        <source>Tektura</source>
        <translation>Cardboard</translation>
    </message>
    <message>
        <source>Żelazo</source>
        <translation>Iron</translation>
    </message>
    <message>
        <source>Miedź</source>
        <translation>Copper</translation>
    </message>
    <message>
        <source>Aluminium</source>
        <translation>Aluminium</translation>
    </message>
    <message>
        <source>Magnes</source>
        <translation>Magnet</translation>
    </message>
    <message>
        <source>Plastik</source>
        <translation>Plastic</translation>
    </message>
    <message>
        <source>Guma</source>
        <translation>Rubber</translation>
    </message>
    <message>
        <source>Środki chemiczne</source>
        <translation>Chemicals</translation>
    </message>
    <message>
        <source>Tworzywo sztuczne</source>
        <translation>Synthetic resin</translation>
    </message>
    <message>
        <source>Cement</source>
        <translation>Cement</translation>
    </message>
    <message>
        <source>Szkło</source>
        <translation>Glass</translation>
    </message>
    <message>
        <source>Ceramika</source>
        <translation>Ceramics</translation>
    </message>
    <message>
        <source>Skóra</source>
        <translation>Leather</translation>
    </message>
    <message>
        <source>Tkaniny</source>
        <translation>Fabrics</translation>
    </message>
    <message>
        <source>drewno</source>
        <translation>wood</translation>
    </message>
    <message>
        <source>rudy metali</source>
        <translation>metal ores</translation>
    </message>
    <message>
        <source>chemikalia</source>
        <translation>chemicals</translation>
    </message>
    <message>
        <source>sypkie materiały</source>
        <translation>bulk materials</translation>
    </message>
    <message>
        <source>tekstylia</source>
        <translation>textiles</translation>
    </message>
    <message>
        <source>ZAPISANA GRA</source>
        <translation>SAVED GAME</translation>
    </message>
    <message>
        <source>czas gry: %1</source>
        <translation>time: %1</translation>
    </message>
    <message>
        <source>BANKRUCTWO</source>
        <translation>BANKRUPTCY</translation>
    </message>
    <message>
        <source>OFERTA</source>
        <translation>OFFER</translation>
    </message>
    <message>
        <source>Do zakończenia sesji: %1</source>
        <translation>Session ends in: %1</translation>
    </message>
    <message>
        <source>Start sesji za: %1</source>
        <translation>Session starts in: %1</translation>
    </message>
    <message>
        <source>Sesja zakończona. Rozliczanie: %1</source>
        <translation>Closed. Settling: %1</translation>
    </message>
    <message>
        <source>KOPALNIA: NIEDOSTĘPNA</source>
        <translation>MINE: NOT AVAILABLE</translation>
    </message>
    <message>
        <source>BUDUJ</source>
        <translation>BUILD</translation>
    </message>
    <message>
        <source>KOPALNIA: BRAK</source>
        <translation>MINE: NONE</translation>
    </message>
    <message>
        <source>KOPALNIA: POZ. %1 Z %2</source>
        <translation>MINE: LVL %1 OF %2</translation>
    </message>
    <message>
        <source>POZ. MAKS.</source>
        <translation>MAX LEVEL</translation>
    </message>
    <message>
        <source>BUDUJ POZ. %1 · %2</source>
        <translation>BUILD LVL %1 · %2</translation>
    </message>
    <message>
        <source>PRZERWA W HANDLU</source>
        <translation>TRADING BREAK</translation>
    </message>
    <message>
        <source>TRWA ROZLICZENIE</source>
        <translation>SETTLING</translation>
    </message>
    <message>
        <source>BRAK TOWARU</source>
        <translation>OUT OF STOCK</translation>
    </message>
    <message>
        <source>KUP ZAKŁAD W ULEPSZENIACH</source>
        <translation>BUY A PLANT IN UPGRADES</translation>
    </message>
    <message>
        <source>ZAKŁADY ZAJĘTE</source>
        <translation>PLANTS BUSY</translation>
    </message>
    <message>
        <source>KOLEJKA PEŁNA</source>
        <translation>QUEUE FULL</translation>
    </message>
    <message>
        <source>KOLEJKA PUSTA</source>
        <translation>QUEUE EMPTY</translation>
    </message>
    <message>
        <source>NAJPIERW KUP SUROWIEC</source>
        <translation>BUY A RAW MATERIAL FIRST</translation>
    </message>
    <message>
        <source>KUP MOC ZAKŁADU 2 W ULEPSZENIACH</source>
        <translation>BUY PLANT 2 POWER IN UPGRADES</translation>
    </message>
    <message>
        <source>BRAKUJE %1</source>
        <translation>MISSING: %1</translation>
    </message>
    <message>
        <source>WARTOŚĆ: %1</source>
        <translation>VALUE: %1</translation>
    </message>
    <message>
        <source>ILOŚĆ PRODUKTóW: %1</source>
        <translation>PRODUCTS: %1</translation>
    </message>
    <message>
        <source>TWOJA FIRMA</source>
        <translation>YOUR COMPANY</translation>
    </message>
    <message>
        <source>ODKRYTO NOWE PRODUKTY</source>
        <translation>NEW PRODUCTS FOUND</translation>
    </message>
    <message>
        <source>Buy %1 %2.</source>
        <translation>Buy %1 %2.</translation>
    </message>
    <message>
        <source>Process %1 %2.</source>
        <translation>Process %1 %2.</translation>
    </message>
    <message>
        <source>Unlock %1.</source>
        <translation>Unlock %1.</translation>
    </message>
    <message>
        <source>Build %1 %2.</source>
        <translation>Build %1 %2.</translation>
    </message>
    <message>
        <source>Sell %1 %2.</source>
        <translation>Sell %1 %2.</translation>
    </message>
    <message>
        <source>All challenges completed.</source>
        <translation>All challenges completed.</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>completed</translation>
    </message>
    <message>
        <source>Unlock Reward Tier I: 3 Upgrade Points</source>
        <translation>Unlock Reward Tier I: 3 Upgrade Points</translation>
    </message>
    <message>
        <source>Unlock Reward Tier II: 6 Upgrade Points</source>
        <translation>Unlock Reward Tier II: 6 Upgrade Points</translation>
    </message>
    <message>
        <source>Unlock Reward Tier III: 9 Upgrade Points</source>
        <translation>Unlock Reward Tier III: 9 Upgrade Points</translation>
    </message>
    <message>
        <source>Unlock Reward Tier IV: 12 Upgrade Points</source>
        <translation>Unlock Reward Tier IV: 12 Upgrade Points</translation>
    </message>
    <message>
        <source>Unlock Reward Tier V: 15 Upgrade Points</source>
        <translation>Unlock Reward Tier V: 15 Upgrade Points</translation>
    </message>
    <message>
        <source>Unlock Reward Tier VI: 20 Upgrade Points</source>
        <translation>Unlock Reward Tier VI: 20 Upgrade Points</translation>
    </message>
    <message>
        <source>%1 build %2 times. Reward: %3 Upgrade Point</source>
        <translation>%1 built %2 times. Reward: %3 Upgrade Points</translation>
    </message>
    <message>
        <source>Raw material bought %1 times. Reward: %2 Upgrade Point</source>
        <translation>Raw materials bought %1 times. Reward: %2 Upgrade Points</translation>
    </message>
    <message>
        <source>%1 bought %2 times. Reward: %3 Upgrade Point</source>
        <translation>%1 bought %2 times. Reward: %3 Upgrade Points</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n/a</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>idle</translation>
    </message>
    <message>
        <source>working</source>
        <translation>working</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>IDLE</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Turn On</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Shut Down</translation>
    </message>
    <message>
        <source>MAX</source>
        <translation>MAX</translation>
    </message>
    <message>
        <source>LVL. %1</source>
        <translation>LVL. %1</translation>
    </message>
    <message>
        <source>UPGRADE %1</source>
        <translation>UPGRADE %1</translation>
    </message>
    <message>
        <source>very cheap -1</source>
        <translation>very cheap -1</translation>
    </message>
    <message>
        <source>very cheap</source>
        <translation>very cheap</translation>
    </message>
    <message>
        <source>cheap -2</source>
        <translation>cheap -2</translation>
    </message>
    <message>
        <source>cheap -1</source>
        <translation>cheap -1</translation>
    </message>
    <message>
        <source>cheap</source>
        <translation>cheap</translation>
    </message>
    <message>
        <source>low -2</source>
        <translation>low -2</translation>
    </message>
    <message>
        <source>low -1</source>
        <translation>low -1</translation>
    </message>
    <message>
        <source>low</source>
        <translation>low</translation>
    </message>
    <message>
        <source>normal -2</source>
        <translation>normal -2</translation>
    </message>
    <message>
        <source>normal -1</source>
        <translation>normal -1</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>normal +1</source>
        <translation>normal +1</translation>
    </message>
    <message>
        <source>normal +2</source>
        <translation>normal +2</translation>
    </message>
    <message>
        <source>,medium</source>
        <translation>medium</translation>
    </message>
    <message>
        <source>medium +1</source>
        <translation>medium +1</translation>
    </message>
    <message>
        <source>medium +2</source>
        <translation>medium +2</translation>
    </message>
    <message>
        <source>high</source>
        <translation>high</translation>
    </message>
    <message>
        <source>high +1</source>
        <translation>high +1</translation>
    </message>
    <message>
        <source>high +2</source>
        <translation>high +2</translation>
    </message>
    <message>
        <source>very high</source>
        <translation>very high</translation>
    </message>
    <message>
        <source>very high +1</source>
        <translation>very high +1</translation>
    </message>
    <message>
        <source>Brak gotowego: %1. Na RYNKU kup surowiec i PRZETWÓRZ go.</source>
        <translation>No %1 ready. On the MARKET buy the raw material and PROCESS it.</translation>
    </message>
    <message>
        <source>Brak gotowego: %1. Najpierw go zbuduj.</source>
        <translation>No %1 ready. Build it first.</translation>
    </message>
    <message>
        <source>rynek</source>
        <translation>market</translation>
    </message>
    <message>
        <source>budowa</source>
        <translation>build</translation>
    </message>
    <message>
        <source>FIRMA %1</source>
        <translation>COMPANY %1</translation>
    </message>
    <message>
        <source>BRAK NA STANIE</source>
        <translation>NONE IN STOCK</translation>
    </message>
</context>
</TS>
