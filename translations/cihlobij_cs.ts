<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>BeznySoubor</name>
    <message>
        <source>neni to bezny soubor</source>
        <translation>není to běžný soubor</translation>
    </message>
    <message>
        <source>je to symbolický odkaz, ne soubor</source>
        <translation>je to symbolický odkaz, ne soubor</translation>
    </message>
</context>
<context>
    <name>Bitmapa</name>
    <message>
        <source>%1 bitu na pixel</source>
        <translation>%1 bitů na pixel</translation>
    </message>
    <message>
        <source>%1 barevnych rovin</source>
        <translation>%1 barevných rovin</translation>
    </message>
    <message>
        <source>komprese %1 pri %2 bitech na pixel</source>
        <translation>komprese %1 při %2 bitech na pixel</translation>
    </message>
    <message>
        <source>komprimovane radky shora dolu</source>
        <translation>komprimované řádky shora dolů</translation>
    </message>
    <message>
        <source>paleta %1 barev</source>
        <translation>paleta %1 barev</translation>
    </message>
    <message>
        <source>Obrazek %1 ma nepodporovany format: %2.</source>
        <translation>Obrázek %1 má nepodporovaný formát: %2.</translation>
    </message>
    <message>
        <source>Obrazek %1 ma neplatne rozmery %2 x %3 px.</source>
        <translation>Obrázek %1 má neplatné rozměry %2 × %3 px.</translation>
    </message>
    <message>
        <source>Obrazek %1 je prilis velky: %2 x %3 px (nejvyse %4 x %4 px).</source>
        <translation>Obrázek %1 je příliš velký: %2 × %3 px (nejvýše %4 × %4 px).</translation>
    </message>
    <message>
        <source>Obrazek %1 nelze otevrit: %2</source>
        <translation>Obrázek %1 nelze otevřít: %2</translation>
    </message>
    <message>
        <source>Obrazek %1 je zkraceny.</source>
        <translation>Obrázek %1 je zkrácený.</translation>
    </message>
    <message>
        <source>Obrazek %1 neni bitmapa BMP.</source>
        <translation>Obrázek %1 není bitmapa BMP.</translation>
    </message>
    <message>
        <source>Obrazek %1 ma nepodporovanou hlavicku (%2 bajtu).</source>
        <translation>Obrázek %1 má nepodporovanou hlavičku (%2 bajtů).</translation>
    </message>
    <message>
        <source>Obrazek %1 nelze precist.</source>
        <translation>Obrázek %1 nelze přečíst.</translation>
    </message>
</context>
<context>
    <name>Cesty</name>
    <message>
        <source>proměnná HOME není nastavena</source>
        <translation>proměnná HOME není nastavena</translation>
    </message>
    <message>
        <source>proměnná HOME „%1“ není použitelná</source>
        <translation>proměnná HOME „%1“ není použitelná</translation>
    </message>
    <message>
        <source> a systém pro uživatele %1 domovskou složku nezná</source>
        <translation> a systém pro uživatele %1 domovskou složku nezná</translation>
    </message>
