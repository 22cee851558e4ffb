/*
 * Builds the XML of one invoice from the database for reporting or for bookkeeping. The header is
 * read first, because the lines, the exchange rate and the choice between invoice and annulment
 * depend on it; the document is then written piece by piece into one byte buffer, with a flag that
 * remembers an unacceptable value. For reporting, the XML, the invoice kind and the hash go to the
 * shared NavKomm() object and the operation's name is returned; for bookkeeping, the XML is saved
 * and its path returned. Faults travel as exceptions to the public entry, which turns them into a
 * result, except for a lost connection.
 */
#include "taxauthority/szamlaadat.h"

#include <QDir>
#include <QFile>
#include <algorithm>

#include "common/kozos.h"
#include "common/szamok.h"
#include "platform/db/adatbazis.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/tomegesolvasas.h"
#include "platform/registry/registry.h"
#include "platform/richtext/rtf.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakadatok.h"
#include "taxauthority/eszamlafeltoltes.h"
#include "taxauthority/navcomm.h"
#include "taxauthority/navsemaertek.h"
#include "taxauthority/szamlaadat_p.h"

namespace {

const QString kNavSzekcio = QStringLiteral("NAVONLINESZAMLA");

QString osszeallitasiHiba(const QString& szam) {
  return QStringLiteral("Az XML fájl összeállítása során hiba lépett fel! Bizonylatszám: ") + szam;
}

QString szoveg(const TTomegesSor& s, int mezo) { return QString::fromUtf8(s.Szoveg(mezo)); }

// A binary date arrives as the number of days since 2000-01-01, the PostgreSQL epoch: 0 is that
// day and 366 is 2001-01-01, as 2000 was a leap year.
QDate datum(const TTomegesSor& s, int mezo) { return QDate(2000, 1, 1).addDays(s.Egesz(mezo)); }

// The six address parts from the field on: orszag, irsz, varos, utca,
// adoszam, euadoszam.
QStringList cimReszek(const TTomegesSor& s, int elso) {
  QStringList ertekek;
  // The list has six entries even when parts are blank, so a part can be taken by its index. The
  // header's select must keep the six columns together in this order: 22 to 27 for the issuer, 29
  // to 34 for the buyer.
  for (int i = elso; i < elso + 6; ++i)
    ertekek << szoveg(s, i).trimmed();
  return ertekek;
}

// Only machine and simplified invoices are reported. One binary read, the
// fields by position, with the company's setting of a second name line.
bool fejBetoltes(int szamlaId, const QString& szam, TSzamlaAdatFej& f) {
  const QString sql = QStringLiteral(
      "select sz.szamlaszam::text, sz.kelt::date, sz.teljesites::date, sz.esedekesseg::date, sz.tipusinfo::text, "
      "sz.hivatkozasjelzo::text, sz.hivatkozasiszam::text, coalesce(sz.navstatus, 0), sz.eszamlafile::text, "
      "sz.kiallitonev::text, sz.kiallitoadatok::text, sz.ugyfelnev::text, sz.ugyfeladatok::text, "
      "sz.felsomegjegyzes::text, sz.alsomegjegyzes::text, sz.devizanem::text, sz.arfolyam::float8, "
      "sz.netto::float8, sz.afa::float8, sz.brutto::float8, f.megnevezes::text, c.kialladatok::text, "
      "c.kiall_orszag::text, c.kiall_irsz::text, c.kiall_varos::text, c.kiall_utca::text, c.kiall_adoszam::text, "
      "c.kiall_euadoszam::text, c.vevoadatok::text, c.vevo_orszag::text, c.vevo_irsz::text, c.vevo_varos::text, "
      "c.vevo_utca::text, c.vevo_adoszam::text, c.vevo_euadoszam::text, "
      "(select b.ertek::text from beallitasok b where b.cim='CEGNEV_MASODIK_SOR') "
      "from szamla sz left outer join cimbontas c on sz.id=c.fejid and c.fejtipus='S' "
      "join fizmod f on sz.fizmodkod=f.id where (sz.tipusinfo='G' or sz.tipusinfo='E') and sz.id=%1").arg(szamlaId);
  bool megvan = false;
  const auto sor = [&](const TTomegesSor& s) {
    // The join to cimbontas can give several rows for one invoice; the first one fills the header
    // and the rest are ignored. A missing cimbontas row still leaves the invoice in the result,
    // but a missing payment method drops it, and the function returns false.
    if (megvan)
      return;
    megvan = true;
    // The numbers below are positions in the select list above: a column added or moved there
    // shifts the ones after it, and no name would reveal the mismatch.
    f.id = szamlaId;
    f.szamlaszam = szoveg(s, 0);
    f.kelt = datum(s, 1);
    f.teljesites = datum(s, 2);
    f.esedekesseg = datum(s, 3);
    f.tipusinfo = szoveg(s, 4).toUpper();
    f.hivatkozasJelzo = szoveg(s, 5).trimmed().toUpper();
    f.hivatkozasiSzam = szoveg(s, 6).trimmed();
    f.navstatus = s.Egesz(7);
    f.eszamlafile = szoveg(s, 8).trimmed();
    f.kiallitonev = szoveg(s, 9);
    f.kiallitoadatok = szoveg(s, 10);
    f.ugyfelnev = szoveg(s, 11);
    f.ugyfeladatok = szoveg(s, 12);
    f.felsoMegjegyzes = RTFbolSimaSzoveg(szoveg(s, 13));
    f.alsoMegjegyzes = RTFbolSimaSzoveg(szoveg(s, 14));
    f.devizanem = szoveg(s, 15).trimmed();
    f.arfolyam = s.Valos(16);
    f.netto = s.Valos(17);
    f.afa = s.Valos(18);
    f.brutto = s.Valos(19);
    f.fizmodMegnevezes = szoveg(s, 20);
    f.kialladatok = szoveg(s, 21).trimmed().toUpper();
    f.kiall = cimReszek(s, 22);
    f.vevoadatok = szoveg(s, 28).trimmed().toUpper();
    f.vevo = cimReszek(s, 29);
    f.cegnevMasodikSor = szoveg(s, 35);
  };
  try {
    TomegesOlvasas(MainConnection, sql, sor);
  } catch (const AdatbazisHiba& e) {
    // A lost connection is passed on unchanged, so that the caller can tell it from a fault of
    // this one invoice; other database errors become a message with the invoice number.
    if (e.kapcsolatMegszakadt())
      throw;
    throw TSzamlaAdatHiba{QStringLiteral("A számla nem található: ") + szam};
  }
  return megvan;
}

// A line whose VAT key is gone fails the build rather than being left out.
// The lines come in one binary stream, their fields by position.
bool tetelekBetoltes(const QString& szam, TSzamlaAdatEpites& e) {
  const QString sql = QStringLiteral(
      "select szt.termeknev::text, szt.termekkod::text, szt.cikkszam::text, szt.vtsz::text, "
      "szt.mennyiseg::float8, szt.mee::text, szt.egysegarnetto::float8, szt.egysegarbrutto::float8, "
      "szt.netto::float8, szt.afa::float8, szt.brutto::float8, szt.afakod, coalesce(szt.navcaseid, 0), "
      "szt.megjegyzes::text, a.id, a.kulcs::float8, a.rovidnev::text, a.hosszunev::text "
      "from biztetel szt left join afakulcs a on a.id=szt.afakod "
      "where szt.fejtipus='S' and szt.fejid=%1 order by szt.fejid, szt.id").arg(e.fej.id);
  const auto sor = [&](const TTomegesSor& s) {
    // Field 14 is the id from the VAT key table. The left join keeps a line without a key in the
    // result with a null here; an inner join would drop the line silently and the sums would no
    // longer match the lines.
    if (s.IsNull(14))
      throw TSzamlaAdatHiba{QStringLiteral("A számla egyik tételének ÁFA kulcsa nem található! Bizonylatszám: ") + szam};
    e.tetelek.push_back({szoveg(s, 0), szoveg(s, 1), szoveg(s, 2), szoveg(s, 3), s.Valos(4), szoveg(s, 5),
                         s.Valos(6), s.Valos(7), s.Valos(8), s.Valos(9), s.Valos(10), s.Egesz(11), s.Egesz(12),
                         szoveg(s, 13), s.Valos(15), szoveg(s, 16), szoveg(s, 17)});
  };
  try {
    TomegesOlvasas(MainConnection, sql, sor);
  } catch (const AdatbazisHiba& e) {
    if (e.kapcsolatMegszakadt())
      throw;
    throw TSzamlaAdatHiba{QStringLiteral("A számla tételei nem találhatók: ") + szam};
  }
  // An invoice without lines gives false, which ends the build. The header must be loaded before
  // this call, since the query uses e.fej.id.
  return !e.tetelek.empty();
}

struct TErvenytelenites {
  QString kod;
  QString ok;
  QDateTime utcIdo;
};

// The log can hold several annulment requests for one invoice; the highest id, the latest row, is
// the one used. False when there is none.
bool ervenytelenitesBetoltes(int szamlaId, TErvenytelenites& t) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select transactionid, megjegyzes, logdatumutc from navlog where status='ANNULSELECTED' "
                        "and szamlaid=? order by id desc limit 1"),
         {szamlaId});
  if (q.Eof())
    return false;
  t.kod = q.AsString(QStringLiteral("transactionid")).trimmed();
  t.ok = q.AsString(QStringLiteral("megjegyzes"));
  t.utcIdo = q.AsDateTime(QStringLiteral("logdatumutc"));
  return true;
}

