#!/usr/bin/env bash
# Kurar, derler, kullanıcının veri klasöründe koleksiyon yoksa örnek koleksiyonu orada oluşturur
# ve programı başlatır. Koleksiyon derleme klasöründe durmaz: `rm -rf build` onu silmez.
set -euo pipefail
cd "$(dirname "$0")"
bash tools/paketleri-kur.sh calistir
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDERVANA_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)"
# Programın yanında bir koleksiyon varsa (oraya koyan kullanıcılar için) o kullanılır.
if [[ ! -e build/Makale.mde && ! -e build/Makale.zey ]]; then
  ev="${HOME:-}"
  [[ -n "$ev" ]] || ev="$(getent passwd "$(id -u)" | cut -d: -f6)"
  veri="${XDG_DATA_HOME:-$ev/.local/share}/Dervana"
  if [[ ! -e "$veri/Makale.mde" && ! -e "$veri/Makale.zey" ]]; then
    ./build/dervana-kur --ornek "$veri"
  fi
fi
exec ./build/dervana
