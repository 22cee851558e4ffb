// The checks and the save of a payment request or completion certificate,
// and what follows the commit: the QVik request, the print and the e-mail.
#include <QDate>
#include <QThread>

#include "common/adatlekerdezesek.h"
#include "common/beallitasok.h"
#include "common/cimbontas.h"
#include "common/foablakhivasok.h"
#include "common/kiallitaslepesek.h"
#include "common/kiallitasmentes.h"
#include "common/forditas.h"
#include "common/keszlet.h"
#include "common/kozos.h"
#include "common/megrendeleseladas.h"
#include "common/mentesutaninyomtatas.h"
#include "common/nyomtatas.h"
#include "common/sorszamok.h"
#include "common/szamok.h"
#include "common/tetelszabalyok.h"
#include "documents/qvik.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/registry/registry.h"
#include "platform/richtext/rtf.h"
#include "platform/ui/uzenetek.h"
#include "sales/szolgbizonylat.h"

namespace {

// Caption of the warnings raised by the checks below.
const QString kFigyelmeztetes = QStringLiteral("Figyelmeztetés");
// These columns are copied from the work lines to the stored ones through tarolt. FEJID is among
// them, so elokeszites has to fill it before the write.
const QString kTetelOszlopok = QStringLiteral(
    "FEJID,TERMEKID,TERMEKNEV,TERMEKNEVNYOMT,TERMEKKOD,CIKKSZAM,VTSZ,MEE,MENNYISEG,EGYSEGARNETTO,EGYSEGARBRUTTO,NETTO,"
    "AFA,BRUTTO,ORIGEGYSEGARNETTO,ORIGEGYSEGARBRUTTO,AFAKOD,MEGJEGYZES,KEDVEZMENY,ARKATEGID");

QString nev(const QString& munkaTabla) {
  return MunkaTablaNev(munkaTabla);
}

// Shows the message, then records the field and line the window should jump to. The result is
// false on every call, so a check can report and fail in one return statement.
bool elutasitas(TSzolgFokusz& fokusz, TSzolgMezo mezo, const QString& uzenet, int tetelId = 0) {
  FigyelmeztetoUzenet(uzenet, kFigyelmeztetes);
  fokusz = {mezo, tetelId};
  return false;
}

// The CRLF pairs must be replaced before the lone CRs; the other way round each pair would turn
// into two line breaks. "a\r\nb\rc" gives 3. An empty text still gives 1, because split returns
// one empty part.
int sorokSzama(const QString& szoveg) {
  QString s = szoveg;
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s.split(QLatin1Char('\n')).size();
}

// The upper comment as plain text (stored as rich text).
int megjegyzesSorai(const QString& rtf);

struct TOsszegek {
  double netto = 0, afa = 0, brutto = 0;
  quint8 veg = 2;
};

// Sums the work lines rather than trusting the header, so edits not yet written to the header
// count too. An empty line table gives zeros through coalesce.
TOsszegek osszegek(const TSzolgFajta& f) {
  quint8 menny = 2, ear = 2, resz = 2;
  TOsszegek o;
  TizedesBeallitasokBontasa(SzolgFejErtek(f, QStringLiteral("TIZEDESBEALLITASOK")).toString(), menny, ear, resz, o.veg);
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select coalesce(sum(NETTO), 0) as netto, coalesce(sum(AFA), 0) as afa from ") +
         nev(f.TetelMunka()));
  // Net and VAT are rounded first and the gross is built from the rounded values, so that the
  // three figures add up on paper. With veg = 0, a net of 1000.4 and a VAT of 270.4 become 1000
  // and 270, and the gross is 1270; rounding the raw sum of 1270.8 would give 1271.
  o.netto = KerekitesTizedesre(q.AsFloat(QStringLiteral("netto")), o.veg);
  o.afa = KerekitesTizedesre(q.AsFloat(QStringLiteral("afa")), o.veg);
  o.brutto = KerekitesTizedesre(o.netto + o.afa, o.veg);
  return o;
}

