"""Throwaway CA and server certificate of the loopback peers."""
import datetime
import ipaddress
import os
import ssl
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

from cryptography import x509
from cryptography.hazmat.primitives import hashes, serialization
from cryptography.hazmat.primitives.asymmetric import ec
from cryptography.x509.oid import NameOID

LOOPBACK = [x509.DNSName("localhost"), x509.IPAddress(ipaddress.ip_address("127.0.0.1"))]


def szerver_kontextus(mappa, cimke, nevek=LOOPBACK):
    """Writes ca.pem into the folder and returns a TLS server context whose
    certificate, signed by that CA, holds the given subject alternative names."""
    ca_kulcs = ec.generate_private_key(ec.SECP256R1())
    ca_nev = x509.Name([x509.NameAttribute(NameOID.COMMON_NAME, cimke + " throwaway CA")])
    most = datetime.datetime.utcnow()
    ervenyesseg = dict(not_valid_before=most - datetime.timedelta(days=1),
                       not_valid_after=most + datetime.timedelta(days=2))
    ca = (x509.CertificateBuilder(**ervenyesseg).subject_name(ca_nev).issuer_name(ca_nev)
          .public_key(ca_kulcs.public_key()).serial_number(x509.random_serial_number())
          .add_extension(x509.BasicConstraints(ca=True, path_length=None), critical=True)
          .sign(ca_kulcs, hashes.SHA256()))
    kulcs = ec.generate_private_key(ec.SECP256R1())
    tanusitvany = (x509.CertificateBuilder(**ervenyesseg)
                   .subject_name(x509.Name([x509.NameAttribute(NameOID.COMMON_NAME, cimke)]))
                   .issuer_name(ca_nev).public_key(kulcs.public_key()).serial_number(x509.random_serial_number())
                   .add_extension(x509.SubjectAlternativeName(nevek), critical=False)
                   .sign(ca_kulcs, hashes.SHA256()))
    with open(os.path.join(mappa, "ca.pem"), "wb") as f:
        f.write(ca.public_bytes(serialization.Encoding.PEM))
    lanc = os.path.join(mappa, "szerver.pem")
    with open(lanc, "wb") as f:
        f.write(kulcs.private_bytes(serialization.Encoding.PEM, serialization.PrivateFormat.PKCS8,
                                    serialization.NoEncryption()))
        f.write(tanusitvany.public_bytes(serialization.Encoding.PEM))
    kontextus = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    kontextus.load_cert_chain(lanc)
    return kontextus


def kiszolgalas(mappa, kezelo, cimke="127.0.0.1"):
    """Serves HTTPS with the request handler on a free port of 127.0.0.1 for
    ever: writes ca.pem into the folder, then port (the port number, last)."""
    kontextus = szerver_kontextus(mappa, cimke)
    szerver = ThreadingHTTPServer(("127.0.0.1", 0), kezelo)
    szerver.daemon_threads = True
    szerver.socket = kontextus.wrap_socket(szerver.socket, server_side=True)
    ideiglenes = os.path.join(mappa, "port.tmp")
    with open(ideiglenes, "w") as f:
        f.write(str(szerver.server_address[1]))
    os.rename(ideiglenes, os.path.join(mappa, "port"))
    szerver.serve_forever()


class XMLKezelo(BaseHTTPRequestHandler):
    """A request handler of the peers: HTTP/1.1, no request log, XML answers."""
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def kuld(self, statusz, test):
        self.send_response(statusz)
        self.send_header("Content-Type", "application/xml;charset=UTF-8")
        self.send_header("Content-Length", str(len(test)))
        self.end_headers()
        self.wfile.write(test)