</context>
<context>
    <name>DuvodZaznamu</name>
    <message>
        <source>game over</source>
        <translation>game over</translation>
    </message>
    <message>
        <source>výhra</source>
        <translation>výhra</translation>
    </message>
    <message>
        <source>nedohráno</source>
        <translation>nedohráno</translation>
    </message>
    <message>
        <source>soubor je větší než %1 MiB, žádný záznam hry tak velký není</source>
        <translation>soubor je větší než %1 MiB, žádný záznam hry tak velký není</translation>
    </message>
    <message>
        <source>není to záznam hry (chybí značka na začátku)</source>
        <translation>není to záznam hry (chybí značka na začátku)</translation>
    </message>
    <message>
        <source>záznam je zkrácený (končí v hlavičce)</source>
        <translation>záznam je zkrácený (končí v hlavičce)</translation>
    </message>
    <message>
        <source>záznam má formát verze %1, tento program čte verze %2 až %3</source>
        <translation>záznam má formát verze %1, tento program čte verze %2 až %3</translation>
    </message>
    <message>
        <source>hra byla hrána podle pravidel verze %1, tento program hraje podle verze %2</source>
        <translation>hra byla hrána podle pravidel verze %1, tento program hraje podle verze %2</translation>
    </message>
    <message>
        <source>kontrolní součet nesouhlasí: záznam je poškozený nebo zkrácený</source>
        <translation>kontrolní součet nesouhlasí: záznam je poškozený nebo zkrácený</translation>
    </message>
    <message>
        <source>interval kroku mimo povolený rozsah (%1)</source>
        <translation>interval kroku mimo povolený rozsah (%1)</translation>
    </message>
    <message>
        <source>vyhrazený bajt mimo povolený rozsah (%1)</source>
        <translation>vyhrazený bajt mimo povolený rozsah (%1)</translation>
    </message>
    <message>
        <source>průběh rychlosti mimo povolený rozsah (%1)</source>
        <translation>průběh rychlosti mimo povolený rozsah (%1)</translation>
    </message>
    <message>
        <source>velikost míčku %1 × %2 mimo povolený rozsah</source>
        <translation>velikost míčku %1 × %2 mimo povolený rozsah</translation>
    </message>
    <message>
        <source>velikost plošiny %1 × %2 mimo povolený rozsah</source>
        <translation>velikost plošiny %1 × %2 mimo povolený rozsah</translation>
    </message>
    <message>
        <source>první level mimo povolený rozsah (%1)</source>
        <translation>první level mimo povolený rozsah (%1)</translation>
    </message>
    <message>
        <source>dosažený level mimo povolený rozsah (%1)</source>
        <translation>dosažený level mimo povolený rozsah (%1)</translation>
    </message>
    <message>
        <source>konec hry mimo povolený rozsah (%1)</source>
        <translation>konec hry mimo povolený rozsah (%1)</translation>
    </message>
    <message>
        <source>skóre mimo povolený rozsah (%1)</source>
        <translation>skóre mimo povolený rozsah (%1)</translation>
    </message>
    <message>
        <source>životy mimo povolený rozsah (%1)</source>
        <translation>životy mimo povolený rozsah (%1)</translation>
    </message>
    <message>
        <source>záznam hlásí %1 kroků, víc než %2</source>
        <translation>záznam hlásí %1 kroků, víc než %2</translation>
    </message>
    <message>
        <source>záznam hlásí %1 bajtů dat, víc než %2</source>
        <translation>záznam hlásí %1 bajtů dat, víc než %2</translation>
    </message>
    <message>
        <source>délka jména mimo povolený rozsah (%1)</source>
        <translation>délka jména mimo povolený rozsah (%1)</translation>
    </message>
    <message>
        <source>délka souboru nesouhlasí s hlavičkou</source>
        <translation>délka souboru nesouhlasí s hlavičkou</translation>
    </message>
    <message>
        <source>zabalená data se rozbalí na víc než ohlášených %1 bajtů</source>
        <translation>zabalená data se rozbalí na víc než ohlášených %1 bajtů</translation>
    </message>
    <message>
        <source>zabalená data jsou useknutá</source>
        <translation>zabalená data jsou useknutá</translation>
    </message>
    <message>
        <source>zabalená data jsou poškozená</source>
        <translation>zabalená data jsou poškozená</translation>
    </message>
    <message>
        <source>zabalená data se rozbalí jen na %1 bajtů, hlavička hlásí %2</source>
        <translation>zabalená data se rozbalí jen na %1 bajtů, hlavička hlásí %2</translation>
    </message>
    <message>
        <source>za koncem zabalených dat jsou ještě další bajty (%1)</source>
        <translation>za koncem zabalených dat jsou ještě další bajty (%1)</translation>
    </message>
    <message>
        <source>zabalená data nejdou rozbalit</source>
        <translation>zabalená data nejdou rozbalit</translation>
    </message>
    <message>
        <source>data záznamu jsou zkrácená</source>
        <translation>data záznamu jsou zkrácená</translation>
    </message>
    <message>
        <source>záznam nemá žádný level</source>
        <translation>záznam nemá žádný level</translation>
    </message>
    <message>
        <source>data záznamu končí uprostřed levelu</source>
        <translation>data záznamu končí uprostřed levelu</translation>
    </message>
    <message>
        <source>levely nejdou po sobě od prvního (%1)</source>
        <translation>levely nejdou po sobě od prvního (%1)</translation>
    </message>
    <message>
        <source>po nečitelném levelu hra nepokračuje</source>
        <translation>po nečitelném levelu hra nepokračuje</translation>
    </message>
    <message>
        <source>level %1 je poškozený</source>
        <translation>level %1 je poškozený</translation>
    </message>
    <message>
        <source>level %1 má kód cihly %2, povolené jsou 0 až 5</source>
        <translation>level %1 má kód cihly %2, povolené jsou 0 až 5</translation>
    </message>
    <message>
        <source>kroků je víc, než hlavička hlásí</source>
        <translation>kroků je víc, než hlavička hlásí</translation>
    </message>
    <message>
        <source>plošina v kroku %1 mimo pole (%2)</source>
        <translation>plošina v kroku %1 mimo pole (%2)</translation>
    </message>
    <message>
        <source>kroky záznamu jsou poškozené</source>
        <translation>kroky záznamu jsou poškozené</translation>
    </message>
    <message>
        <source>kroků je %1, hlavička hlásí %2</source>
        <translation>kroků je %1, hlavička hlásí %2</translation>
    </message>
    <message>
        <source>záznam má kroky i po konci hry (krok %1)</source>
        <translation>záznam má kroky i po konci hry (krok %1)</translation>
    </message>
    <message>
        <source>ověřování přerušeno</source>
        <translation>ověřování přerušeno</translation>
    </message>
    <message>
        <source>hra skončí jinak: %1, záznam tvrdí %2</source>
        <translation>hra skončí jinak: %1, záznam tvrdí %2</translation>
    </message>
    <message>
        <source>skóre vyjde %1, záznam tvrdí %2</source>
        <translation>skóre vyjde %1, záznam tvrdí %2</translation>
    </message>
    <message>
        <source>hra skončí na levelu %1, záznam tvrdí %2</source>
        <translation>hra skončí na levelu %1, záznam tvrdí %2</translation>
    </message>
    <message>
        <source>zbude %1 životů, záznam tvrdí %2</source>
        <translation>zbude %1 životů, záznam tvrdí %2</translation>
    </message>
