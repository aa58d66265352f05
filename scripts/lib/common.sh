# Shared by the scripts: the Debian packages the panel needs and the build step.

PANEL_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

PANEL_PACKAGES=(
    build-essential cmake pkg-config
    qtbase5-dev qtdeclarative5-dev qtquickcontrols2-5-dev qttools5-dev qttools5-dev-tools
    qtdeclarative5-dev-tools
    libqt5svg5-dev fonts-noto-cjk fonts-liberation2
    qml-module-qtquick2 qml-module-qtquick-window2 qml-module-qtquick-controls
    qml-module-qtquick-controls2 qml-module-qtquick-layouts qml-module-qtgraphicaleffects
    qml-module-qttest
    xvfb xauth x11-apps x11-utils imagemagick xdotool
    zip unzip psmisc iproute2 procps netcat-openbsd python3 fontconfig
    tshark valgrind strace
)

# The panel asks for the device's font family; this maps it to the packaged
# CJK font so Chinese renders in the demo, the gallery and the tests. Its
# screens also name "Arial", which the device has; Liberation Sans has its
# widths (fontconfig answers the one with the other), so text lays out as there.
export FONTCONFIG_FILE="$PANEL_ROOT/scripts/lib/fonts.conf"

panel_package_installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

# panel_install_missing [--no-recommends] <package...>
# Installs the packages not yet installed (as root), or prints the apt-get line
# and stops.
panel_install_missing() {
    local flags=()
    if [ "${1:-}" = "--no-recommends" ]; then
        flags=(--no-install-recommends)
        shift
    fi
    local missing=()
    local pkg
    for pkg in "$@"; do
        panel_package_installed "$pkg" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing Debian packages. Install them with:" >&2
        echo "  sudo apt-get update && sudo apt-get install -y ${flags[*]} ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt-get install -y -q "${flags[@]}" "${missing[@]}"
}

# The panel's packages and any further ones a script names.
panel_install_packages() {
    panel_install_missing "${PANEL_PACKAGES[@]}" "$@"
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

# panel_make_device_root <sysroot> <chassis model id> <log file>
# The board's fixed files under a scratch device root (PANEL_SYSROOT), as the
# demo and the soak bench run the panel: chassis id, backlight, GPIO and power
# state, a routing table, a logger configuration writing to <log file>, the
# branding file and two USB disks.
panel_make_device_root() {
    local sysroot="$1" model_id="$2" log_file="$3"
    # The board's fixed files, as the panel expects them on the device.
    mkdir -p "$sysroot/proc/chassis_info" "$sysroot/proc/net" "$sysroot/run/brisk" \
        "$sysroot/sys/class/backlight/gpio-backlight.0" "$sysroot/sys/class/backlight/backlight" \
        "$sysroot/sys/class/gpio/gpio1049" "$sysroot/usr/Tarnis/bin/Middleware/conf" \
        "$sysroot/usr/Tarnis/bin/upgrade" "$sysroot/tmp"
    echo "$model_id" > "$sysroot/proc/chassis_info/model_id"
    echo 0 > "$sysroot/sys/class/backlight/gpio-backlight.0/brightness"
    echo 398 > "$sysroot/sys/class/backlight/backlight/brightness"
    echo 1 > "$sysroot/sys/class/gpio/gpio1049/value"
    echo on > "$sysroot/run/brisk/power_state"
    printf 'Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n' > "$sysroot/proc/net/route"
    printf 'eth1\t00000000\t0101A8C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n' >> "$sysroot/proc/net/route"
    printf '[rules]\ngui_cat.INFO "%s"\n' "$log_file" > "$sysroot/usr/Tarnis/bin/Middleware/conf/zlog.conf"

    # The branding file another component of the device writes: standard branding,
    # Chinese and English offered.
    mkdir -p "$sysroot/usr/Tarnis/bin/Middleware/custom"
    printf '%s\n' '{' \
        '    "nomarkMode": 0,' \
        '    "langList": [' \
        '        {"langName": "zh", "displayName": "中文", "enable": 1},' \
        '        {"langName": "en", "displayName": "English", "enable": 1}' \
        '    ]' \
        '}' > "$sysroot/usr/Tarnis/bin/Middleware/custom/customCfg.json"

    # A USB disk with a firmware package and a settings archive, and an empty one.
    "$PANEL_ROOT/tools/demo-usb/make-usb-fixture" "$sysroot" >/dev/null
}
