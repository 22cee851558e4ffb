"""Throwaway CA and server certificate of the loopback peers."""
import datetime
import ipaddress
import os
import ssl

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
