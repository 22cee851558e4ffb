// Loading a payment request or completion certificate into its working
// tables: the edited or copied document, one made from other documents, or
// an empty one; its issuer and customer blocks, currency and due date.
#include <QDate>
#include <QDoubleSpinBox>
#include <QStringList>

#include "common/adatlekerdezesek.h"
#include "common/beallitasok.h"
#include "common/cimblokk.h"
#include "common/cimbontas.h"
#include "common/devizavaltas.h"
#include "common/forditas.h"
#include "common/keszlet.h"
#include "common/kiallitasbetoltes.h"
#include "common/megjelenites.h"
#include "common/kozos.h"
#include "common/sorszamok.h"
#include "documents/arfolyammegad.h"
#include "documents/szamlabetoltes.h"
#include "documents/szamladeviza.h"
#include "documents/szamlatetelfajtak.h"
#include "documents/szamlatetelosszevonas.h"
#include "documents/szamlaugyfel.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/ui/uzenetek.h"
#include "sales/ajanlatnyomt.h"
#include "sales/szolgbizonylat.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

// forrasTetelek uses this list both as the insert targets and as the select list, so one order
// serves both and each name has to exist in every line table a source can use. ID is not in it, so
// lines made from a source do not bring their old ids, unlike those masolat copies.
const QString kTetelOszlopok = QStringLiteral(
    "FEJID,TERMEKID,TERMEKNEV,TERMEKNEVNYOMT,TERMEKKOD,CIKKSZAM,VTSZ,MEE,MENNYISEG,EGYSEGARNETTO,EGYSEGARBRUTTO,NETTO,"
    "AFA,BRUTTO,ORIGEGYSEGARNETTO,ORIGEGYSEGARBRUTTO,AFAKOD,MEGJEGYZES,KEDVEZMENY,ARKATEGID");

// A source kind: its header table, where its lines are (with the kind
// letter of BIZTETEL rows), the letter of its address row and the setting
// that merges its lines. Only these tables are ever named.
struct TForras {
  // Compared with ForrasTipus and also put into the header query of forrasFej as the table name.
  const char* tipus;
  const char* tetelTabla;
  // Filters BIZTETEL by FEJTIPUS, since that table holds the lines of several document kinds under
  // the same FEJID column.
  const char* bizTetelTipus;  // empty: its own line table
  const char* cimBetu;        // empty: no address row (orders)
  const char* osszevonas;     // empty: never merged
};
// An entry here is not enough to accept a source: the document kind must also name it in its
// ForrasTipusok, which forras checks first.
constexpr TForras kForrasok[] = {
    {"ARAJANLAT", "ARAJANLATTETEL", "", "A", "Árajánlat sorösszevonás"},
    {"MEGRENDELES", "MEGRENDELESTETEL", "", "", "Megrendelés sorösszevonás"},
    {"MUNKALAP", "BIZTETEL", "U", "U", "Munkalap sorösszevonás"},
    {"SZALLITOLEVEL", "BIZTETEL", "Z", "Z", "Több szállítólevélnél sorösszevonás"},
    {"TELJIGAZOLAS", "TELJIGAZOLASTETEL", "", "I", ""},
    {"DIJBEKERO", "DIJBEKEROTETEL", "", "D", ""},
};

// Turns the free text of ForrasTipus into a row of the fixed table, so the names joined into SQL
// come from kForrasok and not from the caller. Gives nullptr for a kind the document does not
// accept; the pointer otherwise refers to a constant array and stays valid.
const TForras* forras(const TSzolgBizonylat& b) {
  if (!b.Fajta->ForrasTipusok.contains(b.ForrasTipus))
    return nullptr;
  for (const TForras& f : kForrasok)
    if (b.ForrasTipus == QLatin1String(f.tipus))
      return &f;
  return nullptr;
}

// Statements built in this file need the name in this form. Helpers such as
// SzamlaTetelMunkaTablaLetrehozas, TobbtetelGongyolese and MunkaTablaAzonositoIgazitas are handed
// the plain TetelMunka() name instead.
QString nev(const QString& munkaTabla) {
  return MunkaTablaNev(munkaTabla);
}

void vegrehajtas(const QString& sql, const QVariantList& ertekek = {}) {
  Lekerdezes(MainConnection).ExecSQL(sql, ertekek);
}

// Has no where clause because the working header table holds a single document. On an empty table
// the update changes nothing and reports nothing, so uresFej or masolat must have put the row
// there first. The set clause is joined in as text; only the values are bound.
void fejIras(const TSzolgFajta& f, const QString& beallitas, const QVariantList& ertekek = {}) {
  vegrehajtas(QStringLiteral("update ") + nev(f.FejMunka()) + QStringLiteral(" set ") + beallitas, ertekek);
}

// Only the exact text "1" counts as on; alap is the value handed over as the fallback.
bool beallitasBe(const QString& kulcs, const char* alap) {
  return BeallitasOlvas(kulcs, QString::fromLatin1(alap)) == QLatin1String("1");
}

const TCimbontasSor& cimbontasSor(const TSzolgFajta& f) {
  static const TCimbontasSor d{QStringLiteral("tempdijbekerocimbontas"), 0, QStringLiteral("D")};
  static const TCimbontasSor i{QStringLiteral("tempteljigazolascimbontas"), 0, QStringLiteral("I")};
  static const TCimbontasSor a{QStringLiteral("temparajanlatcimbontas"), 0, QStringLiteral("A")};
  static const TCimbontasSor u{QStringLiteral("tempmunkalapcimbontas"), 0, QStringLiteral("U")};
  return f.Betu == QLatin1String("D")   ? d
         : f.Betu == QLatin1String("I") ? i
         : f.Betu == QLatin1String("U") ? u
                                        : a;
}

// Drops the working tables before creating them, so a second load in the same session starts from
// empty ones. "like ... including defaults" takes over columns, defaults and not null rules but no
// keys or indexes, which is why some not null rules are lifted again below.
void munkaTablakLetrehozasa(const TSzolgFajta& f) {
  SzolgMunkaTablakTorlese(f);
  vegrehajtas(QStringLiteral("create temp table ") + nev(f.FejMunka()) + QStringLiteral(" (like ") + f.Tabla +
              QStringLiteral(" including defaults)"));
  vegrehajtas(QStringLiteral("create temp table ") + nev(f.CimbontasMunka()) +
              QStringLiteral(" (like CIMBONTAS including defaults)"));
  SzamlaTetelMunkaTablaLetrehozas(f.TetelMunka(), f.TetelTabla());
  // An emptied validity date stays empty until the window fills it.
  if (!f.ErvenyessegBeallitas.isEmpty())
    vegrehajtas(QStringLiteral("alter table ") + nev(f.FejMunka()) +
                QStringLiteral(" alter column ESEDEKESSEG drop not null"));
  // A comma-separated column list; with empty parts skipped, an empty list alters nothing.
  for (const QString& oszlop : f.UresenHagyhato.split(QLatin1Char(','), Qt::SkipEmptyParts))
    vegrehajtas(QStringLiteral("alter table ") + nev(f.FejMunka()) + QStringLiteral(" alter column ") + oszlop +
                QStringLiteral(" drop not null"));
}

// Tells whether a header was loaded or created; betoltes uses it to notice a document that no
// longer exists.
bool vanFej(const TSzolgFajta& f) {
  return SorVan(QStringLiteral("select 1 from ") + nev(f.FejMunka()));
}

