#!/usr/bin/env bash
# report.sh BENCH_BIN ORDAWIN [REPETITIONS]: the library beside its peers, as `make bench`
# prints it after the suite.
#  1. Every comparison of BENCH_BIN/orda_peer_bench, in one process, REPETITIONS times (10),
#     the repetitions of all of them interleaved at random so that a change of the machine's
#     load falls on both sides alike. For each pair: the median of the per-repetition ratios
#     ours / peer (repetition i of one side over repetition i of the other), the lowest and
#     highest of those ratios, and each side's median wall time.
#     Where python3-sympy is installed, SymPy's time for the inverse of the Hilbert matrix of
#     order 20 (sympy_hilbert.py), the inverse_unbounded comparisons' matrix.
#  2. With valgrind, where BENCH_BIN/orda_growth was built (with FLINT): how the instructions of
#     the exact solve and inverse grow with the order, n = 6 to 12 (the call alone counted), as
#     the exponent of a least-squares line through log(instructions) against log(n).
#  3. A whole run of ORDAWIN (a static release build): its instructions (callgrind, three runs,
#     each with the clock's seed) and, with hyperfine, its wall time as a multiple of `cat` of
#     its output (wall_ratio.sh).
set -euo pipefail
bin=$1
ordawin=$2
repetitions=${3:-10}
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "== The library beside its peers: wall time, median of $repetitions interleaved repetitions"
"$bin/orda_peer_bench" --benchmark_repetitions="$repetitions" --benchmark_enable_random_interleaving=true \
  --benchmark_min_time=0.1 --benchmark_format=csv 2>"$work/peers.err" >"$work/peers.csv" ||
  { cat "$work/peers.err" >&2; exit 1; }
"$bin/orda_peer_bench" --benchmark_list_tests >"$work/order"
# Rows of single repetitions are named operation/case/side (the aggregates' names end
# otherwise); the pairs are printed in the order of the program's list.
awk -F, '
  function ns(t, unit) { return unit == "ns" ? t : unit == "us" ? t * 1e3 : unit == "ms" ? t * 1e6 : t * 1e9 }
  function sort(a, n,   i, j, x) {
    for (i = 2; i <= n; i++) { x = a[i]; for (j = i - 1; j >= 1 && a[j] > x; j--) a[j + 1] = a[j]; a[j + 1] = x }
  }
  function median(a, n) { sort(a, n); return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2 }
  function show(t) { return t >= 1e6 ? sprintf("%.3g ms", t / 1e6) : t >= 1e3 ? sprintf("%.3g us", t / 1e3) : sprintf("%.3g ns", t) }
  FNR == NR {
    split($1, part, "/"); key = part[1] "/" part[2]
    if (!(key in seen)) { seen[key] = 1; keys[++keyCount] = key }
    next
  }
  FNR > 1 {
    name = $1; gsub(/"/, "", name)
    if (split(name, part, "/") != 3 || part[3] !~ /^(ours|eigen|flint)$/) next
    key = part[1] "/" part[2]; side = part[3]
    time[key, side, ++count[key, side]] = ns($3, $5)
  }
  END {
    printf "%-28s %-6s %9s %-15s %10s %10s\n", "comparison", "peer", "ours/peer", " (min-max)", "ours", "peer"
    split("eigen flint", list, " ")
    for (k = 1; k <= keyCount; k++) {
      key = keys[k]
      for (p = 1; p <= 2; p++) {
        n = count[key, "ours"]; if (count[key, list[p]] < n) n = count[key, list[p]]
        if (n == 0) continue
        for (i = 1; i <= n; i++) {
          ours[i] = time[key, "ours", i]; peer[i] = time[key, list[p], i]; ratio[i] = ours[i] / peer[i]
        }
        r = median(ratio, n)
        printf "%-28s %-6s %9.3g %-15s %10s %10s\n", key, list[p], r, sprintf(" (%.3g-%.3g)", ratio[1], ratio[n]),
          show(median(ours, n)), show(median(peer, n))
      }
    }
  }' "$work/order" "$work/peers.csv"

if /usr/bin/python3 -c 'import sympy' 2>/dev/null; then
  /usr/bin/python3 "$here/sympy_hilbert.py"
fi

out=$work/callgrind.out
if command -v valgrind >/dev/null && [ -x "$bin/orda_growth" ]; then
  echo
  echo "== Instructions of one exact solve or inverse (callgrind), n = 6 to 12, and their growth n^k"
  for operation in solve inverse; do
    for side in ours eigen flint; do
      for n in 6 7 8 9 10 11 12; do
        valgrind --tool=callgrind --callgrind-out-file="$out" --collect-atstart=no --toggle-collect='*countedCall<*' \
          "$bin/orda_growth" "$side" "$operation" "$n" >/dev/null 2>"$work/valgrind.err" ||
          { cat "$work/valgrind.err" >&2; exit 1; }
        echo "$n $(awk '$1 == "totals:" { print $2 }' "$out")"
      done | awk -v name="$operation $side" '
        { x = log($1); y = log($2); sx += x; sy += y; sxx += x * x; sxy += x * y; counts = counts sprintf(" %7.0f", $2 / 1000) }
        END { printf "%-14s k = %.2f   thousands:%s\n", name, (NR * sxy - sx * sy) / (NR * sxx - sx * sx), counts }'
    done
  done
fi

if command -v valgrind >/dev/null; then
  echo
  echo "== A whole run of $ordawin (callgrind, three runs)"
  for run in 1 2 3; do
    valgrind --tool=callgrind --callgrind-out-file="$out" "$ordawin" >/dev/null 2>&1
    awk '$1 == "totals:" { printf "%.2f M instructions\n", $2 / 1e6 }' "$out"
  done
fi

if command -v hyperfine >/dev/null; then
  echo
  echo "== A whole run of $ordawin: wall time as a multiple of cat of its output"
  "$here/wall_ratio.sh" "$ordawin"
fi
