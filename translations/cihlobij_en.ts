<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>BeznySoubor</name>
    <message>
        <source>neni to bezny soubor</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>je to symbolický odkaz, ne soubor</source>
        <translation>it is a symbolic link, not a file</translation>
    </message>
</context>
<context>
    <name>Bitmapa</name>
    <message>
        <source>%1 bitu na pixel</source>
        <translation>%1 bits per pixel</translation>
    </message>
    <message>
        <source>%1 barevnych rovin</source>
        <translation>%1 colour planes</translation>
    </message>
    <message>
        <source>komprese %1 pri %2 bitech na pixel</source>
        <translation>compression %1 at %2 bits per pixel</translation>
    </message>
    <message>
        <source>komprimovane radky shora dolu</source>
        <translation>compressed rows top to bottom</translation>
    </message>
    <message>
        <source>paleta %1 barev</source>
        <translation>a palette of %1 colours</translation>
    </message>
    <message>
        <source>Obrazek %1 ma nepodporovany format: %2.</source>
        <translation>Picture %1 has an unsupported format: %2.</translation>
    </message>
    <message>
        <source>Obrazek %1 ma neplatne rozmery %2 x %3 px.</source>
        <translation>Picture %1 has invalid dimensions %2 x %3 px.</translation>
    </message>
    <message>
        <source>Obrazek %1 je prilis velky: %2 x %3 px (nejvyse %4 x %4 px).</source>
        <translation>Picture %1 is too large: %2 x %3 px (at most %4 x %4 px).</translation>
    </message>
    <message>
        <source>Obrazek %1 nelze otevrit: %2</source>
        <translation>Picture %1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>Obrazek %1 je zkraceny.</source>
        <translation>Picture %1 is truncated.</translation>
    </message>
    <message>
        <source>Obrazek %1 neni bitmapa BMP.</source>
        <translation>Picture %1 is not a BMP bitmap.</translation>
    </message>
    <message>
        <source>Obrazek %1 ma nepodporovanou hlavicku (%2 bajtu).</source>
        <translation>Picture %1 has an unsupported header (%2 bytes).</translation>
    </message>
    <message>
        <source>Obrazek %1 nelze precist.</source>
        <translation>Picture %1 cannot be read.</translation>
    </message>
