#!/usr/bin/env bash
# The edit layout of the 500-page corpus file through the running service, against MuPDF's
# own `mutool draw -F stext` of the same file in the same run. Prints both times (best of
# the runs), their ratio, the answer's size and its word count.
# Usage: bench/service/edit-layout.sh [runs, default 3]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
runs="${1:-3}"
. "$root/bench/service/lib/bench-service.sh"
bench_needs curl python3 mutool
bench_corpus_file "$root" tracemonkey_500pages.pdf
pdf="$corpus_file"
bench_service_binary "$root"
bench_work_folder

bench_service_start "$work"

now() { date +%s.%N; }
best() { python3 -c 'import sys; print(f"{min(map(float, sys.argv[1:])):.2f}")' "$@"; }
service_times=() mutool_times=()
for _ in $(seq "$runs"); do
  t0="$(now)"
  status="$(curl -s -o "$work/layout.json" -w '%{http_code}' -H "Authorization: Bearer $token" \
    -F "file=@$pdf;type=application/pdf" "$base/api/convert/edit-layout")"
  t1="$(now)"
  [ "$status" = 200 ] || { echo "the service answered $status: $(head -c 300 "$work/layout.json")"; exit 1; }
  mutool draw -F stext -o /dev/null "$pdf" 2>/dev/null
  t2="$(now)"
  service_times+=("$(python3 -c "print($t1 - $t0)")")
  mutool_times+=("$(python3 -c "print($t2 - $t1)")")
done
service_s="$(best "${service_times[@]}")"
mutool_s="$(best "${mutool_times[@]}")"
bytes="$(stat -c %s "$work/layout.json")"
words="$(python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); print(sum(len(p["words"]) for p in d["pages"]), len(d["pages"]), len(d["fonts"]))' "$work/layout.json")"
set -- $words
echo "edit layout, tracemonkey_500pages.pdf (best of $runs):"
echo "  service (upload, layout, answer): ${service_s} s"
echo "  mutool draw -F stext:             ${mutool_s} s"
echo "  ratio service / mutool:           $(python3 -c "print(f'{$service_s / $mutool_s:.2f}')")"
echo "  answer: $((bytes / 1024)) KB, $1 words on $2 pages, $3 fonts"
