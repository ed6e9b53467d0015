#!/usr/bin/env python3
"""Serves the web build (build/web) for a browser on this machine or a phone on the same network.

    python3 tools/web_serve.py                 # http://127.0.0.1:8080/, this machine only
    python3 tools/web_serve.py --lan           # also reachable from a phone on the LAN
    python3 tools/web_serve.py --port 0        # any free port (printed)

Only files under --dir are served: every path is resolved (symbolic links followed) and must
stay inside the folder, folders are never listed, and a malformed path gets a plain 400. Files
go out with the MIME types WebAssembly needs and no caching, so a rebuilt bundle shows up on
reload. Where tools/web_build.sh left a compressed copy beside a file (<file>.br, <file>.gz), a
browser that accepts that encoding is sent the copy, with the plain file's type.

A phone on the network must not be able to stall it: connections that say nothing are closed
after IDLE_SECONDS, a request must arrive whole within REQUEST_SECONDS, at most
MAX_CONNECTIONS are open at once (more are turned away with a 503), and the listen queue holds
LISTEN_QUEUE connections waiting to be taken.
"""
import argparse
import functools
import http.server
import os
import posixpath
import socket
import sys
import threading
import urllib.parse

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The precompressed copies, best first.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))

IDLE_SECONDS = 20        # a connection silent this long is closed
REQUEST_SECONDS = 30     # the request line and headers must arrive within this
MAX_CONNECTIONS = 64     # open at once; the rest get a 503 and are closed
LISTEN_QUEUE = 128       # connections the kernel holds until they are taken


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


def inside(folder, path):
    """True when `path`, resolved, is `folder` or lies below it (folder is already resolved)."""
    resolved = os.path.realpath(path)
    return resolved == folder or resolved.startswith(folder + os.sep)


class Handler(http.server.SimpleHTTPRequestHandler):
    timeout = IDLE_SECONDS  # each read of the socket; an idle keep-alive connection ends
    request_seconds = REQUEST_SECONDS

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

    def handle_one_request(self):
        # The socket timeout bounds each read; this bounds the whole request, so a client that
        # sends a byte every few seconds cannot hold a thread for ever.
        timer = threading.Timer(self.request_seconds, self.cut_off)
        timer.daemon = True
        self.request_timer = timer
        timer.start()
        try:
            super().handle_one_request()
        finally:
            timer.cancel()

    def cut_off(self):
        try:
            self.connection.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass

    def parse_request(self):
        ok = super().parse_request()
        self.request_timer.cancel()  # the request is in; sending the file may take its time
        return ok

    def bad_path(self):
        """Why the request's path cannot name a file here, or None."""
        raw = urllib.parse.urlsplit(self.path).path
        try:
            path = urllib.parse.unquote(raw, errors="strict")
        except UnicodeDecodeError:
            return "the path is not UTF-8"
        if "\x00" in path:
            return "the path holds a NUL byte"
        if not path.startswith("/"):
            return "the path does not start with /"
        return None

    def translate_path(self, path):
        translated = super().translate_path(path)
        root = self.directory
        # The standard handler drops ".." parts; a symbolic link could still lead out.
        if not inside(root, translated):
            return os.path.join(root, "\x00outside")  # names nothing: a 404
        return translated

    def list_directory(self, path):
        self.send_error(404, "File not found")
        return None

    def send_head(self):
        why = self.bad_path()
        if why:
            self.send_error(400, "Bad request: " + why)
            return None
        plain = self.translate_path(self.path)
        if "\x00" in plain:
            self.send_error(404, "File not found")
            return None
        if os.path.isdir(plain) and urllib.parse.urlsplit(self.path).path.endswith("/") and not \
                os.path.isfile(os.path.join(plain, "index.html")):
            self.send_error(404, "File not found")  # no listings
            return None
        try:
            return self.send_existing(plain)
        except (OSError, ValueError):
            self.send_error(404, "File not found")
            return None

    def send_existing(self, plain):
        if os.path.isdir(plain):
            if not urllib.parse.urlsplit(self.path).path.endswith("/"):
                return super().send_head()  # the redirect to the folder's address
            plain = os.path.join(plain, "index.html")
        if not os.path.isfile(plain):
            # Nothing there, or no regular file (a FIFO would hold the thread at its open).
            self.send_error(404, "File not found")
            return None
        accepted = accepted_encodings(self.headers.get("Accept-Encoding"))
        for coding, suffix in ENCODINGS:
            if coding in accepted and os.path.isfile(plain + suffix) and \
                    inside(self.directory, plain + suffix):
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

    def log_error(self, fmt, *args):
        if not self.server.quiet:
            super().log_error(fmt, *args)

    def log_message(self, fmt, *args):
        if not self.server.quiet:
            super().log_message(fmt, *args)


class Server(http.server.ThreadingHTTPServer):
    """A thread per connection, at most MAX_CONNECTIONS of them; threads never hold up the exit."""

    request_queue_size = LISTEN_QUEUE
    daemon_threads = True
    block_on_close = False

    def __init__(self, *args, max_connections=MAX_CONNECTIONS, **kwargs):
        self.slots = threading.BoundedSemaphore(max_connections)
        self.quiet = False
        super().__init__(*args, **kwargs)

    def process_request(self, request, client_address):
        if not self.slots.acquire(blocking=False):
            try:
                request.settimeout(1)
                request.sendall(b"HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\n"
                                b"Connection: close\r\nRetry-After: 1\r\n\r\n")
            except OSError:
                pass
            self.shutdown_request(request)
            return
        try:
            super().process_request(request, client_address)
        except BaseException:
            self.slots.release()
            raise

    def process_request_thread(self, request, client_address):
        try:
            super().process_request_thread(request, client_address)
        finally:
            self.slots.release()

    def handle_error(self, request, client_address):
        # A client that went away mid-answer is no fault of ours; anything else is printed.
        error = sys.exc_info()[1]
        if isinstance(error, (ConnectionError, TimeoutError, socket.timeout)):
            return
        super().handle_error(request, client_address)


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
    # The limits, for tests that cannot wait out the defaults.
    parser.add_argument("--idle-seconds", type=float, default=IDLE_SECONDS, help=argparse.SUPPRESS)
    parser.add_argument("--request-seconds", type=float, default=REQUEST_SECONDS, help=argparse.SUPPRESS)
    parser.add_argument("--max-connections", type=int, default=MAX_CONNECTIONS, help=argparse.SUPPRESS)
    args = parser.parse_args()

    directory = os.path.realpath(args.dir)
    if not os.path.isfile(os.path.join(directory, "index.html")):
        sys.exit("web_serve: no index.html in %s (run tools/web_build.sh first)" % directory)

    host = "0.0.0.0" if args.lan else "127.0.0.1"
    Handler.timeout = args.idle_seconds
    Handler.request_seconds = args.request_seconds
    handler = functools.partial(Handler, directory=directory)
    server = Server((host, args.port), handler, max_connections=args.max_connections)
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
