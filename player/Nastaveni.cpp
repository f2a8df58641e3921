// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/Nastaveni.h"

#include "storage/BeznySoubor.h"
#include "storage/ZapisSouboru.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>

#include <sys/stat.h>

namespace {

constexpr QByteArrayView SekceHry = "hra";
constexpr QByteArrayView KlicRychlosti = "rychlost";
// Where earlier versions kept the speed, in milliseconds.
constexpr QByteArrayView KlicIntervalu = "intervalKroku";
constexpr QByteArrayView SekceZvuku = "zvuk";
constexpr QByteArrayView KlicZapnuto = "zapnuto";
constexpr QByteArrayView KlicHlasitosti = "hlasitost";
constexpr QByteArrayView SekceOvladani = "ovladani";
constexpr QByteArrayView KlicPlosiny = "plosina";
// Only this value is looked for when reading; anything else, a missing one included, means
// Klasicke.
constexpr const char *Plynule = "plynule";
constexpr const char *Klasicke = "klasicke";
constexpr QByteArrayView KlicDrzetUkazatel = "drzetUkazatel";
constexpr QByteArrayView KlicPauzaPriOdchodu = "pauzaPriOdchodu";
constexpr QByteArrayView KlicPauzaProVlastniOkna = "pauzaProVlastniOkna";

// A few lines are ours; a bigger file is not.
constexpr qint64 NejvetsiSoubor = 64 * 1024; // bytes

// Ties a speed to the name it has in the file. A renamed entry would no longer match files already
// saved, and their players would get the default speed.
struct TJmenoRychlosti {
  TRychlost rychlost;
  QByteArrayView jmeno;
};
constexpr std::array<TJmenoRychlosti, Rychlosti::Vsechny.size()> JmenaRychlosti{
    {{Rychlosti::Pomala, "pomala"},
     {Rychlosti::Bezna, "bezna"},
     {Rychlosti::Rychla, "rychla"},
     {Rychlosti::Nejrychlejsi, "nejrychlejsi"},
     {Rychlosti::Zrychlujici, "zrychlujici"}}};

// The milliseconds earlier versions stored, and the speeds that keep their
// pace now: 5 ms is today's fastest, the old 10 ms "Pomalá" today's 10 ms
// "Rychlá", its 7 ms "Pomalejší" the nearest speed not faster than it, and 0
// stood for the speed that picks up. Nothing else was ever stored by them,
// and they read anything else as their default, which has no meaning now.
struct TStaryInterval {
  int ms;
  TRychlost rychlost;
};
constexpr std::array<TStaryInterval, 4> StareIntervaly{
    {{5, Rychlosti::Nejrychlejsi},
     {7, Rychlosti::Rychla},
     {10, Rychlosti::Rychla},
     {0, Rychlosti::Zrychlujici}}};

} // namespace

// Loads the text the getters look their values up in. Whichever way this ends early, text_ stays
// empty and every getter answers with its default.
TNastaveni::TNastaveni(const QString &cesta) : cesta_(cesta) {
  // Nothing there, or a link to nothing: nothing chosen yet.
  if (cesta_.isEmpty() || !QFileInfo::exists(cesta_))
    return;
  QFile soubor(cesta_);
  if (const TVysledek<void> otevren = OtevriBeznySoubor(soubor); !otevren) {
    odloz(TDruhChyby::NelzeOtevrit, otevren.chyba().text);
    return;
  }
  // One byte over the limit is enough to tell that the file is too big, without reading all of it.
  const QByteArray data = soubor.read(NejvetsiSoubor + 1);
  // Checked before the size, because a failed read may still return part of the data, and saving
  // that part would lose the rest.
  if (soubor.error() != QFileDevice::NoError) {
    odloz(TDruhChyby::NelzeCist, soubor.errorString());
    return;
  }
  if (data.size() > NejvetsiSoubor) {
    odloz(TDruhChyby::PrilisVelky,
          QCoreApplication::translate("TNastaveni", "soubor je příliš velký"));
    return;
  }
  text_ = TTextNastaveni(data);
}

