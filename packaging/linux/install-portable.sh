#!/bin/sh
# Installs the unpacked release this script sits in for the current user, the way the app's
# own updater installs later releases:
#   ~/.local/lib/quillet-pdf/<version>/   this release (bin/, lib/, share/)
#   ~/.local/lib/quillet-pdf/current      a link to the release that starts
# and puts a launcher in ~/.local/bin and a desktop entry that both go through `current`.
# Run it as ./install.sh from the folder unpacked from quillet-pdf-<version>-linux-x86_64.tar.gz.
set -eu
here="$(cd "$(dirname "$0")" && pwd)"
fail() { echo "install.sh: $1" >&2; exit 2; }

version="$(basename "$here" | sed -n 's/^quillet-pdf-\([0-9][0-9]*\.[0-9][0-9]*\.[0-9][0-9]*\)$/\1/p')"
[ -n "$version" ] || fail "run it from the folder unpacked from the release archive (quillet-pdf-<version>)."
[ -x "$here/bin/quillet-pdf" ] || fail "this folder holds no quillet-pdf program."
[ -n "${HOME:-}" ] || fail "no home folder is set."

root="$HOME/.local/lib/quillet-pdf"
mkdir -p "$root"
# Copied under a temporary name and renamed, so that a failed copy leaves no half release.
staging="$root/.install-$version-$$"
trap 'rm -rf "$staging"' EXIT
cp -R "$here" "$staging"
rm -f "$staging/install.sh"
rm -rf "$root/$version"
mv "$staging" "$root/$version"
ln -s "$version" "$root/.current-$$"
mv -T "$root/.current-$$" "$root/current"

applications="$HOME/.local/share/applications"
icons="$HOME/.local/share/icons/hicolor/128x128/apps"
mkdir -p "$HOME/.local/bin" "$applications" "$icons"
ln -sfn "$root/current/bin/quillet-pdf" "$HOME/.local/bin/quillet-pdf"
sed "s|^Exec=quillet-pdf|Exec=\"$root/current/bin/quillet-pdf\"|" \
  "$here/share/applications/com.quillet.pdf.desktop" > "$applications/com.quillet.pdf.desktop"
cp "$here/share/icons/hicolor/128x128/apps/com.quillet.pdf.png" "$icons/"
command -v update-desktop-database >/dev/null && update-desktop-database "$applications" 2>/dev/null || true
echo "Installed Quillet PDF $version. Start it from your applications or with ~/.local/bin/quillet-pdf."