</context>
<context>
    <name>JmenoHrace</name>
    <message>
        <source>Hráč</source>
        <translation>Hráč</translation>
    </message>
</context>
<context>
    <name>LevelSoubor</name>
    <message>
        <source>Level %1 nelze otevrit: %2</source>
        <translation>Level %1 nelze otevřít: %2</translation>
    </message>
    <message>
        <source>Level %1 nelze precist: %2</source>
        <translation>Level %1 nelze přečíst: %2</translation>
    </message>
    <message>
        <source>Level %1: zaznam %2 ma neplatny kod %3 (platne jsou 0 az 5).</source>
        <translation>Level %1: záznam %2 má neplatný kód %3 (platné jsou 0 až 5).</translation>
    </message>
    <message numerus="yes">
        <source>Level %1 je kratsi nez %n bajtu (ma %2).</source>
        <translation>
            <numerusform>Level %1 je kratší než %n bajt (má %2).</numerusform>
            <numerusform>Level %1 je kratší než %n bajty (má %2).</numerusform>
            <numerusform>Level %1 je kratší než %n bajtů (má %2).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Ovladani</name>
    <message>
        <source>Plynulé</source>
        <translation>Plynulé</translation>
    </message>
    <message>
        <source>Klasické</source>
        <translation>Klasické</translation>
    </message>
</context>
<context>
    <name>PrikazovaRadka</name>
    <message>
        <source>Rozbíjení cihel míčkem, s editorem levelů.</source>
        <translation>Rozbíjení cihel míčkem, s editorem levelů.</translation>
    </message>
    <message>
        <source>Ověří záznamy her bez okna: ke každému souboru vypíše OK nebo důvod, skóre, level a počet kroků. Vrací 0, jen když souhlasí všechny.</source>
        <translation>Ověří záznamy her bez okna: ke každému souboru vypíše OK nebo důvod, skóre, level a počet kroků. Vrací 0, jen když souhlasí všechny.</translation>
    </message>
    <message>
        <source>Otevře okno a přehraje v něm záznam hry.</source>
        <translation>Otevře okno a přehraje v něm záznam hry.</translation>
    </message>
    <message>
        <source>soubor</source>
        <translation>soubor</translation>
    </message>
    <message>
        <source>Jazyk textů: cs, en, nebo original (texty programu bez překladu). Jinak podle jazyka systému.</source>
        <translation>Jazyk textů: cs, en, nebo original (texty programu bez překladu). Jinak podle jazyka systému.</translation>
    </message>
    <message>
        <source>jazyk</source>
        <translation>jazyk</translation>
    </message>
    <message>
        <source>Záznamy k ověření (--overit).</source>
        <translation>Záznamy k ověření (--overit).</translation>
    </message>
    <message>
        <source>[soubor...]</source>
        <translation>[soubor...]</translation>
    </message>
    <message>
        <source>--overit potřebuje aspoň jeden soubor</source>
        <translation>--overit potřebuje aspoň jeden soubor</translation>
    </message>
    <message>
        <source>nečekaný argument: %1</source>
        <translation>nečekaný argument: %1</translation>
    </message>
    <message>
        <source>--lang zná cs, en a original, ne %1</source>
        <translation>--lang zná cs, en a original, ne %1</translation>
    </message>
    <message>
        <source>soubory</source>
        <translation>soubory</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zobrazit nápovědu k volbám příkazové řádky.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zobrazit nápovědu včetně voleb specifických pro Qt.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Neznámá volba „%1“.</translation>
    </message>
