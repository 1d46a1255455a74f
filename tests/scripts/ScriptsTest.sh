#!/usr/bin/env bash
# The scripts as a newcomer meets them: a user who may not install packages, and one who starts the game through a
# link. Run as: ScriptsTest.sh <repository>
set -euo pipefail
repository=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() {
    echo "$*" >&2
    exit 1
}

# A checkout of the scripts alone, on a system that lacks jq.
checkout=$scratch/checkout
mkdir -p "$checkout/scripts" "$checkout/build" "$scratch/bin" "$scratch/links"
cp "$repository"/scripts/{install-packages,packages.txt,play} "$checkout/scripts/"
cat >"$scratch/bin/dpkg-query" <<'EOF'
#!/bin/sh
for package; do :; done
[ "$package" = jq ] || printf installed
EOF
# As for a user who is not among the sudoers, or who would have to type a password.
cat >"$scratch/bin/sudo" <<'EOF'
#!/bin/sh
[ "$1" = -n ] && echo "sudo: a password is required" >&2 && exit 1
sleep 600
EOF
for tool in bash env grep dirname realpath sleep; do ln -s "$(command -v "$tool")" "$scratch/bin/$tool"; done
chmod -R a+rX "$scratch"
chmod a+x "$scratch/bin/dpkg-query" "$scratch/bin/sudo"

as_user=()
((EUID != 0)) || as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
for sudo in with without; do
    [[ $sudo == with ]] || rm "$scratch/bin/sudo"
    if told=$(timeout 30 "${as_user[@]}" env PATH="$scratch/bin" "$checkout/scripts/install-packages" </dev/null 2>&1); then
        fail "$sudo sudo, install-packages went on without jq: $told"
    fi
    [[ $told == *"run as root:  apt-get update && apt-get install --no-install-recommends jq"* ]] ||
        fail "$sudo sudo, install-packages did not tell what to run: $told"
done

# A link to scripts/play, as in a folder on the PATH, builds and starts the game of the checkout that it points into.
printf '#!/bin/sh\necho "built $*"\n' >"$checkout/scripts/build"
printf '#!/bin/sh\necho "played $*"\n' >"$checkout/build/tidehaul"
chmod +x "$checkout/scripts/build" "$checkout/build/tidehaul"
ln -s "$checkout/scripts/play" "$scratch/links/tidehaul"
played=$(cd / && "$scratch/links/tidehaul" --version 2>&1) || fail "scripts/play through a link failed: $played"
[[ $played == $'built tidehaul\nplayed --version' ]] || fail "scripts/play through a link: $played"
