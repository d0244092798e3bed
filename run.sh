#!/usr/bin/env bash
# Installs what is missing, builds the workstation, makes the demo installation when it is
# missing (build/demo), starts its simulated printer and starts the workstation on it. Without a
# display the workstation runs on a virtual one (xvfb-run). Arguments go to the workstation.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
cmake -G Ninja -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target tovra tovra-demo tovra_standins
demo="$PWD/build/demo"
bash scripts/make-demo.sh build "$demo"

export TOVRA_PLATFORM_DIR="$demo/platform"
export TOVRA_REGISTRY_FILE="$TOVRA_PLATFORM_DIR/registry.json"
usb_name="${TOVRA_DEMO_USB_NAME:-DEMO-RT1620C}"

# The simulated printer: a roll-fed model with a cutter on a USB 2.0 port.
ready="$(mktemp)"
build/bin/tovra-prnsim --store "$demo/printer" --port usb2 --usb-name "$usb_name" --model 0133 --sub 02 \
  --model-name RT-1620C --cutter --heaters 3 --name demo >"$ready" &
sim=$!
trap 'kill "$sim" 2>/dev/null || true; wait "$sim" 2>/dev/null || true; rm -f "$ready"' EXIT
for _ in $(seq 100); do
  grep -q '^READY' "$ready" && break
  kill -0 "$sim" 2>/dev/null || { echo "the printer simulator did not start" >&2; exit 1; }
  sleep 0.1
done

if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" || -n "${QT_QPA_PLATFORM:-}" ]]; then
  build/bin/tovra "$@"
else
  xvfb-run -a build/bin/tovra "$@"
fi
