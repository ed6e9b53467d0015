#!/usr/bin/env python3
"""Serves the web build (build/web) for a browser on this machine or a phone on the same network.

    python3 tools/web_serve.py                 # http://127.0.0.1:8080/, this machine only
    python3 tools/web_serve.py --lan           # also reachable from a phone on the LAN
    python3 tools/web_serve.py --port 0        # any free port (printed)

Only the files under --dir are served (the standard handler refuses paths outside it), with
the MIME types WebAssembly needs and no caching, so a rebuilt bundle shows up on reload. Where
tools/web_build.sh left a compressed copy beside a file (<file>.br, <file>.gz), a browser that
accepts that encoding is sent the copy, with the plain file's type.
"""
import argparse
import functools
import http.server
import os
import socket
import sys
import urllib.parse

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The precompressed copies, best first.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def accepted_encodings(header):
    """The codings an Accept-Encoding header allows: those named (or "*") with a q above zero."""
    allowed, refused, star = set(), set(), False
    for part in (header or "").split(","):
        name, _, params = part.strip().partition(";")
        name = name.strip().lower()
        if not name:
            continue
        q = 1.0
        for param in params.split(";"):
            key, _, value = param.strip().partition("=")
            if key.strip().lower() == "q":
                try:
                    q = float(value)
                except ValueError:
                    q = 0.0
        if name == "*":
            star = q > 0
        elif q > 0:
            allowed.add(name)
        else:
            refused.add(name)
    if star:
        allowed |= {coding for coding, _ in ENCODINGS if coding not in refused}
    return allowed


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".mjs": "text/javascript",
        ".data": "application/octet-stream",
        ".webmanifest": "application/manifest+json",
        ".json": "application/json",
        ".png": "image/png",
        ".html": "text/html; charset=utf-8",
    }

    def send_head(self):
        plain = self.translate_path(self.path)
        if os.path.isdir(plain):
            if not urllib.parse.urlsplit(self.path).path.endswith("/"):
                return super().send_head()  # the redirect to the folder's address
            plain = os.path.join(plain, "index.html")
        if not os.path.isfile(plain):
            return super().send_head()
        accepted = accepted_encodings(self.headers.get("Accept-Encoding"))
        for coding, suffix in ENCODINGS:
            if coding in accepted and os.path.isfile(plain + suffix):
                return self.send_encoded(plain, plain + suffix, coding)
        return super().send_head()

    def send_encoded(self, plain, encoded, coding):
        try:
            f = open(encoded, "rb")
        except OSError:
            return super().send_head()
        try:
            stat = os.fstat(f.fileno())
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(plain))
            self.send_header("Content-Encoding", coding)
            self.send_header("Content-Length", str(stat.st_size))
            self.send_header("Last-Modified", self.date_time_string(stat.st_mtime))
            self.end_headers()
            return f
        except BaseException:
            f.close()
            raise

    def end_headers(self):
        # The same address may be sent compressed or not, by what the request accepts.
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Cache-Control", "no-cache")
        self.send_header("X-Content-Type-Options", "nosniff")
        super().end_headers()

    def log_message(self, fmt, *args):
        if not self.server.quiet:
            super().log_message(fmt, *args)


def lan_address():
    """The address other machines on the network reach this one by (no packet is sent)."""
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as s:
        try:
            s.connect(("10.255.255.255", 1))
            return s.getsockname()[0]
        except OSError:
            return None


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--dir", default=os.path.join(ROOT, "build", "web"), help="folder to serve")
    parser.add_argument("--port", type=int, default=8080, help="port (0 = any free one)")
    parser.add_argument("--lan", action="store_true", help="listen on every interface, not only 127.0.0.1")
    parser.add_argument("--quiet", action="store_true", help="do not log each request")
    args = parser.parse_args()

    directory = os.path.realpath(args.dir)
    if not os.path.isfile(os.path.join(directory, "index.html")):
        sys.exit("web_serve: no index.html in %s (run tools/web_build.sh first)" % directory)

    host = "0.0.0.0" if args.lan else "127.0.0.1"
    handler = functools.partial(Handler, directory=directory)
    server = http.server.ThreadingHTTPServer((host, args.port), handler)
    server.quiet = args.quiet
    port = server.server_address[1]
    print("Serving %s" % directory)
    print("Local:   http://127.0.0.1:%d/" % port)
    lan = lan_address()
    if lan and args.lan:
        print("Phone:   http://%s:%d/  (same Wi-Fi network)" % (lan, port))
    elif lan:
        print("Phone:   http://%s:%d/  (start with --lan to allow it)" % (lan, port))
    sys.stdout.flush()
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main()
