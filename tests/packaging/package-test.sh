#!/usr/bin/env bash
# package-test.sh BUILD_DIR VERSION WITH_GUI
# Builds the Debian package from BUILD_DIR with CPack, unpacks it into a
# temporary root and checks what a desktop needs of it: the programs, the
# desktop entry and its icon at every size, the AppStream metadata, the man
# pages, and dependencies taken from the linked libraries. WITH_GUI is 1 when
# the build has the moonleaf program.
set -euo pipefail
build_dir=$1
version=$2
with_gui=$3
app_id=io.github.moonleaf.Moonleaf

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

if ! cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    exit 1
fi
debs=("$work"/out/moonleaf_*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || { echo "expected one moonleaf_*.deb" >&2; exit 1; }
deb=${debs[0]}
root=$work/root
dpkg-deb -x "$deb" "$root"

[[ $(dpkg-deb -f "$deb" Package) == moonleaf ]] || fail "package name"
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || fail "package version is not $version"
depends=$(dpkg-deb -f "$deb" Depends)
for dependency in libqt6core6 libc6 qt6-qpa-plugins libitl0; do
    [[ $depends == *"$dependency"* ]] || fail "Depends lacks $dependency: $depends"
done
if dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '^\./usr/' | grep -q .; then
    fail "files outside /usr: $(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '^\./usr/')"
fi

# The companion runs from the unpacked tree and says what the tray tip says.
cli=$root/usr/bin/moonleaf-date
if [[ -x $cli ]]; then
    [[ $("$cli" --version) == "moonleaf-date $version" ]] || fail "moonleaf-date --version"
    expected=$'1st Ramadhan, 1445 A.H.\n11th March, 2024 C.E.\n\n** Today is Ramadhan'
    actual=$(MOONLEAF_TODAY=2024-03-11 XDG_CONFIG_HOME="$work/config" "$cli" --offset 0)
    [[ $actual == "$expected" ]] || fail "moonleaf-date said: $actual"
else
    fail "usr/bin/moonleaf-date missing"
fi
if [[ $with_gui == 1 ]]; then
    [[ -x $root/usr/bin/moonleaf ]] || fail "usr/bin/moonleaf missing"
    # The news window is a module the program opens from its library folder,
    # found from the program's own place; its libraries count as the package's.
    module=
    for candidate in "$root"/usr/lib/moonleaf/moonleaf_news.so "$root"/usr/lib/*/moonleaf/moonleaf_news.so; do
        [[ -f $candidate ]] && module=$candidate
    done
    [[ -n $module ]] || fail "no moonleaf/moonleaf_news.so in usr/lib"
    [[ $depends == *libqt6network6* ]] || fail "Depends lacks the news module's libqt6network6: $depends"
fi

desktop=$root/usr/share/applications/$app_id.desktop
if [[ -f $desktop ]]; then
    out=$(desktop-file-validate "$desktop" 2>&1) || true
    [[ -z $out ]] || fail "installed desktop entry: $out"
    exec_program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
    if [[ $with_gui == 1 && ! -x $root/usr/bin/$exec_program ]]; then
        fail "Exec=$exec_program is not in usr/bin"
    fi
    icon=$(sed -n 's/^Icon=//p' "$desktop")
    for size in 16 22 24 32 48 64 128 256; do
        picture=$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png
        if [[ ! -f $picture ]]; then
            fail "icon $icon missing at $size"
        elif ! file "$picture" | grep -q "PNG image data, $size x $size,"; then
            fail "icon at $size: $(file -b "$picture")"
        fi
    done
else
    fail "desktop entry $app_id.desktop missing"
fi

metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
if [[ -f $metainfo ]]; then
    appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 ||
        fail "installed metainfo: $(cat "$work/appstream.log")"
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
        fail "metainfo does not launch $app_id.desktop"
else
    fail "metainfo missing"
fi

for page in moonleaf moonleaf-date; do
    man_page=$root/usr/share/man/man1/$page.1.gz
    if [[ -f $man_page ]]; then
        out=$(zcat "$man_page" | groff -man -ww -z -Tutf8 2>&1)
        [[ -z $out ]] || fail "man page $page: $out"
    else
        fail "man page $page.1.gz missing"
    fi
done

((failures == 0)) && echo "package $(basename "$deb") checked"
exit $((failures > 0))