</context>
<context>
    <name>Cesty</name>
    <message>
        <source>proměnná HOME není nastavena</source>
        <translation>the HOME variable is not set</translation>
    </message>
    <message>
        <source>proměnná HOME „%1“ není použitelná</source>
        <translation>the HOME variable “%1” is not usable</translation>
    </message>
    <message>
        <source> a systém pro uživatele %1 domovskou složku nezná</source>
        <translation> and the system knows no home folder for user %1</translation>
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
        <translation>won</translation>
    </message>
    <message>
        <source>nedohráno</source>
        <translation>not finished</translation>
    </message>
    <message>
        <source>soubor je větší než %1 MiB, žádný záznam hry tak velký není</source>
        <translation>the file is larger than %1 MiB, no game record is that large</translation>
    </message>
    <message>
        <source>není to záznam hry (chybí značka na začátku)</source>
        <translation>it is not a game record (the mark at the start is missing)</translation>
    </message>
    <message>
        <source>záznam je zkrácený (končí v hlavičce)</source>
        <translation>the record is truncated (it ends in the header)</translation>
    </message>
    <message>
        <source>záznam má formát verze %1, tento program čte verze %2 až %3</source>
        <translation>the record has format version %1, this program reads versions %2 to %3</translation>
    </message>
    <message>
        <source>hra byla hrána podle pravidel verze %1, tento program hraje podle verze %2</source>
        <translation>the game was played by rules version %1, this program plays by version %2</translation>
    </message>
    <message>
        <source>kontrolní součet nesouhlasí: záznam je poškozený nebo zkrácený</source>
        <translation>the checksum does not match: the record is damaged or truncated</translation>
    </message>
    <message>
        <source>interval kroku mimo povolený rozsah (%1)</source>
        <translation>step interval out of the allowed range (%1)</translation>
    </message>
    <message>
        <source>vyhrazený bajt mimo povolený rozsah (%1)</source>
        <translation>reserved byte out of the allowed range (%1)</translation>
    </message>
    <message>
        <source>průběh rychlosti mimo povolený rozsah (%1)</source>
        <translation>speed course out of the allowed range (%1)</translation>
    </message>
    <message>
        <source>velikost míčku %1 × %2 mimo povolený rozsah</source>
        <translation>ball size %1 × %2 out of the allowed range</translation>
    </message>
    <message>
        <source>velikost plošiny %1 × %2 mimo povolený rozsah</source>
        <translation>paddle size %1 × %2 out of the allowed range</translation>
    </message>
    <message>
        <source>první level mimo povolený rozsah (%1)</source>
        <translation>first level out of the allowed range (%1)</translation>
    </message>
    <message>
        <source>dosažený level mimo povolený rozsah (%1)</source>
        <translation>level reached out of the allowed range (%1)</translation>
    </message>
    <message>
        <source>konec hry mimo povolený rozsah (%1)</source>
        <translation>end of the game out of the allowed range (%1)</translation>
    </message>
    <message>
        <source>skóre mimo povolený rozsah (%1)</source>
        <translation>score out of the allowed range (%1)</translation>
    </message>
    <message>
        <source>životy mimo povolený rozsah (%1)</source>
        <translation>lives out of the allowed range (%1)</translation>
    </message>
    <message>
        <source>záznam hlásí %1 kroků, víc než %2</source>
        <translation>the record claims %1 steps, more than %2</translation>
    </message>
    <message>
        <source>záznam hlásí %1 bajtů dat, víc než %2</source>
        <translation>the record claims %1 bytes of data, more than %2</translation>
    </message>
    <message>
        <source>délka jména mimo povolený rozsah (%1)</source>
        <translation>name length out of the allowed range (%1)</translation>
    </message>
    <message>
        <source>délka souboru nesouhlasí s hlavičkou</source>
        <translation>the file length does not match the header</translation>
    </message>
    <message>
        <source>zabalená data se rozbalí na víc než ohlášených %1 bajtů</source>
        <translation>the packed data unpack to more than the %1 bytes declared</translation>
    </message>
    <message>
        <source>zabalená data jsou useknutá</source>
        <translation>the packed data are cut short</translation>
    </message>
    <message>
        <source>zabalená data jsou poškozená</source>
        <translation>the packed data are damaged</translation>
    </message>
    <message>
        <source>zabalená data se rozbalí jen na %1 bajtů, hlavička hlásí %2</source>
        <translation>the packed data unpack to only %1 bytes, the header claims %2</translation>
    </message>
    <message>
        <source>za koncem zabalených dat jsou ještě další bajty (%1)</source>
        <translation>there are more bytes after the end of the packed data (%1)</translation>
    </message>
    <message>
        <source>zabalená data nejdou rozbalit</source>
        <translation>the packed data cannot be unpacked</translation>
    </message>
    <message>
        <source>data záznamu jsou zkrácená</source>
        <translation>the record data are truncated</translation>
    </message>
    <message>
        <source>záznam nemá žádný level</source>
        <translation>the record has no level</translation>
    </message>
    <message>
        <source>data záznamu končí uprostřed levelu</source>
        <translation>the record data end in the middle of a level</translation>
    </message>
    <message>
        <source>levely nejdou po sobě od prvního (%1)</source>
        <translation>the levels do not follow on from the first (%1)</translation>
    </message>
    <message>
        <source>po nečitelném levelu hra nepokračuje</source>
        <translation>the game does not go on after an unreadable level</translation>
    </message>
    <message>
        <source>level %1 je poškozený</source>
        <translation>level %1 is damaged</translation>
    </message>
    <message>
        <source>level %1 má kód cihly %2, povolené jsou 0 až 5</source>
        <translation>level %1 has brick code %2, allowed are 0 to 5</translation>
    </message>
    <message>
        <source>kroků je víc, než hlavička hlásí</source>
        <translation>there are more steps than the header claims</translation>
    </message>
    <message>
        <source>plošina v kroku %1 mimo pole (%2)</source>
        <translation>paddle outside the field in step %1 (%2)</translation>
    </message>
    <message>
        <source>kroky záznamu jsou poškozené</source>
        <translation>the record steps are damaged</translation>
    </message>
    <message>
        <source>kroků je %1, hlavička hlásí %2</source>
        <translation>there are %1 steps, the header claims %2</translation>
    </message>
    <message>
        <source>záznam má kroky i po konci hry (krok %1)</source>
        <translation>the record has steps after the end of the game (step %1)</translation>
    </message>
    <message>
        <source>ověřování přerušeno</source>
        <translation>verification interrupted</translation>
    </message>
    <message>
        <source>hra skončí jinak: %1, záznam tvrdí %2</source>
        <translation>the game ends differently: %1, the record claims %2</translation>
    </message>
    <message>
        <source>skóre vyjde %1, záznam tvrdí %2</source>
        <translation>the score comes out as %1, the record claims %2</translation>
    </message>
    <message>
        <source>hra skončí na levelu %1, záznam tvrdí %2</source>
        <translation>the game ends on level %1, the record claims %2</translation>
    </message>
    <message>
        <source>zbude %1 životů, záznam tvrdí %2</source>
        <translation>%1 lives are left, the record claims %2</translation>
    </message>
