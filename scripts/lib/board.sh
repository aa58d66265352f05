# The emulated board's parts for scripts/board: host packages, the kernel
# modules, the guest's programs and the board image. Everything lands under
# build-arm64/board/.

BOARD_PACKAGES=(
    mmdebstrap qemu-system-arm qemu-user-static arch-test
    crossbuild-essential-arm64 linux-source-6.1 linux-kbuild-6.1
    dosfstools mtools zip unzip python3 imagemagick e2fsprogs
)

board_install_packages() {
    panel_install_missing --no-recommends "${BOARD_PACKAGES[@]}"
    # mmdebstrap runs the arm64 root's maintainer scripts through the
    # user-mode emulator, which the kernel starts through binfmt_misc.
    if [ ! -e /proc/sys/fs/binfmt_misc/register ]; then
        mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc
    fi
    # Registered from qemu-user-static's own entry, as systemd-binfmt would
    # at boot (a machine without a running systemd has not done it).
    if [ ! -e /proc/sys/fs/binfmt_misc/qemu-aarch64 ]; then
        cat /usr/lib/binfmt.d/qemu-aarch64.conf > /proc/sys/fs/binfmt_misc/register
    fi
}

# The ABI of Debian's current arm64 kernel, e.g. 6.1.0-58.
board_kernel_abi() {
    apt-cache depends linux-image-arm64:arm64 2>/dev/null |
        sed -n 's/.*Depends: linux-image-\([0-9.]*-[0-9]*\)-arm64.*/\1/p' | head -n 1
}

# board_kernel_modules <out dir> <abi>
# gpio-mockup (the kernel's mock GPIO driver, with the interrupt simulator it
# needs, which Debian's arm64 kernel does not build) and boardsim, cross-built
# out of tree against Debian's arm64 headers, with the host's build of the
# same kbuild tools.
board_kernel_modules() {
    local out abi="$2"
    out=$(mkdir -p "$1" && cd "$1" && pwd)
    local headers="$out/headers" src="$out/src"
    if [ -f "$out/gpio-mockup.ko" ] && [ -f "$out/boardsim.ko" ] &&
        [ "$out/boardsim.ko" -nt "$PANEL_ROOT/tools/board/kernel/boardsim.c" ]; then
        return 0
    fi
    rm -rf "$headers" "$src"
    mkdir -p "$headers" "$src"
    (cd "$out" && apt-get -o APT::Sandbox::User=root download "linux-headers-$abi-arm64:arm64" \
        "linux-headers-$abi-common" >/dev/null)
    local deb
    for deb in "$out"/linux-headers-*.deb; do dpkg-deb -x "$deb" "$headers"; done
    rm -f "$out"/linux-headers-*.deb
    local tree="$headers/usr/src/linux-headers-$abi-arm64"
    # The headers' kbuild tools would be arm64 programs; the host's
    # linux-kbuild of the same kernel runs natively.
    mkdir -p "$headers/usr/lib"
    ln -s /usr/lib/linux-kbuild-6.1 "$headers/usr/lib/linux-kbuild-6.1"
    # The package includes its common half by absolute path.
    sed -i "s|/usr/src/|$headers/usr/src/|" "$tree/Makefile"

    local tarball
    tarball=$(ls /usr/src/linux-source-6.1.tar.* | head -n 1)
    tar -xf "$tarball" -C "$src" --strip-components=1 --wildcards \
        '*/drivers/gpio/gpio-mockup.c' '*/kernel/irq/irq_sim.c' '*/drivers/gpio/gpiolib.h'
    cp "$src/drivers/gpio/gpio-mockup.c" "$src/gpio-mockup-main.c"
    # irq_to_desc() is not exported to modules; generic_handle_irq() reaches
    # the same handler through an exported call.
    sed 's/handle_simple_irq(irq_to_desc(irqnum))/generic_handle_irq(irqnum)/' \
        "$src/kernel/irq/irq_sim.c" > "$src/irq_sim.c"
    grep -q 'generic_handle_irq(irqnum)' "$src/irq_sim.c"
    cp "$src/drivers/gpio/gpiolib.h" "$src/gpiolib.h"
    cp "$PANEL_ROOT/tools/board/kernel/boardsim.c" "$PANEL_ROOT/tools/board/kernel/Kbuild" "$src/"
    make -s -C "$tree" M="$src" ARCH=arm64 CROSS_COMPILE=aarch64-linux-gnu- modules
    cp "$src/gpio-mockup.ko" "$src/boardsim.ko" "$out/"
}

# board_guest_programs <out dir>: the guest's own programs, cross-built.
board_guest_programs() {
    local out="$1"
    mkdir -p "$out"
    aarch64-linux-gnu-gcc -O2 -Wall -o "$out/goodix-ts" "$PANEL_ROOT/tools/board/guest/goodix-ts.c"
}

# board_hash <files...>: one digest over the files' contents.
board_hash() {
    cat "$@" | sha256sum | cut -c1-16
}