</context>
<context>
    <name>Rychlost</name>
    <message>
        <source>Pomalá</source>
        <translation>Pomalá</translation>
    </message>
    <message>
        <source>&amp;Pomalá</source>
        <translation>&amp;Pomalá</translation>
    </message>
    <message>
        <source>Běžná</source>
        <translation>Běžná</translation>
    </message>
    <message>
        <source>&amp;Běžná</source>
        <translation>&amp;Běžná</translation>
    </message>
    <message>
        <source>Rychlá</source>
        <translation>Rychlá</translation>
    </message>
    <message>
        <source>&amp;Rychlá</source>
        <translation>&amp;Rychlá</translation>
    </message>
    <message>
        <source>Nejrychlejší</source>
        <translation>Nejrychlejší</translation>
    </message>
    <message>
        <source>&amp;Nejrychlejší</source>
        <translation>&amp;Nejrychlejší</translation>
    </message>
    <message>
        <source>Zrychlující</source>
        <translation>Zrychlující</translation>
    </message>
    <message>
        <source>&amp;Zrychlující</source>
        <translation>&amp;Zrychlující</translation>
    </message>
    <message>
        <source>%1 ms na krok</source>
        <translation>%1 ms na krok</translation>
    </message>
</context>
<context>
    <name>SouborSkore</name>
    <message>
        <source>Tabulku nejlepších skóre %1 nelze použít (%2). Je uschována jako %3 a začíná se s prázdnou.</source>
        <translation>Tabulku nejlepších skóre %1 nelze použít (%2). Je uschována jako %3 a začíná se s prázdnou.</translation>
    </message>
    <message>
        <source>Tabulku nejlepších skóre %1 nelze použít (%2) ani odložit stranou. Do konce hry se nebude ukládat.</source>
        <translation>Tabulku nejlepších skóre %1 nelze použít (%2) ani odložit stranou. Do konce hry se nebude ukládat.</translation>
    </message>
    <message>
        <source>není to soubor</source>
        <translation>není to soubor</translation>
    </message>
    <message>
        <source>je příliš velká</source>
        <translation>je příliš velká</translation>
    </message>
    <message>
        <source>nečitelný obsah</source>
        <translation>nečitelný obsah</translation>
    </message>
</context>
<context>
    <name>TDialogNastaveni</name>
    <message>
        <source>Nastavení</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Rychlost míčku</source>
        <translation>Rychlost míčku</translation>
    </message>
    <message>
        <source>Ovládání pálky myší</source>
        <translation>Ovládání pálky myší</translation>
    </message>
    <message>
        <source>&amp;Klasické</source>
        <translation>&amp;Klasické</translation>
    </message>
    <message>
        <source>Levý okraj pálky jde za ukazatelem, jen nad pozadím a cihlami.</source>
        <translation>Levý okraj pálky jde za ukazatelem, jen nad pozadím a cihlami.</translation>
    </message>
    <message>
        <source>P&amp;lynulé</source>
        <translation>P&amp;lynulé</translation>
    </message>
    <message>
        <source>Střed pálky jde za ukazatelem kdekoli nad polem, až ke stěnám.</source>
        <translation>Střed pálky jde za ukazatelem kdekoli nad polem, až ke stěnám.</translation>
    </message>
    <message>
        <source>&amp;Držet ukazatel myši v poli, dokud míček běží</source>
        <translation>&amp;Držet ukazatel myši v poli, dokud míček běží</translation>
    </message>
    <message>
        <source>Pozastavit míček při přepnutí do &amp;jiné aplikace</source>
        <translation>Pozastavit míček při přepnutí do &amp;jiné aplikace</translation>
    </message>
    <message>
        <source>Pozastavit jej i pod &amp;vlastními okny hry (editor, tabulka, zprávy)</source>
        <translation>Pozastavit jej i pod &amp;vlastními okny hry (editor, tabulka, zprávy)</translation>
    </message>
</context>
<context>
    <name>TDohranySoubor</name>
    <message>
        <source>hra v záznamu už skončila</source>
        <translation>hra v záznamu už skončila</translation>
    </message>
