#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each on its corpus:
#   calistir.sh [seconds per target, default 30] [extra libFuzzer options...]
set -euo pipefail
cd "$(dirname "$0")"
sure=${1:-30}
shift || true
CC=clang CXX=clang++ cmake -S . -B ../../build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build ../../build-fuzz -j"$(nproc)" >/dev/null
for hedef in rtf_okuyucu jet_benzeri ilk_harfleri tarih_tanima aktarim_bicimleri; do
  yeni=$(mktemp -d)
  gunluk=$(mktemp)
  echo "== $hedef ($sure s)"
  durum=0
  ASAN_OPTIONS=detect_leaks=1 ../../build-fuzz/${hedef}_fuzz -max_total_time="$sure" -max_len=65536 \
    -print_final_stats=1 "$@" "$yeni" "derlem/$hedef" >"$gunluk" 2>&1 || durum=$?
  grep -E '^stat::number_of_executed_units' "$gunluk" || true
  if [[ $durum -ne 0 ]]; then
    tail -60 "$gunluk"
    exit 1
  fi
  rm -rf "$yeni" "$gunluk"
done
