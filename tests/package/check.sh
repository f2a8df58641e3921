#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: builds it (scripts/package.sh), checks the files it
# holds, validates its desktop entry and metainfo, runs lintian, and starts
# the program unpacked from it as an unprivileged user in a private X server.
set -uo pipefail
cd "$(dirname "$0")/../.."
# shellcheck source=tests/e2e/common.sh
source tests/e2e/common.sh

app=cz.cihlobij.Cihlobij
failed=0
check() { # check NAME COMMAND...: runs the command, reports and counts it
  local name=$1
  shift
  if "$@"; then
    echo "PASS  $name"
  else
    echo "FAIL  $name"
    failed=1
  fi
}

work=$(mktemp -d "${TMPDIR:-/tmp}/cihlobij-package.XXXXXX")
# shellcheck disable=SC2317  # called by the trap
finish() {
  e2e_stop_x
  rm -rf "$work"
}
trap finish EXIT
trap 'exit 130' INT TERM

echo "== building the package"
if ! scripts/package.sh >"$work/build.log" 2>&1; then
  cat "$work/build.log"
  exit 1
fi
debs=(build-pkg/cihlobij_*.deb)
version=$(dpkg-deb -f "${debs[0]}" Version)
deb=build-pkg/cihlobij_${version}_amd64.deb
check "one package, named cihlobij_${version}_amd64.deb" \
  test "${debs[*]}" = "$deb"
echo "   $(stat -c %s "$deb") bytes; Depends: $(dpkg-deb -f "$deb" Depends)"
check "its dependencies were worked out from the program" \
  grep -q 'libqt6widgets6 (>=' <(dpkg-deb -f "$deb" Depends)
check "the package depends on Qt's translations, for Qt's own buttons in Czech" \
  grep -qw 'qt6-translations-l10n' <(dpkg-deb -f "$deb" Depends)
# The audio output is Qt Multimedia's, which talks to the sound server itself;
# only the sound module links it.
check "the package depends on Qt Multimedia" \
  grep -q 'libqt6multimedia6 (>=' <(dpkg-deb -f "$deb" Depends)
check "the package recommends a sound server" \
  test "$(dpkg-deb -f "$deb" Recommends)" = "pulseaudio | pipewire-pulse"
check "section games" test "$(dpkg-deb -f "$deb" Section)" = games

# Exactly these files: nothing missing, and nothing else (no tests).
{
  echo ./usr/games/cihlobij
  echo "./usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cihlobij/cihlobij_zvuk.so"
  echo "./usr/share/applications/$app.desktop"
  echo "./usr/share/metainfo/$app.metainfo.xml"
  echo ./usr/share/man/man6/cihlobij.6.gz
  echo ./usr/share/doc/cihlobij/copyright
  echo ./usr/share/doc/cihlobij/changelog.gz
  for f in data/images/*.bmp; do
    echo "./usr/share/games/cihlobij/images/${f##*/}"
  done
  for f in data/sounds/*.wav; do
    echo "./usr/share/games/cihlobij/sounds/${f##*/}"
  done
  for f in data/levels/level_*.txt; do
    name=${f##*/}
    echo "./usr/share/games/cihlobij/maps/${name%.txt}.map"
  done
  for f in translations/cihlobij_*.ts; do
    name=${f##*/}
    echo "./usr/share/games/cihlobij/translations/${name%.ts}.qm"
  done
  for size in 16 22 32 48 64 128 256; do
    echo "./usr/share/icons/hicolor/${size}x${size}/apps/$app.png"
  done
  echo "./usr/share/icons/hicolor/scalable/apps/$app.svg"
} | sort >"$work/want"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort >"$work/got"
check "the package holds the program, its sound module, pictures, sounds and \
levels, the translations, the desktop entry, the metainfo, the icons, the man page and the \
licence, and nothing else" \
  diff -u "$work/want" "$work/got"
check "every entry belongs to root, directories and the program are 0755, \
other files 0644" test -z "$(dpkg-deb -c "$deb" | awk '
  $2 != "root/root" { print; next }
  $1 ~ /^d/ { if ($1 != "drwxr-xr-x") print; next }
  $6 == "./usr/games/cihlobij" { if ($1 != "-rwxr-xr-x") print; next }
  $1 != "-rw-r--r--" { print }')"

root=$work/root
mkdir -p "$root"
dpkg-deb -x "$deb" "$root"
chmod 755 "$work" "$root"
module=$(echo "$root"/usr/lib/*/cihlobij/cihlobij_zvuk.so)
check "the program and its sound module have no RUNPATH or RPATH" \
  test -z "$(readelf -d "$root/usr/games/cihlobij" "$module" | grep -E 'R(UN)?PATH')"
# The program starts without the sound libraries: they come with the module.
check "the program does not link Qt Multimedia, the module does" \
  test -z "$(readelf -d "$root/usr/games/cihlobij" | grep Multimedia)" -a \
  -n "$(readelf -d "$module" | grep 'NEEDED.*libQt6Multimedia')"

# No display, no home: the record check needs neither.
check "the unpacked program verifies a kept record without a display" \
  env -i PATH=/usr/bin:/bin "$root/usr/games/cihlobij" --overit \
  tests/player/zlate/vyhra.zaznam

# In Czech the game calls the paddle "pálka" and its levels "levely"; what
# the desktop shows of it says the same, not "plošina" or "úroveň".
game_words() { # game_words FILE...
  local f
  for f in "$@"; do
    grep -q 'pálk' "$f" && grep -q 'level[yůu]' "$f" &&
      ! grep -q 'plošin\|Plošin\|úrov\|Úrov' "$f" || return 1
  done
}
check "the desktop entry and the metainfo use the game's own Czech words" \
  game_words "$root/usr/share/applications/$app.desktop" \
  "$root/usr/share/metainfo/$app.metainfo.xml"

echo "== desktop-file-validate"
desktop-file-validate "$root/usr/share/applications/$app.desktop" \
  >"$work/desktop.out" 2>&1
status=$?
cat "$work/desktop.out"
check "desktop-file-validate: no errors, no warnings" \
  test $status -eq 0 -a ! -s "$work/desktop.out"

echo "== appstreamcli validate --no-net --pedantic"
appstreamcli validate --no-net --pedantic --no-color \
  "$root/usr/share/metainfo/$app.metainfo.xml" >"$work/appstream.out" 2>&1
status=$?
cat "$work/appstream.out"
check "appstreamcli: no errors, no warnings (pedantic notes allowed)" \
  test $status -eq 0 -a -z "$(grep -E '^[EW]:' "$work/appstream.out")"

echo "== lintian"
lintian --fail-on error --display-info "$deb" 2>&1 | grep -v '^running with root privileges'
check "lintian: no errors" test "${PIPESTATUS[0]}" -eq 0

echo "== the unpacked program in a private X server"
e2e_env "$work/runtime"
if e2e_start_x "$work/xvfb.log"; then
  mkdir "$work/home"
  timeout 120 python3 -B tests/package/start.py "$root" "$work/home" ||
    failed=1
else
  failed=1
fi

exit "$failed"
