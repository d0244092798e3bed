#!/usr/bin/env bash
# Makes the demo installation from resources/ and the build's programs:
#   scripts/make-demo.sh BUILD_DIR DEMO_DIR
# DEMO_DIR/install is the installation (InstallDir), DEMO_DIR/jobs its job root,
# DEMO_DIR/platform the stand-ins' data folder (registry, service table, ports, devices) and
# DEMO_DIR/printer the store of the simulated printer. An existing demo installation is kept; one
# of another version is brought up to this build's (its printers and jobs stay).
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "$1" && pwd)"
demo="$2"
mkdir -p "$demo"
demo="$(cd "$demo" && pwd)"
install="$demo/install"
export TOVRA_PLATFORM_DIR="$demo/platform"

# The name the simulated printer has on the USB 2.0 bus, which the registered port looks for.
usb_name="${TOVRA_DEMO_USB_NAME:-DEMO-RT1620C}"
# The device the simulated flatbed printer is on the IEEE 1394 bus.
fw_id="${TOVRA_DEMO_1394_ID:-DEMO-FB1860}"

version="$("$build/bin/tovra-demo" --version)"
if [[ -f "$install/Printer/Printer_01.properties" && -f "$install/Printer/Printer_02.properties" && -n "$version" ]] &&
   grep -qx "Version=$version" "$install/Bin/Version.properties" 2>/dev/null; then
  exit 0
fi

mkdir -p "$TOVRA_PLATFORM_DIR" "$demo/jobs" "$demo/printer"
for folder in Bin Driver PPD Condition Profile/Cache Profile/Input Profile/Device \
              Adjust/Color Adjust/Separation Adjust/Device Adjust/Area Adjust/Replace \
              Adjust/SpecialColor Adjust/Cut Env Log Localize Wav Image Hot Kiv Backup Tmp \
              Printer Collection VXL; do
  mkdir -p "$install/$folder"
done

# The programs and stand-in libraries stay in the build; the program folder links them.
for file in "$build"/bin/*; do
  name="$(basename "$file")"
  case "$name" in
    *_tests|bench_*|tovra_gallery) continue ;;
  esac
  if [[ -f "$file" && -x "$file" || "$name" == *.so ]]; then
    ln -sfn "$file" "$install/Bin/$name"
  fi
done

# The RIP engine program, in the engine folder where the RIP stand-in starts it.
ln -sfn "$build/bin/kivrip" "$install/Kiv/kivrip"

# The print spooler service around which the hot folders' printer queues are installed, and the
# simulated print system that keeps those queues.
[[ -f "$TOVRA_PLATFORM_DIR/services.json" ]] ||
  echo '{"Spooler": {"displayName": "Print Spooler", "running": true}}' >"$TOVRA_PLATFORM_DIR/services.json"
[[ -f "$TOVRA_PLATFORM_DIR/spooler.json" ]] ||
  echo '{"mode": "simulated"}' >"$TOVRA_PLATFORM_DIR/spooler.json"

cp -f "$src"/resources/localize/*.properties "$install/Localize/"
cp -f "$src"/resources/PPD/* "$install/PPD/"
cp -f "$src"/resources/Driver/* "$install/Driver/"
cp -f "$src"/resources/Image/* "$install/Image/"
cp -rf "$build"/Profile/. "$install/Profile/"

TOVRA_REGISTRY_FILE="$TOVRA_PLATFORM_DIR/registry.json" TOVRA_HEADLESS_MESSAGES=1 QT_QPA_PLATFORM=offscreen \
  ${TOVRA_DEMO_WRAP:-} "$build/bin/tovra-demo" "$install" "$demo/jobs" "$usb_name" "$fw_id"
