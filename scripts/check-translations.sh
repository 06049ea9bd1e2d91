#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails while a catalogue is behind the sources: lupdate runs on copies of
# translations/palinor_<lang>.ts (the tree is left alone), and every entry that is then
# unfinished (a new or changed text) or vanished (no longer in the sources) is counted; the first
# few are named. Run scripts/update-translations.sh and translate to make it pass.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
# shellcheck source=translations/tools.sh
source translations/tools.sh

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
copies=()
for ts in "${translation_files[@]}"; do
  cp "$ts" "$tmp/"
  copies+=("$tmp/$(basename "$ts")")
done
python3 translations/extract_texts.py . "$tmp/extracted_texts.cpp"
"$lupdate" -silent "${translation_sources[@]}" "$tmp/extracted_texts.cpp" -ts "${copies[@]}"

python3 - "${copies[@]}" <<'PY'
import signal
import sys
import xml.etree.ElementTree as ET

signal.signal(signal.SIGPIPE, signal.SIG_DFL)
SHOWN = 5
failed = False
for path in sys.argv[1:]:
    name = path.rsplit("/", 1)[-1]
    problems = []
    for context in ET.parse(path).getroot().iter("context"):
        cname = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            forms = [f.text for f in translation.iter("numerusform")] if translation is not None else []
            empty = translation is None or not ((translation.text or "").strip() or any(forms))
            if kind in ("vanished", "obsolete"):
                problems.append(("vanished", cname, message.findtext("source")))
            elif kind == "unfinished" or empty:
                problems.append(("unfinished", cname, message.findtext("source")))
    if not problems:
        print("%s: complete" % name)
        continue
    failed = True
    counts = {k: sum(1 for p in problems if p[0] == k) for k in ("unfinished", "vanished")}
    print("%s: %d unfinished, %d vanished" % (name, counts["unfinished"], counts["vanished"]))
    for kind, cname, source in problems[:SHOWN]:
        text = (source or "").replace("\n", "\\n")
        print("  %-10s %s: %s" % (kind, cname, text[:100]))
    if len(problems) > SHOWN:
        print("  ... and %d more" % (len(problems) - SHOWN))
if failed:
    print("Run scripts/update-translations.sh, translate the unfinished entries, and check again.")
    sys.exit(1)
PY
