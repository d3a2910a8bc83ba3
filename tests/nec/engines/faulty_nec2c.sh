#!/bin/sh
# Stands in for the engine where the real one cannot be made to fail on cue. It
# runs the real nec2c (FAULTY_NEC2C_ENGINE, or nec2c on the search path) for
# every run, counts the runs in the file FAULTY_NEC2C_COUNT, and from run number
# FAULTY_NEC2C_FROM on spoils the run as FAULTY_NEC2C_MODE says:
#   killed     leaves half the output and dies by SIGKILL, as under the OOM killer
#   hang       leaves half the output and never ends, far past any time limit
#   truncated  leaves half the output and exits as if all went well
#   garbled    leaves the whole output with every number in it mangled
# The check and Choose C start several engines at once, so the count is taken
# under a lock: each run gets a number of its own and exactly the runs from
# FAULTY_NEC2C_FROM on fail, whichever engine starts first. The new count is
# renamed into place, so whoever reads the file while a run is being counted
# (the test, once a study has ended) sees the old count or the new, never an
# empty file; the lock is a file of its own, as the rename replaces the count's.
engine=${FAULTY_NEC2C_ENGINE:-$(command -v nec2c)}
[ -x "$engine" ] || exit 94
count=${FAULTY_NEC2C_COUNT:?the file that counts the runs}
from=${FAULTY_NEC2C_FROM:-1}

run=$(flock "$count.lock" sh -c 'n=$(cat "$1" 2>/dev/null); n=$((${n:-0} + 1)); echo "$n" > "$1.new" && mv "$1.new" "$1" && echo "$n"' sh "$count") || exit 95
[ "$run" -lt "$from" ] && exec "$engine" "$@"

# The same arguments the runner gives the real engine; the output goes aside first.
[ "$#" -eq 4 ] && [ "$3" = "-o" ] || exit 90
out=$4
"$engine" -i "$2" -o "$out.whole" || exit 96
half=$(( $(wc -c < "$out.whole") / 2 ))
case "$FAULTY_NEC2C_MODE" in
  killed)    head -c "$half" "$out.whole" > "$out"; kill -KILL $$ ;;
  hang)      head -c "$half" "$out.whole" > "$out"; exec sleep 3600 ;;
  truncated) head -c "$half" "$out.whole" > "$out" ;;
  # 1.4150E+01 reads 1.4150E+0?: every number in the output, frequencies first.
  garbled)   sed 's/\([0-9]E[-+][0-9]\)[0-9]/\1?/g' "$out.whole" > "$out" ;;
  *)         exit 93 ;;
esac
