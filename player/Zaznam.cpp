// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/Zaznam.h"

#include <utility>

namespace {

// Bytes of a level in the body: its number and kind, then its codes.
constexpr std::size_t HlavickaLevelu = 5;
std::size_t delkaLevelu(const TLevelZaznamu &level) {
  return HlavickaLevelu + (level.kody ? Cihlobij::PocetBunek : 0);
}

std::size_t delkaVarintu(std::uint32_t hodnota) {
  std::size_t n = 1;
  for (; hodnota >= 0x80; hodnota >>= 7)
    ++n;
  return n;
}

// The longest pair of varints a step can add.
constexpr std::size_t NejdelsiBeh = 10;

} // namespace

TLevelZaznamu TLevelZaznamu::ZMapy(const std::optional<TMapa> &mapa) {
  TLevelZaznamu level;
  if (!mapa)
    return level;
  level.kody.emplace();
  for (std::size_t i = 0; i < mapa->size(); ++i)
    (*level.kody)[i] = static_cast<std::uint8_t>((*mapa)[i]);
  return level;
}

std::optional<TMapa> TLevelZaznamu::mapa() const {
  if (!kody)
    return std::nullopt;
  TMapa mapa{};
  for (std::size_t i = 0; i < mapa.size(); ++i)
    mapa[i] = (*kody)[i];
  return mapa;
}

TZaznam::TZaznam(THlavickaZaznamu hlavicka)
    : hlavicka_(std::move(hlavicka)), meze_(MezeZaznamu::Zapisu) {}

// A record read back may be played on: the next step's change is counted
// from the last edge it holds.
TZaznam::TZaznam(THlavickaZaznamu hlavicka, std::vector<TLevelZaznamu> levely,
                 std::vector<std::uint8_t> kroky, std::uint32_t pocetKroku,
                 int posledniKraj)
    : hlavicka_(std::move(hlavicka)), levely_(std::move(levely)),
      kroky_(std::move(kroky)), pocetKroku_(pocetKroku),
      posledni_(posledniKraj), meze_(MezeZaznamu::Zapisu) {
  for (const TLevelZaznamu &level : levely_)
    delkaLevelu_ += delkaLevelu(level);
}

void TZaznam::PridejLevel(const std::optional<TMapa> &mapa) {
  levely_.push_back(TLevelZaznamu::ZMapy(mapa));
  delkaLevelu_ += delkaLevelu(levely_.back());
}

// A step only opens a new run when the edge changes by something else than
// the run's change: a resting paddle and one swept at an even pace cost
// nothing per step.
void TZaznam::PridejKrok(int levyOkrajPlosiny) {
  const int zmena = levyOkrajPlosiny - posledni_;
  posledni_ = levyOkrajPlosiny;
  ++pocetKroku_;
  if (beh_ > 0 && zmena == zmena_) {
    ++beh_;
    return;
  }
  if (beh_ > 0) {
    Varint::Zapis(kroky_, Varint::Zigzag(zmena_));
    Varint::Zapis(kroky_, beh_);
  }
  zmena_ = zmena;
  beh_ = 1;
}

// A step adds at most one run, and the levels it loads, each at its longest.
bool TZaznam::VejdeSeKrok(int levelu) const {
  const std::size_t narust =
      NejdelsiBeh + static_cast<std::size_t>(levelu) *
                        (HlavickaLevelu + Cihlobij::PocetBunek);
  return pocetKroku_ < meze_.kroku && delkaTela() + narust <= meze_.telo;
}

std::size_t TZaznam::delkaTela() const {
  const std::size_t behu =
      beh_ > 0 ? delkaVarintu(Varint::Zigzag(zmena_)) + delkaVarintu(beh_) : 0;
  return 4 + delkaLevelu_ + kroky_.size() + behu;
}

const TLevelZaznamu *TZaznam::level(int cislo) const {
  const long long i = static_cast<long long>(cislo) - hlavicka_.prvniLevel;
  if (i < 0 || i >= static_cast<long long>(levely_.size()))
    return nullptr;
  return &levely_[static_cast<std::size_t>(i)];
}

void TZaznam::setVysledek(TKonecHry konec, int skore, int level, int zivoty) {
  hlavicka_.konec = konec;
  hlavicka_.skore = skore;
  hlavicka_.level = level;
  hlavicka_.zivoty = zivoty;
}

std::vector<std::uint8_t> TZaznam::Kroky() const {
  std::vector<std::uint8_t> kroky;
  PripojKroky(kroky);
  return kroky;
}

void TZaznam::PripojKroky(std::vector<std::uint8_t> &kam) const {
  kam.insert(kam.end(), kroky_.begin(), kroky_.end());
  if (beh_ > 0) {
    Varint::Zapis(kam, Varint::Zigzag(zmena_));
    Varint::Zapis(kam, beh_);
  }
}

TCteniKroku TZaznam::CteniKroku() const {
  return TCteniKroku(kroky_, zmena_, beh_);
}

bool TZaznam::operator==(const TZaznam &jiny) const {
  return hlavicka_ == jiny.hlavicka_ && levely_ == jiny.levely_ &&
         pocetKroku_ == jiny.pocetKroku_ && Kroky() == jiny.Kroky();
}

std::optional<int> TCteniKroku::Dalsi() {
  if (zbyva_ == 0 && !ctiBeh())
    return std::nullopt;
  --zbyva_;
  posledni_ += zmena_;
  // No edge the rules could give lies this far out; only damaged data does.
  if (posledni_ < -(1 << 30) || posledni_ > (1 << 30)) {
    vadne_ = true;
    zbyva_ = 0;
    data_ = konec_;
    return std::nullopt;
  }
  return static_cast<int>(posledni_);
}

bool TCteniKroku::ctiBeh() {
  if (data_ == konec_) {
    if (behNavic_ == 0 || vadne_)
      return false;
    zmena_ = zmenaNavic_;
    zbyva_ = std::exchange(behNavic_, 0);
    return true;
  }
  const std::optional<std::uint32_t> zmena = Varint::Precti(data_, konec_);
  const std::optional<std::uint32_t> beh =
      zmena ? Varint::Precti(data_, konec_) : std::nullopt;
  if (!beh || *beh == 0) {
    vadne_ = true;
    data_ = konec_;
    return false;
  }
  zmena_ = Varint::Odzigzag(*zmena);
  zbyva_ = *beh;
  return true;
}

void Varint::Zapis(std::vector<std::uint8_t> &kam, std::uint32_t hodnota) {
  while (hodnota >= 0x80) {
    kam.push_back(static_cast<std::uint8_t>(hodnota | 0x80));
    hodnota >>= 7;
  }
  kam.push_back(static_cast<std::uint8_t>(hodnota));
}

std::optional<std::uint32_t> Varint::Precti(const std::uint8_t *&odkud,
                                            const std::uint8_t *konec) {
  std::uint32_t hodnota = 0;
  for (int posun = 0; posun < 35; posun += 7) {
    if (odkud == konec)
      return std::nullopt;
    const std::uint8_t bajt = *odkud++;
    if (posun == 28 && bajt > 0x0f)
      return std::nullopt;
    hodnota |= static_cast<std::uint32_t>(bajt & 0x7f) << posun;
    if (!(bajt & 0x80))
      return hodnota;
  }
  return std::nullopt;
}
