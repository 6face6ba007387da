#!/usr/bin/env bash
# Builds a signed release of the desktop app for Linux x86_64:
#   scripts/make-release.sh --key SECRET_KEY_FILE [--out DIR] [--version X.Y.Z]
#                           [--base-url URL] [--notes TEXT] [--build-dir DIR]
# makes, in DIR (default ./release-out):
#   quillet-pdf-<version>-linux-x86_64.tar.gz   the portable archive: quillet-pdf-<version>/ with bin/,
#                                               lib/quillet-pdf/webext/, share/ and install.sh; the
#                                               user's first install runs install.sh, the updater
#                                               unpacks later ones into ~/.local/lib/quillet-pdf/<version>/
#   quillet-pdf_<version>_amd64.deb            the Debian package of the same build (CPack)
#   *.minisig                                   minisign signatures of both
#   latest.json                                 the release manifest for the target "linux-x86_64"
# The key's password, when it has one, is read once from standard input when that is not a
# terminal (minisign asks for it otherwise); it is never printed or written anywhere.
# --version builds the tree as another version than config/product.json's; --base-url is where
# the files will be served (default: the download host of the product settings, ".../dl/pdf/").
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

fail() { echo "make-release: $1" >&2; exit 2; }

key="" out="$root/release-out" version="" base_url="" notes="" build_dir="$root/build-release"
while [ $# -gt 0 ]; do
  case "$1" in
    --key) key="${2-}"; shift 2 ;;
    --out) out="${2-}"; shift 2 ;;
    --version) version="${2-}"; shift 2 ;;
    --base-url) base_url="${2-}"; shift 2 ;;
    --notes) notes="${2-}"; shift 2 ;;
    --build-dir) build_dir="${2-}"; shift 2 ;;
    -h|--help) sed -n 2,16p "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) fail "unknown argument “$1” (see --help)." ;;
  esac
done

[ -n "$key" ] || fail "a minisign secret key is needed: --key FILE."
[ -r "$key" ] || fail "the secret key file cannot be read."
for tool in cmake cpack minisign jq tar gzip dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh --release)."
done

product_version="$(jq -r .version "$root/config/product.json")"
version="${version:-$product_version}"
[[ "$version" =~ ^(0|[1-9][0-9]*)\.(0|[1-9][0-9]*)\.(0|[1-9][0-9]*)$ ]] || fail "the version must look like 1.3.0."
if [ -z "$base_url" ]; then
  manifest_url="$(jq -r .updateManifestUrl "$root/config/product.json")"
  base_url="${manifest_url%/*}/"
fi
[[ "$base_url" =~ ^https?://[^[:space:]]+$ ]] || fail "the base URL must be an http or https address."
base_url="${base_url%/}/"

password=""
password_given=0
if [ ! -t 0 ]; then
  IFS= read -r password || true
  password_given=1
fi
sign() { # file: writes file.minisig
  local name
  name="$(basename "$1")"
  local args=(-S -s "$key" -m "$1" -x "$1.minisig" -t "quillet-pdf $version $name")
  if [ "$password_given" = 1 ]; then
    minisign "${args[@]}" <<<"$password" >/dev/null
  else
    minisign "${args[@]}" >/dev/null
  fi
}

mkdir -p "$out"
out="$(cd "$out" && pwd)"
archive="quillet-pdf-$version-linux-x86_64.tar.gz"
stage="$(mktemp -d)"
cpack_dir="$(mktemp -d)"
trap 'rm -rf "$stage" "$cpack_dir"' EXIT

echo "Building Quillet PDF $version (Release) in $build_dir"
cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DQUILLET_BUILD_TESTS=OFF \
  -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
  -DQUILLET_VERSION_OVERRIDE="$( [ "$version" = "$product_version" ] && echo "" || echo "$version")" >/dev/null
cmake --build "$build_dir" -j2 --target quillet-pdf quillet-webext

# The portable archive: one folder holding the installed tree itself, so the binary finds its
# extension at ../lib/quillet-pdf/webext as it does under /usr, and the script that installs
# it for the user.
tree="$stage/quillet-pdf-$version"
cmake --install "$build_dir" --component Unspecified --prefix "$tree" --strip >/dev/null
[ -x "$tree/bin/quillet-pdf" ] && [ -f "$tree/lib/quillet-pdf/webext/quillet-webext.so" ] ||
  fail "the install left no binary or no web-process extension."
install -m 0755 "$root/packaging/linux/install-portable.sh" "$tree/install.sh"
epoch="$(git -C "$root" log -1 --format=%ct 2>/dev/null || date +%s)"
rm -f "$out/$archive" "$out/$archive.minisig"
tar --sort=name --owner=0 --group=0 --numeric-owner --mtime="@$epoch" -C "$stage" -cf - "quillet-pdf-$version" |
  gzip -9n > "$out/$archive.part"
mv "$out/$archive.part" "$out/$archive"

# The Debian package of the same build. The install step does not build "all" first
# (CMAKE_SKIP_INSTALL_ALL_DEPENDENCY): the service is not part of the package.
(cd "$build_dir" && cpack -G DEB -B "$cpack_dir" >/dev/null)
deb="$(find "$cpack_dir" -maxdepth 1 -name '*.deb' -print -quit)"
[ -n "$deb" ] || fail "CPack made no Debian package."
deb_name="$(basename "$deb")"
rm -f "$out/$deb_name" "$out/$deb_name.minisig"
mv "$deb" "$out/$deb_name"

echo "Signing with $(basename "$key")"
sign "$out/$archive"
sign "$out/$deb_name"

"$root/scripts/release/write-manifest.sh" --version "$version" --notes "$notes" --url "$base_url$archive" \
  --signature-file "$out/$archive.minisig" > "$out/latest.json.part"
mv "$out/latest.json.part" "$out/latest.json"

echo "Release $version in $out:"
(cd "$out" && ls -l "$archive" "$archive.minisig" "$deb_name" "$deb_name.minisig" latest.json)