</context>
<context>
    <name>TEditorLevelu</name>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Uloz level</source>
        <translation>Ulož level</translation>
    </message>
    <message>
        <source>Jedna rána:</source>
        <translation>Jedna rána:</translation>
    </message>
    <message>
        <source>Čtyři rány:</source>
        <translation>Čtyři rány:</translation>
    </message>
    <message>
        <source>Neznicitelne:</source>
        <translation>Nezničitelné:</translation>
    </message>
    <message>
        <source>Vybraná cihla:</source>
        <translation>Vybraná cihla:</translation>
    </message>
    <message>
        <source>Otevřít</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Otevřít level</source>
        <translation>Otevřít level</translation>
    </message>
    <message>
        <source>Přepsat</source>
        <translation>Přepsat</translation>
    </message>
    <message>
        <source>Uložit přes otevřený level</source>
        <translation>Uložit přes otevřený level</translation>
    </message>
    <message>
        <source>Nová</source>
        <translation>Nová</translation>
    </message>
    <message>
        <source>Vyprázdnit mřížku</source>
        <translation>Vyprázdnit mřížku</translation>
    </message>
    <message>
        <source>Zkusit</source>
        <translation>Zkusit</translation>
    </message>
    <message>
        <source>Zahrát si mřížku</source>
        <translation>Zahrát si mřížku</translation>
    </message>
    <message>
        <source>Editor – level %1</source>
        <translation>Editor – level %1</translation>
    </message>
    <message>
        <source>Mřížka má neuložené změny. Zahodit je?</source>
        <translation>Mřížka má neuložené změny. Zahodit je?</translation>
    </message>
    <message>
        <source>Otevřít level číslo:</source>
        <translation>Otevřít level číslo:</translation>
    </message>
    <message>
        <source>Přepsat level %1?
%2</source>
        <translation>Přepsat level %1?
%2</translation>
    </message>
    <message>
        <source>Uložit level %1 jako vlastní kopii?
%2
Hra pak bude hrát ji místo dodaného levelu.</source>
        <translation>Uložit level %1 jako vlastní kopii?
%2
Hra pak bude hrát ji místo dodaného levelu.</translation>
    </message>
    <message>
        <source>Level uspesne ulozen pod nazvem level_%1.map
Složka: %2</source>
        <translation>Level úspěšně uložen pod názvem level_%1.map
Složka: %2</translation>
    </message>
</context>
<context>
    <name>THlavniOkno</name>
    <message>
        <source>Pauza</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>&amp;Hra</source>
        <translation>&amp;Hra</translation>
    </message>
    <message>
        <source>&amp;Nová hra</source>
        <translation>&amp;Nová hra</translation>
    </message>
    <message>
        <source>Hrát &amp;level…</source>
        <translation>Hrát &amp;level…</translation>
    </message>
    <message>
        <source>&amp;Editor</source>
        <translation>&amp;Editor</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pauza</translation>
    </message>
    <message>
        <source>Nejlepší &amp;skóre</source>
        <translation>Nejlepší &amp;skóre</translation>
    </message>
    <message>
        <source>&amp;Záznamy…</source>
        <translation>&amp;Záznamy…</translation>
    </message>
    <message>
        <source>Celá obrazovka</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Nápo&amp;věda</source>
        <translation>Nápo&amp;věda</translation>
    </message>
    <message>
        <source>O programu</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>&amp;Rychlost míčku</source>
        <translation>&amp;Rychlost míčku</translation>
    </message>
    <message>
        <source>Level: </source>
        <translation>Level: </translation>
    </message>
    <message>
        <source>Score: </source>
        <translation>Skóre: </translation>
    </message>
    <message>
        <source>Zivoty:</source>
        <translation>Životy:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Pokracuj</source>
        <translation>Pokračuj</translation>
    </message>
    <message>
        <source>nejlepší skóre</source>
        <translation>nejlepší skóre</translation>
    </message>
    <message>
        <source>nastavení</source>
        <translation>nastavení</translation>
    </message>
    <message>
        <source>Složku pro data hráče nelze určit: %1. Hrát lze, ale %2 se neuloží.</source>
        <translation>Složku pro data hráče nelze určit: %1. Hrát lze, ale %2 se neuloží.</translation>
    </message>
    <message>
        <source> ani </source>
        <translation> ani </translation>
    </message>
    <message>
        <source>Level %1 neexistuje.</source>
        <translation>Level %1 neexistuje.</translation>
    </message>
    <message>
        <source>Pokračovat v rozehrané hře (level %1, skóre %2)?</source>
        <translation>Pokračovat v rozehrané hře (level %1, skóre %2)?</translation>
    </message>
    <message>
        <source>Záznam %1 nelze přehrát: %2</source>
        <translation>Záznam %1 nelze přehrát: %2</translation>
    </message>
    <message>
        <source>Skóre %1 patří mezi nejlepší. Vaše jméno:</source>
        <translation>Skóre %1 patří mezi nejlepší. Vaše jméno:</translation>
    </message>
    <message>
        <source>Zapsat</source>
        <translation>Zapsat</translation>
    </message>
    <message>
        <source>Nezapisovat</source>
        <translation>Nezapisovat</translation>
    </message>
    <message>
        <source>Vítězství!</source>
        <translation>Vítězství!</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Konec hry</translation>
    </message>
