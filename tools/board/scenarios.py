"""The board scenarios. Each takes the Context and returns (observed outcome,
screenshot path), or raises LinkError/AssertionError with what it saw."""

import os
import shutil
import subprocess
import tempfile
import time
import zipfile

from board import BACKLIGHT, PANEL_LOG, SIM_LOG, shell_quote
from boardlink import LinkError

PANEL_DIR = "/usr/brisk/bin/Brisk_Plus_GUI"

# Where the screens put what a scenario taps, per panel size (centres, pixels).
TARGETS = {
    "1280x800": {
        "device": (237, 454), "multiviewer": (638, 455), "settings": (1041, 278), "init-en": (935, 400), "init-ok": (640, 720),
        "return": (93, 57),
        # the network pane's serial settings and the number panel
        "wait-time": (605, 561), "key-back": (1151, 585), "key-0": (811, 585), "key-2": (981, 490),
        "key-5": (981, 394), "key-ok": (1077, 706), "apply": (1131, 697),
        # the advanced pane: upgrade and settings export
        "advanced": (97, 413), "tab-update": (798, 181), "tab-usb": (958, 181), "update": (718, 513),
        "export": (890, 512), "list-ok": (1131, 697), "notice-ok": (640, 490),
    },
    "1024x600": {
        "device": (190, 351), "multiviewer": (512, 352), "settings": (834, 199), "init-en": (604, 294), "init-ok": (512, 525),
        "return": (87, 40),
        "wait-time": (498, 413), "key-back": (934, 456), "key-0": (670, 456), "key-2": (802, 377),
        "key-5": (802, 297), "key-ok": (892, 540), "apply": (897, 526),
        "advanced": (68, 345), "tab-update": (658, 128), "tab-usb": (806, 128), "update": (582, 376),
        "export": (724, 376), "list-ok": (896, 526), "notice-ok": (512, 384),
    },
}

class Context:
    def __init__(self, board, out, usb_image, reference=None):
        self.board = board
        self.out = out
        self.usb_image = usb_image
        self.reference = reference
        self.size = "%dx%d" % (board.width, board.height)
        self.shots = {}

    def shot(self, name, moving=False):
        path = os.path.join(self.out, name + ".png")
        self.board.screenshot(path, moving=moving)
        self.shots[name] = path
        return path

    def failure_shot(self, name):
        try:
            return self.shot(name + "-failure")
        except (LinkError, OSError):
            return ""

    def target(self, name):
        return TARGETS[self.size][name]

    def tap(self, name, settle=3):
        self.board.tap(*self.target(name))
        time.sleep(settle)

    def difference(self, a, b):
        """The share of pixels, in percent, that differ between two shots by
        more than a font's anti-aliasing."""
        result = subprocess.run(["compare", "-metric", "AE", "-fuzz", "15%", a, b, "null:"],
                                capture_output=True, text=True)
        changed = float(result.stderr.split()[0]) if result.stderr.strip() else 0.0
        return 100.0 * changed / (self.board.width * self.board.height)

    def differs(self, a, b, percent=2.0):
        return self.difference(a, b) > percent

    def tap_keys(self, *names):
        for name in names:
            self.tap(name, settle=1)

    def wait_sim_request(self, pattern, timeout, what):
        """Waits for a request line of the simulator's log matching the
        extended regular expression `pattern`; returns it."""
        line = self.board.wait_for("grep -E -m1 %s %s" % (shell_quote(pattern), SIM_LOG), timeout, what)
        return line.strip()

    def wait_new_file(self, folder, known, prefix, timeout):
        """Waits for a file named prefix* in folder that is not in `known`."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            new = [name for name in self.board.run("ls %s" % folder).split()
                   if name.startswith(prefix) and name not in known]
            if new:
                return new[0]
            time.sleep(1)
        raise LinkError("no new %s* file in %s after %d s" % (prefix, folder, timeout))

    def wait_screen_change(self, before, timeout, what, percent=2.0):
        """Waits until the screen differs from the shot `before`."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            path = self.shot("wait")
            if self.differs(before, path, percent):
                return path
            time.sleep(2)
        raise LinkError("the screen did not change in %d s: %s" % (timeout, what))

    def panel_pid(self):
        pids = self.board.panel_pids()
        assert len(pids) == 1, "expected one panel process, found %r" % pids
        return pids[0]

    def wait_panel_screen(self, timeout=240, started=True):
        """Waits until the panel runs and has drawn: the log's start-up records
        are there (when `started`) and the screen is not the bare framebuffer."""
        if started:
            self.board.wait_log("deviceType is", timeout)
        deadline = time.monotonic() + timeout
        blank = None
        while time.monotonic() < deadline:
            path = self.shot("wait")
            # The bare framebuffer is one colour; a screen of the panel, even
            # the plainest, has more.
            colours = subprocess.run(["identify", "-format", "%k", path], capture_output=True, text=True)
            if colours.returncode == 0 and int(colours.stdout.strip() or "0") > 1:
                return path
            blank = path
            time.sleep(2)
        raise LinkError("the panel drew nothing in %d s (%s)" % (timeout, blank))


