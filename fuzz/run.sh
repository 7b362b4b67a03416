#!/usr/bin/env bash
# Runs every fuzz target in BUILD/fuzz for SECONDS each, seeded from fuzz/seeds/<target>/.
set -euo pipefail
BUILD=${1:-build-fuzz}
SECONDS_EACH=${2:-60}
here=$(cd "$(dirname "$0")" && pwd)
export QT_QPA_PLATFORM=offscreen
found=0
for f in "$BUILD"/fuzz/fuzz_*; do
  [ -f "$f" ] && [ -x "$f" ] || continue
  found=1
  name=$(basename "$f")
  corpus=$(mktemp -d)
  [ -d "$here/seeds/$name" ] && cp -r "$here/seeds/$name/." "$corpus/"
  echo "-- $name for ${SECONDS_EACH}s"
  "$f" "$corpus" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 2>&1 | tail -n 12
  rc=${PIPESTATUS[0]}
  rm -rf "$corpus"
  [ "$rc" -eq 0 ] || { echo "$name failed"; exit "$rc"; }
done
[ "$found" -eq 1 ] || echo "no fuzz targets built"