// The stored document with its lines (their ids kept) and address row.
void masolat(const TSzolgFajta& f, int id) {
  // "select *" matches by position, which works because the working table was created like this
  // same table.
  vegrehajtas(QStringLiteral("insert into ") + nev(f.FejMunka()) + QStringLiteral(" select * from ") + f.Tabla +
                  QStringLiteral(" where ID = ?"),
              {id});
  // The line ids are written explicitly, which an identity column takes only with "overriding
  // system value". For kinds stored in BIZTETEL the FEJTIPUS condition keeps out another kind's
  // lines that have the same FEJID.
  vegrehajtas(QStringLiteral("insert into ") + nev(f.TetelMunka()) +
                  QStringLiteral(" overriding system value select * from ") + f.TetelTabla() +
                  QStringLiteral(" where FEJID = ?") +
                  (f.BizTetel ? QStringLiteral(" and FEJTIPUS = '") + f.Betu + QLatin1Char('\'') : QString()) +
                  QStringLiteral(" order by ID"),
              {id});
  vegrehajtas(QStringLiteral("insert into ") + nev(f.CimbontasMunka()) +
                  QStringLiteral(" select * from CIMBONTAS where FEJTIPUS = ? and FEJID = ?"),
              {f.Betu, id});
  // Explicitly written ids do not move an identity sequence forward, so this has to come after the
  // insert above and before new lines are added.
  MunkaTablaAzonositoIgazitas(f.TetelMunka());
}

// The sources' lines in the order of their documents and lines.
void forrasTetelek(const TSzolgFajta& f, const TForras& s, const QList<int>& idk) {
  // Lines kept in BIZTETEL take the kind letter; a column the source lacks
  // starts at 0 for the window to fill.
  QString oszlopok = kTetelOszlopok, ertekek = kTetelOszlopok;
  // Column list and value list must grow in step, because the insert pairs them by position.
  if (f.BizTetel) {
    oszlopok += QStringLiteral(",FEJTIPUS");
    ertekek += QStringLiteral(",'") + f.Betu + QLatin1Char('\'');
  }
  for (const QString& o : f.ForrasTetelOszlopok.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    oszlopok += QLatin1Char(',') + o;
    // For a column X the target list gets ",X", and the value list ",X" when the source's line
    // table has it or ",0" when it does not. Without the check the select would fail on the
    // missing column.
    ertekek += MezoLetezik(MainConnection, QString::fromLatin1(s.tetelTabla), o) ? QLatin1Char(',') + o
                                                                                  : QStringLiteral(",0");
  }
  // The ids travel as one bound text such as {12,15}, cast to an integer array, so any number of
  // sources needs just one parameter.
  QString sql = QStringLiteral("insert into ") + nev(f.TetelMunka()) + QStringLiteral(" (") + oszlopok +
                QStringLiteral(") select ") + ertekek + QStringLiteral(" from ") +
                QString::fromLatin1(s.tetelTabla) + QStringLiteral(" where FEJID = any(?::int[])");
  // Tests the first character: an empty string means the source has a line table of its own and
  // needs no kind filter.
  if (*s.bizTetelTipus)
    sql += QStringLiteral(" and FEJTIPUS = '") + QLatin1String(s.bizTetelTipus) + QLatin1Char('\'');
  vegrehajtas(sql + QStringLiteral(" order by FEJID, ID"), {AzonositoTomb(idk)});
}

// Puts in the single header row that later fejIras calls update. The zeros and empty texts satisfy
// the not null columns, and FIZMODKOD 0 is what ujFej reads as "no payment method yet".
// ESEDEKESSEG gets today as a placeholder until SzolgEsedekessegAllitas works it out.
void uresFej(const TSzolgFajta& f) {
  const QString fizetes = f.Fizetes ? QStringLiteral(", FIZMODKOD, FIZMODNYOMT, ESEDEKESSEG") : QString();
  const QString ertekek = f.Fizetes ? QStringLiteral(", 0, '', ?") : QString();
  const QDateTime ma = QDate::currentDate().startOfDay();
  // The bound values follow the column order: KELT first, then ESEDEKESSEG, which is there only
  // for kinds with payment data. Hence two dates or one.
  vegrehajtas(QStringLiteral("insert into ") + nev(f.FejMunka()) +
                  QStringLiteral(" (ID, KIALLITONEV, KIALLITOADATOK, UGYFELID, UGYFELNEV, UGYFELADATOK, KELT, "
                                 "TIZEDESBEALLITASOK, NYELVELSO, NYELVMASOD, DEVIZANEM") +
                  fizetes + QStringLiteral(") values (0, '', '', 0, '', '', ?, '', 1, 1, ''") + ertekek +
                  QLatin1Char(')'),
              f.Fizetes ? QVariantList{ma, ma} : QVariantList{ma});
}

// The keys contain accented letters, so they are read as UTF-8. Callers convert the result to a
// number; language 1 is the fallback.
QString nyelvBeallitas(const char* kulcs) {
  return BeallitasOlvas(QString::fromUtf8(kulcs), QStringLiteral("1"));
}

// The origin note of the kind (alany: "Ez a díjbekérő"; both languages
// Hungarian, or by the fixed texts of the document's languages).
QString szarmaztatasSzoveg(const QString& alany, const QString& tipus, const QString& ref, const QString& megjegyzes,
                           int ny1, int ny2) {
  // Both languages must be 1 for the fixed Hungarian sentences; any other pair takes its words
  // from ForditasLekerdezes.
  const bool magyar = ny1 == 1 && ny2 == 1;
  // A comma in the reference means several source documents and selects the plural sentence.
  const bool tobb = ref.contains(QLatin1Char(','));
  // Puts a full stop after each number: "12,15" becomes "12., 15", and the sentence adds the last
  // stop, giving "12., 15. sorszámú".
  const QString refTobb = QString(ref).replace(QLatin1Char(','), QStringLiteral("., "));
  QString s;
  // A source kind without a branch here, such as SZALLITOLEVEL, leaves the text empty, so only the
  // comment can follow.
  if (!ref.isEmpty()) {
    if (tipus == QLatin1String("TELJIGAZOLAS"))
      s = magyar ? alany + QStringLiteral(" a ") + ref +
                       QStringLiteral(" teljesítési dátumú teljesítési igazolás alapján készült.")
                 : ForditasLekerdezes(453, ny1, ny2) + QStringLiteral(" (") + ForditasLekerdezes(6, ny1, ny2) +
                       QStringLiteral(": ") + ref + QLatin1Char(')');
    else if (tipus == QLatin1String("MEGRENDELES"))
      s = (magyar ? QStringLiteral("Megrendelés száma") : ForditasLekerdezes(157, ny1, ny2)) + QStringLiteral(": ") +
          ref;
    else if (tipus == QLatin1String("ARAJANLAT"))
      s = !magyar ? ForditasLekerdezes(126, ny1, ny2) + QStringLiteral(": ") + ref
          : tobb
              ? alany + QStringLiteral(" a(z) ") + refTobb +
                    QStringLiteral(". sorszámú árajánlatok alapján készült.")
              : alany + QStringLiteral(" a(z) ") + ref + QStringLiteral(". sorszámú árajánlat alapján készült.");
    else if (tipus == QLatin1String("MUNKALAP")) {
      const QString t400 = ForditasLekerdezes(400, ny1, ny2).toLower();
      s = !magyar ? NagyKezdobetu(t400) + QStringLiteral(": ") + ref
          : tobb
              ? alany + QStringLiteral(" a(z) ") + refTobb +
                    QStringLiteral(". sorszámú munkalapok alapján készült.")
              : alany + QStringLiteral(" a(z) ") + ref + QStringLiteral(". sorszámú munkalap alapján készült.");
    }
  }
  if (!megjegyzes.isEmpty()) {
    // The blank line separates the comment from the origin sentence; without a sentence the
    // comment starts the text.
    if (!s.isEmpty())
      s += QStringLiteral("\r\n\r\n");
    s += (magyar ? QStringLiteral("Megjegyzés:") : ForditasLekerdezes(304, ny1, ny2) + QLatin1Char(':')) +
         QStringLiteral("\r\n") + megjegyzes;
  }
  return s;
}

