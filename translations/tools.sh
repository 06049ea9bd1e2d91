# SPDX-License-Identifier: MIT
# Shared by scripts/update-translations.sh and scripts/check-translations.sh (sourced from the
# top of the tree): Qt 6's lupdate, the folders it reads, the catalogues it writes.
lupdate="${LUPDATE:-/usr/lib/qt6/bin/lupdate}"
if [ ! -x "$lupdate" ]; then
  echo "Qt 6 lupdate not found at $lupdate: install qt6-l10n-tools (bash scripts/deps.sh)" >&2
  exit 1
fi
translation_sources=(app dialogs components platform)
translation_files=()
for lang in de fr; do
  translation_files+=("translations/palinor_$lang.ts")
done
