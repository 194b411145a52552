#!/usr/bin/env bash
# The Wine that the tests run under, with a prefix of its own in the build tree: wine.sh start | stop | run PROGRAM [ARGS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

export WINEPREFIX=$root/build/wine WINEDEBUG=${WINEDEBUG:--all} LC_ALL=C.UTF-8
# Nothing is offered for download or put into the user's menus. With the debugger, a crashing test could exit with 0.
export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe,winedbg.exe='
unset DISPLAY WAYLAND_DISPLAY

case ${1:-} in
    # Keeps the server up between the tests, which would otherwise each wait for it to start.
    start)
        "$0" stop
        mkdir -p "$WINEPREFIX"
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
