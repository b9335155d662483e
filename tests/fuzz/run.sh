#!/usr/bin/env bash
# run.sh <build-dir> <seconds> <target>...: runs each <target>_fuzz for the given time, all at
# once, starting from the seed corpus in tests/fuzz/corpus/<target>. New inputs go to
# <build-dir>/corpus/<target>, findings to <build-dir>/findings/. Fails when any target finds
# something, and shows that target's report.
set -uo pipefail
build=$1
seconds=$2
shift 2
seeds=$(dirname "$0")/corpus

pids=()
for target in "$@"; do
  mkdir -p "$build/corpus/$target" "$build/findings"
  "$build/bin/${target}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=1024 \
    -print_final_stats=1 -artifact_prefix="$build/findings/$target-" \
    "$build/corpus/$target" "$seeds/$target" >"$build/$target.log" 2>&1 &
  pids+=($!)
done

failed=0
i=0
for target in "$@"; do
  if wait "${pids[$i]}"; then
    echo "fuzz $target: $(grep -m1 -o 'stat::number_of_executed_units: [0-9]*' "$build/$target.log" | cut -d' ' -f2) runs, no finding"
  else
    echo "fuzz $target: FINDING (saved under $build/findings/)" >&2
    tail -n 60 "$build/$target.log" >&2
    failed=1
  fi
  i=$((i + 1))
done
exit $failed
