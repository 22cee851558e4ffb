#!/usr/bin/python3
"""A loopback stand-in of the web shops for the tests.

    webshoppeer.py <folder> <UNAS API key>

Serves HTTPS on a free port of 127.0.0.1 with a certificate of a throwaway
CA. Writes into the folder: ca.pem, then port (written last).

UNAS: POST /shop/<operation> with an XML body, parsed on every request (a
DTD is refused). "login" takes <ApiKey> and answers a new token with its
expiry and permissions; the other five ("getOrder", "setOrder",
"setProduct", "setStock", "getWarehouse") need "Authorization: Bearer" with
the token last handed out, else status 401. Products, orders and
warehouses whose identifier begins with "HIBAS" come back with status
"error" and the shop's error text.
Shoprenter: GET /shoprenter/orders?page=<n> with basic authentication
("shopuser", "shoppass"); GET /rendeles.xml: a plain order XML.
"getOrder" answers the orders of mod.json's "oldalak", keyed by
"<InvoiceStatus>|<LimitStart>" (LimitStart "1" when not sent), else its "*",
else no order. A GET of a path that mod.json names answers its "valasz", or
of its "oldalak" the one of the "page" query item (else its "*"); with
"basic" (the Base64 credential) only to that basic authentication, else
status 401.

mod.json in the folder answers on demand, per operation or "*" for all:
{"statusz": an HTTP status, "valasz": a body answered as it stands,
"kesleltetes": seconds before answering, "eldob": true (no answer),
"lejarat": seconds until the token expires (default 3600), "expire": the
expiry text as it stands, "jogok": the permissions text, "raktarak":
[[id, name], ...]}. One JSON line per request goes to naplo.jsonl.
"""
import base64
import datetime
import json
import os
import sys
import threading
import time
import xml.etree.ElementTree as ET
from urllib.parse import parse_qs, urlsplit
from xml.sax.saxutils import escape

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "peer"))
import tesztca  # noqa: E402

mappa = sys.argv[1]
api_kulcs = sys.argv[2]
allapot = {"token": None, "sorszam": 0}
zar = threading.Lock()
MUVELETEK = ["getOrder", "setOrder", "setProduct", "setStock", "getWarehouse"]
RAKTARAK = [[1, "Fő raktár"], [7, "Bolt_Pest"], [9, "Webraktár"]]


def mod(muvelet):
    try:
        with open(os.path.join(mappa, "mod.json"), encoding="utf-8") as f:
            m = json.load(f)
    except FileNotFoundError:
        return {}
    ered = dict(m.get("*", {}))
    ered.update(m.get(muvelet, {}))
    return ered


def naplo(bejegyzes):
    with zar, open(os.path.join(mappa, "naplo.jsonl"), "a", encoding="utf-8") as f:
        f.write(json.dumps(bejegyzes, ensure_ascii=False) + "\n")


def elemzes(torzs):
    if b"<!DOCTYPE" in torzs.upper():
        raise ValueError("DTD")
    return ET.fromstring(torzs)


def szoveg(elem, nev):
    e = elem.find(nev)
    return (e.text or "").strip() if e is not None else ""


def tetel_valasz(gyoker, tetel, kulcsok, hiba):
    """One line per item of the request, "error" for an identifier beginning with HIBAS."""
    sorok = []
    for t in gyoker.iter(tetel):
        azonositok = {k: szoveg(t, k) for k in kulcsok if t.find(k) is not None}
        rossz = any(v.upper().startswith("HIBAS") for v in azonositok.values())
        sorok.append("<%s>" % tetel)
        sorok += ["<%s>%s</%s>" % (k, escape(v), k) for k, v in azonositok.items()]
        sorok.append("<Action>modify</Action>")
        sorok.append("<Status>%s</Status>" % ("error" if rossz else "ok"))
        if rossz:
            sorok.append("<Error><![CDATA[%s]]></Error>" % hiba(azonositok))
        sorok.append("</%s>" % tetel)
    return sorok