</context>
<context>
    <name>JmenoHrace</name>
    <message>
        <source>Hráč</source>
        <translation>Player</translation>
    </message>
</context>
<context>
    <name>LevelSoubor</name>
    <message>
        <source>Level %1 nelze otevrit: %2</source>
        <translation>Level %1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>Level %1 nelze precist: %2</source>
        <translation>Level %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Level %1: zaznam %2 ma neplatny kod %3 (platne jsou 0 az 5).</source>
        <translation>Level %1: entry %2 has an invalid code %3 (valid are 0 to 5).</translation>
    </message>
    <message numerus="yes">
        <source>Level %1 je kratsi nez %n bajtu (ma %2).</source>
        <translation>
            <numerusform>Level %1 is shorter than %n byte (it has %2).</numerusform>
            <numerusform>Level %1 is shorter than %n bytes (it has %2).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Ovladani</name>
    <message>
        <source>Plynulé</source>
        <translation>Smooth</translation>
    </message>
    <message>
        <source>Klasické</source>
        <translation>Classic</translation>
    </message>
</context>
<context>
    <name>PrikazovaRadka</name>
    <message>
        <source>Rozbíjení cihel míčkem, s editorem levelů.</source>
        <translation>Breaking bricks with a ball, with a level editor.</translation>
    </message>
    <message>
        <source>Ověří záznamy her bez okna: ke každému souboru vypíše OK nebo důvod, skóre, level a počet kroků. Vrací 0, jen když souhlasí všechny.</source>
        <translation>Verifies game records without a window: prints OK or the reason, the score, the level and the number of steps for each file. Returns 0 only when all of them agree.</translation>
    </message>
    <message>
        <source>Otevře okno a přehraje v něm záznam hry.</source>
        <translation>Opens the window and replays a game record in it.</translation>
    </message>
    <message>
        <source>soubor</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Jazyk textů: cs, en, nebo original (texty programu bez překladu). Jinak podle jazyka systému.</source>
        <translation>Language of the texts: cs, en, or original (the program&apos;s texts untranslated). Otherwise the system&apos;s language.</translation>
    </message>
    <message>
        <source>jazyk</source>
        <translation>language</translation>
    </message>
    <message>
        <source>Záznamy k ověření (--overit).</source>
        <translation>Records to verify (--overit).</translation>
    </message>
    <message>
        <source>[soubor...]</source>
        <translation>[file...]</translation>
    </message>
    <message>
        <source>--overit potřebuje aspoň jeden soubor</source>
        <translation>--overit needs at least one file</translation>
    </message>
    <message>
        <source>nečekaný argument: %1</source>
        <translation>unexpected argument: %1</translation>
    </message>
    <message>
        <source>--lang zná cs, en a original, ne %1</source>
        <translation>--lang takes cs, en or original, not %1</translation>
    </message>
    <message>
        <source>soubory</source>
        <translation>files</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Displays help on commandline options.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Displays help including Qt specific options.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unknown option &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>Rychlost</name>
    <message>
        <source>Pomalá</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>&amp;Pomalá</source>
        <translation>&amp;Slow</translation>
    </message>
    <message>
        <source>Běžná</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>&amp;Běžná</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>Rychlá</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>&amp;Rychlá</source>
        <translation>&amp;Fast</translation>
    </message>
    <message>
        <source>Nejrychlejší</source>
        <translation>Fastest</translation>
    </message>
    <message>
        <source>&amp;Nejrychlejší</source>
        <translation>Fas&amp;test</translation>
    </message>
    <message>
        <source>Zrychlující</source>
        <translation>Accelerating</translation>
    </message>
    <message>
        <source>&amp;Zrychlující</source>
        <translation>&amp;Accelerating</translation>
    </message>
    <message>
        <source>%1 ms na krok</source>
        <translation>%1 ms a step</translation>
    </message>