</context>
<context>
    <name>THra</name>
    <message>
        <source>Záznam této hry je plný: delší hru by už nešlo přehrát ani ověřit. Hra proto končí zde, jako byste ji opustili; její záznam zůstává mezi odehranými hrami.</source>
        <translation>Záznam této hry je plný: delší hru by už nešlo přehrát ani ověřit. Hra proto končí zde, jako byste ji opustili; její záznam zůstává mezi odehranými hrami.</translation>
    </message>
    <message>
        <source>míček nebo plošina mají jinou velikost, než se s nimi hrálo</source>
        <translation>míček nebo plošina mají jinou velikost, než se s nimi hrálo</translation>
    </message>
    <message>
        <source>hra v záznamu už skončila</source>
        <translation>hra v záznamu už skončila</translation>
    </message>
</context>
<context>
    <name>TNastaveni</name>
    <message>
        <source>soubor je příliš velký</source>
        <translation>soubor je příliš velký</translation>
    </message>
    <message>
        <source>Nastavení %1 nelze načíst (%2), platí výchozí.</source>
        <translation>Nastavení %1 nelze načíst (%2), platí výchozí.</translation>
    </message>
    <message>
        <source>Hlasitost %1 % není mezi %2 a %3 %.</source>
        <translation>Hlasitost %1 % není mezi %2 a %3 %.</translation>
    </message>
    <message>
        <source>Nastavení nelze uložit: složku pro ně nelze určit.</source>
        <translation>Nastavení nelze uložit: složku pro ně nelze určit.</translation>
    </message>
    <message>
        <source>Nastavení nelze uložit do %1: %2</source>
        <translation>Nastavení nelze uložit do %1: %2</translation>
    </message>
    <message>
        <source>složku %1 nelze vytvořit</source>
        <translation>složku %1 nelze vytvořit</translation>
    </message>
    <message>
        <source>Nastavení %1 nelze načíst (%2), platí výchozí. Soubor je uschován jako %3.</source>
        <translation>Nastavení %1 nelze načíst (%2), platí výchozí. Soubor je uschován jako %3.</translation>
    </message>
    <message>
        <source>Nastavení %1 nelze načíst (%2) ani odložit stranou, platí výchozí. Do konce hry se nebudou ukládat.</source>
        <translation>Nastavení %1 nelze načíst (%2) ani odložit stranou, platí výchozí. Do konce hry se nebudou ukládat.</translation>
    </message>
</context>
<context>
    <name>TOProgramu</name>
    <message>
        <source>O programu</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Cihlobij
Verze %1

Odrazejte micek palkou a rozbijte vsechny cihly.
Nove levely si nakreslite v editoru.</source>
        <translation>Cihlobij
Verze %1

Odrážejte míček pálkou a rozbijte všechny cihly.
Nové levely si nakreslíte v editoru.</translation>
    </message>
</context>
<context>
    <name>TObrazkyHry</name>
    <message>
        <source>Obrazek %1 ma %2; plosina musi byt siroka %3 az %4 px a vysoka nejvyse %5 px.</source>
        <translation>Obrázek %1 má %2; pálka musí být široká %3 až %4 px a vysoká nejvýše %5 px.</translation>
    </message>
    <message>
        <source>Obrazek %1 ma %2; micek smi mit nejvyse %3 x %4 px.</source>
        <translation>Obrázek %1 má %2; míček smí mít nejvýše %3 × %4 px.</translation>
    </message>
</context>
<context>
    <name>TOvladaniNastaveni</name>
    <message>
        <source>Nas&amp;tavení…</source>
        <translation>Nas&amp;tavení…</translation>
    </message>
</context>
<context>
    <name>TOvladaniPrehravani</name>
    <message>
        <source>Další level</source>
        <translation>Další level</translation>
    </message>
    <message>
        <source>Na konec</source>
        <translation>Na konec</translation>
    </message>
    <message>
        <source>Ukončit přehrávání</source>
        <translation>Ukončit přehrávání</translation>
    </message>
    <message>
        <source>Přehrávat</source>
        <translation>Přehrávat</translation>
    </message>
    <message>
        <source>Pauza</source>
        <translation>Pauza</translation>
    </message>
</context>
<context>
    <name>TOvladaniZvuku</name>
    <message>
        <source>Zv&amp;uk</source>
        <translation>Zv&amp;uk</translation>
    </message>
    <message>
        <source>&amp;Hlasitost</source>
        <translation>&amp;Hlasitost</translation>
    </message>
</context>
<context>
    <name>TPrehravac</name>
    <message>
        <source>bez zvuku, žádný zvukový výstup%1</source>
        <translation>bez zvuku, žádný zvukový výstup%1</translation>
    </message>