// The origin note of the document in its current languages.
QString szarmaztatas(const TSzolgBizonylat& b) {
  // The languages are read from the working header, so a language change must be written there
  // before this is called.
  const TSzolgFajta& f = *b.Fajta;
  return szarmaztatasSzoveg(f.SzarmaztatasAlany, b.ForrasTipus, b.SzarmaztatasRef, b.SzarmaztatasMegjegyzes,
                            SzolgFejErtek(f, QStringLiteral("NYELVELSO")).toInt(),
                            SzolgFejErtek(f, QStringLiteral("NYELVMASOD")).toInt());
}

// The sources' headers: the first one's customer, currency, languages and
// blocks (an order's billing data); the customer cleared when another
// partner follows; the reference and the orders' comments collected. False
// when none was found.
bool forrasFej(TSzolgBizonylat& b, const TForras& s, const QList<int>& idk, QDateTime& forrasDatum) {
  const TSzolgFajta& f = *b.Fajta;
  const bool megrendeles = b.ForrasTipus == QLatin1String("MEGRENDELES");
  Lekerdezes q(MainConnection);
  // The kinds differ in columns: only work sheets are asked for ELKESZULT, and orders supply
  // IKTATOSZAM and MEGJEGYZES where the others have finished text blocks and languages. Sorting by
  // KELT, then ID makes the earliest document the "first" one whose data is taken over.
  q.Open(QStringLiteral("select ID, UGYFELID, UGYFELNEV, KELT, DEVIZANEM, ") +
             (b.ForrasTipus == QLatin1String("MUNKALAP") ? QStringLiteral("ELKESZULT, ") : QString()) +
             (megrendeles ? QStringLiteral("IKTATOSZAM, MEGJEGYZES")
                          : QStringLiteral("KIALLITOADATOK, UGYFELADATOK, NYELVELSO, NYELVMASOD")) +
             QStringLiteral(" from ") + QString::fromLatin1(s.tipus) +
             QStringLiteral(" where ID = any(?::int[]) order by KELT, ID"),
         {AzonositoTomb(idk)});
  // Leaves before uresFej, so no header exists and ujFej will create a plain one.
  if (q.Eof())
    return false;
  // Kept apart from the header's UGYFELID, because the loop below compares every further source
  // with the first partner even after the header has been cleared.
  const int ugyfel = q.AsInteger(QStringLiteral("UGYFELID"));
  const int elsoId = q.AsInteger(QStringLiteral("ID"));
  uresFej(f);
  fejIras(f, QStringLiteral("UGYFELNEV = ?, UGYFELID = ?, DEVIZANEM = ?"),
          {q.AsString(QStringLiteral("UGYFELNEV")), ugyfel, q.AsString(QStringLiteral("DEVIZANEM"))});
  // "ID" cites the order's id and "IKTATOSZAM" its filing number; any other value yields no
  // reference at all.
  const QString hivatkozasMod =
      BeallitasOlvas(QStringLiteral("Megrendelés hivatkozás feltüntetése"), QStringLiteral("ID"));
  QString ref, megjegyzes;
  // Reads the row q currently stands on, so it has to run once for each order: here for the first
  // and in the loop for the rest.
  const auto megrendelesAdatok = [&] {
    const QString iktato = q.AsString(QStringLiteral("IKTATOSZAM")).trimmed();
    const QString uj = hivatkozasMod == QLatin1String("ID")           ? q.AsString(QStringLiteral("ID"))
                       : hivatkozasMod == QLatin1String("IKTATOSZAM") ? iktato
                                                                      : QString();
    if (!uj.isEmpty())
      ref += (ref.isEmpty() ? QString() : QStringLiteral(", ")) + uj;
    const QString m = q.AsString(QStringLiteral("MEGJEGYZES")).trimmed();
    // Compares without regard to case and skips a comment already contained in the collected text.
    // After "Sürgős, reggel" a second order's "sürgős" adds nothing.
    if (!m.isEmpty() && !megjegyzes.toUpper().contains(m.toUpper()))
      megjegyzes += (megjegyzes.isEmpty() ? QString() : QStringLiteral("\r\n")) + m;
  };
  if (megrendeles) {
    // An order brings no languages, so they come from the settings. They must be written before
    // the customer block is built, since its tax number labels are looked up by the header's
    // languages.
    fejIras(f, QStringLiteral("NYELVELSO = ?, NYELVMASOD = ?"),
            {nyelvBeallitas("Elsődleges nyelv").toInt(), nyelvBeallitas("Másodlagos nyelv").toInt()});
    // Passing the order's id makes the billing name, address and tax numbers come from the order
    // and not from the partner record.
    SzolgUgyfelAdatokBeallitasa(f, ugyfel, elsoId, true);
    megrendelesAdatok();
  } else {
    fejIras(f, QStringLiteral("KIALLITOADATOK = ?, UGYFELADATOK = ?, NYELVELSO = ?, NYELVMASOD = ?"),
            {q.AsString(QStringLiteral("KIALLITOADATOK")), q.AsString(QStringLiteral("UGYFELADATOK")),
             q.AsInteger(QStringLiteral("NYELVELSO")), q.AsInteger(QStringLiteral("NYELVMASOD"))});
    // The copied row still bears the source's FEJID and FEJTIPUS here; betoltes later rewrites
    // them to 0 and the new kind's letter.
    vegrehajtas(QStringLiteral("insert into ") + nev(f.CimbontasMunka()) +
                    QStringLiteral(" select * from CIMBONTAS where FEJTIPUS = ? and FEJID = ?"),
                {QString::fromLatin1(s.cimBetu), elsoId});
    // A completion certificate is cited by its date, the other kinds by their id.
    ref = b.ForrasTipus == QLatin1String("TELJIGAZOLAS")
              ? q.AsDateTime(QStringLiteral("KELT")).toString(QStringLiteral("yyyy.MM.dd."))
              : q.AsString(QStringLiteral("ID"));
    // Order id 0 reads the partner's current record, so the customer block taken over above is
    // replaced. It stays as it was when the source has no partner or the partner is no longer
    // found.
    SzolgUgyfelAdatokBeallitasa(f, ugyfel, 0, true);
  }
  // Remains an invalid date for the other kinds, and betoltes then uses today.
  forrasDatum = b.ForrasTipus == QLatin1String("MUNKALAP")        ? q.AsDateTime(QStringLiteral("ELKESZULT"))
                : b.ForrasTipus == QLatin1String("SZALLITOLEVEL") ? q.AsDateTime(QStringLiteral("KELT"))
                                                                  : QDateTime();
  // Starts with Next because the first row has been used already; with a single source the body
  // does not run.
  for (q.Next(); !q.Eof(); q.Next()) {
    // Compares the partner of each further source with the first. With partners 5, 5, 8 the third
    // row clears the customer; after that UGYFELID is 0 and the first condition stops any repeat.
    // CimbontasTorles stands last so that it runs only on a real difference, and the header is
    // emptied only if it returns true.
    if (SzolgFejErtek(f, QStringLiteral("UGYFELID")).toInt() != 0 &&
        q.AsInteger(QStringLiteral("UGYFELID")) != ugyfel && CimbontasTorles(cimbontasSor(f), QStringLiteral("V")))
      fejIras(f, QStringLiteral("UGYFELNEV = '', UGYFELID = 0, UGYFELADATOK = ''"));
    // With several sources the first one's reference gives way to the whole id list without its
    // brackets: "(12,15)" becomes "12,15", whose comma later selects the plural sentence. Orders
    // add their references one by one instead.
    if (megrendeles)
      megrendelesAdatok();
    else
      ref = b.ForrasIDLista.trimmed().remove(QLatin1Char('(')).remove(QLatin1Char(')'));
  }
  // An empty subject turns the origin note off for the kind; TigFajta sets none.
  if (!f.SzarmaztatasAlany.isEmpty()) {
    if (b.ForrasTipus == QLatin1String("MUNKALAP") &&
        !beallitasBe(QStringLiteral("Munkalap számának feltüntetése"), "1"))
      ref.clear();
    // Off unless the setting is switched on, whereas the work sheet number above is shown unless
    // switched off.
    if (megrendeles && !beallitasBe(QStringLiteral("Megrendeles megjegyzesenek atvetele"), "0"))
      megjegyzes.clear();
    // The parts are kept beside the finished text so that SzolgNyelvValtozas can build the note
    // again in other languages without reading the sources.
    b.SzarmaztatasRef = ref;
    b.SzarmaztatasMegjegyzes = megjegyzes;
    b.Szarmaztatas = szarmaztatas(b);
  }
  return true;
}

