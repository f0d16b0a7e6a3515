#!/bin/sh
# Builds the Debian package from the build tree and checks what it installs
# and the libraries it declares.
set -eu
build_dir="$1"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/pilorine_*.deb)

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/files"
status=0
for f in \
    /usr/bin/pilorine \
    /usr/share/applications/org.example.pilorine.Pilorine.desktop \
    /usr/share/metainfo/org.example.pilorine.Pilorine.metainfo.xml \
    /usr/share/icons/hicolor/scalable/apps/org.example.pilorine.Pilorine.svg \
    /usr/share/icons/hicolor/16x16/apps/org.example.pilorine.Pilorine.png \
    /usr/share/icons/hicolor/256x256/apps/org.example.pilorine.Pilorine.png \
    /usr/share/doc/pilorine/copyright \
    /usr/share/doc/pilorine/changelog.gz \
    /usr/share/man/man6/pilorine.6.gz; do
    grep -qx "$f" "$work/files" || { echo "missing from the package: $f"; status=1; }
done
if grep -v -e '^/usr/' -e '^/$' "$work/files"; then
    echo "files outside /usr"
    status=1
fi

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins python3; do
    echo "$depends" | grep -q "\\b$lib\\b" || { echo "not declared: $lib"; status=1; }
done
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "Recommends: $recommends"
for p in qt6-translations-l10n qt6-wayland; do
    echo "$recommends" | grep -q "\b$p\b" || { echo "not recommended: $p"; status=1; }
done
[ "$(dpkg-deb -f "$deb" Package)" = pilorine ] || { echo "wrong package name"; status=1; }
exit $status