# board_make_base <dir> <abi>
# A clean Debian 12 arm64 root: systemd, udev and the kernel, nothing of ours.
# The initramfs holds only what mounts the root disk: its default (most
# modules) takes the emulated chroot most of an hour to make.
board_make_base() {
    local dir="$1" abi="$2"
    # The root takes its packages from wherever this machine's apt takes them.
    local sources=() file
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
        if [ -s "$file" ]; then sources+=("$file"); fi
    done
    mmdebstrap --mode=root --arch=arm64 --variant=apt \
        --include="systemd,systemd-sysv,udev,kmod,mount,util-linux,procps,initramfs-tools,linux-image-$abi-arm64" \
        --essential-hook='mkdir -p "$1/etc/initramfs-tools/conf.d" && echo MODULES=list > "$1/etc/initramfs-tools/conf.d/board"' \
        --essential-hook='printf "virtio_pci\nvirtio_blk\next4\n" >> "$1/etc/initramfs-tools/modules"' \
        --customize-hook='chroot "$1" apt-get clean' \
        bookworm "$dir" "${sources[@]}"
}

# board_chroot <root> <command...>: runs a command in the arm64 root (through
# the user-mode emulator) with /proc, /sys, /dev and the host's name service.
board_chroot() {
    local root="$1"
    shift
    mount -t proc proc "$root/proc"
    mount --rbind /sys "$root/sys"
    mount --rbind /dev "$root/dev"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    local status=0
    chroot "$root" "$@" || status=$?
    umount -R "$root/dev" "$root/sys" "$root/proc"
    return $status
}

# board_make_image <root> <image> <abi>
# The image: a copy of root plus what the device provides and the package does
# not, as an ext4 file system; the kernel and initrd are copied beside it.
board_make_image() {
    local panel_root="$1" image="$2" abi="$3"
    local board build guest root kdir
    board=$(dirname "$image")
    build="$PANEL_ROOT/build-arm64"
    guest="$PANEL_ROOT/tools/board/guest"
    root="$board/image-root"
    rm -rf "$root"
    cp -a "$panel_root" "$root"
    kdir="$root/usr/lib/modules/$abi-arm64/extra"
    mkdir -p "$kdir" "$root/usr/local/lib/board" "$root/usr/Tarnis/bin/Middleware/conf" \
        "$root/usr/Tarnis/bin/Middleware/custom" "$root/usr/Tarnis/bin/upgrade"
    cp "$board/kernel"/*.ko "$kdir/"
    chroot "$root" depmod "$abi-arm64"
    printf 'uinput\ngpio-mockup\nboardsim\n' > "$root/etc/modules-load.d/board.conf"
    echo 'options gpio-mockup gpio_mockup_ranges=1040,1056' > "$root/etc/modprobe.d/board.conf"
    install -m 0755 "$board/guest/goodix-ts" "$guest/board-agent" "$guest/board-env" "$guest/board-devices" \
        "$guest/start-panel" "$guest/usb-mount" "$root/usr/local/lib/board/"
    install -m 0644 "$guest"/*.service "$root/etc/systemd/system/"
    install -m 0644 "$guest/90-board-usb.rules" "$root/etc/udev/rules.d/"
    install -m 0755 "$build/tools/middleware-sim/middleware-sim" "$root/usr/Tarnis/bin/Middleware/"
    # The multiviewer's preview stream, sent on the internal network by the preview scenario.
    install -m 0755 "$build/tools/preview-sender/preview-sender" "$root/usr/local/lib/board/"
    install -D -m 0644 "$guest/board-lan.network" "$root/etc/systemd/network/board-lan.network"
    # The minimal Qt Quick window the panel's start-up is held against.
    install -m 0755 "$build/bench/bench_uistartup" "$root/usr/local/lib/board/"
    printf '[rules]\ngui_cat.INFO "/var/log/panel.log"\n' > "$root/usr/Tarnis/bin/Middleware/conf/zlog.conf"
    printf '%s\n' '{' '    "nomarkMode": 0,' '    "langList": [' \
        '        {"langName": "zh", "displayName": "中文", "enable": 1},' \
        '        {"langName": "en", "displayName": "English", "enable": 1}' \
        '    ]' '}' > "$root/usr/Tarnis/bin/Middleware/custom/customCfg.json"
    chroot "$root" systemctl enable board-devices.service goodix-ts.service middleware-sim.service \
        brisk-panel.service board-agent.service systemd-networkd.service >/dev/null 2>&1
    # The framebuffer is the panel's alone.
    chroot "$root" systemctl mask getty@tty1.service >/dev/null 2>&1
    echo board > "$root/etc/hostname"
    cp "$root"/boot/vmlinuz-* "$board/vmlinuz"
    cp "$root"/boot/initrd.img-* "$board/initrd.img"
    rm -f "$board/board.img.tmp"
    mke2fs -q -t ext4 -L board -d "$root" "$board/board.img.tmp" 3G
    mv "$board/board.img.tmp" "$image"
    rm -rf "$root"
}