def boot(ctx):
    seconds = ctx.board.boot()
    ctx.wait_panel_screen()
    pid = ctx.panel_pid()
    env = ctx.board.run("tr '\\0' '\\n' < /proc/%s/environ" % pid)
    cwd = ctx.board.run("readlink /proc/%s/cwd" % pid).strip()
    panel_vars = [line for line in env.splitlines() if line.startswith("PANEL_")]
    assert not panel_vars, "panel runs with %r" % panel_vars
    assert cwd == PANEL_DIR, "panel runs in %s" % cwd
    # The simulated start-up takes a few seconds; the home screen follows.
    time.sleep(15)
    shot = ctx.shot("home")
    outcome = "booted in %.0f s; panel pid %s in %s, no PANEL_* variable" % (seconds, pid, cwd)
    if ctx.reference:
        # The address line alternates between address and mask, so a few
        # hundred pixels differ even when everything else matches.
        percent = ctx.difference(shot, ctx.reference)
        assert percent < 2.0, "%.2f %% of the pixels differ from the gallery's %s" % (
            percent, os.path.basename(ctx.reference))
        outcome += "; %.2f %% of the pixels differ from the gallery's %s" % (
            percent, os.path.basename(ctx.reference))
    return outcome, shot


def restart_panel(ctx):
    # The framebuffer keeps the last frame of the stopped program; cleared,
    # the first frame of the new one can be told from it.
    ctx.board.run("systemctl stop brisk-panel.service; dd if=/dev/zero of=/dev/fb0 bs=64k 2>/dev/null; "
                  "systemctl start brisk-panel.service")
    ctx.board.wait_for("pidof Brisk_Plus_GUI", 60, "the panel to start")


def first_run_language(ctx):
    """A device with no language stored and a clean Config.json shows the
    first-run language window; a tap on English and OK stores it."""
    board = ctx.board
    board.run("systemctl stop brisk-panel.service; rm -f %s/Config.json; : > %s" % (PANEL_DIR, PANEL_LOG))
    board.sim('set 1/21 lang "null"')
    restart_panel(ctx)
    ctx.wait_panel_screen()
    boot_window = ctx.shot("first-run-boot")
    # The boot window's progress bar and figure change 0.4 % of the pixels at
    # most; the language window replaces its logo and text.
    ctx.wait_screen_change(boot_window, 180, "the language window after the boot window", percent=1.0)
    time.sleep(3)
    window = ctx.shot("first-run-language")
    ctx.tap("init-en", settle=3)
    ctx.tap("init-ok", settle=10)
    home = ctx.shot("first-run-home")
    lang = board.sim("get 1/21 lang").splitlines()
    assert ctx.differs(window, home), "the taps changed nothing on the screen"
    assert any('"en"' in line for line in lang), "the simulator's language is %r" % lang
    return "language window shown (%s); English + OK: simulator lang %s" % (
        os.path.basename(window), " ".join(lang)), home


