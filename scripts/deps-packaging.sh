#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs from Debian's packages what packaging Palinor and checking its installation need,
# beside what scripts/deps.sh installs for building. Quick when everything is there already.
#   dpkg-dev            dpkg-shlibdeps, which finds the package's dependencies
#   desktop-file-utils  desktop-file-validate
#   appstream           appstreamcli
#   groff-base          checks the man page
#   file                checks icon sizes and that the packaged program is stripped
#   xvfb xauth xdotool  the installed program's window under a virtual display
set -euo pipefail

packages=(dpkg-dev desktop-file-utils appstream groff-base file xvfb xauth xdotool)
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