// The payment method found for the header; van stays false when its code matches no row in FIZMOD.
struct TFizmod {
  bool van = false;
  QString qrcode, kp;
};

// The join on FIZMODKOD yields no row for an empty or deleted method. Null flags come back as
// empty strings, so callers can compare them directly.
TFizmod fizmod(const TSzolgFajta& f) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select coalesce(m.QRCODE, '') as qrcode, coalesce(m.KP, '') as kp from FIZMOD m, ") +
         nev(f.FejMunka()) + QStringLiteral(" h where m.ID = h.FIZMODKOD"));
  return q.Eof() ? TFizmod() : TFizmod{true, q.AsString(QStringLiteral("qrcode")), q.AsString(QStringLiteral("kp"))};
}

// The checks run in a fixed order and the first failure ends them, so the user gets one refusal
// and one focus target at a time. Missing header values are filled in along the way, which means
// that even a refused save can leave the work header changed.
bool mezoEllenorzesek(TSzolgBizonylat& b, double arfolyam, TSzolgFokusz& fokusz) {
  const TSzolgFajta& f = *b.Fajta;
  // Only kinds whose own column list names SZAMLAKESZULT have it in the header; reading or writing
  // it for another kind would address a column that the kind does not list.
  if (f.SajatOszlopok.contains(QLatin1String("SZAMLAKESZULT")))
    SzolgFejIras(f, QStringLiteral("SZAMLAKESZULT"),
                 SzamlaKeszultErtek(SzolgFejErtek(f, QStringLiteral("SZAMLAKESZULT")).toString()));
  if (SzolgFejErtek(f, QStringLiteral("KIALLITONEV")).toString().trimmed().isEmpty())
    return elutasitas(fokusz, TSzolgMezo::KiallitoNev, f.KiallitoHianyzik);
  // Written as a negated comparison so that NaN is refused along with zero and negative rates.
  if (!(arfolyam > 0))
    return elutasitas(fokusz, TSzolgMezo::Arfolyam, QStringLiteral("Kérem, adja meg az árfolyamot!"));
  if (SzolgFejErtek(f, QStringLiteral("UGYFELID")).toInt() == 0)
    return elutasitas(fokusz, TSzolgMezo::UgyfelNev, QStringLiteral("Kérem, válasszon ki egy partnert!"));
  const QString adatok = SzolgFejErtek(f, QStringLiteral("UGYFELADATOK")).toString();
  // An empty customer block is stored as a single space. The line count below still uses the text
  // read earlier, which counts as 1 line when empty.
  if (adatok.isEmpty())
    SzolgFejIras(f, QStringLiteral("UGYFELADATOK"), QStringLiteral(" "));
  if (sorokSzama(adatok) > 12)
    return elutasitas(
        fokusz, TSzolgMezo::UgyfelAdatok,
        QStringLiteral("A helyes bizonylatkép érdekében a partnerhez tartozó adatok maximum 12 sorból állhatnak!"));
  // The due date check can be switched off in the settings; with no stored setting it is on.
  if (f.Fizetes &&
      RegistryOlvas(true, QStringLiteral("Beállítások"), QStringLiteral("Számla esedékesség ellenőrzése kiállításkor"),
                    QStringLiteral("1")) == QLatin1String("1")) {
    const QDate kelt = SzolgFejErtek(f, QStringLiteral("KELT")).toDate();
    const QDate esedekesseg = SzolgFejErtek(f, QStringLiteral("ESEDEKESSEG")).toDate();
    Lekerdezes m(MainConnection);
    m.Open(QStringLiteral("select coalesce(ESEDEKESSEG, 0) as napok from FIZMOD where ID = ?"),
           {SzolgFejErtek(f, QStringLiteral("FIZMODKOD"))});
    // A payment method that is not found, or has no term, counts as 0 days, so any later due date
    // then raises the question.
    const int napok = m.Eof() ? 0 : m.AsInteger(QStringLiteral("napok"));
    QString kerdes;
    // Two cases ask for confirmation: a due date before the document date, and a term different
    // from the method's own. With a method of 8 days, a due date 8 days after the document date
    // passes silently, while 10 days brings up the second question with "8 nap" in it.
    if (esedekesseg < kelt)
      kerdes = QStringLiteral(
          "A fizetési határidő korábbi, mint a bizonylat kelte!\rSzeretné javítani a fizetési határidőt?");
    else if (kelt.daysTo(esedekesseg) != napok)
      kerdes =
          QStringLiteral("A fizetési határidő meghatározása eltér a fizetési mód alapértelmezett esedékességétől! (") +
          QString::number(napok) + QStringLiteral(" nap)\rSzeretné javítani a fizetési határidőt?");
    // Yes means the user wants to correct the date, so the save stops and the focus goes there. No
    // accepts the unusual date and the checks go on.
    if (!kerdes.isEmpty() && IgenNemKerdes(kerdes, kFigyelmeztetes, QMessageBox::Yes)) {
      fokusz = {TSzolgMezo::Esedekesseg, 0};
      return false;
    }
  }
  // Kinds with a validity setting keep their validity date in ESEDEKESSEG. Unlike the payment term
  // above, this is a hard refusal; validity ending on the document date itself is accepted.
  if (!f.ErvenyessegBeallitas.isEmpty() &&
      !(SzolgFejErtek(f, QStringLiteral("ESEDEKESSEG")).toDate() >= SzolgFejErtek(f, QStringLiteral("KELT")).toDate()))
    return elutasitas(fokusz, TSzolgMezo::Esedekesseg,
                      QStringLiteral("Az érvényességi határidő nem lehet kisebb az ajánlat kelténél!"));
  // The limit applies to the visible text, not to the rich text source: 20 lines pass, 21 are
  // refused.
  if (megjegyzesSorai(SzolgFejErtek(f, QStringLiteral("FELSOMEGJEGYZES")).toString()) > 20)
    return elutasitas(fokusz, TSzolgMezo::FelsoMegjegyzes,
                      QStringLiteral("A helyes bizonylatkép érdekében a felső megjegyzés maximum 20 sorból állhat!\r"
                                     "Amennyiben ettől hosszabb megjegyzést kíván megadni, használja ehelyett az alsó "
                                     "megjegyzés rovatot!"));
  if (SzolgTetelSzam(f) == 0)
    return elutasitas(fokusz, TSzolgMezo::Tetelek, f.TetelHianyzik);
  // The absolute value is tested, so a large negative total is refused in the same way. The limit
  // itself, 1e11, is already too large.
  if (std::abs(osszegek(f).brutto) >= 1e11)
    return elutasitas(fokusz, TSzolgMezo::Tetelek, QStringLiteral("A bruttó végösszeg túl nagy!"));
  return true;
}

