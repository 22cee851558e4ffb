#!/usr/bin/python3
"""A loopback stand-in of the online invoice interface 3.0 for the tests.

    navpeer.py <folder> <xsd folder>

Serves HTTPS on a free port of 127.0.0.1 with a certificate of a throwaway
CA. Writes into the folder: ca.pem (the CA to trust), then port (the port
number, written last). It reads from the folder at every request:
  felhasznalok.json  [{"login", "jelszo", "alairo", "csere", "adoszam"}]
  mod.json           answers on demand by operation name (or "*"):
                     {"hiba": errorCode (with "hibaStatusz": its HTTP
                      status, default 400), "http": status with a body that has
                      no funcCode, "torott": broken XML, "kesleltetes": seconds
                      (before the request is processed), "eldob": keep but
                      drop the answer, "statusz": invoice status, "uzenetek":
                      [[resultCode, errorCode, message]], "fajl": a file
                      whose bytes are the answer, "meret": an answer of that
                      many bytes}; for manageInvoice "kotegben": n, the
                     report lands in a transaction after n invoices of
                     another program (all aborted); for queryInvoiceData
                     "ures": no invoice found (not processed yet); for
                     queryTransactionList "lapmeret": transactions a page
                     (default 100)
  adozok.json        {"<tax number>": {taxpayer fields}}; instead of the
                     fields "nincs" (an answer without validity: unknown)
                     or "leallt" (the endpoint is currently down)
  kivonat.json       [{digest fields}], answered two a page
  zavar.json         {"eldobas": n, "idotullepes": m, "kesleltetes": seconds}:
                     of all requests counted together, every m-th is held
                     for the delay (the caller gives up meanwhile) and every
                     other n-th dropped, both without an answer; both are
                     processed
  bejovok.json       {"<invoice number>": {"fajl": invoice data file or
                      "xml": its text, "verzio": originalRequestVersion,
                      "tomoritett": gzip it}}, the INBOUND invoice data
                     (other numbers are looked up among the reported ones)
and appends one JSON line per request to naplo.jsonl: the operation, the
client's port (one per connection) and what the checks found, and one per
transaction taken. A second annulment of an invoice whose annulment stands
is aborted, as the authority does. The transaction list
answers the transactions taken inside the request's insDate window, page by
page; queryInvoiceData and queryTransactionStatus answer every invoice of a
transaction by its index, the former with the e-invoice hash the report
carried. Every request is checked against invoiceApi.xsd, its
password hash and its signature recomputed (with the invoice hash for the
manage operations), its exchange token checked; invoice data and annulments
against invoiceData.xsd and invoiceAnnulment.xsd.
"""
import base64
import datetime
import gzip
import hashlib
import json
import os
import sys
import threading
import time
import uuid

from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes
from cryptography.hazmat.primitives import padding
from lxml import etree

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "peer"))
import tesztca  # noqa: E402

API = "http://schemas.nav.gov.hu/OSA/3.0/api"
COMMON = "http://schemas.nav.gov.hu/NTCA/1.0/common"
NS = {"a": API, "c": COMMON}

mappa, xsd = sys.argv[1], sys.argv[2]
sema_api = etree.XMLSchema(etree.parse(os.path.join(xsd, "invoiceApi.xsd")))
sema_adat = etree.XMLSchema(etree.parse(os.path.join(xsd, "invoiceData.xsd")))
sema_ervenytelenites = etree.XMLSchema(etree.parse(os.path.join(xsd, "invoiceAnnulment.xsd")))
zar = threading.Lock()
tokenek = {}
tranzakciok = []
keresek_szama = [0]


def olvas(nev, alap):
    try:
        with open(os.path.join(mappa, nev), encoding="utf-8") as f:
            return json.load(f)
    except FileNotFoundError:
        return alap


def naplo(bejegyzes):
    with zar, open(os.path.join(mappa, "naplo.jsonl"), "a", encoding="utf-8") as f:
        f.write(json.dumps(bejegyzes, ensure_ascii=False) + "\n")


def nagy_hex(adat, algoritmus):
    return hashlib.new(algoritmus, adat.encode("utf-8")).hexdigest().upper()


def elem(szulo, nev, szoveg=None, ns=API):
    e = etree.SubElement(szulo, "{%s}%s" % (ns, nev))
    if szoveg is not None:
        e.text = str(szoveg)
    return e


