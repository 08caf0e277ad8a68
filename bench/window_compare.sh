#!/usr/bin/env bash
# Sits in chapter 1's first room in a window under one Xvfb, alternating with a
# peer adventure (ScummVM playing Debian's "drascula", when installed), 12 s each,
# and prints CPU-seconds per wall-second and peak memory of both, and their ratios.
#   bench/window_compare.sh [ROUNDS]        (NIGHTCELL=path/to/nightcell, SECONDS_EACH=12)
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=${1:-2}
each=${SECONDS_EACH:-12}
game=${NIGHTCELL:-build/default/nightcell}
peer=/usr/games/scummvm
peerData=/usr/share/scummvm/drascula/en

for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "window_compare: needs $tool (apt-get install xvfb xdotool)" >&2; exit 2; }
done
[ -x "$game" ] || { echo "window_compare: no game at $game (build it first)" >&2; exit 2; }
hasPeer=1
[ -x "$peer" ] && [ -d "$peerData" ] || { hasPeer=0; echo "window_compare: no peer (apt-get install scummvm drascula); the game alone" >&2; }

scratch=$(mktemp -d)
# Xvfb picks a free display and writes its number once it takes connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
xvfb=$!
cleanup() { kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -rf "$scratch"; }
trap cleanup EXIT
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || { echo "window_compare: Xvfb did not start" >&2; exit 2; }
export DISPLAY=":$(head -1 "$scratch/display")"

ticks=$(getconf CLK_TCK)
# "cpu_seconds peak_kib" of a running process (its own time and its waited-for children's).
measure() {
  local stat
  stat=$(sed 's/^.*) //' "/proc/$1/stat")
  local cpu
  cpu=$(echo "$stat" | awk -v t="$ticks" '{ printf "%.3f", ($12 + $13 + $14 + $15) / t }')
  echo "$cpu $(awk '/^VmHWM/ { print $2 }' "/proc/$1/status")"
}

# Runs a command for $each seconds; an optional function runs beside it (input).
# Prints "cpu_per_wall peak_mib".
run() {
  local drive=$1; shift
  local start end
  start=$(date +%s.%N)
  "$@" >"$scratch/out.log" 2>&1 &
  local pid=$!
  [ -n "$drive" ] && "$drive" "$pid"
  while [ "$(echo "$(date +%s.%N) $start $each" | awk '{ print ($1 - $2 < $3) }')" = 1 ]; do sleep 0.05; done
  local figures
  figures=$(measure "$pid")
  end=$(date +%s.%N)
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$figures $start $end" | awk '{ printf "%.4f %.1f\n", $1 / ($4 - $3), $2 / 1024 }'
}

# From the chapter result, past its interstitial stand-in and the rectangle ad
# that follows it, the next chapter: chapter 1 opens with its talk.
enterChapterOne() {
  local window=""
  for _ in $(seq 100); do
    window=$(xdotool search --name '^nightcell$' 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 0.05
  done
  [ -n "$window" ] || { echo "window_compare: the game opened no window" >&2; return; }
  sleep 2.5  # the clear logo, the buttons and the interstitial
  eval "$(xdotool getwindowgeometry --shell "$window")"
  # Canvas (x, y) of the 640 x 1136 canvas, origin at its centre and y up.
  tapCanvas() { xdotool mousemove --window "$window" $((WIDTH * (320 + $1) / 640)) $((HEIGHT * (568 - $2) / 1136)) click 1; }
  tapCanvas 250 500   # the interstitial's close button
  sleep 0.5
  tapCanvas 270 270   # the rectangle ad's close button
  sleep 0.5
  tapCanvas 0 -180    # "next chapter"
}

gameRun() {
  rm -f "$scratch/prefs.json"
  run enterChapterOne "$game" --scene Result --prefs "$scratch/prefs.json" --offline
  # The chapter stores its number as it starts.
  grep -Eq '"PlayingGame": *1\b' "$scratch/prefs.json" 2>/dev/null ||
    echo "window_compare: the game never reached chapter 1" >&2
}
peerRun() {
  HOME="$scratch" run "" "$peer" -m 128 -p "$peerData" drascula
}

printf '%-8s %-10s %14s %14s\n' round program cpu/wall peak_MiB
results=()
for round in $(seq "$rounds"); do
  read -r gcpu gmem <<<"$(gameRun)"
  printf '%-8s %-10s %14s %14s\n' "$round" nightcell "$gcpu" "$gmem"
  if [ "$hasPeer" = 1 ]; then
    read -r pcpu pmem <<<"$(peerRun)"
    printf '%-8s %-10s %14s %14s\n' "$round" drascula "$pcpu" "$pmem"
    results+=("$gcpu $gmem $pcpu $pmem")
  fi
done
if [ "$hasPeer" = 1 ]; then
  printf '%s\n' "${results[@]}" | awk '
    { gc += $1; gm = ($2 > gm ? $2 : gm); pc += $3; pm = ($4 > pm ? $4 : pm); n++ }
    END { printf "ratio cpu/wall game/peer: %.3f   ratio peak memory game/peer: %.3f\n", gc / pc, gm / pm }'
fi