// The payment request's QVik request stays valid while customer, whole
// gross, QVik method and forint are unchanged; otherwise it is withdrawn
// on the user's word, or the save is refused.
bool qvikZar(TSzolgBizonylat& b) {
  const TSzolgFajta& f = *b.Fajta;
  // There is nothing to protect on a new document, on a kind without payment, or when no request
  // reference was loaded.
  if (!f.Fizetes || !b.Modositas() || b.QvikReferencia.isEmpty())
    return true;
  // The gross is recomputed from the work lines and compared in whole units with the amount of the
  // request: 12700.4 still matches 12700, 12701 does not. A payment method that has lost its QR
  // flag also counts as a change.
  const bool valtozatlan = SzolgFejErtek(f, QStringLiteral("UGYFELID")).toString() == b.QvikUgyfel &&
                           qRound64(osszegek(f).brutto) == b.QvikOsszeg && !fizmod(f).qrcode.trimmed().isEmpty() &&
                           DevizanemForint(SzolgFejErtek(f, QStringLiteral("DEVIZANEM")).toString());
  if (valtozatlan)
    return true;
  if (!IgenNemKerdes(
          QStringLiteral("A bizonylat alapadatainak (pl. vevő, Qvik fizetési mód, bruttó végösszeg, pénznem) "
                         "módosítása nem engedélyezett, mivel a bizonylathoz érvényes Qvik fizetési kérelem "
                         "tartozik!\rSzeretné visszavonni a korábbi Qvik fizetési kérelmet, ahhoz hogy szabadon "
                         "módosíthassa a bizonylatot?"),
          QStringLiteral("Figyelmezetés")))
    return false;
  // The reference is dropped only after the withdrawal has succeeded; on failure the document
  // stays tied to its request and the save is refused.
  if (!QvikFizetesiKerelemVisszavonas(QStringLiteral("CANCELFORMODIFY"), f.Tabla, b.BizonylatID, false))
    return false;
  // The copy in memory is cleared together with the header columns. This function runs again at
  // every later check, and the empty reference lets it pass without asking a second time. The
  // columns are set to null, not to an empty string.
  b.QvikReferencia.clear();
  SzolgFejIras(f, QStringLiteral("PAYMENTREFERENCE"), QVariant(QMetaType::fromType<QString>()));
  SzolgFejIras(f, QStringLiteral("PAYMENTURL"), QVariant(QMetaType::fromType<QString>()));
  return true;
}

