#!/usr/bin/python3
"""SMTP peer on loopback for the mail tests: smtppeer.py <folder> <mode> <name>.

mode: "starttls" (STARTTLS offered), "implicit" (TLS from the first byte),
"plain" (no TLS at all, AUTH offered in clear). name: "jo" gives a server
certificate for 127.0.0.1, "rossz" one for another host. A throwaway CA
signs it; ca.pem is written into the folder, then port. Every message and
every AUTH goes as a JSON line into naplo.jsonl; messages are parsed with
Python's email package.
"""
import email
import email.header
import email.policy
import hashlib
import json
import os
import socket
import ssl
import sys
import threading
import time

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import SMTP, AuthResult
from cryptography import x509

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support", "peer"))
import tesztca  # noqa: E402

mappa, mod, nev = sys.argv[1], sys.argv[2], sys.argv[3]
zar = threading.Lock()


def naplo(bejegyzes):
    with zar, open(os.path.join(mappa, "naplo.jsonl"), "a") as f:
        f.write(json.dumps(bejegyzes, ensure_ascii=False) + "\n")




def fejlec(uzenet, nev):
    ertek = uzenet.get(nev)
    if ertek is None:
        return None
    return str(email.header.make_header(email.header.decode_header(str(ertek))))


def szerkezet(resz):
    if resz.is_multipart():
        return {"tipus": resz.get_content_type(), "reszek": [szerkezet(r) for r in resz.get_payload()]}
    adat = resz.get_payload(decode=True) or b""
    leiras = {"tipus": resz.get_content_type(), "charset": resz.get_content_charset()}
    if resz.get_content_maintype() == "text":
        leiras["szoveg"] = adat.decode(resz.get_content_charset() or "ascii")
    else:
        leiras["fajlnev"] = resz.get_filename()
        leiras["sha256"] = hashlib.sha256(adat).hexdigest()
    return leiras


class Kezelo:
    async def handle_DATA(self, server, session, envelope):
        uzenet = email.message_from_bytes(envelope.content, policy=email.policy.compat32)
        naplo({
            "fajta": "level",
            "tls": mod == "implicit" or session.ssl is not None,
            "felado": envelope.mail_from,
            "cimzettek": envelope.rcpt_tos,
            "fejlecek": {n: fejlec(uzenet, n) for n in
                         ["From", "To", "Cc", "Bcc", "Organization", "Subject", "X-Priority", "Importance",
                          "Disposition-Notification-To", "X-Mailer"]},
            "szerkezet": szerkezet(uzenet),
        })
        return "250 OK"


def hitelesito(server, session, envelope, mechanism, auth_data):
    naplo({"fajta": "auth", "tls": mod == "implicit" or session.ssl is not None, "mechanizmus": mechanism,
           "login": auth_data.login.decode(), "jelszo": auth_data.password.decode()})
    return AuthResult(success=True)


class Vezerlo(Controller):
    def __init__(self, port, kontextus):
        self.kontextus = kontextus
        kw = {}
        if mod == "implicit":
            kw["ssl_context"] = kontextus
        super().__init__(Kezelo(), hostname="127.0.0.1", port=port, **kw)

    def factory(self):
        return SMTP(self.handler, hostname="smtppeer",
                    tls_context=self.kontextus if mod == "starttls" else None,
                    require_starttls=False, auth_require_tls=(mod == "starttls"),
                    authenticator=hitelesito, auth_exclude_mechanism=[])

    def _trigger_server(self):
        # The ready check of the library speaks plain SMTP; a TLS port
        # answers only after the handshake.
        with socket.create_connection((self.hostname, self.port), 1.0) as s:
            if mod == "implicit":
                k = ssl.create_default_context()
                k.check_hostname = False
                k.verify_mode = ssl.CERT_NONE
                with k.wrap_socket(s) as t:
                    t.recv(1024)
            else:
                s.recv(1024)


def main():
    nevek = tesztca.LOOPBACK if nev == "jo" else [x509.DNSName("mas.example")]
    kontextus = tesztca.szerver_kontextus(mappa, "smtppeer", nevek)
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        port = s.getsockname()[1]
    vezerlo = Vezerlo(port, kontextus)
    vezerlo.start()
    ideiglenes = os.path.join(mappa, "port.tmp")
    with open(ideiglenes, "w") as f:
        f.write(str(port))
    os.rename(ideiglenes, os.path.join(mappa, "port"))
    while True:
        time.sleep(3600)


if __name__ == "__main__":
    main()
