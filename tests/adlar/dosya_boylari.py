#!/usr/bin/env python3
"""No source file of src/ is longer than 800 lines: a file that grows past
it is split by what its parts do. Prints each offender and exits 1."""
import os
import sys

KOK = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..')
EN_COK = 800
uzunlar = []
for yer, _, dosyalar in os.walk(os.path.join(KOK, 'src')):
    for ad in dosyalar:
        if ad.endswith(('.cpp', '.h')):
            yol = os.path.join(yer, ad)
            with open(yol, encoding='utf-8') as f:
                satir = sum(1 for _ in f)
            if satir > EN_COK:
                uzunlar.append(f'{os.path.relpath(yol, KOK)}: {satir} satır')
print('\n'.join(uzunlar) or f'her dosya en çok {EN_COK} satır')
sys.exit(1 if uzunlar else 0)
