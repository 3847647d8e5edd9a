# shellcheck shell=bash
# The set-up that ./play and ./check share. Source it with $root naming the project's folder.

# Installs the packages of packages.txt that the machine lacks.
install_missing_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: install what packages.txt lists yourself." >&2
        return
    fi

    local wanted installed package missing=()
    wanted=$(grep -v '^#' "$root/packages.txt")
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n')
    for package in $wanted; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    local as_root=(env DEBIAN_FRONTEND=noninteractive)
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Missing: ${missing[*]}. Install them as root, or install sudo and run this again." >&2
            return 1
        fi
        as_root=(sudo "${as_root[@]}")
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: configures the preset if it is new, then builds.
build() {
    local preset=$1
    shift
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset"
    cmake --build "$root/build/$preset" --target "${@:-all}"
}
