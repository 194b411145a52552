#!/usr/bin/env bash
# The Wine that the tests run under, with a prefix of its own in the build tree: wine.sh start | stop | run PROGRAM [ARGS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

# A test may ask for the system code page of another locale; Wine takes it from the locale's name alone.
case ${VORN_CODE_PAGE:-1252} in
    1252) locale=C.UTF-8 ;;
    932) locale=ja_JP.UTF-8 ;;
    1253) locale=el_GR.UTF-8 ;;
    *) echo "wine.sh: no locale is known for code page $VORN_CODE_PAGE" >&2 && exit 2 ;;
esac
export WINEPREFIX=$root/build/wine WINEDEBUG=${WINEDEBUG:--all} LC_ALL=$locale
# Nothing is offered for download or put into the user's menus. With the debugger, a crashing test could exit with 0.
export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe,winedbg.exe='
unset DISPLAY WAYLAND_DISPLAY
# Only the fonts that the tests see, as natively: the Windows build writes their configuration.
export FONTCONFIG_FILE=$root/build/windows/fonts/fonts.conf
unset FONTCONFIG_SYSROOT

case ${1:-} in
    # Keeps the server up between the tests, which would otherwise each wait for it to start.
    start)
        "$0" stop
        if [[ ! -f $FONTCONFIG_FILE ]]; then
            echo "wine.sh: configuring the windows build makes $FONTCONFIG_FILE" >&2 && exit 1
        fi
        # Wine registers each font that it once found and goes on loading it from there, so a prefix that saw other
        # fonts is made anew.
        cmp -s "$FONTCONFIG_FILE" "$WINEPREFIX/fonts.conf" || rm -rf "$WINEPREFIX"
        mkdir -p "$WINEPREFIX"
        cp "$FONTCONFIG_FILE" "$WINEPREFIX/fonts.conf"
        { wineserver --persistent && wine wineboot --init; } </dev/null &>"$WINEPREFIX.log" ||
            { cat "$WINEPREFIX.log" >&2 && exit 1; }
        ;;
    stop)
        if [[ -d $WINEPREFIX ]] && wineserver --kill; then wineserver --wait; fi
        ;;
    run)
        # For the test programs that link the suite's libraries. The product needs no search path.
        export WINEPATH="$root/build/windows/Lumbrel/x64;$root/build/windows/Folvane/Office/x64"
        # Wine's desktop inherits the standard error and may outlive the program. CTest would wait for it on a pipe.
        errors=$(mktemp)
        trap 'cat "$errors" >&2; rm "$errors"' EXIT
        wine "${@:2}" 2>"$errors"
        ;;
    *) echo "usage: wine.sh start | stop | run PROGRAM [ARGS]" >&2 && exit 2 ;;
esac
