#!/usr/bin/env bash
# apt-install-test.sh BUILD_DIR
# On CI only (CI=true): builds the Debian package, installs it with apt as a
# user would, and starts the installed program in a private X session until
# its tray icon docks. Removes the package again afterwards. Exit 77 (skipped)
# elsewhere, since it changes the machine.
set -euo pipefail
build_dir=$1
here=$(cd "$(dirname "$0")" && pwd)

if [[ ${CI:-} != true ]]; then
    echo "skipped: installs a package, runs only with CI=true"
    exit 77
fi
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
    sudo_cmd=(sudo -n)
fi
if dpkg-query -W -f='${Status}' moonleaf 2>/dev/null | grep -q "install ok installed"; then
    echo "moonleaf is installed already; not touching it" >&2
    exit 1
fi

work=$(mktemp -d)
cleanup() {
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get remove -y -qq moonleaf >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT

cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; exit 1; }
deb=$(ls "$work"/moonleaf_*.deb)
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "$deb"

[[ -x /usr/bin/moonleaf && -x /usr/bin/moonleaf-date ]] || { echo "programs not installed" >&2; exit 1; }
/usr/bin/moonleaf-date --version

# The news fetch at start-up goes to a closed local port and fails at once.
MOONLEAF_NEWS_SERVER=127.0.0.1:9 "$here/wait-for-tray-icon.sh" /usr/bin/moonleaf
