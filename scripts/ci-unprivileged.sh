#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the tests that prove permission cases (a read-only file, an unreadable file, a folder
# without write permission) as an unprivileged user, where permission bits bite: root passes
# every permission check, so those rows skip when the suite runs as root.
#   scripts/ci-unprivileged.sh BUILD_DIR
# BUILD_DIR is a built tree (and the source tree it was configured from) that uid/gid 65534 can
# read. As root the tests run as that user through setpriv; as any other user they run as they
# are. Every test must pass, and the only rows that may skip are those that need root itself
# (acting as another user), which the root run of the suite proves.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:?built tree}" && pwd)"
uid=65534

# The tests that skip their permission rows for root are the ones that ask who runs them, and
# those that act as another user when root (tests/support/OtherUserSupport.h) and as themselves
# otherwise.
mapfile -t tests < <(grep -rlE 'geteuid|getuid|runsAsRoot|canActAsOtherUser' "$here/tests" --include='tst_*.cpp' | sort)
[ ${#tests[@]} -gt 0 ] || { echo "no permission-dependent tests found under $here/tests" >&2; exit 1; }

runner=()
if [ "$(id -u)" -eq 0 ]; then
  command -v setpriv >/dev/null || { echo "setpriv (util-linux) is missing" >&2; exit 1; }
  runner=(setpriv --reuid="$uid" --regid="$uid" --clear-groups)
fi

# The user's own home, runtime and temporary folders, removed afterwards.
scratch="$(mktemp -d /tmp/palinor-unprivileged.XXXXXX)"
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
mkdir -m 700 "$scratch/home" "$scratch/runtime" "$scratch/tmp"
if [ ${#runner[@]} -gt 0 ]; then
  chown "$uid:$uid" "$scratch/home" "$scratch/runtime" "$scratch/tmp"
fi

failed=0
for source in "${tests[@]}"; do
  name="$(basename "$source" .cpp)"
  exe="$build/tests/$name"
  if ! "${runner[@]}" test -x "$exe"; then
    echo "FAIL  $name: $exe is missing or cannot be run by uid $(id -u) / $uid" >&2
    failed=1
    continue
  fi
  log="$scratch/$name.log"
  status=0
  # The environment CTest gives every test, and nothing of root's.
  "${runner[@]}" env -i PATH="/usr/local/bin:/usr/bin:/bin" HOME="$scratch/home" \
    XDG_RUNTIME_DIR="$scratch/runtime" TMPDIR="$scratch/tmp" LC_ALL=C.UTF-8 \
    QT_QPA_PLATFORM=offscreen QT_QPA_PLATFORMTHEME= \
    ${ASAN_OPTIONS+ASAN_OPTIONS="$ASAN_OPTIONS"} ${UBSAN_OPTIONS+UBSAN_OPTIONS="$UBSAN_OPTIONS"} \
    ${LSAN_OPTIONS+LSAN_OPTIONS="$LSAN_OPTIONS"} \
    "$exe" >"$log" 2>&1 || status=$?
  totals="$(grep -E '^Totals: ' "$log" | tail -n 1 || true)"
  # Skipped rows other than those that need root are permission rows that did not run.
  skipped="$(grep -E '^SKIP ' "$log" | grep -vE 'only root can|runs as the user it would' || true)"
  if [ "$status" -ne 0 ] || ! grep -qE ' 0 failed,' <<<"$totals" || [ -n "$skipped" ]; then
    cat "$log" >&2
    echo "FAIL  $name as uid $uid (exit $status): ${totals:-no totals}" >&2
    failed=1
  else
    echo "PASS  $name as uid $uid: $totals"
  fi
done
exit "$failed"
