#!/usr/bin/env bash
# Measures the CPU of a whole process that writes the 14-day table of Köln from 21 June 2000 to
# 14Tage.txt (headless, keys "d" "c", the viewer "true", then the dial again): user + system time
# of the process and of what it waited for (wait4's rusage, as /usr/bin/time reads it, but in
# microseconds); the viewer runs detached and is not counted.
# Several programs are run interleaved, so that the machine's load falls on each alike.
# Usage: measure-table-cpu.sh <runs> <zeiten program>...
set -euo pipefail
runs=${1:?runs}
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'Köln\r\n-7.0\r\n50.93\r\n1\r\n2\r\n' >"$work/ziru.dat"
printf '\r\n0\r\n0\r\n0\r\n' >"$work/ziru.bis"
cd "$work"
ZIRU_VIDEO=headless ZIRU_CLOCK="2000-06-21 12:00:00" ZIRU_KEYS="dc" ZIRU_VIEWER=true \
python3 - "$runs" "$@" <<'PY'
import os, statistics, sys
runs, programs = int(sys.argv[1]), sys.argv[2:]
cpu = {p: [] for p in programs}
for _ in range(runs):
    for p in programs:
        if os.path.exists("14Tage.txt"):
            os.remove("14Tage.txt")
        pid = os.fork()
        if pid == 0:
            null = os.open(os.devnull, os.O_WRONLY)
            os.dup2(null, 1)
            os.dup2(null, 2)
            os.execv(p, [p])
        _, status, usage = os.wait4(pid, 0)
        if status != 0 or not os.path.exists("14Tage.txt"):
            sys.exit(f"{p}: no table (status {status})")
        cpu[p].append((usage.ru_utime + usage.ru_stime) * 1000)
for p in programs:
    print(f"{p}: median {statistics.median(cpu[p]):.2f} ms CPU, min {min(cpu[p]):.2f}, max {max(cpu[p]):.2f} ({runs} runs)")
PY
