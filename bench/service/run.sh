#!/usr/bin/env bash
# Measures the Quillet service on the loopback address and prints the figures:
#  - requests per second and p50/p99 latency with 50 concurrent clients for 20 s (wrk) for
#    the password sign-in, /api/auth/me, and a static GET (the ceiling) on the same server;
#  - the service's memory at rest and its peak under that load;
#  - a 50 MB PDF uploaded to the Drive and downloaded through its signed link with curl.
# Usage: bench/service/run.sh [seconds per load test, default 20]   (SKIP_LOAD=1: transfers only)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
seconds="${1:-20}"
for tool in wrk curl python3; do command -v "$tool" >/dev/null || { echo "needs $tool (scripts/install-deps.sh --with-tests)"; exit 1; }; done

binary="$root/build/quillet-service"
[ -x "$binary" ] || binary="$root/build-service/quillet-service"
[ -x "$binary" ] || { echo "build the service first (cmake --build build --target quillet-service)"; exit 1; }

work="$(mktemp -d)"
service_pid=""
sampler_pid=""
cleanup() {
  [ -n "$sampler_pid" ] && kill "$sampler_pid" 2>/dev/null || true
  [ -n "$service_pid" ] && kill "$service_pid" 2>/dev/null && wait "$service_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

port="$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')"
export QUILLET_DATA_DIR="$work/data" QUILLET_LISTEN_PORT="$port" QUILLET_LISTEN_HOST=127.0.0.1
# Real password hashing; limits raised so the load test measures work, not refusals.
export QUILLET_LOGIN_ATTEMPTS_PER_ACCOUNT=100000 QUILLET_LOGIN_ATTEMPTS_PER_ADDRESS=1000000
export QUILLET_MAX_UPLOAD_BYTES=$((64 * 1024 * 1024))
base="http://127.0.0.1:$port"

echo "bench-password-1" | "$binary" user add bench@example.com >/dev/null
"$binary" >"$work/service.out" 2>"$work/service.err" &
service_pid=$!
for _ in $(seq 100); do curl -fs "$base/static/site.css" -o /dev/null && break; sleep 0.1; done

rss_kb() { awk '/^VmRSS/ {print $2}' "/proc/$service_pid/status"; }
hwm_kb() { awk '/^VmHWM/ {print $2}' "/proc/$service_pid/status"; }

token="$(curl -fs -H 'Content-Type: application/json' -d '{"email":"bench@example.com","password":"bench-password-1"}' \
  "$base/api/auth/desktop/login" | python3 -c 'import json,sys; print(json.load(sys.stdin)["token"])')"
sleep 1
rest_kb="$(rss_kb)"

cat >"$work/login.lua" <<'LUA'
wrk.method = "POST"
wrk.headers["Content-Type"] = "application/json"
wrk.body = '{"email":"bench@example.com","password":"bench-password-1"}'
LUA
cat >"$work/me.lua" <<LUA
wrk.headers["Authorization"] = "Bearer $token"
LUA
cat >"$work/report.lua" <<'LUA'
done = function(summary, latency, requests)
  local errors = summary.errors.status + summary.errors.connect + summary.errors.read + summary.errors.write + summary.errors.timeout
  io.write(string.format("RESULT %.1f %.2f %.2f %d %d\n", summary.requests / (summary.duration / 1e6),
    latency:percentile(50) / 1000, latency:percentile(99) / 1000, summary.requests, errors))
end
LUA

run_load() {  # name, path, script
  local name="$1" path="$2" script="$3"
  cat "$script" "$work/report.lua" >"$work/run.lua"
  local line
  line="$(wrk -t2 -c50 -d"${seconds}s" --timeout 10s -s "$work/run.lua" "$base$path" | grep '^RESULT')"
  read -r _ rps p50 p99 total errors <<<"$line"
  printf '%-22s %10s req/s   p50 %8s ms   p99 %8s ms   (%s requests, %s errors)\n' "$name" "$rps" "$p50" "$p99" "$total" "$errors"
}

if [ "${SKIP_LOAD:-}" != 1 ]; then
echo "== Quillet service on $base, 50 clients, ${seconds}s each (2 CPU cores shared)"
: >"$work/empty.lua"
run_load "static GET (ceiling)" /static/site.css "$work/empty.lua"
run_load "GET /api/auth/me" /api/auth/me "$work/me.lua"
run_load "POST login (Argon2id)" /api/auth/desktop/login "$work/login.lua"
peak_kb="$(hwm_kb)"
printf 'memory: %d MB at rest, %d MB peak under load, %d MB after\n' $((rest_kb / 1024)) $((peak_kb / 1024)) $(($(rss_kb) / 1024))
fi

echo "== 50 MB PDF through the Drive"
python3 - "$work/big.pdf" <<'PY'
import os, sys
body = os.urandom(50 * 1024 * 1024 - 200)
with open(sys.argv[1], "wb") as f:
    f.write(b"%%PDF-1.7\n1 0 obj<</Length %d>>stream\n" % len(body))
    f.write(body)
    f.write(b"\nendstream endobj\ntrailer<<>>\n%%EOF\n")
PY
upload="$(curl -fs -o "$work/upload.json" -w '%{time_total} %{speed_upload}' -H "Authorization: Bearer $token" \
  -F "file=@$work/big.pdf;type=application/pdf" "$base/api/storage/files")"
id="$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["id"])' "$work/upload.json")"
url="$(curl -fs -H "Authorization: Bearer $token" "$base/api/storage/files/$id/download-url" |
  python3 -c 'import json,sys; print(json.load(sys.stdin)["url"])')"
download="$(curl -fs -o "$work/back.pdf" -w '%{time_total} %{speed_download}' "$url")"
cmp -s "$work/big.pdf" "$work/back.pdf" && same="identical" || same="DIFFERENT"
start=$(date +%s.%N); cp "$work/big.pdf" "$work/copy.pdf"; sync "$work/copy.pdf"; end=$(date +%s.%N)
read -r up_s up_bps <<<"$upload"
read -r down_s down_bps <<<"$download"
printf 'upload   (curl -F, multipart, hashed, flushed, renamed): %6.3f s  %6.0f MB/s\n' "$up_s" "$(awk -v b="$up_bps" 'BEGIN{print b/1048576}')"
printf 'download (curl, signed link, no token):                %6.3f s  %6.0f MB/s  (%s)\n' "$down_s" "$(awk -v b="$down_bps" 'BEGIN{print b/1048576}')" "$same"
printf 'floor: cp + sync of the same file:                     %6.3f s\n' "$(awk -v a="$start" -v b="$end" 'BEGIN{print b-a}')"
printf 'memory after the transfers: %d MB (peak %d MB)\n' $(($(rss_kb) / 1024)) $(($(hwm_kb) / 1024))
