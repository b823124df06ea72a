# Sourced by the bench scripts: makes a font farm (bench/make_font_farm.py) when it is missing
# or of another size, and says what is missing when it cannot, rather than stopping silently.
# Expects `root`, the source tree.

# The interpreter that has fontTools: the PATH's python3 (a pyenv or venv one may lack it), else
# Debian's.
farmPython() {
    local candidate
    for candidate in python3 /usr/bin/python3; do
        if command -v "$candidate" >/dev/null 2>&1 &&
            "$candidate" -c 'import fontTools' >/dev/null 2>&1; then
            echo "$candidate"
            return 0
        fi
    done
    echo "Cannot make a font farm: no python3 with fontTools; install Debian's python3-fonttools" >&2
    return 1
}

# The number of fonts in a farm, 0 when its folder does not exist yet.
farmFontCount() {
    if [ -d "$1/fonts" ]; then
        find "$1/fonts" -maxdepth 1 -name '*.ttf' | wc -l
    else
        echo 0
    fi
}

# ensureFarm FOLDER FAMILIES: makes the farm unless it is there with that many fonts.
ensureFarm() {
    local farm="$1" families="$2" python tool
    if [ -f "$farm/fonts.conf" ] && [ "$(farmFontCount "$farm")" -eq "$families" ]; then
        return 0
    fi
    for tool in fc-cache fc-list; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "Cannot make a font farm: $tool is missing; install Debian's fontconfig" >&2
            return 1
        fi
    done
    python="$(farmPython)" || return 1
    echo "Making a farm of $families families in $farm (with $python)" >&2
    if ! "$python" "$root/bench/make_font_farm.py" "$farm" "$families" >&2; then
        echo "Making the farm in $farm failed" >&2
        return 1
    fi
}
