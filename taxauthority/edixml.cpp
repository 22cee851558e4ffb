/*
 * Turns one stored invoice into an XML data file and supplies the e-mail, file name and path
 * checks used on the way. EDISzamlaXMLKeszites reads the invoice row, collects the lines in an
 * EdiSorok in document order (header, address breakdown, items), and touches the disk only once
 * the invoice and item queries have succeeded. Its result is the file's path, or an empty string
 * when the file could not be made. A lost database connection is not turned into an empty result:
 * the exception goes on to the caller.
 */
#include "taxauthority/edixml.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

#include "common/afacase.h"
#include "common/kodlap.h"
#include "common/kozos.h"
#include "common/nyomtatas.h"
#include "common/szamok.h"
#include "common/szovegek.h"
#include "platform/db/lekerdezes.h"
#include "platform/richtext/rtf.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakadatok.h"

namespace {

const QString kXmlHiba = QStringLiteral("Az EDI számlázás folyamathoz szükséges XML fájl létrehozása nem sikerült: ");
const QString kFejBehuzas = QStringLiteral("  ");
const QString kTetelBehuzas = QStringLiteral("    ");

QString szoveg(const QString& s) { return XMLSzovegKodolas(SortoresekSzokozre(s)); }
// Rounds first, then prints exactly that many decimals with a dot whatever the locale: 1234.5 with
// 2 decimals gives 1234.50.
QString osszeg(double ertek, quint8 tizedes) { return QString::number(KerekitesTizedesre(ertek, tizedes), 'f', tizedes); }
// A missing date becomes an empty element value, so the element itself is still written.
QString datum(const QDateTime& d) { return d.isValid() ? d.date().toString(Qt::ISODate) : QString(); }

// The lines of the document and the readers of one row's columns.
class EdiSorok {
 public:
  // The root element opened here is closed by EDISzamlaXMLKeszites after the last item; the lines
  // carry no line ends until they are joined there.
  QStringList sorok{QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>"), QStringLiteral("<Bizonylat>")};

  // The value goes in exactly as given, so free text has to pass through szoveg first or a
  // character such as & would break the document.
  void elem(const QString& behuzas, const QString& nev, const QString& ertek) {
    sorok << behuzas + QLatin1Char('<') + nev + QLatin1Char('>') + ertek + QStringLiteral("</") + nev + QLatin1Char('>');
  }
  // Each pair is the element name followed by its column; the order of the list is the order in
  // the file.
  void szovegek(const QString& behuzas, const Lekerdezes& q, std::initializer_list<std::pair<const char*, const char*>> mezok) {
    for (const auto& [nev, oszlop] : mezok)
      elem(behuzas, QLatin1String(nev), szoveg(q.AsString(QLatin1String(oszlop))));
  }
  void osszegek(const QString& behuzas, const Lekerdezes& q, std::initializer_list<std::pair<const char*, const char*>> mezok,
                quint8 tizedes) {
    for (const auto& [nev, oszlop] : mezok)
      elem(behuzas, QLatin1String(nev), osszeg(q.AsFloat(QLatin1String(oszlop)), tizedes));
  }
  void egesz(const QString& behuzas, const QString& nev, const Lekerdezes& q, const char* oszlop) {
    elem(behuzas, nev, QString::number(q.AsInteger(QLatin1String(oszlop))));
  }
};

// These values apply when the invoice's own setting cannot be parsed. The header also writes them
// out, so the reader of the file knows the precision of the amounts.
struct Tizedesek {
  quint8 mennyiseg = 2, egysegar = 2, reszosszeg = 2, vegosszeg = 2;
};

void fejIras(EdiSorok& x, const Lekerdezes& q, const Tizedesek& t) {
  const QString& b = kFejBehuzas;
  x.szovegek(b, q, {{"Szamlaszam", "SZAMLASZAM"}});
  x.egesz(b, QStringLiteral("Szamlaev"), q, "SZAMLAEV");
  x.egesz(b, QStringLiteral("Szamlasorszam"), q, "SZAMLASORSZAM");
  x.szovegek(b, q, {{"Kiallitonev", "KIALLITONEV"}, {"Kiallitoadatok", "KIALLITOADATOK"}});
  x.egesz(b, QStringLiteral("Ugyfelid"), q, "UGYFELID");
  x.szovegek(b, q, {{"Ugyfelnev", "UGYFELNEV"}, {"Ugyfeladatok", "UGYFELADATOK"}, {"Ugyfelemailcimek", "EMAIL"}});
  x.egesz(b, QStringLiteral("Fizmodkod"), q, "FIZMODKOD");
  x.szovegek(b, q, {{"Fizmodnyomt", "FIZMODNYOMT"}, {"Fizmodorignev", "FIZMODORIGNEV"}});
  x.elem(b, QStringLiteral("Kelt"), datum(q.AsDateTime(QStringLiteral("KELT"))));
  x.elem(b, QStringLiteral("Teljesites"), datum(q.AsDateTime(QStringLiteral("TELJESITES"))));
  x.elem(b, QStringLiteral("Fizhatarido"), datum(q.AsDateTime(QStringLiteral("ESEDEKESSEG"))));
  // The invoice totals use the vegosszeg decimals, while the amounts of the items use reszosszeg.
  x.osszegek(b, q, {{"Netto", "NETTO"}, {"Afa", "AFA"}, {"Brutto", "BRUTTO"}, {"Fizetendo", "FIZETENDO"}}, t.vegosszeg);
  // The two notes are stored as RTF, so they are reduced to plain text before the XML encoding.
  for (const auto& [nev, oszlop] : {std::pair{"Felsomegjegyzes", "FELSOMEGJEGYZES"}, std::pair{"Alsomegjegyzes", "ALSOMEGJEGYZES"}})
    x.elem(b, QLatin1String(nev), szoveg(RTFbolSimaSzoveg(q.AsString(QLatin1String(oszlop)))));
  x.szovegek(b, q, {{"Hivatkozasiszam", "HIVATKOZASISZAM"}, {"Hivatkozasjelzo", "HIVATKOZASJELZO"}});
  const std::pair<const char*, quint8> tizedesek[] = {{"TizedesMennyiseg", t.mennyiseg},
                                                      {"TizedesEgysegar", t.egysegar},
                                                      {"TizedesReszosszeg", t.reszosszeg},
                                                      {"TizedesVegosszeg", t.vegosszeg}};
  // The quint8 is promoted to int in the call, so 2 is printed as the digit 2 and not as a
  // character code.
  for (const auto& [nev, d] : tizedesek)
    x.elem(b, QLatin1String(nev), QString::number(d));
  x.szovegek(b, q, {{"Nyelv1", "NYELV1"}, {"Nyelv2", "NYELV2"}, {"Devizanem", "DEVIZANEM"}});
  // The exchange rate has a fixed four decimals, independent of the invoice's settings: 395.5 is
  // written as 395.5000.
  x.osszegek(b, q, {{"Arfolyam", "ARFOLYAM"}}, 4);
}

// One side of the address row: its flag, and its eight fields when set.
void cimOldal(EdiSorok& x, const Lekerdezes& q, const QString& jelzoNev, const char* jelzoOszlop, const QString& elem,
              const QString& oszlop) {
  // Only the exact value "T" sets the flag; with anything else the flag is 0 and the eight fields
  // are left out altogether.
  const bool van = q.AsString(QLatin1String(jelzoOszlop)) == QLatin1String("T");
  x.elem(kFejBehuzas, jelzoNev, van ? QStringLiteral("1") : QStringLiteral("0"));
  if (!van)
    return;
  const std::pair<const char*, const char*> mezok[] = {
      {"Orszag", "ORSZAG"},     {"Irsz", "IRSZ"},          {"Varos", "VAROS"},
      {"Utca", "UTCA"},         {"Adoszam", "ADOSZAM"},    {"EUAdoszam", "EUADOSZAM"},
      {"EgyebSzovegFent", "EGYEBFENT"}, {"EgyebSzovegLent", "EGYEBLENT"}};
  // Element and column names are both built from a prefix: "Vevo_" + "Irsz" is filled from "VEVO_"
  // + "IRSZ".
  for (const auto& [nev, o] : mezok)
    x.elem(kFejBehuzas, elem + QLatin1String(nev), szoveg(q.AsString(oszlop + QLatin1String(o))));
}

void cimIras(EdiSorok& x, int szamlaId) {
  try {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select c.* from cimbontas c where c.fejtipus='S' and c.fejid=?"), {szamlaId});
    // The breakdown is optional and used only when exactly one row belongs to the invoice;
    // otherwise both flags are written as 0 below.
    if (q.RecordCount() == 1) {
      cimOldal(x, q, QStringLiteral("Cimbontas_Kialladatok"), "KIALLADATOK", QStringLiteral("Kiall_"), QStringLiteral("KIALL_"));
      cimOldal(x, q, QStringLiteral("Cimbontas_Vevoadatok"), "VEVOADATOK", QStringLiteral("Vevo_"), QStringLiteral("VEVO_"));
      return;
    }
  } catch (const AdatbazisHiba& e) {
    // Other query errors count as an invoice without a breakdown, so they do not stop the file; a
    // lost connection must, because the item query would need it too.
    if (e.kapcsolatMegszakadt())
      throw;
  }
  x.elem(kFejBehuzas, QStringLiteral("Cimbontas_Kialladatok"), QStringLiteral("0"));
  x.elem(kFejBehuzas, QStringLiteral("Cimbontas_Vevoadatok"), QStringLiteral("0"));
}

void tetelIras(EdiSorok& x, const Lekerdezes& q, const Tizedesek& t) {
  const QString& b = kTetelBehuzas;
  x.sorok << kFejBehuzas + QStringLiteral("<Tetelek>");
  x.egesz(b, QStringLiteral("Termekid"), q, "TERMEKID");
  const QString nev = q.AsString(QStringLiteral("TERMEKNEV"));
  const QString nyomtatott = q.AsString(QStringLiteral("TERMEKNEVNYOMT"));
  x.elem(b, QStringLiteral("Termeknev"), szoveg(nev));
  // A printed name that is empty or only spaces is replaced by the product name.
  x.elem(b, QStringLiteral("Termeknevnyomt"), szoveg(nyomtatott.trimmed().isEmpty() ? nev : nyomtatott));
  x.szovegek(b, q, {{"Termekkod", "TERMEKKOD"}, {"Cikkszam", "CIKKSZAM"}, {"Vtsz", "VTSZ"}, {"Mee", "MEE"}});
  x.osszegek(b, q, {{"Mennyiseg", "MENNYISEG"}}, t.mennyiseg);
  x.osszegek(b, q, {{"OrigEgysegarnetto", "ORIGEGYSEGARNETTO"}, {"OrigEgysegarbrutto", "ORIGEGYSEGARBRUTTO"}}, t.egysegar);
  x.osszegek(b, q, {{"Kedvezmenyszazalek", "KEDVEZMENY"}}, 2);
  x.osszegek(b, q, {{"Egysegarnetto", "EGYSEGARNETTO"}, {"Egysegarbrutto", "EGYSEGARBRUTTO"}}, t.egysegar);
  x.osszegek(b, q, {{"Netto", "NETTO"}, {"Brutto", "BRUTTO"}, {"Afa", "AFA"}}, t.reszosszeg);
  x.szovegek(b, q, {{"Afakulcsrovidnev", "AFAKULCSROVIDNEV"}, {"Afakulcshosszunev", "AFAKULCSHOSSZUNEV"}});
  x.osszegek(b, q, {{"Afakulcsszazalek", "AFAKULCSSZAZALEK"}}, 2);
  const int eset = q.AsInteger(QStringLiteral("NAVCASEID"));
  // A case number below 1 means no reason: both elements stay in the file, but empty.
  x.elem(b, QStringLiteral("ZeroAfaNavCaseReasonId"), eset >= 1 ? szoveg(GetAfaCaseReason(eset, false, true, false)) : QString());
  x.elem(b, QStringLiteral("ZeroAfaNavCaseReasonName"),
         eset >= 1 ? szoveg(GetAfaCaseReason(eset, false, false, true).trimmed()) : QString());
  // The weight's decimals come from the session's settings, not from the invoice like the others.
  x.elem(b, QStringLiteral("Suly"), osszeg(q.AsFloat(QStringLiteral("SULY")), quint8(Foablak().SulyTizedes)));
  x.osszegek(b, q, {{"Terfogat", "TERFOGAT"}}, 3);
  x.szovegek(b, q, {{"Gyariszamok", "GYARISZAM"}});
  const QDateTime szavatossag = q.AsDateTime(QStringLiteral("SZAVATOSSAGIDO"));
  // 1899-12-30 is day zero of the TDateTime scale, so a stored 0 means no expiry date. An invalid
  // date compares as earlier and is left empty as well.
  x.elem(b, QStringLiteral("Szavatossagido"), szavatossag.date() > QDate(1899, 12, 30) ? datum(szavatossag) : QString());
  x.szovegek(b, q, {{"Lotazonosito", "LOTAZONOSITO"}, {"Megjegyzes", "MEGJEGYZES"}});
  x.sorok << kFejBehuzas + QStringLiteral("</Tetelek>");
}

void figyelmeztetes(bool csendes, const QString& uzenet) {
  if (!csendes)
    FigyelmeztetoUzenet(uzenet);
}

// The invoice row, or false (with the message when it could not be read).
bool szamlaOlvasas(Lekerdezes& q, int szamlaId, bool csendes) {
  try {
    // The join needs the payment mode's row too; without it, or without the invoice, no row comes
    // back and the result is false with no message.
    q.Open(QStringLiteral("select sz.*,f.megnevezes as fizmodorignev, "
                          "(select u.email from ugyfel u where u.id=sz.ugyfelid) email, "
                          "(select ny1.megnevezes from nyelvek ny1 where ny1.id=sz.nyelvelso) nyelv1, "
                          "(select ny2.megnevezes from nyelvek ny2 where ny2.id=sz.nyelvmasod) nyelv2 "
                          "from szamla sz, fizmod f where sz.id=? and f.id=sz.fizmodkod"),
           {szamlaId});
  } catch (const AdatbazisHiba& e) {
    if (e.kapcsolatMegszakadt())
      throw;
    figyelmeztetes(csendes, kXmlHiba + QStringLiteral("Sikertelen számla lekérdezés"));
    return false;
  }
  return q.RecordCount() == 1;
}

}  // namespace

bool EmailCimEllenorzes(const QString& cim) {
  const QString c = cim.trimmed();
  return c.contains(QLatin1Char('@')) && c.contains(QLatin1Char('.')) && c.size() > 4;
}

// An id of 0 or less is answered without a query, and an unknown partner gives false. Database
// errors are not caught here.
bool UgyfelEmailEllenorzes(int ugyfelId) {
  if (ugyfelId <= 0)
    return false;
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select email from ugyfel where id=?"), {ugyfelId});
  return !q.Eof() && EmailCimEllenorzes(q.AsString(QStringLiteral("EMAIL")));
}

// Makes the base name of a file from an invoice number: "2024/15" becomes "2024_15". Control
// characters turn into underscores after the general cleaning, and the result is never empty.
QString EDIBiztonsagosSzam(const QString& szamlaszam) {
  QString s = szamlaszam;
  const qsizetype perjel = s.indexOf(QLatin1Char('/'));
  if (perjel >= 0)
    s[perjel] = QLatin1Char('_');
  s = FajlnevTisztitas(s);
  for (QChar& c : s)
    if (c.category() == QChar::Other_Control)
      c = QLatin1Char('_');
  return s.isEmpty() ? QStringLiteral("_") : s;
}

// Gives a path only when the name lies directly in the folder. With folder /tmp/x, "a.xml" gives
// /tmp/x/a.xml, but "../a.xml" cleans to /tmp/a.xml, whose folder differs, so the result is empty.
// The folder is made absolute and cleaned first because the comparison is between plain strings.
QString EDIFajlUtvonal(const QString& mappa, const QString& nev) {
  const QString m = QDir::cleanPath(QFileInfo(mappa).absoluteFilePath());
  const QString ut = QDir::cleanPath(m + QLatin1Char('/') + nev);
  return QFileInfo(ut).absolutePath() == m && QFileInfo(ut).fileName() == nev ? ut : QString();
}

QString EDISzamlaXMLKeszites(int szamlaId, const QString& mappa, bool csendes) {
  Lekerdezes q(MainConnection);
  if (!szamlaOlvasas(q, szamlaId, csendes))
    return QString();
  // Checked before anything is built, since an invoice whose partner has no usable address gets no
  // file.
  if (!EmailCimEllenorzes(q.AsString(QStringLiteral("EMAIL")))) {
    figyelmeztetes(csendes, QStringLiteral("Az EDI számlázáshoz adjon meg a partner adatlapján egy e-mail címet!"));
    return QString();
  }
  Tizedesek t;
  try {
    TizedesBeallitasokBontasa(q.AsString(QStringLiteral("TIZEDESBEALLITASOK")), t.mennyiseg, t.egysegar, t.reszosszeg,
                              t.vegosszeg);
  } catch (const std::invalid_argument&) {
    // An invoice without its own decimals keeps the defaults.
  }
  EdiSorok x;
  fejIras(x, q, t);
  const QString szamlaszam = q.AsString(QStringLiteral("SZAMLASZAM"));
  cimIras(x, szamlaId);
  Lekerdezes tetelek(MainConnection);
  try {
    tetelek.Open(QStringLiteral("select bt.*,a.rovidnev as afakulcsrovidnev,a.hosszunev as afakulcshosszunev,"
                                "a.kulcs as afakulcsszazalek from biztetel bt, afakulcs a "
                                "where bt.afakod=a.id and bt.fejid=? and bt.fejtipus='S' order by bt.id"),
                 {szamlaId});
  } catch (const AdatbazisHiba& e) {
    if (e.kapcsolatMegszakadt())
      throw;
    figyelmeztetes(csendes, kXmlHiba + QStringLiteral("Sikertelen számla-tétel lekérdezés"));
    return QString();
  }
  // An invoice without items yields no file and no message, even when not silent.
  if (tetelek.Eof())
    return QString();
  for (; !tetelek.Eof(); tetelek.Next())
    tetelIras(x, tetelek, t);
  x.sorok << QStringLiteral("</Bizonylat>");

  const QString ut = EDIFajlUtvonal(mappa, EDIBiztonsagosSzam(szamlaszam) + QStringLiteral(".xml"));
  // A file left by an earlier run has to go first, because NewOnly refuses to open an existing
  // one.
  if (!ut.isEmpty())
    FajlTorlesHaLetezik(ut);
  QFile f(ut);
  // Encoded before writing so that the size compared below is in bytes; accented letters take more
  // than one in UTF-8.
  const QByteArray tartalom = (x.sorok.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
  // The empty path is tested first, so open is never tried without a name. The flush brings out
  // errors still hidden by buffering, such as a full disk, before the path is returned as a
  // success.
  if (ut.isEmpty() || !f.open(QIODevice::WriteOnly | QIODevice::NewOnly) || f.write(tartalom) != tartalom.size() ||
      !f.flush()) {
    figyelmeztetes(csendes, kXmlHiba + QDir::toNativeSeparators(ut));
    return QString();
  }
  return ut;
}