// The kind follows from the eszamlafile field: "EDI-INVOICE" gives D, an empty field P, anything
// else E.
void megjelenes(TSzamlaAdatEpites& e, QString& hash) {
  const QString fajl = e.fej.eszamlafile.toUpper();
  if (fajl == QLatin1String("EDI-INVOICE"))
    e.szamlaFajta = QStringLiteral("D");
  else if (fajl.isEmpty())
    e.szamlaFajta = QStringLiteral("P");
  else
    e.szamlaFajta = QStringLiteral("E");
  // Any other name is taken as a stored file whose hash is looked up with the original letter
  // case. For "ELECTRONIC" the hash stays empty here and is filled later in the build, when the
  // PDF is prepared.
  if (e.szamlaFajta == QLatin1String("E") && fajl != QLatin1String("ELECTRONIC"))
    hash = GetHashFromEszamlafilename(e.fej.eszamlafile);
}

void invoiceDataDokumentum(TSzamlaAdatEpites& e) {
  e.sor(QStringLiteral("<InvoiceData xmlns=\"%1\" xmlns:base=\"%2\" "
                       "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                       "xsi:schemaLocation=\"%1 invoiceData.xsd\">")
            .arg(QLatin1String(kNavAdatNevter), QLatin1String(kNavAlapNevter)));
  // The element writer checks values but does not escape them, so free text has to be encoded
  // before it is passed in.
  e.elem(1, QStringLiteral("invoiceNumber"), XMLSzovegKodolas(e.fej.szamlaszam));
  e.elem(1, QStringLiteral("invoiceIssueDate"), e.fej.kelt.toString(QStringLiteral("yyyy-MM-dd")));
  e.elem(1, QStringLiteral("completenessIndicator"), QStringLiteral("false"));
  e.nyito(1, QStringLiteral("invoiceMain"));
  e.nyito(3, QStringLiteral("invoice"));
  // The schema fixes the order of the elements, so these calls cannot be rearranged. The reference
  // part is written only for an invoice that refers to another, the payments only for bookkeeping.
  if (e.fej.hivatkozo())
    SzamlaAdatHivatkozas(e);
  SzamlaAdatFejresz(e);
  SzamlaAdatTetelek(e);
  SzamlaAdatOsszesites(e);
  if (e.konyveles)
    SzamlaAdatFizetesek(e);
  e.zaro(3, QStringLiteral("invoice"));
  e.zaro(1, QStringLiteral("invoiceMain"));
  e.sor(u"</InvoiceData>");
}

