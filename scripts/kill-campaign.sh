#!/usr/bin/env bash
# Kills the tool box with SIGKILL at random instants while it rotates the clock modules,
# writes a list back (Esc + "n", or a changed record) and sorts a list; after every kill it
# checks that ziru.exe exists and starts, that no module is lost, and that the list file holds
# either its old or its new content. Not part of the normal test run; works only inside its
# own mktemp directory, which it removes at the end.
# Usage: kill-campaign.sh <build dir> [rotations] [write-backs] [sorts]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?build directory}" && pwd)
rotations=${2:-1000}
writebacks=${3:-500}
sorts=${4:-300}
for n in "$rotations" "$writebacks" "$sorts"; do
  case $n in '' | *[!0-9]*) echo "kill-campaign.sh: trial counts are whole numbers" >&2; exit 2 ;; esac
done

tmp_root=${TMPDIR:-/tmp}
scratch=$(mktemp -d "$tmp_root/kill-campaign.XXXXXX")
cleanup() {
  case $scratch in
    "$tmp_root"/kill-campaign.?*) rm -rf -- "$scratch" ;;
    *) echo "kill-campaign.sh: not removing $scratch" >&2 ;;
  esac
}
trap cleanup EXIT

work=$scratch/work
XDG_DATA_HOME=$scratch/xdg bash "$here/scripts/setup-workdir.sh" "$build" "$work" >/dev/null
# A home place and a switched-off timer, so that a module starts straight into its dial.
printf 'K\x94ln\r\n-6.960000\r\n50.940000\r\n1\r\n2\r\n' >"$work/ziru.dat"
printf '\r\n0\r\n0\r\n0\r\n' >"$work/ziru.bis"

clock='2026-03-01 14:25:10'
shot=$scratch/shot.png
failures=0
fail() {
  failures=$((failures + 1))
  echo "FAIL: $*" >&2
}

# The module files by content, to tell whether one was lost.
declare -A module_hash=()
for f in ziru.exe v.ey v.ez v.ew; do module_hash[$(md5sum <"$work/$f")]=1; done

random_below() {  # n: a random whole number in [0, n)
  echo $(((RANDOM * 32768 + RANDOM) % $1))
}

# Runs a program of the working directory headless with the keys, to its end; with a third
# argument, its screen goes to $shot at the end.
run() {  # program keys [snapshot]
  (cd "$work" && exec env ZIRU_VIDEO=headless ZIRU_KEYS="$2" ZIRU_CLOCK="$clock" ZIRU_SNAPSHOT="${3:-}" \
    XDG_DATA_HOME="$scratch/xdg" "./$1") >/dev/null 2>&1
}