def touch_navigation(ctx):
    """Device tile to the device view and Return home; Settings."""
    home = ctx.shot("touch-home")
    ctx.tap("device", settle=8)
    device = ctx.shot("device-view")
    assert ctx.differs(home, device), "Device tile: the screen did not change"
    ctx.tap("return", settle=5)
    back = ctx.shot("touch-returned")
    assert not ctx.differs(home, back), "Return did not bring the home screen back"
    ctx.tap("settings", settle=8)
    settings = ctx.shot("settings")
    assert ctx.differs(home, settings), "Settings tile: the screen did not change"
    ctx.tap("wait-time", settle=5)
    numbers = ctx.shot("number-panel")
    assert ctx.differs(settings, numbers), "the wait time field opened no number panel"
    ctx.tap_keys("key-back", "key-back", "key-back", "key-2", "key-5", "key-0")
    ctx.tap("key-ok", settle=4)
    ctx.tap("apply", settle=2)
    write = ctx.wait_sim_request(r'REQ write 1/8 .*"comIn":\{[^}]*"waitTime":250', 30, "the serial settings write")
    applied = ctx.shot("number-applied")
    ctx.tap("return", settle=5)
    return ("Device tile -> device view, Return -> home, Settings -> network pane; wait time 250 typed on "
            "the number panel and applied: simulator got %s" % write.split(" args")[0]), applied


def screen_saver(ctx):
    """With no touch for the configured times the panel goes home and then
    darkens the backlight; a touch on goodix-ts lights it again."""
    board = ctx.board
    config = '{"ScreenSaverTimeout": 20, "ScreenBrightness": 50, "allScreenBrightness": 100, "lcdOffTimeOut": 40}'
    board.run("systemctl stop brisk-panel.service; printf '%%s' '%s' > %s/Config.json" % (config, PANEL_DIR))
    restart_panel(ctx)
    ctx.wait_panel_screen()
    # The boot window stays at 100 % for a while after the simulated start-up.
    time.sleep(30)
    ctx.shot("saver-start")
    home = ctx.shots["home"]
    # The tap is activity: both idle timers start from it.
    ctx.tap("device", settle=0)
    tapped = time.monotonic()
    time.sleep(8)
    device = ctx.shot("saver-device-view")
    assert ctx.differs(home, device), "Device tile: the screen did not change"
    lit = board.backlight()
    while time.monotonic() - tapped < 30:
        time.sleep(1)
    saver = ctx.shot("saver-went-home")
    assert not ctx.differs(home, saver), "20 s after the last touch the panel is not home"
    board.wait_for("[ \"$(cat %s)\" = 0 ]" % BACKLIGHT, 60, "the backlight to go dark")
    dark_after = time.monotonic() - tapped
    board.tap(5, 5)
    relit = board.wait_for("v=$(cat %s); [ \"$v\" != 0 ] && echo $v" % BACKLIGHT, 30, "the backlight to come back")
    return ("after the tap: backlight %s; home 20 s later; dark (0) %.0f s after it; a touch: backlight %s"
            % (lit, dark_after, relit.strip())), saver


def power_button(ctx):
    board = ctx.board
    mark = len(board.panel_log())
    thread = board.run("grep -l PowerInputSamp /proc/$(pidof Brisk_Plus_GUI)/task/*/comm | head -n1").strip()
    assert thread, "no power-button thread"
    status = thread.replace("/comm", "/status")
    switches = board.run("grep voluntary_ctxt_switches %s | head -n1" % status).split()[-1]
    time.sleep(10)
    still = board.run("grep voluntary_ctxt_switches %s | head -n1" % status).split()[-1]
    assert switches == still, "the button thread woke %s times with the line still" % (int(still) - int(switches))
    board.button(1000)
    board.wait_log("power button: short press", 30, mark)
    board.button(4500)
    log = board.wait_log("power button: long press", 30, mark)
    records = [line for line in log[mark:].splitlines() if "power button:" in line]
    shot = ctx.shot("power-button")
    return ("no wake-up in 10 s with the line still; 1 s press and 4.5 s hold gave: %s"
            % "; ".join(r.split("power button:")[-1].strip() for r in records)), shot


