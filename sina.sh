#!/usr/bin/env bash
# Kurar, AddressSanitizer ve UBSan ile derler ve bütün sınamaları çalıştırır.
set -euo pipefail
cd "$(dirname "$0")"
bash tools/paketleri-kur.sh sina
cmake -S . -B build-sina -DCMAKE_BUILD_TYPE=Debug -DDERVANA_SANITIZE=ON -DDERVANA_TESTS=ON -DDERVANA_WERROR=ON -DDERVANA_BENCH=ON >/dev/null
cmake --build build-sina -j"$(nproc)"
cd build-sina
ctest --output-on-failure -j"$(nproc)" --timeout 600
cd ..
# The Debian package, installed and used as an ordinary user (as root).
bash tests/paket/sina_paket.sh
# The start command as a new user with an empty home, built for real (as root).
bash tests/baslat/yeni_kullanici.sh
# A short fuzzing run of every target on its stored corpus.
bash tests/fuzz/calistir.sh 20
