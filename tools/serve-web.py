#!/usr/bin/env python3
"""Serves the browser build on this machine, with the headers a page needs for shared memory
(cross-origin isolation: the game's threads), and the types browsers insist on for wasm and the
web-app manifest.

    tools/serve-web.py [--port 8080] [--dir build/web/page] [--bind 127.0.0.1] [--no-isolation] [--https]

--no-isolation leaves the isolation headers out, as many hosts do: the page then runs the variant
without threads. A file with a brotli (.br) or gzip (.gz) copy beside it, as the build writes them,
is answered with the copy the browser accepts. Only files inside the page folder are served: a path
that resolves outside it (through .., or a symbolic link) is not found, and a malformed one is
refused.

--https serves HTTPS, which a phone on the same network (--bind 0.0.0.0) needs for the service worker
and shared memory: over plain HTTP a browser grants them only to this machine's own pages. The
certificate is made at first use (tools/local_https.py); the authority a phone must trust once is
served at /kerbside-local-ca.crt (docs/web.md says how to install it).
"""
import argparse
import email.utils
import functools
import http
import http.server
import ipaddress
import os
import ssl
import sys

import local_https

# The build's compressed copies, best first: brotli is about a quarter smaller than gzip on the game.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def accepted_encodings(header):
    """The content codings an Accept-Encoding header allows (q=0 refuses one)."""
    accepted = set()
    for item in (header or "").split(","):
        name, _, parameters = item.strip().partition(";")
        quality = parameters.strip()
        if quality.startswith("q="):
            try:
                if float(quality[2:]) <= 0:
                    continue
            except ValueError:
                continue
        if name:
            accepted.add(name.strip().lower())
    return accepted


class IsolatedHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
        ".svg": "image/svg+xml",
        ".data": "application/octet-stream",
    }

    def send_head(self):
        if self.server.authority and self.path.split("?", 1)[0] == local_https.CA_PATH:
            return self.send_authority()
        path = self.translate_path(self.path)
        if "\0" in path:
            self.send_error(http.HTTPStatus.BAD_REQUEST, "Malformed path")
            return None
        if not self.inside_page(path):
            self.send_error(http.HTTPStatus.NOT_FOUND, "File not found")
            return None
        if os.path.isdir(path):
            if not os.path.isfile(os.path.join(path, "index.html")):
                # A folder without a page is not listed: its names are nobody's business.
                self.send_error(http.HTTPStatus.NOT_FOUND, "File not found")
                return None
            if not self.path.split("?", 1)[0].endswith("/"):
                return super().send_head()
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            self.send_error(http.HTTPStatus.NOT_FOUND, "File not found")
            return None
        return self.send_file(path)

    def inside_page(self, path):
        page = os.path.realpath(self.directory)
        return os.path.commonpath([page, os.path.realpath(path)]) == page

    # A copy older than its file is left of an earlier build (or a hand edit) and would serve stale bytes.
    def current_copy(self, copy, path):
        return os.path.isfile(copy) and self.inside_page(copy) and os.path.getmtime(copy) >= os.path.getmtime(path)

    # The file, or the compressed copy beside it that the browser accepts, with the original's type.
    def send_file(self, path):
        copies = [(name, path + suffix) for name, suffix in ENCODINGS]
        copies = [(name, copy) for name, copy in copies if self.current_copy(copy, path)]
        accepted = accepted_encodings(self.headers.get("Accept-Encoding"))
        encoding, served = next(((name, copy) for name, copy in copies if name in accepted), (None, path))
        modified = int(os.path.getmtime(path))
        if self.unchanged_since(modified):
            self.send_response(http.HTTPStatus.NOT_MODIFIED)
            self.end_headers()
            return None
        try:
            f = open(served, "rb")
        except OSError:
            self.send_error(http.HTTPStatus.NOT_FOUND, "File not found")
            return None
        self.send_response(http.HTTPStatus.OK)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
        self.send_header("Last-Modified", self.date_time_string(modified))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        if copies:
            # Caches between here and the browser must keep each coding apart.
            self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        return f

    # The certificate a phone installs, with the type that makes it offer to.
    def send_authority(self):
        f = open(self.server.authority, "rb")
        self.send_response(http.HTTPStatus.OK)
        self.send_header("Content-Type", "application/x-x509-ca-cert")
        self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
        self.end_headers()
        return f

    # The browser revalidates each file (no-cache); what it already holds is not sent again.
    def unchanged_since(self, modified):
        since = self.headers.get("If-Modified-Since")
        if not since or "If-None-Match" in self.headers:
            return False
        try:
            return email.utils.parsedate_to_datetime(since).timestamp() >= modified
        except (TypeError, ValueError, IndexError, OverflowError):
            return False

    def end_headers(self):
        if self.server.isolated:
            self.send_header("Cross-Origin-Opener-Policy", "same-origin")
            self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
            self.send_header("Cross-Origin-Resource-Policy", "same-origin")
        # The service worker decides what is kept; the browser's own cache must not pin a stale build.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        if not self.server.quiet:
            super().log_message(format, *args)


class PageServer(http.server.ThreadingHTTPServer):
    # A client that does not speak TLS to the HTTPS port (an http:// address typed on a phone) is
    # one line, not a traceback.
    def handle_error(self, request, client_address):
        error = sys.exc_info()[1]
        if not isinstance(error, ssl.SSLError):
            super().handle_error(request, client_address)
        elif not self.quiet:
            print(f"{client_address[0]}: no TLS handshake ({error.reason}); the address is https://", file=sys.stderr)


def bracketed(address):
    return f"[{address}]" if ":" in address else address


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--bind", default="127.0.0.1")
    parser.add_argument("--dir", default=os.path.join(root, "build", "web", "page"))
    parser.add_argument("--quiet", action="store_true", help="no line per request")
    parser.add_argument("--no-isolation", action="store_true", help="without the cross-origin isolation headers")
    parser.add_argument("--https", action="store_true", help="HTTPS, with a certificate made at first use")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.dir, "index.html")):
        sys.exit(f"serve-web: no index.html in {args.dir}; build it with tools/build-web.sh")
    handler = functools.partial(IsolatedHandler, directory=args.dir)
    server = PageServer((args.bind, args.port), handler)
    server.quiet = args.quiet
    server.isolated = not args.no_isolation
    server.authority = None
    scheme = "http"
    if args.https:
        scheme = "https"
        try:
            key, certificate, server.authority = local_https.certificates(args.bind)
        except (OSError, RuntimeError) as error:
            sys.exit(f"serve-web: cannot make the HTTPS certificate: {error}")
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(certificate, key)
        # The handshake is left to each request's thread, so that a slow client holds up no other.
        server.socket = context.wrap_socket(server.socket, server_side=True, do_handshake_on_connect=False)
    port = server.server_address[1]
    print(f"Serving {args.dir} at {scheme}://{args.bind}:{port}/", flush=True)
    if args.https:
        print(f"Trust {server.authority} once on each phone (SHA-256 {local_https.fingerprint(server.authority)});"
              f" it is served at {local_https.CA_PATH}", flush=True)
    if args.bind in ("0.0.0.0", "::"):
        for name in local_https.machine_names(args.bind):
            if name.startswith("IP:") and not ipaddress.ip_address(name[3:]).is_loopback:
                print(f"  from another device: {scheme}://{bracketed(name[3:])}:{port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
