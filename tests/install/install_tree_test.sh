#!/usr/bin/env bash
# Installs the build folder into a scratch DESTDIR and checks the tree a desktop
# needs: program, help pages, icons, menu entry, AppStream metadata and MIME types,
# each valid for the freedesktop.org tools that read them.
#   install_tree_test.sh BUILD_DIR
set -euo pipefail
build=$1
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
DESTDIR=$dest cmake --install "$build" --prefix /usr >/dev/null
root=$dest/usr
id=org.nodra.Nodra

fail() { echo "FALLA: $*" >&2; exit 1; }
need() { [ -f "$root/$1" ] || fail "falta $1"; }

need bin/nodra
[ -x "$root/bin/nodra" ] || fail "bin/nodra no es ejecutable"
need lib/nodra/libnodra_print.so  # printing, loaded when Nodra first prints
for page in index 50 100 200 300 400; do need share/nodra/help/$page.html; done
need share/icons/hicolor/scalable/apps/$id.svg
for size in 16 22 24 32 48 64 128 256; do
  png=share/icons/hicolor/${size}x${size}/apps/$id.png
  need "$png"
  # The PNG header holds the width and height as 32-bit big-endian numbers.
  read -r w h < <(od -An -tu1 -j16 -N8 "$root/$png" |
    awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "$png mide ${w}x$h"
done
for kind in flow assignment transport distance; do
  need share/icons/hicolor/scalable/mimetypes/application-x-nodra-$kind.svg
done
need share/doc/nodra/copyright
need share/doc/nodra/changelog.Debian.gz
need share/man/man1/nodra.1.gz

desktop=$root/share/applications/$id.desktop
need share/applications/$id.desktop
# Hints count too: two main categories, for one, show the program twice in some menus.
validation=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate rechaza $id.desktop: $validation"
[ -z "$validation" ] || fail "desktop-file-validate observa $id.desktop: $validation"
grep -qx 'Exec=nodra %F' "$desktop" || fail "Exec sin %F"
grep -qx 'Categories=Education;Math;' "$desktop" || fail "Categories"
grep -qx 'MimeType=application/x-nodra-flow;application/x-nodra-assignment;application/x-nodra-transport;application/x-nodra-distance;' \
  "$desktop" || fail "MimeType"

need share/metainfo/$id.metainfo.xml
appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml" >/dev/null ||
  fail "appstreamcli rechaza los metadatos"

# The MIME database built from the package's definition maps each extension to
# its type.
need share/mime/packages/$id.xml
update-mime-database "$root/share/mime" >/dev/null 2>&1 || fail "update-mime-database"
for pair in flu:flow asg:assignment trp:transport dis:distance; do
  ext=${pair%%:*} kind=${pair#*:}
  grep -q "application/x-nodra-$kind:\*\.$ext\$" "$root/share/mime/globs2" ||
    fail "*.$ext no es application/x-nodra-$kind"
done
echo "árbol de instalación correcto"
