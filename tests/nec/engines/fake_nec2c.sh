#!/bin/sh
# Stands in for the engine in the runner's tests; FAKE_NEC2C_MODE picks what it does.
# It insists on the exact argument list and locale the runner promises.
[ "$#" -eq 4 ] && [ "$1" = "-i" ] && [ "$2" = "design.nec" ] && [ "$3" = "-o" ] && [ "$4" = "design.out" ] || exit 90
[ -f design.nec ] || exit 91
[ "$LC_ALL" = "C" ] || exit 92
case "$FAKE_NEC2C_MODE" in
  copy)     cp "$FAKE_NEC2C_OUTPUT" design.out ;;
  slow)     sleep 30 ;;
  fail)     exit 3 ;;
  crash)    kill -SEGV $$ ;;
  progress) for f in 1 2; do printf ' FREQUENCY : 1.0E+01 MHz\n' >> design.out; sleep 0.3; done
            cp "$FAKE_NEC2C_OUTPUT" design.out ;;
  *)        exit 93 ;;
esac