// The closing part common to both check levels. An earlier failure is passed on untouched, so its
// focus target survives and the user is not asked about QVik for a document that cannot be saved
// yet.
bool vegsoEllenorzesek(TSzolgBizonylat& b, bool rendben, TSzolgFokusz& fokusz) {
  const TSzolgFajta& f = *b.Fajta;
  if (!rendben)
    return false;
  if (f.Fizetes && !fizmod(f).van)
    return elutasitas(fokusz, TSzolgMezo::Fizmod, QStringLiteral("Kérem, adja meg a fizetési módot!"));
  return qvikZar(b);
}

// Level 1 before each attempt: no discount on a product that forbids it.
bool kedvezmenyRendben(const TSzolgFajta& f, TSzolgFokusz& fokusz) {
  // The result is 0 when no line breaks the rule, otherwise the ID of an offending line, which is
  // handed on so that the window can select that row.
  const int sor = NincsKedvezmenyEllenorzes(0, f.TetelMunka(), QString(), QString());
  return sor == 0 ||
         elutasitas(
             fokusz, TSzolgMezo::Tetelek,
             QStringLiteral(
                 "A megadott tételhez nem adható meg kedvezmény, mivel az letiltásra került a tétel adatlapján!"),
             sor);
}

// Brings the work tables to the state in which they are stored or printed: totals and rate first,
// then the payable amount, the printed names, and finally the link from lines to header. It
// overwrites the same columns each time, so it can be repeated before another attempt.
void elokeszites(Lekerdezes& q, const TSzolgBizonylat& b, double arfolyam) {
  const TSzolgFajta& f = *b.Fajta;
  const TOsszegek o = osszegek(f);
  const QString fej = nev(f.FejMunka());
  q.ExecSQL(QStringLiteral("update ") + fej +
                QStringLiteral(" set ARFOLYAM = ?, NETTO = ?, AFA = ?, BRUTTO = ?, FELHASZNALONEV = ?"),
            {arfolyam, o.netto, o.afa, o.brutto, BizonylatFelhasznaloNev()});
  // Read back after the update through a query of its own, since q is reused for the writes below.
  // FIZMODKOD is selected only for kinds with payment, the ones that have the column.
  Lekerdezes h(MainConnection);
  h.Open(QStringLiteral("select ID, NYELVELSO, NYELVMASOD, DEVIZANEM") +
         (f.Fizetes
              ? QStringLiteral(", FIZMODKOD, (select m.MEGNEVEZES from FIZMOD m where m.ID = FIZMODKOD) as fizmodnev")
              : QString()) +
         QStringLiteral(" from ") + fej);
  const int ny1 = h.AsInteger(QStringLiteral("NYELVELSO")), ny2 = h.AsInteger(QStringLiteral("NYELVMASOD"));
  if (f.Fizetes) {
    // A foreign currency amount is payable exactly as the gross stands. In forint, a cash method
    // (KP is "T") uses cash rounding and other methods round to whole forints, so 1270.4 by
    // transfer becomes 1270.
    double fizetendo = o.brutto;
    if (DevizanemForint(h.AsString(QStringLiteral("DEVIZANEM"))))
      fizetendo = fizmod(f).kp == QLatin1String("T") ? KeszpenzKerekites(o.brutto) : KerekitesTizedesre(o.brutto, 0);
    // The printed method name carries the translation for both document languages and is cut to 43
    // characters.
    q.ExecSQL(QStringLiteral("update ") + fej + QStringLiteral(" set FIZETENDO = ?, LOGOID = ?, FIZMODNYOMT = ?"),
              {fizetendo, LogoAzonositoLekerdezes(),
               TorzsadatForditas(QStringLiteral("F"), h.AsString(QStringLiteral("fizmodnev")),
                                 h.AsInteger(QStringLiteral("FIZMODKOD")), ny1, ny2)
                   .left(43)});
  }
  if (!f.ErvenyessegBeallitas.isEmpty())
    q.ExecSQL(QStringLiteral("update ") + fej + QStringLiteral(" set LOGOID = ?"), {LogoAzonositoLekerdezes()});
  const QString tetel = nev(f.TetelMunka());
  // When neither language number is above 1 no product name is translated, and printed names left
  // by an earlier language choice are cleared in one statement.
  if (ny1 <= 1 && ny2 <= 1) {
    q.ExecSQL(QStringLiteral("update ") + tetel + QStringLiteral(" set TERMEKNEVNYOMT = null"));
  } else {
    // The reading query stays open while q updates the same table, so the two must remain separate
    // objects.
    Lekerdezes t(MainConnection);
    for (t.Open(QStringLiteral("select ID, TERMEKID, TERMEKNEV from ") + tetel); !t.Eof(); t.Next()) {
      const QString nyomt = TorzsadatForditas(QStringLiteral("T"), t.AsString(QStringLiteral("TERMEKNEV")),
                                              t.AsInteger(QStringLiteral("TERMEKID")), ny1, ny2);
      // A printed name is stored only where it differs from the product name; otherwise the column
      // is null. Stored names are cut to 203 characters.
      q.ExecSQL(QStringLiteral("update ") + tetel + QStringLiteral(" set TERMEKNEVNYOMT = ? where ID = ?"),
                {nyomt == t.AsString(QStringLiteral("TERMEKNEV")) ? QVariant(QMetaType::fromType<QString>())
                                                                  : QVariant(nyomt.left(203)),
                 t.AsInteger(QStringLiteral("ID"))});
    }
  }
  // The work table holds the lines of a single document, so the update needs no condition.
  q.ExecSQL(QStringLiteral("update ") + tetel + QStringLiteral(" set FEJID = ?"), {h.AsInteger(QStringLiteral("ID"))});
}

