<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AppSettings</name>
    <message>
        <source>Nie można utworzyć folderu %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gra zapisana w pliku %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eksport nie powiódł się: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie ma takiego pliku w folderze eksportu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wczytano grę z pliku %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie wczytano: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BasicProductionPage</name>
    <message>
        <source>PRODUKCJA PODSTAWOWA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WYBIERZ SUROWIEC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CENA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KUP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GOTOWE %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRZYSPIESZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ODBIERZ +%1 PKT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChallengeCard</name>
    <message>
        <source>WYZWANIE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+%1 PKT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NASTĘPNY CEL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChallengeStrip</name>
    <message>
        <source>WYZWANIE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ODBIERZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CEL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CompactTierRow</name>
    <message>
        <source>BUDUJ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPRZEDAJ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ODBLOKUJ: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brak: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CompaniesPage</name>
    <message>
        <source>FIRMY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPRZEDAŻ KWARTAŁU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RANKING: SPRZEDANE PRODUKTY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SZT.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WYNIK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CycleIndicator</name>
    <message>
        <source>%1/szt.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EnergyMeter</name>
    <message>
        <source>ENERGIA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZUŻYCIE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POBÓR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RACHUNEK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KOSZT / MIN</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameHost</name>
    <message>
        <source>gra nie działa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie można zapisać pliku %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to nie jest eksport gry Fabrykant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie można odczytać pliku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plik pochodzi z nowszej wersji gry; najpierw ją zaktualizuj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plik jest uszkodzony</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistorySheet</name>
    <message>
        <source>Zakupy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przetwarzanie i kopalnie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odblokowania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dostawy z kopalń</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ulepszenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inne koszty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprzedaż materiałów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprzedaż produktów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inne przychody</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HISTORIA FIRMY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OSTATNIA MINUTA GRY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SALDO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAŁA GRA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GODZINA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 MIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TERAZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KWARTAŁY (100 s GRY)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KW.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRZYCHODY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KOSZTY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WYNIK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KWARTAŁ %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POZIOM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZBUD.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPRZED.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RYNEK OD POCZĄTKU GRY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOWAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KUP.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WYDANO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPRZ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZAROB.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InvoiceDetail</name>
    <message>
        <source>RAZEM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WZNÓW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAKTURA NR %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InvoiceDetails</name>
    <message>
        <source>PRODUKT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CENA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOWAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZAKUP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZYSK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InvoiceRow</name>
    <message>
        <source>RAPORT KWARTALNY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NR %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NR %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energia za %1 s gry</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InvoiceSheet</name>
    <message>
        <source>FAKTURY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAUZA — WZNÓW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BRAK FAKTUR</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageRow</name>
    <message>
        <source>JĘZYK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarketFacilities</name>
    <message>
        <source>ZAKUP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BUD. 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BUD. 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRZER.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KOPALNIA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BUDUJ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUTOZAKUP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZUŻYCIE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RACHUNEK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KOSZT / MIN</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarketPage</name>
    <message>
        <source>TOWAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CENA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZMIANA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ŚREDNIA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WYKRES 2:30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WYKRES 7:30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WYKRES 17:30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KUP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPRZEDAJ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRZETWÓRZ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsSheet</name>
    <message>
        <source>AUTOMATYCZNY ZAKUP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUTOMATYCZNY PRZERÓB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUTOBUDOWA: POZIOM 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUTOBUDOWA: POZIOM 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPCJE AUTOMATYKI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WŁĄCZONE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KUPUJ, GDY KASA PONAD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRZERABIAJ, GDY KASA PONAD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ANULUJ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PauseOverlay</name>
    <message>
        <source>PAUZA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WZNÓW</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlantCards</name>
    <message>
        <source>ZAKŁAD %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlantUpgradeRow</name>
    <message>
        <source>%1 PKT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZAKŁAD %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MOC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPRAWNOŚĆ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PriceChart</name>
    <message>
        <source>TERAZ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuarterlyReport</name>
    <message>
        <source>RAPORT KWARTALNY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KOSZTY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zakupy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przetwarzanie i kopalnie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odblokowania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dostawy z kopalń</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAZEM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRZYCHODY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rynek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Produkty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WYNIK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RANKING FIRM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WZNÓW</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QueueStrip</name>
    <message>
        <source>KOLEJKA</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaleListSheet</name>
    <message>
        <source>LISTA SPRZEDAŻY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ANULUJ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WYSTAW FAKTURĘ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SalesReport</name>
    <message>
        <source>SPRZEDAŻ KWARTAŁU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRODUKT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SZT.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BRAK SPRZEDAŻY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ODBIERZ NAGRODĘ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZAMKNIJ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveFaultBanner</name>
    <message>
        <source>Nie można zapisać gry: brak miejsca lub folder tylko do odczytu. Gra toczy się dalej i ponawia zapis.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsSheet</name>
    <message>
        <source>USTAWIENIA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ROZMIAR TEKSTU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TEKST NORMALNY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TEKST WIĘKSZY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TEKST NAJWIĘKSZY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OGRANICZ RUCH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FOLDER GRY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRZENIESIENIE GRY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eksport zapisuje całą grę w jednym pliku. Skopiuj go do tego samego folderu na innym urządzeniu i wczytaj tam.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EKSPORTUJ GRĘ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WCZYTAJ GRĘ Z PLIKU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zastąpić obecną grę grą z pliku %1? Obecnej gry nie da się potem przywrócić, jeśli jej nie wyeksportujesz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WCZYTAJ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ANULUJ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>ZAMKNIJ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartPanel</name>
    <message>
        <source>FABRYKANT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KONTYNUUJ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOWA GRA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gra jest już otwarta w innym oknie. Ta kopia niczego nie zapisze: zamknij ją i wróć do tamtej.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pliki zapisu, których gra nie mogła użyć, odłożono obok: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TabButtonBar</name>
    <message>
        <source>PRODUKCJA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RYNEK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRODUKTY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ULEPSZENIA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FIRMY</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TierRow</name>
    <message>
        <source>ODBLOKUJ: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TierRowExpanded</name>
    <message>
        <source>SKŁADNIKI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KOSZT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CENA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MARŻA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CZAS SPRZEDAŻY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KOSZT ŚR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KOSZT BUDOWY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POPYT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BUDUJ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPRZEDAJ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SZT. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CENA: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>potrzeba %1, masz %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TiersPage</name>
    <message>
        <source>KOMPAKT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SORTUJ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZYSK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BRAK ODKRYTYCH PRODUKTÓW

