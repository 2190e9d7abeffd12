# Shell functions for tests that run the real program on a real X desktop:
# Xvfb, openbox as the window manager and trayer as the notification area.
# Source it, call start_desktop, and everything started is stopped on exit.

e2e_work=$(mktemp -d)
e2e_pids=()

stop_desktop() {
    for ((i = ${#e2e_pids[@]} - 1; i >= 0; i--)); do
        kill "${e2e_pids[i]}" 2>/dev/null || true
        wait "${e2e_pids[i]}" 2>/dev/null || true
    done
    rm -rf "$e2e_work"
    [[ -z ${MOONLEAF_A11Y_RUNTIME:-} ]] || rm -rf "$MOONLEAF_A11Y_RUNTIME"
}
trap stop_desktop EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# skip MESSAGE: the desktop under test cannot start on this machine at all;
# CTest counts the exit status 77 as skipped, not passed.
skip() {
    echo "SKIP: $*" >&2
    exit 77
}

# wait_for SECONDS COMMAND...: retries COMMAND every 0.2 s until it succeeds.
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || return 1
        sleep 0.2
    done
}

# The windows ask for "MS Sans Serif" and "Verdana" by name. A private
# fontconfig set-up names the free families so, so that the program's check
# for required fonts finds them and no warning stops the session. Its own
# cache keeps the renamed fonts out of the system's.
private_fonts() {
    local conf=$e2e_work/fonts.conf
    cat >"$conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <cachedir>$e2e_work/fontcache</cachedir>
  <match target="scan">
    <test name="family"><string>Liberation Sans</string></test>
    <edit name="family" mode="assign" binding="same"><string>MS Sans Serif</string></edit>
  </match>
  <match target="scan">
    <test name="family"><string>DejaVu Sans</string></test>
    <edit name="family" mode="assign" binding="same"><string>Verdana</string></edit>
  </match>
</fontconfig>
CONF
    export FONTCONFIG_FILE=$conf
}

start_desktop() {
    start_bare_desktop
    start_tray
}

# start_x11: Xvfb and openbox, nothing else. E2E_SCREEN: a larger screen for
# windows drawn at a scale factor.
start_x11() {
    Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1024x768x24}" -nolisten tcp 3>"$e2e_work/display" 2>"$e2e_work/xvfb.log" &
    e2e_pids+=($!)
    wait_for 30 test -s "$e2e_work/display" || fail "Xvfb did not start: $(cat "$e2e_work/xvfb.log")"
    export DISPLAY=":$(head -n1 "$e2e_work/display")"
    openbox --sm-disable >"$e2e_work/openbox.log" 2>&1 &
    e2e_pids+=($!)
    # Nothing starts before openbox manages new windows: a window mapped while
    # openbox is still starting up can be lost, left unmapped for good. Probe
    # windows are mapped until one comes back framed.
    local managed= probe _
    for _ in 1 2 3 4 5 6; do
        xmessage -name moonleaf-probe -timeout 60 probe >/dev/null 2>&1 &
        probe=$!
        wait_for 5 probe_framed && managed=yes
        kill "$probe" 2>/dev/null || true
        wait "$probe" 2>/dev/null || true
        [[ -n $managed ]] && break
    done
    [[ -n $managed ]] || fail "openbox does not manage windows: $(cat "$e2e_work/openbox.log")"
}

probe_framed() { xprop -name moonleaf-probe _NET_FRAME_EXTENTS | grep -q "="; }

# start_bare_desktop: the X server and the window manager, no notification
# area yet (start_tray adds one, also later in a test).
start_bare_desktop() {
    start_x11
    # No session bus: Qt uses the XEmbed tray that trayer hosts.
    unset DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY
    export QT_QPA_PLATFORM=xcb
    export XDG_RUNTIME_DIR=$e2e_work/run
    mkdir -p "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
}

# start_tray: trayer as the notification area; sets e2e_trayer.
start_tray() {
    local attempt pid
    e2e_trayer=
    # trayer now and then dies on a display it reached too early: one more try.
    for attempt in 1 2; do
        trayer --edge top --align right --widthtype request --height 24 --SetDockType true \
            >>"$e2e_work/trayer.log" 2>&1 &
        pid=$!
        e2e_pids+=("$pid")
        # Up to 30 s: on a loaded machine trayer can take long to map its panel.
        for _ in $(seq 300); do
            e2e_trayer=$(xdotool search --classname panel 2>/dev/null | head -n1 || true)
            [[ -n $e2e_trayer ]] && return 0
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -0 "$pid" 2>/dev/null && break
    done
    fail "trayer did not start: $(cat "$e2e_work/trayer.log")"
}

# start_news_server answer|silent: a local news server for the program
# (MOONLEAF_NEWS_SERVER); "refuse" needs none: point it at a closed port.
start_news_server() {
    local port_file=$e2e_work/news-port-$1
    rm -f "$port_file"
    python3 "$(dirname "${BASH_SOURCE[0]}")/news_server.py" "$1" "$port_file" \
        >"$e2e_work/news-$1.log" 2>&1 &
    e2e_pids+=($!)
    wait_for 10 test -s "$port_file" || fail "the news server did not start"
    export MOONLEAF_NEWS_SERVER=127.0.0.1:$(cat "$port_file")
}

# fresh_config: an empty configuration folder for the next start.
fresh_config() {
    export XDG_CONFIG_HOME=$e2e_work/config-$RANDOM$RANDOM
    mkdir -p "$XDG_CONFIG_HOME"
}

# start_program LOG PROGRAM [ARGS...]: sets program_pid.
start_program() {
    local log=$1
    shift
    "$@" >"$e2e_work/$log" 2>&1 &
    program_pid=$!
    e2e_pids+=("$program_pid")
}

# docked CLASS: a window of that class sits inside trayer's window tree.
docked() {
    xwininfo -tree -root 2>/dev/null |
        awk -v panel="$(printf '0x%x' "$e2e_trayer")" '
            $1 == panel { inside = 1; depth = match($0, /[^ ]/); next }
            inside && match($0, /[^ ]/) <= depth { inside = 0 }
            inside { print }' |
        grep -qi "\"$1\""
}

# visible_window NAME: prints the id of the visible window with that title.
visible_window() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1
}

