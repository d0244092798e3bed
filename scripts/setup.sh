#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing tovra need.
# Idempotent, and quick when everything is already there.
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build ccache pkg-config       # tool chain
  qt6-base-dev qt6-multimedia-dev libgl-dev     # Qt 6 core, gui, widgets, multimedia
  zlib1g-dev                                    # deflate for the zip writer
  libzip-dev                                    # reading and extracting the backup archives (restore)
  googletest libgtest-dev libgmock-dev          # tests
  libbenchmark-dev                              # bench/
  zip unzip python3                             # archive checks in the tests; zip/unzip as the backup benchmark's yardstick
  libsqlite3-dev                                # the profile database (Profile.mdb) and its stand-in
  icc-profiles-free libgs-common                # ICC files of the profile folder (RGB; CMYK)
  xvfb xauth                                    # a display server for the gallery's screenshots (xvfb-run)
  ghostscript                                   # the RIP engine renders PostScript, EPS and PDF with gs
  liblcms2-dev                                  # colour conversion of the RIP engine (ICC profiles)
  qt6-image-formats-plugins                     # TIFF input of the RIP engine (Qt's TIFF reader)
  cups-daemon cups-client                       # the print system of the hot-folder printer queues (tests run a private daemon)
  libxxhash-dev                                 # the printer simulator's stream checksum (XXH3), which keeps up with loopback
  bindfs                                        # a FUSE mount for the engine's tests of job folders whose mapped pages can fail
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
