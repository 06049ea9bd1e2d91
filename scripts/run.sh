#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sets up a fresh machine, builds and starts Palinor. An optional file argument is opened at start.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/deps.sh" --runtime
"$here/scripts/build.sh"
exec "$here/${PALINOR_BUILD_DIR:-build}/bin/palinor" "$@"