has_visible_window() {
    [[ -n $(visible_window "$1") ]]
}

process_ended() {
    ! kill -0 "$1" 2>/dev/null
}

# ended_cleanly PID SECONDS WHAT: the program (started by start_program) ends
# within SECONDS after WHAT, with exit status 0: a crash on the way out (a
# global destroyed twice, say) is a failure like any other.
ended_cleanly() {
    local status=0
    wait_for "$2" process_ended "$1" || fail "$3 did not end the program"
    wait "$1" || status=$?
    ((status == 0)) || fail "$3 ended the program with exit status $status"
}

# tray_icon CLASS: prints the id of the program's window docked in trayer.
tray_icon() {
    xwininfo -tree -root 2>/dev/null |
        awk -v panel="$(printf '0x%x' "$e2e_trayer")" '
            $1 == panel { inside = 1; depth = match($0, /[^ ]/); next }
            inside && match($0, /[^ ]/) <= depth { inside = 0 }
            inside { print }' |
        grep -i "\"$1\"" | awk '{ print $1 }' | tail -n1
}

# window_digest ID: a digest of what the window shows.
window_digest() {
    import -window "$1" rgb:- 2>/dev/null | md5sum | cut -d' ' -f1
}

# balloon_shown CLASS: a tray message (a tool-tip window of the program) is
# on the screen.
balloon_shown() {
    local id
    for id in $(xdotool search --onlyvisible --classname "$1" 2>/dev/null); do
        xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q TOOLTIP && return 0
    done
    return 1
}

# own_session_bus SCRIPT ARGS...: runs the calling test again on a session
# bus of its own, so that no tray host of the machine's session answers.
own_session_bus() {
    if [[ -z ${MOONLEAF_E2E_OWN_BUS:-} ]]; then
        command -v dbus-run-session >/dev/null || fail "dbus-run-session is missing"
        MOONLEAF_E2E_OWN_BUS=1 exec dbus-run-session -- "$@"
    fi
}

