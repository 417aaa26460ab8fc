"""The certificates that let tools/serve-web.py serve HTTPS to a phone on the same network.

A browser grants a page from another machine a service worker and shared memory only over HTTPS. The
first use makes, with Debian's openssl, a certificate authority of this machine's own and a server
certificate it signs for this machine's names and addresses. A phone trusts the authority once (it is
served at CA_PATH); when the machine's addresses change, a new server certificate is signed by the same
authority and the phone goes on trusting it. Both are kept outside the repository, in the web build's
cache folder, and the keys are readable by their owner only.
"""
import ipaddress
import os
import socket
import subprocess
import tempfile

# Where the server answers with the authority's certificate, for a phone to install.
CA_PATH = "/kerbside-local-ca.crt"
CA_DAYS = 3650
# Browsers refuse server certificates valid for longer than 398 days.
SERVER_DAYS = 397


def folder():
    cache = os.environ.get("KERBSIDE_WEB_CACHE") or os.path.join(os.path.expanduser("~"), ".cache", "kerbside-web")
    return os.path.join(cache, "https")


def machine_names(bind):
    """The names and addresses the server answers at: the loopback ones, this machine's and the bound one."""
    hostname = socket.gethostname()
    names = {"DNS:localhost", f"DNS:{hostname}", f"DNS:{hostname}.local", "IP:127.0.0.1", "IP:::1"}
    addresses = set()
    try:
        addresses.update(info[4][0] for info in socket.getaddrinfo(hostname, None))
    except OSError:
        pass
    try:
        output = subprocess.run(["hostname", "-I"], capture_output=True, text=True, check=False).stdout
        addresses.update(output.split())
    except OSError:
        pass
    if bind not in ("", "0.0.0.0", "::"):
        addresses.add(bind)
    for address in addresses:
        try:
            names.add(f"IP:{ipaddress.ip_address(address.split('%')[0])}")
        except ValueError:
            names.add(f"DNS:{address}")
    return sorted(names)


def openssl(*args):
    result = subprocess.run(["openssl", *args], capture_output=True, text=True, check=False)
    if result.returncode != 0:
        raise RuntimeError(f"openssl {args[0]} failed: {result.stderr.strip()}")
    return result.stdout


def make_authority(where):
    key, certificate = os.path.join(where, "ca.key"), os.path.join(where, "ca.crt")
    if os.path.isfile(key) and os.path.isfile(certificate):
        return key, certificate
    openssl("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", certificate,
            "-days", str(CA_DAYS), "-subj", f"/CN=Kerbside local CA ({socket.gethostname()})",
            "-addext", "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign")
    os.chmod(key, 0o600)
    return key, certificate


def make_server_certificate(where, names, authority):
    key, certificate = os.path.join(where, "server.key"), os.path.join(where, "server.crt")
    names_file = os.path.join(where, "server.names")
    wanted = "\n".join(names) + "\n"
    if os.path.isfile(key) and os.path.isfile(certificate) and os.path.isfile(names_file):
        with open(names_file) as f:
            if set(wanted.split()) <= set(f.read().split()):
                return key, certificate
    ca_key, ca_certificate = authority
    with tempfile.TemporaryDirectory(dir=where) as work:
        request, extensions = os.path.join(work, "server.csr"), os.path.join(work, "server.ext")
        with open(extensions, "w") as f:
            f.write("basicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature,keyEncipherment\n"
                    f"extendedKeyUsage=serverAuth\nsubjectAltName={','.join(names)}\n")
        openssl("req", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", request,
                "-subj", f"/CN=Kerbside on {socket.gethostname()}")
        os.chmod(key, 0o600)
        openssl("x509", "-req", "-in", request, "-CA", ca_certificate, "-CAkey", ca_key, "-set_serial",
                str(int.from_bytes(os.urandom(8), "big")), "-days", str(SERVER_DAYS), "-extfile", extensions,
                "-out", certificate)
    with open(names_file, "w") as f:
        f.write(wanted)
    return key, certificate


def fingerprint(certificate):
    """The SHA-256 fingerprint a phone shows for the certificate, to compare before trusting it."""
    line = openssl("x509", "-in", certificate, "-noout", "-fingerprint", "-sha256").strip()
    return line.split("=", 1)[1]


def certificates(bind):
    """The server's key, its certificate and the authority's certificate, made where missing."""
    where = folder()
    os.makedirs(where, mode=0o700, exist_ok=True)
    authority = make_authority(where)
    key, certificate = make_server_certificate(where, machine_names(bind), authority)
    return key, certificate, authority[1]
