#!/usr/bin/env python3
"""ctags tags every class and struct that src/ defines: a name it cannot
read (a letter outside ASCII, a macro in the way) is one a symbol search
never finds. Prints the missing names and exits 1 when any."""
import os
import re
import subprocess
import sys

KOK = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..')
tanim = re.compile(r'^\s*(?:class|struct)\s+(\w+)\s*(?:final\s*)?[:{]', re.M)

tanimli = set()
for yer, _, dosyalar in os.walk(os.path.join(KOK, 'src')):
    for ad in dosyalar:
        if ad.endswith(('.cpp', '.h')):
            with open(os.path.join(yer, ad), encoding='utf-8') as f:
                tanimli.update(tanim.findall(f.read()))

cikti = subprocess.run(['ctags', '-R', '--languages=C++', '--kinds-C++=cs', '-f', '-', 'src'],
                       cwd=KOK, capture_output=True, text=True, check=True).stdout
etiketli = {satir.split('\t', 1)[0] for satir in cikti.splitlines() if satir and not satir.startswith('!')}

eksik = sorted(tanimli - etiketli)
for ad in eksik:
    print(ad)
print(f'{len(tanimli)} sınıf, {len(eksik)} etiketsiz')
sys.exit(1 if eksik or not tanimli else 0)