Produkt pojawia się tu, gdy wytworzysz pierwszą sztukę każdego z jego składników.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>BANKRUCTWO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAUZA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WZNÓW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAKTURY %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USTAWIENIA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>różne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zakup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>przetwarzanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odblokowanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kopalnia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ulepszenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>energia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>płatność</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sprzedaż</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>faktura opłacona</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wpływ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HISTORIA FIRMY</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnlockDialog</name>
    <message>
        <source>ODBLOKUJ PRODUKT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ANULUJ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ODBLOKUJ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CENA: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpgradePage</name>
    <message>
        <source>ULEPSZENIA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PUNKTY ULEPSZEŃ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GOTÓWKA NA CENY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUTO-ZAKUP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUTO-PRZETWARZANIE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUTO-BUDOWA TIER 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUTO-BUDOWA TIER 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZAKŁADY PRZETWÓRCZE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpgradeRow</name>
    <message>
        <source>LVL. %1</source>
        <translation>POZ. %1</translation>
    </message>
    <message>
        <source>OPCJE AUTOMATYKI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 PKT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkSignal</name>
    <message>
        <source>Gotowe: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faktura opłacona: +%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopalnia: +1 %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>core</name>
    <message>
        <source>żelazo </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>miedź </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aluminium </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>magnes </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plastik </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>guma </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>środki chemiczne </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>drewno </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cement </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>szkło </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tkanina </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x2 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x3 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x4 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x5 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>śrubki </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>narzędzia </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>klej </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>puszka </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>drut </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>żarówka </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uszczelka </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wąż </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opona </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bateria </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>drabina </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spadochron </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>folia </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>soczewka </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lina </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rurki </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sklejka </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sprężyna </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zawór </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kabel </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>duct tape </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>farba </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bezpieczniki </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ławka </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fotel komputerowy </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>koło </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>huśtawka </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kran </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>okulary </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kaloryfer </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stolik </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>okno </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>drzwi </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>domek drew </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rusztowania </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wanna </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skrzynka bezpiezników </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>radio odbiornik </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>słuchawki douszne </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>układ elektroniczny </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>czajnik elektryczny </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>układ elektryczny </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lampka nocna </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reflektor </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>głośnik </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wózek sklepowy </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>piłkarzyki </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kino domowe </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pilot </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>układ elektroniczny 2 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wyświetlacz LCD </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odtwarzacz DVD </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bak na paliwo </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prosty silnik </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kosiarka </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>radio samochodowe </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>akumulator </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pralka </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bramka </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kamera </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orbitrek </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>samochód 1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deska rozdzielcza </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pasy bezpieczenstwa </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chłodnica </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>poduszka powietrzna </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>szafka łazienkowa </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fotel samochodowy </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hamulce </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wycieraczka samochodowa </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pompa </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wiertarka </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>czujnik </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>silnik samochodowy </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>łazienka </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>smartphone </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>led tv </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>laptop </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prosta kamera </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zestaw monitoringu </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dron </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>transformator </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>słup energetyczny </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quad </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>siłownik hydrauliczny </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>latarnia </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sygnalizator świetlny </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jezdnia </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skrzyzowanie </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deski</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elementy drewniane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tektura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Żelazo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miedź</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aluminium</source>
        <translation>Aluminium</translation>
    </message>
    <message>
        <source>Magnes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plastik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Środki chemiczne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tworzywo sztuczne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cement</source>
        <translation>Cement</translation>
    </message>
    <message>
        <source>Szkło</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ceramika</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skóra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tkaniny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>drewno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rudy metali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chemikalia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sypkie materiały</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tekstylia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZAPISANA GRA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>czas gry: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BANKRUCTWO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFERTA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do zakończenia sesji: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start sesji za: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sesja zakończona. Rozliczanie: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KOPALNIA: NIEDOSTĘPNA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BUDUJ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KOPALNIA: BRAK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KOPALNIA: POZ. %1 Z %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POZ. MAKS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BUDUJ POZ. %1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRZERWA W HANDLU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TRWA ROZLICZENIE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BRAK TOWARU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KUP ZAKŁAD W ULEPSZENIACH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZAKŁADY ZAJĘTE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KOLEJKA PEŁNA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KOLEJKA PUSTA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAJPIERW KUP SUROWIEC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KUP MOC ZAKŁADU 2 W ULEPSZENIACH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BRAKUJE %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARTOŚĆ: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ILOŚĆ PRODUKTóW: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TWOJA FIRMA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ODKRYTO NOWE PRODUKTY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy %1 %2.</source>
        <translation>Kup %2: %1 szt.</translation>
    </message>
    <message>
        <source>Process %1 %2.</source>
        <translation>Przetwórz %2: %1 szt.</translation>
    </message>
    <message>
        <source>Unlock %1.</source>
        <translation>Odblokuj: %1.</translation>
    </message>
    <message>
        <source>Build %1 %2.</source>
        <translation>Zbuduj %2: %1 szt.</translation>
    </message>
    <message>
        <source>Sell %1 %2.</source>
        <translation>Sprzedaj %2: %1 szt.</translation>
    </message>
    <message>
        <source>All challenges completed.</source>
        <translation>Wszystkie wyzwania ukończone.</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>ukończone</translation>
    </message>
    <message>
        <source>Unlock Reward Tier I: 3 Upgrade Points</source>
        <translation>Nagroda za odblokowanie poziomu I: 3 punkty ulepszeń</translation>
    </message>
    <message>
        <source>Unlock Reward Tier II: 6 Upgrade Points</source>
        <translation>Nagroda za odblokowanie poziomu II: 6 punktów ulepszeń</translation>
    </message>
    <message>
        <source>Unlock Reward Tier III: 9 Upgrade Points</source>
        <translation>Nagroda za odblokowanie poziomu III: 9 punktów ulepszeń</translation>
    </message>
    <message>
        <source>Unlock Reward Tier IV: 12 Upgrade Points</source>
        <translation>Nagroda za odblokowanie poziomu IV: 12 punktów ulepszeń</translation>
    </message>
    <message>
        <source>Unlock Reward Tier V: 15 Upgrade Points</source>
        <translation>Nagroda za odblokowanie poziomu V: 15 punktów ulepszeń</translation>
    </message>
    <message>
        <source>Unlock Reward Tier VI: 20 Upgrade Points</source>
        <translation>Nagroda za odblokowanie poziomu VI: 20 punktów ulepszeń</translation>
    </message>
    <message>
        <source>%1 build %2 times. Reward: %3 Upgrade Point</source>
        <translation>%1: zbudowano %2 razy. Nagroda: %3 pkt ulepszeń</translation>
    </message>
    <message>
        <source>Raw material bought %1 times. Reward: %2 Upgrade Point</source>
        <translation>Surowce kupione %1 razy. Nagroda: %2 pkt ulepszeń</translation>
    </message>
    <message>
        <source>%1 bought %2 times. Reward: %3 Upgrade Point</source>
        <translation>%1: kupiono %2 razy. Nagroda: %3 pkt ulepszeń</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>wolny</translation>
    </message>
    <message>
        <source>working</source>
        <translation>pracuje</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>BRAK</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>WYŁ.</translation>
    </message>
    <message>
        <source>IDLE</source>
        <translation>CZEKA</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>MAX</source>
        <translation>MAKS.</translation>
    </message>
    <message>
        <source>LVL. %1</source>
        <translation>POZ. %1</translation>
    </message>
    <message>
        <source>UPGRADE %1</source>
        <translation>ULEPSZ %1</translation>
    </message>
    <message>
        <source>very cheap -1</source>
        <translation>bardzo tanio -1</translation>
    </message>
    <message>
        <source>very cheap</source>
        <translation>bardzo tanio</translation>
    </message>
    <message>
        <source>cheap -2</source>
        <translation>tanio -2</translation>
    </message>
    <message>
        <source>cheap -1</source>
        <translation>tanio -1</translation>
    </message>
    <message>
        <source>cheap</source>
        <translation>tanio</translation>
    </message>
    <message>
        <source>low -2</source>
        <translation>nisko -2</translation>
    </message>
    <message>
        <source>low -1</source>
        <translation>nisko -1</translation>
    </message>
    <message>
        <source>low</source>
        <translation>nisko</translation>
    </message>
    <message>
        <source>normal -2</source>
        <translation>normalnie -2</translation>
    </message>
    <message>
        <source>normal -1</source>
        <translation>normalnie -1</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normalnie</translation>
    </message>
    <message>
        <source>normal +1</source>
        <translation>normalnie +1</translation>
    </message>
    <message>
        <source>normal +2</source>
        <translation>normalnie +2</translation>
    </message>
    <message>
        <source>,medium</source>
        <translation>średnio</translation>
    </message>
    <message>
        <source>medium +1</source>
        <translation>średnio +1</translation>
    </message>
    <message>
        <source>medium +2</source>
        <translation>średnio +2</translation>
    </message>
    <message>
        <source>high</source>
        <translation>wysoko</translation>
    </message>
    <message>
        <source>high +1</source>
        <translation>wysoko +1</translation>
    </message>
    <message>
        <source>high +2</source>
        <translation>wysoko +2</translation>
    </message>
    <message>
        <source>very high</source>
        <translation>bardzo wysoko</translation>
    </message>
    <message>
        <source>very high +1</source>
        <translation>bardzo wysoko +1</translation>
    </message>
    <message>
        <source>Brak gotowego: %1. Na RYNKU kup surowiec i PRZETWÓRZ go.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brak gotowego: %1. Najpierw go zbuduj.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rynek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>budowa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FIRMA %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BRAK NA STANIE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