// The query has to return a column named ID. No row gives 0, which ujFej stores as "no group".
int elsoId(const QString& sql) {
  Lekerdezes q(MainConnection);
  q.Open(sql);
  return q.Eof() ? 0 : q.AsInteger(QStringLiteral("ID"));
}

// The defaults of a new document or one made from sources: payment method,
// comment template, group; an empty one also the currency and languages.
void ujFej(const TSzolgBizonylat& b) {
  const TSzolgFajta& f = *b.Fajta;
  // A header is missing when there was no source or its document could not be found; otherwise
  // forrasFej has already filled one that must be kept.
  if (!vanFej(f))
    uresFej(f);
  // A payment method taken from the customer or the order is not 0 by now and is left alone.
  if (f.Fizetes && SzolgFejErtek(f, QStringLiteral("FIZMODKOD")).toInt() == 0) {
    Lekerdezes q(MainConnection);
    fejIras(f, QStringLiteral("FIZMODKOD = ?"), {AlapertelmezettIdLekerdezes(q, QStringLiteral("FIZMOD"))});
  }
  // Declared outside the condition because s.Active() below also tells whether the template query
  // was run at all.
  Lekerdezes s(MainConnection);
  if (f.AlapSablonBetolteskor)
    s.Open(QStringLiteral("select FELSOSABLON, ALSOSABLON from MEGJEGYSABLON where TIPUS = ? and ALAPERTELMEZETT = 'T' "
                          "order by MEGNEVEZES limit 1"),
           {f.Betu});
  // With a default template the origin note takes the place of its upper text while the lower text
  // is still used. Without one the note goes into the kind's own SzarmaztatasMezo field.
  if (s.Active() && !s.Eof())
    fejIras(f, QStringLiteral("FELSOMEGJEGYZES = ?, ALSOMEGJEGYZES = ?"),
            {b.Szarmaztatas.isEmpty() ? s.Ertek(QStringLiteral("FELSOSABLON")) : QVariant(b.Szarmaztatas),
             s.Ertek(QStringLiteral("ALSOSABLON"))});
  else if (!b.Szarmaztatas.isEmpty())
    fejIras(f, f.SzarmaztatasMezo + QStringLiteral(" = ?"), {b.Szarmaztatas});
  fejIras(f, QStringLiteral("CSOPORT1 = ?"),
          {elsoId(QStringLiteral("select ID from CSOPORTOK where TIPUS = '") + f.Betu +
                  QStringLiteral("' and TOROLT is null and ALAPERTELMEZETT = 'T' order by MEGNEVEZES limit 1"))});
  // Documents made from a source already have its currency and languages, which these defaults
  // would overwrite.
  if (b.ForrasID == 0) {
    Lekerdezes d(MainConnection);
    // True sorts after false in ascending order, hence "desc": the default currency comes first,
    // then the rest by name. With no default the first name wins, and an empty table gives HUF.
    d.Open(
        QStringLiteral("select MEGNEVEZES from DEVIZANEM order by coalesce(ALAPERTELMEZETT, '') = 'T' desc, "
                       "MEGNEVEZES limit 1"));
    fejIras(f, QStringLiteral("DEVIZANEM = ?, NYELVELSO = ?, NYELVMASOD = ?"),
            {d.Eof() ? QStringLiteral("HUF") : d.AsString(QStringLiteral("MEGNEVEZES")),
             nyelvBeallitas("Elsődleges nyelv").toInt(), nyelvBeallitas("Másodlagos nyelv").toInt()});
  }
}

// A copy starts afresh: no totals, status, invoice or QVik request; the
// customer block from the partner again, its payment method kept.
void masolatFej(const TSzolgFajta& f) {
  fejIras(f, QStringLiteral("NETTO = 0, AFA = 0, BRUTTO = 0, TIZEDESBEALLITASOK = ''"));
  // The kind supplies a ready set clause for its own columns, so MasolatTorles has to be valid SQL
  // and must not be empty.
  fejIras(f, f.MasolatTorles);
  // Order id 0 reads the partner record, and the false keeps the copied payment method even if the
  // partner's has changed since.
  SzolgUgyfelAdatokBeallitasa(f, SzolgFejErtek(f, QStringLiteral("UGYFELID")).toInt(), 0, false);
}

// The id shown at opening; the save draws it again under the lock.
int javasoltAzonosito(const TSzolgFajta& f) {
  int id = 0;
  EgysegkentFut(MainConnection,
                [&](Lekerdezes& q) { id = KovetkezoBizonylatAzonosito(f.Tabla, QStringLiteral("ID"), q.kapcsolat()); });
  return id;
}

// The issuer block of a new document: the profile its address row names,
// a block taken over as it is while profiles exist, else the user's
// default profile.
void kiallito(const TSzolgBizonylat& b) {
  const TSzolgFajta& f = *b.Fajta;
  // The second argument is true for a copy and for sources that bring an issuer block. Orders
  // bring none, so they are treated like an empty document here.
  KiallitoBlokkBetoltes(cimbontasSor(f), b.ForrasID > 0 && b.ForrasTipus != QLatin1String("MEGRENDELES"),
                        SzamlaAlapProfil(), [&f](int profil) { SzolgSzallitoiprofil(f, profil); });
}

