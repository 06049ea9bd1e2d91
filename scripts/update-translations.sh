#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Brings translations/palinor_<lang>.ts up to date with the sources: lupdate keeps every existing
# translation, adds new texts as unfinished and drops the ones no longer in the sources. Texts
# lupdate cannot find by itself (the game channels' data, per-file translation helpers) are first
# written to translations/extracted_texts.cpp for it to read.
#   scripts/update-translations.sh
# Then translate the unfinished entries (Qt Linguist, or by hand) and run
# scripts/check-translations.sh.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
# shellcheck source=translations/tools.sh
source translations/tools.sh

python3 translations/extract_texts.py . translations/extracted_texts.cpp
"$lupdate" -silent -no-obsolete "${translation_sources[@]}" translations/extracted_texts.cpp \
  -ts "${translation_files[@]}"
echo "Updated: ${translation_files[*]}"
