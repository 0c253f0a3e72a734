#!/usr/bin/env bash
# The command lines' batch path: rows per processor second from CSV in to CSV out and to JSON
# out for each calculator (ROWS rows each, 100000 by default), the best of RUNS runs (5 by
# default) of each, JSON beside CSV; then the peak resident memory of tarnwick-cli on a
# 1,000-row and a 1,000,000-row metric file in each format, from /usr/bin/time. Builds the two
# command lines in the release tree. It measures; it checks nothing.
#   scripts/bench_cli.sh [ROWS] [RUNS]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
ROWS="${1:-100000}"
RUNS="${2:-5}"
# /usr/bin/time gives the peak resident set; the shell's own time keyword does not.
if [ ! -x /usr/bin/time ]; then
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends time
fi

cmake --preset release -S "$ROOT" >/dev/null
cmake --build --preset release --target tarnwick-cli corvell-cli >/dev/null
TARNWICK="$ROOT/build/release/tarnwick/cli/tarnwick-cli"
CORVELL="$ROOT/build/release/corvell/cli/corvell-cli"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

# make NAME HEADER ROW-AWK-EXPRESSION COUNT: a batch file with COUNT rows varying with i.
make() {
  awk -v n="$4" -v header="$2" "BEGIN { $SERIES; print header; for (i = 0; i < n; i++) print $3 }" >"$WORK/$1.csv"
}
# Diameters from the series, so that every row computes.
SERIES='split("3 4 5 6 8 10 12 14 16 18 20 24 27 30 36 42 48 56 64", d, " ")'
make metric "diameter,pitch,external,internal" '(d[1 + i % 19]) "," (0.5 + (i % 5) * 0.25) ",6" substr("fgh", i % 3 + 1, 1) "," (5 + i % 3) "H"' "$ROWS"
# The same with sizes that seldom repeat (M24 to M45 in steps of 0.01 mm, pitches 0.5 to 3):
# what the figures kept from earlier rows (a seat over a wire, a figure's JSON text) do not help.
make metric-varied "diameter,pitch,external,internal" '(24 + (i % 2100) / 100) "," (0.5 + (i % 11) * 0.25) ",6" substr("fgh", i % 3 + 1, 1) "," (5 + i % 3) "H"' "$ROWS"
make trapezoidal "diameter,pitch,external,internal,wire" '(20 + i % 80) "," (3 + i % 6) ",7e,7H,3.58"' "$ROWS"
make unified "size,tpi,class,wire" '"1/4," (16 + i % 12) ",2A,0.724"' "$ROWS"
make acme "size,tpi,class,wire" '(1 + i % 3) "," (4 + i % 4) ",2G,2.595"' "$ROWS"
make inch55 "size,tpi,wire" '"1/2," (10 + i % 6) ",1.157"' "$ROWS"
make worm "diameter,module,starts" '(20 + i % 40) "," (1 + i % 4) "," (1 + i % 3)' "$ROWS"
make inch-mm "inches" '(i % 1000) / 100' "$ROWS"
make limits-mm "first,second" '(i % 1000) / 100 "," (i % 1000) / 100 + 0.002' "$ROWS"
make corvell "M,L,e1,e2,ef,ew,b" '(100 + i % 500) ",400,80," (i % 2) * 80 ",70,60,300"' "$ROWS"

# The processor time of the one process (user + system), the least of RUNS runs: on a machine
# other work is loading, that is the figure for one core; the wall time of the same run beside it.
echo "load average at start: $(cut -d' ' -f1-3 /proc/loadavg), $RUNS runs each, best taken"
printf '%-13s %-5s %9s %9s %9s %11s %9s\n' command out rows wall-s cpu-s rows/cpu-s json/csv
for command in metric metric-varied trapezoidal unified acme inch55 worm inch-mm limits-mm corvell; do
  case "$command" in
  corvell) run=("$CORVELL") ;;
  metric-varied) run=("$TARNWICK" metric) ;;
  *) run=("$TARNWICK" "$command") ;;
  esac
  csvRate=
  for format in csv json; do
    best=
    for _ in $(seq "$RUNS"); do
      /usr/bin/time -f '%e %U %S' -o "$WORK/time.txt" "${run[@]}" --batch "$WORK/$command.csv" --format "$format" \
        >/dev/null 2>"$WORK/refused.txt" || true
      read -r wall user sys <"$WORK/time.txt"
      cpu=$(awk -v u="$user" -v s="$sys" 'BEGIN { print u + s }')
      if [ -z "$best" ] || awk -v a="$cpu" -v b="$best" 'BEGIN { exit !(a < b) }'; then
        best=$cpu bestWall=$wall
      fi
    done
    # Standard error holds a line per refused row and the summary.
    refused=$(grep -c '^line .*: ' "$WORK/refused.txt" || true)
    rate=$(awk -v n="$ROWS" -v c="$best" 'BEGIN { printf "%.0f", n / (c > 0 ? c : 0.001) }')
    ratio=
    if [ "$format" = csv ]; then csvRate=$rate; else ratio=$(awk -v j="$rate" -v c="$csvRate" 'BEGIN { printf "%.2f", j / c }'); fi
    awk -v c="$command" -v f="$format" -v n="$ROWS" -v w="$bestWall" -v t="$best" -v r="$rate" -v q="$ratio" -v x="$refused" \
      'BEGIN { printf "%-13s %-5s %9d %9.2f %9.2f %11d %9s%s\n", c, f, n, w, t, r, q, (x > 0 ? "  (" x " lines on standard error)" : "") }'
  done
done

make metric-1m "diameter,pitch,external,internal" '(d[1 + i % 19]) "," (0.5 + (i % 5) * 0.25) ",6g,6H"' 1000000
for format in csv json; do
  for rows in 1000 1000000; do
    head -n $((rows + 1)) "$WORK/metric-1m.csv" >"$WORK/metric-n.csv"
    /usr/bin/time -v "$TARNWICK" metric --batch "$WORK/metric-n.csv" --format "$format" 2>"$WORK/time.txt" >/dev/null || true
    rss=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$WORK/time.txt")
    wall=$(awk -F': ' '/Elapsed \(wall clock\)/ { print $2 }' "$WORK/time.txt")
    printf 'metric %-4s %8d rows: peak RSS %6.1f MiB, %s wall\n' "$format" "$rows" \
      "$(awk -v k="$rss" 'BEGIN { print k / 1024 }')" "$wall"
  done
done
