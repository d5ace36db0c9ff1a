#!/usr/bin/env bash
# Installs the Debian packages that are missing, for building (derle), or
# also for running (calistir), testing (sina) or the benchmark (olcum); or,
# with "dosya PAKET.deb", one package file. Uses sudo when not run as root.
# Another package manager at work (an unattended upgrade, Software) is
# waited for, not failed on.
set -euo pipefail

yetki=()
if [[ $(id -u) -ne 0 ]]; then
  yetki=(sudo)
fi
apt() { "${yetki[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 "$@"; }

if [[ ${1:-} == dosya ]]; then
  apt install -y -qq --no-install-recommends "$2"
  exit
fi

# "a|b": either will do; the first is installed when neither is there.
derle=(cmake g++ make pkg-config qt6-base-dev qt6-translations-l10n libcups2-dev libgl-dev libsqlite3-dev libicu-dev libsodium-dev libpoppler-cpp-dev libzstd-dev mdbtools-dev libstemmer-dev libpq-dev fonts-dejavu-core)
# The program itself: a LibreOffice Writer that opens windows, and pandoc
# with the CSL styles and locales for the citation styles.
calistir=(libreoffice-writer libreoffice-l10n-tr pandoc citation-style-language-styles citation-style-language-locales)
# The tests convert with LibreOffice headless; either build does that. The
# one with windows comes first: the start command's test needs it, and the
# two cannot be installed together.
sina=(python3 universal-ctags xvfb xauth xdotool xclip openbox dbus at-spi2-core python3-pyatspi cups-daemon cups-client x11-utils sqlite3 "libreoffice-writer|libreoffice-writer-nogui" poppler-utils clang libclang-rt-14-dev imagemagick desktop-file-utils appstream dpkg-dev mdbtools pandoc citation-style-language-styles citation-style-language-locales biber bibutils lintian "libreoffice-calc|libreoffice-calc-nogui" libreoffice-l10n-tr postgresql-15)

olcum=(ripgrep sqlite3 postgresql-15 xvfb openbox x11-utils libxdamage-dev pandoc citation-style-language-styles citation-style-language-locales)

istenen=("${derle[@]}")
case "${1:-derle}" in
  calistir) istenen+=("${calistir[@]}") ;;
  sina) istenen+=("${sina[@]}") ;;
  olcum) istenen+=("${olcum[@]}") ;;
esac

kurulu() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }
eksik=()
for secenekler in "${istenen[@]}"; do
  IFS='|' read -r -a adlar <<<"$secenekler"
  var=0
  for p in "${adlar[@]}"; do
    if kurulu "$p"; then var=1; break; fi
  done
  [[ $var -eq 1 ]] || eksik+=("${adlar[0]}")
done
[[ ${#eksik[@]} -eq 0 ]] && exit 0

echo "Eksik paketler kuruluyor: ${eksik[*]}"
apt update -qq
apt install -y -qq --no-install-recommends "${eksik[@]}"