// The order of the tests matters: an annulment wins over the invoice's own mark, and atiranyitott
// wins over "S", so such an invoice goes out as MODIFY and not as STORNO. Without any of these the
// result is CREATE.
QString muvelet(const TSzamlaAdatEpites& e, bool ervenytelenites) {
  if (ervenytelenites)
    return QStringLiteral("ANNUL");
  if (e.fej.hivatkozasJelzo == QLatin1String("H") || e.atiranyitott)
    return QStringLiteral("MODIFY");
  return e.fej.hivatkozasJelzo == QLatin1String("S") ? QStringLiteral("STORNO") : QStringLiteral("CREATE");
}

QString xmlMappa() {
  return RegistryOlvas(true, kNavSzekcio, QStringLiteral("XML helye"), Foablak().ProgramUtvonal + QStringLiteral("/SSL"));
}

QString fajlUtvonal(const QString& szam) {
  return QDir(xmlMappa()).filePath(QStringLiteral("SZLA-") + FajlnevTisztitas(szam) + QStringLiteral(".xml"));
}

// A short write counts as a failure too. An earlier file of the same invoice number is
// overwritten.
bool mentes(const QString& fajl, const QByteArray& xml) {
  QFile f(fajl);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(xml) == xml.size() && f.flush();
}

// The whole build; the result as the public entry gives it.
QString epites(int szamlaId, const QString& szam, bool konyveles, QByteArray& xml, QString& fajta, QString& hash) {
  TSzamlaAdatEpites e;
  e.konyveles = konyveles;
  if (!fejBetoltes(szamlaId, szam, e.fej))
    throw TSzamlaAdatHiba{};
  // For forint invoices the stored rate is ignored and 1.0 used, so the amounts and their HUF
  // pairs are equal.
  e.hufArfolyam = e.devizaKod() == QLatin1String("HUF") ? 1.0 : e.fej.arfolyam;
  TErvenytelenites ervenytelenites;
  // Status 90 selects the annulment document and needs a log entry; without one the build stops.
  // Bookkeeping takes the invoice itself whatever the status.
  const bool ervenyteleniteni = !konyveles && e.fej.navstatus == 90;
  if (ervenyteleniteni && !ervenytelenitesBetoltes(szamlaId, ervenytelenites))
    throw TSzamlaAdatHiba{QStringLiteral("Technikai érvénytelenítés XML összeállítás, hiányzó LOG bejegyzés!")};
  // A log entry with a blank transaction id leaves this false, and the ordinary invoice document
  // is built.
  const bool annul = ervenyteleniteni && !ervenytelenites.kod.isEmpty();
  if (!tetelekBetoltes(szam, e))
    throw TSzamlaAdatHiba{};
  megjelenes(e, hash);
  fajta = e.szamlaFajta;
  // The PDF's hash is part of the report, so it must be ready before the result is handed over.
  // Bookkeeping and annulment need no PDF and skip this.
  if (!konyveles && !annul && e.fej.eszamlafile.compare(QLatin1String("ELECTRONIC"), Qt::CaseInsensitive) == 0) {
    QString hiba;
    if (!EszamlaPDFElokeszites(szamlaId, e.fej.szamlaszam, e.fej.kelt, hash, hiba)) {
      hash.clear();
      throw TSzamlaAdatHiba{hiba};
    }
  }
  try {
    // About 35 lines of 30 bytes a line of the invoice.
    e.xml.reserve(8192 + qsizetype(e.tetelek.size()) * 1100);
    e.sor(u"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>");
    if (annul)
      SzamlaAdatErvenytelenites(e, ervenytelenites.kod, ervenytelenites.ok, ervenytelenites.utcIdo);
    else
      invoiceDataDokumentum(e);
  } catch (const std::exception&) {
    throw TSzamlaAdatHiba{osszeallitasiHiba(szam)};
  }
  // The writer gives the structure; a value that would break it fails here.
  if (e.hibasErtek)
    throw TSzamlaAdatHiba{osszeallitasiHiba(szam)};
  xml = e.xml;
  const QString fajl = fajlUtvonal(szam);
  // The copy is kept only when the setting differs from "1", which is also the default. A failed
  // copy does not stop the report, because the XML is handed over in memory; for bookkeeping the
  // file is the result, so there a failed save is an error.
  const bool megtartas = RegistryOlvas(true, kNavSzekcio, QStringLiteral("XML delete"), QStringLiteral("1")) !=
                         QLatin1String("1");
  if (konyveles) {
    if (!mentes(fajl, xml))
      throw TSzamlaAdatHiba{};
    return fajl;
  }
  if (megtartas)
    mentes(fajl, xml);
  return muvelet(e, annul);
}

