#!/usr/bin/env bash
# Runs the cross-built ordawin.exe under wine and the host's ordawin side by side and checks that
# they print the same bytes. Both programs seed their random source from the calendar time in
# seconds, so a pair started within one second must agree; a pair that straddles a second
# boundary is thrown away and run again.
#
# Usage: tests/windows/compare_with_host.sh (after `cmake --build --preset windows`; `make
# windows` does both). The host ordawin is brought up to date with the release preset first.
set -euo pipefail
cd "$(dirname "$0")/../.."

readonly exe=build/windows/bin/ordawin.exe
readonly host=build/release/bin/ordawin
readonly attempts=20

fail() {
  echo "compare_with_host: FAIL: $*" >&2
  exit 1
}

[[ -f $exe ]] || fail "$exe is missing; build it with 'cmake --build --preset windows' or 'make windows'"
command -v wine >/dev/null || fail "wine is not installed (Debian: wine and wine32)"
command -v wineserver >/dev/null || fail "wineserver is not installed (Debian: wine)"
command -v file >/dev/null || fail "file is not installed (Debian: file)"

description=$(file -b "$exe")
[[ $description == *"PE32 executable (console) Intel 80386"* ]] ||
  fail "$exe is not a 32-bit x86 console executable: $description"

# The host program the output is compared with, built from the same sources.
if [[ ! -f build/release/CMakeCache.txt ]]; then
  cmake --preset release >/dev/null || fail "cannot configure the release preset for the host ordawin"
fi
cmake --build --preset release --target ordawin >/dev/null || fail "cannot build the host ordawin"
[[ -x $host ]] || fail "$host was not built"

# A private, throw-away wine prefix, so that no earlier wine state can influence the run.
scratch=$(mktemp -d)
WINEPREFIX=$(mktemp -d)
export WINEPREFIX
export WINEDEBUG=-all
cleanup() {
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  rm -rf "$WINEPREFIX" "$scratch"
}
trap cleanup EXIT

# The first start creates the prefix and takes seconds; a persistent wineserver keeps every
# later start fast enough for a pair to fit into one second.
wineserver -p
warm_up_status=0
wine "$exe" >/dev/null 2>"$scratch/warm-up.err" || warm_up_status=$?
if ((warm_up_status != 0)); then
  cat "$scratch/warm-up.err" >&2
  fail "the first run of $exe under wine exited with status $warm_up_status"
fi

accepted=no
for ((attempt = 1; attempt <= attempts; ++attempt)); do
  before=$(date +%s)
  wine_status=0
  wine "$exe" >"$scratch/wine.crlf" 2>"$scratch/wine.err" || wine_status=$?
  host_status=0
  "$host" >"$scratch/host.out" 2>"$scratch/host.err" || host_status=$?
  after=$(date +%s)

  if ((wine_status != 0)); then
    cat "$scratch/wine.err" >&2
    fail "$exe exited with status $wine_status under wine"
  fi
  if ((host_status != 0)); then
    cat "$scratch/host.err" >&2
    fail "$host exited with status $host_status"
  fi
  if ((before == after)); then
    accepted=yes
    break
  fi
done
[[ $accepted == yes ]] || fail "no pair of runs started within one second in $attempts attempts"

# The Windows runtime ends lines with CR LF on a redirected standard output, as that platform
# should; the host writes LF.
sed 's/\r$//' "$scratch/wine.crlf" >"$scratch/wine.out"

[[ -s $scratch/host.out ]] || fail "$host printed nothing"
if ! cmp -s "$scratch/wine.out" "$scratch/host.out"; then
  diff "$scratch/wine.out" "$scratch/host.out" | head -n 40 >&2 || true
  fail "ordawin.exe under wine and the host ordawin print different output (seed $before; < wine, > host)"
fi

echo "compare_with_host: PASS: ordawin.exe under wine prints the same $(wc -c <"$scratch/host.out") bytes as the host ordawin (seed $before, attempt $attempt)"
