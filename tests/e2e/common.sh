# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Shared by run.sh and screenshots.sh (sourced): a private X server and a
# copy of the program's folder to play in.

# shellcheck disable=SC2034  # used by the scripts that source this
e2e_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Starts Xvfb on the first free display from :90 up; sets DISPLAY, xvfb_pid.
# e2e_start_x LOG (the server's output; LOG.display gets its number).
e2e_start_x() {
  local n log=$1 end
  for ((n = 90; n < 160; n++)); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    : >"$log.display"
    # The server writes its number once it listens; one that lost the number
    # to another server started meanwhile writes nothing and exits.
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset \
      -displayfd 3 3>"$log.display" >"$log" 2>&1 &
    xvfb_pid=$!
    end=$((SECONDS + 10))
    while kill -0 "$xvfb_pid" 2>/dev/null && ((SECONDS < end)); do
      if [ -s "$log.display" ]; then
        export DISPLAY=":$n"
        return 0
      fi
      sleep 0.05
    done
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  done
  echo "no free display for Xvfb" >&2
  return 1
}

e2e_stop_x() {
  if [ -n "${xvfb_pid:-}" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=
  fi
}

# Copies the program with its sound module, images/, sounds/ and maps/:
# e2e_copy BIN_DIR DEST.
e2e_copy() {
  local bin=$1 dest=$2
  for f in "$bin/cihlobij" "$bin/cihlobij_zvuk.so" "$bin/images" "$bin/sounds" \
    "$bin/maps" "$bin/translations"; do
    [ -e "$f" ] || { echo "missing: $f (build the program first)" >&2; return 1; }
  done
  mkdir -p "$dest"
  cp -L "$bin/cihlobij" "$bin/cihlobij_zvuk.so" "$dest/"
  cp -RL "$bin/images" "$bin/sounds" "$bin/maps" "$bin/translations" "$dest/"
  chmod -R u+w "$dest"
}

# What the program needs and nothing the caller's desktop might add; its
# settings and data go to folders of its own under WORK: e2e_env WORK.
e2e_env() {
  unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS \
    QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI \
    QT_STYLE_OVERRIDE QT_QPA_PLATFORMTHEME WAYLAND_DISPLAY
  export XDG_RUNTIME_DIR=$1/runtime XDG_CONFIG_HOME=$1/config \
    XDG_DATA_HOME=$1/data
  # The suites read the original texts, whatever the machine's locale.
  export LANGUAGE= LC_ALL=C.UTF-8
  mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
  chmod 700 "$XDG_RUNTIME_DIR"
}
