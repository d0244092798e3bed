#!/usr/bin/env bash
# Builds the job pipeline's tests with the thread checker and runs them (not part of the default
# test command; run it after changes to the pipeline's threads or locks). Arguments are passed to
# the test program (for example --gtest_repeat=10).
#
# Qt itself is not built with the checker, so the synchronisation inside its mutexes and wait
# conditions is invisible to it; scripts/tsan.supp names the Qt internals whose reports follow
# from that. QMutex locks and unlocks in inline code that tells the checker, QRecursiveMutex does
# not: data shared between threads that the checker should follow is guarded by a QMutex, or by a
# std::recursive_mutex where the lock must be taken again while held. A report that names our own
# code is a real finding.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
JOBS="${TSAN_JOBS:-4}"
cmake -G Ninja -B build-tsan -DCMAKE_BUILD_TYPE=Debug -DTOVRA_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=thread -fno-omit-frame-pointer -O1" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=thread"
cmake --build build-tsan -j"$JOBS" --target rip_job_tests rip_kiv_job_tests tovra_standins
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/scripts/tsan.supp" \
  QT_QPA_PLATFORM=offscreen build-tsan/bin/rip_job_tests "$@"
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 die_after_fork=0 suppressions=$PWD/scripts/tsan.supp" \
  QT_QPA_PLATFORM=offscreen build-tsan/bin/rip_kiv_job_tests "$@"
