#!/usr/bin/env bash
# wait-for-tray-icon.sh PROGRAM [ARGS...]
# Starts PROGRAM in a private X session (Xvfb, openbox, and trayer as the
# notification area) and waits until one of its windows is docked in trayer,
# which is what an XEmbed tray icon does. Exit 0 when it docked, 1 when it did
# not within MOONLEAF_DOCK_TIMEOUT seconds (30) or the program ended first.
set -euo pipefail

timeout=${MOONLEAF_DOCK_TIMEOUT:-30}
program=$1
shift
name=$(basename "$program")

work=$(mktemp -d)
pids=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number to fd 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
[[ -s $work/display ]] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
trayer --edge top --align right --widthtype request --height 24 --SetDockType true \
    >"$work/trayer.log" 2>&1 &
pids+=($!)

trayer_window=
for _ in $(seq 100); do
    trayer_window=$(xdotool search --classname panel 2>/dev/null | head -n1 || true)
    [[ -n $trayer_window ]] && break
    sleep 0.1
done
[[ -n $trayer_window ]] || { echo "trayer did not start" >&2; cat "$work/trayer.log" >&2; exit 1; }

# No session bus: Qt then uses the XEmbed tray that trayer hosts, not a
# StatusNotifierItem.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
env -u DBUS_SESSION_BUS_ADDRESS -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb \
    "$program" "$@" >"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")

deadline=$((SECONDS + timeout))
while ((SECONDS < deadline)); do
    if ! kill -0 "$program_pid" 2>/dev/null; then
        echo "$name ended before its tray icon docked" >&2
        cat "$work/program.log" >&2
        exit 1
    fi
    # A docked icon is a window of the program inside trayer's window tree;
    # xwininfo shows each window's WM_CLASS in parentheses.
    if xwininfo -tree -root 2>/dev/null |
        awk -v panel="$(printf '0x%x' "$trayer_window")" '
            index($0, panel) == 1 || $1 == panel { inside = 1; depth = match($0, /[^ ]/); next }
            inside && match($0, /[^ ]/) <= depth { inside = 0 }
            inside { print }' |
        grep -qi "\"$name\""; then
        echo "$name docked its tray icon"
        exit 0
    fi
    sleep 0.5
done
echo "$name did not dock a tray icon within $timeout s" >&2
xwininfo -tree -root >&2 || true
cat "$work/program.log" >&2
exit 1