</context>
<context>
    <name>SouborSkore</name>
    <message>
        <source>Tabulku nejlepších skóre %1 nelze použít (%2). Je uschována jako %3 a začíná se s prázdnou.</source>
        <translation>The best scores table %1 cannot be used (%2). It is kept as %3 and an empty one is started.</translation>
    </message>
    <message>
        <source>Tabulku nejlepších skóre %1 nelze použít (%2) ani odložit stranou. Do konce hry se nebude ukládat.</source>
        <translation>The best scores table %1 can neither be used (%2) nor put aside. It will not be saved until the game ends.</translation>
    </message>
    <message>
        <source>není to soubor</source>
        <translation>not a file</translation>
    </message>
    <message>
        <source>je příliš velká</source>
        <translation>it is too large</translation>
    </message>
    <message>
        <source>nečitelný obsah</source>
        <translation>unreadable contents</translation>
    </message>
</context>
<context>
    <name>TDialogNastaveni</name>
    <message>
        <source>Nastavení</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Rychlost míčku</source>
        <translation>Ball speed</translation>
    </message>
    <message>
        <source>Ovládání pálky myší</source>
        <translation>Paddle control by mouse</translation>
    </message>
    <message>
        <source>&amp;Klasické</source>
        <translation>&amp;Classic</translation>
    </message>
    <message>
        <source>Levý okraj pálky jde za ukazatelem, jen nad pozadím a cihlami.</source>
        <translation>The paddle&apos;s left edge follows the pointer, only over the background and bricks.</translation>
    </message>
    <message>
        <source>P&amp;lynulé</source>
        <translation>&amp;Smooth</translation>
    </message>
    <message>
        <source>Střed pálky jde za ukazatelem kdekoli nad polem, až ke stěnám.</source>
        <translation>The paddle&apos;s centre follows the pointer anywhere over the field, up to the walls.</translation>
    </message>
    <message>
        <source>&amp;Držet ukazatel myši v poli, dokud míček běží</source>
        <translation>&amp;Keep the mouse pointer in the field while the ball is moving</translation>
    </message>
    <message>
        <source>Pozastavit míček při přepnutí do &amp;jiné aplikace</source>
        <translation>Pause the ball on switching to &amp;another application</translation>
    </message>
    <message>
        <source>Pozastavit jej i pod &amp;vlastními okny hry (editor, tabulka, zprávy)</source>
        <translation>Pause it also under the game&apos;s &amp;own windows (editor, table, messages)</translation>
    </message>
