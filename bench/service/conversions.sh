#!/usr/bin/env bash
# Cloud conversions on the running service against the same converters run directly:
#  - Office → PDF of a 20-page .docx (made here by LibreOffice) through the service's call, against
#    `soffice --convert-to pdf` with the same arguments the service uses (a fresh profile each run);
#  - OCR of a 10-page scan (pages of text rendered to pictures here) as a queued job (create, poll
#    every 800 ms as the app does, download), against `ocrmypdf` with the service's arguments;
#  - 4 jobs of each submitted at once, against 4 direct runs all at once and as many at a time as
#    the service runs at once (one per core);
#  - Ask on the 500-page corpus file with the default answerer.
# Prints medians, the service's overhead in per cent, and the machine's load.
# Usage: bench/service/conversions.sh [runs, default 3]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
runs="${1:-3}"
. "$root/bench/service/lib/bench-service.sh"
bench_needs curl python3 soffice ocrmypdf pdftoppm img2pdf pdfinfo pdftotext
bench_corpus_file "$root" tracemonkey_500pages.pdf
big="$corpus_file"
bench_service_binary "$root"
bench_work_folder

# ---- inputs ------------------------------------------------------------------------------------
echo "making the inputs…"
python3 - "$work/long.html" <<'EOF'
import sys
words = ("the service converts documents with the same programs a person would run by hand and "
         "keeps every job apart in a folder of its own with limits on time memory and files").split()
paras = []
for page in range(20):
    style = ' style="page-break-before: always"' if page else ""
    paras.append(f"<h1{style}>Chapter {page + 1}</h1>")
    for p in range(7):
        text = " ".join(words[(page * 7 + p + i) % len(words)] for i in range(60))
        paras.append(f"<p>{text.capitalize()}.</p>")
open(sys.argv[1], "w").write("<html><body>" + "\n".join(paras) + "</body></html>")
EOF
soffice -env:UserInstallation="file://$work/make-profile" --headless --convert-to 'docx:MS Word 2007 XML' \
  --outdir "$work" "$work/long.html" >/dev/null 2>&1
docx="$work/long.docx"
[ -f "$docx" ] || { echo "could not make the .docx"; exit 1; }
soffice -env:UserInstallation="file://$work/make-profile" --headless --convert-to pdf --outdir "$work/made" "$docx" >/dev/null 2>&1
docx_pages="$(pdfinfo "$work/made/long.pdf" | awk '/^Pages:/ {print $2}')"
pdftoppm -f 1 -l 10 -r 200 -gray -png "$work/made/long.pdf" "$work/scanpage"
img2pdf "$work"/scanpage-*.png -o "$work/scan.pdf"
scan_pages="$(pdfinfo "$work/scan.pdf" | awk '/^Pages:/ {print $2}')"
echo "  .docx of $docx_pages pages; scan of $scan_pages pages (200 dpi, grey, no text)"

# ---- service -----------------------------------------------------------------------------------
bench_service_start "$work"
auth=(-H "Authorization: Bearer $token")

now() { date +%s.%N; }
elapsed() { python3 -c "print(f'{$2 - $1:.3f}')"; }
median() { python3 -c 'import statistics,sys; print(f"{statistics.median(map(float, sys.argv[1:])):.2f}")' "$@"; }

# One Office → PDF through the service's call; checks the answer is a PDF of the right length.
service_office() {
  local out="$1"
  local status
  status="$(curl -s -o "$out" -w '%{http_code}' "${auth[@]}" -F "file=@$docx" "$base/api/convert/office-to-pdf")"
  [ "$status" = 200 ] || { echo "office-to-pdf answered $status: $(head -c 300 "$out")" >&2; return 1; }
}

