# shellcheck shell=bash
# Shared by ./run, ./test and .ci/run. Expects $root to be the top of the repository.

# Installs those packages of the named groups in packages.txt that are missing.
install_packages() {
    local group package missing=() sudo=()
    for group in "$@"; do
        for package in $(sed -n "s/^$group //p" "$root/cmake/packages.txt"); do
            [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
        done
    done
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]. Prints to the standard error only, and nothing when all is up to date.
build() {
    local preset=$1
    shift
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING >&2
    cmake --build "$root/build/$preset" ${1:+--target "$@"} |
        sed -u -e '/Re-checking globbed directories/d' -e '/^ninja: no work to do/d' >&2
}