// Describes to the common writer which work tables and columns go into which stored tables.
TTaroltBizonylat tarolt(const TSzolgFajta& f) {
  TTaroltBizonylat t;
  // The kind's own columns are appended directly to the common list, so a non-empty SajatOszlopok
  // must begin with a comma; without it, its first name would merge with FELHASZNALONEV. Empty
  // parts are skipped, so a stray comma does no harm.
  t.FejOszlopok = (QStringLiteral("KIALLITONEV,KIALLITOADATOK,UGYFELID,UGYFELNEV,UGYFELADATOK,KELT,NETTO,AFA,BRUTTO,"
                                  "FELSOMEGJEGYZES,ALSOMEGJEGYZES,TIZEDESBEALLITASOK,NYELVELSO,NYELVMASOD,DEVIZANEM,"
                                  "ARFOLYAM,CSOPORT1,FELHASZNALONEV") +
                   f.SajatOszlopok)
                      .split(QLatin1Char(','), Qt::SkipEmptyParts);
  t.FejTipus = f.Betu;
  t.TetelFejTipus = false;
  t.TetelMunkaTabla = nev(f.TetelMunka());
  t.TetelTabla = f.TetelTabla();
  t.TetelOszlopok = kTetelOszlopok;
  t.CimbontasMunkaTabla = f.CimbontasMunka();
  return t;
}