def unas_valasz(muvelet, gyoker, m):
    if muvelet == "login":
        if szoveg(gyoker, "ApiKey") != api_kulcs:
            return 400, "<Error>Invalid api key</Error>"
        with zar:
            allapot["sorszam"] += 1
            allapot["token"] = "token%d" % allapot["sorszam"]
        lejarat = datetime.datetime.now() + datetime.timedelta(seconds=m.get("lejarat", 3600))
        return 200, ("<Login>\n<Token>%s</Token>\n<Expire>%s</Expire>\n<Permissions>%s</Permissions>\n"
                     "<Status>ok</Status>\n</Login>" % (allapot["token"], m.get("expire", lejarat.strftime("%Y.%m.%d %H:%M:%S")),
                                                     m.get("jogok", ",".join(MUVELETEK))))
    if muvelet == "getWarehouse":
        return 200, "<Warehouses>\n%s\n</Warehouses>" % "\n".join(
            "<Warehouse><Id>%s</Id><Name><![CDATA[%s]]></Name></Warehouse>" % (escape(str(i)), n)
            for i, n in m.get("raktarak", RAKTARAK))
    if muvelet == "getOrder":
        kulcs = "%s|%s" % (szoveg(gyoker, "InvoiceStatus"), szoveg(gyoker, "LimitStart") or "1")
        oldalak = m.get("oldalak", {})
        return 200, oldalak.get(kulcs, oldalak.get("*", "<Orders>\n</Orders>"))
    if muvelet == "setOrder":
        sorok = tetel_valasz(gyoker, "Order", ["Key"], lambda _: "No such order key")
        return 200, "<Orders>\n%s\n</Orders>" % "\n".join(sorok)
    sorok = tetel_valasz(gyoker, "Product", ["Id", "Sku"], lambda a: "No such sku" if "Sku" in a else "No such id")
    return 200, "<Products>\n%s\n</Products>" % "\n".join(sorok)


class Kezelo(tesztca.XMLKezelo):
    def do_POST(self):
        ut = urlsplit(self.path).path
        muvelet = ut.rsplit("/", 1)[-1]
        torzs = self.rfile.read(int(self.headers.get("Content-Length", "0")))
        m = mod(muvelet)
        fejlec = self.headers.get("Authorization", "")
        bejegyzes = {"ut": ut, "muvelet": muvelet, "bearer": fejlec[7:] if fejlec.startswith("Bearer ") else "",
                     "tartalomTipus": self.headers.get("Content-Type"), "torzs": torzs.decode("utf-8", "replace")}
        try:
            gyoker = elemzes(torzs)
            bejegyzes["xml"] = True
        except (ET.ParseError, ValueError):
            gyoker = None
            bejegyzes["xml"] = False
        naplo(bejegyzes)
        if m.get("kesleltetes"):
            time.sleep(m["kesleltetes"])
        if m.get("eldob"):
            self.close_connection = True
            return
        if "valasz" in m:
            return self.kuld(m.get("statusz", 200), m["valasz"].encode("utf-8"))
        if not ut.startswith("/shop/") or muvelet not in MUVELETEK + ["login"] or gyoker is None:
            return self.kuld(400, b"<Error>Bad request</Error>")
        if muvelet != "login" and (allapot["token"] is None or bejegyzes["bearer"] != allapot["token"]):
            return self.kuld(401, b"<Error>Invalid token</Error>")
        statusz, valasz = unas_valasz(muvelet, gyoker, m)
        self.kuld(m.get("statusz", statusz), ('<?xml version="1.0" encoding="UTF-8" ?>\n' + valasz).encode("utf-8"))

    def do_GET(self):
        cim = urlsplit(self.path)
        m = mod(cim.path)
        fejlec = self.headers.get("Authorization", "")
        naplo({"ut": cim.path, "lekerdezes": cim.query, "hitelesites": fejlec})
        if m.get("kesleltetes"):
            time.sleep(m["kesleltetes"])
        if "valasz" in m or "oldalak" in m:
            if "basic" in m and fejlec != "Basic " + m["basic"]:
                return self.kuld(401, b"<error>Unauthorized</error>")
            if "oldalak" in m:
                oldal = parse_qs(cim.query).get("page", ["0"])[0]
                test = m["oldalak"].get(oldal, m["oldalak"].get(
                    "*", "<response><items></items><pageCount>0</pageCount></response>"))
            else:
                test = m["valasz"]
            return self.kuld(m.get("statusz", 200), test.encode("utf-8"))
        if cim.path == "/rendeles.xml":
            return self.kuld(200, b'<?xml version="1.0" encoding="UTF-8"?>\n<Orders><Order><Key>R-1</Key>'
                                  b"<Customer>Minta Kft.</Customer><Items><Item><Name>Alma</Name><Qty>2</Qty>"
                                  b"</Item></Items></Order></Orders>")
        if cim.path == "/shoprenter/orders":
            vart = "Basic " + base64.b64encode(b"shopuser:shoppass").decode()
            if self.headers.get("Authorization") != vart:
                return self.kuld(401, b"<error>Unauthorized</error>")
            oldal = int(parse_qs(cim.query).get("page", ["0"])[0])
            tetel = b"" if oldal > 0 else b"<order><id>SR-1</id><customer>Minta Kft.</customer></order>"
            return self.kuld(200, b'<?xml version="1.0" encoding="UTF-8"?>\n<orders page="%d">%s</orders>' % (oldal, tetel))
        self.kuld(404, b"<error>Not found</error>")


if __name__ == "__main__":
    tesztca.kiszolgalas(mappa, Kezelo)
