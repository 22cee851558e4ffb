/*
 * Builds the Hungarian sentences shown when outside data breaks a reading limit. The source text
 * passed in opens the sentence as its subject, so it has to read well in front of words like "túl
 * nagy". KulsoXmlUzenet turns a refusal code into such a sentence and hands size and count cases
 * to the helpers that other readers can call directly. Nothing is displayed or logged here; the
 * caller gets plain text.
 */
#include "common/kulsoadat.h"

#include <QFileInfo>

#include "common/szamok.h"

namespace {

// Goes through double, which holds whole numbers exactly up to 2^53, far above sizes and counts of
// this kind.
QString egesz(qint64 ertek) { return SzamFormazas(double(ertek), 0); }

}  // namespace

QString KulsoFajlForras(const QString& fajl) {
  return QStringLiteral("A(z) „") + QFileInfo(fajl).fileName() + QStringLiteral("” fájl");
}

// The shift divides by 1048576 and drops the remainder: 10485760 bytes give 10, but 1572864 (one
// and a half MB) gives 1, so limits should be whole megabytes.
QString KulsoMeretUzenet(const QString& forras, qint64 bajtok) {
  return forras + QStringLiteral(" túl nagy (legfeljebb ") + egesz(bajtok >> 20) + QStringLiteral(" MB)!");
}

QString KulsoDarabUzenet(const QString& forras, const QString& mit, qint64 legfeljebb) {
  return forras + QStringLiteral(" túl sok ") + mit + QStringLiteral(" tartalmaz (legfeljebb ") + egesz(legfeljebb) +
         QStringLiteral(")!");
}

QString KulsoSorHosszUzenet(const QString& forras, qint64 sor, qint64 hossz) {
  return forras + QLatin1Char(' ') + egesz(sor) + QStringLiteral(". sora túl hosszú (legfeljebb ") + egesz(hossz) +
         QStringLiteral(" karakter)!");
}

QString KulsoNulUzenet(const QString& forras) {
  return forras + QStringLiteral(" nem megengedett vezérlőkaraktert (NUL) tartalmaz!");
}

// szovegHossz is used only for Szoveg and bajtok only for Meret; a reader that worked with its own
// limit must pass it, or the message quotes the default. The other figures come straight from
// KulsoKorlat.
QString KulsoXmlUzenet(const QString& forras, KulsoXmlHiba hiba, qint64 szovegHossz, qint64 bajtok) {
  switch (hiba) {
    case KulsoXmlHiba::Nincs:
      return QString();
    case KulsoXmlHiba::Meret:
      return KulsoMeretUzenet(forras, bajtok);
    case KulsoXmlHiba::Dtd:
      return forras + QStringLiteral(" dokumentumtípus-meghatározást (DTD) tartalmaz, ezért nem olvasható be!");
    case KulsoXmlHiba::Melyseg:
      return forras + QStringLiteral(" túl mélyen tagolt (legfeljebb ") + egesz(KulsoKorlat::Melyseg) +
             QStringLiteral(" szint)!");
    case KulsoXmlHiba::Elemek:
      return KulsoDarabUzenet(forras, QStringLiteral("elemet"), KulsoKorlat::Elemek);
    case KulsoXmlHiba::Szoveg:
      return forras + QStringLiteral(" túl hosszú szöveget tartalmaz (egy mező legfeljebb ") + egesz(szovegHossz) +
             QStringLiteral(" karakter)!");
    case KulsoXmlHiba::Attributumok:
      return forras + QStringLiteral(" egy elemében túl sok attribútum van (legfeljebb ") +
             egesz(KulsoKorlat::Attributumok) + QStringLiteral(")!");
    case KulsoXmlHiba::OsszesAttributum:
      return KulsoDarabUzenet(forras, QStringLiteral("attribútumot"), KulsoKorlat::OsszesAttributum);
    case KulsoXmlHiba::Nevterek:
      return forras + QStringLiteral(" túl sok névtér-deklarációt tartalmaz (egyszerre legfeljebb ") +
             egesz(KulsoKorlat::Nevterek) + QStringLiteral(")!");
    case KulsoXmlHiba::Nev:
      return forras + QStringLiteral(" túl hosszú elem- vagy attribútumnevet tartalmaz (legfeljebb ") +
             egesz(KulsoKorlat::Nev) + QStringLiteral(" karakter)!");
    case KulsoXmlHiba::AttributumErtek:
      return forras + QStringLiteral(" túl hosszú attribútumértéket tartalmaz (legfeljebb ") +
             egesz(KulsoKorlat::Szoveg) + QStringLiteral(" karakter)!");
    case KulsoXmlHiba::NevterUri:
      return forras + QStringLiteral(" túl hosszú névtér-azonosítót tartalmaz (legfeljebb ") +
             egesz(KulsoKorlat::NevterUri) + QStringLiteral(" karakter)!");
    case KulsoXmlHiba::Kodolas:
      return forras + QStringLiteral(" XML-deklarációja ellentmondó karakterkódolást ad meg, ezért nem olvasható be!");
    // Leaves the switch for the general sentence below, which also serves a value that matches no
    // case.
    case KulsoXmlHiba::Olvashatatlan:
      break;
  }
  return forras + QStringLiteral(" nem értelmezhető XML dokumentum!");
}