// After the commit: a forint payment request with a QVik method and a
// positive gross gets its payment request.
bool qvikKerelem(const TSzolgFajta& f, int id) {
  // Works from the committed row, not from the work tables, so the request carries the amounts
  // that were really stored.
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select d.UGYFELID, d.BRUTTO, d.DEVIZANEM, coalesce(d.PAYMENTREFERENCE, '') as ref, "
                        "coalesce(m.QRCODE, '') as qrcode from DIJBEKERO d left join FIZMOD m on m.ID = d.FIZMODKOD "
                        "where d.ID = ?"),
         {id});
  // An existing reference means that a request is already there, so none is made twice. The amount
  // is tested after rounding: a gross of 0.4 rounds to 0 and gets no request. Needing no request
  // is a normal outcome and returns true.
  if (!f.Fizetes || q.Eof() || !q.AsString(QStringLiteral("ref")).trimmed().isEmpty() ||
      qRound64(q.AsFloat(QStringLiteral("BRUTTO"))) <= 0 ||
      q.AsString(QStringLiteral("qrcode")) != QLatin1String("T") ||
      !DevizanemForint(q.AsString(QStringLiteral("DEVIZANEM"))))
    return true;
  QvikFizetesiKerelemGeneralas(f.Tabla, QString::number(id), q.AsString(QStringLiteral("UGYFELID")),
                               q.AsFloat(QStringLiteral("BRUTTO")), id, false);
  return true;
}

}  // namespace

// Prints the stored document into a PDF and passes the file to the mailer with the partner, the
// amount and the due date. False means that the PDF was not made or that the document is no longer
// in its table.
bool SzolgEmailKuldes(const TSzolgFajta& f, int id, const QString& kieg) {
  // The file name is shared state, read again after the print. Clearing it first keeps the PDF of
  // an earlier document from being attached to this one.
  EmailPDFFajlNev().clear();
  if (!SzolgNyomtatas(f, id, QStringLiteral("PDFFile"), 0, f.Tabla.toLower(), f.TetelTabla().toLower(), kieg))
    return false;
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select * from ") + f.Tabla + QStringLiteral(" where ID = ?"), {id});
  if (q.Eof())
    return false;
  // Kinds with payment quote the rounded payable amount; the others have no such column and quote
  // the gross.
  const double osszeg = q.AsFloat(f.Fizetes ? QStringLiteral("FIZETENDO") : QStringLiteral("BRUTTO"));
  const QString szoveg = OsszegDevizanemmel(q.AsString(QStringLiteral("DEVIZANEM")),
                                            q.AsString(QStringLiteral("TIZEDESBEALLITASOK")), osszeg);
  EmailKuldes(q.AsInteger(QStringLiteral("UGYFELID")), QString(), QString(), q.AsString(QStringLiteral("UGYFELNEV")),
              f.EmailCim, f.EmailFajta, EmailPDFFajlNev(), QString::number(id), szoveg,
              f.Fizetes ? q.AsString(QStringLiteral("FIZMODNYOMT")) : QString(),
              q.VanMezo(QStringLiteral("ESEDEKESSEG"))
                  ? q.AsDateTime(QStringLiteral("ESEDEKESSEG")).date().toString(QStringLiteral("yyyy.MM.dd."))
                  : QString());
  return true;
}

namespace {

// Completes the declaration near the top; both unnamed namespaces are the same one within this
// source. Blank text returns 0 here, because sorokSzama would count it as 1. Trimming leaves blank
// lines at either end out of the count.
int megjegyzesSorai(const QString& rtf) {
  if (rtf.trimmed().isEmpty())
    return 0;
  return sorokSzama(RTFbolSimaSzoveg(rtf).trimmed());
}

}  // namespace

// Level 0 runs the field checks, any other level only the discount check. Both then go through the
// closing checks, so the payment method and the QVik lock are tested at each level.
bool SzolgEllenorzesek(TSzolgBizonylat& b, int szint, double arfolyam, TSzolgFokusz& fokusz) {
  fokusz = TSzolgFokusz();
  const bool rendben = szint == 0 ? mezoEllenorzesek(b, arfolyam, fokusz) : kedvezmenyRendben(*b.Fajta, fokusz);
  return vegsoEllenorzesek(b, rendben, fokusz);
}

