#!/usr/bin/env bash
# On the display xvfb-ile.sh gave: the installed program as the given user.
set -euo pipefail
kullanici=$1
ev=$2
baslik='^Zey Yazılım - Dervana 1\.21$'
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null' EXIT
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break; sleep 0.2; done

calistir() {
  runuser -u "$kullanici" -- env -i HOME="$ev" DISPLAY="$DISPLAY" PATH=/usr/bin:/bin LANG=C.UTF-8 QT_QPA_PLATFORM=xcb "$@"
}
pencere() {
  for _ in $(seq 150); do
    local w
    w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) && [[ -n $w ]] && { echo "$w"; return 0; }
    sleep 0.2
  done
  return 1
}
tus() { xdotool key --delay 80 "$@"; }
yaz() { xdotool type --delay 40 "$1"; }
kapat() {
  tus Escape
  pencere '^Dervana$' >/dev/null
  tus Return
  wait "$1"
}

calistir dervana >"$ev/../cikti1" 2>&1 &
p=$!
ana=$(pencere "$baslik") || { echo "ana pencere açılmadı"; cat "$ev/../cikti1"; exit 1; }
test -f "$ev/.local/share/Dervana/Makale.mde" || { echo "kullanıcının klasöründe koleksiyon yok"; exit 1; }
[[ $(stat -c %U "$ev/.local/share/Dervana/Makale.mde") == "$kullanici" ]] || { echo "koleksiyon kullanıcının değil"; exit 1; }
sleep 0.5
tus ctrl+e
pencere '^Listeye Makale Ekle\.\.\.$' >/dev/null
tus alt+e
sleep 0.3
yaz "paket deneme"; tus Return
yaz "kurulu program"; tus Return
yaz "izmir"; tus Return Return
yaz "Kurulu programdan."
tus alt+e
sleep 0.5
tus Escape
sleep 0.5
kapat "$p"
kayit=$(calistir sh -c 'sqlite3 "$HOME/.local/share/Dervana/Makale.mde" "SELECT YazarAdi || \"|\" || MakaleBasligi FROM Makaleler"' 2>/dev/null || true)
[[ $kayit == "PAKET DENEME|KURULU PROGRAM" ]] || { echo "kaydedilen: '$kayit'"; exit 1; }

calistir dervana >"$ev/../cikti2" 2>&1 &
p=$!
pencere "$baslik" >/dev/null || { echo "ikinci başlangıçta pencere yok"; exit 1; }
sleep 0.5
tus alt+u
yaz "paket"
sleep 0.5
tus alt+n ctrl+a ctrl+c
sleep 0.3
metin=$(xclip -o -selection clipboard)
[[ $metin == "Kurulu programdan." ]] || { echo "görünen: '$metin'"; exit 1; }
kapat "$p"
