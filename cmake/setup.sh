# shellcheck shell=bash
# Shared by ./run, ./test and .ci/run. Expects $root to be the top of the repository.

# Installs those packages of the named groups in packages.txt that are missing.
install_packages() {
    local group package missing=()
    for group in "$@"; do
        for package in $(sed -n "s/^$group //p" "$root/cmake/packages.txt"); do
            [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
        done
    done
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}" >&2
    apt_get update -qq
    apt_get install -y -qq --no-install-recommends "${missing[@]}"
}

# apt-get ARGS as root, waiting up to ten minutes while another package manager holds one of the locks, as on a fresh
# machine during its first automatic updates. apt-get itself waits only for dpkg's locks, and only when it installs.
apt_get() {
    local sudo=() errors start=$SECONDS told=
    ((EUID == 0)) || sudo=(sudo)
    errors=$(mktemp)
    # In English, so that a held lock can be told from other failures.
    until "${sudo[@]}" env LC_ALL=C DEBIAN_FRONTEND=noninteractive \
        apt-get -o DPkg::Lock::Timeout=600 "$@" >&2 2>"$errors"; do
        if ((SECONDS - start >= 600)) || ! grep -q '^E: Could not get lock' "$errors"; then
            cat "$errors" >&2
            rm -f "$errors"
            return 1
        fi
        [[ $told ]] || echo "Waiting for another package manager to finish" >&2
        told=yes
        sleep 5
    done
    cat "$errors" >&2
    rm -f "$errors"
}

# build PRESET [TARGET...]. Prints to the standard error only, and nothing when all is up to date.
build() {
    local preset=$1
    shift
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING >&2
    cmake --build "$root/build/$preset" ${1:+--target "$@"} |
        sed -u -e '/Re-checking globbed directories/d' -e '/^ninja: no work to do/d' >&2
}