// The descriptions are built once, on the first call, and live until the program ends, so the
// returned reference can be kept. Any table other than the first two kinds gets the description of
// the third, so a new kind needs its own branch here.
const TKiallitasMentesLeiras& SzolgMentesLeiras(const TSzolgFajta& f) {
  const auto leiras = [](const TSzolgFajta& fajta) {
    TKiallitasMentesLeiras l;
    l.Megnevezes = fajta.Megnevezes;
    l.FejMunkaTabla = MunkaTablaNev(fajta.FejMunka());
    l.TetelMunkaTabla = MunkaTablaNev(fajta.TetelMunka());
    l.TetelRaktar = false;
    l.Tabla = fajta.Tabla.toLower();
    l.SzamOszlop = QStringLiteral("id");
    l.FejTipus = fajta.Betu;
    l.Ezt = fajta.Ezt;
    l.HibaUzenet = fajta.MentesHiba;
    l.TorzsadatUzenet = QStringLiteral(
        "A mentés nem lehetséges, mert a bizonylatot érintő adatokat (pl. termék, áfakulcs) "
        "egy másik felhasználó kitörölte!");
    l.PartnerUzenet = QStringLiteral("A kiválasztott partnert egy másik felhasználó kitörölte!");
    l.PartnerMezo = int(TSzolgMezo::UgyfelNev);
    return l;
  };
  static const TKiallitasMentesLeiras d = leiras(DijbekeroFajta());
  static const TKiallitasMentesLeiras i = leiras(TigFajta());
  static const TKiallitasMentesLeiras a = leiras(AjanlatFajta());
  return f.Tabla == DijbekeroFajta().Tabla ? d : f.Tabla == TigFajta().Tabla ? i : a;
}

// Source documents matter only when a new document is made from one of another type. A
// modification, a document without a source, a kind that holds no orders and a copy of the same
// type all give an empty list.
QList<TKiallitasForras> SzolgForrasok(const TSzolgBizonylat& b) {
  if (b.Modositas() || b.ForrasID <= 0 || !MegrendelesTarto(b.Fajta->Tabla) || b.Fajta->Tabla == b.ForrasTipus)
    return {};
  return LekotottForrasok(b.ForrasTipus, SzolgForrasAzonositok(b.ForrasIDLista, b.ForrasID), b.ForrasBuildNo,
                          b.Fajta->Nevelo);
}

// Holds the closing panel as a replaceable function: assigning to the returned reference installs
// it. While it is empty, saving goes on without a panel.
std::function<bool(const QString&, const QString&, TSzolgZarasValasztas&)>& SzolgZaroPanel() {
  static std::function<bool(const QString&, const QString&, TSzolgZarasValasztas&)> panel;
  return panel;
}

namespace {

// Connects this document family to the common save sequence, which calls the overrides below. It
// keeps references to the document, its kind and the focus target, so all of them must outlive it.
class TSzolgMentes : public TKiallitasBizonylatFajta<TSzolgBizonylat, TSzolgFokusz> {
 public:
  TSzolgMentes(TSzolgBizonylat& b, const QString& hivoForm, double arfolyam, TSzolgFokusz& fokusz)
      : TKiallitasBizonylatFajta(b, fokusz), m_f(*b.Fajta), m_hivoForm(hivoForm), m_arfolyam(arfolyam) {}

