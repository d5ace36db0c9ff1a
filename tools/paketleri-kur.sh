#!/usr/bin/env bash
# Installs the Debian packages that are missing, for building (derle), or
# also for testing (sina) or for the benchmark (olcum). Uses sudo when not run as root.
set -euo pipefail

derle=(cmake g++ make pkg-config qt6-base-dev qt6-translations-l10n libcups2-dev libgl-dev libsqlite3-dev libicu-dev libsodium-dev fonts-dejavu-core)
sina=(xvfb xauth xdotool xclip openbox cups-daemon cups-client x11-utils sqlite3 libreoffice-writer-nogui poppler-utils clang libclang-rt-14-dev)

olcum=(ripgrep sqlite3)

istenen=("${derle[@]}")
case "${1:-derle}" in
  sina) istenen+=("${sina[@]}") ;;
  olcum) istenen+=("${olcum[@]}") ;;
esac

eksik=()
for p in "${istenen[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    eksik+=("$p")
  fi
done
[[ ${#eksik[@]} -eq 0 ]] && exit 0

yetki=()
if [[ $(id -u) -ne 0 ]]; then
  yetki=(sudo)
fi
echo "Eksik paketler kuruluyor: ${eksik[*]}"
"${yetki[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${yetki[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${eksik[@]}"
