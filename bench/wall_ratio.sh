#!/usr/bin/env bash
# wall_ratio.sh PROGRAM [BATCHES]: the wall time of PROGRAM as a multiple of `cat` of its output.
# On a shared machine the load changes faster than hyperfine's runs of one command take, so the
# two commands are timed in many small batches close together (hyperfine -N, 5 runs each); the
# ratio of their medians is taken per batch, and the median and quartiles of those ratios printed.
set -euo pipefail
program=$1
batches=${2:-200}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$program" >"$work/out.txt" 2>/dev/null
for ((i = 0; i < batches; i++)); do
  hyperfine -N --warmup 2 --runs 5 --export-csv "$work/batch.csv" "$program" "cat $work/out.txt" >/dev/null 2>&1
  # Columns: command, mean, stddev, median, ...; row 2 is the program, row 3 cat.
  awk -F, 'NR == 2 { p = $4 } NR == 3 { printf "%.4f %.6f %.6f\n", p / $4, p, $4 }' "$work/batch.csv"
done | sort -n | awk '{ r[NR] = $1; p[NR] = $2; c[NR] = $3 }
  END {
    m = int((NR + 1) / 2)
    printf "median ratio %.2f (quartiles %.2f and %.2f) over %d batches (program %.2f ms, cat %.2f ms in that batch)\n",
      r[m], r[int((NR + 3) / 4)], r[int((3 * NR + 3) / 4)], NR, p[m] * 1000, c[m] * 1000
  }'
