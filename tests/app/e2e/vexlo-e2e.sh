#!/usr/bin/env bash
# The real app under Xvfb with a window manager (openbox) and a tray host (trayer), driven like a user with
# xdotool: add a project whose .tresslo holds settings and comments, toggle an option, press Return in a
# number field, close the window (the app stays in the tray), reopen it with a click on the tray icon, close it
# again and start a second instance, which brings the window back instead of running.
# Usage: vexlo-e2e.sh path/to/vexlo [screenshot-directory]
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
vexlo=$(realpath "$1")
shots=${2:-}
for tool in Xvfb openbox trayer xdotool xwd python3; do
  command -v "$tool" >/dev/null || { echo "e2e: $tool is missing; run scripts/setup.sh" >&2; exit 1; }
done

work=$(mktemp -d)
pids=()
cleanup() {
  for ((index = ${#pids[@]} - 1; index >= 0; index--)); do kill "${pids[index]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "e2e: $*" >&2
  [[ -n "$shots" ]] && shot failure || true
  exit 1
}
# Polls a condition for up to ten seconds; the app and the X server answer in well under that.
waitFor() {
  local what=$1
  shift
  for ((try = 0; try < 100; try++)); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  fail "timed out waiting for $what"
}
shot() {
  [[ -n "$shots" ]] || return 0
  mkdir -p "$shots"
  xwd -root -silent >"$work/shot.xwd" && python3 "$here/xwd-to-png.py" "$work/shot.xwd" "$shots/$1.png"
}

export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
waitFor "the X server" test -s "$work/display"
export DISPLAY=":$(head -n1 "$work/display")"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
trayer --edge top --align right --widthtype request --height 32 --SetDockType true >"$work/trayer.log" 2>&1 &
pids+=($!)
waitFor "the tray host" xdotool search --class trayer

project=$work/projects/App
mkdir -p "$project/App.xcodeproj"
cat >"$project/.tresslo" <<'TRESSLO'
// Team settings: keep in step with CI.
{
  "lineLength": 120, // wide screens
  /* tabs, as agreed */
  "indentation": {
    "tabs": 1
  },
  "someTool": {"keep": true},
}
TRESSLO
original=$(cat "$project/.tresslo")

"$vexlo" >"$work/vexlo.log" 2>&1 &
app=$!
pids+=($app)
windowNamed() {
  local found
  found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1)
  [[ -n "$found" ]] && echo "$found"
}
# Places in the main window at its first-start size, relative to the window (found on screenshots): the
# search field, and the first card's checkbox and number field.
search=(910 16) checkbox=(341 61) numberField=(918 61)
click() { xdotool mousemove --window "$main" --sync "$1" "$2" click 1; }
waitFor "the main window" xdotool search --onlyvisible --pid "$app"
main=$(xdotool search --onlyvisible --pid "$app" | head -n1)
# The launch-at-login offer comes two seconds after the window; "Skip" answers it.
waitFor "the launch-at-login offer" windowNamed "Launch Vexlo Automatically"
xdotool windowactivate --sync "$(windowNamed "Launch Vexlo Automatically")" key Escape
waitFor "the offer to close" bash -c '! xdotool search --onlyvisible --name "^Launch Vexlo Automatically$"'

# Add the project: Return presses the empty window's "Add" button, the file chooser takes a typed path.
xdotool windowactivate --sync "$main" key Return
waitFor "the file chooser" windowNamed "Add a Xcode Project File"
chooser=$(windowNamed "Add a Xcode Project File")
xdotool windowactivate --sync "$chooser" key ctrl+a type --delay 2 "$project/App.xcodeproj"
xdotool key Return
waitFor "the project screen" windowNamed "App.xcodeproj"
shot project-added

# Narrow the screen to the tabWidth card with the search field (Ctrl+F is no shortcut here: click it).
click "${search[@]}"
xdotool type --delay 2 "tabWidth"
sleep 0.5  # the cards are arranged on the next turns of the app's event loop
shot search
click "${checkbox[@]}"
waitFor "tabWidth in the file" grep -q '"tabWidth": 8' "$project/.tresslo"
while IFS= read -r line; do
  grep -qxF -- "$line" "$project/.tresslo" || fail "the edit lost the line: $line"
done <<<"$original"
shot toggled

# Return in the number field commits that field and nothing else: no alert, no change to the file.
before=$(cat "$project/.tresslo")
click "${numberField[@]}"
xdotool key Return
sleep 0.5
[[ -z $(xdotool search --onlyvisible --name "^Reset Configuration & Rules\?\$" 2>/dev/null) ]] ||
  fail "Return in a number field opened the reset alert"
xdotool key Return
sleep 0.5
[[ "$(cat "$project/.tresslo")" == "$before" ]] || fail "Return in a number field changed the file"

# Close the window; the app lives on in the tray and a click on its icon opens the window again.
title=$(xdotool getwindowname "$main")
xdotool windowactivate --sync "$main" key alt+F4
waitFor "the window to close" bash -c "! xdotool search --onlyvisible --pid $app | grep -qx $main"
kill -0 "$app" || fail "closing the window ended the app"
# With the window closed the tray icon is the app's only visible window; a click on it opens the window.
icon=$(xdotool search --onlyvisible --pid "$app" | head -n1)
[[ -n $icon ]] || fail "no tray icon"
xdotool mousemove --window "$icon" --sync 6 6 click 1
shownWithTitle() {
  for w in $(xdotool search --onlyvisible --pid "$app"); do
    [[ $(xdotool getwindowname "$w") == "$title" ]] && { echo "$w"; return 0; }
  done
  return 1
}
waitFor "the window reopened from the tray" shownWithTitle
shot tray-reopened
main=$(shownWithTitle)
xdotool windowactivate --sync "$main" key alt+F4
waitFor "the window to close again" bash -c "! xdotool search --onlyvisible --pid $app | grep -qx $main"

# A second start brings the running app's window back and ends; only the first app runs on.
"$vexlo" >"$work/second.log" 2>&1 &
second=$!
waitFor "the second start to end" bash -c "! kill -0 $second"
wait "$second" || fail "the second start failed"
# Qt may give the shown-again window a new X id: find it by its title (the tray icon has its own window).
waitFor "the window brought back" shownWithTitle
kill -0 "$app" || fail "the first app ended"
shot reopened
echo "e2e: passed"
