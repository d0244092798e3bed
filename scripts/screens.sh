#!/usr/bin/env bash
# Takes the pictures of docs/screens again from a build (default: build/), on a virtual display
# of 1600 x 1100 on the X platform:
#   scripts/screens.sh [BUILD_DIR]
# The window layout tests open every window the way the menus and buttons open it, at its
# default size, with real jobs, and keep each picture under its name in docs/screens
# (TOVRA_TEST_SCREEN_DIR); the pictures of hot folders at work are the ones the workstation
# itself takes on the demo installation. Look at each picture before it is committed.
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$src/build}" && pwd)"
out="$src/docs/screens"
mkdir -p "$out"
# The installation of each test shows under the path of an operator's installation, not under a
# temporary folder: the tests make that path a link to their own folder while they run (so one
# picture run at a time, each test after the other).
if [[ -z "${TOVRA_TEST_PICTURE_ROOT:-}" ]]; then
  if [[ -w /opt ]]; then TOVRA_TEST_PICTURE_ROOT=/opt/Zorvik; else TOVRA_TEST_PICTURE_ROOT="$HOME/Zorvik"; fi
fi
if [[ -e "$TOVRA_TEST_PICTURE_ROOT" && ! -L "$TOVRA_TEST_PICTURE_ROOT" ]]; then
  echo "$TOVRA_TEST_PICTURE_ROOT is there already: name another path in TOVRA_TEST_PICTURE_ROOT" >&2
  exit 1
fi
export TOVRA_TEST_PICTURE_ROOT

# Each test in a process of its own, as ctest runs them.
tests="$("$build/bin/tovra_road_tests" --gtest_list_tests --gtest_filter='WindowLayoutTest.*:Models/*LayoutTest.*' 2>/dev/null |
  awk '/^[^ ]/ { suite = $1 } /^  / { print suite $1 }')"
for test in $tests; do
  TOVRA_TEST_SCREEN_DIR="$out" QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1600x1100x24" "$build/bin/tovra_road_tests" --gtest_filter="$test"
done

# The turned job's preview beside its printed page, taken under a display of its own.
"$build/bin/tovra_road_tests" --gtest_filter='RotationPictureTest.*'
cp -f "$build/Testing/rotation-90.png" "$out/rotation-90.png"

# The workstation on the demo installation takes these on a display of its own: the main window
# after files came into a hot folder, and the hot-folder tab of a condition given a folder.
"$build/bin/tovra_shell_tests" --gtest_filter='ShellProcessTest.HotFolderFilesBecomeJobsAndPrintWithoutAnyBox:ShellProcessTest.AConditionTakesTheEditorsCutSettingsAndItsHotFolderGivesThemToNewJobs'
for picture in main-hot-folder.png condition-window-hot-folder.png; do
  cp -f "$build/Testing/$picture" "$out/$picture"
done
