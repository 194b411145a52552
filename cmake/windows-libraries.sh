#!/usr/bin/env bash
# Debian has no MinGW-w64 packages of the libraries that the stand-ins and the tests rest on. This builds them as static
# libraries from Debian's source packages, once, into the user's cache, and prints the folder that holds them.
set -euo pipefail
shopt -s inherit_errexit
here=$(cd "$(dirname "$0")" && pwd)
triplet=x86_64-w64-mingw32

recipe=2 # Count up when a change here changes what is built.

# The native packages say which releases Debian has. A new one of them, or of the compiler, gets a new folder.
versions=$(dpkg-query -W -f='${Package} ${Version}\n' g++-mingw-w64-x86-64-posix \
    libqpdf-dev libharfbuzz-dev liblcms2-dev libjpeg62-turbo-dev googletest | sha256sum)
prefix=${XDG_CACHE_HOME:-$HOME/.cache}/vornengine/windows-$recipe-${versions:0:12}
work=$prefix/work

# Unpacks source packages from the mirrors that the system uses, leaving the system's own package lists alone.
fetch() {
    local release
    release=$(source /etc/os-release && echo "$VERSION_CODENAME")
    mkdir -p "$work/lists/partial"
    # shellcheck disable=SC2016 # The fields are apt's.
    apt-get indextargets --no-release-info --format '$(REPO_URI) $(RELEASE)' | sort -u |
        sed -En "s#^\S+ $release(-security)?\$#deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] & main#p" \
            >"$work/sources.list"
    local apt=(apt-get -qq -o Dir::Etc::SourceList="$work/sources.list" -o Dir::Etc::SourceParts=/dev/null
        -o Dir::State::Lists="$work/lists" -o Dir::Cache="$work" -o APT::Sandbox::User="$(id -un)" -o Acquire::Retries=3)
    "${apt[@]}" update
    "${apt[@]}" source "$@"
}

# cmake_build NAME SOURCE [OPTION...]
cmake_build() {
    cmake -S "$2" -B "build-$1" -G Ninja --toolchain "$here/mingw-w64.cmake" --install-prefix "$prefix" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_{C,CXX}_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS=-Wa,-mbig-obj \
        -DBUILD_SHARED_LIBS=OFF -DCMAKE_FIND_ROOT_PATH="$prefix" "${@:3}"
    cmake --build "build-$1" --parallel "$jobs" ${target:+--target "$target"}
}

build_jpeg() {
    target=jpeg-static cmake_build jpeg libjpeg-turbo-*/ -DENABLE_SHARED=OFF -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF
    cp build-jpeg/libjpeg.a "$prefix/lib"
    cp build-jpeg/jconfig.h libjpeg-turbo-*/{jpeglib,jmorecfg,jerror}.h "$prefix/include"
}

build_lcms() {
    mkdir build-lcms
    printf '%s\0' lcms2-*/src/*.c | xargs -0 -P "$jobs" -I{} \
        sh -c '"$0" -O2 -I"$1" -c "$2" -o "build-lcms/$(basename "$2").o"' $triplet-gcc-posix lcms2-*/include {}
    $triplet-ar rcs "$prefix/lib/liblcms2.a" build-lcms/*.o
    cp lcms2-*/include/lcms2.h lcms2-*/include/lcms2_plugin.h "$prefix/include"
}

build_harfbuzz() {
    cmake_build harfbuzz harfbuzz-*/ -DHB_BUILD_SUBSET=ON
    cmake --install build-harfbuzz
}

build_qpdf() {
    # MinGW's library names are in lower case, and here that matters.
    sed -i s/Advapi32/advapi32/ qpdf-*/CMakeLists.txt
    PKG_CONFIG_LIBDIR=/nonexistent target=libqpdf cmake_build qpdf qpdf-*/ -DUSE_IMPLICIT_CRYPTO=OFF -DREQUIRE_CRYPTO_NATIVE=ON
    cp build-qpdf/libqpdf/libqpdf.a "$prefix/lib"
    cp -r qpdf-*/include/qpdf "$prefix/include"
}

build_googletest() {
    cmake_build googletest /usr/src/googletest -DCMAKE_CXX_STANDARD=20 -DCMAKE_CXX_FLAGS_RELEASE=-O1
    cmake --install build-googletest
}

build_all() {
    jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
    mkdir -p "$work" "$prefix"/{include,lib}
    cd "$work"
    fetch libjpeg-turbo lcms2 harfbuzz qpdf
    build_googletest
    build_jpeg
    build_lcms
    build_harfbuzz
    build_qpdf
    # These are headers alone, and the same on every system; the rest of /usr/include must stay out of sight.
    ln -s /usr/include/{CLI,fmt,nlohmann,spdlog} "$prefix/include"
}

mkdir -p "$(dirname "$prefix")"
exec {lock}>"$prefix.lock"
flock "$lock"
if [[ ! -f $prefix/complete ]]; then
    echo "Building the libraries for Windows in $prefix. This is done once and takes a few minutes." >&2
    rm -rf "$prefix"
    trap 'tail -n 40 "$prefix.log" >&2' EXIT
    (build_all) &>"$prefix.log"
    trap - EXIT
    rm -rf "$work"
    touch "$prefix/complete"
fi
echo "$prefix"