# OCR jobs: create them all, poll them together every 800 ms as the app does, download each
# result as its job finishes. One poller for all: a poller per job would take CPU from the
# converters on a small machine.
service_ocr() {
  local ids=() out=() answer id status i pending
  for i in "$@"; do
    answer="$(curl -fs "${auth[@]}" -F "file=@$work/scan.pdf;type=application/pdf" "$base/api/convert/jobs/ocr-pdf")"
    [[ "$answer" =~ \"jobId\":\"([A-Za-z0-9_-]+)\" ]] || { echo "no job: $answer" >&2; return 1; }
    ids+=("${BASH_REMATCH[1]}"); out+=("$i")
  done
  pending=${#ids[@]}
  while [ "$pending" -gt 0 ]; do
    sleep 0.8
    for i in "${!ids[@]}"; do
      [ -n "${ids[$i]}" ] || continue
      status="$(curl -fs "${auth[@]}" "$base/api/convert/jobs/${ids[$i]}")"
      case "$status" in
        *'"finished"'*)
          curl -fs "${auth[@]}" -o "${out[$i]}" "$base/api/convert/jobs/${ids[$i]}/result"
          ids[$i]=""; pending=$((pending - 1)) ;;
        *'"failed"'*) echo "an OCR job failed: $status" >&2; return 1 ;;
      esac
    done
  done
}

# The results are checked after the timing.
check_office() {
  [ "$(pdfinfo "$1" | awk '/^Pages:/ {print $2}')" = "$docx_pages" ] || { echo "office-to-pdf gave the wrong page count" >&2; exit 1; }
}
check_ocr() {
  pdftotext "$1" "$1.txt"
  grep -qi "converts documents" "$1.txt" || { echo "the OCR result $1 has no text" >&2; exit 1; }
}

direct_office() {
  local dir="$1"
  mkdir -p "$dir"
  soffice -env:UserInstallation="file://$dir/profile" --headless --norestore --nolockcheck --nodefault --nologo \
    --convert-to pdf --outdir "$dir/out" "$docx" >/dev/null 2>&1
  [ -f "$dir/out/long.pdf" ]
}

direct_ocr() {
  local out="$1"
  ocrmypdf --skip-text --jobs 1 --output-type pdf --optimize 0 -l eng --quiet "$work/scan.pdf" "$out"
}

office_service=() office_direct=() ocr_service=() ocr_direct=()
for run in $(seq "$runs"); do
  echo "run $run of $runs…"
  t0="$(now)"; service_office "$work/s-office-$run.pdf"; t1="$(now)"
  direct_office "$work/d-office-$run"; t2="$(now)"
  service_ocr "$work/s-ocr-$run.pdf"; t3="$(now)"
  direct_ocr "$work/d-ocr-$run.pdf"; t4="$(now)"
  office_service+=("$(elapsed "$t0" "$t1")"); office_direct+=("$(elapsed "$t1" "$t2")")
  ocr_service+=("$(elapsed "$t2" "$t3")"); ocr_direct+=("$(elapsed "$t3" "$t4")")
  check_office "$work/s-office-$run.pdf"; check_ocr "$work/s-ocr-$run.pdf"; check_ocr "$work/d-ocr-$run.pdf"
done

workers="$(nproc)"
echo "4 at once…"
t0="$(now)"
pids=(); for i in 1 2 3 4; do service_office "$work/s4-office-$i.pdf" & pids+=($!); done
for p in "${pids[@]}"; do wait "$p"; done
t1="$(now)"
pids=(); for i in 1 2 3 4; do direct_office "$work/d4-office-$i" & pids+=($!); done
for p in "${pids[@]}"; do wait "$p"; done
t2="$(now)"
service_ocr "$work"/s4-ocr-{1,2,3,4}.pdf
t3="$(now)"
pids=(); for i in 1 2 3 4; do direct_ocr "$work/d4-ocr-$i.pdf" & pids+=($!); done
for p in "${pids[@]}"; do wait "$p"; done
t4="$(now)"
# The service runs as many jobs at once as the machine has cores; the same limit by hand:
export -f direct_ocr direct_office
export work docx
seq 4 | xargs -P "$workers" -I{} bash -c 'direct_office "$work/dl-office-{}"'
t5="$(now)"
seq 4 | xargs -P "$workers" -I{} bash -c 'direct_ocr "$work/dl-ocr-{}.pdf"'
t6="$(now)"
four_office_service="$(elapsed "$t0" "$t1")" four_office_direct="$(elapsed "$t1" "$t2")"
four_ocr_service="$(elapsed "$t2" "$t3")" four_ocr_direct="$(elapsed "$t3" "$t4")"
four_office_limited="$(elapsed "$t4" "$t5")" four_ocr_limited="$(elapsed "$t5" "$t6")"
for i in 1 2 3 4; do check_office "$work/s4-office-$i.pdf"; check_ocr "$work/s4-ocr-$i.pdf"; done

echo "Ask on the 500-page file…"
ask_times=()
for run in $(seq "$runs"); do
  t0="$(now)"
  curl -fs "${auth[@]}" -F "file=@$big;type=application/pdf" -F "question=How does the trace monitor decide which loops to record?" \
    "$base/api/ai/pdf-ask" -o "$work/answer.json"
  t1="$(now)"
  ask_times+=("$(elapsed "$t0" "$t1")")
done
found="$(python3 -c 'import json,sys; a=json.load(open(sys.argv[1])); print(a["found"], len(a["answer"]))' "$work/answer.json")"

overhead() { python3 -c "print(f'{($1 / $2 - 1) * 100:+.1f} %')"; }
os="$(median "${office_service[@]}")" od="$(median "${office_direct[@]}")"
ss="$(median "${ocr_service[@]}")" sd="$(median "${ocr_direct[@]}")"
echo
echo "Conversions on the service against the converters run directly (medians of $runs; load average $(cut -d' ' -f1 /proc/loadavg) on $(nproc) cores; the service runs $workers jobs at once)"
echo "| measure | service | direct | overhead |"
echo "| --- | --- | --- | --- |"
echo "| Office → PDF, $docx_pages-page .docx | $os s | $od s | $(overhead "$os" "$od") |"
echo "| OCR, $scan_pages-page scan | $ss s | $sd s | $(overhead "$ss" "$sd") |"
echo "| 4 Office → PDF at once (all done); direct: all 4 at once | $four_office_service s | $four_office_direct s | $(overhead "$four_office_service" "$four_office_direct") |"
echo "| the same; direct: $workers at a time, as the service runs them | $four_office_service s | $four_office_limited s | $(overhead "$four_office_service" "$four_office_limited") |"
echo "| 4 OCR at once (all done); direct: all 4 at once | $four_ocr_service s | $four_ocr_direct s | $(overhead "$four_ocr_service" "$four_ocr_direct") |"
echo "| the same; direct: $workers at a time, as the service runs them | $four_ocr_service s | $four_ocr_limited s | $(overhead "$four_ocr_service" "$four_ocr_limited") |"
echo "| Ask, tracemonkey_500pages.pdf (upload, text, answer) | $(median "${ask_times[@]}") s | — | found, answer length: $found |"