def power_state(ctx):
    board = ctx.board
    before_pid = ctx.panel_pid()
    board.run("echo off > /run/brisk/power_state")
    board.wait_for("[ \"$(cat %s)\" = 0 ]" % BACKLIGHT, 30, "the backlight to go off")
    board.run("echo on > /run/brisk/power_state")
    board.wait_for("p=$(pidof Brisk_Plus_GUI) && [ \"$p\" != %s ] && [ $(echo $p | wc -w) = 1 ]" % before_pid,
                   120, "a new panel process")
    after_pid = ctx.panel_pid()
    ctx.wait_panel_screen()
    time.sleep(10)
    shot = ctx.shot("power-restart")
    return ("off: backlight 0; on: restart script replaced pid %s by %s" % (before_pid, after_pid)), shot


def usb_export(ctx):
    """A labelled FAT disk plugged while the panel runs: mounted by the board
    and listed; a settings export through taps writes an archive onto it and a
    firmware upgrade through taps reaches the simulator and its progress."""
    board = ctx.board
    board.plug("usb1", ctx.usb_image)
    mounted = board.wait_for("findmnt -rn -o TARGET,FSTYPE,LABEL | grep /mnt/usb", 60, "the USB disk mounted")
    mount_point = mounted.split()[0]
    listing = board.run("ls %s" % mount_point).split()

    ctx.tap("settings", settle=8)
    ctx.tap("advanced", settle=5)
    ctx.tap("tab-usb", settle=4)
    ctx.tap("export", settle=5)
    ctx.shot("usb-export-disks")
    ctx.tap("list-ok", settle=2)
    ctx.wait_sim_request("REQ write 1/49 ", 60, "the export request")
    archive = ctx.wait_new_file(mount_point, listing, "device_settings_", 60)
    time.sleep(3)
    exported = ctx.shot("usb-exported")
    ctx.tap("notice-ok", settle=3)

    ctx.tap("tab-update", settle=4)
    ctx.tap("update", settle=5)
    ctx.shot("usb-upgrade-packages")
    ctx.tap("list-ok", settle=2)
    upgrade = ctx.wait_sim_request("REQ write 1/13 ", 120, "the upgrade request")
    time.sleep(3)
    progress = ctx.shot("usb-upgrade-progress")
    board.wait_log("TotalRate: 100", 120)
    time.sleep(5)
    ctx.shot("usb-upgrade-done")

    board.run("sync")
    board.unplug("usb1")
    board.wait_for("! findmnt -rn %s" % mount_point, 60, "the disk's mount to go")
    names = read_archive_from_disk(ctx.usb_image, archive)
    return ("mounted %s; listed %s; export wrote %s (archive read on the host after unplugging: %s); "
            "upgrade request %s; progress in %s" % (
                mounted.strip(), " ".join(listing), archive, ", ".join(names),
                upgrade.split(" args")[0], os.path.basename(progress))), exported


PREVIEW_GROUP = "239.255.43.21"
PREVIEW_SENDER = "/usr/local/lib/board/preview-sender"


def start_sender(board, unit, *options):
    """A preview sender on the board's internal network, sending to the
    device's group, as a transient service of its own."""
    board.run("systemd-run --quiet --unit=%s --setenv=QT_QPA_PLATFORM=offscreen %s --address %s %s"
              % (unit, PREVIEW_SENDER, PREVIEW_GROUP, " ".join(options)))


