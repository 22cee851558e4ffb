/*
 * Reads the web shops' answers in one pass into flat structures. A UNAS answer becomes a list of
 * elements in document order, where each element knows the index past its subtree and its span of
 * the shared text pieces, so texts and children are found by index alone. Order files become a
 * list of tag and text tokens, and the communicator's status and body are cut from the raw bytes
 * without parsing XML.
 */
#include "orders/webshopxml.h"

#include <algorithm>

QString TUnasValasz::Szoveg(int elem) const {
  const TUnasXmlElem& e = Elemek[size_t(elem)];
  QString szoveg;
  for (int i = e.SzovegTol; i < e.SzovegIg; ++i) {
    // A piece that exactly fills the room left is taken whole, so the mark appears only when
    // characters are dropped.
    const qsizetype marad = KulsoKorlat::Szoveg - szoveg.size();
    if (Szovegek[i].size() > marad) {
      szoveg += QStringView(Szovegek[i]).left(marad);
      return szoveg + UnasCsonkitasJel;
    }
    szoveg += Szovegek[i];
  }
  return szoveg;
}

KulsoXmlHiba UnasValaszOlvasas(const QByteArray& xml, TUnasValasz& v) {
  v = TUnasValasz();
  KulsoXmlOlvaso o(xml);
  const QXmlStreamReader& r = o.Token();
  std::vector<int> verem;
  while (o.Kovetkezo()) {
    if (r.isStartElement()) {
      // Vege and SzovegIg stay 0 until the end tag, so an element left open by a fault reads as
      // having no text and no children. For <a><b>x</b><c/></a>, a ends with Vege 3 and b with
      // Vege 2, both with text span 0 to 1.
      v.Elemek.push_back({r.name().toString(), verem.empty() ? -1 : verem.back(), 0, int(v.Szovegek.size()), 0});
      verem.push_back(int(v.Elemek.size()) - 1);
    } else if (r.isEndElement()) {
      TUnasXmlElem& e = v.Elemek[size_t(verem.back())];
      e.Vege = int(v.Elemek.size());
      e.SzovegIg = int(v.Szovegek.size());
      verem.pop_back();
    } else if (r.isCharacters() && !verem.empty()) {
      v.Szovegek << r.text().toString();
    }
  }
  return o.Hiba();
}

TUnasStatusz UnasValaszStatusz(QByteArrayView valasz) {
  const qsizetype sorVeg = valasz.indexOf('\n');
  const QByteArray sor = valasz.first(sorVeg < 0 ? valasz.size() : sorVeg).trimmed().toByteArray().toUpper();
  TUnasStatusz s;
  for (const auto& [elotag, hiba] : {std::pair{QByteArrayView("RESPONSE CODE:"), false}, {QByteArrayView("ERRORCODE:"), true}})
    if (sor.startsWith(elotag)) {
      bool szam = false;
      const int kod = sor.mid(elotag.size()).trimmed().toInt(&szam);
      // "ErrorCode: 12" gives {true, 12}; a status that is no number, overflows or is not positive
      // leaves Kod 0 and Hibakod false.
      if (szam && kod > 0)
        s = {hiba, kod};
    }
  return s;
}

QByteArray UnasValaszTorzs(const QByteArray& valasz) {
  const qsizetype hely = valasz.indexOf("<<<<<<<<<<RESPONSE BODY>>>>>>>>>>");
  const qsizetype sorVeg = hely < 0 ? -1 : valasz.indexOf('\n', hely);
  return sorVeg < 0 ? QByteArray() : QByteArray::fromRawData(valasz.constData() + sorVeg + 1, valasz.size() - sorVeg - 1);
}

QString UnasGyermekSzoveg(const TUnasValasz& valasz, int szulo, const QString& nev) {
  const std::vector<TUnasXmlElem>& e = valasz.Elemek;
  // Stepping to Vege jumps over a child's descendants to its next sibling; the first child of the
  // name wins.
  for (int i = szulo + 1; i < e[size_t(szulo)].Vege; i = e[size_t(i)].Vege)
    if (e[size_t(i)].Nev == nev)
      return valasz.Szoveg(i).trimmed();
  return QString();
}

QString UnasGyokerGyermekSzoveg(const TUnasValasz& valasz, const QString& nev) {
  return valasz.Elemek.empty() ? QString() : UnasGyermekSzoveg(valasz, 0, nev);
}

namespace {

// Only the blanks XML counts as white space.
bool xmlUres(QStringView szoveg) {
  return std::all_of(szoveg.begin(), szoveg.end(), [](QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
  });
}

}  // namespace

KulsoXmlHiba WebshopXmlJelek(const QByteArray& tartalom, std::vector<TWebshopXmlJel>& jelek) {
  KulsoXmlOlvaso o(tartalom);
  const QXmlStreamReader& r = o.Token();
  std::vector<std::pair<size_t, qint64>> nyitott;
  // The text since the last tag: its pieces (text and CDATA around comments
  // and processing instructions) joined, within the element's text limit.
  QString szoveg;
  const auto szovegVege = [&] {
    if (!xmlUres(szoveg))
      jelek.push_back({TWebshopXmlJel::Szoveg, QString(), szoveg});
    szoveg.clear();
  };
  while (o.Kovetkezo()) {
    if (r.isStartElement()) {
      szovegVege();
      // The token's index is kept, not its address, because the list grows and may move.
      nyitott.emplace_back(jelek.size(), r.characterOffset());
      jelek.push_back({TWebshopXmlJel::Kezdet, r.name().toString().toUpper(), QString()});
    } else if (r.isEndElement()) {
      szovegVege();
      const auto [hely, eltolas] = nyitott.back();
      nyitott.pop_back();
      // A self-closing element gives its end without reading further characters, so an equal
      // offset tells <a/> from <a></a>. Such an element gets no Veg token.
      if (r.characterOffset() == eltolas)
        jelek[hely].ures = true;
      else
        jelek.push_back({TWebshopXmlJel::Veg, r.name().toString().toUpper(), QString()});
    } else if (r.isCharacters()) {
      szoveg += r.text();
    }
  }
  szovegVege();
  return o.Hiba();
}
