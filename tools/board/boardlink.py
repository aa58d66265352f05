"""The host's links to an emulated board: QEMU's machine protocol (QMP) and the
board agent on a virtio-serial port. Python standard library only."""

import base64
import json
import os
import socket
import time


class LinkError(RuntimeError):
    pass


def _connect_unix(path, timeout):
    deadline = time.monotonic() + timeout
    while True:
        sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            sock.connect(path)
            return sock
        except OSError:
            sock.close()
            if time.monotonic() > deadline:
                raise LinkError("cannot connect to " + path)
            time.sleep(0.2)


class Qmp:
    """One QMP session: commands in order, events kept for wait_event()."""

    def __init__(self, path, timeout=30):
        self._sock = _connect_unix(path, timeout)
        self._sock.settimeout(timeout)
        self._file = self._sock.makefile("rb")
        self._events = []
        self._read()  # greeting
        self.execute("qmp_capabilities")

    def _read(self):
        line = self._file.readline()
        if not line:
            raise LinkError("QMP closed")
        return json.loads(line)

    def execute(self, command, **arguments):
        message = {"execute": command}
        if arguments:
            message["arguments"] = arguments
        self._sock.sendall(json.dumps(message).encode() + b"\n")
        while True:
            reply = self._read()
            if "event" in reply:
                self._events.append(reply)
                continue
            if "error" in reply:
                raise LinkError("%s: %s" % (command, reply["error"].get("desc")))
            return reply.get("return")

    def wait_event(self, name, timeout=30):
        deadline = time.monotonic() + timeout
        while True:
            for event in self._events:
                if event["event"] == name:
                    self._events.remove(event)
                    return event
            left = deadline - time.monotonic()
            if left <= 0:
                raise LinkError("no QMP event " + name)
            self._sock.settimeout(left)
            try:
                reply = self._read()
            except socket.timeout:
                raise LinkError("no QMP event " + name)
            if "event" in reply:
                self._events.append(reply)

    def close(self):
        self._sock.close()


class Agent:
    """Runs bash scripts on the board through tools/board/guest/board-agent."""

    def __init__(self, path, timeout=30):
        self._sock = _connect_unix(path, timeout)
        self._file = self._sock.makefile("rb")
        self._next_id = 1

    def run(self, script, timeout=120):
        """(exit status, output as text) of script run by bash on the board."""
        request_id = str(self._next_id)
        self._next_id += 1
        payload = base64.b64encode(script.encode()).decode()
        self._sock.settimeout(timeout)
        self._sock.sendall(("%s %s\n" % (request_id, payload)).encode())
        try:
            while True:
                line = self._file.readline()
                if not line:
                    raise LinkError("agent closed")
                fields = line.decode().split(" ", 2)
                # Answers to requests that timed out earlier are skipped.
                if fields[0] == request_id:
                    output = base64.b64decode(fields[2].strip()) if len(fields) > 2 else b""
                    return int(fields[1]), output.decode(errors="replace")
        except socket.timeout:
            raise LinkError("agent: no answer in %d s to: %s" % (timeout, script[:80]))

    def check(self, script, timeout=120):
        status, output = self.run(script, timeout)
        if status != 0:
            raise LinkError("board: `%s` exited %d: %s" % (script[:80], status, output[-400:]))
        return output

    def ready(self, timeout):
        """Waits until the agent answers (the board has booted far enough)."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                if self.run("true", timeout=5)[0] == 0:
                    return True
            except LinkError:
                pass
        return False

    def close(self):
        self._sock.close()


def wait_path(path, timeout):
    deadline = time.monotonic() + timeout
    while not os.path.exists(path):
        if time.monotonic() > deadline:
            raise LinkError("no " + path)
        time.sleep(0.1)