# start_a11y_desktop SCRIPT ARGS...: for a test that reads the program as a
# screen reader does. Runs the calling test again on a session bus of its own
# (skipped where dbus-run-session or pyatspi is missing, or the bus starts no
# accessibility bus), then starts X and a window manager, no tray, with the
# program told to speak AT-SPI at once and the AT-SPI helpers beside this
# file on Python's path.
start_a11y_desktop() {
    if [[ -z ${MOONLEAF_A11Y_SESSION:-} ]]; then
        command -v dbus-run-session >/dev/null ||
            skip "dbus-run-session is not installed (Debian dbus)"
        /usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
            skip "pyatspi is not installed (Debian python3-pyatspi)"
        rm -rf "$e2e_work"
        # The accessibility bus keeps its socket in the runtime folder, else
        # in ~/.cache/at-spi, where the bus of another session running at the
        # same time takes its place or removes it when it ends.
        local runtime
        runtime=$(mktemp -d)
        MOONLEAF_A11Y_RUNTIME=$runtime XDG_RUNTIME_DIR=$runtime MOONLEAF_A11Y_SESSION=1 \
            exec dbus-run-session -- "$@"
    fi
    # Started on the session bus's demand; a host without it cannot run
    # such a test at all.
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >"$e2e_work/a11y-bus" 2>&1 ||
        skip "the accessibility bus does not start here: $(cat "$e2e_work/a11y-bus")"
    private_fonts
    start_x11
    unset WAYLAND_DISPLAY
    export QT_QPA_PLATFORM=xcb
    export XDG_RUNTIME_DIR=$e2e_work/run
    mkdir -p "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    # Qt otherwise waits for a screen reader to announce itself.
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    export PYTHONPATH=$(dirname "${BASH_SOURCE[0]}")
}

# installed_icon: the program's icon in a hicolor theme of its own, as a
# package installs it, so that it can be found by name.
installed_icon() {
    local source=$1 share=$e2e_work/share size
    for size in "$source"/*x*; do
        mkdir -p "$share/icons/hicolor/${size##*/}/apps"
        cp "$size"/apps/*.png "$share/icons/hicolor/${size##*/}/apps/"
    done
    cp /usr/share/icons/hicolor/index.theme "$share/icons/hicolor/"
    export XDG_DATA_DIRS=$share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}
}

# sni ARGS...: reads or drives the program's StatusNotifierItem.
sni() {
    # Debian's own interpreter: python3-dbus belongs to it.
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/sni_item.py" "$@"
}

# window_origin ID: the absolute "X Y" of the window's client area.
window_origin() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }'
}

# window_size ID: "WIDTH HEIGHT" of the window's client area.
window_size() {
    xwininfo -id "$1" | awk '/^  Width/ { w = $2 } /^  Height/ { h = $2 } END { print w, h }'
}

# tray_command DOWNS: opens the tray menu of the icon window $icon and picks
# the item DOWNS down.
tray_command() {
    xdotool mousemove --window "$icon" 8 8 click 3
    sleep 0.7
    for ((i = 0; i < $1; i++)); do
        xdotool key Down
    done
    xdotool key Return
}

# await_window VAR TITLE WHAT: waits for the window with that title and sets
# VAR to its id; WHAT names what should have opened it.
await_window() {
    wait_for 10 has_visible_window "$2" || fail "$3 did not open \"$2\""
    printf -v "$1" '%s' "$(visible_window "$2")"
}

# open_by ROLE NAME TITLE VAR [WINDOW]: opens a window through the action of
# the program's control of that role and name, read over AT-SPI (in the
# window titled WINDOW when given; in the background, as a modal window
# answers only when it closes), waits for the window TITLE and sets VAR to
# its id.
open_by() {
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/atspi_act.py" "$program_pid" "$1" "$2" ${5:+"$5"} \
        >>"$e2e_work/act.log" 2>&1 &
    await_window "$4" "$3" "\"$2\" ($(cat "$e2e_work/act.log"))"
}

