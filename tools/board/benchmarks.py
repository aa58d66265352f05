"""The board's figures: start-up to the first frame against a minimal Qt Quick
program, idle processor time per thread, and memory after ten minutes on the
device view. Each returns (figures, screenshot path) like a scenario; the
figures are measured inside the guest, so the emulator's speed scales both
sides of a ratio alike."""

import statistics
import time

from boardlink import LinkError

PANEL_DIR = "/usr/brisk/bin/Brisk_Plus_GUI"
MINIMAL = "/usr/local/lib/board/bench_uistartup"
CONFIG = PANEL_DIR + "/Config.json"
# Neither the return home nor the dark screen comes while a figure is taken.
NEVER_IDLE = '{"ScreenSaverTimeout": 2592000, "ScreenBrightness": 100, "allScreenBrightness": 100, ' \
             '"lcdOffTimeOut": 2592000}'
ROUNDS = 3

# Starts one program as the device starts the panel and prints the system's
# uptime just before the exec and, once it has drawn, the uptime of its first
# frame as Qt's scene graph logs it. Both are CLOCK_MONOTONIC seconds.
FIRST_FRAME = r"""
cd %(dir)s
rm -f /tmp/first-frame.err
( read t0 _ < /proc/uptime; echo "$t0" > /tmp/first-frame.t0
  exec env QT_QPA_PLATFORM=linuxfb QT_LOGGING_RULES=qt.scenegraph.time.renderloop=true \
      QT_MESSAGE_PATTERN='%%{time boot} %%{category}: %%{message}' %(program)s ) \
    >/dev/null 2>/tmp/first-frame.err &
pid=$!
for i in $(seq 1200); do
    grep -q 'Frame rendered' /tmp/first-frame.err && break
    sleep 0.1
done
kill $pid 2>/dev/null; wait $pid 2>/dev/null
echo "$(cat /tmp/first-frame.t0) $(grep -m1 'Frame rendered' /tmp/first-frame.err | awk '{print $1}')"
"""

COLD = "sync; echo 3 > /proc/sys/vm/drop_caches; rm -rf /root/.cache"

# One line a thread: id, name, user+system ticks, voluntary switches.
THREADS = r"""
for t in /proc/%(pid)s/task/*; do
    ticks=$(sed 's/.*) //' $t/stat | cut -d' ' -f12,13 | tr ' ' '+')
    echo "${t##*/} $(tr ' ' _ < $t/comm) $((ticks)) $(sed -n 's/^voluntary_ctxt_switches:\s*//p' $t/status)"
done
"""


def first_frame_seconds(board, directory, program):
    times = board.run(FIRST_FRAME % {"dir": directory, "program": program}, timeout=300).split()
    if len(times) != 2:
        raise LinkError("%s drew no frame: %s" % (program, board.run("tail -n 5 /tmp/first-frame.err")))
    return float(times[1]) - float(times[0])


def startup(ctx):
    """Start-up to the first frame, cold (page cache dropped, as after boot)
    and warm, panel against the minimal window, medians of ROUNDS starts. The
    minimal window with a line of text is timed too: it pays what any first
    frame with text pays (the font configuration, the font file), which the
    boot window's progress line cannot avoid."""
    board = ctx.board
    board.run("systemctl stop brisk-panel.service")
    figures = {}
    for condition in ("cold", "warm"):
        panel, minimal, text = [], [], []
        for _ in range(ROUNDS):
            for name, samples, directory, program in (
                    ("panel", panel, PANEL_DIR, "./Brisk_Plus_GUI"),
                    ("minimal", minimal, "/tmp", MINIMAL + " --child minimal"),
                    ("minimal-text", text, "/tmp", MINIMAL + " --child minimal-text")):
                if condition == "cold":
                    board.run(COLD)
                else:
                    # Warm: the same program has just started once.
                    first_frame_seconds(board, directory, program)
                samples.append(first_frame_seconds(board, directory, program))
        figures[condition] = (statistics.median(panel), statistics.median(minimal), statistics.median(text))
    board.run("systemctl start brisk-panel.service")
    ctx.wait_panel_screen()
    shot = ctx.shot("bench-startup")
    goal = 1.2
    summary = "; ".join(
        "%s: panel %.2f s, minimal %.2f s, %.2fx (goal <= %.1fx); minimal with a line of text %.2f s, panel %.2fx "
        "that" % (condition, p, m, p / m, goal, t, p / t) for condition, (p, m, t) in figures.items())
    return "first frame, median of %d: %s" % (ROUNDS, summary), shot


