#!/usr/bin/env bash
# Installs everything the build, the app and the test suite need on Debian 12:
# the Debian packages (when any is missing) and the interface's npm packages (npm ci).
# --service: only what the Quillet service needs to build and run (no npm).
# --with-bench: the tests' packages plus the tools the benchmarks compare against.
# --release: what scripts/make-release.sh needs besides the build (signing, the manifest).
set -euo pipefail
cd "$(dirname "$0")/.."

# Build and run.
APT_BUILD=(build-essential cmake pkg-config git ca-certificates nodejs npm
  libgtk-3-dev libwebkit2gtk-4.1-dev libbrotli-dev brotli nlohmann-json3-dev
  libcurl4-openssl-dev libsodium-dev libsecret-1-dev desktop-file-utils xdg-utils
  libcpp-httplib-dev libsqlite3-dev libssl-dev libqrencode-dev libqpdf-dev zlib1g-dev
  # MuPDF for the service's edit layout: static libraries and the libraries they link.
  libmupdf-dev libmujs-dev libgumbo-dev libopenjp2-7-dev libjbig2dec0-dev libjpeg-dev libharfbuzz-dev libfreetype-dev
  # The service's converters (its tests run them).
  libreoffice-core-nogui libreoffice-writer-nogui libreoffice-calc-nogui libreoffice-impress-nogui
  poppler-utils qpdf ocrmypdf tesseract-ocr-eng
  # Speech synthesis in the web view: Flite voices played through GStreamer.
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good libflite1
  # Unicode fonts the interface carries for typed text beyond the standard fonts.
  fonts-liberation2 fonts-dejavu-core fonts-droid-fallback fonts-symbola)
# The service alone (scripts/run-service.sh).
APT_SERVICE=(build-essential cmake pkg-config ca-certificates nlohmann-json3-dev libcurl4-openssl-dev
  libsodium-dev libcpp-httplib-dev libsqlite3-dev libssl-dev libqrencode-dev libqpdf-dev zlib1g-dev
  libmupdf-dev libmujs-dev libgumbo-dev libopenjp2-7-dev libjbig2dec0-dev libjpeg-dev libharfbuzz-dev libfreetype-dev
  # Converters, each run as its own process: LibreOffice headless (Writer, Calc, Impress),
  # poppler's pdftotext and pdftoppm, qpdf's password check, ocrmypdf with English OCR.
  libreoffice-core-nogui libreoffice-writer-nogui libreoffice-calc-nogui libreoffice-impress-nogui
  poppler-utils qpdf ocrmypdf tesseract-ocr-eng)
# Tests only.
APT_TEST=(libgtest-dev xvfb xauth openbox webkit2gtk-driver xdotool x11-utils
  chromium qpdf poppler-utils minisign wrk curl unzip jq
  # The update test builds two releases (scripts/make-release.sh).
  dpkg-dev file
  dbus gnome-keyring libsecret-tools
  # A silent sound server, so that speech plays in real time on machines without audio.
  pulseaudio)
# Releases: signatures, the manifest, and the Debian package's library dependencies.
APT_RELEASE=(minisign jq dpkg-dev file)
# Benchmarks only: the command-line tools the picture tools and the edit layout are measured
# against, and the updater's fuzz targets (libFuzzer).
APT_BENCH=(time ghostscript img2pdf imagemagick mupdf-tools clang)

want=("${APT_BUILD[@]}")
if [ "${1:-}" = "--with-tests" ]; then want+=("${APT_TEST[@]}"); fi
if [ "${1:-}" = "--with-bench" ]; then want+=("${APT_TEST[@]}" "${APT_BENCH[@]}"); fi
if [ "${1:-}" = "--service" ]; then want=("${APT_SERVICE[@]}"); fi
if [ "${1:-}" = "--release" ]; then want+=("${APT_RELEASE[@]}"); fi

missing=()
for pkg in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done
# The machine may ship its own newer Node.js; Debian's is only needed when none is there.
if command -v node >/dev/null 2>&1 && command -v npm >/dev/null 2>&1; then
  tmp=(); for pkg in "${missing[@]}"; do [ "$pkg" = nodejs ] || [ "$pkg" = npm ] || tmp+=("$pkg"); done
  missing=("${tmp[@]+"${tmp[@]}"}")
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing Debian packages: ${missing[*]}"
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ "${1:-}" = "--service" ]; then exit 0; fi

# The lock file is the single source of truth; reuse node_modules only when it matches.
if [ ! -f ui/node_modules/.package-lock.json ] || ! cmp -s ui/package-lock.json ui/node_modules/.quillet-lock-stamp 2>/dev/null; then
  (cd ui && npm ci --no-audit --no-fund)
  cp ui/package-lock.json ui/node_modules/.quillet-lock-stamp
fi
