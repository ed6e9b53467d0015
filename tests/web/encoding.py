#!/usr/bin/env python3
"""The served bundle's compressed copies: serves a built bundle with tools/web_serve.py and
fetches from it as browsers of every kind would.

  - the wasm and the data file, asked with and without Accept-Encoding, come plain or as the
    gzip / brotli copy with the matching Content-Encoding, Vary and the plain file's type, and
    decode to exactly the plain file;
  - a coding the request refuses (q=0) is never sent;
  - the internet probe's HEAD answers 200 whatever the request accepts;
  - the copies are the same bytes on every build (no time or name in the gzip header);
  - no request reaches a file outside the served folder.

    python3 tests/web/encoding.py BUNDLE_DIR

Exit 0 passed, 1 failed, 77 skipped (no bundle).
"""
import gzip
import http.client
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


def start_server(folder):
    server = subprocess.Popen(
        [sys.executable, os.path.join(ROOT, "tools", "web_serve.py"), "--dir", folder, "--port", "0", "--quiet"],
        stdout=subprocess.PIPE, text=True)
    for line in server.stdout:
        match = re.search(r"Local:\s+http://127\.0\.0\.1:(\d+)/", line)
        if match:
            return server, int(match.group(1))
    server.wait()
    sys.exit("web_serve.py exited with %s" % server.returncode)


def fetch(port, path, method="GET", accept=None):
    """One raw request: the body as sent, undecoded."""
    conn = http.client.HTTPConnection("127.0.0.1", port, timeout=30)
    headers = {"Accept-Encoding": accept} if accept is not None else {}
    conn.request(method, path, headers=headers)
    response = conn.getresponse()
    body = response.read()
    conn.close()
    return response, body


def decode(coding, body):
    if coding == "gzip":
        return gzip.decompress(body)
    if coding == "br":
        return subprocess.run(["brotli", "-d", "-c"], input=body, capture_output=True, check=True).stdout
    return body


def main():
    if len(sys.argv) != 2 or not os.path.isfile(os.path.join(sys.argv[1], "bundle.json")):
        print("SKIPPED: no web bundle (tools/web_build.sh)")
        return 77
    bundle = os.path.realpath(sys.argv[1])
    app = json.load(open(os.path.join(bundle, "bundle.json")))["app"]
    wasm, data = app + ".wasm", app + ".data"
    has_brotli = os.path.isfile(os.path.join(bundle, wasm + ".br"))
    check(os.path.isfile(os.path.join(bundle, wasm + ".gz")) and os.path.isfile(os.path.join(bundle, data + ".gz")),
          "the build keeps gzip copies of the wasm and the data file")
    if not has_brotli:
        print("note: no brotli copies in the bundle (brotli not installed)")

    # A neighbour of the served folder that a path must never reach.
    outside = tempfile.mkdtemp(prefix="hl-encoding-")
    served = os.path.join(outside, "web")
    shutil.copytree(bundle, served)
    secret = b"not for the browser\n"
    with open(os.path.join(outside, "secret.txt"), "wb") as f:
        f.write(secret)
    with open(os.path.join(outside, "secret.txt.gz"), "wb") as f:
        f.write(gzip.compress(secret))

    server, port = start_server(served)
    try:
        # (file, Accept-Encoding, the coding expected)
        cases = [
            (wasm, None, None),
            (wasm, "gzip", "gzip"),
            (wasm, "gzip, deflate, br", "br" if has_brotli else "gzip"),
            (wasm, "br;q=0, gzip;q=0.5", "gzip"),
            (wasm, "gzip;q=0", None),
            (wasm, "identity", None),
            (wasm, "*", "br" if has_brotli else "gzip"),
            (data, None, None),
            (data, "gzip", "gzip"),
            (data, "GZIP;q=1.0", "gzip"),
            ("", "gzip", "gzip"),  # the folder's index.html
        ]
        if has_brotli:
            cases.append((data, "br", "br"))
        for name, accept, expected in cases:
            plain = open(os.path.join(bundle, name or "index.html"), "rb").read()
            response, body = fetch(port, "/" + name, accept=accept)
            coding = response.getheader("Content-Encoding")
            what = "GET /%s with Accept-Encoding %r" % (name, accept)
            check(response.status == 200 and coding == expected,
                  "%s: status %d, encoding %s (expected %s)" % (what, response.status, coding, expected))
            check(response.getheader("Vary") == "Accept-Encoding", what + ": Vary: Accept-Encoding")
            want_type = {".wasm": "application/wasm", ".data": "application/octet-stream"}.get(
                os.path.splitext(name)[1], "text/html; charset=utf-8")
            check(response.getheader("Content-Type") == want_type,
                  "%s: Content-Type %s" % (what, response.getheader("Content-Type")))
            check(int(response.getheader("Content-Length")) == len(body), what + ": Content-Length is the body sent")
            check(decode(coding, body) == plain, what + ": decodes to the plain file")

        for accept in (None, "gzip", "gzip, deflate, br"):
            response, body = fetch(port, "/probe.txt", method="HEAD", accept=accept)
            check(response.status == 200 and body == b"",
                  "HEAD /probe.txt with Accept-Encoding %r answers 200 (got %d)" % (accept, response.status))

        raw = open(os.path.join(bundle, wasm + ".gz"), "rb").read()
        check(raw[4:8] == b"\0\0\0\0" and not raw[3] & 0x08, "the gzip copy carries no time and no file name")

        for path in ("/../secret.txt", "/%2e%2e/secret.txt", "/..%2fsecret.txt", "//../secret.txt",
                     "/web/../../secret.txt"):
            for accept in (None, "gzip"):
                response, body = fetch(port, path, accept=accept)
                check(secret not in decode(response.getheader("Content-Encoding"), body) if response.status == 200
                      else response.status == 404,
                      "GET %s with Accept-Encoding %r stays in the served folder (status %d)" %
                      (path, accept, response.status))
    finally:
        server.terminate()
        server.wait()
        shutil.rmtree(outside)

    print("%d failure(s)" % len(failures) if failures else "all passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