# refuse_before_1800 DIALOG OK MAIN PREV ERROR: in the open Hijri month dialog
# titled DIALOG, the year 1215 and its button OK show a page near the
# calendar's first one; then the main window's (titled MAIN) button PREV
# pages back until the program refuses with the message titled ERROR, whose
# id goes to $message. The names are the ones of the language in force.
refuse_before_1800() {
    local act
    act="$(dirname "${BASH_SOURCE[0]}")/atspi_act.py"
    /usr/bin/python3 - "$program_pid" "$1" <<'PY' || fail "the Hijri month dialog could not be filled in"
import sys

import pyatspi

from atspi_tree import program_app, walk, window

dialog = window(program_app(int(sys.argv[1])), sys.argv[2])
next(n for n in walk(dialog)
     if n.getRole() == pyatspi.ROLE_SPIN_BUTTON).queryValue().currentValue = 1215
PY
    /usr/bin/python3 "$act" "$program_pid" "push button" "$2" "$1" || fail "no $2 in the Hijri month dialog"
    wait_for 10 eval "! has_visible_window \"$1\"" || fail "$2 did not close the dialog"
    for _ in $(seq 12); do
        /usr/bin/python3 "$act" "$program_pid" "push button" "$4" "$3" >>"$e2e_work/act.log" 2>&1 &
        wait_for 2 has_visible_window "$5" && break
    done
    await_window message "$5" "paging before 1800"
}

# close_with ID TITLE [KEY]: sends KEY (Escape unless given) to the window and
# waits for the title to go.
close_with() {
    local key=${3:-Escape}
    xdotool windowactivate --sync "$1" key --clearmodifiers "$key"
    wait_for 10 eval "! has_visible_window \"$2\"" || fail "$key did not close \"$2\""
}

# second_copy PROGRAM [CHECK]: starts a second copy, which must show its
# notice and end once it is answered, the first copy running on. CHECK, when
# given, is called with the notice's id before the answer.
second_copy() {
    local first=$program_pid notice
    start_program second.log "$1"
    local second=$program_pid
    # A whole program start: longer than a dialog takes.
    wait_for 20 has_visible_window "Moonleaf" || fail "no notice from the second copy"
    notice=$(visible_window "Moonleaf")
    [[ -z ${2:-} ]] || "$2" "$notice"
    close_with "$notice" "Moonleaf" Return
    wait_for 10 process_ended "$second" || fail "the second copy did not end"
    wait "$second" || fail "the second copy failed"
    process_ended "$first" && fail "the first copy ended"
    program_pid=$first
}

# sni_host_ready: a StatusNotifier host has registered with the watcher.
sni_host_ready() {
    gdbus call --session -d org.kde.StatusNotifierWatcher -o /StatusNotifierWatcher \
        -m org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierWatcher \
        IsStatusNotifierHostRegistered | grep -q true
}

# start_xfce_tray: on a bus of the test's own (own_session_bus) and after
# start_x11, xfce4-panel with nothing but its notification area, a
# StatusNotifier host, along the top 26 pixels of the screen. Skips the test
# where the panel cannot start on this machine at all.
start_xfce_tray() {
    export XDG_RUNTIME_DIR=$e2e_work/run XDG_CACHE_HOME=$e2e_work/cache
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

    # One panel along the top with only the notification area in it; xfconfd,
    # started by the bus, reads this file instead of asking the user.
    export XDG_CONFIG_HOME=$e2e_work/panel-config
    mkdir -p "$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml"
    cat >"$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml/xfce4-panel.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=6;x=0;y=0"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="26"/>
      <property name="plugin-ids" type="array"><value type="int" value="1"/></property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="systray"/>
  </property>
</channel>
XML
    command -v xfce4-panel >/dev/null || fail "xfce4-panel is missing"
    xfce4-panel --disable-wm-check >"$e2e_work/panel.log" 2>&1 &
    e2e_pids+=($!)
    wait_for 30 sni_host_ready || skip "xfce4-panel's notification area cannot start here: $(tail -n 5 "$e2e_work/panel.log")"
    sleep 1
}
