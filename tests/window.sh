#!/usr/bin/env bash
# Starts the real program in a real window, and uses it with a mouse and a keyboard.
# usage: xvfb-run tests/window.sh build/mossvale
set -euo pipefail
game=$1
home=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; cat "$home/log"; rm -rf "$home"' EXIT
export SDL_VIDEODRIVER=x11

# Does something again and again until the log has that many lines with a text.
until_logged() {
    local count=$1 text=$2
    shift 2
    for _ in $(seq 120); do
        [ "$(grep -cF "$text" "$home/log")" -lt "$count" ] || return 0
        "$@"
        sleep 1
    done
    echo "FAILED: the log never said: $text"
    return 1
}

touch "$home/log"
"$game" --home "$home" >"$home/log" 2>&1 &
pid=$!
until_logged 1 "showScene called MainMenu" true
window=$(xdotool search --name '^Mossvale$')
xdotool windowfocus "$window"

until_logged 1 "showScene called MiniGames" xdotool mousemove --window "$window" 130 495 click 1
until_logged 2 "showScene called MainMenu" xdotool key Escape

if "$game" --home "$home" 2>"$home/second"; then
    echo "FAILED: a second copy ran on the same home"
    exit 1
fi
[ "$(wc -l <"$home/second")" = 1 ]
grep -q "already running" "$home/second"

kill -TERM $pid
wait $pid
