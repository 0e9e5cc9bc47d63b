# shellcheck shell=bash
# Sourced, not run: gives the caller a private Wine prefix of its own, made in
# a temporary folder and removed again when the caller exits, so that no test
# run reads or leaves anything in ~/.wine and none waits on a Mono or Gecko
# installer prompt.
#
#   source scripts/wine_session.sh
#   wine_session_start    # exports WINEPREFIX, WINEDEBUG, WINEDLLOVERRIDES and
#                         # PELORIN_WINE_SESSION (the prefix, for programs
#                         # that want to know a session is already there)
#
# The prefix's wineserver is kept running between programs, which saves each
# Wine program its start. It installs an EXIT trap that stops the prefix's
# processes and removes it, and then runs whatever EXIT trap was set before
# (x11_session.sh's, say), so source and start it after the X session.

wine_session_dir=""

wine_session_stop() {
  [[ -n "$wine_session_dir" ]] || return 0
  # Only this prefix's server and programs, never any other Wine on the machine.
  WINEPREFIX="$wine_session_dir/prefix" timeout 30 wineserver -k 2>/dev/null || true
  WINEPREFIX="$wine_session_dir/prefix" timeout 30 wineserver -w 2>/dev/null || true
  rm -rf "$wine_session_dir"
  wine_session_dir=""
}

# The command of the EXIT trap in force, or nothing.
wine_session_exit_trap() {
  local current
  current=$(trap -p EXIT)
  [[ -n "$current" ]] || return 0
  # trap -p prints the trap back as a command, quoted: trap -- 'command' EXIT
  local -a words
  eval "words=($current)"
  printf '%s' "${words[2]}"
}

wine_session_start() {
  local previous
  previous=$(wine_session_exit_trap)
  wine_session_dir=$(mktemp -d /tmp/pelorin-wine.XXXXXX)
  # shellcheck disable=SC2064  # the earlier trap is fixed now, on purpose
  trap "wine_session_stop; $previous" EXIT

  export WINEPREFIX="$wine_session_dir/prefix"
  export WINEDEBUG=-all
  # No Mono and no Gecko: nothing here is .NET or HTML, and their installers
  # would ask a question that nobody answers. No menu builder: it would copy
  # the prefix's Start menu and file types into the desktop of whoever runs
  # the tests.
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  export WINEARCH=win64
  local log="$wine_session_dir/wineboot.log"
  if ! wineboot --init >"$log" 2>&1 || ! wineserver -w; then
    echo "wine_session: the prefix could not be made" >&2
    cat "$log" >&2
    return 1
  fi
  # Started by us, the server stays up until wine_session_stop ends it
  # instead of ending with each last program. Wine's own background programs
  # (the desktop, the services) start with the next program and live as long
  # as the server: they get the log, not the standard output of whichever
  # test happens to start them, so nothing waits on them to close it.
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
  export PELORIN_WINE_SESSION="$WINEPREFIX"
}
