#!/usr/bin/env bash
# Compiler launcher of scripts/measure-build: runs one compile and appends its CPU seconds
# (user + system) and its output file to the log given first.
log=$1
shift
out=?
args=("$@")
for ((i = 0; i < ${#args[@]}; i++)); do
  [[ ${args[i]} == -o ]] && out=${args[i + 1]}
done
exec /usr/bin/time -a -o "$log" -f "%U %S $out" "$@"
