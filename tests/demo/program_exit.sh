#!/usr/bin/env bash
# Runs a built program as a user would: it exits 0 and prints the demonstration; with standard
# output on a full device it says so on standard error and exits 1.
# Usage: program_exit.sh [emulator...] program (a cross-built program runs under its emulator).
set -u
program=("$@")
name=$(basename "${!#}")
fail() { echo "FAIL: $*"; exit 1; }

output=$("${program[@]}") || fail "$name exited $? writing to a pipe"
[[ $output == "Demo programm to show"* ]] || fail "$name did not print the banner"
[[ $output == *"       ordavine >ordavine.txt" ]] || fail "$name did not end with the closing note"

if [[ -w /dev/full ]]; then
  err=$("${program[@]}" 2>&1 >/dev/full)
  status=$?
  err=$(grep -v "^$name: note: " <<<"$err")  # a run may also note a wrong result
  [[ $status -eq 1 ]] || fail "$name exited $status with standard output on /dev/full"
  [[ $err == "$name: cannot write standard output" ]] || fail "$name reported '$err'"
fi
echo "PASS: $name"
