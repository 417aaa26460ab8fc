#!/usr/bin/env python3
"""tools/serve-web.py on a small page folder: each request's answer (status, coding, body), for the
compressed copies the build writes beside files and for paths that try to leave the folder; and over
HTTPS, the certificate a phone would trust."""

import http.client
import os
import socket
import ssl
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "tools" / "serve-web.py"

PAGE = {
    "index.html": b"<p>page</p>",
    "game.js": b"plain script",
    "game.js.br": b"brotli script",
    "game.js.gz": b"gzip script",
    "only-gzip.wasm": b"plain wasm",
    "only-gzip.wasm.gz": b"gzip wasm",
    "levels/level1.json": b"{}",
    "edited.js": b"edited script",
    "edited.js.br": b"stale brotli script",
}

# path, Accept-Encoding, status, Content-Encoding, body (None: not compared)
CASES = [
    ("/", None, 200, None, b"<p>page</p>"),
    ("/game.js", None, 200, None, b"plain script"),
    ("/game.js", "gzip, deflate, br", 200, "br", b"brotli script"),
    ("/game.js", "gzip", 200, "gzip", b"gzip script"),
    ("/game.js", "br;q=0, gzip;q=0.5", 200, "gzip", b"gzip script"),
    ("/game.js", "identity", 200, None, b"plain script"),
    ("/only-gzip.wasm", "br, gzip", 200, "gzip", b"gzip wasm"),
    ("/levels/level1.json", "br, gzip", 200, None, b"{}"),
    ("/edited.js", "br", 200, None, b"edited script"),
    ("/levels", None, 404, None, None),
    ("/levels/", None, 404, None, None),
    ("/game.js%00.txt", None, 400, None, None),
    ("/%00", None, 400, None, None),
    ("/../outside/secret.txt", None, 404, None, None),
    ("/secret-link.txt", None, 404, None, None),
    ("/outside-link/secret.txt", None, 404, None, None),
    ("/missing.js", "br", 404, None, None),
]

TYPES = {"/game.js": "text/javascript", "/only-gzip.wasm": "application/wasm"}


class ServeWebTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        base = Path(cls.folder.name)
        page = base / "page"
        for name, data in PAGE.items():
            (page / name).parent.mkdir(parents=True, exist_ok=True)
            (page / name).write_bytes(data)
        # A copy older than its file is left of an earlier build.
        os.utime(page / "edited.js.br", (1, 1))
        (base / "outside").mkdir()
        (base / "outside" / "secret.txt").write_bytes(b"secret")
        (page / "secret-link.txt").symlink_to(base / "outside" / "secret.txt")
        (page / "outside-link").symlink_to(base / "outside")
        cls.server = subprocess.Popen(
            [sys.executable, str(SCRIPT), "--port", "0", "--quiet", "--dir", str(page)],
            stdout=subprocess.PIPE,
            text=True,
        )
        line = cls.server.stdout.readline()
        cls.port = int(line.rsplit(":", 1)[1].strip("/\n"))

    @classmethod
    def tearDownClass(cls):
        cls.server.terminate()
        cls.server.wait()
        cls.folder.cleanup()

    def request(self, path, encoding):
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=10)
        headers = {"Accept-Encoding": encoding} if encoding else {"Accept-Encoding": ""}
        connection.request("GET", path, headers=headers)
        response = connection.getresponse()
        body = response.read()
        connection.close()
        return response, body

    def test_each_request(self):
        for path, encoding, status, coding, body in CASES:
            with self.subTest(path=path, accept=encoding):
                response, data = self.request(path, encoding)
                self.assertEqual(response.status, status)
                self.assertEqual(response.getheader("Content-Encoding"), coding)
                if body is not None:
                    self.assertEqual(data, body)
                if path in TYPES:
                    self.assertEqual(response.getheader("Content-Type"), TYPES[path])
                    self.assertEqual(response.getheader("Vary"), "Accept-Encoding")

    def test_a_file_the_browser_holds_is_not_sent_again(self):
        response, _ = self.request("/game.js", "br")
        since = response.getheader("Last-Modified")
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=10)
        connection.request("GET", "/game.js", headers={"Accept-Encoding": "br", "If-Modified-Since": since})
        self.assertEqual(connection.getresponse().status, 304)
        connection.close()

    def test_the_server_answers_after_a_malformed_path(self):
        self.assertEqual(self.request("/%00", None)[0].status, 400)
        self.assertEqual(self.request("/game.js", None)[0].status, 200)


def start_server(page, *args, env=None):
    server = subprocess.Popen(
        [sys.executable, str(SCRIPT), "--port", "0", "--quiet", "--dir", str(page), *args],
        stdout=subprocess.PIPE,
        text=True,
        env=env,
    )
    line = server.stdout.readline()
    return server, int(line.rsplit(":", 1)[1].strip("/\n"))


def machine_address():
    """An address of this machine other than the loopback, as a phone on its network would use."""
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as probe:
        try:
            probe.connect(("192.0.2.1", 9))
            return probe.getsockname()[0]
        except OSError:
            return None


class ServeWebHttpsTest(unittest.TestCase):
    """A client that trusts only the authority made at first use reaches the page at each of the
    machine's addresses, with the isolation headers; a second start keeps the authority."""

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        base = Path(cls.folder.name)
        (base / "page").mkdir()
        (base / "page" / "index.html").write_bytes(b"<p>page</p>")
        cls.env = {**os.environ, "KERBSIDE_WEB_CACHE": str(base / "cache")}
        cls.authority = base / "cache" / "https" / "ca.crt"
        cls.page = base / "page"
        cls.server, cls.port = start_server(cls.page, "--https", "--bind", "0.0.0.0", env=cls.env)

    @classmethod
    def tearDownClass(cls):
        cls.server.terminate()
        cls.server.wait()
        cls.server.stdout.close()
        cls.folder.cleanup()

    def get(self, host, path):
        context = ssl.create_default_context(cafile=str(self.authority))
        connection = http.client.HTTPSConnection(host, self.port, timeout=10, context=context)
        connection.request("GET", path)
        response = connection.getresponse()
        body = response.read()
        connection.close()
        return response, body

    def test_the_page_at_each_address(self):
        hosts = ["localhost", "127.0.0.1"] + ([machine_address()] if machine_address() else [])
        for host in hosts:
            with self.subTest(host=host):
                response, body = self.get(host, "/")
                self.assertEqual((response.status, body), (200, b"<p>page</p>"))
                self.assertEqual(response.getheader("Cross-Origin-Embedder-Policy"), "require-corp")

    def test_the_authority_is_served_for_a_phone_to_install(self):
        response, body = self.get("localhost", "/kerbside-local-ca.crt")
        self.assertEqual(response.getheader("Content-Type"), "application/x-x509-ca-cert")
        self.assertEqual(body, self.authority.read_bytes())

    def test_plain_http_on_the_https_port_does_not_stop_the_server(self):
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=10)
        with self.assertRaises((http.client.HTTPException, OSError)):
            connection.request("GET", "/")
            connection.getresponse()
        connection.close()
        self.assertEqual(self.get("localhost", "/")[0].status, 200)

    def test_a_second_start_keeps_the_authority_a_phone_trusts(self):
        before = self.authority.read_bytes()
        server, _ = start_server(self.page, "--https", env=self.env)
        server.terminate()
        server.wait()
        server.stdout.close()
        self.assertEqual(self.authority.read_bytes(), before)


if __name__ == "__main__":
    unittest.main()
