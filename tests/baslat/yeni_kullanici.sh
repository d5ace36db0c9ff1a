#!/usr/bin/env bash
# The README's start command as a new user meets it: a fresh account whose
# home is empty (no ~/.local), a copy of the source tree of its own, the real
# script with the real build, under Xvfb. The window must open on the sample
# collection that the script made in the user's data folder. Root does the
# package step first, as the user's sudo would.
set -uo pipefail
kaynak="$(cd "$(dirname "$0")/../.." && pwd)"
baslik='^Zey Yazılım - Dervana 1\.21$'

if [[ ${1:-} == --ekranda ]]; then
  kullanici=$2 ev=$3
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  trap 'kill $wm 2>/dev/null' EXIT
  for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break; sleep 0.2; done
  (cd "$ev/dervana" && runuser -u "$kullanici" -- env -i HOME="$ev" DISPLAY="$DISPLAY" PATH=/usr/bin:/bin \
     LANG=C.UTF-8 bash ./baslat.sh) >"$ev/../baslat.log" 2>&1 &
  p=$!
  # The build comes first: on two cores it takes minutes.
  w=
  for _ in $(seq 1800); do
    w=$(xdotool search --onlyvisible --name "$baslik" 2>/dev/null | head -1)
    [[ -n $w ]] && break
    kill -0 "$p" 2>/dev/null || break
    sleep 0.5
  done
  if [[ -z $w ]]; then
    echo "ana pencere açılmadı"; tail -20 "$ev/../baslat.log"; kill "$p" 2>/dev/null; exit 1
  fi
  veri="$ev/.local/share/Dervana"
  hata=0
  [[ $(stat -c '%U %a' "$veri" 2>/dev/null) == "$kullanici 700" ]] || { echo "veri klasörü: $(stat -c '%U %a' "$veri" 2>&1)"; hata=1; }
  sayi=$(runuser -u "$kullanici" -- sqlite3 "$veri/Makale.mde" 'SELECT count(*) FROM Makaleler NOT INDEXED' 2>&1)
  [[ $sayi =~ ^[0-9]+$ && $sayi -ge 20 ]] || { echo "örnek koleksiyon: '$sayi'"; hata=1; }
  [[ ! -e "$ev/dervana/build/Makale.mde" ]] || { echo "koleksiyon build/ içinde"; hata=1; }
  # Closed as a person does: Esc, then Enter on the question.
  sleep 0.5
  xdotool key --delay 80 Escape
  for _ in $(seq 100); do xdotool search --onlyvisible --name '^Dervana$' >/dev/null 2>&1 && break; sleep 0.2; done
  xdotool key --delay 80 Return
  wait "$p" || { echo "program $? ile bitti"; tail -20 "$ev/../baslat.log"; hata=1; }
  exit $hata
fi

if [[ $(id -u) -ne 0 ]]; then
  echo "baslat: root gerekir (useradd); atlandı"
  exit 0
fi
bash "$kaynak/tools/paketleri-kur.sh" calistir || { echo "FAIL!  : baslat: paketler"; exit 1; }
kullanici="dervanaevsiz$$"
kok=$(mktemp -d /tmp/dervana-baslat.XXXXXX)
chmod 755 "$kok"
temizle() {
  pkill -u "$kullanici" 2>/dev/null
  sleep 0.5
  userdel "$kullanici" 2>/dev/null
  rm -rf "$kok"
}
trap temizle EXIT
useradd -M -d "$kok/ev" -s /bin/sh "$kullanici"
mkdir -m 700 "$kok/ev" "$kok/ev/dervana"
# The tree as a clone has it, with what is not committed yet.
(cd "$kaynak" && git ls-files -z -co --exclude-standard | tar --null --ignore-failed-read -T - -cf - 2>/dev/null) | tar -xf - -C "$kok/ev/dervana"
chown -R "$kullanici:" "$kok/ev"
if bash "$kaynak/tests/e2e/xvfb-ile.sh" bash "$0" --ekranda "$kullanici" "$kok/ev"; then
  echo "PASS   : baslat: yeni kullanıcı, boş ev klasörü, ./baslat.sh"
  echo "baslat: 1 passed, 0 failed"
else
  echo "FAIL!  : baslat: yeni kullanıcı, boş ev klasörü, ./baslat.sh"
  echo "baslat: 0 passed, 1 failed"
  exit 1
fi
