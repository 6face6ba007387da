# Sourced by the service benchmarks: checks their tools and inputs, finds the built service, and
# starts it on a free loopback port over a fresh data folder with one signed-in desktop user.
#   bench_needs TOOL...                exits naming the first tool that is not installed
#   bench_corpus_file ROOT NAME        sets `corpus_file`, or exits when the shared corpus lacks it
#   bench_service_binary ROOT          sets `binary`, or exits saying how to build it
#   bench_work_folder                  sets `work`, a fresh folder that goes, with the service,
#                                      when the script exits
#   bench_service_start WORK           sets `base`, `service_pid` and `token`

bench_needs() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "needs $tool (scripts/install-deps.sh --with-bench)"; exit 1; }
  done
}

bench_corpus_file() {
  corpus_file="$1/../shared/corpus/$2"
  [ -f "$corpus_file" ] || { echo "the corpus file $corpus_file is missing"; exit 1; }
}

bench_service_binary() {
  binary="$1/build/quillet-service"
  [ -x "$binary" ] || binary="$1/build-service/quillet-service"
  [ -x "$binary" ] || { echo "build the service first (cmake --build build --target quillet-service)"; exit 1; }
}

bench_work_folder() {
  work="$(mktemp -d)"
  service_pid=""
  trap 'if [ -n "$service_pid" ]; then kill "$service_pid" 2>/dev/null && wait "$service_pid" 2>/dev/null; fi; rm -rf "$work"' EXIT
}

bench_service_start() {
  local work="$1" port
  port="$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')"
  export QUILLET_DATA_DIR="$work/data" QUILLET_LISTEN_PORT="$port" QUILLET_LISTEN_HOST=127.0.0.1
  # Quick password hashing: these benchmarks time conversions, not sign-in.
  export QUILLET_PASSWORD_HASHING=minimum
  base="http://127.0.0.1:$port"
  echo "bench-password-1" | "$binary" user add bench@example.com >/dev/null
  "$binary" >"$work/service.out" 2>"$work/service.err" &
  service_pid=$!
  for _ in $(seq 100); do curl -fs "$base/static/site.css" -o /dev/null && break; sleep 0.1; done
  token="$(curl -fs -H 'Content-Type: application/json' -d '{"email":"bench@example.com","password":"bench-password-1"}' \
    "$base/api/auth/desktop/login" | python3 -c 'import json,sys; print(json.load(sys.stdin)["token"])')"
}
