"""One emulated board: the QEMU process and what the host does to it
(screenshots, taps, button presses, USB disks, files copied out)."""

import os
import shutil
import socket
import subprocess
import time

from boardlink import Agent, LinkError, Qmp, wait_path

# The power button's line: gpio1049 is line 9 of the mock chip at 1040.
BUTTON_LINE = "/sys/kernel/debug/gpio-mockup/gpiochip*/9"
PANEL_LOG = "/var/log/panel.log"
PANEL_OUT = "/var/log/brisk-panel.out"
SIM_LOG = "/var/log/middleware-sim.log"
BACKLIGHT = "/sys/class/backlight/backlight/brightness"

MODEL_IDS = {"kite": "3", "wren": "2", "ibis": "5", "lark": "4"}


def free_udp_port():
    """A UDP port on 127.0.0.1 that was free a moment ago."""
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class Board:
    def __init__(self, run_dir, image, kernel, initrd, chassis, size):
        self.run_dir = run_dir
        self.chassis = chassis
        self.width, self.height = (int(v) for v in size.split("x"))
        self.qmp = None
        self.agent = None
        self._usb = {}
        os.makedirs(run_dir, exist_ok=True)
        self.console = os.path.join(run_dir, "serial-console.log")
        qmp_path = os.path.join(run_dir, "qmp.sock")
        agent_path = os.path.join(run_dir, "agent.sock")
        for path in (qmp_path, agent_path):
            if os.path.exists(path):
                os.unlink(path)
        append = ("root=/dev/vda rw console=ttyAMA0 panic=5 "
                  "board.chassis=%s board.size=%s boardsim.model_id=%s%s"
                  % (chassis, size, MODEL_IDS[chassis], " board.ui=lark" if chassis == "lark" else ""))
        command = [
            "qemu-system-aarch64", "-M", "virt", "-cpu", "cortex-a72", "-smp", "2", "-m", "1024",
            # The device's internal network, on which the multiviewer sends its
            # preview. Its frames go to a UDP port on this machine's loopback
            # that nothing reads: they leave nowhere, and the port drains them
            # (a port with no peer at all stops taking frames, and the guest's
            # senders stall once their buffers fill).
            "-netdev", "socket,id=lan,udp=127.0.0.1:%d,localaddr=127.0.0.1:%d" % (free_udp_port(), free_udp_port()),
            "-device", "virtio-net-pci,netdev=lan,romfile=",
            "-display", "none", "-no-reboot",
            "-kernel", kernel, "-initrd", initrd, "-append", append,
            # The image stays as cached: every run starts from it.
            "-drive", "if=none,id=root,format=raw,snapshot=on,file=" + image,
            "-device", "virtio-blk-pci,drive=root",
            "-device", "virtio-gpu-pci,xres=%d,yres=%d" % (self.width, self.height),
            "-device", "qemu-xhci,id=xhci",
            "-device", "virtio-serial-pci",
            "-chardev", "socket,id=agent,path=%s,server=on,wait=off" % agent_path,
            "-device", "virtserialport,chardev=agent,name=board.agent",
            "-serial", "file:" + self.console,
            "-qmp", "unix:%s,server=on,wait=off" % qmp_path,
        ]
        with open(os.path.join(run_dir, "qemu-command.txt"), "w") as f:
            f.write(" ".join(command) + "\n")
        self._qemu_log = open(os.path.join(run_dir, "qemu.log"), "w")
        self.started = time.monotonic()
        self.process = subprocess.Popen(command, stdout=self._qemu_log, stderr=subprocess.STDOUT,
                                        stdin=subprocess.DEVNULL)
        wait_path(qmp_path, 30)
        self.qmp = Qmp(qmp_path)
        self.agent = Agent(agent_path)

    # --- the board's state --------------------------------------------------

    def boot(self, timeout=420):
        """Waits until the agent answers; returns the seconds since QEMU started."""
        if not self.agent.ready(timeout):
            raise LinkError("the board did not boot in %d s" % timeout)
        return time.monotonic() - self.started

    def run(self, script, timeout=120):
        return self.agent.check(script, timeout)

    def wait_for(self, script, timeout, what):
        """Waits until script exits 0 on the board (checked every second)."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            status, output = self.agent.run(script, timeout=60)
            if status == 0:
                return output
            time.sleep(1)
        raise LinkError("timed out after %d s waiting for %s" % (timeout, what))

    def panel_pids(self):
        return self.run("pidof Brisk_Plus_GUI || true").split()

    def panel_log(self):
        return self.run("cat %s 2>/dev/null || true" % PANEL_LOG)

    def wait_log(self, text, timeout, after=0):
        """Waits for a panel log line containing text past the first `after` bytes."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            log = self.panel_log()
            if text in log[after:]:
                return log
            time.sleep(1)
        raise LinkError("no panel log record %r in %d s" % (text, timeout))

    def backlight(self):
        return self.run("cat " + BACKLIGHT).strip()

    def sim(self, command):
        """One command to the simulator's control channel; its answer."""
        script = (
            "exec 3<>/dev/tcp/127.0.0.1/8201\n"
            "printf '%%s\\n' %s >&3\n"
            "while read -r -t 30 line <&3; do echo \"$line\"; case $line in ok*|error*) break;; esac; done\n"
        ) % shell_quote(command)
        return self.run(script)

    # --- input ---------------------------------------------------------------

    def tap(self, x, y):
        self.run("echo 'tap %d %d' > /run/goodix-ts.cmd" % (x, y))

    def button(self, held_ms):
        """Presses the power button for held_ms through the GPIO line."""
        self.run("echo 0 > %s; sleep %.3f; echo 1 > %s" % (BUTTON_LINE, held_ms / 1000.0, BUTTON_LINE),
                 timeout=held_ms // 1000 + 60)

    # --- screen --------------------------------------------------------------

    def screenshot(self, path, tries=20, moving=False):
        """Saves the framebuffer as PNG once two captures in a row agree (a
        capture can tear in the middle of a frame being drawn). A moving
        screen (a live preview) never settles: its first capture is taken."""
        scratch = path + ".capture.png"
        if moving:
            self.qmp.execute("screendump", filename=scratch, format="png")
            os.replace(scratch, path)
            return path
        previous = None
        for _ in range(tries):
            self.qmp.execute("screendump", filename=scratch, format="png")
            with open(scratch, "rb") as f:
                data = f.read()
            if data == previous:
                os.replace(scratch, path)
                return path
            previous = data
            time.sleep(0.5)
        os.replace(scratch, path)
        raise LinkError("the screen did not settle: " + path)

    # --- USB -----------------------------------------------------------------

    def plug(self, name, image):
        node = "usb-" + name
        self.qmp.execute("blockdev-add", **{"node-name": node, "driver": "raw",
                                             "file": {"driver": "file", "filename": image}})
        self.qmp.execute("device_add", driver="usb-storage", bus="xhci.0", drive=node, id=name,
                         removable=True)
        self._usb[name] = node

    def unplug(self, name):
        self.qmp.execute("device_del", id=name)
        self.qmp.wait_event("DEVICE_DELETED", timeout=60)
        self.qmp.execute("blockdev-del", **{"node-name": self._usb.pop(name)})

    # --- end -----------------------------------------------------------------

    def collect(self, out_dir):
        """Copies the board's logs out next to the serial console."""
        files = {"panel.log": PANEL_LOG, "panel-stdout.log": PANEL_OUT, "middleware-sim.log": SIM_LOG}
        for name, path in files.items():
            try:
                status, text = self.agent.run("cat %s" % path, timeout=60)
                with open(os.path.join(out_dir, name), "w") as f:
                    f.write(text)
            except LinkError:
                pass
        try:
            status, text = self.agent.run("journalctl -b --no-pager | tail -n 2000", timeout=60)
            with open(os.path.join(out_dir, "journal.log"), "w") as f:
                f.write(text)
        except LinkError:
            pass
        if os.path.abspath(os.path.dirname(self.console)) != os.path.abspath(out_dir):
            shutil.copy(self.console, out_dir)

    def stop(self):
        if self.process.poll() is None:
            try:
                self.qmp.execute("quit")
            except (LinkError, OSError):
                pass
            try:
                self.process.wait(timeout=20)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self._qemu_log.close()


def shell_quote(text):
    return "'" + text.replace("'", "'\\''") + "'"
