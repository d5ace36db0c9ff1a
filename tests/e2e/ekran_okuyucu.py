#!/usr/bin/python3
"""The main window as a screen reader reads it, through AT-SPI.

Run inside a private X server and D-Bus session (ekran_okuyucu.sh): starts
the real program on a small collection, reads its lists as Orca does, moves
the selection with real keys and listens for the focus events."""
import os
import re
import subprocess
import sys
import time

import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
import pyatspi  # noqa: E402

# The collection's persons in Turkish order: Ç after C, I before İ.
YAZARLAR = ["Ayşe Kaya", "Can Uz", "Çağrı Öztürk", "Işıl Ak", "İlker Işık"]
CSV = ("Yazar,Başlık,Dergi,Yıl,Özet\n"
       "\"Can Uz, Işıl Ak\",Köprüler,Belleten,2001,Taş köprü ve ahşap köprü.\n"
       "Ayşe Kaya,Kervansaraylar,Belleten,2002,Bir köprü başında kervansaray.\n"
       "Çağrı Öztürk,Çeşmeler,Belleten,2003,Mahalle çeşmeleri.\n"
       "İlker Işık,Hanlar,Belleten,2004,Şehir hanları.\n")
BULUNANLAR = {"Köprüler": 2, "Kervansaraylar": 1}

hatalar = []


def bekle(kosul, sure=60.0, aciklama=""):
    son = time.monotonic() + sure
    while time.monotonic() < son:
        deger = kosul()
        if deger:
            return deger
        time.sleep(0.1)
    raise SystemExit("zaman aşımı: " + aciklama)


def gez(nesne, her):
    for i in range(nesne.childCount):
        cocuk = nesne.getChildAtIndex(i)
        if cocuk is None:
            continue
        her(cocuk)
        if cocuk.getRoleName() != "list":   # a list's rows are read apart
            gez(cocuk, her)


def bul(kok, rol, ad):
    sonuc = []
    gez(kok, lambda n: sonuc.append(n) if n.getRoleName() == rol and n.name == ad else None)
    return sonuc[0] if sonuc else None


def satirlar(liste):
    return [liste.getChildAtIndex(i).name for i in range(liste.childCount)]


def secili(liste):
    return [liste.getChildAtIndex(i).name for i in range(liste.childCount)
            if liste.getChildAtIndex(i).getState().contains(pyatspi.STATE_SELECTED)]


def tus(*tuslar):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *tuslar], check=True)


def tus_ta_ki(tus_, kosul, aciklama):
    """Presses an access key until it takes: under load an Alt key sent just
    after a window closed has been seen to go unanswered, as a person's
    would, and a person presses again. Only for keys that do no harm twice."""
    for _ in range(6):
        tus(tus_)
        try:
            return bekle(kosul, 10.0, aciklama)
        except SystemExit:
            pass
    raise SystemExit("zaman aşımı: " + aciklama)


def x_odagi(baslik):
    """Whether X gives the keyboard to the window so titled: Qt may call a
    window active before the window manager has moved the focus to it, and
    keys sent in between go nowhere."""
    r = subprocess.run(["xdotool", "getwindowfocus", "getwindowname"], capture_output=True, text=True)
    return r.returncode == 0 and r.stdout.rstrip("\n") == baslik


odaklananlar = []


def odak_olayi(olay):
    if olay.detail1 == 1 and olay.source is not None:
        odaklananlar.append(olay.source.name)


def odak_bekle(ad):
    """Runs the event loop until a focus event names `ad`."""
    dongu = GLib.MainLoop()
    son = time.monotonic() + 30

    def bak():
        if ad in odaklananlar or time.monotonic() > son:
            dongu.quit()
            return False
        return True
    GLib.timeout_add(50, bak)
    dongu.run()
    return ad in odaklananlar