def thread_ticks(board, pid):
    threads = {}
    for line in board.run(THREADS % {"pid": pid}).splitlines():
        tid, name, ticks, switches = line.split()
        threads[tid] = (name, int(ticks), int(switches or 0))
    return threads


def idle_per_thread(board, pid, seconds):
    """Processor time per thread over `seconds`, in percent of one core, with
    its wake-ups a second."""
    hz = int(board.run("getconf CLK_TCK"))
    before = thread_ticks(board, pid)
    wall = time.monotonic()
    time.sleep(seconds)
    after = thread_ticks(board, pid)
    wall = time.monotonic() - wall
    rows = []
    for tid, (name, ticks, switches) in after.items():
        if tid in before:
            cpu = 100.0 * (ticks - before[tid][1]) / hz / wall
            rows.append((cpu, name, (switches - before[tid][2]) / wall))
    rows.sort(reverse=True)
    total = sum(cpu for cpu, _, _ in rows)
    busy = ", ".join("%s %.2f %% (%.1f wake-ups/s)" % (name, cpu, wakes) for cpu, name, wakes in rows
                     if cpu > 0 or wakes >= 0.5)
    return "%.2f %% of one core in all (%d threads): %s" % (total, len(rows), busy or "no thread ran")


def restart_never_idle(ctx):
    board = ctx.board
    board.run("systemctl stop brisk-panel.service; printf '%%s' '%s' > %s" % (NEVER_IDLE, CONFIG))
    board.run("systemctl start brisk-panel.service")
    board.wait_for("pidof Brisk_Plus_GUI", 60, "the panel to start")
    ctx.wait_panel_screen()
    # The boot window, then the home screen and the first reads of every model.
    time.sleep(45)


def idle(ctx):
    """Processor time per thread on the home screen, then on the device view,
    one minute each, the panel left alone."""
    restart_never_idle(ctx)
    pid = ctx.panel_pid()
    home = idle_per_thread(ctx.board, pid, 60)
    ctx.shot("bench-idle-home")
    if ctx.board.chassis == "lark":
        return "device window: " + home, ctx.shots["bench-idle-home"]
    ctx.tap("device", settle=15)
    device = idle_per_thread(ctx.board, pid, 60)
    shot = ctx.shot("bench-idle-device")
    return "home: %s | device view: %s" % (home, device), shot


def memory(ctx):
    """Resident memory after one and after ten minutes on the device view."""
    board = ctx.board
    pid = ctx.panel_pid()
    if board.chassis != "lark" and not ctx.shots.get("bench-idle-device"):
        ctx.tap("device", settle=15)

    def sample():
        status = board.run("grep -E '^(VmRSS|VmHWM):' /proc/%s/status; "
                           "grep -E '^Pss:' /proc/%s/smaps_rollup" % (pid, pid))
        return dict((line.split(":")[0], int(line.split()[1]) // 1024) for line in status.splitlines())

    time.sleep(60)
    first = sample()
    time.sleep(540)
    last = sample()
    shot = ctx.shot("bench-memory")
    assert ctx.panel_pid() == pid, "the panel restarted during the ten minutes"
    log = len(board.panel_log())
    return ("after 1 min: RSS %d MiB, PSS %d MiB; after 10 min: RSS %d MiB, PSS %d MiB, peak RSS %d MiB; "
            "panel log %d bytes" % (first["VmRSS"], first["Pss"], last["VmRSS"], last["Pss"],
                                    last["VmHWM"], log)), shot


BENCHMARKS = {
    "bench-startup": startup,
    "bench-idle": idle,
    "bench-memory": memory,
}


def plan(chassis):
    names = ["bench-idle", "bench-memory"]
    if chassis != "lark":
        # The minimal program it is held against is a Qt Quick window.
        names.insert(0, "bench-startup")
    return [(name, BENCHMARKS[name]) for name in names]

