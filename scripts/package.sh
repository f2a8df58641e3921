#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package build-pkg/cihlobij_VERSION_amd64.deb: the program
# without its tests, compiled with Debian's hardening flags, laid out as
# Debian lays out games (program in /usr/games, pictures and levels in
# /usr/share/games/cihlobij, the sound module in /usr/lib/MULTIARCH/cihlobij).
set -euo pipefail
cd "$(dirname "$0")/.."

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B build-pkg -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCIHLOBIJ_TESTS=OFF -DCIHLOBIJ_SERVER=OFF -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_INSTALL_BINDIR=games \
  -DCIHLOBIJ_INSTALL_DATADIR=share/games/cihlobij \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  -DCMAKE_MODULE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build build-pkg -j2
cd build-pkg
rm -f ./*.deb
cpack -G DEB
