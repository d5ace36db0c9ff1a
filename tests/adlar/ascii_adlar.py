#!/usr/bin/env python3
"""Every file name and every C++ identifier of the tree is ASCII, so that
moc, ctags and grep read them; strings, characters and comments keep their
letters. Prints each offence as PATH[:LINE: NAME] and exits 1 when any."""
import os
import re
import sys

KOK = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..')
ODALAR = ('src', 'tests', 'tools', 'bench', 'cmake')
KAYNAK = ('.cpp', '.h', '.hpp', '.in')

ad_basi = re.compile(r'[A-Za-z_\u0080-\uffff]')
ad_devami = re.compile(r'[A-Za-z0-9_\u0080-\uffff]*')
ham = re.compile(r'(u8|u|U|L)?R"([^(\s]*)\(')
dizge = re.compile(r'(u8|u|U|L)?"')
karakter = re.compile(r"(u8|u|U|L)?'")
ekleme = re.compile(r'#\s*include\s*"([^"\n]*)"')


def adlar(metin):
    """(line, name) of each identifier and quoted include outside literals and comments."""
    i, n, satir_basi = 0, len(metin), True
    while i < n:
        c = metin[i]
        if c == '\n':
            satir_basi, i = True, i + 1
            continue
        if c in ' \t\r':
            i += 1
            continue
        if satir_basi and c == '#':
            m = ekleme.match(metin, i)
            if m:
                yield metin.count('\n', 0, i) + 1, m.group(1)
                i = m.end()
                continue
        satir_basi = False
        if metin.startswith('//', i):
            j = metin.find('\n', i)
            i = n if j < 0 else j
            continue
        if metin.startswith('/*', i):
            j = metin.find('*/', i + 2)
            i = n if j < 0 else j + 2
            continue
        m = ham.match(metin, i)
        if m:
            j = metin.find(')' + m.group(2) + '"', m.end())
            i = n if j < 0 else j + len(m.group(2)) + 2
            continue
        m = dizge.match(metin, i) or (karakter.match(metin, i) if not (i and re.match(r'\w', metin[i - 1])) else None)
        if m:
            son = metin[m.end() - 1]
            j = m.end()
            while j < n and metin[j] != son:
                j += 2 if metin[j] == '\\' else 1
            i = j + 1
            continue
        if c.isdigit():   # a number, with its ' separators
            j = i + 1
            while j < n and (metin[j].isalnum() or metin[j] in "_.'" or (metin[j] in '+-' and metin[j - 1] in 'eEpP')):
                j += 1
            i = j
            continue
        if ad_basi.match(c):
            j = ad_devami.match(metin, i + 1).end()
            yield metin.count('\n', 0, i) + 1, metin[i:j]
            i = j
            continue
        i += 1


def main():
    sorunlar = 0
    for oda in ODALAR:
        for yer, klasorler, dosyalar in os.walk(os.path.join(KOK, oda)):
            klasorler[:] = [k for k in klasorler if k != '__pycache__']
            for ad in klasorler + dosyalar:
                yol = os.path.relpath(os.path.join(yer, ad), KOK)
                if not yol.isascii():
                    print(yol)
                    sorunlar += 1
            for ad in dosyalar:
                if not ad.endswith(KAYNAK):
                    continue
                yol = os.path.join(yer, ad)
                with open(yol, encoding='utf-8') as f:
                    for satir, isim in adlar(f.read()):
                        if not isim.isascii():
                            print(f'{os.path.relpath(yol, KOK)}:{satir}: {isim}')
                            sorunlar += 1
    print(f'{sorunlar} ASCII olmayan ad')
    return 1 if sorunlar else 0


if __name__ == '__main__':
    sys.exit(main())
