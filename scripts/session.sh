# shellcheck shell=bash
# Sourced, not run: private X and Wine sessions for the programs under test,
# and one list of what to end and remove when the calling shell exits, on INT
# and TERM too, last added first, so that programs end before their session.
#   x11_session_start [--no-wm]  Xvfb on a free display, a D-Bus session bus
#                                and, unless --no-wm, openbox; exports DISPLAY,
#                                DBUS_SESSION_BUS_ADDRESS (and XDG_RUNTIME_DIR
#                                where none is set)
#   input_method_session_start   after x11_session_start: IBus with Anthy, on,
#                                in a home of its own; exports IBUS_ADDRESS,
#                                XDG_CONFIG_HOME and QT_IM_MODULE=ibus
#   wayland_session_start        weston, headless, in a runtime folder of its
#                                own; exports XDG_RUNTIME_DIR and
#                                WAYLAND_DISPLAY and unsets DISPLAY
#   wine_session_start           a Wine prefix with its server kept running;
#                                exports WINEPREFIX, WINEDEBUG, WINEDLLOVERRIDES,
#                                WINEARCH, PELORIN_WINE_SESSION (the prefix)
#   wine_session_fixed_addresses "$0" "$@"
#                                first thing in a script that runs Wine: runs
#                                the script again without address-space
#                                randomisation, unless it already is
#   session_on_exit COMMAND...   anything else, in place of an EXIT trap, such
#                                as session_end_process "$!"; $session_status
#                                is then the exit status
# A subshell that adds to the list starts a list of its own.

session_cleanups=()
session_owner=""
session_status=0

session_on_exit() {
  if [[ "$session_owner" != "$BASHPID" ]]; then
    session_owner=$BASHPID
    session_cleanups=()
    trap session_run_cleanups EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
  fi
  local command
  printf -v command '%q ' "$@"
  session_cleanups+=("$command")
}

