#!/usr/bin/env bash
# Makes the Debian package of the build folder and checks it: the dependencies
# found by dpkg-shlibdeps, the installed paths, and no lintian error.
#   deb_package_test.sh BUILD_DIR
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack -G DEB -B "$out" --config "$build/CPackConfig.cmake" >/dev/null
deb=$(ls "$out"/nodra_*.deb)
fail() { echo "FALLA: $*" >&2; exit 1; }
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libqt6svg6 libqt6printsupport6 libstdc++6 qt6-qpa-plugins libgvc6; do
  [[ $depends == *"$lib"* ]] || fail "Depends no nombra $lib: $depends"
done
files=$(dpkg-deb -c "$deb")
for path in ./usr/bin/nodra ./usr/lib/nodra/libnodra_print.so ./usr/share/applications/org.nodra.Nodra.desktop \
    ./usr/share/metainfo/org.nodra.Nodra.metainfo.xml ./usr/share/doc/nodra/copyright \
    ./usr/share/nodra/help/index.html; do
  grep -q " $path\$" <<<"$files" || fail "el paquete no tiene $path"
done
lintian --fail-on error --suppress-tags initial-upload-closes-no-bugs "$deb" ||
  fail "lintian informa errores"
echo "paquete correcto: $(basename "$deb")"
