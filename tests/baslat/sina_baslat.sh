#!/usr/bin/env bash
# The start command keeps the collection in the user's data folder, never
# in build/, makes the sample only where no collection is, and keeps using
# one that a user put beside the program. cmake and the programs are
# stand-ins that record what they were asked; the script is the real one.
set -euo pipefail
kaynak="$(cd "$(dirname "$0")/../.." && pwd)"
kok="$(mktemp -d)"
trap 'rm -rf "$kok"' EXIT
hata=0
sina() { local ad="$1"; shift; if "$@"; then echo "GEÇTİ: $ad"; else echo "KALDI: $ad"; hata=1; fi; }

hazirla() {
  rm -rf "$kok/depo" "$kok/ev" "$kok/kayit"
  mkdir -p "$kok/depo/tools" "$kok/depo/build" "$kok/yol" "$kok/ev"
  cp "$kaynak/baslat.sh" "$kok/depo/"
  printf '#!/bin/sh\nexit 0\n' > "$kok/depo/tools/paketleri-kur.sh"
  printf '#!/bin/sh\nexit 0\n' > "$kok/yol/cmake"
  printf '#!/bin/sh\necho "kur $*" >> "%s"\nmkdir -p "$2" && touch "$2/Makale.mde" "$2/Makale.zey"\n' "$kok/kayit" > "$kok/depo/build/dervana-kur"
  printf '#!/bin/sh\necho "dervana" >> "%s"\n' "$kok/kayit" > "$kok/depo/build/dervana"
  chmod +x "$kok/yol/cmake" "$kok/depo/build/dervana-kur" "$kok/depo/build/dervana"
}
calistir() { env "$@" PATH="$kok/yol:$PATH" bash "$kok/depo/baslat.sh" >/dev/null; }

hazirla
calistir -u XDG_DATA_HOME HOME="$kok/ev"
sina "örnek koleksiyon veri klasöründe" grep -qx "kur --ornek $kok/ev/.local/share/Dervana" "$kok/kayit"
sina "build/ içinde koleksiyon yok" test ! -e "$kok/depo/build/Makale.mde"
sina "program başlatıldı" grep -qx dervana "$kok/kayit"

# A second start finds it and adds no second sample.
: > "$kok/kayit"
calistir -u XDG_DATA_HOME HOME="$kok/ev"
sina "ikinci başlangıç örneği yeniden eklemez" test "$(grep -c '^kur' "$kok/kayit")" -eq 0

hazirla
calistir HOME="$kok/ev" XDG_DATA_HOME="$kok/veri"
sina "XDG_DATA_HOME izlenir" grep -qx "kur --ornek $kok/veri/Dervana" "$kok/kayit"

hazirla
touch "$kok/depo/build/Makale.mde" "$kok/depo/build/Makale.zey"
calistir -u XDG_DATA_HOME HOME="$kok/ev"
sina "programın yanındaki koleksiyon korunur" test "$(grep -c '^kur' "$kok/kayit")" -eq 0

exit $hata