def main():
    program, kur, klasor = sys.argv[1], sys.argv[2], sys.argv[3]
    veri = os.path.join(klasor, "veri", "Dervana")
    subprocess.run([kur, veri], check=True, stdout=subprocess.DEVNULL)
    csv = os.path.join(klasor, "m.csv")
    with open(csv, "w", encoding="utf-8") as f:
        f.write(CSV)
    subprocess.run([kur, "--ice-aktar", csv, veri], check=True, stdout=subprocess.DEVNULL)
    surec = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=sys.stderr)
    try:
        pyatspi.Registry.registerEventListener(odak_olayi, "object:state-changed:focused")

        def pencere():
            masa = Atspi.get_desktop(0)
            for i in range(masa.get_child_count()):
                uyg = masa.get_child_at_index(i)
                if uyg is not None and uyg.name == "Dervana":
                    for j in range(uyg.childCount):
                        p = uyg.getChildAtIndex(j)
                        if p is not None and p.getRoleName() == "frame" and bul(p, "list", "Yazarlar"):
                            return p
            return None
        ana = bekle(pencere, aciklama="ana pencere")
        yazarlar = bul(ana, "list", "Yazarlar")
        makaleler = bul(ana, "list", "Makaleler")

        # The author list holds each person once, in Turkish order.
        bekle(lambda: yazarlar.childCount == len(YAZARLAR), aciklama="yazarlar")
        if satirlar(yazarlar) != YAZARLAR:
            hatalar.append(f"yazarlar: {satirlar(yazarlar)}")

        # Keys move the selection; each move is told by a focus event.
        bekle(lambda: yazarlar.getState().contains(pyatspi.STATE_FOCUSED), aciklama="yazar listesinde odak")
        bekle(lambda: x_odagi(ana.name), aciklama="ana pencerede X odağı")
        for tuslar, ad in ((["Down"], YAZARLAR[1]), (["Down"], YAZARLAR[2]), (["Up"], YAZARLAR[1])):
            odaklananlar.clear()
            tus(*tuslar)
            if not odak_bekle(ad):
                hatalar.append(f"{tuslar}: odak olayı {ad} değil, {odaklananlar}")
            if secili(yazarlar) != [ad]:
                hatalar.append(f"{tuslar}: seçili {secili(yazarlar)}")
        # Can Uz's one article is in the title list.
        bekle(lambda: satirlar(makaleler) == ["Köprüler"], aciklama=f"makaleler: {satirlar(makaleler)}")

        # Every control a person can reach has a name, in the main window
        # and in each window it opens by its keys (before a search, which
        # turns the font settings off while its results show).
        def adsizlar(kok):
            bulunan = []
            def ad_var_mi(n):
                s = n.getState()
                if s.contains(pyatspi.STATE_FOCUSABLE) and s.contains(pyatspi.STATE_SHOWING) and not n.name.strip() \
                        and n.getRoleName() not in ("list item", "menu item", "scroll bar", "table cell"):
                    bulunan.append(n.getRoleName())
            gez(kok, ad_var_mi)
            return bulunan
        if adsizlar(ana):
            hatalar.append(f"ana pencerede adsız denetimler: {adsizlar(ana)}")
        uyg = ana.parent
        pencereler = 0
        for tuslar, baslik in ((["ctrl+e"], "Listeye Makale Ekle..."), (["ctrl+s"], "Listeden Makale Sil..."),
                               (["alt+m", "u"], "Çöp Kutusu"),
                               (["alt+m", "l"], "Yinelenen Makaleler"), (["ctrl+y"], "Yazı Tipi Ayarları...")):
            tus("alt+k")
            # A menu's letter goes to the menu only once it shows.
            if tuslar[0] == "alt+m":
                tus_ta_ki("alt+m", lambda: bul(ana, "menu item", "Çöp Kutusu...").getState().contains(pyatspi.STATE_SHOWING),
                          "Makale menüsü")
                tuslar = tuslar[1:]
            tus(*tuslar)
            def acik():
                for j in range(uyg.childCount):
                    p = uyg.getChildAtIndex(j)
                    if p is not None and p.name == baslik and p.getState().contains(pyatspi.STATE_ACTIVE):
                        return p
                return None
            pencere = bekle(acik, aciklama=baslik)
            bekle(lambda: x_odagi(baslik), aciklama=baslik + " X odağı")
            pencereler += 1
            if adsizlar(pencere):
                hatalar.append(f"{baslik}: adsız denetimler {adsizlar(pencere)}")
            tus("Escape")
            bekle(lambda: acik() is None and ana.getState().contains(pyatspi.STATE_ACTIVE) and x_odagi(ana.name),
                  aciklama=baslik + " kapanmadı")
        # The results list names each title found with its hit count.
        # Each key waits for the window to answer the one before: a loaded
        # machine must not take the word before the box has the focus.
        kutu = bul(ana, "text", "Bulunacak Sözcük")
        tus_ta_ki("alt+c", lambda: kutu.getState().contains(pyatspi.STATE_FOCUSED), "arama kutusunda odak")
        # Pasted: xdotool types a letter beyond its keymap by remapping a key
        # for a moment, which a loaded program may read after the remap.
        subprocess.run(["xclip", "-i", "-selection", "clipboard"], input="köprü".encode(), check=True)
        tus("ctrl+v")
        bekle(lambda: kutu.queryText().getText(0, -1) == "köprü", aciklama="aranan sözcük")
        tus("alt+t")
        def bulunanlar():
            adlar = satirlar(makaleler)
            sayili = [re.fullmatch(r"(.*) \((\d+)\)", a) for a in adlar]
            return {m.group(1): int(m.group(2)) for m in sayili if m} if all(sayili) and adlar else None
        bulunan = bekle(bulunanlar, aciklama=f"sonuçlar: {satirlar(makaleler)}")
        if bulunan != BULUNANLAR:
            hatalar.append(f"sonuçlar: {bulunan}")

        print(f"okundu: {len(YAZARLAR)} yazar, sonuçlar {bulunan}, ana pencere ve {pencereler} pencere")
    finally:
        surec.terminate()
        surec.wait(60)
    for h in hatalar:
        print("HATA:", h)
    return 1 if hatalar else 0


if __name__ == "__main__":
    sys.exit(main())