</context>
<context>
    <name>TSeznamZaznamu</name>
    <message>
        <source>nečitelný</source>
        <translation>nečitelný</translation>
    </message>
    <message>
        <source>ověřeno</source>
        <translation>ověřeno</translation>
    </message>
    <message>
        <source>neověřeno</source>
        <translation>neověřeno</translation>
    </message>
    <message>
        <source>Záznamy</source>
        <translation>Záznamy</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Jméno</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Skóre</source>
        <translation>Skóre</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Délka</source>
        <translation>Délka</translation>
    </message>
    <message>
        <source>Ověřeno</source>
        <translation>Ověřeno</translation>
    </message>
    <message>
        <source>Přehrát</source>
        <translation>Přehrát</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>ověřuje se…</source>
        <translation>ověřuje se…</translation>
    </message>
</context>
<context>
    <name>TTabulkaNejlepsich</name>
    <message>
        <source>Nejlepší skóre</source>
        <translation>Nejlepší skóre</translation>
    </message>
    <message>
        <source>Pořadí</source>
        <translation>Pořadí</translation>
    </message>
    <message>
        <source>Jméno</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Skóre</source>
        <translation>Skóre</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Rychlost</source>
        <translation>Rychlost</translation>
    </message>
    <message>
        <source>Ověřeno</source>
        <translation>Ověřeno</translation>
    </message>
    <message>
        <source>bez ověřeného záznamu</source>
        <translation>bez ověřeného záznamu</translation>
    </message>
    <message>
        <source>ověřuje se…</source>
        <translation>ověřuje se…</translation>
    </message>
</context>
<context>
    <name>TUkladaniZaznamu</name>
    <message>
        <source>Záznam hry nelze uložit: %1</source>
        <translation>Záznam hry nelze uložit: %1</translation>
    </message>
    <message>
        <source>Rozehranou hru nelze obnovit: %1</source>
        <translation>Rozehranou hru nelze obnovit: %1</translation>
    </message>
</context>
<context>
    <name>TUlozisteLevelu</name>
    <message>
        <source>složku pro data hráče nelze určit (%1)</source>
        <translation>složku pro data hráče nelze určit (%1)</translation>
    </message>
    <message>
        <source>Level nelze ulozit do %1: %2</source>
        <translation>Level nelze uložit do %1: %2</translation>
    </message>
    <message>
        <source>slozku nelze vytvorit</source>
        <translation>složku nelze vytvořit</translation>
    </message>
    <message>
        <source>Level nelze uložit: nemá žádnou cihlu, kterou by šlo rozbít, takže by nešel dohrát.</source>
        <translation>Level nelze uložit: nemá žádnou cihlu, kterou by šlo rozbít, takže by nešel dohrát.</translation>
    </message>
    <message>
        <source>Level nelze ulozit: %1</source>
        <translation>Level nelze uložit: %1</translation>
    </message>
    <message>
        <source>Level nelze ulozit: %1.</source>
        <translation>Level nelze uložit: %1.</translation>
    </message>
</context>
<context>
    <name>TUlozisteSkore</name>
    <message>
        <source>zámek nelze vytvořit, chybí práva</source>
        <translation>zámek nelze vytvořit, chybí práva</translation>
    </message>
    <message>
        <source>zámek nelze vytvořit</source>
        <translation>zámek nelze vytvořit</translation>
    </message>
    <message>
        <source>tabulku zamkla jiná spuštěná hra</source>
        <translation>tabulku zamkla jiná spuštěná hra</translation>
    </message>
    <message>
        <source>Nejlepší skóre nelze uložit: %1 (%2)</source>
        <translation>Nejlepší skóre nelze uložit: %1 (%2)</translation>
    </message>
    <message>
        <source>složku nelze vytvořit</source>
        <translation>složku nelze vytvořit</translation>
    </message>
</context>
<context>
    <name>TUlozisteZaznamu</name>
    <message>
        <source>složka pro záznamy není známa</source>
        <translation>složka pro záznamy není známa</translation>
    </message>
    <message>
        <source>složku %1 nelze založit</source>
        <translation>složku %1 nelze založit</translation>
    </message>
    <message>
        <source>všechna jména pro záznam jsou obsazena</source>
        <translation>všechna jména pro záznam jsou obsazena</translation>
    </message>
    <message>
        <source>všechna jména pro rozehranou hru jsou obsazena</source>
        <translation>všechna jména pro rozehranou hru jsou obsazena</translation>
    </message>
    <message>
        <source>Rozehranou hru %1 nelze obnovit (%2). Je uschována jako %3.</source>
        <translation>Rozehranou hru %1 nelze obnovit (%2). Je uschována jako %3.</translation>
    </message>
    <message>
        <source>Rozehranou hru %1 nelze obnovit (%2) ani odložit stranou; zůstává, jak je.</source>
        <translation>Rozehranou hru %1 nelze obnovit (%2) ani odložit stranou; zůstává, jak je.</translation>
    </message>
