#!/usr/bin/env bash
# Runs a built program as a user would and checks how each run ends:
#   - to a pipe: the demonstration, exit status 0;
#   - standard output on a full device: the system's reason on standard error, exit status 1;
#   - standard output on a pipe with no reader: the same end as cat's (killed by SIGPIPE, or
#     where that signal is ignored, the failed write reported);
#   - under a memory limit (ulimit -v) a little above what the program needs to start:
#     "out of memory" on standard error, exit status 1, and what was written so far kept.
# Usage: program_exit.sh [--no-memory-limit] [emulator...] program
# A cross-built program runs under its emulator; the memory limit is left out there and for
# sanitizer builds (--no-memory-limit), whose start-up reserves far more address space.
set -u
memory_limit=yes
if [[ ${1:-} == --no-memory-limit ]]; then
  memory_limit=no
  shift
fi
program=("$@")
name=$(basename "${!#}")
((${#program[@]} == 1)) || memory_limit=no
fail() { echo "FAIL: $*"; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

output=$("${program[@]}") || fail "$name exited $? writing to a pipe"
[[ $output == "Demo programm to show"* ]] || fail "$name did not print the banner"
[[ $output == *"       ordavine >ordavine.txt" ]] || fail "$name did not end with the closing note"

if [[ -w /dev/full ]]; then
  err=$("${program[@]}" 2>&1 >/dev/full)
  status=$?
  err=$(grep -v "^$name: note: " <<<"$err")  # a run may also note a wrong result
  [[ $status -eq 1 ]] || fail "$name exited $status with standard output on /dev/full"
  [[ $err == "$name: cannot write standard output: No space left on device" ]] || fail "$name reported '$err'"
fi

# A pipe whose reader has gone, made without a race: a FIFO opened for reading and writing (so
# that opening its write end does not block), then the reading end closed.
mkfifo "$scratch/pipe"
exec {reader}<>"$scratch/pipe" {writer}>"$scratch/pipe"
exec {reader}<&-
status=0
"${program[@]}" >&$writer 2>"$scratch/err" || status=$?
cat_status=0
cat "$0" >&$writer 2>/dev/null || cat_status=$?
exec {writer}>&-
((status == cat_status)) || fail "$name exited $status with no reader on its pipe, cat $cat_status"
if ((status > 128)); then
  [[ ! -s $scratch/err ]] || fail "$name, ended by a signal, reported '$(cat "$scratch/err")'"
else
  [[ $(cat "$scratch/err") == "$name: cannot write standard output: Broken pipe" ]] ||
    fail "$name reported '$(cat "$scratch/err")' with no reader on its pipe"
fi

# From limits at which the program cannot even start (the loader fails, or it is killed before
# it writes anything) up to one at which it completes; every limit between must end in the
# out-of-memory path.
if [[ $memory_limit == yes ]]; then
  ran_out=0
  kept=0
  for ((limit = 1024; limit <= 65536; limit += 128)); do
    status=0
    { (ulimit -v $limit && exec "${program[@]}" >"$scratch/out" 2>"$scratch/err"); } 2>/dev/null || status=$?
    ((status == 0)) && break
    ((status != 1)) && [[ ! -s $scratch/out ]] && continue
    ((status == 1)) || fail "$name exited $status under ulimit -v $limit"
    err=$(grep -v "^$name: note: " "$scratch/err")  # the run may have noted a wrong result first
    [[ $err == "$name: out of memory" ]] || fail "$name reported '$err' under ulimit -v $limit"
    if [[ -s $scratch/out ]]; then
      kept=$((kept + 1))
      [[ $(head -c 21 "$scratch/out") == "Demo programm to show" ]] ||
        fail "$name did not start with the banner under ulimit -v $limit"
      [[ $(tail -c 1 "$scratch/out" | od -An -tx1) == " 0a" ]] ||
        fail "$name lost the end of what it wrote under ulimit -v $limit"
    fi
    ran_out=$((ran_out + 1))
  done
  ((status == 0)) || fail "$name did not complete under ulimit -v $limit"
  ((ran_out > 0)) || fail "$name never ran out of memory under ulimit -v"
  ((kept > 0)) || fail "$name never ran out of memory after it had written something"
fi
echo "PASS: $name"
