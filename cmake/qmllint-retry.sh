#!/usr/bin/env bash
# Runs qmllint, again when it crashes: Qt 6.4's qmllint now and then dies with a segmentation
# fault on a file it lints cleanly on the next run. Lint findings (a normal non-zero exit) fail
# at once.
for attempt in 1 2 3 4 5 6 7 8; do
  "$@"
  rc=$?
  ((rc < 128)) && exit "$rc"
  echo "qmllint crashed (exit $rc), attempt $attempt" >&2
done
exit "$rc"
