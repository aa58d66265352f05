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


class LineSocket:
    """Lines from a socket, with a time limit per read. (A socket's makefile()
    cannot be read again after one timed-out read.)"""

    def __init__(self, sock):
        self.sock = sock
        self._buffer = b""

    def readline(self, timeout):
        deadline = time.monotonic() + timeout
        while b"\n" not in self._buffer:
            left = deadline - time.monotonic()
            if left <= 0:
                raise socket.timeout()
            self.sock.settimeout(left)
            data = self.sock.recv(65536)
            if not data:
                raise LinkError("connection closed")
            self._buffer += data
        line, self._buffer = self._buffer.split(b"\n", 1)
        return line

    def send(self, data, timeout):
        self.sock.settimeout(timeout)
        self.sock.sendall(data)


class Qmp:
    """One QMP session: commands in order, events kept for wait_event()."""

    def __init__(self, path, timeout=30):
        self._timeout = timeout
        self._link = LineSocket(_connect_unix(path, timeout))
        self._events = []
        self._read()  # greeting
        self.execute("qmp_capabilities")

    def _read(self, timeout=None):
        try:
            return json.loads(self._link.readline(timeout or self._timeout))
        except socket.timeout:
            raise LinkError("QMP: no answer")

    def execute(self, command, **arguments):
        message = {"execute": command}
        if arguments:
            message["arguments"] = arguments
        self._link.send(json.dumps(message).encode() + b"\n", self._timeout)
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
            reply = self._read(left)
            if "event" in reply:
                self._events.append(reply)

    def close(self):
        self._link.sock.close()


class Agent:
    """Runs bash scripts on the board through tools/board/guest/board-agent."""

    def __init__(self, path, timeout=30):
        self._link = LineSocket(_connect_unix(path, timeout))
        self._next_id = 1

    def run(self, script, timeout=120):
        """(exit status, output as text) of script run by bash on the board."""
        request_id = str(self._next_id)
        self._next_id += 1
        payload = base64.b64encode(script.encode()).decode()
        deadline = time.monotonic() + timeout
        try:
            self._link.send(("%s %s\n" % (request_id, payload)).encode(), timeout)
            while True:
                line = self._link.readline(max(0.0, deadline - time.monotonic()))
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
        self._link.sock.close()


def wait_path(path, timeout):
    deadline = time.monotonic() + timeout
    while not os.path.exists(path):
        if time.monotonic() > deadline:
            raise LinkError("no " + path)
        time.sleep(0.1)
