# Shared by the scripts: the Debian packages the panel needs and the build step.

PANEL_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

PANEL_PACKAGES=(
    build-essential cmake pkg-config
    qtbase5-dev qtdeclarative5-dev qtquickcontrols2-5-dev qttools5-dev qttools5-dev-tools
    qtdeclarative5-dev-tools
    libqt5svg5-dev fonts-noto-cjk
    qml-module-qtquick2 qml-module-qtquick-window2 qml-module-qtquick-controls
    qml-module-qtquick-controls2 qml-module-qtquick-layouts qml-module-qtgraphicaleffects
    qml-module-qttest
    xvfb xauth x11-apps x11-utils imagemagick xdotool
    zip unzip psmisc iproute2 procps netcat-openbsd
    valgrind strace
)

# The panel asks for the device's font family; this maps it to the packaged
# CJK font so Chinese renders in the demo, the gallery and the tests.
export FONTCONFIG_FILE="$PANEL_ROOT/scripts/lib/fonts.conf"

panel_package_installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

# Installs the missing packages (as root), or prints the apt-get line and stops.
panel_install_packages() {
    local missing=()
    local pkg
    for pkg in "${PANEL_PACKAGES[@]}" "$@"; do
        panel_package_installed "$pkg" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing Debian packages. Install them with:" >&2
        echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt-get install -y -q "${missing[@]}"
}

# panel_install_cross_packages <debian arch>
# What scripts/cross needs besides the host's own packages: the cross compiler,
# the user-mode emulator, and the target's builds of the libraries and QML
# modules above, through multiarch. The host keeps providing Qt's build tools.
# A multiarch library must have the same version as the host's, so apt may want
# to upgrade host packages; a plan that would remove one is refused.
panel_install_cross_packages() {
    local arch="$1"
    local wanted=("${PANEL_PACKAGES[@]}" "crossbuild-essential-$arch" qemu-user-static)
    local pkg
    for pkg in "${PANEL_PACKAGES[@]}"; do
        case "$pkg" in
            *-tools) ;;
            qml-module-*|qt*-dev|libqt5*-dev) wanted+=("$pkg:$arch") ;;
        esac
    done
    local missing=()
    for pkg in "${wanted[@]}"; do
        panel_package_installed "$pkg" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing Debian packages. Install them with:" >&2
        echo "  sudo dpkg --add-architecture $arch && sudo apt-get update &&" \
             "sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    dpkg --add-architecture "$arch"
    apt-get update -q
    if apt-get -s install --no-install-recommends "${missing[@]}" | grep '^Remv'; then
        echo "apt-get would remove the packages above; not installing ${missing[*]}" >&2
        exit 1
    fi
    apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# panel_build <build dir> [cmake options...]
panel_build() {
    local dir="$1"
    shift
    cmake -S "$PANEL_ROOT" -B "$dir" "$@"
    cmake --build "$dir" -j "$(nproc)"
}