// Chooses between three ways in: lines and header from other documents, a stored document copied
// whole for editing or duplicating, or an empty header. New documents then get number, date, due
// date and address key, while an edited one keeps its own. The steps build on each other: lines
// and header before merging, KELT before the due date, and the currency before the decimals.
// Returns false only when the document to be edited is gone; database errors leave as exceptions
// to SzolgBizonylatBetoltese.
bool betoltes(TSzolgBizonylat& b) {
  const TSzolgFajta& f = *b.Fajta;
  b.QvikReferencia.clear();
  b.Szarmaztatas.clear();
  b.SzarmaztatasRef.clear();
  b.SzarmaztatasMegjegyzes.clear();
  munkaTablakLetrehozasa(f);
  // An unknown source kind names no table: a plain new document.
  if (b.Forrasbol() && !forras(b)) {
    b.ForrasTipus.clear();
    b.ForrasID = 0;
  }
  // Editing uses the same path as copying: the document itself becomes the one masolat loads.
  if (b.Modositas())
    b.ForrasID = b.BizonylatID;
  QDateTime forrasDatum;
  b.ForrasBuildNo.clear();
  if (const TForras* s = forras(b)) {
    const QList<int> idk = SzolgForrasAzonositok(b.ForrasIDLista, b.ForrasID);
    // The orders' or work sheets' BUILDNO before their lines: one changed
    // after it is refused at the save.
    if (b.ForrasTipus == QLatin1String("MEGRENDELES") || b.ForrasTipus == QLatin1String("MUNKALAP"))
      b.ForrasBuildNo = ForrasBuildNo(b.ForrasTipus, idk);
    // Follows the BUILDNO reading on purpose: a change made between the two steps leaves an
    // outdated BUILDNO behind and is noticed at the save. In the reverse order old lines could be
    // paired with a new BUILDNO.
    forrasTetelek(f, *s, idk);
    if (!forrasFej(b, *s, idk, forrasDatum)) {
      // No source header was found, so the document continues as an empty one and ujFej fills in
      // the currency and languages too.
      b.ForrasTipus.clear();
      b.ForrasID = 0;
    } else if (*s->osszevonas && SzolgTetelSzam(f) > 1 && beallitasBe(QString::fromUtf8(s->osszevonas), "1")) {
      // Runs after forrasFej because it needs the currency written there. A single line has
      // nothing to merge with, and an empty setting name in kForrasok rules merging out.
      TobbtetelGongyolese(f.TetelMunka(), SzolgFejErtek(f, QStringLiteral("DEVIZANEM")).toString());
    }
  } else if (b.ForrasID > 0) {
    masolat(f, b.ForrasID);
    if (!vanFej(f))
      b.ForrasID = 0;
  }
  // The lines still carry the FEJID of their source or original; 0 marks them as belonging to a
  // document not yet saved. An edited document keeps its own id.
  if (!b.Modositas() && b.ForrasID > 0)
    vegrehajtas(QStringLiteral("update ") + nev(f.TetelMunka()) + QStringLiteral(" set FEJID = 0"));
  if (b.Modositas()) {
    // The header can be missing here if the document was deleted between its selection and its
    // opening.
    if (!vanFej(f)) {
      FigyelmeztetoUzenet(f.TorolveBetolteskor + QStringLiteral(" egy másik felhasználó törölte a rendszerből!"),
                          QStringLiteral("Figyelmeztetés"));
      return false;
    }
    // Remembers the customer and amount the existing payment request was made for, before the
    // window can change the header. The amount is rounded to a whole number: 1234.5 becomes 1235.
    if (f.Fizetes && !SzolgFejErtek(f, QStringLiteral("PAYMENTREFERENCE")).toString().trimmed().isEmpty()) {
      b.QvikUgyfel = SzolgFejErtek(f, QStringLiteral("UGYFELID")).toString();
      b.QvikOsszeg = qRound64(SzolgFejErtek(f, QStringLiteral("BRUTTO")).toDouble());
      b.QvikReferencia = SzolgFejErtek(f, QStringLiteral("PAYMENTREFERENCE")).toString();
    }
  } else {
    // A ForrasID without a source kind means a copy of the same kind of document; everything else
    // takes the defaults of ujFej.
    if (b.ForrasID > 0 && !b.Forrasbol())
      masolatFej(f);
    else
      ujFej(b);
    // The source's date is used only if the kind allows it and forrasFej found one; otherwise the
    // document is dated today at midnight.
    const QDateTime kelt =
        f.ForrasKelte && forrasDatum.isValid() ? forrasDatum : QDate::currentDate().startOfDay();
    // KELT must be in place before the due date is computed below. A null company name is stored
    // as an empty text.
    fejIras(f, QStringLiteral("ID = ?, BUILDNO = 0, ARFOLYAM = 0, KELT = ?, KIALLITONEV = coalesce(?, '')"),
            {javasoltAzonosito(f), kelt, CegnevLekerdezes(Foablak().CegID).left(100)});
    if (f.Fizetes) {
      // A copied header would otherwise still point to the payment request of the original.
      fejIras(f, QStringLiteral("PAYMENTURL = null, PAYMENTREFERENCE = null"));
      SzolgEsedekessegAllitas(f);
    }
    // With true only a missing or already passed validity date is replaced, so a copied quote
    // keeps one that lies ahead. For kinds without a validity setting this call changes nothing.
    SzolgEsedekessegAllitas(f, true);
    Lekerdezes c(MainConnection);
    // Gives the address row taken from a source or original the key of an unsaved document of this
    // kind.
    c.ExecSQL(QStringLiteral("update ") + nev(f.CimbontasMunka()) + QStringLiteral(" set FEJID = 0, FEJTIPUS = ?"),
              {f.Betu});
    CimbontasSorLetrehozas(c, cimbontasSor(f), true);
    kiallito(b);
  }
  Lekerdezes c(MainConnection);
  // Reached by edited documents too, which did not pass through the same call in the branch above.
  CimbontasSorLetrehozas(c, cimbontasSor(f), true);
  // Comes after every step that can set the currency, since the decimals are derived from it.
  SzolgTizedesekBeallitasa(f);
  // Read last, once the issuer block is settled; SzolgNyelvValtozas rebuilds the block only when
  // this is 0 or more.
  b.KiallitoProfil = KiallitoProfilJel(cimbontasSor(f));
  return true;
}

}  // namespace

