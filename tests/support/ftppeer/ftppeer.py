"""Loopback FTP server of the web-shop download tests (pyftpdlib).

ftppeer.py <folder> <user> <password> [<permissions>]
Serves <folder>/root to that login (read-only unless pyftpdlib permissions
such as "elradfmw" are given) on a free port of 127.0.0.1;
the port goes to <folder>/port once the server listens, every login attempt
to naplo.jsonl. The server ends with the test program that started it.
"""
import json
import logging
import os
import sys
import threading
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

mappa, felhasznalo, jelszo = sys.argv[1:4]
jogok = sys.argv[4] if len(sys.argv) > 4 else "elr"
gyoker = os.path.join(mappa, "root")
os.makedirs(gyoker, exist_ok=True)
logging.disable(logging.CRITICAL)


def naplo(sor):
    with open(os.path.join(mappa, "naplo.jsonl"), "a", encoding="utf-8") as f:
        f.write(json.dumps(sor, ensure_ascii=False) + "\n")


class Kezelo(FTPHandler):
    def on_login(self, username):
        naplo({"felhasznalo": username, "sikeres": True})

    def on_login_failed(self, username, password):
        naplo({"felhasznalo": username, "sikeres": False})


def szulo_figyelese(szulo):
    while os.getppid() == szulo:
        time.sleep(0.5)
    os._exit(0)


azonositas = DummyAuthorizer()
azonositas.add_user(felhasznalo, jelszo, gyoker, perm=jogok)
Kezelo.authorizer = azonositas
Kezelo.passive_ports = None
szerver = FTPServer(("127.0.0.1", 0), Kezelo)
port = szerver.socket.getsockname()[1]
threading.Thread(target=szulo_figyelese, args=(os.getppid(),), daemon=True).start()
with open(os.path.join(mappa, "port.tmp"), "w") as f:
    f.write(str(port))
os.replace(os.path.join(mappa, "port.tmp"), os.path.join(mappa, "port"))
szerver.serve_forever()
