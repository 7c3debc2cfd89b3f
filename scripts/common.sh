# Shared by ./scripts/gallery and ./scripts/test: installs what is missing, then configures and builds.

VEXO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

vexo_install_packages() {
    local missing=()
    local package
    while read -r package; do
        case "$package" in ''|'#'*) continue ;; esac
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done < "$VEXO_ROOT/scripts/packages.txt"
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages: ${missing[*]}; install them as root (or run this command as root)." >&2
        return 1
    fi
    echo "Installing ${missing[*]}"
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# vexo_build DIR [cmake options...]: later options win, so a caller may pass its own build type.
# VEXO_JOBS caps the parallel jobs on a shared machine (default: one per core).
vexo_build() {
    local dir=$1
    shift
    cmake -S "$VEXO_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null &&
        cmake --build "$dir" --parallel "${VEXO_JOBS:-$(nproc)}"
}
