// The counter sale's quick entry: a typed code, a price or quantity barcode,
// an earlier sale's serial number or a picked product becomes a priced line
// of "#tempboltieladastetel" at once.
#include <QDate>

#include "common/szamok.h"
#include "documents/szamladeviza.h"
#include "documents/szamlatetelarak.h"
#include "documents/szamlatetelkereses.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/ui/uzenetek.h"
#include "retail/boltieladas.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

// The visible product with its prices and VAT rate.
bool termekOlvasas(Lekerdezes& q, int termekId) {
  // The inner join means that a product whose VAT key is missing counts as not found, like a
  // deleted one. On success the query stays on the row, and the caller reads its prices from it.
  q.Open(QStringLiteral("select t.id, t.megnevezes, t.termekkod, t.cikkszam, t.vtsz, t.mee, t.nettoar, t.nettoar2, "
                        "t.nettoar3, t.nettoar4, t.bruttoar, t.afakod, t.megjegyzesszla, a.kulcs from termek t "
                        "join afakulcs a on a.id = t.afakod where coalesce(t.torolt, '') = '' and t.id = ?"),
         {termekId});
  return !q.Eof();
}

QString nemTalalhato(const TBoltiGyorsBevitel& be, bool gyariszamKeresve) {
  if (be.Mezo == QLatin1String("CIKKSZAM"))
    return QStringLiteral("Ilyen cikkszám nem található a terméknyilvántartásban!");
  // Serial numbers are mentioned just when that search was really made; kereses() skips it for
  // short texts.
  if (be.Mezo == QLatin1String("TERMEKKOD"))
    return gyariszamKeresve ? QStringLiteral("Ilyen termékkód vagy gyári szám nem található a terméknyilvántartásban!")
                            : QStringLiteral("Ilyen termékkód nem található a terméknyilvántartásban!");
  return QStringLiteral("Ilyen termék nem található a terméknyilvántartásban!");
}

// What the look-up found: the product, how, and the serial line.
struct TTalalat {
  // 0 means that nothing was found.
  int termekId = 0;
  // Tells that the serial search ran, whether or not it succeeded.
  bool gyariszamKeresve = false;
  QString gyariszam;
  TArVonalkod vonalkod;
};

// Tries the sources from the most to the least specific and stops at the first hit: a picked
// product, the typed field, a price or quantity barcode, a serial number. The last two apply to
// the product code field alone.
TTalalat kereses(const TBoltiGyorsBevitel& be) {
  TTalalat t;
  if (be.TermekID > 0) {
    t.termekId = be.TermekID;
    return t;
  }
  const QString szoveg = be.Szoveg.trimmed();
  if (szoveg.isEmpty())
    return t;
  const bool kod = be.Mezo == QLatin1String("TERMEKKOD");
  t.termekId = TermekKodKereses(szoveg, be.Mezo, false).termekId;
  if (t.termekId == 0 && kod) {
    t.vonalkod = TermekArVonalkodKereses(szoveg);
    t.termekId = t.vonalkod.termekId;
  }
  // Texts of up to 6 characters are not tried as serial numbers: "123456" ends as not found,
  // "1234567" is still searched.
  if (t.termekId == 0 && kod && szoveg.size() > 6) {
    const TKodKereses k = TermekGyariszamKereses(szoveg);
    t.termekId = k.termekId;
    t.gyariszam = k.gyariszam;
    t.gyariszamKeresve = true;
  }
  return t;
}

}  // namespace

