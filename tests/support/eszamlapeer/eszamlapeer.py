#!/usr/bin/python3
"""A loopback stand-in of the e-invoice service's PDF upload for the tests.

    eszamlapeer.py <folder>

Serves HTTPS on a free port of 127.0.0.1 with a certificate of a throwaway
CA. Writes into the folder: ca.pem, then port (written last). POST
/eszamlaupload.php takes the PDF as the body and adoszam, bizonylatszam,
hash, ev, ho, fileformat and checksum in the query; it recomputes the
hash and the checksum and, when both hold, answers "UPLOADRESULTCODE 300"
with the stored name in targetfile (number + "_HASH" + hash + ".pdf").
mod.json in the folder answers on demand: {"mod": "elutasit" (refuses),
"szemet" (not XML), "entitas" (a DTD with an entity), "hosszu" (a
well-formed answer of about 70 KB), "http" (status 500),
"eldob" (no answer)},
{"kesleltetes": seconds}, {"nev": a stored name to answer with}. One JSON
line per request goes to naplo.jsonl.
"""
import hashlib
import json
import os
import sys
import time
from urllib.parse import parse_qs, urlsplit
from xml.sax.saxutils import escape

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "peer"))
import tesztca  # noqa: E402

mappa = sys.argv[1]


def ellenorzo_osszeg(szoveg):
    osszeg = 0
    for i, c in enumerate(szoveg):
        osszeg = (osszeg * 31 + ord(c) * (i + 1)) % 1000000007
    return str(osszeg)


def mod():
    try:
        with open(os.path.join(mappa, "mod.json"), encoding="utf-8") as f:
            return json.load(f)
    except FileNotFoundError:
        return {}


class Kezelo(tesztca.XMLKezelo):
    def do_POST(self):
        cim = urlsplit(self.path)
        q = {k: v[0] for k, v in parse_qs(cim.query).items()}
        pdf = self.rfile.read(int(self.headers.get("Content-Length", "0")))
        hash_ = hashlib.sha256(pdf).hexdigest().upper()
        bejegyzes = {"ut": cim.path, "parameterek": q, "meret": len(pdf), "tartalomTipus": self.headers.get("Content-Type"),
                     "hash": q.get("hash") == hash_,
                     "ellenorzo": q.get("checksum") == ellenorzo_osszeg(q.get("hash", "") + q.get("bizonylatszam", "") +
                                                                       q.get("adoszam", ""))}
        m = mod()
        with open(os.path.join(mappa, "naplo.jsonl"), "a", encoding="utf-8") as f:
            f.write(json.dumps(bejegyzes, ensure_ascii=False) + "\n")
        if m.get("kesleltetes"):
            time.sleep(m["kesleltetes"])
        if m.get("mod") == "eldob":
            self.close_connection = True
            return
        if m.get("mod") == "http":
            return self.kuld(500, b"<html>hiba</html>")
        if m.get("mod") == "szemet":
            return self.kuld(200, b"UPLOADRESULTCODE 300 <targetfile>x.pdf</target")
        if m.get("mod") == "entitas":
            return self.kuld(200, b"<?xml version=\"1.0\"?><!DOCTYPE feltoltes [<!ENTITY n \"E_1_HASHABC.pdf\">]><feltoltes>"
                                  b"<eredmeny>UPLOADRESULTCODE 300</eredmeny><targetfile>&n;</targetfile></feltoltes>")
        if m.get("mod") == "hosszu":
            return self.kuld(200, b"<?xml version=\"1.0\"?><feltoltes><eredmeny>UPLOADRESULTCODE 300</eredmeny>"
                                  b"<targetfile>x.pdf</targetfile><megjegyzes>" + b"a" * 70000 +
                                  b"</megjegyzes></feltoltes>")
        jo = cim.path == "/eszamlaupload.php" and bejegyzes["hash"] and bejegyzes["ellenorzo"] and m.get("mod") != "elutasit"
        if not jo:
            return self.kuld(200, b"<?xml version=\"1.0\"?><feltoltes><eredmeny>UPLOADRESULTCODE 400</eredmeny></feltoltes>")
        nev = m.get("nev", q.get("bizonylatszam", "") + "_HASH" + hash_ + ".pdf")
        self.kuld(200, ("<?xml version=\"1.0\"?><feltoltes><eredmeny>UPLOADRESULTCODE 300</eredmeny>"
                        "<targetfile>%s</targetfile></feltoltes>" % escape(nev)).encode("utf-8"))


if __name__ == "__main__":
    tesztca.kiszolgalas(mappa, Kezelo)
