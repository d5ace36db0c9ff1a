#!/usr/bin/env bash
# The Debian package as a user meets it: built with CPack, checked by the
# desktop's validators, installed with apt-get, used by an ordinary user
# with an empty home under Xvfb (an empty collection in that user's data
# folder, one article added and found again after a restart), removed.
set -uo pipefail
cd "$(dirname "$0")/../.."
kok=$PWD
if [[ $(id -u) -ne 0 ]]; then
  echo "paket: root gerekir (apt-get, useradd); atlandı"
  exit 0
fi
gecen=0
kalan=0
sina() {
  local ad=$1; shift
  if "$@"; then
    echo "PASS   : paket: $ad"; gecen=$((gecen + 1))
  else
    echo "FAIL!  : paket: $ad"; kalan=$((kalan + 1))
  fi
}

cmake -S . -B build-paket -DCMAKE_BUILD_TYPE=Release -DDERVANA_TESTS=OFF >/dev/null
cmake --build build-paket -j"$(nproc)" >/dev/null || { echo "FAIL!  : paket: derleme"; exit 1; }
rm -f build-paket/dervana_*.deb
(cd build-paket && cpack -G DEB >/dev/null) || { echo "FAIL!  : paket: cpack"; exit 1; }
deb=$(ls "$kok"/build-paket/dervana_*.deb)

sina "masaüstü girdisi geçerli" desktop-file-validate src/resources/dervana.desktop
sina "AppStream bilgisi geçerli" appstreamcli validate --no-net src/resources/com.zeyyazilim.dervana.metainfo.xml
icerik=$(dpkg-deb -c "$deb")
for f in usr/bin/dervana usr/bin/dervana-kur usr/share/applications/dervana.desktop \
         usr/share/icons/hicolor/scalable/apps/dervana.svg usr/share/metainfo/com.zeyyazilim.dervana.metainfo.xml \
         usr/share/man/man1/dervana.1.gz usr/share/man/man1/dervana-kur.1.gz usr/share/doc/dervana/copyright \
         usr/share/doc/dervana/changelog.gz; do
  sina "pakette $f" grep -q " ./$f\$" <<<"$icerik"
done
# The PDF reader, where the programs look for it (from /usr/bin, ../lib[/<triplet>]/dervana/moduller).
sina "pakette PDF modülü" grep -qE " \./usr/lib/([^/]+/)?dervana/moduller/dervana-pdf\.so\$" <<<"$icerik"
# lintian: no error; each warning left is explained in docs/kullanim.md's
# packaging section.
lintian_cikti=$(lintian --no-tag-display-limit "$deb" 2>&1)
sina "lintian hatasız" bash -c '! grep -q "^E:" <<<"$1"' _ "$lintian_cikti"
grep "^[EW]:" <<<"$lintian_cikti" | sed 's/^/  lintian: /'
sina "bağımlılıklar dpkg-shlibdeps'ten" grep -q "libqt6widgets6" <<<"$(dpkg-deb -f "$deb" Depends)"
sina "LibreOffice Writer (Türkçesiyle), Qt çevirileri ve CUPS önerilir" grep -q "libreoffice-writer, libreoffice-l10n-tr, qt6-translations-l10n, cups" <<<"$(dpkg-deb -f "$deb" Recommends)"
sina "pandoc ile CSL biçimleri ve yerelleri önerilir" grep -q "pandoc, citation-style-language-styles, citation-style-language-locales" <<<"$(dpkg-deb -f "$deb" Recommends)"

kullanici="dervanasina$$"
ev=$(mktemp -d /tmp/dervana-ev.XXXXXX)
chmod 755 "$ev"
temizle() {
  pkill -u "$kullanici" 2>/dev/null
  sleep 0.5
  userdel "$kullanici" 2>/dev/null
  rm -rf "$ev"
  DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq dervana >/dev/null 2>&1
}
trap temizle EXIT
# Only what it depends on, as the project's one installer does it; while
# another package manager holds dpkg's lock (here for 5 seconds) it waits.
kilitli_kur() {
  python3 -c 'import fcntl, sys, time
f = open("/var/lib/dpkg/lock-frontend", "w"); fcntl.lockf(f, fcntl.LOCK_EX)
print(flush=True); time.sleep(5)' | { read -r; bash tools/paketleri-kur.sh dosya "$1" >/dev/null 2>&1; }
}
sina "apt-get install ./dervana_*.deb, dpkg kilitliyken" kilitli_kur "$deb"
useradd -M -d "$ev/ev" -s /bin/sh "$kullanici"
mkdir -m 700 "$ev/ev"
chown "$kullanici:" "$ev/ev"

sina "sıradan kullanıcı, boş ev klasörü, Xvfb" bash tests/e2e/xvfb-ile.sh bash tests/paket/kullanici-olarak.sh "$kullanici" "$ev/ev"

trap - EXIT
temizle
sina "paket kaldırıldı" test ! -e /usr/bin/dervana
echo "paket: $gecen passed, $kalan failed"
[[ $kalan -eq 0 ]]