</context>
<context>
    <name>TDohranySoubor</name>
    <message>
        <source>hra v záznamu už skončila</source>
        <translation>the game in the record has already ended</translation>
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
        <translation>Save level</translation>
    </message>
    <message>
        <source>Jedna rána:</source>
        <translation>One hit:</translation>
    </message>
    <message>
        <source>Čtyři rány:</source>
        <translation>Four hits:</translation>
    </message>
    <message>
        <source>Neznicitelne:</source>
        <translation>Unbreakable:</translation>
    </message>
    <message>
        <source>Vybraná cihla:</source>
        <translation>Selected brick:</translation>
    </message>
    <message>
        <source>Otevřít</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Otevřít level</source>
        <translation>Open a level</translation>
    </message>
    <message>
        <source>Přepsat</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>Uložit přes otevřený level</source>
        <translation>Save over the open level</translation>
    </message>
    <message>
        <source>Nová</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Vyprázdnit mřížku</source>
        <translation>Empty the grid</translation>
    </message>
    <message>
        <source>Zkusit</source>
        <translation>Try</translation>
    </message>
    <message>
        <source>Zahrát si mřížku</source>
        <translation>Play the grid</translation>
    </message>
    <message>
        <source>Editor – level %1</source>
        <translation>Editor – level %1</translation>
    </message>
    <message>
        <source>Mřížka má neuložené změny. Zahodit je?</source>
        <translation>The grid has unsaved changes. Discard them?</translation>
    </message>
    <message>
        <source>Otevřít level číslo:</source>
        <translation>Open level number:</translation>
    </message>
    <message>
        <source>Přepsat level %1?
%2</source>
        <translation>Overwrite level %1?
%2</translation>
    </message>
    <message>
        <source>Uložit level %1 jako vlastní kopii?
%2
Hra pak bude hrát ji místo dodaného levelu.</source>
        <translation>Save level %1 as your own copy?
%2
The game will then play it instead of the shipped level.</translation>
    </message>
    <message>
        <source>Level uspesne ulozen pod nazvem level_%1.map
Složka: %2</source>
        <translation>Level saved as level_%1.map
Folder: %2</translation>
    </message>
</context>
<context>
    <name>THlavniOkno</name>
    <message>
        <source>Pauza</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>&amp;Hra</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>&amp;Nová hra</source>
        <translation>&amp;New game</translation>
    </message>
    <message>
        <source>Hrát &amp;level…</source>
        <translation>Play &amp;level…</translation>
    </message>
    <message>
        <source>&amp;Editor</source>
        <translation>&amp;Editor</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Nejlepší &amp;skóre</source>
        <translation>Best &amp;scores</translation>
    </message>
    <message>
        <source>&amp;Záznamy…</source>
        <translation>&amp;Records…</translation>
    </message>
    <message>
        <source>Celá obrazovka</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Nápo&amp;věda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>O programu</source>
        <translation>About</translation>
    </message>
    <message>
        <source>&amp;Rychlost míčku</source>
        <translation>Ball &amp;speed</translation>
    </message>
    <message>
        <source>Level: </source>
        <translation>Level: </translation>
    </message>
    <message>
        <source>Score: </source>
        <translation>Score: </translation>
    </message>
    <message>
        <source>Zivoty:</source>
        <translation>Lives:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Pokracuj</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>nejlepší skóre</source>
        <translation>best scores</translation>
    </message>
    <message>
        <source>nastavení</source>
        <translation>settings</translation>
    </message>
    <message>
        <source>Složku pro data hráče nelze určit: %1. Hrát lze, ale %2 se neuloží.</source>
        <translation>The player data folder cannot be determined: %1. You can play, but %2 will not be saved.</translation>
    </message>
    <message>
        <source> ani </source>
        <translation> nor </translation>
    </message>
    <message>
        <source>Level %1 neexistuje.</source>
        <translation>Level %1 does not exist.</translation>
    </message>
    <message>
        <source>Pokračovat v rozehrané hře (level %1, skóre %2)?</source>
        <translation>Continue the unfinished game (level %1, score %2)?</translation>
    </message>
    <message>
        <source>Záznam %1 nelze přehrát: %2</source>
        <translation>Record %1 cannot be replayed: %2</translation>
    </message>
    <message>
        <source>Skóre %1 patří mezi nejlepší. Vaše jméno:</source>
        <translation>Score %1 is among the best. Your name:</translation>
    </message>
    <message>
        <source>Zapsat</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Nezapisovat</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>Vítězství!</source>
        <translation>Victory!</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Game Over</translation>
    </message>
