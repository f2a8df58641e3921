// SPDX-License-Identifier: GPL-3.0-or-later
// Peak memory of `cihlobij --overit` on the largest records docs/zaznam.md
// allows: a body of 32 MiB packed into a file of just under 8 MiB, once of
// steps under one level and once of 99 999 levels with steps after them.
// Each record is written here from the document alone, the program is run on
// it as a child, and the child's peak resident memory (maxrss) is told
// against the same run on a small record, with the line the program printed
// (the records are read, then do not replay to what they claim). The growth
// must stay within file + body, the bound the document gives; the program fails
// otherwise (a check of a bound, not a timing). The program is the cihlobij
// beside this one unless given as the first argument.

#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using TBajty = std::vector<std::uint8_t>;

constexpr std::size_t Soubor = 8u << 20;
constexpr std::size_t Telo = 32u << 20;
constexpr std::size_t Hlavicka = 60;
constexpr std::size_t Soucet = 4;
constexpr std::uint32_t Levelu = 99'999;
constexpr std::size_t Bunek = 272;
constexpr int SirkaPlosiny = 80;

void u8(TBajty &b, std::uint32_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
}
void u16(TBajty &b, std::uint32_t v) {
  u8(b, v);
  u8(b, v >> 8);
}
void u32(TBajty &b, std::uint32_t v) {
  u16(b, v);
  u16(b, v >> 16);
}
void varint(TBajty &b, std::uint32_t v) {
  for (; v >= 0x80; v >>= 7)
    u8(b, v | 0x80);
  u8(b, v);
}
std::uint32_t zigzag(int d) {
  return (static_cast<std::uint32_t>(d) << 1) ^
         static_cast<std::uint32_t>(d >> 31);
}

struct TTelo {
  TBajty bajty;
  std::uint32_t kroku = 0;
};

// `levelu` levels, then steps to exactly Telo bytes. With probability `nahoda`
// a cell holds a random code and a pair of steps is random; otherwise the
// cells are empty and the paddle goes one pixel right and back: `nahoda`
// sets how well the body packs.
TTelo telo(std::uint32_t levelu, double nahoda) {
  std::mt19937 gen(7);
  std::bernoulli_distribution nahodne(nahoda);
  TTelo t;
  t.bajty.reserve(Telo);
  u32(t.bajty, levelu);
  for (std::uint32_t i = 0; i < levelu; ++i) {
    u32(t.bajty, 1 + i);
    u8(t.bajty, 0);
    for (std::size_t k = 0; k < Bunek; ++k)
      u8(t.bajty, nahodne(gen) ? gen() % 6 : (k == 0 ? 1 : 0));
  }
  // The edge starts at 0: the first pair puts the paddle in the field.
  int x = 360;
  varint(t.bajty, zigzag(x));
  varint(t.bajty, 1);
  t.kroku = 1;
  bool tam = true;
  while (Telo - t.bajty.size() >= 4) {
    int zmena = tam ? 1 : -1;
    std::uint32_t beh = 1;
    if (nahodne(gen)) {
      zmena = static_cast<int>(gen() % 17) - 8;
      beh = 1 + gen() % 4;
    }
    const int novy = x + zmena * static_cast<int>(beh);
    if (novy < 1 || novy > 799 - SirkaPlosiny)
      zmena = -zmena;
    x += zmena * static_cast<int>(beh);
    tam = !tam;
    varint(t.bajty, zigzag(zmena));
    varint(t.bajty, beh);
    t.kroku += beh;
  }
  // Pairs of two bytes leave two or three: the paddle at rest, a run whose
  // varint takes what is left.
  const std::uint32_t beh = Telo - t.bajty.size() == 3 ? 200 : 1;
  varint(t.bajty, 0);
  varint(t.bajty, beh);
  t.kroku += beh;
  return t;
}

TBajty zabal(const TBajty &telo) {
  uLongf n = compressBound(static_cast<uLong>(telo.size()));
  TBajty balik(n);
  compress2(balik.data(), &n, telo.data(), static_cast<uLong>(telo.size()),
            Z_BEST_SPEED);
  balik.resize(n);
  return balik;
}

