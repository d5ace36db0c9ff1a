#!/usr/bin/env bash
# The server rows of bench/README.md: a private PostgreSQL 15 on this machine
# (initdb, C locale, a socket in its folder), each collection moved into a
# database of its own, then `dervana-bench --sunucu` on it.
#   bench/sunucu.sh [TEKRAR] KLASÖR...
# DERVANA_BENCH names another build's dervana-bench.
set -euo pipefail
tekrar=5
[[ ${1:-} =~ ^[0-9]+$ ]] && { tekrar=$1; shift; }
bin=/usr/lib/postgresql/15/bin
kok=$(mktemp -d /tmp/dervana-pg-olcum.XXXXXX)
kullanici=()
if [[ $(id -u) -eq 0 ]]; then
  chown nobody:nogroup "$kok"
  kullanici=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
"${kullanici[@]}" "$bin/initdb" -D "$kok/veri" -U postgres -E UTF8 --no-locale -A trust >/dev/null
"${kullanici[@]}" "$bin/postgres" -D "$kok/veri" -k "$kok" -c listen_addresses= -p 5499 \
  -c shared_buffers=1GB -c work_mem=64MB -c maintenance_work_mem=512MB -c max_wal_size=4GB >"$kok/gunluk" 2>&1 &
sunucu=$!
trap 'kill -INT $sunucu; wait $sunucu 2>/dev/null; rm -rf "$kok"' EXIT
until "$bin/pg_isready" -q -h "$kok" -p 5499 -U postgres; do sleep 0.2; done
for klasor in "$@"; do
  ad=olcum_$(basename "$klasor")
  "$bin/psql" -X -q -h "$kok" -p 5499 -U postgres -c "CREATE DATABASE $ad"
  echo "### $(basename "$klasor") makale"
  "${DERVANA_BENCH:-$(dirname "$0")/../build-bench/dervana-bench}" --tekrar "$tekrar" --sunucu "host=$kok port=5499 user=postgres dbname=$ad" "$klasor"
done