// A file that could not be read holds the player's choices all the same: the
// first save would replace it whole, so a regular file is moved aside first.
// A link is kept without that (saving replaces the link, not what it points
// to), and anything else by the name is never written over.
void TNastaveni::odloz(TDruhChyby druh, const QString &proc) {
  const QString soubor = QDir::toNativeSeparators(cesta_);
  // The kind and the path are the same for all outcomes; the text is filled in below according to
  // what became of the file.
  hlaseni_ = TChyba{druh, cesta_, {}};
  struct stat stav {};
  // lstat looks at the name itself and not at what a link points to, so a link to a regular file
  // also ends here and is not renamed. So does a name that cannot be examined.
  if (::lstat(QFile::encodeName(cesta_).constData(), &stav) != 0 ||
      !S_ISREG(stav.st_mode)) {
    hlaseni_->text =
        QCoreApplication::translate(
            "TNastaveni", "Nastavení %1 nelze načíst (%2), platí výchozí.")
            .arg(soubor, proc);
    return;
  }
  // The time, down to the second, tells apart files put aside on different occasions.
  // QFile::rename does not overwrite, so if the name is taken it fails and the file stays where it
  // is.
  const QString stranou = cesta_ + QStringLiteral(".poskozeny-") +
                          QDateTime::currentDateTime().toString(
                              QStringLiteral("yyyy-MM-dd-HHmmss"));
  if (QFile::rename(cesta_, stranou)) {
    hlaseni_->text = QCoreApplication::translate(
                         "TNastaveni", "Nastavení %1 nelze načíst (%2), platí "
                                       "výchozí. Soubor je uschován jako %3.")
                         .arg(soubor, proc, QDir::toNativeSeparators(stranou));
    return;
  }
  hlaseni_->text =
      QCoreApplication::translate("TNastaveni",
                                  "Nastavení %1 nelze načíst (%2) ani odložit "
                                  "stranou, platí výchozí. Do konce hry se "
                                  "nebudou ukládat.")
          .arg(soubor, proc);
  // From now on nastav changes only the text in memory: choices hold until the program ends, and
  // the file stays untouched.
  ukladat_ = false;
}

TRychlost TNastaveni::Rychlost() const {
  // If the newer key is there, it decides alone. A name not in the table gives the default,
  // without falling back to the old interval.
  if (const std::optional<QByteArray> jmeno =
          text_.Hodnota(SekceHry, KlicRychlosti)) {
    for (const TJmenoRychlosti &j : JmenaRychlosti)
      if (*jmeno == j.jmeno)
        return j.rychlost;
    return Rychlosti::Vychozi;
  }
  bool ok = false;
  const int ms =
      text_.Hodnota(SekceHry, KlicIntervalu).value_or(QByteArray()).toInt(&ok);
  // toInt returns 0 on failure, and 0 is also an entry in the table, so ok has to be tested: a
  // stored "0" means Zrychlujici, while a missing or garbled value means the default.
  for (const TStaryInterval &stary : StareIntervaly)
    if (ok && ms == stary.ms)
      return stary.rychlost;
  return Rychlosti::Vychozi;
}

TVysledek<void> TNastaveni::setRychlost(TRychlost rychlost) {
  // A speed without a name in the table is not stored, and the call still reports success. Once a
  // name is stored, Rychlost no longer looks at the old interval.
  for (const TJmenoRychlosti &j : JmenaRychlosti)
    if (j.rychlost == rychlost)
      return nastav(SekceHry, KlicRychlosti, j.jmeno.toByteArray());
  return {};
}

bool TNastaveni::Zvuk() const {
  return prepinac(SekceZvuku, KlicZapnuto, true);
}

TVysledek<void> TNastaveni::setZvuk(bool zapnuto) {
  return nastavPrepinac(SekceZvuku, KlicZapnuto, zapnuto);
}

int TNastaveni::Hlasitost() const {
  bool ok = false;
  const int procent = text_.Hodnota(SekceZvuku, KlicHlasitosti)
                          .value_or(QByteArray())
                          .toInt(&ok);
  // The file can be edited by hand, so a value that is not a number or lies out of range counts as
  // none.
  return ok && procent >= NejmensiHlasitost && procent <= NejvetsiHlasitost
             ? procent
             : VychoziHlasitost;
}

TVysledek<void> TNastaveni::setHlasitost(int procent) {
  // Refused before anything is changed, so the earlier volume stays both in memory and in the
  // file.
  if (procent < NejmensiHlasitost || procent > NejvetsiHlasitost)
    return TChyba{TDruhChyby::Nevhodny,
                  {},
                  QCoreApplication::translate(
                      "TNastaveni", "Hlasitost %1 % není mezi %2 a %3 %.")
                      .arg(procent)
                      .arg(NejmensiHlasitost)
                      .arg(NejvetsiHlasitost)};
  return nastav(SekceZvuku, KlicHlasitosti, QByteArray::number(procent));
}

