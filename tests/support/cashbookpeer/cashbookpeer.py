#!/usr/bin/python3
"""A loopback stand-in of the Cashbook service for the tests.

    cashbookpeer.py <folder> <key>

Serves HTTPS on a free port of 127.0.0.1 with a certificate of a throwaway
CA; writes ca.pem, then port (last) into the folder. Every request needs
"Authorization: Bearer <key>", else status 401.
POST /api/v3/document/pool/osa: answers {"message": "Document successfully
pooled!", "hash": "H-<n>"}; a body containing "HIBAS" is refused with
{"message": "Invalid document", "hash": "X"}.
GET /api/v3/document/pool/log?hash=<hash>: answers {"status": <status>,
"message": "..."}, status from mod.json's "statusz" (default 1).
mod.json in the folder: {"valasz": a body answered as it stands to every
request}. One JSON line per request goes to naplo.jsonl.
"""
import json
import os
import sys
import threading
from urllib.parse import parse_qs, urlsplit

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "peer"))
import tesztca  # noqa: E402

mappa = sys.argv[1]
kulcs = sys.argv[2]
zar = threading.Lock()
allapot = {"sorszam": 0}


def mod():
    try:
        with open(os.path.join(mappa, "mod.json"), encoding="utf-8") as f:
            return json.load(f)
    except FileNotFoundError:
        return {}


def naplo(bejegyzes):
    with zar, open(os.path.join(mappa, "naplo.jsonl"), "a", encoding="utf-8") as f:
        f.write(json.dumps(bejegyzes, ensure_ascii=False) + "\n")


class Kezelo(tesztca.XMLKezelo):
    def valasz(self, statusz, ertek):
        test = (ertek if isinstance(ertek, str) else json.dumps(ertek)).encode()
        self.send_response(statusz)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(test)))
        self.end_headers()
        self.wfile.write(test)

    def kezeles(self, torzs):
        cim = urlsplit(self.path)
        naplo({"metodus": self.command, "ut": cim.path, "lekerdezes": cim.query,
               "auth": self.headers.get("Authorization", ""), "tipus": self.headers.get("Content-Type", ""),
               "torzs": torzs.decode("utf-8", "replace")})
        if self.headers.get("Authorization", "") != "Bearer " + kulcs:
            return self.valasz(401, {"error": "Unauthorized"})
        m = mod()
        if "valasz" in m:
            return self.valasz(200, m["valasz"])
        if self.command == "POST" and cim.path == "/api/v3/document/pool/osa":
            if b"HIBAS" in torzs:
                return self.valasz(200, {"message": "Invalid document", "hash": "X"})
            with zar:
                allapot["sorszam"] += 1
                hash_ = "H-%d" % allapot["sorszam"]
            return self.valasz(200, {"message": "Document successfully pooled!", "hash": hash_})
        if self.command == "GET" and cim.path == "/api/v3/document/pool/log":
            hash_ = parse_qs(cim.query).get("hash", [""])[0]
            return self.valasz(200, {"hash": hash_, "status": m.get("statusz", 1), "message": "ok"})
        return self.valasz(404, {"error": "Not found"})

    def do_POST(self):
        self.kezeles(self.rfile.read(int(self.headers.get("Content-Length", 0))))

    def do_GET(self):
        self.kezeles(b"")


tesztca.kiszolgalas(mappa, Kezelo)
