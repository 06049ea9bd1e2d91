#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs from Debian's packages what building, running and testing Palinor needs
# (--runtime: only building and running; --packaging: making the Debian package and checking an
# installation). Quick when everything is there already: only missing packages are installed.
set -euo pipefail

# The windows ask for "MS Sans Serif" and fall back to Nimbus Sans (fonts-urw-base35), the
# nearest free face of its proportions; DejaVu is the last resort.
fonts=(fonts-urw-base35 fonts-dejavu-core)
# lupdate and lrelease (with their CMake package) for the program's catalogues, and Qt's own
# catalogues, which the program embeds beside them.
translation_tools=(qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libfontconfig-dev
  "${translation_tools[@]}" python3
  libbenchmark-dev libinih-dev libmuparser-dev
  clang libclang-rt-14-dev
  xvfb xauth imagemagick hyperfine jq doxygen "${fonts[@]}"
)
case "${1:-}" in
  --runtime)
    packages=(build-essential cmake ninja-build qt6-base-dev qt6-base-dev-tools libgl-dev
      libfontconfig-dev "${translation_tools[@]}" "${fonts[@]}") ;;
  --packaging)
    # dpkg-shlibdeps; desktop-file-validate; appstreamcli; the man page check; icon sizes and
    # stripping; the installed program's window under a virtual display; the screenshots
    # (packaging/screenshots/take.sh: a window manager, xwininfo, ImageMagick).
    packages=(dpkg-dev desktop-file-utils appstream groff-base file xvfb xauth xdotool
      openbox x11-utils imagemagick) ;;
esac

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = "installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}" >&2
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
