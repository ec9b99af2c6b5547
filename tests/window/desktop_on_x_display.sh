#!/bin/sh
# Runs the program as a user meets it, each case on an X server of its own: the scaling a desktop session asks
# for, screens of several sizes with and without a window manager, the window destroyed by another program, and
# a display of too few colours.
# Usage: desktop_on_x_display.sh PROGRAM scaling|placement|framed|destroyed|depth [END_LIMIT_MS]
# END_LIMIT_MS, 1000 unless given, bounds the time from a destroyed window to the program's end; a sanitizer build
# spends longer than that in its own checks at exit.
# Exits 0 when every case holds, 77 when a tool the cases need is missing, 1 otherwise.
set -u
# The program draws on the X servers started here, whatever platform the other tests force. The X keyboard
# library hands strndup buffers without a terminating zero, which AddressSanitizer's strict string check reports.
export QT_QPA_PLATFORM=xcb
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0"
program=$1
cases=$2
end_limit=${3:-1000}

need() {
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "SKIP: $tool is not installed"
            exit 77
        fi
    done
}
need Xvfb xdotool xwininfo xprop import compare timeout
[ "$cases" = framed ] && need jwm

work=$(mktemp -d)
xvfb_pid=
wm_pid=
program_pid=
failures=0

cleanup() {
    for pid in $program_pid $wm_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

now_ms() {
    echo $(($(date +%s%N) / 1000000))
}

# Starts an X server of its own with one screen, SIZE as WIDTHxHEIGHTxDEPTH, and points DISPLAY at it.
start_display() {
    size=$1
    shift
    : >"$work/display"
    Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 "$size" "$@" 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    tries=0
    while [ ! -s "$work/display" ]; do
        tries=$((tries + 1))
        if [ $tries -gt 200 ] || ! kill -0 "$xvfb_pid" 2>/dev/null; then
            cat "$work/xvfb.log"
            echo "FAIL: no X server for $size"
            exit 1
        fi
        sleep 0.05
    done
    DISPLAY=:$(head -n 1 "$work/display")
    export DISPLAY
    # The pointer off the window, so that nothing in it is drawn as under the mouse.
    xdotool mousemove 0 0
}

stop_display() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
    wm_pid=
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=
}

# Starts the window manager and waits until it has taken the screen.
start_window_manager() {
    cat >"$work/jwmrc" <<'EOF'
<?xml version="1.0"?>
<JWM>
    <Tray x="0" y="0" height="25" autohide="off"><TaskList/></Tray>
</JWM>
EOF
    jwm -f "$work/jwmrc" >/dev/null 2>&1 &
    wm_pid=$!
    tries=0
    until xprop -root _NET_WORKAREA 2>/dev/null | grep -q =; do
        tries=$((tries + 1))
        [ $tries -gt 200 ] && { echo "FAIL: the window manager did not start"; exit 1; }
        sleep 0.05
    done
}

# Starts the program with the given VARIABLE=value settings and waits for its window; sets program_pid, window.
start_program() {
    env "$@" "$program" >"$work/out" 2>"$work/err" &
    program_pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$program_pid" --name '^Quorvel$' 2>/dev/null |
        head -n 1)
    if [ -z "$window" ]; then
        cat "$work/err"
        echo "FAIL: no window"
        exit 1
    fi
    settle
}

# The window's client area on the screen: x y width height.
geometry() {
    xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^ *Width/ { w = $NF } /^ *Height/ { h = $NF } END { print x, y, w, h }'
}

# Waits until the window has stayed where it is for a moment: it is placed once more when its frame is known.
settle() {
    last=$(geometry)
    stable=0
    tries=0
    while [ $stable -lt 3 ] && [ $tries -lt 100 ]; do
        sleep 0.1
        current=$(geometry)
        if [ "$current" = "$last" ]; then stable=$((stable + 1)); else stable=0; fi
        last=$current
        tries=$((tries + 1))
    done
}

# Takes a picture of the window's client area into FILE once two pictures in a row agree, so it is fully painted.
shoot() {
    import -window "$window" "$1"
    tries=0
    while [ $tries -lt 20 ]; do
        sleep 0.2
        import -window "$window" "$work/again.png"
        [ "$(compare -metric AE "$1" "$work/again.png" null: 2>&1)" = 0 ] && return
        mv "$work/again.png" "$1"
        tries=$((tries + 1))
    done
}