def valasz(gyoker_nev, keres_id, func="OK", hibakod=None, uzenet=None):
    gyoker = etree.Element("{%s}%s" % (API, gyoker_nev), nsmap={"ns2": API, "ns3": COMMON})
    fej = elem(gyoker, "header", ns=COMMON)
    elem(fej, "requestId", keres_id, COMMON)
    elem(fej, "timestamp", datetime.datetime.utcnow().strftime("%Y-%m-%dT%H:%M:%S.000Z"), COMMON)
    elem(fej, "requestVersion", "3.0", COMMON)
    elem(fej, "headerVersion", "1.0", COMMON)
    eredmeny = elem(gyoker, "result", ns=COMMON)
    elem(eredmeny, "funcCode", func, COMMON)
    if hibakod:
        elem(eredmeny, "errorCode", hibakod, COMMON)
    if uzenet:
        elem(eredmeny, "message", uzenet, COMMON)
    return gyoker


def token_titkositas(token, kulcs):
    pad = padding.PKCS7(128).padder()
    nyilt = pad.update(token.encode("ascii")) + pad.finalize()
    titkosito = Cipher(algorithms.AES(kulcs.encode("utf-8")), modes.ECB()).encryptor()
    return base64.b64encode(titkosito.update(nyilt) + titkosito.finalize()).decode("ascii")


def szamla_ellenorzes(sema, adat_b64):
    try:
        return sema.validate(etree.fromstring(base64.b64decode(adat_b64)))
    except (etree.XMLSyntaxError, ValueError):
        return False


def szamlaszam(adat_b64):
    """The invoice number of an invoice data document, or the reference of an annulment."""
    try:
        gyoker = etree.fromstring(base64.b64decode(adat_b64))
    except (etree.XMLSyntaxError, ValueError):
        return None
    for e in gyoker.iter():
        if etree.QName(e).localname in ("invoiceNumber", "annulmentReference"):
            return e.text
    return None


def idegen_szamla(adat_b64, szam, sorszam):
    """Another program's invoice: the data with another invoice number."""
    adat = base64.b64decode(adat_b64).replace(("<invoiceNumber>%s</invoiceNumber>" % szam).encode("utf-8"),
                                             ("<invoiceNumber>IDEGEN-%d</invoiceNumber>" % sorszam).encode("utf-8"))
    return base64.b64encode(adat).decode("ascii")


