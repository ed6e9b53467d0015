#!/usr/bin/env python3
"""tools/web_serve.py against a folder of its own on 127.0.0.1 (no bundle needed):

  - only what lies inside the folder is served: a symbolic link to a file or a folder outside
    it is not found, nor is a compressed copy that links outside, while a link inside works;
  - no folder is listed; a NUL byte or bytes that are not UTF-8 in the path get a 400;
  - a connection that says nothing is closed, and so is one that sends its request a byte at a
    time for ever, while other clients are still answered;
  - past the cap on open connections a client gets a 503 at once, and is served again after;
  - the listen queue holds more than 5 waiting connections.

    python3 tests/tools/web_serve_test.py
"""
import http.client
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


def start(folder, *extra):
    server = subprocess.Popen(
        [sys.executable, os.path.join(ROOT, "tools", "web_serve.py"), "--dir", folder, "--port", "0", "--quiet",
         *extra], stdout=subprocess.PIPE, text=True)
    for line in server.stdout:
        match = re.search(r"Local:\s+http://127\.0\.0\.1:(\d+)/", line)
        if match:
            return server, int(match.group(1))
    raise SystemExit("web_serve.py did not start")


def status(port, path, headers=None):
    connection = http.client.HTTPConnection("127.0.0.1", port, timeout=10)
    try:
        connection.putrequest("GET", path, skip_accept_encoding=True)
        for key, value in (headers or {}).items():
            connection.putheader(key, value)
        connection.endheaders()
        response = connection.getresponse()
        return response.status, response.read()
    finally:
        connection.close()


def closed_within(sock, seconds, trickle=None):
    """True when the server closes `sock` within `seconds` (sending `trickle` bytes meanwhile)."""
    deadline = time.monotonic() + seconds
    sock.settimeout(0.25)
    while time.monotonic() < deadline:
        try:
            if trickle:
                sock.send(trickle)
            if sock.recv(4096) == b"":
                return True
        except socket.timeout:
            continue
        except OSError:
            return True
    return False


def main():
    outside = tempfile.mkdtemp(prefix="hl-serve-outside-")
    folder = tempfile.mkdtemp(prefix="hl-serve-")
    server = None
    try:
        with open(os.path.join(outside, "secret.txt"), "w") as f:
            f.write("not for the network")
        with open(os.path.join(folder, "index.html"), "w") as f:
            f.write("<!doctype html>")
        with open(os.path.join(folder, "app.js"), "w") as f:
            f.write("// the page")
        os.mkdir(os.path.join(folder, "assets"))
        os.symlink(os.path.join(outside, "secret.txt"), os.path.join(folder, "secret.txt"))
        os.symlink(outside, os.path.join(folder, "elsewhere"))
        os.symlink(os.path.join(outside, "secret.txt"), os.path.join(folder, "app.js.gz"))
        os.symlink("app.js", os.path.join(folder, "same.js"))
        os.mkfifo(os.path.join(folder, "pipe"))

        server, port = start(folder, "--idle-seconds", "1", "--request-seconds", "2", "--max-connections", "4")
        check(status(port, "/")[0] == 200, "the page is served")
        check(status(port, "/same.js")[0] == 200, "a link to a file inside the folder is served")
        check(status(port, "/secret.txt")[0] == 404, "a link to a file outside the folder is not")
        check(status(port, "/elsewhere/secret.txt")[0] == 404, "nor a file through a link to a folder outside")
        gz = status(port, "/app.js", {"Accept-Encoding": "gzip"})
        check(gz[0] == 200 and gz[1] == b"// the page", "a compressed copy that links outside is never sent")
        check(status(port, "/assets/")[0] == 404, "a folder is not listed")
        check(status(port, "/pipe")[0] == 404, "a FIFO is not opened")
        for path in ("/%00", "/index.html%00.js", "/%ff%fe"):
            check(status(port, path)[0] == 400, "a 400 for " + path)

        idle = socket.create_connection(("127.0.0.1", port))
        trickler = socket.create_connection(("127.0.0.1", port))
        trickler.send(b"GET / HTTP/1.1\r\n")
        check(status(port, "/")[0] == 200, "others are served while two clients hold connections")
        check(closed_within(idle, 5), "a connection that says nothing is closed")
        check(closed_within(trickler, 6, trickle=b"X"), "a request sent a byte at a time is cut off")
        idle.close()
        trickler.close()

        # The cap, on a server whose idle timeout cannot close the held connections first on a
        # busy machine (which would let the extra client in and then close it, silently).
        server.terminate()
        server.wait(10)
        server, port = start(folder, "--idle-seconds", "30", "--request-seconds", "30", "--max-connections", "4")
        held = [socket.create_connection(("127.0.0.1", port)) for _ in range(4)]
        time.sleep(0.3)
        extra = socket.create_connection(("127.0.0.1", port))
        extra.settimeout(5)
        answer = extra.recv(200)
        check(answer.startswith(b"HTTP/1.1 503"), "past the cap a client gets a 503 at once: %r" % answer[:40])
        extra.close()
        for sock in held:
            sock.close()
        time.sleep(0.3)
        check(status(port, "/")[0] == 200, "and once they close, clients are served again")

        if shutil.which("ss"):
            listing = subprocess.run(["ss", "-ltnH", "sport = :%d" % port], capture_output=True, text=True).stdout
            fields = listing.split()
            queue = int(fields[2]) if len(fields) > 2 else 0
            check(queue > 5, "the listen queue holds %d connections" % queue)
    finally:
        if server:
            server.terminate()
            server.wait(10)
        shutil.rmtree(folder, ignore_errors=True)
        shutil.rmtree(outside, ignore_errors=True)
    if failures:
        print("%d failed" % len(failures))
        return 1
    print("all passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
