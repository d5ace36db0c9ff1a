#!/usr/bin/env bash
# Kurar, derler, yoksa programın yanına örnek koleksiyon oluşturur ve programı başlatır.
set -euo pipefail
cd "$(dirname "$0")"
bash tools/paketleri-kur.sh calistir
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDERVANA_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)"
if [[ ! -e build/Makale.mde && ! -e build/Makale.zey ]]; then
  ./build/dervana-kur --ornek build
fi
exec ./build/dervana