// Bookkeeping shows the message at once and returns an empty path; reporting returns "HIBA|" and
// the message, which is blank when the header or the lines were not found.
QString hibaEredmeny(const QString& uzenet, bool konyveles) {
  if (konyveles) {
    FigyelmeztetoUzenet(QStringLiteral("CASHBOOK SZÁMLA FELADÁS HIBA: ") + uzenet);
    return QString();
  }
  // Removes the hash left by an earlier invoice. SzamlaXML and SzamlaFajta keep their previous
  // values, so a caller has to look for "HIBA|" before using them.
  NavKomm().ESzamlaHash.clear();
  return QStringLiteral("HIBA|") + uzenet;
}

}  // namespace

QString TSzamlaAdatEpites::devizaKod() const {
  const QString d = fej.devizanem.toUpper();
  if (d == QLatin1String("FT"))
    return QStringLiteral("HUF");
  return CurrencyType(d);
}

namespace {

// A character of one UTF-16 unit that XML allows (surrogates apart).
bool xmlKarakter(char16_t c) { return c >= 0x20 ? c < 0xFFFE : c == 0x9 || c == 0xA || c == 0xD; }

// The closing semicolon is part of the match, and numeric references are not accepted: "&amp;"
// passes, "&#10;" and a bare "&" do not.
bool entitasKezdet(QStringView s) {
  for (const char* entitas : {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"})
    if (s.startsWith(QLatin1StringView(entitas)))
      return true;
  return false;
}

// Whether the value may stand in an element as it is: characters that XML
// allows, no markup, and "&" only where one of the five entities begins.
bool ervenyesErtek(QStringView s) {
  for (qsizetype i = 0; i < s.size(); ++i) {
    const char16_t c = s[i].unicode();
    // A valid surrogate pair is one character beyond 16 bits and is stepped over as a whole. A
    // surrogate without its partner falls through to the test below and fails.
    if (QChar::isHighSurrogate(c) && i + 1 < s.size() && QChar::isLowSurrogate(s[i + 1].unicode())) {
      ++i;
      continue;
    }
    // xmlKarakter lets surrogates through, hence the separate test. ">" is allowed in text except
    // after "]]", a sequence that XML forbids there: "a > b" passes, "a]]>" fails.
    if (!xmlKarakter(c) || QChar::isSurrogate(c) || c == u'<' || (c == u'&' && !entitasKezdet(s.mid(i))) ||
        (c == u'>' && s.left(i).endsWith(QLatin1StringView("]]"))))
      return false;
  }
  return true;
}

// The ASCII name's bytes at p; the end.
char* asciiMasolas(char* p, QStringView s) {
  // Only the low byte of each character is kept, so the name must be ASCII, and the caller must
  // have made room for s.size() bytes.
  for (const QChar c : s)
    *p++ = char(c.unicode());
  return p;
}

}  // namespace

// Lengthens the buffer and returns the start of the new bytes, which hold no defined value until
// written. The pointer is good only until the next change of xml, as growing may move the data.
char* TSzamlaAdatEpites::hely(qsizetype bajtok) {
  const qsizetype eleje = xml.size();
  xml.resize(eleje + bajtok);
  return xml.data() + eleje;
}

void TSzamlaAdatEpites::sorKezdet(int behuzas) {
  const bool elso = xml.isEmpty();
  // The line break goes before a line, not after it, so the document does not end with one. An
  // indent of 3 takes 5 bytes, or 3 on the first line.
  char* p = hely((elso ? 0 : 2) + behuzas);
  if (!elso) {
    *p++ = '\r';
    *p++ = '\n';
  }
  std::fill_n(p, behuzas, ' ');
}

// nevVege is an ending added to the name without building a new string: "lineNetAmount" and "HUF"
// make one tag. The 2 extra bytes are the angle brackets; the closing tag needs 3, with the slash.
void TSzamlaAdatEpites::kezdoCimke(QStringView nev, QStringView nevVege) {
  char* p = hely(nev.size() + nevVege.size() + 2);
  *p++ = '<';
  p = asciiMasolas(asciiMasolas(p, nev), nevVege);
  *p = '>';
}

void TSzamlaAdatEpites::zaroCimke(QStringView nev, QStringView nevVege) {
  char* p = hely(nev.size() + nevVege.size() + 3);
  *p++ = '<';
  *p++ = '/';
  p = asciiMasolas(asciiMasolas(p, nev), nevVege);
  *p = '>';
}

void TSzamlaAdatEpites::ertekSzoveg(QStringView s) {
  // Most values are plain ASCII: copied without a conversion or a check.
  const qsizetype eleje = xml.size();
  char* p = hely(s.size());
  for (const QChar c : s) {
    const char16_t k = c.unicode();
    // The first character outside plain text undoes the bytes copied so far, and the whole value
    // is then checked and converted to UTF-8. Nothing may be left from the first attempt, or the
    // start of the value would appear twice.
    if (k >= 0x80 || k < 0x20 || k == u'<' || k == u'>' || k == u'&') {
      xml.truncate(eleje);
      // Once set, the flag stays set, so one bad value anywhere fails the document at the end of
      // the build.
      hibasErtek = hibasErtek || !ervenyesErtek(s);
      xml.append(s.toUtf8());
      return;
    }
    *p++ = char(k);
  }
}

// The text is written unchecked, so it must be finished markup and not data.
void TSzamlaAdatEpites::sor(QStringView s) {
  sorKezdet(0);
  xml.append(s.toUtf8());
}

void TSzamlaAdatEpites::elem(int behuzas, QStringView nev, QStringView ertek) {
  sorKezdet(behuzas);
  kezdoCimke(nev);
  ertekSzoveg(ertek);
  zaroCimke(nev);
}

void TSzamlaAdatEpites::elem(int behuzas, QStringView nev,
                             std::initializer_list<std::pair<QStringView, QStringView>> gyerekek) {
  sorKezdet(behuzas);
  kezdoCimke(nev);
  for (const auto& [gyerek, ertek] : gyerekek) {
    kezdoCimke(gyerek);
    ertekSzoveg(ertek);
    zaroCimke(gyerek);
  }
  zaroCimke(nev);
}

// The digits are written straight into the buffer to avoid a string for each amount.
void TSzamlaAdatEpites::szam(int behuzas, QStringView nev, double ertek, int tizedes, QStringView nevVege) {
  sorKezdet(behuzas);
  kezdoCimke(nev, nevVege);
  const qsizetype eleje = xml.size();
  // Room is made for the longest result, then the buffer is cut back to the db bytes really used.
  // A negative db means that the digits could not be written this way: the room is dropped
  // entirely and the number goes through the text form below.
  const int db = KerekitettPontosJegyek(ertek, quint8(tizedes), hely(tizedes + kKerekitettPontosTobblet));
  xml.truncate(eleje + std::max(db, 0));
  if (db < 0)
    ertekSzoveg(NavSzam(ertek, tizedes));
  zaroCimke(nev, nevVege);
}

void TSzamlaAdatEpites::nyito(int behuzas, QStringView nev) {
  sorKezdet(behuzas);
  kezdoCimke(nev);
}

// Leaves the element open after its text; the caller has to close it with zaro, and nothing here
// checks that the pairs match.
void TSzamlaAdatEpites::nyito(int behuzas, QStringView nev, QStringView ertek) {
  nyito(behuzas, nev);
  ertekSzoveg(ertek);
}

void TSzamlaAdatEpites::zaro(int behuzas, QStringView nev) {
  sorKezdet(behuzas);
  zaroCimke(nev);
}

QString NavSzam(double ertek, int tizedes) { return KerekitettPontosSzoveg(ertek, quint8(tizedes)); }

// The HUF value comes from the unrounded amount and is rounded on its own: 100 at a rate of 400
// gives 100 and 40000, the second under the name with "HUF" added.
void OsszegParHUF(TSzamlaAdatEpites& e, int behuzas, QStringView nev, double osszeg) {
  e.szam(behuzas, nev, osszeg, 2);
  e.szam(behuzas, nev, osszeg * e.hufArfolyam, 2, u"HUF");
}

// The results are collected in local variables and reach NavKomm() only after a complete build, so
// a failure cannot leave half of a new invoice there. Bookkeeping does not touch the shared
// object.
QString NavOnlineSzamlaXMLGenerate(int szamlaId, const QString& szamlaszam, bool konyveles) {
  QByteArray xml;
  QString fajta = QStringLiteral("P");
  QString hash;
  QString eredmeny;
  try {
    eredmeny = epites(szamlaId, szamlaszam, konyveles, xml, fajta, hash);
  } catch (const TSzamlaAdatHiba& h) {
    return hibaEredmeny(h.uzenet, konyveles);
  } catch (const AdatbazisHiba& e) {
    if (e.kapcsolatMegszakadt())
      throw;
    return hibaEredmeny(osszeallitasiHiba(szamlaszam), konyveles);
  }
  if (!konyveles) {
    TNavKommunikacio& k = NavKomm();
    k.SzamlaXML = xml;
    k.SzamlaFajta = fajta;
    k.ESzamlaHash = hash;
  }
  return eredmeny;
}
