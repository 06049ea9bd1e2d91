#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs from Debian's packages what packaging Palinor and checking its installation need,
# beside what building needs.
exec "$(dirname "$0")/deps.sh" --packaging
