#!/usr/bin/env bash
# Builds the Debian package of a configured and built tree into a scratch folder and checks
# that it holds exactly what `cmake --install` installs, with the version of the project, a
# man page for every program, AppStream data that names every program and a changelog
# entry for this version.
#
#   check_package.sh BUILD_DIR CMAKE CPACK VERSION
set -euo pipefail
build="$1" cmake="$2" cpack="$3" version="$4"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$work/root" "$cmake" --install "$build" --prefix /usr >/dev/null
(cd "$work/root" && find . ! -type d | sed 's|^\./||' | sort) >"$work/installed"

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack did not build the package"; }
deb="$work/package/tarnwick_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $(basename "$deb"); cpack wrote: $(cd "$work/package" && ls ./*.deb)"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version is not $version"

dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | sort >"$work/packaged"
diff -u --label installed --label packaged "$work/installed" "$work/packaged" ||
  fail "the package and the install rules disagree"

cd "$work/root/usr"
[ -n "$(ls bin)" ] || fail "nothing installed in bin/"
for program in bin/*; do
  name="$(basename "$program")"
  [ -f "share/man/man1/$name.1.gz" ] || fail "$name has no man page"
  grep -q "<binary>$name</binary>" share/metainfo/*.metainfo.xml ||
    fail "no AppStream component provides $name"
done
for entry in share/applications/*.desktop; do
  grep -q "<launchable type=\"desktop-id\">$(basename "$entry")</launchable>" \
    share/metainfo/*.metainfo.xml || fail "no AppStream component launches $(basename "$entry")"
done
[ -f share/doc/tarnwick/copyright ] || fail "no copyright file"
# A new project version needs its changelog entry, or the package tells an old story.
zcat share/doc/tarnwick/changelog.gz >"$work/changelog"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version" ] ||
  fail "the latest changelog entry is not for version $version"
echo "package and install agree: $(wc -l <"$work/packaged") files"