# Waits up to LIMIT milliseconds for the program to end; sets exit_code, or leaves it empty when it is still on.
wait_for_exit() {
    limit=$1
    start=$(now_ms)
    exit_code=
    while kill -0 "$program_pid" 2>/dev/null; do
        if [ $(($(now_ms) - start)) -gt "$limit" ]; then
            return
        fi
        sleep 0.02
    done
    wait "$program_pid"
    exit_code=$?
    program_pid=
    echo "ended after $(($(now_ms) - start)) ms"
}

# How the program's wait ended, for a message, with the end of what it wrote on its standard error.
outcome() {
    if [ -n "$exit_code" ]; then echo "ended with $exit_code"; else echo "is still running"; fi
    tail -n 20 "$work/err"
}

stop_program() {
    kill "$program_pid" 2>/dev/null
    wait "$program_pid" 2>/dev/null
    program_pid=
}

# The program's processor time so far, in clock ticks.
cpu_ticks() {
    awk '{ print $14 + $15 }' "/proc/$program_pid/stat"
}

case_scaling() {
    # A screen of twice the usual density, as on the desktops that ask for scaling.
    start_display 1920x1080x24 -dpi 192
    start_program
    shoot "$work/plain.png"
    stop_program
    while read -r label settings; do
        if [ "$label" = Xft.dpi ]; then
            xprop -root -format RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t192\n')"
            settings=
        fi
        # shellcheck disable=SC2086 # the settings are words of their own
        start_program $settings
        read -r x y width height <<EOF
$(geometry)
EOF
        [ "$width"x"$height" = 821x462 ] || fail "$label: the window is ${width}x$height"
        shoot "$work/scaled.png"
        differing=$(compare -metric AE "$work/plain.png" "$work/scaled.png" null: 2>&1)
        [ "$differing" = 0 ] || fail "$label: $differing pixels differ from the unscaled window"
        stop_program
        [ "$label" = Xft.dpi ] && xprop -root -remove RESOURCE_MANAGER
    done <<EOF
QT_SCALE_FACTOR QT_SCALE_FACTOR=1.5
QT_SCREEN_SCALE_FACTORS QT_SCREEN_SCALE_FACTORS=2
KDE QT_AUTO_SCREEN_SCALE_FACTOR=0 QT_SCREEN_SCALE_FACTORS=2;
QT_AUTO_SCREEN_SCALE_FACTOR QT_AUTO_SCREEN_SCALE_FACTOR=1 QT_USE_PHYSICAL_DPI=1
QT_ENABLE_HIGHDPI_SCALING QT_ENABLE_HIGHDPI_SCALING=1 QT_SCALE_FACTOR=2 QT_USE_PHYSICAL_DPI=1
QT_FONT_DPI QT_FONT_DPI=192
Xft.dpi -
EOF

    # A program started from the window, here the web page's opener, is scaled as the session asks.
    mkdir "$work/bin"
    printf '#!/bin/sh\nenv >"%s/opener.env"\n' "$work" >"$work/bin/xdg-open"
    chmod +x "$work/bin/xdg-open"
    start_program PATH="$work/bin:$PATH" QT_SCALE_FACTOR=1.5 QT_FONT_DPI=144
    # The web page's link, on the about panel.
    xdotool mousemove --window "$window" 110 314 click 1
    tries=0
    while [ ! -s "$work/opener.env" ] && [ $tries -lt 100 ]; do
        sleep 0.05
        tries=$((tries + 1))
    done
    grep -qx QT_SCALE_FACTOR=1.5 "$work/opener.env" || fail "the opener is not handed QT_SCALE_FACTOR"
    grep -qx QT_FONT_DPI=144 "$work/opener.env" || fail "the opener is not handed QT_FONT_DPI"
    grep -q '^QT_ENABLE_HIGHDPI_SCALING=' "$work/opener.env" && fail "the opener is handed QT_ENABLE_HIGHDPI_SCALING"
    stop_program
    stop_display
}

