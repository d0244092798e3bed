#!/usr/bin/env bash
# A small thread-checked variant of the colour-replacement rules tests: the worker, the tabler,
# the collection tab and the test sources are built with -fsanitize=thread and linked against
# the normal (unchecked) libraries of build/.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p build-tsan-replace
OUT=build-tsan-replace
DEF='-DQT_CORE_LIB -DQT_GUI_LIB -DQT_WIDGETS_LIB -DQT_TESTLIB_LIB -DQT_NO_DEBUG -DTOVRA_SOURCE_DIR="'$PWD'" -DTOVRA_VERSION="0.1.0" -DGTEST_HAS_PTHREAD=1'
INC="-Isrc -Itests $(for m in QtCore '' QtGui QtMultimedia QtNetwork QtWidgets QtTest; do printf -- '-isystem /usr/include/x86_64-linux-gnu/qt6/%s ' $m; done) -isystem /usr/lib/x86_64-linux-gnu/qt6/mkspecs/linux-g++"
FLAGS="-std=c++20 -fPIC -fsanitize=thread -fno-omit-frame-pointer -O1 -g"
SRCS="src/rip/editor/color/replace/ReplaceWorker.cpp src/rip/editor/color/replace/ColorCollectionPanel.cpp
      src/rip/editor/color/replace/table/ReplaceTabler.cpp src/rip/editor/color/replace/ReplaceEngine.cpp
      tests/rip/editor/color/replace/rules/ReplaceWorkerTest.cpp tests/rip/editor/color/replace/rules/ColorCollectionTest.cpp
      tests/rip/editor/color/replace/rules/ReplaceColorsTest.cpp tests/rip/editor/color/replace/table/ReplaceTableTest.cpp"
OBJS=""
for s in $SRCS; do
  o="$OUT/$(echo "$s" | tr / _).o"
  eval g++ $DEF $INC $FLAGS -c "$s" -o "$o" &
  OBJS="$OBJS $o"
  while [ "$(jobs -r | wc -l)" -ge 3 ]; do sleep 1; done
done
wait
L=/usr/lib/x86_64-linux-gnu
g++ -fsanitize=thread -Wl,--compress-debug-sections=zlib -o "$OUT/rules_tests_tsan" $OBJS \
  build/src/librip_windows.a $L/libQt6Test.so.6 $L/libsqlite3.so build/tests/libtovra_testmain_gui.a build/tests/libtovra_testsupport.a \
  $L/libgmock.a -Wl,--start-group build/src/libcmn_widgets.a build/src/librip_windows.a build/src/librip_road.a build/src/librip_stores.a build/src/librip_documents.a build/src/librip_base.a build/src/libcmn_core.a -Wl,--end-group \
  $L/libQt6Multimedia.so.6 $L/libQt6Network.so.6 $L/libz.so -ldl $L/libzip.so $L/libQt6Widgets.so.6 $L/libQt6Gui.so.6 \
  $L/libGLX.so $L/libOpenGL.so $L/libQt6Core.so.6 $L/libgtest.a -lpthread
# Needs the normal build (build/) first. Runs the checked tests; a report names a real finding.
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/scripts/tsan.supp" \
  QT_QPA_PLATFORM=offscreen "$OUT/rules_tests_tsan" --gtest_filter=-*Picture* "$@"