// Built once at the first call and shared afterwards, so the reference can be stored in
// TSzolgBizonylat::Fajta. Fields not set here keep the defaults of TSzolgFajta.
const TSzolgFajta& DijbekeroFajta() {
  static const TSzolgFajta f = [] {
    TSzolgFajta d;
    d.Tabla = QStringLiteral("DIJBEKERO");
    d.JogElotag = QStringLiteral("DIJBEKERO");
    d.Betu = QStringLiteral("D");
    d.Megnevezes = QStringLiteral("díjbekérő");
    d.Ezt = QStringLiteral("Ezt a díjbekérőt");
    d.UjFelirat = QStringLiteral("Új díjbekérő kiállítása");
    d.ModositasFelirat = QStringLiteral("Díjbekérő módosítása");
    d.KiallitoHianyzik = QStringLiteral("Hiányzik a kiállító neve!");
    // Each name must match a tipus in kForrasok, otherwise forras finds no table for it and the
    // document opens empty.
    d.ForrasTipusok = {QStringLiteral("ARAJANLAT"), QStringLiteral("MEGRENDELES"), QStringLiteral("MUNKALAP"),
                       QStringLiteral("TELJIGAZOLAS")};
    d.Fizetes = true;
    // A request made from a work sheet is dated today and not with the sheet's ELKESZULT.
    d.ForrasKelte = false;
    d.SajatOszlopok = QStringLiteral(",FIZMODKOD,FIZMODNYOMT,ESEDEKESSEG,FIZETENDO,LOGOID,STATUSZ,PAYMENTURL,PAYMENTREFERENCE");
    // Goes straight after "set" in masolatFej, so it is a list of assignments with no comma at
    // either end.
    d.MasolatTorles = QStringLiteral("FIZETENDO = 0, LOGOID = 0, STATUSZ = null");
    d.Nevelo = QStringLiteral("A díjbekérő");
    d.Targy = QStringLiteral("a díjbekérőt");
    d.TorolveBetolteskor = d.Ezt;
    d.TetelHianyzik = QStringLiteral("Kérem, rögzítsen legalább egy tételt a bizonylatra!");
    d.MentesHiba = QStringLiteral("A díjbekérő mentése során hiba lépett fel! A művelet visszavonva!");
    // Opens the Hungarian origin sentences, and by not being empty it also switches the origin
    // note on.
    d.SzarmaztatasAlany = QStringLiteral("Ez a díjbekérő");
    d.EmailCim = QStringLiteral("Díjbekérő küldése");
    d.EmailFajta = QStringLiteral("Díjbekérő (Pro Forma)");
    d.CikkszamBeallitas = QStringLiteral("Cikkszám nyomtatása a proformán");
    d.TermekkodBeallitas = QStringLiteral("Termékkód nyomtatása a proformán");
    return d;
  }();
  return f;
}

// Differs from the other two kinds in having no origin note, payment data or validity period set.
const TSzolgFajta& TigFajta() {
  static const TSzolgFajta f = [] {
    TSzolgFajta t;
    t.Tabla = QStringLiteral("TELJIGAZOLAS");
    t.JogElotag = QStringLiteral("TIG");
    t.Betu = QStringLiteral("I");
    t.Megnevezes = QStringLiteral("teljesítési igazolás");
    t.Ezt = QStringLiteral("Ezt a teljesítési igazolást");
    t.UjFelirat = QStringLiteral("Új teljesítési igazolás rögzítése");
    t.ModositasFelirat = QStringLiteral("Teljesítési igazolás módosítása");
    t.KiallitoHianyzik = QStringLiteral("Hiányzik a szolgáltató neve!");
    // The only kind of the three that accepts delivery notes and payment requests as sources.
    t.ForrasTipusok = {QStringLiteral("SZALLITOLEVEL"), QStringLiteral("MUNKALAP"), QStringLiteral("ARAJANLAT"),
                       QStringLiteral("MEGRENDELES"), QStringLiteral("DIJBEKERO")};
    t.SajatOszlopok = QStringLiteral(",SZAMLAKESZULT");
    t.MasolatTorles = QStringLiteral("SZAMLAKESZULT = null");
    t.Nevelo = QStringLiteral("A teljesítési igazolás");
    t.Targy = QStringLiteral("a teljesítési igazolást");
    t.TorolveBetolteskor = t.Ezt;
    t.TetelHianyzik = QStringLiteral("Kérem, rögzítsen legalább egy tételt a bizonylatra!");
    t.MentesHiba = QStringLiteral("A teljesítési igazolás mentése során hiba lépett fel! A művelet visszavonva!");
    t.EmailCim = QStringLiteral("Teljesítési igazolás küldése");
    t.EmailFajta = QStringLiteral("Teljesítési igazolás");
    t.CikkszamBeallitas = QStringLiteral("Cikkszám nyomtatása TIG");
    t.TermekkodBeallitas = QStringLiteral("Termékkód nyomtatása TIG");
    return t;
  }();
  return f;
}

const TSzolgFajta& AjanlatFajta() {
  static const TSzolgFajta f = [] {
    TSzolgFajta a;
    a.Tabla = QStringLiteral("ARAJANLAT");
    a.JogElotag = QStringLiteral("ARAJANLAT");
    a.Betu = QStringLiteral("A");
    a.Megnevezes = QStringLiteral("árajánlat");
    a.Ezt = QStringLiteral("Ezt az árajánlatot");
    a.UjFelirat = QStringLiteral("Új árajánlat kiállítása");
    a.ModositasFelirat = QStringLiteral("Árajánlat módosítása");
    a.KiallitoHianyzik = QStringLiteral("Hiányzik az ajánlat kiállítójának neve!");
    a.ForrasTipusok = {QStringLiteral("MUNKALAP")};
    // Naming this setting turns on the validity rule: ESEDEKESSEG may be null in the working table
    // and is counted in days from KELT by SzolgEsedekessegAllitas. For payment requests the same
    // column is the payment due date.
    a.ErvenyessegBeallitas = QStringLiteral("Árajánlat esedékesség napok száma");
    a.SajatOszlopok = QStringLiteral(",ESEDEKESSEG,LOGOID,STATUSZ");
    a.MasolatTorles = QStringLiteral("LOGOID = 0, STATUSZ = null");
    a.ForrasKelte = false;
    a.Nevelo = QStringLiteral("Az árajánlat");
    a.Targy = QStringLiteral("az árajánlatot");
    a.TorolveBetolteskor = QStringLiteral("Ezt az ajánlatot");
    a.TetelHianyzik = QStringLiteral("Kérem, rögzítsen legalább egy tételt az árajánlathoz!");
    a.MentesHiba = QStringLiteral("Az árajánlat mentése során hiba lépett fel! A művelet visszavonva!");
    a.SzarmaztatasAlany = QStringLiteral("Ez az árajánlat");
    // Lets SzolgUgyfelAdatokBeallitasa add the partner's contact and phone to the customer block
    // when the setting is on.
    a.KapcsolattartoBeallitas = QStringLiteral("Kapcsolattartó és telefon ajánlaton");
    a.EmailCim = QStringLiteral("Árajánlat küldése");
    a.EmailFajta = QStringLiteral("Árajánlat");
    a.CikkszamBeallitas = QStringLiteral("Cikkszám nyomtatása ajánlaton");
    a.TermekkodBeallitas = QStringLiteral("Termékkód nyomtatása ajánlaton");
    // Creates its form afresh for each print and destroys it on return, so nothing carries over
    // between two prints. The other two kinds leave this callback unset.
    a.Nyomtatas = [](int id, const QString& eszkoz, int mod, const QString& fej, const QString& tetel,
                     const QString& kieg) {
      TAjanlatNyomtForm nyomtatas;
      return nyomtatas.Nyomtatas(id, eszkoz, mod, fej, tetel, kieg);
    };
    return a;
  }();
  return f;
}

