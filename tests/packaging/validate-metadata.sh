#!/usr/bin/env bash
# validate-metadata.sh SOURCE_DIR BUILD_DIR
# The desktop entry, the AppStream metadata and the man pages as the desktop
# tools read them: any complaint of the validators fails the test.
set -euo pipefail
source_dir=$1
build_dir=$2
app_id=io.github.moonleaf.Moonleaf
status=0

out=$(desktop-file-validate "$source_dir/packaging/$app_id.desktop" 2>&1) || status=1
if [[ -n $out ]]; then
    echo "desktop-file-validate: $out" >&2
    status=1
fi

# Fails on errors and warnings; info and pedantic notes are printed only.
appstreamcli validate --no-net "$source_dir/packaging/$app_id.metainfo.xml" || status=1

for page in moonleaf.1 moonleaf-date.1; do
    out=$(groff -man -ww -z -Tutf8 "$build_dir/packaging/$page" 2>&1) || status=1
    if [[ -n $out ]]; then
        echo "groff $page: $out" >&2
        status=1
    fi
done
exit $status