# shellcheck disable=SC2317  # run by the EXIT trap
session_run_cleanups() {
  # shellcheck disable=SC2034  # read by the caller's clean-ups
  session_status=$?
  local i
  for ((i = ${#session_cleanups[@]} - 1; i >= 0; i--)); do
    eval "${session_cleanups[i]}" || true
  done
  session_cleanups=()
}

# Ends a program this shell started in the background: TERM, and KILL if it
# is still there five seconds later. One already waited for is left alone, as
# its number may belong to another process by now.
session_end_process() {
  local pid=$1 tries=50
  [[ " $(jobs -pr | tr '\n' ' ') " == *" $pid "* ]] || return 0
  kill "$pid" 2>/dev/null || return 0
  while kill -0 "$pid" 2>/dev/null && ((tries-- > 0)); do
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

# Polls a command until it succeeds: at most $1 tries, a tenth of a second
# apart.
session_poll() {
  local tries=$1
  shift
  while ((tries-- > 0)); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

x11_session_wm_manages() {
  xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}

# Xvfb on the first display from :90 on that no other server holds, its log
# in the folder $1. Another run may pick the same number at the same moment;
# the lock file names the server that won, so the loser sees that and moves
# on.
x11_session_start_xvfb() {
  local dir=$1 display lock_pid pid tries
  for ((display = 90; display < 190; display++)); do
    [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]] && continue
    Xvfb ":$display" -screen 0 1024x768x24 -noreset -nolisten tcp \
      >"$dir/xvfb-$display.log" 2>&1 &
    pid=$!
    tries=100
    while ((tries-- > 0)) && kill -0 "$pid" 2>/dev/null; do
      lock_pid=""
      if [[ -r /tmp/.X$display-lock ]]; then
        read -r lock_pid <"/tmp/.X$display-lock" || true
      fi
      if [[ "$lock_pid" == "$pid" ]] && xdpyinfo -display ":$display" >/dev/null 2>&1; then
        session_on_exit session_end_process "$pid"
        export DISPLAY=":$display"
        return 0
      fi
      sleep 0.1
    done
    session_end_process "$pid"
  done
  echo "x11_session: no display could be started" >&2
  return 1
}

# shellcheck disable=SC2120  # most callers want the window manager
x11_session_start() {
  local window_manager=openbox
  case "${1:-}" in
    "") ;;
    --no-wm) window_manager="" ;;
    *) echo "x11_session_start: unknown option $1" >&2; return 2 ;;
  esac
  local dir
  dir=$(mktemp -d /tmp/pelorin-x11.XXXXXX)
  session_on_exit rm -rf "$dir"
  x11_session_start_xvfb "$dir" || return 1
  # Qt wants a private runtime folder and says so on standard error without.
  if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
    mkdir -m 0700 "$dir/runtime"
    export XDG_RUNTIME_DIR="$dir/runtime"
  fi

  # A bus of our own, so that nothing the programs say on D-Bus reaches the
  # desktop of whoever runs this, nor depends on one being there.
  dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$dir/dbus-address" \
    </dev/null >/dev/null 2>"$dir/dbus.log" &
  session_on_exit session_end_process "$!"
  if ! session_poll 100 test -s "$dir/dbus-address"; then
    echo "x11_session: dbus-daemon did not start" >&2
    return 1
  fi
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$dir/dbus-address")
  export DBUS_SESSION_BUS_ADDRESS

  [[ -n "$window_manager" ]] || return 0
  openbox --sm-disable </dev/null >"$dir/openbox.log" 2>&1 &
  session_on_exit session_end_process "$!"
  if ! session_poll 100 x11_session_wm_manages; then
    echo "x11_session: openbox did not start" >&2
    cat "$dir/openbox.log" >&2
    return 1
  fi
}

# A Japanese input method left on, as a user leaves it: IBus with Anthy as
# its engine, in hiragana, where Anthy types full-width digits. Its bus
# address, cache and Anthy's settings (a key file, not the user's dconf) live
# in a folder of its own. Anthy's engine is a Python program run as python3
# from PATH: Debian's, which has the GObject bindings it imports.
input_method_session_start() {
  local dir
  dir=$(mktemp -d /tmp/pelorin-ibus.XXXXXX)
  session_on_exit rm -rf "$dir"
  local -a own=(env HOME="$dir" XDG_CONFIG_HOME="$dir/config" XDG_CACHE_HOME="$dir/cache"
    GSETTINGS_BACKEND=keyfile PATH="/usr/bin:$PATH")
  "${own[@]}" gsettings set org.freedesktop.ibus.engine.anthy.common input-mode 0
  "${own[@]}" ibus-daemon --panel=disable </dev/null >"$dir/ibus.log" 2>&1 &
  session_on_exit session_end_process "$!"
  if ! session_poll 100 input_method_session_lists_anthy "${own[@]}"; then
    echo "input_method_session: IBus did not offer Anthy" >&2
    cat "$dir/ibus.log" >&2
    return 1
  fi
  # Qt's IBus plugin finds the bus by the file IBus writes in the
  # configuration folder, not by IBUS_ADDRESS alone.
  IBUS_ADDRESS=$("${own[@]}" ibus address)
  export IBUS_ADDRESS XDG_CONFIG_HOME="$dir/config" QT_IM_MODULE=ibus
  # `ibus engine NAME` exits with 1 even where it chose the engine.
  "${own[@]}" ibus engine anthy >/dev/null 2>&1 || true
  if [[ "$("${own[@]}" ibus engine 2>/dev/null)" != anthy ]]; then
    echo "input_method_session: Anthy could not be chosen" >&2
    cat "$dir/ibus.log" >&2
    return 1
  fi
}

input_method_session_lists_anthy() {
  "$@" ibus list-engine | grep -q '^ *anthy '
}

wayland_session_start() {
  local runtime socket=pelorin-test
  runtime=$(mktemp -d /tmp/pelorin-weston.XXXXXX)
  chmod 0700 "$runtime"
  session_on_exit rm -rf "$runtime"
  # The kiosk shell starts no helper clients of its own.
  XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --shell=kiosk-shell.so \
    --socket="$socket" --no-config --idle-time=0 </dev/null >"$runtime/weston.log" 2>&1 &
  session_on_exit session_end_process "$!"
  if ! session_poll 100 test -S "$runtime/$socket"; then
    echo "wayland_session: weston did not start" >&2
    cat "$runtime/weston.log" >&2
    return 1
  fi
  export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket
  unset DISPLAY
}

# Ends the prefix's server and programs, never any other Wine on the
# machine, and removes the folder $1 that holds the prefix.
wine_session_stop() {
  local dir=$1
  WINEPREFIX="$dir/prefix" timeout 30 wineserver -k 2>/dev/null || true
  WINEPREFIX="$dir/prefix" timeout 30 wineserver -w 2>/dev/null || true
  rm -rf "$dir"
}

# Each Wine process maps the shared user data at the fixed address
# 0x7ffe0000, and Debian's Wine 8 has no preloader to keep that address free.
# With address-space randomisation the kernel puts the heap of Wine's loader
# (linked at 0x7d000000) anywhere in the gigabyte above it, now and then
# across that address; the process then dies inside Wine before any of the
# program's code runs ("failed to map the shared user data: c0000018";
# CreateProcess fails with error 1359, or the program ends with no output).
# Without randomisation the heap follows the loader, far below. The setting
# is inherited by every process started from then on: the Wine server, the
# programs ctest starts and the ones they start in turn.
wine_session_fixed_addresses() {
  wine_session_has_fixed_addresses || exec setarch --addr-no-randomize "$BASH" "$@"
}

wine_session_has_fixed_addresses() {
  local personality
  read -r personality </proc/self/personality
  (((16#$personality & 16#0040000) != 0)) # ADDR_NO_RANDOMIZE
}

# No test run reads or leaves anything in ~/.wine, and none waits on a Mono or
# Gecko installer prompt. Start it after the X session, so that it ends first.
wine_session_start() {
  if ! wine_session_has_fixed_addresses; then
    echo "wine_session: call wine_session_fixed_addresses first" >&2
    return 1
  fi
  local dir
  dir=$(mktemp -d /tmp/pelorin-wine.XXXXXX)
  session_on_exit wine_session_stop "$dir"
  export WINEPREFIX="$dir/prefix"
  # Wine's error lines, without its notes on what it leaves unimplemented;
  # the same as fixme-all, but Debian's wine wrapper prints its advice to
  # install the 32-bit Wine at every start unless the setting begins -all.
  export WINEDEBUG=-all,err+all
  # No Mono and no Gecko: nothing here is .NET or HTML, and their installers
  # would ask a question that nobody answers. No menu builder: it would copy
  # the prefix's Start menu and file types into the desktop of whoever runs
  # the tests.
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  export WINEARCH=win64
  local log="$dir/wineboot.log"
  if ! wineboot --init >"$log" 2>&1 || ! wineserver -w; then
    echo "wine_session: the prefix could not be made" >&2
    cat "$log" >&2
    return 1
  fi
  # Started by us, the server stays up until the session ends instead of
  # ending with each last program, which saves each program Wine's start.
  # Wine's own background programs (the desktop, the services) start with the
  # next program and live as long as the server: they get the log, not the
  # standard output of whichever test happens to start them, so nothing waits
  # on them to close it.
  wineserver -p </dev/null >>"$log" 2>&1
  # The window uses "ＭＳ Ｐゴシック", which Wine lacks; without this Wine
  # falls back to the fixed-pitch IPAGothic, and IPAPGothic is the
  # proportional face of the same family. The name goes through the locale,
  # so that must be one that reads it as UTF-8.
  if ! LC_ALL=C.UTF-8 wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'ＭＳ Ｐゴシック' \
    /t REG_SZ /d IPAPGothic /f >>"$log" 2>&1; then
    echo "wine_session: the font replacement could not be set" >&2
    cat "$log" >&2
    return 1
  fi
  # Wine draws menus in its Tahoma, which has no Japanese; Windows links its
  # menu font to a Japanese face, and so does this, to IPAPGothic.
  if ! wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' \
    /v Tahoma /t REG_MULTI_SZ /d 'ipagp.ttf,IPAPGothic' /f >>"$log" 2>&1; then
    echo "wine_session: the menu font's link could not be set" >&2
    cat "$log" >&2
    return 1
  fi
  export PELORIN_WINE_SESSION="$WINEPREFIX"
}
