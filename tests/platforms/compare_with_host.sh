#!/usr/bin/env bash
# Runs the programs of another platform's build (under its emulator, where it needs one) side by
# side with the host's ordawin and ordavine and checks that each pair prints the same bytes. The
# programs seed their random source from the calendar time in seconds, so a pair started within
# one second must agree; a pair that straddles a second boundary is thrown away and run again.
#
# Usage: tests/platforms/compare_with_host.sh PLATFORM, after building its preset (`make
# PLATFORM` does both), where PLATFORM is
#   windows  build/windows/bin/*.exe, 32-bit Windows console programs, under wine
#   aarch64  build/aarch64/bin/*, statically linked aarch64 Linux programs, under qemu
#   libcxx   build/libcxx/bin/*, the host's programs built against libc++ instead of libstdc++
# The host programs are brought up to date first, with the host preset in a directory of this
# platform's own (build/host-PLATFORM), so that checks of several platforms can run at once.
set -euo pipefail
cd "$(dirname "$0")/../.."

readonly platform=${1:-}
readonly programs=(ordawin ordavine)
readonly attempts=20

fail() {
  echo "compare_with_host: FAIL: $*" >&2
  exit 1
}

require() {  # require <command> <Debian package>
  command -v "$1" >/dev/null || fail "$1 is not installed (Debian: $2)"
}

# What each platform's programs are called, what file(1) must say about them, how they are
# started, and how their output's line ends become the host's.
suffix=
kinds=()
runner=()
line_ends=keep
case $platform in
  windows)
    suffix=.exe
    kinds=("PE32 executable (console) Intel 80386")
    runner=(wine)
    line_ends=crlf
    require wine "wine and wine32"
    require wineserver wine
    ;;
  aarch64)
    kinds=("ELF 64-bit LSB executable, ARM aarch64" "statically linked")
    runner=(qemu-aarch64-static)
    require qemu-aarch64-static qemu-user-static
    ;;
  libcxx)
    kinds=("ELF 64-bit LSB")
    ;;
  *) fail "usage: $0 windows|aarch64|libcxx" ;;
esac
require file file

for program in "${programs[@]}"; do
  binary=build/$platform/bin/$program$suffix
  [[ -f $binary ]] || fail "$binary is missing; build it with 'make $platform'"
  description=$(file -b "$binary")
  for kind in "${kinds[@]}"; do
    [[ $description == *"$kind"* ]] || fail "$binary is not a $kind program: $description"
  done
done

# The host programs the output is compared with, built from the same sources.
readonly host_dir=build/host-$platform
if [[ ! -f $host_dir/CMakeCache.txt ]]; then
  cmake --preset host -B "$host_dir" >/dev/null || fail "cannot configure the host preset in $host_dir"
fi
cmake --build "$host_dir" --target "${programs[@]}" >/dev/null || fail "cannot build the host programs"

scratch=$(mktemp -d)
cleanup() { rm -rf "$scratch"; }
if [[ $platform == windows ]]; then
  # A private, throw-away wine prefix, so that no earlier wine state can influence the run. The
  # first start creates it and takes seconds; a persistent wineserver keeps every later start
  # fast enough for a pair to fit into one second.
  WINEPREFIX=$(mktemp -d)
  export WINEPREFIX
  export WINEDEBUG=-all
  cleanup() {
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    rm -rf "$WINEPREFIX" "$scratch"
  }
  wineserver -p
fi
trap cleanup EXIT

run() {  # run <output file> <command...>: fails the check unless the command exits 0
  local output=$1 status=0
  shift
  "$@" >"$output" 2>"$scratch/err" || status=$?
  if ((status != 0)); then
    cat "$scratch/err" >&2
    fail "${*: -1} exited with status $status"
  fi
}

# The Windows runtime ends lines with CR LF on a redirected standard output, as that platform
# should; the host writes LF.
normalise() {
  if [[ $line_ends == crlf ]]; then sed 's/\r$//'; else cat; fi
}

for program in "${programs[@]}"; do
  binary=build/$platform/bin/$program$suffix
  host=$host_dir/bin/$program
  run "$scratch/warm-up" "${runner[@]}" "$binary"

  accepted=no
  for ((attempt = 1; attempt <= attempts; ++attempt)); do
    before=$(date +%s)
    run "$scratch/platform.raw" "${runner[@]}" "$binary"
    run "$scratch/host.out" "$host"
    after=$(date +%s)
    if ((before == after)); then
      accepted=yes
      break
    fi
  done
  [[ $accepted == yes ]] || fail "no pair of runs of $program started within one second in $attempts attempts"

  normalise <"$scratch/platform.raw" >"$scratch/platform.out"
  [[ -s $scratch/host.out ]] || fail "$host printed nothing"
  if ! cmp -s "$scratch/platform.out" "$scratch/host.out"; then
    diff "$scratch/platform.out" "$scratch/host.out" | head -n 40 >&2 || true
    fail "$binary and the host $program print different output (seed $before; < $platform, > host)"
  fi
  echo "compare_with_host: PASS: $binary prints the same $(wc -c <"$scratch/host.out") bytes as the host $program (seed $before, attempt $attempt)"
done
