// The web shops' answers on any bytes: the UNAS reader and the order file's
// token reader stay within the limits of every outside document (elements,
// depth, text of an element, attributes of a tag and of the document,
// namespace declarations in force, lengths of names, attribute values and
// namespace URIs), every element's parent, subtree and text span lie inside
// what was read, a child is looked for among the element's own children
// only and its text is cut at the text limit, so the time stays linear in
// the answer. The order file's text between two tags is one token, all its
// pieces joined.
#include <cstdint>
#include <cstdlib>

#include "orders/webshopxml.h"

namespace {

void unasValasz(const QByteArray& xml) {
  TUnasValasz v;
  const KulsoXmlHiba hiba = UnasValaszOlvasas(xml, v);
  if (qint64(v.Elemek.size()) > KulsoKorlat::Elemek)
    abort();
  for (size_t i = 0; i < v.Elemek.size(); ++i) {
    const TUnasXmlElem& e = v.Elemek[i];
    const bool lezart = e.Vege > 0;
    if (e.Szulo >= int(i) || e.SzovegTol > v.Szovegek.size() ||
        (lezart && (e.Vege <= int(i) || e.Vege > int(v.Elemek.size()) || e.SzovegIg < e.SzovegTol ||
                    e.SzovegIg > v.Szovegek.size())) ||
        (hiba == KulsoXmlHiba::Nincs && !lezart))
      abort();
    if (lezart && UnasGyermekSzoveg(v, int(i), QStringLiteral("Id")).size() >
                      KulsoKorlat::Szoveg + UnasCsonkitasJel.size())
      abort();
  }
}

void rendelesek(const QByteArray& xml) {
  std::vector<TWebshopXmlJel> jelek;
  WebshopXmlJelek(xml, jelek);
  qint64 elemek = 0;
  int melyseg = 0;
  bool szoveg = false;  // the token before was text
  for (const TWebshopXmlJel& j : jelek) {
    if (szoveg && j.fajta == TWebshopXmlJel::Szoveg)
      abort();
    szoveg = j.fajta == TWebshopXmlJel::Szoveg;
    if (j.fajta == TWebshopXmlJel::Kezdet) {
      ++elemek;
      if (j.nev.isEmpty())
        abort();
      if (!j.ures)
        ++melyseg;
    } else if (j.fajta == TWebshopXmlJel::Veg) {
      --melyseg;
    } else if (j.szoveg.size() > KulsoKorlat::Szoveg) {
      abort();
    }
    if (melyseg < 0 || melyseg > KulsoKorlat::Melyseg)
      abort();
  }
  if (elemek > KulsoKorlat::Elemek)
    abort();
}

bool tulHosszu(QStringView szoveg, int hossz) { return szoveg.size() > hossz; }

// Every start tag the reader hands over keeps its attributes, the namespace
// declarations in force and the lengths of its names, attribute values and
// namespace URIs within their limits.
void attributumok(const QByteArray& xml) {
  KulsoXmlOlvaso o(xml);
  const QXmlStreamReader& r = o.Token();
  qint64 osszes = 0;
  qsizetype ervenyben = 0;
  std::vector<qsizetype> nevterek;
  while (o.Kovetkezo()) {
    if (r.isStartElement()) {
      const qsizetype deklaraciok = r.namespaceDeclarations().size();
      const qsizetype db = r.attributes().size() + deklaraciok;
      osszes += db;
      ervenyben += deklaraciok;
      nevterek.push_back(deklaraciok);
      if (db > KulsoKorlat::Attributumok || osszes > KulsoKorlat::OsszesAttributum || ervenyben > KulsoKorlat::Nevterek ||
          tulHosszu(r.qualifiedName(), KulsoKorlat::Nev))
        abort();
      for (const QXmlStreamAttribute& a : r.attributes())
        if (tulHosszu(a.qualifiedName(), KulsoKorlat::Nev) || tulHosszu(a.value(), KulsoKorlat::Szoveg))
          abort();
      for (const QXmlStreamNamespaceDeclaration& d : r.namespaceDeclarations())
        if (tulHosszu(d.prefix(), KulsoKorlat::Nev) || tulHosszu(d.namespaceUri(), KulsoKorlat::NevterUri))
          abort();
    } else if (r.isEndElement()) {
      ervenyben -= nevterek.back();
      nevterek.pop_back();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* adat, size_t meret) {
  const QByteArray xml = QByteArray::fromRawData(reinterpret_cast<const char*>(adat), static_cast<qsizetype>(meret));
  unasValasz(xml);
  rendelesek(xml);
  attributumok(xml);
  return 0;
}
