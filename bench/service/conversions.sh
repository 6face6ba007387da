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

# Prints the seconds a command takes.
time_of() {
  local t0 t1
  t0="$(now)"; "$@" >/dev/null; t1="$(now)"
  elapsed "$t0" "$t1"
}

workers="$(nproc)"
export -f direct_ocr direct_office
export work docx
four_service_office() {
  local i pids=()
  for i in 1 2 3 4; do service_office "$work/s4-office-$1-$i.pdf" & pids+=($!); done
  for i in "${pids[@]}"; do wait "$i"; done
}
four_service_ocr() { service_ocr "$work"/s4-ocr-"$1"-{1,2,3,4}.pdf; }
# Four direct runs, $2 at a time: all at once, or as many at once as the service runs.
four_direct_office() { seq 4 | xargs -P "$2" -I{} bash -c "direct_office \"\$work/d4-office-$1-$2-{}\""; }
four_direct_ocr() { seq 4 | xargs -P "$2" -I{} bash -c "direct_ocr \"\$work/d4-ocr-$1-$2-{}.pdf\""; }

# Each run changes which goes first, so that neither side always meets a cold cache or a
# machine still busy with the other.
office_service=() office_direct=() ocr_service=() ocr_direct=()
four_office_service=() four_office_direct=() four_office_limited=()
four_ocr_service=() four_ocr_direct=() four_ocr_limited=()
for run in $(seq "$runs"); do
  echo "run $run of $runs…"
  if [ $((run % 2)) = 1 ]; then
    office_service+=("$(time_of service_office "$work/s-office-$run.pdf")")
    office_direct+=("$(time_of direct_office "$work/d-office-$run")")
    ocr_service+=("$(time_of service_ocr "$work/s-ocr-$run.pdf")")
    ocr_direct+=("$(time_of direct_ocr "$work/d-ocr-$run.pdf")")
  else
    office_direct+=("$(time_of direct_office "$work/d-office-$run")")
    office_service+=("$(time_of service_office "$work/s-office-$run.pdf")")
    ocr_direct+=("$(time_of direct_ocr "$work/d-ocr-$run.pdf")")
    ocr_service+=("$(time_of service_ocr "$work/s-ocr-$run.pdf")")
  fi
  check_office "$work/s-office-$run.pdf"; check_ocr "$work/s-ocr-$run.pdf"; check_ocr "$work/d-ocr-$run.pdf"

  echo "  4 at once…"
  for turn in 0 1 2; do
    case $(((turn + run) % 3)) in
      0) four_office_service+=("$(time_of four_service_office "$run")")
         four_ocr_service+=("$(time_of four_service_ocr "$run")") ;;
      1) four_office_direct+=("$(time_of four_direct_office "$run" 4)")
         four_ocr_direct+=("$(time_of four_direct_ocr "$run" 4)") ;;
      2) four_office_limited+=("$(time_of four_direct_office "$run" "$workers")")
         four_ocr_limited+=("$(time_of four_direct_ocr "$run" "$workers")") ;;
    esac
  done
  for i in 1 2 3 4; do check_office "$work/s4-office-$run-$i.pdf"; check_ocr "$work/s4-ocr-$run-$i.pdf"; done
  echo "  seconds: Office ${office_service[-1]} / ${office_direct[-1]}, OCR ${ocr_service[-1]} / ${ocr_direct[-1]};" \
    "4 Office ${four_office_service[-1]} / ${four_office_direct[-1]} / ${four_office_limited[-1]}," \
    "4 OCR ${four_ocr_service[-1]} / ${four_ocr_direct[-1]} / ${four_ocr_limited[-1]} (service / direct all at once / $workers at a time)"
done

echo "Ask on the 500-page file…"
ask_times=()
for run in $(seq "$runs"); do
  t0="$(now)"
  curl -fs "${auth[@]}" -F "file=@$big;type=application/pdf" -F "question=How does the trace monitor decide which loops to record?" \
    "$base/api/ai/pdf-ask" -o "$work/answer.json"
  t1="$(now)"
  ask_times+=("$(elapsed "$t0" "$t1")")
done
answered="$(python3 -c 'import json,sys; a=json.load(open(sys.argv[1])); n=len(a["answer"]); print(f"found, a {n}-character answer" if a["found"] else "not found")' "$work/answer.json")"

overhead() { python3 -c "print(f'{($1 / $2 - 1) * 100:+.1f} %')"; }
row() { # label, service times, direct times
  local s d
  s="$(median $2)" d="$(median $3)"
  echo "| $1 | $s s | $d s | $(overhead "$s" "$d") |"
}
echo
echo "Conversions on the service against the converters run directly (medians of $runs; load average $(cut -d' ' -f1 /proc/loadavg) on $(nproc) cores; the service runs $workers jobs at once)"
echo "| measure | service | direct | overhead |"
echo "| --- | --- | --- | --- |"
row "Office → PDF, $docx_pages-page .docx" "${office_service[*]}" "${office_direct[*]}"
row "OCR, $scan_pages-page scan" "${ocr_service[*]}" "${ocr_direct[*]}"
row "4 Office → PDF at once (all done); direct: all 4 at once" "${four_office_service[*]}" "${four_office_direct[*]}"
row "the same; direct: $workers at a time, as the service runs them" "${four_office_service[*]}" "${four_office_limited[*]}"
row "4 OCR at once (all done); direct: all 4 at once" "${four_ocr_service[*]}" "${four_ocr_direct[*]}"
row "the same; direct: $workers at a time, as the service runs them" "${four_ocr_service[*]}" "${four_ocr_limited[*]}"
echo "| Ask, $(basename "$big") (upload, text, answer) | $(median "${ask_times[@]}") s | — | $answered |"
