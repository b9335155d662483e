#!/usr/bin/env bash
# eigen_ratio.sh BENCH_PROGRAM [REPETITIONS]: the exact 5 x 5 solve and inverse as multiples of
# Eigen's over boost::rational, from one run of orda_eigen_bench in which the four benchmarks'
# repetitions are interleaved at random, so that changes in the machine's load fall on both
# sides alike. Prints the ratio of the medians of each pair.
set -euo pipefail
program=$1
repetitions=${2:-15}
"$program" --benchmark_repetitions="$repetitions" --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
  awk -F, '$1 ~ /_median"$/ { name = $1; gsub(/"|_median/, "", name); t[name] = $4 }
    END {
      printf "solve:   %.2f (%.0f ns beside %.0f ns)\n", t["BM_Solve5x5"] / t["BM_EigenSolve5x5"], t["BM_Solve5x5"], t["BM_EigenSolve5x5"]
      printf "inverse: %.2f (%.0f ns beside %.0f ns)\n", t["BM_Inverse5x5"] / t["BM_EigenInverse5x5"], t["BM_Inverse5x5"], t["BM_EigenInverse5x5"]
    }'