# The median of seven uninterrupted runs of the tool box with the keys, in microseconds.
duration() {  # keys [file to restore before each run, its original]
  local start i
  local -a took=()
  for i in 1 2 3 4 5 6 7; do
    if [ $# -eq 3 ]; then cp "$3" "$work/$2"; fi
    start=${EPOCHREALTIME/[.,]/}
    run ziru_h.exe "$1" || true
    took+=($((${EPOCHREALTIME/[.,]/} - start)))
  done
  printf '%s\n' "${took[@]}" | sort -n | sed -n 4p
}

# A pipe that nobody writes to: reading it with a time-out waits without starting a process.
mkfifo "$scratch/never"
exec 9<>"$scratch/never"

killed=0
# Starts the tool box with the keys and kills it at a random instant from from_us to
# from_us + span_us; counts the runs that the kill ended before they were done.
killed_run() {  # keys span_us [from_us]
  local delay pid status=0
  delay=$((${3:-0} + $(random_below "$2")))
  (cd "$work" && exec env ZIRU_VIDEO=headless ZIRU_KEYS="$1" ZIRU_CLOCK="$clock" ZIRU_SNAPSHOT= \
    XDG_DATA_HOME="$scratch/xdg" ./ziru_h.exe) >/dev/null 2>&1 &
  pid=$!
  read -r -t "$(printf '%d.%06d' $((delay / 1000000)) $((delay % 1000000)))" -u 9 || true
  kill -KILL "$pid" 2>/dev/null || true
  { wait "$pid"; } 2>/dev/null || status=$?
  if [ "$status" -eq 137 ]; then killed=$((killed + 1)); fi
}

# Height of a PNG snapshot (the clock's graphics screen is 480 rows high).
png_height() { od -An -j20 -N4 -tu1 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }'; }

linked=0
check_installation() {  # trial
  if [ ! -f "$work/ziru.exe" ]; then
    fail "rotation $1: no ziru.exe"
    return
  fi
  local f
  for f in v.ex v.ey v.ez v.ew; do
    if [ "$work/ziru.exe" -ef "$work/$f" ]; then linked=$((linked + 1)); fi
  done
  rm -f "$shot"
  if ! run ziru.exe "" "$shot" || [ ! -f "$shot" ] || [ "$(png_height "$shot")" != 480 ]; then
    fail "rotation $1: ziru.exe does not start"
  fi
  declare -A seen=()
  for f in ziru.exe v.ex v.ey v.ez v.ew; do
    [ -f "$work/$f" ] && seen[$(md5sum <"$work/$f")]=1
  done
  for f in "${!module_hash[@]}"; do
    [ -n "${seen[$f]:-}" ] || fail "rotation $1: a module is lost"
  done
}

# --- rotations: every other kill falls anywhere in the run, the others near the instant
# when the tool box has read its key and renames (a run without keys ends there).
span=$(($(duration "v") * 3 / 2))
menu=$(duration "")
echo "rotations: $rotations, killed within ${span} us of the start or from $((menu / 2)) to $((menu * 3 / 2)) us"
killed=0
for ((t = 1; t <= rotations; t++)); do
  if ((t % 2)); then killed_run "v" "$span"; else killed_run "v" "$menu" $((menu / 2)); fi
  check_installation "$t"
done
run ziru_h.exe "{Esc}" || true
check_installation "after the last"
parked=0
for f in v.ex v.ey v.ez v.ew; do [ -f "$work/$f" ] && parked=$((parked + 1)); done
[ "$parked" -eq 3 ] || fail "rotations: $parked parked modules after a full tool box run"
echo "  killed before their end: $killed; killed between parking and installing: $linked"

# --- list write-backs and sorts: each trial starts from the original list file.
# Variant: the list file, its original, the keys.
list_trials() {  # label trials variant...
  local label=$1 trials=$2
  shift 2
  local -a files=() originals=() keys=() news=() spans=()
  local v=0 file orig key new t i old_count=0 new_count=0
  while [ $# -gt 0 ]; do
    files+=("$1") originals+=("$2") keys+=("$3")
    shift 3
    cp "${originals[v]}" "$work/${files[v]}"
    run ziru_h.exe "${keys[v]}" || true
    new=$scratch/new.$label.$v
    cp "$work/${files[v]}" "$new"
    news+=("$new")
    if cmp -s "$new" "${originals[v]}"; then echo "  note: ${keys[v]} leaves ${files[v]} as it was"; fi
    spans+=("$(duration "${keys[v]}" "${files[v]}" "${originals[v]}")")
    v=$((v + 1))
  done
  echo "$label: $trials, killed within ${spans[*]} us of the start"
  killed=0
  for ((t = 1; t <= trials; t++)); do
    i=$((t % v))
    file=$work/${files[i]}
    cp "${originals[i]}" "$file"
    killed_run "${keys[i]}" "${spans[i]}"
    if cmp -s "$file" "${news[i]}"; then
      new_count=$((new_count + 1))
    elif cmp -s "$file" "${originals[i]}"; then
      old_count=$((old_count + 1))
    elif [ -e "$file" ]; then
      fail "$label $t (${keys[i]}): ${files[i]} is neither the old nor the new list"
    else
      fail "$label $t (${keys[i]}): ${files[i]} is lost"
    fi
  done
  for ((i = 0; i < v; i++)); do  # the tool box still does the work after all the kills
    cp "${originals[i]}" "$work/${files[i]}"
    run ziru_h.exe "${keys[i]}" || true
    cmp -s "$work/${files[i]}" "${news[i]}" || fail "$label: an uninterrupted run after the kills differs (${keys[i]})"
  done
  echo "  killed before their end: $killed; the list was new $new_count times, else old $old_count times"
}

cp "$work/ziru.jub" "$scratch/ziru.jub"
cp "$work/ziru.ort" "$scratch/ziru.ort"
list_trials write-backs "$writebacks" \
  ziru.jub "$scratch/ziru.jub" "7{Esc}n" \
  ziru.ort "$scratch/ziru.ort" "6{Esc}n" \
  ziru.ort "$scratch/ziru.ort" "6-{Esc}n" \
  ziru.jub "$scratch/ziru.jub" "7cZyklora-Tag            1 1 2000{Enter}j{Esc}n"

# Unsorted lists for the sorter: the shipped anniversaries and a part of the place list that
# it can hold, each in reverse.
tac "$scratch/ziru.jub" >"$scratch/ziru.jub.reversed"
head -n 250 "$scratch/ziru.ort" | tac >"$scratch/ziru.ort.reversed"
list_trials sorts "$sorts" \
  ziru.jub "$scratch/ziru.jub.reversed" "5" \
  ziru.ort "$scratch/ziru.ort.reversed" "4"

echo "trials: $((rotations + writebacks + sorts)), failures: $failures"
[ "$failures" -eq 0 ]