  const TKiallitasMentesLeiras& Leiras() const override { return SzolgMentesLeiras(m_f); }
  TKiallitasJog MentesJog() const override { return KiallitasJog(m_f.JogElotag, m_f.Tabla, m_b.BizonylatID); }
  bool Ellenorzes(int fazis) override { return SzolgEllenorzesek(m_b, fazis == 0 ? 0 : 1, m_arfolyam, m_fokusz); }
  void Elokeszites(Lekerdezes& q) override { elokeszites(q, m_b, m_arfolyam); }
  // The panel fills m_valasztas, which MentesUtan reads after the commit. A false answer from the
  // panel is returned as the result; with no panel the default choices stay in force.
  bool MentesElott() override {
    const auto& panel = SzolgZaroPanel();
    return !panel || panel(m_hivoForm, m_b.Modositas() ? QStringLiteral("|MODOSITASMODE|") : QString(), m_valasztas);
  }
  QList<TKiallitasForras> Forrasok(Lekerdezes&) override { return SzolgForrasok(m_b); }
  int Iras(Lekerdezes& q) override { return TaroltBizonylatIras(q, Leiras(), tarolt(m_f), m_b.BizonylatID); }
  // The document is already stored at this point, so each step has its own message saying that the
  // save succeeded and only the follow-up failed.
  void MentesUtan(TKiallitasMentes& m) override {
    const int id = m_b.MentettID;
    const TSzolgFajta& f = m_f;
    if (f.Fizetes)
      m.Lepes(
          QStringLiteral("A díjbekérő sikeresen el lett mentve, de a QVik fizetési kérelem elkészítése nem sikerült!"),
          [&f, id] { return qvikKerelem(f, id); });
    // The steps capture this local by reference, so they have to run before the method returns; a
    // step kept for later would read a dead string.
    const QString kieg = m_valasztas.Kieg1;
    if (m_valasztas.Nyomtatas)
      MentesUtaniNyomtatasLepes(m, f.Nevelo, f.Targy, [&f, id, &kieg](bool kepernyo) {
        return SzolgNyomtatas(f, id, MentesUtaniNyomtatasEszkoz(kepernyo), 0, f.Tabla.toLower(),
                              f.TetelTabla().toLower(), kieg);
      });
    if (m_valasztas.Email)
      m.Lepes(f.Nevelo + QStringLiteral(" sikeresen el lett mentve, de az e-mail küldése nem sikerült!"),
              [&f, id, &kieg] { return SzolgEmailKuldes(f, id, kieg); });
  }

 private:
  const TSzolgFajta& m_f;
  QString m_hivoForm;
  double m_arfolyam;
  TSzolgZarasValasztas m_valasztas;
};

}  // namespace

// The caller must keep the document and the focus target alive for as long as it holds the
// returned object.
std::unique_ptr<TKiallitasFajta> SzolgMentesFajta(TSzolgBizonylat& b, const QString& hivoForm, double arfolyam,
                                                  TSzolgFokusz& fokusz) {
  return std::make_unique<TSzolgMentes>(b, hivoForm, arfolyam, fokusz);
}

bool SzolgMentes(TSzolgBizonylat& b, const QString& hivoForm, double arfolyam, TSzolgFokusz& fokusz) {
  fokusz = TSzolgFokusz();
  TSzolgMentes fajta(b, hivoForm, arfolyam, fokusz);
  return KiallitasMentes(fajta);
}

// Prepares the document as a save would, then prints it on screen from the work tables instead of
// the stored ones. The result is false even after a successful preview, because nothing has been
// saved and the window must not take it for a finished save.
bool SzolgElonezet(TSzolgBizonylat& b, double arfolyam, TSzolgFokusz& fokusz) {
  const TSzolgFajta& f = *b.Fajta;
  TSzolgMentes fajta(b, QString(), arfolyam, fokusz);
  if (!KiallitasAdatmentesElokeszites(fajta))
    return false;
  if (f.Fizetes)
    QvikElokepFigyelmeztetes(SzolgFejErtek(f, QStringLiteral("PAYMENTREFERENCE")).toString(),
                             SzolgFejErtek(f, QStringLiteral("DEVIZANEM")).toString(), fizmod(f).qrcode,
                             SzolgFejErtek(f, QStringLiteral("BRUTTO")).toDouble());
  SzolgNyomtatas(f, SzolgFejErtek(f, QStringLiteral("ID")).toInt(), QStringLiteral("Screen"), 1, f.FejMunka(),
                 f.TetelMunka());
  return false;
}
