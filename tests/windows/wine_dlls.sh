# Shared by the scripts that run the Windows build under Wine: sets WINEPATH
# to the folders of the DLLs that do not lie beside the program, in Wine's
# form (Z:\...). TIDORA_WINE_DLL_DIRS (folders separated by ':') names them;
# by default they are the Qt and libpng prefixes of the cross-build
# (build-windows-host/windows-prefixes) and the MinGW runtime. Sourced; sets `wine` to the wine64 loader, empty when Wine
# is missing.
if [ -z "${TIDORA_WINE_DLL_DIRS:-}" ]; then
    TIDORA_WINE_DLL_DIRS=""
    # The Qt and libpng prefixes that `make windows` wrote, a line each.
    prefixes="$(cd "$(dirname "$0")/../.." && pwd)/build-windows-host/windows-prefixes"
    if [ -f "$prefixes" ]; then
        while read -r prefix; do
            TIDORA_WINE_DLL_DIRS="$TIDORA_WINE_DLL_DIRS:$prefix/bin"
        done <"$prefixes"
    fi
    if command -v x86_64-w64-mingw32-g++-posix >/dev/null; then
        TIDORA_WINE_DLL_DIRS="$TIDORA_WINE_DLL_DIRS:$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")"
    fi
    TIDORA_WINE_DLL_DIRS="${TIDORA_WINE_DLL_DIRS#:}:/usr/x86_64-w64-mingw32/lib"
fi
WINEPATH=$(printf '%s' "$TIDORA_WINE_DLL_DIRS" | sed 's|:/|;Z:/|g; s|^/|Z:/|' | tr / '\\')
export WINEPATH WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Debian's wine64 package keeps its loader out of PATH.
wine=$(command -v wine64 || { [ -x /usr/lib/wine/wine64 ] && echo /usr/lib/wine/wine64; })
