// The web shops' answers on any bytes: the UNAS reader and the order file's
// token reader stay within the limits of every outside document (elements,
// depth, text of an element, attributes of a tag and of the document,
// namespace declarations in force), every element's parent, subtree and
// text span lie inside what was read, a child is looked for among the
// element's own children only and its text is cut at the text limit, so the
// time stays linear in the answer.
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
  for (const TWebshopXmlJel& j : jelek) {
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

// Every start tag the reader hands over keeps its attributes and the
// namespace declarations in force within their limits.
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
      if (db > KulsoKorlat::Attributumok || osszes > KulsoKorlat::OsszesAttributum || ervenyben > KulsoKorlat::Nevterek)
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