</context>
<context>
    <name>THra</name>
    <message>
        <source>Záznam této hry je plný: delší hru by už nešlo přehrát ani ověřit. Hra proto končí zde, jako byste ji opustili; její záznam zůstává mezi odehranými hrami.</source>
        <translation>This game&apos;s record is full: a longer game could no longer be replayed or verified. So the game ends here, as if you had left it; its record stays among the games played.</translation>
    </message>
    <message>
        <source>míček nebo plošina mají jinou velikost, než se s nimi hrálo</source>
        <translation>the ball or the paddle is not of the size it was played with</translation>
    </message>
    <message>
        <source>hra v záznamu už skončila</source>
        <translation>the game in the record has already ended</translation>
    </message>
</context>
<context>
    <name>TNastaveni</name>
    <message>
        <source>soubor je příliš velký</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>Nastavení %1 nelze načíst (%2), platí výchozí.</source>
        <translation>Settings %1 cannot be loaded (%2); the defaults apply.</translation>
    </message>
    <message>
        <source>Hlasitost %1 % není mezi %2 a %3 %.</source>
        <translation>Volume %1% is not between %2 and %3%.</translation>
    </message>
    <message>
        <source>Nastavení nelze uložit: složku pro ně nelze určit.</source>
        <translation>Settings cannot be saved: their folder cannot be determined.</translation>
    </message>
    <message>
        <source>Nastavení nelze uložit do %1: %2</source>
        <translation>Settings cannot be saved to %1: %2</translation>
    </message>
    <message>
        <source>složku %1 nelze vytvořit</source>
        <translation>folder %1 cannot be created</translation>
    </message>
    <message>
        <source>Nastavení %1 nelze načíst (%2), platí výchozí. Soubor je uschován jako %3.</source>
        <translation>Settings %1 cannot be loaded (%2); the defaults apply. The file is kept as %3.</translation>
    </message>
    <message>
        <source>Nastavení %1 nelze načíst (%2) ani odložit stranou, platí výchozí. Do konce hry se nebudou ukládat.</source>
        <translation>Settings %1 can neither be loaded (%2) nor put aside; the defaults apply. They will not be saved until the game ends.</translation>
    </message>
</context>
<context>
    <name>TOProgramu</name>
    <message>
        <source>O programu</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Cihlobij
Verze %1

Odrazejte micek palkou a rozbijte vsechny cihly.
Nove levely si nakreslite v editoru.</source>
        <translation>Cihlobij
Version %1

Bounce the ball with the paddle and break every brick.
Draw new levels in the editor.</translation>
    </message>
</context>
<context>
    <name>TObrazkyHry</name>
    <message>
        <source>Obrazek %1 ma %2; plosina musi byt siroka %3 az %4 px a vysoka nejvyse %5 px.</source>
        <translation>Picture %1 is %2; the paddle must be %3 to %4 px wide and at most %5 px high.</translation>
    </message>
    <message>
        <source>Obrazek %1 ma %2; micek smi mit nejvyse %3 x %4 px.</source>
        <translation>Picture %1 is %2; the ball may be at most %3 x %4 px.</translation>
    </message>
</context>
<context>
    <name>TOvladaniNastaveni</name>
    <message>
        <source>Nas&amp;tavení…</source>
        <translation>Se&amp;ttings…</translation>
    </message>
</context>
<context>
    <name>TOvladaniPrehravani</name>
    <message>
        <source>Další level</source>
        <translation>Next level</translation>
    </message>
    <message>
        <source>Na konec</source>
        <translation>To the end</translation>
    </message>
    <message>
        <source>Ukončit přehrávání</source>
        <translation>Stop replay</translation>
    </message>
    <message>
        <source>Přehrávat</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Pauza</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>TOvladaniZvuku</name>
    <message>
        <source>Zv&amp;uk</source>
        <translation>So&amp;und</translation>
    </message>
    <message>
        <source>&amp;Hlasitost</source>
        <translation>&amp;Volume</translation>
    </message>
</context>
<context>
    <name>TPrehravac</name>
    <message>
        <source>bez zvuku, žádný zvukový výstup%1</source>
        <translation>no sound, no audio output%1</translation>
    </message>