// The record as docs/zaznam.md lays it out: a game going on at level 1.
TBajty zaznam(const TTelo &t, const TBajty &balik) {
  TBajty b{'C', 'H', 'B', 'Z', '\r', '\n', 0x1a, '\n'};
  u16(b, 2);                                          // format
  u16(b, 1);                                          // rules
  u32(b, 1'765'000'000);                              // began
  u32(b, 0);                                          //
  u16(b, 125);                                        // 15.625 ms
  u16(b, 10);                                         // ball
  u16(b, 10);                                         //
  u16(b, SirkaPlosiny);                               // paddle
  u16(b, 10);                                         //
  u32(b, 1);                                          // first level
  u8(b, 0);                                           // going on
  u16(b, 0);                                          // no name
  u32(b, 0);                                          // score
  u32(b, 1);                                          // level
  u16(b, 3);                                          // spare balls
  u32(b, t.kroku);                                    // S
  u32(b, static_cast<std::uint32_t>(t.bajty.size())); // B
  u32(b, static_cast<std::uint32_t>(balik.size()));   // P
  u8(b, 0);                                           // steady
  b.insert(b.end(), balik.begin(), balik.end());
  u32(b, static_cast<std::uint32_t>(
             crc32(0, b.data(), static_cast<uInt>(b.size()))));
  return b;
}

// The largest record of `levelu` levels: the randomness that packs it closest
// under 8 MiB, by halving.
TBajty nejvetsi(std::uint32_t levelu) {
  const std::size_t mez = Soubor - Hlavicka - Soucet;
  double od = 0, po = 1;
  TBajty nejlepsi;
  for (int i = 0; i < 12; ++i) {
    const double nahoda = (od + po) / 2;
    const TTelo t = telo(levelu, nahoda);
    const TBajty balik = zabal(t.bajty);
    if (balik.size() > mez) {
      po = nahoda;
      continue;
    }
    od = nahoda;
    nejlepsi = zaznam(t, balik);
  }
  return nejlepsi;
}

TBajty maly() {
  TTelo t;
  u32(t.bajty, 1);
  u32(t.bajty, 1);
  u8(t.bajty, 0);
  u8(t.bajty, 1);
  t.bajty.resize(t.bajty.size() + Bunek - 1, 0);
  varint(t.bajty, zigzag(360));
  varint(t.bajty, 1);
  for (t.kroku = 1; t.kroku < 500; ++t.kroku) {
    varint(t.bajty, zigzag(t.kroku % 2 ? 1 : -1));
    varint(t.bajty, 1);
  }
  return zaznam(t, zabal(t.bajty));
}

bool zapis(const std::string &cesta, const TBajty &b) {
  std::FILE *f = std::fopen(cesta.c_str(), "wb");
  if (!f)
    return false;
  const bool ok = std::fwrite(b.data(), 1, b.size(), f) == b.size();
  return std::fclose(f) == 0 && ok;
}

// The file's length and the body's its header declares, in bytes.
bool delky(const std::string &cesta, std::size_t &soubor, std::size_t &telo) {
  std::FILE *f = std::fopen(cesta.c_str(), "rb");
  if (!f)
    return false;
  std::array<std::uint8_t, 64> h{};
  const bool ok = std::fread(h.data(), 1, h.size(), f) == h.size() &&
                  std::fseek(f, 0, SEEK_END) == 0;
  soubor = ok ? static_cast<std::size_t>(std::ftell(f)) : 0;
  telo = h[51] | h[52] << 8 | h[53] << 16 | std::size_t{h[54]} << 24;
  std::fclose(f);
  return ok;
}

// The child's peak resident memory in kB, or -1; `radek`, what it said.
long spustOvereni(const std::string &program, const std::string &soubor,
                  std::string &radek) {
  int roura[2];
  if (::pipe(roura) != 0)
    return -1;
  const pid_t pid = ::fork();
  if (pid < 0)
    return -1;
  if (pid == 0) {
    ::dup2(roura[1], STDOUT_FILENO);
    ::close(roura[0]);
    ::execl(program.c_str(), program.c_str(), "--overit", soubor.c_str(),
            static_cast<char *>(nullptr));
    ::_exit(127);
  }
  ::close(roura[1]);
  char blok[512];
  for (ssize_t n; (n = ::read(roura[0], blok, sizeof blok)) > 0;)
    radek.append(blok, static_cast<std::size_t>(n));
  ::close(roura[0]);
  while (!radek.empty() && radek.back() == '\n')
    radek.pop_back();
  int stav = 0;
  rusage spotreba{};
  if (::wait4(pid, &stav, 0, &spotreba) != pid || !WIFEXITED(stav) ||
      WEXITSTATUS(stav) > 1)
    return -1;
  return spotreba.ru_maxrss;
}

std::string slozkaProgramu(const char *argv0) {
  const std::string cesta = argv0;
  const std::size_t lomitko = cesta.rfind('/');
  return lomitko == std::string::npos ? "." : cesta.substr(0, lomitko);
}

constexpr std::array<const char *, 3> Pripady{"maly", "kroky", "levely"};

} // namespace

