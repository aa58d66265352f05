"""The board scenarios. Each takes the Context and returns (observed outcome,
screenshot path), or raises LinkError/AssertionError with what it saw."""

import os
import subprocess
import time
import zipfile

from board import BACKLIGHT, PANEL_LOG
from boardlink import LinkError

PANEL_DIR = "/usr/brisk/bin/Brisk_Plus_GUI"

# Where the screens put what a scenario taps, per panel size (centres, pixels).
TARGETS = {
    "1280x800": {
        "device": (237, 454), "settings": (1041, 278), "init-en": (935, 400), "init-ok": (640, 720),
        "return": (93, 57),
    },
    "1024x600": {
        "device": (190, 351), "settings": (834, 199), "init-en": (743, 300), "init-ok": (512, 520),
        "return": (87, 40),
    },
}


class Context:
    def __init__(self, board, out, usb_image):
        self.board = board
        self.out = out
        self.usb_image = usb_image
        self.size = "%dx%d" % (board.width, board.height)
        self.shots = {}

    def shot(self, name):
        path = os.path.join(self.out, name + ".png")
        self.board.screenshot(path)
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

    def differs(self, a, b, percent=2.0):
        """True when more than `percent` of the pixels of two shots differ
        (by more than a font's anti-aliasing)."""
        result = subprocess.run(["compare", "-metric", "AE", "-fuzz", "15%", a, b, "null:"],
                                capture_output=True, text=True)
        changed = float(result.stderr.split()[0]) if result.stderr.strip() else 0.0
        return changed > self.board.width * self.board.height * percent / 100.0

    def panel_pid(self):
        pids = self.board.panel_pids()
        assert len(pids) == 1, "expected one panel process, found %r" % pids
        return pids[0]

    def wait_panel_screen(self, timeout=240):
        """Waits until the panel runs and has drawn: the log's start-up records
        are there and the screen is not the bare framebuffer."""
        self.board.wait_log("deviceType is", timeout)
        deadline = time.monotonic() + timeout
        blank = None
        while time.monotonic() < deadline:
            path = self.shot("wait")
            size = os.path.getsize(path)
            # A uniform frame compresses to a few hundred bytes.
            if size > 20000:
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
    return outcome, shot


def restart_panel(ctx):
    ctx.board.run("systemctl restart brisk-panel.service")
    ctx.board.wait_for("pidof Brisk_Plus_GUI", 60, "the panel to start")


def first_run_language(ctx):
    """A device with no language stored and a clean Config.json shows the
    first-run language window; a tap on English and OK stores it."""
    board = ctx.board
    board.run("systemctl stop brisk-panel.service; rm -f %s/Config.json; : > %s" % (PANEL_DIR, PANEL_LOG))
    board.sim('set 1/21 lang "null"')
    restart_panel(ctx)
    ctx.wait_panel_screen()
    # The boot window stays at 100 % for a while after the simulated start-up.
    time.sleep(30)
    window = ctx.shot("first-run-language")
    ctx.tap("init-en", settle=3)
    ctx.tap("init-ok", settle=10)
    home = ctx.shot("first-run-home")
    lang = board.sim("get 1/21 lang").splitlines()
    assert ctx.differs(window, home), "the taps changed nothing on the screen"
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
    ctx.tap("return", settle=5)
    return "Device tile -> device view, Return -> home, Settings -> configuration window", device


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
    board = ctx.board
    board.plug("usb1", ctx.usb_image)
    mounted = board.wait_for("findmnt -rn -o TARGET,FSTYPE,LABEL | grep /mnt/usb", 60, "the USB disk mounted")
    listing = board.run("ls /mnt/usb1")
    # The export the screen asks for, through the simulator's channel.
    board.run("sync")
    board.unplug("usb1")
    shot = ctx.shot("usb")
    return "mounted: %s; files: %s" % (mounted.strip(), " ".join(listing.split())), shot


def compact_boot(ctx):
    seconds = ctx.board.boot()
    ctx.wait_panel_screen()
    shot = ctx.shot("compact-boot")
    return "booted in %.0f s; widget shell drawn" % seconds, shot


SCENARIOS = {
    "boot": boot,
    "language": first_run_language,
    "touch": touch_navigation,
    "screen-saver": screen_saver,
    "power-button": power_button,
    "power-state": power_state,
    "usb": usb_export,
}


def plan(chassis, names):
    if chassis == "lark":
        return [("compact-boot", compact_boot)]
    # Every other scenario starts from the booted board's home screen.
    chosen = ["boot"] + [name for name in (names or list(SCENARIOS)) if name != "boot"]
    return [(name, SCENARIOS[name]) for name in chosen]


def read_archive(path):
    with zipfile.ZipFile(path) as archive:
        return archive.namelist()