</context>
<context>
    <name>TSeznamZaznamu</name>
    <message>
        <source>nečitelný</source>
        <translation>unreadable</translation>
    </message>
    <message>
        <source>ověřeno</source>
        <translation>verified</translation>
    </message>
    <message>
        <source>neověřeno</source>
        <translation>not verified</translation>
    </message>
    <message>
        <source>Záznamy</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Jméno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Skóre</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Délka</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Ověřeno</source>
        <translation>Verified</translation>
    </message>
    <message>
        <source>Přehrát</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>ověřuje se…</source>
        <translation>verifying…</translation>
    </message>
</context>
<context>
    <name>TTabulkaNejlepsich</name>
    <message>
        <source>Nejlepší skóre</source>
        <translation>Best scores</translation>
    </message>
    <message>
        <source>Pořadí</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Jméno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Skóre</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Rychlost</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Ověřeno</source>
        <translation>Verified</translation>
    </message>
    <message>
        <source>bez ověřeného záznamu</source>
        <translation>without a verified record</translation>
    </message>
    <message>
        <source>ověřuje se…</source>
        <translation>verifying…</translation>
    </message>
</context>
<context>
    <name>TUkladaniZaznamu</name>
    <message>
        <source>Záznam hry nelze uložit: %1</source>
        <translation>The game record cannot be saved: %1</translation>
    </message>
    <message>
        <source>Rozehranou hru nelze obnovit: %1</source>
        <translation>The unfinished game cannot be restored: %1</translation>
    </message>
</context>
<context>
    <name>TUlozisteLevelu</name>
    <message>
        <source>složku pro data hráče nelze určit (%1)</source>
        <translation>the player data folder cannot be determined (%1)</translation>
    </message>
    <message>
        <source>Level nelze ulozit do %1: %2</source>
        <translation>The level cannot be saved to %1: %2</translation>
    </message>
    <message>
        <source>slozku nelze vytvorit</source>
        <translation>the folder cannot be created</translation>
    </message>
    <message>
        <source>Level nelze uložit: nemá žádnou cihlu, kterou by šlo rozbít, takže by nešel dohrát.</source>
        <translation>The level cannot be saved: it has no breakable brick, so it could never be finished.</translation>
    </message>
    <message>
        <source>Level nelze ulozit: %1</source>
        <translation>The level cannot be saved: %1</translation>
    </message>
    <message>
        <source>Level nelze ulozit: %1.</source>
        <translation>The level cannot be saved: %1.</translation>
    </message>
</context>
<context>
    <name>TUlozisteSkore</name>
    <message>
        <source>zámek nelze vytvořit, chybí práva</source>
        <translation>the lock cannot be created, permission denied</translation>
    </message>
    <message>
        <source>zámek nelze vytvořit</source>
        <translation>the lock cannot be created</translation>
    </message>
    <message>
        <source>tabulku zamkla jiná spuštěná hra</source>
        <translation>another running game has locked the table</translation>
    </message>
    <message>
        <source>Nejlepší skóre nelze uložit: %1 (%2)</source>
        <translation>The best scores cannot be saved: %1 (%2)</translation>
    </message>
    <message>
        <source>složku nelze vytvořit</source>
        <translation>the folder cannot be created</translation>
    </message>
</context>
<context>
    <name>TUlozisteZaznamu</name>
    <message>
        <source>složka pro záznamy není známa</source>
        <translation>the records folder is unknown</translation>
    </message>
    <message>
        <source>složku %1 nelze založit</source>
        <translation>folder %1 cannot be created</translation>
    </message>
    <message>
        <source>všechna jména pro záznam jsou obsazena</source>
        <translation>every name for the record is taken</translation>
    </message>
    <message>
        <source>všechna jména pro rozehranou hru jsou obsazena</source>
        <translation>every name for the unfinished game is taken</translation>
    </message>
    <message>
        <source>Rozehranou hru %1 nelze obnovit (%2). Je uschována jako %3.</source>
        <translation>The unfinished game %1 cannot be restored (%2). It is kept as %3.</translation>
    </message>
    <message>
        <source>Rozehranou hru %1 nelze obnovit (%2) ani odložit stranou; zůstává, jak je.</source>
        <translation>The unfinished game %1 can neither be restored (%2) nor put aside; it is left as it is.</translation>
    </message>