// Works in steps that depend on each other: find the product, settle the quantity, ask for a
// price, compute the amounts, insert the line, then add its product fees. A failure before the
// line is stored warns the user and returns the result without a line ID.
TBoltiGyorsTetel BoltieladasTermekAdatokBeallitasa(const TBoltieladas& b, const TBoltiGyorsBevitel& be) {
  TBoltiGyorsTetel eredmeny;
  const TTalalat talalat = kereses(be);
  Lekerdezes t(MainConnection);
  if (talalat.termekId == 0 || !termekOlvasas(t, talalat.termekId)) {
    FigyelmeztetoUzenet(nemTalalhato(be, talalat.gyariszamKeresve));
    return eredmeny;
  }
  const QString szoveg = be.Szoveg.trimmed();
  const bool vonalkodos = talalat.vonalkod.termekId > 0;
  const double kulcs = t.AsFloat(QStringLiteral("kulcs"));
  // Bounded before the cast, because a negative setting would wrap to a large unsigned value.
  const quint8 mennyisegTizedes = quint8(qBound(0, Foablak().MennyisegTizedes, 9));
  double mennyiseg = be.Mennyiseg;
  if (vonalkodos && !talalat.vonalkod.arKod) {
    mennyiseg = talalat.vonalkod.szam;
  } else if (vonalkodos) {
    const double bruttoar = t.AsFloat(QStringLiteral("bruttoar"));
    // A price label holds the amount to pay, so the quantity is worked back from the gross price:
    // 1500 on the label at 2000 per unit gives 0.75. A product without a gross price gets 1, which
    // avoids dividing by zero.
    mennyiseg = bruttoar != 0 ? KerekitesTizedesre(talalat.vonalkod.szam / bruttoar, mennyisegTizedes) : 1;
  }
  // Also catches a label amount so small that it rounds to 0, such as 1 / 2000 with two decimals.
  // The insert divides the net amount by the quantity, so it must not be 0.
  if (mennyiseg == 0)
    mennyiseg = 1;

  Lekerdezes fej(MainConnection);
  fej.Open(QStringLiteral("select UGYFELID, DEVIZANEM, KELT from tempboltieladas"));
  const TSzamlaTizedesek tizedes = SzamlaTizedesek(fej.AsString(QStringLiteral("DEVIZANEM")));
  TArJavaslatAdatok a;
  a.termekId = talalat.termekId;
  a.ugyfelId = fej.AsInteger(QStringLiteral("UGYFELID"));
  a.fejTipus = QStringLiteral("S");
  a.vevoiArak = true;
  // The sale's price category counts from 1 and the position from 0: category 3 becomes 2, while 0
  // becomes 0 and 7 becomes 3.
  a.pozicio = qBound(0, b.Arkategoria - 1, 3);
  a.bruttoMod = true;
  a.arTipusLathato = false;
  a.afaKulcs = kulcs;
  a.tizedesEar = tizedes.Egysegar;
  a.mutatottDeviza = Foablak().FoDevizanem;
  // All positions get the main currency, and with the rate of 1 below no conversion takes place.
  for (QString& deviza : a.pozicioDeviza)
    deviza = a.mutatottDeviza;
  a.arfolyam = 1;
  a.kelt = fej.AsDateTime(QStringLiteral("KELT")).date();
  a.kedvezmeny = be.Kedvezmeny;
  a.egyediArCsakForint = true;
  const TArJavaslat ar = TermekArJavaslat(a);
  const int arkategoria = ArkategoriaKod(ar.pozicio);
  const QString nettoOszlop = a.pozicio == 0 ? QStringLiteral("nettoar") : QStringLiteral("nettoar") + QString::number(a.pozicio + 1);
  // With price code 255 there is no net column to rely on, so the net price is worked back from
  // the suggested gross one: 1270 at 27% gives 1000. Otherwise the product's own net price is
  // stored.
  const double origNetto = arkategoria == 255
                               ? KerekitesTizedesre(NettoBruttobol(ar.egysegar, kulcs, tizedes.Egysegar), tizedes.Egysegar)
                               : t.AsFloat(nettoOszlop);
  const TTetelOsszegek o =
      TetelOsszegekEgysegarbol(ar.egysegar, ar.kedvezmeny, mennyiseg, kulcs, true, tizedes.Egysegar, tizedes.Resz, true);

  // Keeps what was typed in the column it was typed for, cut to 20 characters; a barcode is kept
  // whole up to that length. The other column takes the product's own value, and so do both after
  // a serial search, since the typed text was then no product code.
  const auto kod = [&](const char* mezo, const char* mod) {
    const QString sajat = t.AsString(QString::fromLatin1(mezo));
    if (be.Mezo != QLatin1String(mod) || talalat.gyariszamKeresve)
      return sajat;
    return (vonalkodos ? szoveg : MegtartottKod(szoveg, sajat)).left(20);
  };
  const QString megjegyzes = t.AsString(QStringLiteral("megjegyzesszla"));
  int id = 0;
  const bool irva = HibaNelkulFut(MainConnection, [&](Lekerdezes& q) {
    // Opened as a query because the insert returns the new line's ID. A blank note and a missing
    // serial number are stored as null, not as empty text.
    q.Open(QStringLiteral("insert into tempboltieladastetel (FEJTIPUS, FEJID, KESZLETVALTOZAS, DATUM, SULY, TERFOGAT, "
                          "RAKTARID, TERMEKID, TERMEKNEV, TERMEKKOD, CIKKSZAM, VTSZ, MEGJEGYZES, MENNYISEG, MEE, AFAKOD, "
                          "ARKATEGID, ORIGEGYSEGARNETTO, ORIGEGYSEGARBRUTTO, KEDVEZMENY, EGYSEGARBRUTTO, BRUTTO, NETTO, "
                          "AFA, EGYSEGARNETTO, GYARISZAM) values ('S', 0, 0, null, 0, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                          "?, ?, ?, ?, ?, ?, ?, ?, ?, ?) returning ID"),
           {b.AlapRaktarID, talalat.termekId, t.AsString(QStringLiteral("megnevezes")), kod("termekkod", "TERMEKKOD"),
            kod("cikkszam", "CIKKSZAM"), t.AsString(QStringLiteral("vtsz")),
            megjegyzes.trimmed().isEmpty() ? QVariant() : QVariant(megjegyzes), mennyiseg,
            t.AsString(QStringLiteral("mee")), t.AsInteger(QStringLiteral("afakod")), arkategoria, origNetto,
            ar.egysegar, ar.kedvezmeny, o.kedvezmenyesAr, o.brutto, o.netto, o.afa, o.netto / mennyiseg,
            talalat.gyariszam.isEmpty() ? QVariant() : QVariant(talalat.gyariszam)});
    id = q.AsInteger(QStringLiteral("ID"));
  });
  // An insert that ran but gave no ID is treated as failed too, as the fee rows and the caller
  // need the ID.
  if (!irva || id == 0) {
    FigyelmeztetoUzenet(QStringLiteral("Az adatok mentése során hiba lépett fel, így az adatok nem lettek elmentve!"));
    return eredmeny;
  }
  eredmeny.TetelID = id;
  eredmeny.TermekID = talalat.termekId;
  // True if at least one of the second to fourth net prices is not 0, so the caller can tell that
  // other price categories exist.
  for (const char* oszlop : {"nettoar2", "nettoar3", "nettoar4"})
    eredmeny.TobbArkategoria = eredmeny.TobbArkategoria || t.AsFloat(QString::fromLatin1(oszlop)) != 0;
  // Runs as its own unit after the line is stored. If it fails, the user is warned, but the line
  // stays and the result still carries its ID.
  if (!EgysegkentFut(MainConnection, [&](Lekerdezes&) { BoltieladasTermekdijSorok(b, id); }))
    FigyelmeztetoUzenet(QStringLiteral("Figyelem! Nem sikerült a termékhez tartozó termékdíjak betöltése!"));
  return eredmeny;
}