// Runs a query at each call, so it shows what the latest fejIras wrote. With no header row it
// gives an invalid QVariant, which callers turn into 0 or an empty text. mezo is joined into the
// SQL and has to be a column name from the code.
QVariant SzolgFejErtek(const TSzolgFajta& f, const QString& mezo) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select ") + mezo + QStringLiteral(" as ertek from ") + nev(f.FejMunka()));
  return q.Eof() ? QVariant() : q.Ertek(QStringLiteral("ertek"));
}

// The column name becomes part of the SQL text; only the value is bound.
void SzolgFejIras(const TSzolgFajta& f, const QString& mezo, const QVariant& ertek) {
  fejIras(f, mezo + QStringLiteral(" = ?"), {ertek});
}

int SzolgTetelSzam(const TSzolgFajta& f) {
  return RekordSzam(MainConnection, QStringLiteral("*"), nev(f.TetelMunka()), QString());
}

// Writes a PostgreSQL array literal: 12 and 15 give {12,15}. An empty list gives {}, which "= any"
// matches to no row.
QString AzonositoTomb(const QList<int>& idk) {
  QStringList s;
  for (int id : idk)
    s << QString::number(id);
  return QLatin1Char('{') + s.join(QLatin1Char(',')) + QLatin1Char('}');
}

// Reads a list such as "(12, x, 0, 15)" and keeps 12 and 15: brackets are removed, and parts that
// are no number or not above 0 are skipped. Order and duplicates stay. If nothing usable is left,
// the single forrasId is taken, provided it is positive.
QList<int> SzolgForrasAzonositok(const QString& lista, int forrasId) {
  QString szoveg = lista.trimmed();
  szoveg.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
  QList<int> idk;
  for (const QString& resz : szoveg.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    bool ok = false;
    const int id = resz.trimmed().toInt(&ok);
    if (ok && id > 0)
      idk << id;
  }
  if (idk.isEmpty() && forrasId > 0)
    idk << forrasId;
  return idk;
}

void SzolgMunkaTablakTorlese(const TSzolgFajta& f) {
  // Besides the three tables created here, it also drops the one named after the line table with
  // "sorrend" added.
  for (const QString& t :
       {f.FejMunka(), f.TetelMunka(), f.CimbontasMunka(), f.TetelMunka() + QStringLiteral("sorrend")})
    TempTablaTorles(MainConnection, nev(t));
}

// Runs betoltes and turns a database error into a message and false. Working tables may then be
// left half filled; the next load drops them first.
bool SzolgBizonylatBetoltese(TSzolgBizonylat& b) {
  try {
    return betoltes(b);
  } catch (const AdatbazisHiba& e) {
    // A lost connection is passed on, because no further query could succeed and the caller has to
    // deal with it.
    if (e.kapcsolatMegszakadt())
      throw;
    FigyelmeztetoUzenet(QStringLiteral("A bizonylat adatainak betöltése nem sikerült!\n") + e.uzenet(),
                        QStringLiteral("Figyelmeztetés"));
    return false;
  }
}

// ---- customer, issuer, dates and currency ----

bool SzolgUgyfelAdatokBeallitasa(const TSzolgFajta& f, int ugyfelId, int megrendelesId, bool fizmod) {
  if (ugyfelId <= 0)
    return false;
  Lekerdezes u(MainConnection);
  // The order's query renames UGYFELNEV to SZLANEV so both queries give the same field names
  // below. It finds the partner through the order itself, with ugyfelId serving only in the other
  // query, and selects no KAPCSOLATTARTO or TELEFON.
  if (megrendelesId > 0)
    u.Open(QStringLiteral("select u.ID, m.UGYFELNEV as SZLANEV, m.SZLAORSZAG, m.SZLAIRSZ, m.SZLAVAROS, m.SZLACIM, "
                          "m.FIZMODKOD, m.ADOSZAM, m.EUADOSZAM, u.MEGJEGYZESSZLA from UGYFEL u, MEGRENDELES m "
                          "where m.UGYFELID = u.ID and m.ID = ?"),
           {megrendelesId});
  else
    u.Open(
        QStringLiteral("select ID, SZLANEV, SZLAORSZAG, SZLAIRSZ, SZLAVAROS, SZLACIM, FIZMODKOD, ADOSZAM, EUADOSZAM, "
                       "MEGJEGYZESSZLA, KAPCSOLATTARTO, TELEFON from UGYFEL where ID = ?"),
        {ugyfelId});
  if (u.Eof())
    return false;
  const auto t = [&u](const char* mezo) {
    return u.AsString(QString::fromLatin1(mezo)).trimmed();
  };
  fejIras(f, QStringLiteral("UGYFELID = ?, UGYFELNEV = ?"),
          {u.AsInteger(QStringLiteral("ID")), t("SZLANEV").left(100)});
  QString lent = t("MEGJEGYZESSZLA");
  // The order id is tested first because the contact fields read inside exist only in the
  // partner's query.
  if (megrendelesId <= 0 && !f.KapcsolattartoBeallitas.isEmpty() && beallitasBe(f.KapcsolattartoBeallitas, "0")) {
    // A contact with the same name as the customer would merely repeat the first line of the
    // block.
    if (!t("KAPCSOLATTARTO").isEmpty() && t("KAPCSOLATTARTO") != t("SZLANEV"))
      lent += QStringLiteral("\r\n") + t("KAPCSOLATTARTO");
    if (!t("TELEFON").isEmpty())
      lent += QStringLiteral("\r\n") + t("TELEFON");
  }
  // Writes the address row that SzolgUgyfelcimkijelzes reads back in the next step, so the two
  // cannot change places.
  UgyfelCimbontasIras(cimbontasSor(f), u, lent);
  SzolgUgyfelcimkijelzes(f);
  const int fizmodkod = u.AsInteger(QStringLiteral("FIZMODKOD"));
  // Replaces the payment method only if the caller asked for it and the partner has a different
  // one. The due date is worked out again only then, so an unchanged method leaves it untouched.
  if (f.Fizetes && fizmod && fizmodkod > 0 && fizmodkod != SzolgFejErtek(f, QStringLiteral("FIZMODKOD")).toInt()) {
    SzolgFejIras(f, QStringLiteral("FIZMODKOD"), fizmodkod);
    SzolgEsedekessegAllitas(f);
  }
  return true;
}

// Rebuilds UGYFELADATOK from the address row and the header's languages, so it can be called again
// after either has changed. Without an address row the stored text stays.
void SzolgUgyfelcimkijelzes(const TSzolgFajta& f) {
  Lekerdezes c(MainConnection);
  c.Open(QStringLiteral("select VEVO_ORSZAG, VEVO_IRSZ, VEVO_VAROS, VEVO_UTCA, VEVO_ADOSZAM, VEVO_EUADOSZAM, "
                        "VEVO_EGYEBLENT from ") +
         nev(f.CimbontasMunka()));
  if (c.Eof())
    return;
  const int ny1 = SzolgFejErtek(f, QStringLiteral("NYELVELSO")).toInt(),
            ny2 = SzolgFejErtek(f, QStringLiteral("NYELVMASOD")).toInt();
  const auto r = [&c](const char* mezo) {
    return c.AsString(QString::fromLatin1(mezo));
  };
  const QString sortores = QStringLiteral("\r\n");
  QString szoveg = r("VEVO_IRSZ") + QLatin1Char(' ') + r("VEVO_VAROS");
  // The country appears only if it differs from the default one: "1010 Wien, Ausztria", but just
  // "1051 Budapest" at home.
  if (r("VEVO_ORSZAG") != BeallitasOlvas(QStringLiteral("Alapértelmezett ország"), QStringLiteral("Magyarország")))
    szoveg += QStringLiteral(", ") + r("VEVO_ORSZAG");
  szoveg += sortores + r("VEVO_UTCA");
  // The label comes in the document's languages, and an empty tax number leaves out the whole
  // line.
  if (!r("VEVO_ADOSZAM").isEmpty())
    szoveg += sortores + ForditasLekerdezes(34, ny1, ny2) + QStringLiteral(": ") + r("VEVO_ADOSZAM");
  if (!r("VEVO_EUADOSZAM").isEmpty())
    szoveg += sortores + ForditasLekerdezes(35, ny1, ny2) + QStringLiteral(": ") + r("VEVO_EUADOSZAM");
  if (!r("VEVO_EGYEBLENT").isEmpty())
    szoveg += sortores + r("VEVO_EGYEBLENT");
  SzolgFejIras(f, QStringLiteral("UGYFELADATOK"), szoveg);
}