case_placement() {
    while read -r screen expected; do
        start_display "${screen}x24"
        start_program
        read -r x y width height <<EOF
$(geometry)
EOF
        [ "$x $y" = "$expected" ] || fail "on $screen the window is at $x $y, not $expected"
        stop_program
        stop_display
    done <<EOF
1024x768 101 153
1280x1024 229 281
800x600 0 0
640x480 0 0
1024x400 0 0
EOF
}

case_framed() {
    for screen in 1024x768 1280x1024 640x480; do
        start_display "${screen}x24"
        start_window_manager
        start_program
        read -r x y width height <<EOF
$(geometry)
EOF
        read -r left right top bottom <<EOF
$(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= *//; s/,/ /g')
EOF
        read -r free_x free_y free_width free_height others <<EOF
$(xprop -root _NET_WORKAREA | sed 's/.*= *//; s/,/ /g')
EOF
        frame_x=$((x - left))
        frame_y=$((y - top))
        frame_width=$((width + left + right))
        frame_height=$((height + top + bottom))
        screen_width=${screen%x*}
        screen_height=${screen#*x}
        if [ $frame_width -gt "$free_width" ] || [ $frame_height -gt "$free_height" ]; then
            [ "$frame_x $frame_y" = "$free_x $free_y" ] ||
                fail "on $screen the frame is at $frame_x $frame_y, not at the free area's $free_x $free_y"
        else
            # Twice the offset of the frame's centre from the screen's, within the rounding of one halving.
            off_x=$((2 * frame_x + frame_width - screen_width))
            off_y=$((2 * frame_y + frame_height - screen_height))
            [ ${off_x#-} -le 1 ] && [ ${off_y#-} -le 1 ] ||
                fail "on $screen the frame ${frame_width}x$frame_height at $frame_x $frame_y is not centred"
        fi
        stop_program
        stop_display
    done
}

case_destroyed() {
    start_display 1024x768x24
    # Between runs.
    start_program
    xdotool windowclose "$window" 2>/dev/null
    wait_for_exit "$end_limit"
    [ "$exit_code" = 0 ] || fail "destroyed between runs, the program $(outcome)"
    [ -n "$program_pid" ] && stop_program

    # During an exhaustive search for 12 vertices, which takes minutes.
    start_program
    xdotool windowfocus "$window"
    sleep 0.1
    xdotool key alt+e
    xdotool mousemove --window "$window" 60 229 click 1
    xdotool key --repeat 8 Up key alt+s
    sleep 0.5
    before=$(cpu_ticks)
    sleep 0.5
    after=$(cpu_ticks)
    echo "the search took $((after - before)) clock ticks in half a second"
    [ $((after - before)) -ge 10 ] || fail "no search is running ($((after - before)) ticks in half a second)"
    xdotool windowclose "$window" 2>/dev/null
    wait_for_exit "$end_limit"
    [ "$exit_code" = 0 ] || fail "destroyed during a run, the program $(outcome)"
    [ -n "$program_pid" ] && stop_program
    stop_display
}

case_depth() {
    # Too few colours: refused at start with a message and exit code 1.
    start_display 1024x768x8
    "$program" >"$work/out" 2>"$work/err" &
    program_pid=$!
    wait_for_exit 10000
    [ "$exit_code" = 1 ] || fail "on 8 bits per pixel the program $(outcome)"
    grep -q 'at least 15 bits per pixel' "$work/err" || fail "on 8 bits per pixel it says: $(cat "$work/err")"
    [ -n "$program_pid" ] && stop_program
    stop_display
    # The fewest colours it can show.
    for depth in 15 16; do
        start_display "1024x768x$depth"
        start_program
        xdotool windowclose "$window" 2>/dev/null
        wait_for_exit 5000
        [ "$exit_code" = 0 ] || fail "on $depth bits per pixel the program $(outcome)"
        [ -n "$program_pid" ] && stop_program
        stop_display
    done
}

case "$cases" in
scaling | placement | framed | destroyed | depth) "case_$cases" ;;
*)
    echo "unknown cases: $cases"
    exit 1
    ;;
esac

if [ $failures -ne 0 ]; then
    echo "$failures failed"
    exit 1
fi
echo "all held"