int main(int argc, char *argv[]) {
  const std::string program =
      argc > 1 ? argv[1] : slozkaProgramu(argv[0]) + "/cihlobij";
  char vzor[] = "/tmp/cihlobij-pamet-XXXXXX";
  if (!::mkdtemp(vzor)) {
    std::perror("mkdtemp");
    return 2;
  }
  const std::string slozka = vzor;
  const auto cesta = [&](const char *nazev) {
    return slozka + "/" + nazev + ".zaznam";
  };
  // The program's settings and data folders: ours, never the user's.
  ::setenv("XDG_CONFIG_HOME", slozka.c_str(), 1);
  ::setenv("XDG_DATA_HOME", slozka.c_str(), 1);

  // The records are made by a child that then ends: a child's maxrss starts
  // from its parent's resident memory, which must stay small.
  const pid_t tvurce = ::fork();
  if (tvurce == 0)
    ::_exit(zapis(cesta(Pripady[0]), maly()) &&
                    zapis(cesta(Pripady[1]), nejvetsi(1)) &&
                    zapis(cesta(Pripady[2]), nejvetsi(Levelu))
                ? 0
                : 1);
  int stav = 0;
  if (tvurce < 0 || ::waitpid(tvurce, &stav, 0) != tvurce || !WIFEXITED(stav) ||
      WEXITSTATUS(stav) != 0) {
    std::fprintf(stderr, "cannot write the records in %s\n", slozka.c_str());
    return 2;
  }

  long zaklad = -1;
  bool vMezich = true;
  for (const char *nazev : Pripady) {
    std::size_t soubor = 0, telo = 0;
    const bool precteno = delky(cesta(nazev), soubor, telo);
    std::string radek;
    const long kB = precteno ? spustOvereni(program, cesta(nazev), radek) : -1;
    std::remove(cesta(nazev).c_str());
    if (kB < 0) {
      std::fprintf(stderr, "%s --overit %s did not run\n", program.c_str(),
                   cesta(nazev).c_str());
      return 2;
    }
    if (zaklad < 0)
      zaklad = kB;
    const long mez = static_cast<long>((soubor + telo) / 1024);
    std::printf("%s_soubor_kb %zu\n%s_telo_kb %zu\n%s_maxrss_kb %ld\n"
                "%s_narust_kb %ld\n%s_mez_kb %ld\n",
                nazev, soubor / 1024, nazev, telo / 1024, nazev, kB, nazev,
                kB - zaklad, nazev, mez);
    std::printf("%s_vystup %s\n", nazev, radek.c_str());
    vMezich = vMezich && kB - zaklad <= mez;
  }
  ::rmdir(slozka.c_str());
  if (!vMezich)
    std::printf("FAILED: verifying a record took more than its file and its "
                "body\n");
  return vMezich ? 0 : 1;
}