def preview(ctx):
    """The multiviewer's stream on the device's own multicast group, drawn on
    the framebuffer; then two more senders on the same group, one of pictures
    far larger than the panel takes in small datagrams, one of ordinary
    pictures, and the first stream keeps being drawn."""
    board = ctx.board
    units = ["preview-real", "preview-huge", "preview-other"]
    try:
        start_sender(board, units[0], "--size 960x540", "--rate 5")
        ctx.tap("multiviewer", settle=8)
        first = ctx.shot("preview-1", moving=True)
        time.sleep(3)
        second = ctx.shot("preview-2", moving=True)
        if not ctx.differs(first, second, 1.0):
            raise AssertionError("the preview does not move (%.2f %% of the pixels changed)"
                                 % ctx.difference(first, second))
        start_sender(board, units[1], "--size 7680x4320", "--rate 2", "--chunk 200")
        start_sender(board, units[2], "--size 640x360", "--rate 5")
        time.sleep(8)
        third = ctx.shot("preview-3", moving=True)
        time.sleep(3)
        fourth = ctx.shot("preview-4", moving=True)
        moving = ctx.difference(third, fourth)
        if moving <= 1.0:
            raise AssertionError("with the other senders the preview stopped (%.2f %% changed)" % moving)
        active = board.run("systemctl is-active %s || true" % " ".join(units)).split()
        if active != ["active"] * len(units):
            raise AssertionError("not every sender ran: %s" % " ".join(active))
        if not board.panel_pids():
            raise AssertionError("the panel is gone")
        refused = board.panel_log().count("preview picture refused")
    finally:
        board.run("systemctl stop %s 2>/dev/null || true" % " ".join(units))
    ctx.tap("return", settle=3)
    return ("stream on %s drawn (%.1f %% of the pixels changed in 3 s); with a 7680x4320 sender in 200-byte "
            "datagrams and a 640x360 sender on the same group, still drawn (%.1f %% changed in 3 s); "
            "the panel runs, %d refusals logged" % (PREVIEW_GROUP, ctx.difference(first, second), moving,
                                                   refused)), fourth


def compact_boot(ctx):
    """The compact model's widget shell on the framebuffer: the device window
    after the boot; started again before the device, the boot window, then
    the device window once the device is up."""
    seconds = ctx.board.boot()
    ctx.wait_panel_screen()
    time.sleep(10)
    device = ctx.shot("compact-device")
    # The simulated device has finished starting before the panel draws. As
    # on a device whose Middleware comes up after the panel, the panel is
    # started first: its boot window waits for the device.
    board = ctx.board
    board.run("systemctl stop brisk-panel.service middleware-sim.service")
    board.run("systemctl start brisk-panel.service")
    board.wait_for("pidof Brisk_Plus_GUI", 60, "the panel to start")
    time.sleep(20)
    boot_shot = ctx.shot("compact-boot")
    assert ctx.differs(device, boot_shot, 5.0), "no boot window while the device is away"
    board.run("systemctl start middleware-sim.service")
    ctx.wait_screen_change(boot_shot, 120, "the device window once the device has started", percent=5.0)
    time.sleep(5)
    again = ctx.shot("compact-device-again")
    assert not ctx.differs(device, again, 5.0), "the device window did not come back after the restart"
    outcome = ("booted in %.0f s; device window; panel started before the device: boot window, then the "
               "device window" % seconds)
    if ctx.reference:
        outcome += "; %.2f %% of the pixels differ from the gallery's %s" % (
            ctx.difference(device, ctx.reference), os.path.basename(ctx.reference))
    return outcome, device


SCENARIOS = {
    "boot": boot,
    # Early: later scenarios shorten the idle time after which the panel
    # goes home, and the preview is watched for longer than that.
    "preview": preview,
    "language": first_run_language,
    "touch": touch_navigation,
    "screen-saver": screen_saver,
    "power-button": power_button,
    "power-state": power_state,
    # Last: the upgrade it ends with restarts the device.
    "usb": usb_export,
}


def plan(chassis, names):
    if chassis == "lark":
        return [("compact-boot", compact_boot)]
    # Every other scenario starts from the booted board's home screen.
    chosen = ["boot"] + [name for name in (names or list(SCENARIOS)) if name != "boot"]
    return [(name, SCENARIOS[name]) for name in chosen]


def read_archive_from_disk(image, name):
    """Copies `name` off the FAT disk image and checks it as a ZIP archive;
    its entries."""
    with tempfile.TemporaryDirectory() as scratch:
        copy = os.path.join(scratch, name)
        subprocess.run(["mcopy", "-n", "-i", image, "::/" + name, copy], check=True)
        with zipfile.ZipFile(copy) as archive:
            bad = archive.testzip()
            assert bad is None, "%s: entry %s is damaged" % (name, bad)
            return archive.namelist()

