#!/usr/bin/env bash
# Writes LibreOffice's plain text of every fixture here (or of the folder
# given) as <name>.txt into the output folder, without the BOM. The stored
# .txt files beside the fixtures were made by this script.
set -euo pipefail
kaynak=${1:-$(dirname "$0")}
hedef=${2:-$kaynak}
profil=$(mktemp -d)
gecici=$(mktemp -d)
trap 'rm -rf "$profil" "$gecici"' EXIT
soffice --headless "-env:UserInstallation=file://$profil" --convert-to 'txt:Text (encoded):UTF8' \
  --outdir "$gecici" "$kaynak"/*.rtf >/dev/null 2>&1 || true
for f in "$gecici"/*.txt; do
  sed '1s/^\xEF\xBB\xBF//' "$f" > "$hedef/$(basename "$f")"
done
