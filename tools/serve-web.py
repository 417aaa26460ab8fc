#!/usr/bin/env python3
"""Serves the browser build on this machine, with the headers a page needs for shared memory
(cross-origin isolation: the game's threads), and the types browsers insist on for wasm and the
web-app manifest.

    tools/serve-web.py [--port 8080] [--dir build/web/page] [--bind 127.0.0.1] [--no-isolation]

--no-isolation leaves the isolation headers out, as many hosts do: the page then runs the variant
without threads.
"""
import argparse
import functools
import http.server
import os
import sys


class IsolatedHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
        ".svg": "image/svg+xml",
        ".data": "application/octet-stream",
    }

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


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--bind", default="127.0.0.1")
    parser.add_argument("--dir", default=os.path.join(root, "build", "web", "page"))
    parser.add_argument("--quiet", action="store_true", help="no line per request")
    parser.add_argument("--no-isolation", action="store_true", help="without the cross-origin isolation headers")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.dir, "index.html")):
        sys.exit(f"serve-web: no index.html in {args.dir}; build it with tools/build-web.sh")
    handler = functools.partial(IsolatedHandler, directory=args.dir)
    server = http.server.ThreadingHTTPServer((args.bind, args.port), handler)
    server.quiet = args.quiet
    server.isolated = not args.no_isolation
    print(f"Serving {args.dir} at http://{args.bind}:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
