#!/usr/bin/env bash
# The .deb: dependencies from the linked libraries, the expected files, a valid desktop
# entry and MIME file, and an unpacked orved that starts with its usual caption.
source "$ORVED_SOURCE_DIR/tests/e2e/lib.sh"

out="$E2E_TMP/pkg"
mkdir -p "$out"
(cd "$ORVED_BUILD_DIR" && cpack -G DEB -B "$out" >"$E2E_TMP/cpack.log" 2>&1) || { cat "$E2E_TMP/cpack.log"; fail "cpack failed"; }
deb=$(ls "$out"/orved_*_amd64.deb)

depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqt6gui6 libqt6svg6 libc6; do
  grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
# Every shared library the program links must be covered by a dependency.
for needed in $(objdump -p "$ORVED_BUILD_DIR/orved" | awk '/NEEDED/ {print $2}'); do
  path=$(ldconfig -p | awk -v n="$needed" '$1 == n && !found {print $NF; found = 1}')
  pkg=$({ dpkg -S "$path" 2>/dev/null || dpkg -S "/usr$path" 2>/dev/null || true; } | awk -F: 'NR == 1 {print $1}')
  [ -z "$pkg" ] && continue
  grep -q "$pkg" <<<"$depends" || fail "$needed comes from $pkg, which Depends does not name"
done

files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/orved ./usr/share/applications/orved.desktop ./usr/share/mime/packages/orved.xml \
         ./usr/share/icons/hicolor/scalable/apps/orved.svg ./usr/share/icons/hicolor/48x48/apps/orved.png \
         ./usr/share/icons/hicolor/256x256/apps/orved.png; do
  grep -qx "$f" <<<"$files" || fail "package lacks $f"
done
if grep -q ovptool <<<"$(ls "$ORVED_BUILD_DIR")"; then
  grep -qx ./usr/bin/ovptool <<<"$files" || fail "package lacks ovptool"
fi

root="$E2E_TMP/root"
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/orved.desktop" || fail "desktop entry is not valid"
xmllint --noout "$root/usr/share/mime/packages/orved.xml" || fail "MIME file is not well-formed"
grep -q 'pattern="\*.ovp"' "$root/usr/share/mime/packages/orved.xml" || fail "MIME file has no *.ovp glob"
grep -q '^Exec=orved %f$' "$root/usr/share/applications/orved.desktop" || fail "Exec takes no file argument"
grep -q '^MimeType=.*application/x-orved-picture;' "$root/usr/share/applications/orved.desktop" ||
  fail "the desktop entry does not declare the .ovp type"
grep -q 'type="application/x-orved-picture"' "$root/usr/share/mime/packages/orved.xml" || fail "MIME file lacks the .ovp type"
grep -q 'pattern="\*.ild"' "$root/usr/share/mime/packages/orved.xml" || fail "MIME file has no *.ild glob"

e2e_start_x
ORVED="$root/usr/bin/orved"
e2e_start_orved
title=$(e2e_title "$ORVED_WIN")
[ "$title" = " Редактор картинок для лазера  [no FileLaser]  [no Picture] " ] || fail "title is '$title'"
echo "package: 1 passed, 0 failed"