class Kezelo(tesztca.XMLKezelo):
    # TCP_NODELAY: the answer's header and body go in two writes, and the
    # second one waited for the client's delayed acknowledgement (about
    # 40 ms a request on a kept connection).
    disable_nagle_algorithm = True

    def kuld_xml(self, gyoker, statusz=200):
        self.kuld(statusz, etree.tostring(gyoker, xml_declaration=True, encoding="UTF-8"))

    def do_POST(self):
        muvelet = self.path.rsplit("/", 1)[-1]
        test = self.rfile.read(int(self.headers.get("Content-Length", "0")))
        mod = olvas("mod.json", {})
        mod = mod.get(muvelet, mod.get("*", {}))
        bejegyzes = {"muvelet": muvelet, "tartalomTipus": self.headers.get("Content-Type", ""),
                     "kapcsolat": self.client_address[1]}
        try:
            keres = etree.fromstring(test)
        except etree.XMLSyntaxError as e:
            bejegyzes["sema"] = False
            bejegyzes["semaHiba"] = str(e)
            naplo(bejegyzes)
            return self.kuld_xml(valasz("GeneralErrorResponse", "", "ERROR", "INVALID_REQUEST"), 400)
        bejegyzes["sema"] = sema_api.validate(keres)
        if not bejegyzes["sema"]:
            bejegyzes["semaHiba"] = str(sema_api.error_log.last_error)
        keres_id = keres.findtext("c:header/c:requestId", "", NS)
        bejegyzes["requestId"] = keres_id
        hibakod = self.ellenorzes(muvelet, keres, bejegyzes)
        naplo(bejegyzes)
        if mod.get("kesleltetes"):
            time.sleep(mod["kesleltetes"])
        if hibakod or mod.get("hiba"):
            return self.kuld_xml(valasz("GeneralErrorResponse", keres_id, "ERROR", mod.get("hiba") or hibakod,
                                        "hiba"), mod.get("hibaStatusz", 400) if mod.get("hiba") else 400)
        if mod.get("http"):
            return self.kuld(mod["http"], b"<html><body>Service Unavailable</body></html>")
        if mod.get("torott"):
            return self.kuld(200, b"<?xml version=\"1.0\"?><ns2:TokenExchangeResponse xmlns:ns2=\"" +
                             API.encode() + b"\"><ns2:encodedExchangeToken>abc</ns2:encoded")
        if mod.get("fajl"):
            with open(mod["fajl"], "rb") as f:
                return self.kuld(200, f.read())
        if mod.get("meret"):
            return self.kuld(200, b"<a>" + b"x" * mod["meret"] + b"</a>")
        gyoker = getattr(self, "valasz_" + muvelet)(keres, keres_id, mod)
        zavar = olvas("zavar.json", {})
        with zar:
            keresek_szama[0] += 1
            sorszam = keresek_szama[0]
        idotullepes = zavar.get("idotullepes") and sorszam % zavar["idotullepes"] == 0
        if idotullepes:
            time.sleep(zavar.get("kesleltetes", 3))
        if idotullepes or (zavar.get("eldobas") and sorszam % zavar["eldobas"] == 0):
            self.close_connection = True
            return
        if mod.get("eldob"):
            self.close_connection = True
            return
        self.kuld_xml(gyoker)

    def ellenorzes(self, muvelet, keres, bejegyzes):
        if not bejegyzes["sema"]:
            return "INVALID_REQUEST"
        felhasznalo = keres.find("c:user", NS)
        login = felhasznalo.findtext("c:login", "", NS)
        f = next((f for f in olvas("felhasznalok.json", []) if f["login"] == login), None)
        jelszo_hash = felhasznalo.findtext("c:passwordHash", "", NS)
        bejegyzes["jelszo"] = f is not None and jelszo_hash == nagy_hex(f["jelszo"], "sha512")
        if not bejegyzes["jelszo"]:
            return "INVALID_SECURITY_USER"
        if felhasznalo.findtext("c:taxNumber", "", NS) != f["adoszam"][:8]:
            return "INVALID_USER_RELATION"
        ido = keres.findtext("c:header/c:timestamp", "", NS)
        szamjegyek = "".join(c for c in ido if c.isdigit())[:14]
        szamla_resz = ""
        for muv, adat in (("a:invoiceOperations/a:invoiceOperation/a:invoiceOperation",
                           "a:invoiceOperations/a:invoiceOperation/a:invoiceData"),
                          ("a:annulmentOperations/a:annulmentOperation/a:annulmentOperation",
                           "a:annulmentOperations/a:annulmentOperation/a:invoiceAnnulment")):
            if keres.find(adat, NS) is not None:
                szamla_resz = nagy_hex(keres.findtext(muv, "", NS) + keres.findtext(adat, "", NS), "sha3_512")
        vart = nagy_hex(bejegyzes["requestId"] + szamjegyek + f["alairo"] + szamla_resz, "sha3_512")
        bejegyzes["alairas"] = felhasznalo.findtext("c:requestSignature", "", NS) == vart
        if not bejegyzes["alairas"]:
            return "INVALID_REQUEST_SIGNATURE"
        if muvelet in ("manageInvoice", "manageAnnulment"):
            bejegyzes["token"] = tokenek.get(keres.findtext("a:exchangeToken", "", NS)) == login
            if not bejegyzes["token"]:
                return "INVALID_EXCHANGE_TOKEN"
        self.felhasznalo = f
        return None

    def valasz_tokenExchange(self, keres, keres_id, mod):
        token = str(uuid.uuid4()) + "-" + uuid.uuid4().hex[:3]
        tokenek[token] = self.felhasznalo["login"]
        gyoker = valasz("TokenExchangeResponse", keres_id)
        elem(gyoker, "encodedExchangeToken", token_titkositas(token, self.felhasznalo["csere"]))
        return gyoker

    def tranzakcio(self, keres, muvelet_nev, adat_nev, sema, mod):
        """Takes the report (of the invoice or annulment operation named) as one
        transaction; its invoices are those of "kotegben", then this one."""
        ut = "a:%ss/a:%s/a:" % (muvelet_nev, muvelet_nev)
        adat = keres.findtext(ut + adat_nev, "", NS)
        muvelet = keres.findtext(ut + muvelet_nev, "", NS)
        hash_ = keres.findtext(ut + "electronicInvoiceHash", None, NS)
        szam = szamlaszam(adat)
        sajat = {"adat": adat, "muvelet": muvelet, "jo": szamla_ellenorzes(sema, adat), "hash": hash_, "idegen": False}
        idegenek = [{"adat": idegen_szamla(adat, szam, i), "muvelet": muvelet, "jo": False, "hash": None, "idegen": True}
                    for i in range(1, mod.get("kotegben", 0) + 1)]
        ervenytelenites = muvelet_nev == "annulmentOperation"
        with zar:
            if ervenytelenites and any(t["ervenytelenites"] and sz["jo"] and szamlaszam(sz["adat"]) == szam
                                       for t in tranzakciok for sz in t["szamlak"]):
                sajat["jo"] = False
                sajat["hiba"] = ["ERROR", "ANNULMENT_ALREADY_EXISTS",
                                 "A számlára már érkezett technikai érvénytelenítés"]
            azonosito = "T%015d" % (len(tranzakciok) + 1)
            tranzakciok.append({"id": azonosito, "szamlak": idegenek + [sajat], "ido": datetime.datetime.utcnow(),
                                "ervenytelenites": ervenytelenites})
        naplo({"tranzakcio": azonosito, "adatSema": sajat["jo"], "operacio": muvelet, "szamlaszam": szam,
               "hash": hash_})
        return azonosito

    def valasz_manageInvoice(self, keres, keres_id, mod):
        gyoker = valasz("ManageInvoiceResponse", keres_id)
        elem(gyoker, "transactionId", self.tranzakcio(keres, "invoiceOperation", "invoiceData", sema_adat, mod))
        return gyoker

    def valasz_manageAnnulment(self, keres, keres_id, mod):
        gyoker = valasz("ManageAnnulmentResponse", keres_id)
        elem(gyoker, "transactionId",
             self.tranzakcio(keres, "annulmentOperation", "invoiceAnnulment", sema_ervenytelenites, mod))
        return gyoker

    def valasz_queryTransactionStatus(self, keres, keres_id, mod):
        azonosito = keres.findtext("a:transactionId", "", NS)
        t = next((t for t in tranzakciok if t["id"] == azonosito), None)
        gyoker = valasz("QueryTransactionStatusResponse", keres_id)
        if t is None:
            return gyoker
        eredmenyek = elem(gyoker, "processingResults")
        for index, sz in enumerate(t["szamlak"], 1):
            self.feldolgozasi_eredmeny(elem(eredmenyek, "processingResult"), index, sz, keres, mod)
        elem(eredmenyek, "originalRequestVersion", "3.0")
        return gyoker

    @staticmethod
    def feldolgozasi_eredmeny(eredmeny, index, sz, keres, mod):
        elem(eredmeny, "index", index)
        elem(eredmeny, "invoiceStatus", "ABORTED" if sz["idegen"] else mod.get("statusz", "DONE" if sz["jo"] else "ABORTED"))
        if sz.get("hiba"):
            u = elem(eredmeny, "businessValidationMessages")
            for nev, ertek in zip(("validationResultCode", "validationErrorCode", "message"), sz["hiba"]):
                elem(u, nev, ertek)
        elif not sz["jo"]:
            u = elem(eredmeny, "technicalValidationMessages")
            elem(u, "validationResultCode", "ERROR", COMMON)
            elem(u, "validationErrorCode", "SCHEMA_VIOLATION", COMMON)
            elem(u, "message", "A számla adat nem felel meg a sémának", COMMON)
        for kod, hibakod, szoveg in [] if sz["idegen"] else mod.get("uzenetek", []):
            u = elem(eredmeny, "businessValidationMessages")
            elem(u, "validationResultCode", kod)
            elem(u, "validationErrorCode", hibakod)
            elem(u, "message", szoveg)
        elem(eredmeny, "compressedContentIndicator", "false")
        if keres.findtext("a:returnOriginalRequest", "", NS) == "true":
            elem(eredmeny, "originalRequest", sz["adat"])

    def valasz_queryTaxpayer(self, keres, keres_id, mod):
        adoszam = keres.findtext("a:taxNumber", "", NS)
        adozo = olvas("adozok.json", {}).get(adoszam)
        if adozo == "leallt":
            return valasz("QueryTaxpayerResponse", keres_id, uzenet="The endpoint is currently down")
        gyoker = valasz("QueryTaxpayerResponse", keres_id)
        elem(gyoker, "infoDate", "2026-01-01T00:00:00.000Z")
        if adozo == "nincs":
            return gyoker
        elem(gyoker, "taxpayerValidity", "true" if adozo else "false")
        if adozo:
            adatok = elem(gyoker, "taxpayerData")
            for nev in ("taxpayerName", "taxpayerShortName", "incorporation", "vatCode", "countyCode"):
                if nev in adozo:
                    elem(adatok, nev, adozo[nev])
            lista = elem(adatok, "taxpayerAddressList")
            for cim in adozo.get("cimek", []):
                tetel = elem(lista, "taxpayerAddressItem")
                elem(tetel, "taxpayerAddressType", cim.get("tipus", "HQ"))
                c = elem(tetel, "taxpayerAddress")
                for nev, ertek in cim.items():
                    if nev != "tipus":
                        elem(c, nev, ertek)
        return gyoker

    def valasz_queryInvoiceDigest(self, keres, keres_id, mod):
        oldal = int(keres.findtext("a:page", "1", NS))
        kivonat = olvas("kivonat.json", [])
        oldalak = (len(kivonat) + 1) // 2
        gyoker = valasz("QueryInvoiceDigestResponse", keres_id)
        eredmeny = elem(gyoker, "invoiceDigestResult")
        elem(eredmeny, "currentPage", oldal)
        elem(eredmeny, "availablePage", oldalak)
        for sor in kivonat[(oldal - 1) * 2:oldal * 2]:
            d = elem(eredmeny, "invoiceDigest")
            for nev, ertek in sor.items():
                elem(d, nev, ertek)
        return gyoker

    def valasz_queryInvoiceData(self, keres, keres_id, mod):
        szam = keres.findtext("a:invoiceNumberQuery/a:invoiceNumber", "", NS)
        gyoker = valasz("QueryInvoiceDataResponse", keres_id)
        bejovo = olvas("bejovok.json", {}).get(szam)
        if bejovo is not None and keres.findtext("a:invoiceNumberQuery/a:invoiceDirection", "", NS) == "INBOUND":
            return self.bejovo_szamla(gyoker, bejovo)
        talalat = None if mod.get("ures") else next(
            ((t, index, sz) for t in tranzakciok if not t["ervenytelenites"]
             for index, sz in enumerate(t["szamlak"], 1)
             if b"<invoiceNumber>" + szam.encode("utf-8") + b"</invoiceNumber>" in base64.b64decode(sz["adat"])),
            None)
        if talalat:
            t, index, sz = talalat
            eredmeny = elem(gyoker, "invoiceDataResult")
            elem(eredmeny, "invoiceData", sz["adat"])
            audit = elem(eredmeny, "auditData")
            elem(audit, "transactionId", t["id"])
            elem(audit, "index", index)
            elem(audit, "originalRequestVersion", "3.0")
            elem(eredmeny, "compressedContentIndicator", "false")
            if sz["hash"]:
                elem(eredmeny, "electronicInvoiceHash", sz["hash"]).set("cryptoType", "SHA-256")
        return gyoker

    def bejovo_szamla(self, gyoker, bejovo):
        if "fajl" in bejovo:
            with open(bejovo["fajl"], "rb") as f:
                adat = f.read()
        else:
            adat = bejovo["xml"].encode("utf-8")
        if bejovo.get("tomoritett"):
            adat = gzip.compress(adat)
        eredmeny = elem(gyoker, "invoiceDataResult")
        elem(eredmeny, "invoiceData", base64.b64encode(adat).decode("ascii"))
        audit = elem(eredmeny, "auditData")
        elem(audit, "insdate", "2026-01-01T00:00:00.000Z")
        elem(audit, "insCusUser", "teszt")
        elem(audit, "source", "MGM")
        elem(audit, "transactionId", "T000000000000001")
        elem(audit, "index", 1)
        elem(audit, "originalRequestVersion", bejovo.get("verzio", "3.0"))
        elem(eredmeny, "compressedContentIndicator", "true" if bejovo.get("tomoritett") else "false")
        return gyoker

    def valasz_queryTransactionList(self, keres, keres_id, mod):
        oldal = int(keres.findtext("a:page", "1", NS))
        tol, ig = (datetime.datetime.strptime(keres.findtext("a:insDate/a:" + nev, "", NS), "%Y-%m-%dT%H:%M:%S.%fZ")
                   for nev in ("dateTimeFrom", "dateTimeTo"))
        lapmeret = mod.get("lapmeret", 100)
        talalatok = [t for t in tranzakciok if tol <= t["ido"] <= ig]
        gyoker = valasz("QueryTransactionListResponse", keres_id)
        eredmeny = elem(gyoker, "transactionListResult")
        elem(eredmeny, "currentPage", oldal)
        elem(eredmeny, "availablePage", (len(talalatok) + lapmeret - 1) // lapmeret)
        for t in talalatok[(oldal - 1) * lapmeret:oldal * lapmeret]:
            tr = elem(eredmeny, "transaction")
            elem(tr, "insDate", t["ido"].strftime("%Y-%m-%dT%H:%M:%S.%f")[:-3] + "Z")
            elem(tr, "transactionId", t["id"])
            elem(tr, "technicalAnnulment", "true" if t["ervenytelenites"] else "false")
            elem(tr, "itemCount", len(t["szamlak"]))
        return gyoker


if __name__ == "__main__":
    tesztca.kiszolgalas(mappa, Kezelo)