</context>
<context>
    <name>TVyberLevelu</name>
    <message>
        <source>Hrát level</source>
        <translation>Hrát level</translation>
    </message>
    <message>
        <source>Hrát</source>
        <translation>Hrát</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>vlastní</source>
        <translation>vlastní</translation>
    </message>
    <message>
        <source>dodaný</source>
        <translation>dodaný</translation>
    </message>
    <message>
        <source>, nelze přečíst</source>
        <translation>, nelze přečíst</translation>
    </message>
    <message>
        <source>Level %1 (%2)</source>
        <translation>Level %1 (%2)</translation>
    </message>
</context>
<context>
    <name>TZdrojLeveluHry</name>
    <message>
        <source>Soubor se nepodarilo otevrit
</source>
        <translation>Soubor se nepodařilo otevřít
</translation>
    </message>
</context>
<context>
    <name>TZobrazeniHry</name>
    <message>
        <source>Míček vypustíte klávesou P nebo tlačítkem Pokracuj</source>
        <translation>Míček vypustíte klávesou P nebo tlačítkem Pokračuj</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>Hru začnete tlačítkem Start nebo klávesou Enter
</source>
        <translation>Hru začnete tlačítkem Start nebo klávesou Enter
</translation>
    </message>
    <message>
        <source>Pauza</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Pokračujte klávesou P</source>
        <translation>Pokračujte klávesou P</translation>
    </message>
    <message>
        <source>Míček ztracen</source>
        <translation>Míček ztracen</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Konec hry</translation>
    </message>
    <message>
        <source>Novou hru začnete tlačítkem Start
</source>
        <translation>Novou hru začnete tlačítkem Start
</translation>
    </message>
    <message>
        <source>Vítězství!</source>
        <translation>Vítězství!</translation>
    </message>
    <message>
        <source>Gratulujeme! Dohráli jste všechny levely se skóre %1.</source>
        <translation>Gratulujeme! Dohráli jste všechny levely se skóre %1.</translation>
    </message>
    <message>
        <source>Zkouška</source>
        <translation>Zkouška</translation>
    </message>
    <message>
        <source>Rychlost míčku: %1 (R) · Ovládání pálky: %2 (O)</source>
        <translation>Rychlost míčku: %1 (R) · Ovládání pálky: %2 (O)</translation>
    </message>
    <message>
        <source>Přetáčení… %1 %</source>
        <translation>Přetáčení… %1 %</translation>
    </message>
    <message>
        <source>Zastavíte klávesou P</source>
        <translation>Zastavíte klávesou P</translation>
    </message>
    <message>
        <source>Konec záznamu</source>
        <translation>Konec záznamu</translation>
    </message>
    <message>
        <source>Přehrávání ukončíte klávesou Esc</source>
        <translation>Přehrávání ukončíte klávesou Esc</translation>
    </message>
</context>
<context>
    <name>TZvuk</name>
    <message>
        <source>soubor je příliš velký</source>
        <translation>soubor je příliš velký</translation>
    </message>
    <message>
        <source>není to soubor WAV</source>
        <translation>není to soubor WAV</translation>
    </message>
    <message>
        <source>jen 16bitové PCM, mono, 44100 Hz</source>
        <translation>jen 16bitové PCM, mono, 44100 Hz</translation>
    </message>
    <message>
        <source>nesprávná délka dat</source>
        <translation>nesprávná délka dat</translation>
    </message>
    <message>
        <source>chybí formát nebo data</source>
        <translation>chybí formát nebo data</translation>
    </message>
</context>
<context>
    <name>TZvuky</name>
    <message>
        <source>zvuk %1 nelze načíst: %2</source>
        <translation>zvuk %1 nelze načíst: %2</translation>
    </message>
    <message>
        <source>bez zvuku: %1</source>
        <translation>bez zvuku: %1</translation>
    </message>
    <message>
        <source>bez zvuku: %1 není soubor</source>
        <translation>bez zvuku: %1 není soubor</translation>
    </message>
</context>
<context>
    <name>ZapisSouboru</name>
    <message>
        <source>není to běžný soubor</source>
        <translation>není to běžný soubor</translation>
    </message>
    <message numerus="yes">
        <source>zapsáno %1 z %n bajtů</source>
        <translation>
            <numerusform>zapsáno %1 z %n bajtu</numerusform>
            <numerusform>zapsáno %1 z %n bajtů</numerusform>
            <numerusform>zapsáno %1 z %n bajtů</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Zpravy</name>
    <message>
        <source>&amp;Uložit</source>
        <translation>&amp;Uložit</translation>
    </message>
    <message>
        <source>&amp;Zahodit</source>
        <translation>&amp;Zahodit</translation>
    </message>
    <message>
        <source>Zr&amp;ušit</source>
        <translation>Zr&amp;ušit</translation>
    </message>
</context>
</TS>
