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

# The simulated printer: a roll-fed model with a cutter on a USB 2.0 port, its model, ink set and
# inks as the demo installation registered them.
mapfile -t roll_options < <(build/bin/tovra-demo --simulator roll)
mapfile -t flat_options < <(build/bin/tovra-demo --simulator flat)
ready="$(mktemp)"
build/bin/tovra-prnsim --store "$demo/printer" "${roll_options[@]}" --usb-name "$usb_name" --name demo >"$ready" &
sim=$!
# The simulated flatbed printer, on an IEEE 1394 port.
fw_id="${TOVRA_DEMO_1394_ID:-DEMO-FB1860}"
fw_ready="$(mktemp)"
mkdir -p "$demo/printer-flat"
build/bin/tovra-prnsim --store "$demo/printer-flat" "${flat_options[@]}" --device-id "$fw_id" --name demo-flat >"$fw_ready" &
fw_sim=$!
trap 'kill "$sim" "$fw_sim" 2>/dev/null || true; wait "$sim" "$fw_sim" 2>/dev/null || true; rm -f "$ready" "$fw_ready"' EXIT
for _ in $(seq 100); do
  grep -q '^READY' "$ready" && grep -q '^READY' "$fw_ready" && break
  kill -0 "$sim" 2>/dev/null || { echo "the printer simulator did not start" >&2; exit 1; }
  kill -0 "$fw_sim" 2>/dev/null || { echo "the flatbed printer simulator did not start" >&2; exit 1; }
  sleep 0.1
done

if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" || -n "${QT_QPA_PLATFORM:-}" ]]; then
  build/bin/tovra "$@"
else
  xvfb-run -a build/bin/tovra "$@"
fi