// Language and currency are read from the working header and shape the block, so both must be
// written before the call. The finished text comes back through the callback and goes into
// KIALLITOADATOK.
void SzolgSzallitoiprofil(const TSzolgFajta& f, int profilId) {
  SzallitoiProfilKiallitoBlokk(profilId, cimbontasSor(f), SzolgFejErtek(f, QStringLiteral("NYELVELSO")).toInt(),
                               SzolgFejErtek(f, QStringLiteral("NYELVMASOD")).toInt(),
                               SzolgFejErtek(f, QStringLiteral("DEVIZANEM")).toString(),
                               [&f](const QString& blokk) { SzolgFejIras(f, QStringLiteral("KIALLITOADATOK"), blokk); });
}

// Expects the new languages to be in the working header already, since both rebuilt texts read
// them from there.
void SzolgNyelvValtozas(TSzolgBizonylat& b) {
  const TSzolgFajta& f = *b.Fajta;
  // A negative value stands for no profile to rebuild from, and the issuer block then keeps its
  // text.
  if (b.KiallitoProfil >= 0)
    SzolgSzallitoiprofil(f, b.KiallitoProfil);
  // The note is translated only where it lives in the upper comment; for a kind that stores it
  // elsewhere, or with no note, nothing more happens.
  if (b.Szarmaztatas.isEmpty() || f.SzarmaztatasMezo != QLatin1String("FELSOMEGJEGYZES"))
    return;
  b.Szarmaztatas = szarmaztatas(b);
  SzolgFejIras(f, f.SzarmaztatasMezo, b.Szarmaztatas);
}

// Holds two separate rules for the same column: payment kinds add the days of the payment method,
// and kinds with a validity setting add the days of that setting. csakLejart skips the first rule
// and limits the second to dates that are missing or before KELT.
void SzolgEsedekessegAllitas(const TSzolgFajta& f, bool csakLejart) {
  // With KELT on the 3rd and a method of 8 days the due date is the 11th. An unknown method counts
  // as 0 days, which makes the document due on its own date.
  if (f.Fizetes && !csakLejart)
    vegrehajtas(QStringLiteral("update ") + nev(f.FejMunka()) +
                QStringLiteral(" h set ESEDEKESSEG = h.KELT + make_interval(days => coalesce((select m.ESEDEKESSEG from "
                               "FIZMOD m where m.ID = h.FIZMODKOD), 0)) where h.KELT is not null"));
  if (f.ErvenyessegBeallitas.isEmpty())
    return;
  // A value that is no number counts as the default.
  bool szam = false;
  int napok = BeallitasOlvas(f.ErvenyessegBeallitas, QStringLiteral("14")).trimmed().toInt(&szam);
  // A failed toInt returns 0, which is also a valid setting, so the flag has to decide: "0" stays
  // 0 days, while "abc" becomes 14.
  if (!szam)
    napok = 14;
  // The time of day is cut off, so a KELT with an hour in it still gives a whole day.
  vegrehajtas(QStringLiteral("update ") + nev(f.FejMunka()) +
                  QStringLiteral(" set ESEDEKESSEG = date_trunc('day', KELT) + make_interval(days => ?) where KELT is "
                                 "not null") +
                  (csakLejart ? QStringLiteral(" and (ESEDEKESSEG is null or ESEDEKESSEG < date_trunc('day', KELT))")
                              : QString()),
              {napok});
}

// Derives the decimal settings from the header's current currency, so it has to run again after
// each change of DEVIZANEM.
void SzolgTizedesekBeallitasa(const TSzolgFajta& f) {
  SzolgFejIras(f, QStringLiteral("TIZEDESBEALLITASOK"),
               SzamlaTizedesek(SzolgFejErtek(f, QStringLiteral("DEVIZANEM")).toString()).Szoveg());
}

// Gives 1 for forint, where no conversion is needed, and 0 when no rate is found, so callers must
// not divide by the result unchecked.
double SzolgArfolyamFelajanlas(const TSzolgFajta& f) {
  const QString devizanem = SzolgFejErtek(f, QStringLiteral("DEVIZANEM")).toString();
  if (DevizanemForint(devizanem))
    return 1;
  // With "ELOTTI" in the setting the latest rate on or before KELT is offered, so a Sunday can get
  // Friday's. Otherwise only a rate of that very day counts.
  const bool elotti = BeallitasOlvas(QStringLiteral("Árfolyam felajánlás dátuma"), QStringLiteral("KELT"))
                          .contains(QLatin1String("ELOTTI"));
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select ERTEK from ARFOLYAM where DEVIZANEM = ? and DATUM ") +
             (elotti ? QStringLiteral("<=") : QStringLiteral("=")) + QStringLiteral(" ? order by DATUM desc limit 1"),
         {devizanem, SzolgFejErtek(f, QStringLiteral("KELT")).toDate().startOfDay()});
  return q.Eof() ? 0 : q.AsFloat(QStringLiteral("ERTEK"));
}

// Makes a single line of at most 13 characters from the text. A text of blanks or line breaks
// alone becomes a null of string type, so the column is emptied and not set to "".
QVariant SzamlaKeszultErtek(const QString& szoveg) {
  QString s = szoveg;
  // The pair is replaced before its single characters, so a Windows line break becomes one space
  // and not two.
  s.replace(QStringLiteral("\r\n"), QStringLiteral(" "))
      .replace(QLatin1Char('\r'), QLatin1Char(' '))
      .replace(QLatin1Char('\n'), QLatin1Char(' '));
  s = s.trimmed();
  return s.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(s.left(13));
}

// Converts the lines first and leaves the header alone if that returns false, so lines and
// DEVIZANEM do not drift apart. The decimals come last because they are read from the currency
// just written. arfolyam is passed on by reference and may be changed for the caller.
bool SzolgDevizaValtas(const TSzolgFajta& f, const QString& regi, const QString& uj, double& arfolyam) {
  if (!TetelekDevizanemValtasa(f.TetelTabla(), f.TetelMunka(), regi, uj, SzolgFejErtek(f, QStringLiteral("KELT")).toDate(),
                               arfolyam))
    return false;
  SzolgFejIras(f, QStringLiteral("DEVIZANEM"), uj);
  SzolgTizedesekBeallitasa(f);
  return true;
}