</context>
<context>
    <name>TVyberLevelu</name>
    <message>
        <source>Hrát level</source>
        <translation>Play level</translation>
    </message>
    <message>
        <source>Hrát</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>vlastní</source>
        <translation>own</translation>
    </message>
    <message>
        <source>dodaný</source>
        <translation>shipped</translation>
    </message>
    <message>
        <source>, nelze přečíst</source>
        <translation>, unreadable</translation>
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
        <translation>The file could not be opened
</translation>
    </message>
</context>
<context>
    <name>TZobrazeniHry</name>
    <message>
        <source>Míček vypustíte klávesou P nebo tlačítkem Pokracuj</source>
        <translation>Release the ball with the P key or the Continue button</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>Hru začnete tlačítkem Start nebo klávesou Enter
</source>
        <translation>Start a game with the Start button or the Enter key
</translation>
    </message>
    <message>
        <source>Pauza</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Pokračujte klávesou P</source>
        <translation>Continue with the P key</translation>
    </message>
    <message>
        <source>Míček ztracen</source>
        <translation>Ball lost</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Game Over</translation>
    </message>
    <message>
        <source>Novou hru začnete tlačítkem Start
</source>
        <translation>Start a new game with the Start button
</translation>
    </message>
    <message>
        <source>Vítězství!</source>
        <translation>Victory!</translation>
    </message>
    <message>
        <source>Gratulujeme! Dohráli jste všechny levely se skóre %1.</source>
        <translation>Congratulations! You finished every level with a score of %1.</translation>
    </message>
    <message>
        <source>Zkouška</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>Rychlost míčku: %1 (R) · Ovládání pálky: %2 (O)</source>
        <translation>Ball speed: %1 (R) · Paddle control: %2 (O)</translation>
    </message>
    <message>
        <source>Přetáčení… %1 %</source>
        <translation>Winding on… %1 %</translation>
    </message>
    <message>
        <source>Zastavíte klávesou P</source>
        <translation>Halt it with the P key</translation>
    </message>
    <message>
        <source>Konec záznamu</source>
        <translation>End of the record</translation>
    </message>
    <message>
        <source>Přehrávání ukončíte klávesou Esc</source>
        <translation>Stop the replay with the Esc key</translation>
    </message>
</context>
<context>
    <name>TZvuk</name>
    <message>
        <source>soubor je příliš velký</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>není to soubor WAV</source>
        <translation>not a WAV file</translation>
    </message>
    <message>
        <source>jen 16bitové PCM, mono, 44100 Hz</source>
        <translation>only 16-bit PCM, mono, 44100 Hz</translation>
    </message>
    <message>
        <source>nesprávná délka dat</source>
        <translation>wrong data length</translation>
    </message>
    <message>
        <source>chybí formát nebo data</source>
        <translation>format or data missing</translation>
    </message>
</context>
<context>
    <name>TZvuky</name>
    <message>
        <source>zvuk %1 nelze načíst: %2</source>
        <translation>sound %1 cannot be loaded: %2</translation>
    </message>
    <message>
        <source>bez zvuku: %1</source>
        <translation>no sound: %1</translation>
    </message>
    <message>
        <source>bez zvuku: %1 není soubor</source>
        <translation>no sound: %1 is not a file</translation>
    </message>
</context>
<context>
    <name>ZapisSouboru</name>
    <message>
        <source>není to běžný soubor</source>
        <translation>not a regular file</translation>
    </message>
    <message numerus="yes">
        <source>zapsáno %1 z %n bajtů</source>
        <translation>
            <numerusform>%1 of %n byte written</numerusform>
            <numerusform>%1 of %n bytes written</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Zpravy</name>
    <message>
        <source>&amp;Uložit</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Zahodit</source>
        <translation>&amp;Discard</translation>
    </message>
    <message>
        <source>Zr&amp;ušit</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
</TS>