TOvladaniPlosiny TNastaveni::OvladaniPlosiny() const {
  return text_.Hodnota(SekceOvladani, KlicPlosiny) == Plynule
             ? TOvladaniPlosiny::Plynule
             : TOvladaniPlosiny::Klasicke;
}

TVysledek<void> TNastaveni::setOvladaniPlosiny(TOvladaniPlosiny ovladani) {
  return nastav(SekceOvladani, KlicPlosiny,
                ovladani == TOvladaniPlosiny::Plynule ? Plynule : Klasicke);
}

bool TNastaveni::DrzetUkazatel() const {
  return prepinac(SekceOvladani, KlicDrzetUkazatel, false);
}

TVysledek<void> TNastaveni::setDrzetUkazatel(bool drzet) {
  return nastavPrepinac(SekceOvladani, KlicDrzetUkazatel, drzet);
}

bool TNastaveni::PauzaPriOdchodu() const {
  return prepinac(SekceHry, KlicPauzaPriOdchodu, true);
}

TVysledek<void> TNastaveni::setPauzaPriOdchodu(bool pauza) {
  return nastavPrepinac(SekceHry, KlicPauzaPriOdchodu, pauza);
}

bool TNastaveni::PauzaProVlastniOkna() const {
  return prepinac(SekceHry, KlicPauzaProVlastniOkna, false);
}

TVysledek<void> TNastaveni::setPauzaProVlastniOkna(bool pauza) {
  return nastavPrepinac(SekceHry, KlicPauzaProVlastniOkna, pauza);
}

// Only the exact words "true" and "false" count. A missing value equals neither, so it gives the
// default, as "True" or "1" do. Each getter passes its own default: sound and the pause on leaving
// are on, the other two switches off.
bool TNastaveni::prepinac(QByteArrayView sekce, QByteArrayView klic,
                          bool vychozi) const {
  const std::optional<QByteArray> hodnota = text_.Hodnota(sekce, klic);
  if (hodnota == "true")
    return true;
  if (hodnota == "false")
    return false;
  return vychozi;
}

TVysledek<void> TNastaveni::nastavPrepinac(QByteArrayView sekce,
                                           QByteArrayView klic, bool zapnuto) {
  return nastav(sekce, klic, zapnuto ? "true" : "false");
}

TVysledek<void> TNastaveni::nastav(QByteArrayView sekce, QByteArrayView klic,
                                   const QByteArray &hodnota) {
  // All setters end here. The text in memory changes first, so the getters return the new choice
  // even when saving it fails below.
  text_.setHodnota(sekce, klic, hodnota);
  // Told at start: the file in the way is the player's and stays.
  if (!ukladat_)
    return {};
  if (cesta_.isEmpty())
    return TChyba{TDruhChyby::NeznamaSlozka,
                  {},
                  QCoreApplication::translate(
                      "TNastaveni",
                      "Nastavení nelze uložit: složku pro ně nelze určit.")};
  const QString slozka = QFileInfo(cesta_).path();
  // Puts the path and the cause into one sentence for both ways saving can fail, while the kind of
  // error is passed on.
  const auto selhalo = [this](TDruhChyby druh, const QString &proc) {
    return TChyba{druh, cesta_,
                  QCoreApplication::translate(
                      "TNastaveni", "Nastavení nelze uložit do %1: %2")
                      .arg(QDir::toNativeSeparators(cesta_), proc)};
  };
  // mkpath also succeeds when the folder is already there, so this matters mainly for the first
  // save.
  if (!QDir().mkpath(slozka))
    return selhalo(
        TDruhChyby::NelzeZapsat,
        QCoreApplication::translate("TNastaveni", "složku %1 nelze vytvořit")
            .arg(QDir::toNativeSeparators(slozka)));
  // The whole text is written on each change, not just the key that changed. This is why a file
  // that could not be read must be moved aside beforehand: text_ holds nothing of it.
  const TVysledek<void> zapis = ZapisSouboru::Nahrad(cesta_, text_.Data());
  if (!zapis)
    return selhalo(zapis.chyba().druh, zapis.chyba().text);
  return {};
}
