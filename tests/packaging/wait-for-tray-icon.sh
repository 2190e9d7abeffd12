#!/usr/bin/env bash
# wait-for-tray-icon.sh PROGRAM [ARGS...]
# Starts PROGRAM in a private X session (Xvfb, openbox, and trayer as the
# notification area) and waits until one of its windows is docked in trayer,
# which is what an XEmbed tray icon does. Exit 0 when it docked, 1 when it did
# not within MOONLEAF_DOCK_TIMEOUT seconds (30) or the program ended first.
set -euo pipefail
source "$(cd "$(dirname "$0")/../e2e" && pwd)/desktop.sh"

timeout=${MOONLEAF_DOCK_TIMEOUT:-30}
program=$1
shift
name=$(basename "$program")

start_desktop
export HOME="$e2e_work/home"
fresh_config
start_program program.log "$program" "$@"

deadline=$((SECONDS + timeout))
while ((SECONDS < deadline)); do
    if process_ended "$program_pid"; then
        echo "$name ended before its tray icon docked" >&2
        cat "$e2e_work/program.log" >&2
        exit 1
    fi
    if docked "$name"; then
        echo "$name docked its tray icon"
        exit 0
    fi
    sleep 0.5
done
echo "$name did not dock a tray icon within $timeout s" >&2
xwininfo -tree -root >&2 || true
cat "$e2e_work/program.log" >&2
exit 1
