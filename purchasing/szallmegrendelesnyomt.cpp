/*
 * Prints one supplier order, or turns it into a PDF and passes it to the e-mail sending. The
 * dialog collects the languages, the issuer profile, the text template and two switches; on OK,
 * Nyomtatas puts them in a TAdatok, which adatokBetoltese fills with the order's header, lines and
 * captions. TMegrendelesRiport then lays the finished data out as a report that the dialog keeps
 * in m_report until it is printed or mailed. The lines travel through the temporary table
 * tempszmegrendforditas, so it must be filled before the line and quantity queries run; the
 * dialog's destructor drops it.
 */
#include "purchasing/szallmegrendelesnyomt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "common/beallitasok.h"
#include "common/bizonylatnyomt.h"
#include "common/bizonylatriport.h"
#include "common/cimblokk.h"
#include "common/foablakhivasok.h"
#include "common/forditas.h"
#include "common/kozos.h"
#include "common/listanyomtkeret.h"
#include "common/megjelenites.h"
#include "common/nyomtatas.h"
#include "common/szamok.h"
#include "common/szamszoveg.h"
#include "common/szovegek.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/report/riport.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "session/jogkorlat.h"

namespace {

constexpr double kSzel = BizonylatSzelesseg;
constexpr double kRes = BizonylatOszlopkoz;
// The height of one text line. The vertical positions of captions and item rows are counted in
// multiples of it, so changing it moves the header and the items together.
constexpr double kSor = 3.6;
// The fixed columns are placed from the right edge inwards with half a unit between neighbours:
// the price ends at 99 + 22.5 = 121.5 and the VAT key starts at 122, the net ends at 152 and the
// VAT amount starts at 152.5. Widening one means moving those to its left.
constexpr double kBruttoX = 174, kBruttoW = 22;
constexpr double kAfaErtX = 152.5, kAfaErtW = 21;
constexpr double kNettoX = 131, kNettoW = 21;
constexpr double kAfaX = 122, kAfaW = 8.5;
constexpr double kArX = 99, kArW = 22.5;
constexpr double kKedvW = 11;
// Placed back from the price column: 99 - 11 - kRes, so it follows when kArX changes.
constexpr double kKedvX = kArX - kRes - kKedvW;
constexpr double kMeeW = 9, kMennyW = 16;
constexpr double kSorszamW = 7;

// The registry section and value names are shared by the constructor, which reads the two
// switches, and RendbenClick, which writes them; both sides have to use the same constants or the
// choice is not remembered.
const QString kNyomtatas = QStringLiteral("Nyomtatás");
const QString kMegjegyzesErtek = QStringLiteral("Megrendeles_szallitoi_megjegyzes");
const QString kKapcsolattartoErtek = QStringLiteral("Megrendeles_szallitoi_kapcsolattartoadatok");
const QString kTorolt = QStringLiteral("Ezt a megrendelést egy másik felhasználó törölte a rendszerből!");

// A setting counts as on when its text is exactly "1"; anything else, an empty text too, is off.
bool igaz(const char* kulcs, const char* alap) {
  return BeallitasOlvas(QString::fromUtf8(kulcs), QString::fromUtf8(alap)) == QLatin1String("1");
}

// The query has to return ID and MEGNEVEZES. With `ures` an empty entry comes first whose data is
// 0, which sorAzonositora later takes as "none chosen".
void comboFeltoltes(QComboBox* c, const QString& sql, bool ures) {
  if (ures)
    c->addItem(QString(), 0);
  Lekerdezes q(MainConnection);
  for (q.Open(sql); !q.Eof(); q.Next())
    c->addItem(q.AsString(QStringLiteral("MEGNEVEZES")), q.AsInteger(QStringLiteral("ID")));
}

// An id that is not in the list leaves the selection alone, so a stale setting falls back to the
// entry already current, the first one after filling.
void comboAzonositora(QComboBox* c, int id) {
  const int i = c->findData(id);
  if (i >= 0)
    c->setCurrentIndex(i);
}

// What one print reads and how it writes its captions.
struct TAdatok : TBizonylatNyomtAdatok {
  // Language ids; equal values mean a single-language print, which Ketnyelvu tests. Both must be
  // set before adatokBetoltese, since the product names and captions are read for them.
  int elso = 1, masod = 1;
  QHash<QPair<int, int>, QString> feliratok;  // (language, tag)
  QVariantMap profil;                         // empty: the company's own data
  QVariantMap sablon;                         // empty: none chosen
  bool megjegyzes = true, kapcsolattarto = false;

  bool Ketnyelvu() const { return elso != masod; }
  bool MagyarEgynyelvu() const { return !Ketnyelvu() && elso == 1; }
  // With `nyelv` 0 the captions of the two languages are joined as "first / second"; when the
  // languages are equal or the second has no caption, the first stands alone. A given `nyelv`
  // returns just that language's text, for the places that put the two under each other.
  QString Felirat(int tag, int nyelv = 0) const {
    if (nyelv != 0)
      return feliratok.value({nyelv, tag});
    const QString e = feliratok.value({elso, tag});
    const QString m = feliratok.value({masod, tag});
    return Ketnyelvu() && !m.isEmpty() ? e + QStringLiteral(" / ") + m : e;
  }
  // A colon anywhere in the caption is enough, so a stored text that already has one does not get
  // a second.
  QString Kettosponttal(int tag) const {
    const QString s = Felirat(tag);
    return s.contains(QLatin1Char(':')) ? s : s + QLatin1Char(':');
  }
  // A field missing from the header row, or null in it, reads as an empty string, so callers test
  // for emptiness and not for presence.
  QString Fej(const char* mezo) const { return fej.value(QString::fromLatin1(mezo)).toString(); }
};

// The supplier's block: postal code and city, a foreign country, the
// street, the tax numbers, the invoice comment and (asked) the contacts.
QString partnerAdatok(const TAdatok& a) {
  const auto f = [&a](const char* mezo) { return a.Fej(mezo).trimmed(); };
  QStringList sorok;
  // The outer trim removes the joining space when the postal code or the city is empty.
  QString hely = (f("SZLAIRSZ") + QLatin1Char(' ') + f("SZLAVAROS")).trimmed();
  // The country is printed when it differs from the default one, compared without regard to case:
  // "MAGYARORSZÁG" in the partner's data still counts as the default "Magyarország".
  if (!f("SZLAORSZAG").isEmpty() &&
      f("SZLAORSZAG").toUpper() != BeallitasOlvas(QStringLiteral("Alapértelmezett ország"), QStringLiteral("Magyarország")).toUpper())
    hely += QStringLiteral(", ") + f("SZLAORSZAG");
  sorok << hely;
  if (!f("SZLACIM").isEmpty())
    sorok << f("SZLACIM");
  if (!f("ADOSZAM").isEmpty())
    sorok << a.Felirat(34) + QStringLiteral(": ") + f("ADOSZAM");
  if (!f("EUADOSZAM").isEmpty())
    sorok << a.Felirat(35) + QStringLiteral(": ") + f("EUADOSZAM");
  if (!f("MEGJEGYZESSZLA").isEmpty())
    sorok << f("MEGJEGYZESSZLA");
  // A contact equal to the invoice name is left out as it would repeat the name above. The fax
  // joins the phone's line when there is a phone and gets its own line otherwise.
  if (a.kapcsolattarto) {
    if (!f("KAPCSOLATTARTO").isEmpty() && f("KAPCSOLATTARTO") != f("SZLANEV"))
      sorok << f("KAPCSOLATTARTO");
    if (!f("TELEFON").isEmpty())
      sorok << f("TELEFON") + (f("FAX").isEmpty() ? QString() : QStringLiteral(", Fax: ") + f("FAX"));
    else if (!f("FAX").isEmpty())
      sorok << QStringLiteral("Fax: ") + f("FAX");
    if (!f("EMAIL").isEmpty())
      sorok << f("EMAIL");
  }
  return sorok.join(QStringLiteral("\r\n"));
}

// "Ft" for a forint order between two Hungarian parties, "HUF" for the
// forint otherwise (both by "Intelligens HUF formátum"), else the currency.
QString devizaFelirat(const TAdatok& a) {
  const QString deviza = a.Fej("DEVIZANEM");
  if (!DevizanemForint(deviza) || !igaz("Intelligens HUF formátum", "1"))
    return deviza;
  // The issuer's country comes from the chosen profile when there is one, so picking a foreign
  // profile turns "Ft" into "HUF" for the same order.
  const QString kiallito = a.profil.isEmpty()
                               ? BeallitasOlvas(QStringLiteral("CEG_ORSZAG"), QStringLiteral("Magyarország"))
                               : a.profil.value(QStringLiteral("KIALL_ORSZAG")).toString();
  return MagyarorszagE(kiallito) && MagyarorszagE(a.Fej("SZLAORSZAG")) ? QStringLiteral("Ft") : QStringLiteral("HUF");
}

// Without a profile the bank account, bank name and SWIFT come from the order's currency row, read
// with the header. With a profile they are passed empty and the profile's row is opened again,
// because KiallitoCimblokk takes an open query and not the map already held in `profil`.
QString kiallitoAdatok(const TAdatok& a) {
  QString blokk;
  if (a.profil.isEmpty()) {
    KiallitoCimblokk(a.elso, a.masod, a.Fej("BANKSZAMLASZAM"), a.Fej("BANKNEVE"), a.Fej("SWIFT"), nullptr, false, nullptr,
                     true, blokk);
  } else {
    Lekerdezes p(MainConnection);
    p.Open(QStringLiteral("select * from szallitoiprofil where id=?"), {a.profil.value(QStringLiteral("ID"))});
    KiallitoCimblokk(a.elso, a.masod, QString(), QString(), QString(), &p, true, nullptr, true, blokk);
  }
  return blokk;
}

// The order's lines into the work table, their names in the two languages
// when they are not both the first.
void tetelekMunkaTablaba(int id, const TAdatok& a) {
  // The dialog can print more than once on the same connection, so the table from the previous run
  // is dropped first; without that the create would fail. The copy takes all the line's columns,
  // termeknevnyomt among them, and adds the short VAT key name as afabetukod.
  Lekerdezes q(MainConnection);
  q.ExecSQL(QStringLiteral("drop table if exists pg_temp.tempszmegrendforditas"));
  q.ExecSQL(QStringLiteral("create temp table tempszmegrendforditas as select bt.*, (select a.rovidnev from afakulcs a "
                           "where a.id=bt.afakod) afabetukod from szmegrendelestetel bt where bt.fejid=") +
            QString::number(id) + QStringLiteral(" order by bt.id"));
  // With language 1 on both sides no translation is looked up; one update copies the names as they
  // are.
  if (a.elso == 1 && a.masod == 1) {
    q.ExecSQL(QStringLiteral("update tempszmegrendforditas set termeknevnyomt = termeknev"));
    return;
  }
  // The translated names are collected first and the query closed before the updates, so the table
  // is not changed while it is being read and the lookups in TorzsadatForditas do not run in the
  // middle of the updates. Names are cut to 203 characters.
  QList<std::pair<int, QString>> nevek;
  for (q.Open(QStringLiteral("select id, termekid, termeknev from tempszmegrendforditas order by id")); !q.Eof(); q.Next())
    nevek << std::pair{q.AsInteger(QStringLiteral("ID")),
                       TorzsadatForditas(QStringLiteral("T"), q.AsString(QStringLiteral("TERMEKNEV")),
                                         q.AsInteger(QStringLiteral("TERMEKID")), a.elso, a.masod)
                           .left(203)};
  q.Close();
  for (const auto& [sor, nev] : nevek)
    q.ExecSQL(QStringLiteral("update tempszmegrendforditas set termeknevnyomt = ? where id = ?"), {nev, sor});
}

// Fills everything the report needs from the database; the languages and the profile must already
// be in `a`. False means another header table than szmegrendeles was asked for or the order could
// not be read, and the caller then prints nothing.
bool adatokBetoltese(TAdatok& a, int id, const QString& fejTabla, const TBizonylatNyomtBeallitasok& b) {
  if (fejTabla.compare(QLatin1String("szmegrendeles"), Qt::CaseInsensitive) != 0)
    return false;
  // Currency, partner and payment method are inner joins, so the row comes back only when all
  // three exist. The shipping method is a subquery instead: an order without one still prints,
  // with an empty name.
  a.fej = RiportElsoSor(RiportLekerdezes(
      QStringLiteral("select m.*, d.bankszamlaszam,d.bankneve,d.swift, u.szlanev,u.szlairsz,u.szlavaros,u.szlaorszag,"
                     "u.szlacim,u.adoszam,u.euadoszam,u.megjegyzesszla,u.kapcsolattarto,u.telefon,u.fax,u.email, "
                     "f.megnevezes as fizmodnyomt, f.esedekesseg as fizmodesednapok, (select szm.megnevezes from "
                     "szallmod szm where szm.id=m.szallmodkod) as szallmodnyomt from szmegrendeles m, devizanem d, "
                     "ugyfel u, fizmod f where m.id=? and m.devizanem=d.megnevezes and m.ugyfelid=u.id and "
                     "m.fizmodkod=f.id"),
      {id}));
  if (a.fej.isEmpty())
    return false;
  // Has to come before the next query and the quantity sum, which both read the work table it
  // creates.
  tetelekMunkaTablaba(id, a);
  a.tetelek = std::make_shared<RiportAdatok>(
      RiportLekerdezes(QStringLiteral("select * from tempszmegrendforditas order by id")));
  // With the setting off the logo id is 0 whatever the order holds.
  const int logo = igaz("LOGO megadva", "0") ? a.fej.value(QStringLiteral("LOGOID")).toInt() : 0;
  a.logo = LogoKep(logo);
  const QString login = a.Fej("FELHASZNALONEV").trimmed();
  if (!login.isEmpty() && b.Keszito)
    a.keszitoNev = KeszitoTeljesNev(login);
  // A quantity total makes sense in one unit only, hence the grouping by MEE and the test for a
  // single group. Lines of 2 and 3 "db" give a sum of 5, stored as number, "|", unit; a further
  // line in "kg" makes two groups and no total. A single line gets none either.
  if (b.MennyisegOsszegzes && a.tetelek->SorSzam() > 1) {
    const RiportAdatok osszeg = RiportLekerdezes(
        QStringLiteral("select sum(mennyiseg) summennyiseg, mee from tempszmegrendforditas group by mee"));
    // Just `menny` is used here; the other three are there because the call splits the whole
    // decimal setting at once.
    quint8 menny = 2, ear = 0, resz = 0, veg = 0;
    TizedesBeallitasokBontasa(a.Fej("TIZEDESBEALLITASOK"), menny, ear, resz, veg);
    if (osszeg.SorSzam() == 1)
      a.mennyisegOsszeg = SzamFormazas(osszeg.Ertek(0, QStringLiteral("SUMMENNYISEG")).toDouble(), menny) +
                          QLatin1Char('|') + osszeg.Ertek(0, QStringLiteral("MEE")).toString();
  }
  // One query brings both languages, keyed by language and tag. When the two ids are equal, the
  // rows still come once.
  const RiportAdatok feliratok = RiportLekerdezes(
      QStringLiteral("select NYELVID, MEGNEVEZES, TAG FROM FORDITAS where NYELVID in (?, ?) order by NYELVID, TAG"),
      {a.elso, a.masod});
  for (int i = 0; i < feliratok.SorSzam(); ++i)
    a.feliratok.insert({feliratok.Ertek(i, QStringLiteral("NYELVID")).toInt(), feliratok.Ertek(i, QStringLiteral("TAG")).toInt()},
                       feliratok.Ertek(i, QStringLiteral("MEGNEVEZES")).toString());
  // Needs the header and the profile, so it comes after both are in place.
  a.deviza = devizaFelirat(a);
  return true;
}

// Turns the loaded data into a Riport. It is a short-lived builder: Nyomtatas creates it as a
// temporary and keeps just the report, so the functions stored in the report must capture copies
// of what they need and never `this`.
class TMegrendelesRiport {
 public:
  TMegrendelesRiport(TAdatok adatok, TBizonylatNyomtBeallitasok b, QString egysegarMod, bool termekkod, bool cikkszam)
      : m_a(std::move(adatok)), m_b(std::move(b)), m_egysegarMod(std::move(egysegarMod)), m_termekkod(termekkod),
        m_cikkszam(cikkszam) {
    TizedesBeallitasokBontasa(m_a.Fej("TIZEDESBEALLITASOK"), m_mennyTiz, m_arTiz, m_reszTiz, m_vegTiz);
    // The name column starts after the line number, or near the left edge when lines are not
    // numbered.
    m_nevX = m_b.SorSzamozas ? kSorszamW + 1 : 5 * kRes;
    // Unit and quantity are placed leftwards from the discount column, or from the price when
    // there is none. In mode "1" the unit starts at 99 - kRes - 9 = 90 - kRes and the quantity at
    // 74 - 3 kRes; in the other modes they start at 79 - 2 kRes and 63 - 4 kRes, which leaves the
    // name that much narrower.
    m_meeX = (kedvOszlop() ? kKedvX : kArX) - kRes - kMeeW;
    m_mennyX = m_meeX - 2 * kRes - kMennyW;
  }

  std::unique_ptr<Riport> Felepites() {
    auto r = std::make_unique<Riport>();
    // The document name uses the registration number, cleaned for use in a file name, and the
    // order's id when there is none.
    const QString szam = m_a.Fej("IKTATOSZAM").trimmed();
    r->DokumentumNev = QStringLiteral("Szállítói megrendelés (") +
                       (szam.isEmpty() ? m_a.Fej("ID") : FajlnevTisztitas(szam)) + QStringLiteral(") - ") +
                       m_a.Fej("SZLANEV").trimmed();
    r->Adatok = m_a.tetelek;
    // The same m_allapot goes to the report, the column header and the item start, which is how
    // these shared helpers work on common state; all three have to get the same object.
    BizonylatRiportAllapot(*r, m_allapot);
    fejlec(*r);
    reszlet(*r);
    osszesito(*r);
    const QString keszito =
        m_a.keszitoNev.trimmed().isEmpty() ? QString() : m_a.Felirat(49) + QStringLiteral(": ") + m_a.keszitoNev;
    // The footer helper returns the height it used, and 2 more is added to it. An empty `keszito`
    // is passed when there is no name, so no caption stands without one.
    r->OldalLablec.magassag = BizonylatLablec(r->OldalLablec, keszito, m_a.Kettosponttal(19)) + 2;
    return r;
  }

 private:
  // In mode "1" there is no discount column: the discount and the original price go on the item's
  // second line instead. The constructor, the column header and the item row all ask this, which
  // keeps them in step.
  bool kedvOszlop() const { return m_egysegarMod != QLatin1String("1"); }
  RiportFeltetel fejlecOldalain() const {
    // Copied into a local so that the returned function does not refer to the builder, which is
    // gone by the time the pages are made.
    const bool mindenOldalon = m_b.FejlecMindenOldalon;
    return [mindenOldalon](const RiportKornyezet& k) { return mindenOldalon || k.oldalszam == 1; };
  }
  // Language 1's caption, and language 2's under it when they differ.
  void ketSoros(RiportSav& s, double x, double y, double w, int tag, double meret, Qt::Alignment igazitas) const {
    // `y` is the first language's line; the second takes y + kSor, so a region using this must
    // leave two lines when the print is bilingual.
    s.Szoveg({x, y, w, kSor}, m_a.Felirat(tag, m_a.elso)).Meret(meret).Felkover().Igazitas(igazitas);
    if (m_a.Ketnyelvu())
      s.Szoveg({x, y + kSor, w, kSor}, m_a.Felirat(tag, m_a.masod)).Meret(meret).Dolt().Igazitas(igazitas);
  }

  // Regions are added from top to bottom, so the order of these blocks is their order on the page.
  void fejlec(Riport& r) {
    RiportSav& f = r.OldalFejlec;
    const QString felso = m_a.sablon.value(QStringLiteral("FELSOSABLON")).toString();
    if (!felso.trimmed().isEmpty()) {
      RiportSav& s = f.Regio(0);
      // The upper template prints on the first page even when the rest of the header repeats on
      // all pages.
      s.feltetel = [](const RiportKornyezet& k) { return k.oldalszam == 1; };
      MegjegyzesElem(s, {0, 0, kSzel, 3}, felso).Nev(QStringLiteral("ppFelsoSablon"));
    }
    RiportSav& cim = f.Regio(m_a.Ketnyelvu() ? 16 : 11);
    cim.feltetel = fejlecOldalain();
    BizonylatLogo(cim, m_a.logo, {60, 20});
    cim.Szoveg({0, 1, kSzel, 7}, m_a.Felirat(300, m_a.elso)).Nev(QStringLiteral("ppCim")).Meret(16).Felkover().Jobbra();
    if (m_a.Ketnyelvu())
      cim.Szoveg({0, 8, kSzel, 5}, m_a.Felirat(300, m_a.masod)).Nev(QStringLiteral("ppCim2")).Meret(11).Dolt().Jobbra();
    // The order's own id, moved from 8 down to 12.5 when a second title stands above it. The
    // registration number is a different value and goes in the row of dates.
    cim.Szoveg({0, m_a.Ketnyelvu() ? 12.5 : 8, kSzel, kSor}, m_a.Kettosponttal(101) + QLatin1Char(' ') + m_a.Fej("ID"))
        .Nev(QStringLiteral("ppSorszam"))
        .Meret(8)
        .Jobbra();
    // The Kiallito side is the own company and the Vevo side holds the supplier. The issuer's name
    // is taken from the current company in either case; a chosen profile changes the address block
    // below it.
    TBizonylatFelek felek;
    felek.KiallitoFelirat = m_a.Kettosponttal(151);
    felek.VevoFelirat = m_a.Kettosponttal(156);
    felek.KiallitoNev = CegnevLekerdezes(Foablak().CegID);
    felek.KiallitoAdatok = kiallitoAdatok(m_a);
    felek.VevoNev = m_a.Fej("SZLANEV");
    felek.VevoAdatok = partnerAdatok(m_a);
    BizonylatFelekRegio(f, felek, m_b.FejlecSzin, fejlecOldalain());
    datumok(f);
    oszlopFej(f);
  }

  void datumok(RiportSav& f) {
    const QString fizmod = TorzsadatForditas(QStringLiteral("F"), m_a.Fej("FIZMODNYOMT"),
                                             m_a.fej.value(QStringLiteral("FIZMODKOD")).toInt(), m_a.elso, m_a.masod);
    const QString szallmod = TorzsadatForditas(QStringLiteral("Z"), m_a.Fej("SZALLMODNYOMT"),
                                               m_a.fej.value(QStringLiteral("SZALLMODKOD")).toInt(), m_a.elso, m_a.masod);
    // Caption tag and value of the boxes. The width is the page width divided by the length of
    // this list, so a new pair makes the others narrower without further changes.
    const QList<std::pair<int, QString>> mezok{
        {301, m_a.fej.value(QStringLiteral("KELT")).toDateTime().toString(QStringLiteral("yyyy.MM.dd."))},
        {4, fizmod},
        {302, szallmod},
        {157, m_a.Fej("IKTATOSZAM").trimmed()}};
    // The caption strip is 3.6 high in one language and 7.2 in two; the region grows with it, from
    // 10.6 to 14.2, and the values start below the strip.
    const double csik = (m_a.Ketnyelvu() ? 2 : 1) * kSor;
    RiportSav& s = f.Regio(csik + 7);
    s.feltetel = fejlecOldalain();
    const double w = kSzel / mezok.size();
    for (int i = 0; i < mezok.size(); ++i) {
      ketSoros(s, i * w, 1.2, w, mezok[i].first, 8, Qt::AlignHCenter);
      s.Szoveg({i * w, 1 + csik + kRes, w, 4.2}, mezok[i].second)
          .Nev(QStringLiteral("ppDatum%1").arg(i + 1))
          .Meret(9)
          .Felkover()
          .Kozepre();
    }
    // Starts at 1 because the left edge of the first box is drawn by the frame below.
    for (int i = 1; i < mezok.size(); ++i)
      s.Vonal({i * w, 1, 0, csik + 4.6}, VonalPozicio::Bal);
    s.Doboz({0, 1, kSzel, csik + 4.6}).Stilus(Qt::SolidLine).Vastagsag(0.2);
  }

  // Both the column header and the item row take the code columns from here, so the captions stay
  // above their values. They share the space between the name and the quantity; `szelesseg`
  // returns the width of one.
  QList<std::pair<QString, double>> kodOszlopok(double& szelesseg) const {
    return BizonylatKodOszlopok(m_termekkod, m_cikkszam, false, m_nevX, m_mennyX, szelesseg);
  }

  void oszlopFej(RiportSav& f) {
    const bool ket = m_a.Ketnyelvu();
    const bool kod = m_termekkod || m_cikkszam;
    // The currency line goes below the captions: one line for the caption, one more when there are
    // codes, one more for a second language. That gives 1 + 3.6 = 4.6 at the least and 1 + 3 * 3.6
    // = 11.8 with both.
    const double devizaY = 1 + (1 + (kod ? 1 : 0) + (ket ? 1 : 0)) * kSor;
    RiportSav& s = BizonylatOszlopfejRegio(f, devizaY + kSor + 2 * kRes, m_b.FejlecSzin, m_allapot);
    // With code columns the number captions move down a line, since the left side then has the
    // name and, under it, the codes.
    const double jobbY = 1 + (kod ? kSor : 0);
    if (m_b.SorSzamozas)
      s.Szoveg({0, 1, kSorszamW, kSor}, QStringLiteral("#")).Meret(7).Felkover();
    ketSoros(s, m_nevX, 1, m_mennyX - m_nevX, 8, 7, Qt::AlignLeft);
    // A field that is not in this map makes at() throw, so a new code column in kodOszlopok also
    // needs its caption tag here.
    const std::map<QString, int> kodTagok{{QStringLiteral("TERMEKKOD"), 9}, {QStringLiteral("CIKKSZAM"), 50}};
    double kodW = 0;
    for (const auto& [mezo, x] : kodOszlopok(kodW))
      ketSoros(s, x, 1 + (ket ? 2 : 1) * kSor, kodW, kodTagok.at(mezo), 7, Qt::AlignLeft);
    ketSoros(s, m_mennyX, jobbY, kMennyW, 11, 7, Qt::AlignRight);
    ketSoros(s, m_meeX + 0.8, jobbY, kMeeW - 0.8, 12, 7, Qt::AlignLeft);
    if (kedvOszlop())
      ketSoros(s, kKedvX, jobbY, kKedvW, 13, 7, Qt::AlignRight);
    // In mode "2" the column shows the net price with the gross one under it, so its caption is
    // another tag.
    ketSoros(s, kArX, jobbY, kArW, m_egysegarMod == QLatin1String("2") ? 37 : 14, 7, Qt::AlignRight);
    ketSoros(s, kAfaX, jobbY, kAfaW, 15, 7, Qt::AlignRight);
    ketSoros(s, kNettoX, jobbY, kNettoW, 16, 7, Qt::AlignRight);
    ketSoros(s, kAfaErtX, jobbY, kAfaErtW, 17, 7, Qt::AlignRight);
    ketSoros(s, kBruttoX, jobbY, kBruttoW, 18, 7, Qt::AlignRight);
    // Printed under the four money columns; quantity, discount and VAT key carry no currency.
    const QString deviza = QStringLiteral("( ") + m_a.deviza + QStringLiteral(" )");
    for (const auto& [x, w] : {std::pair{kArX, kArW}, std::pair{kNettoX, kNettoW}, std::pair{kAfaErtX, kAfaErtW},
                               std::pair{kBruttoX, kBruttoW}})
      s.Szoveg({x, devizaY + kRes, w, kSor}, deviza).Nev(QStringLiteral("ppDeviza")).Meret(7).Jobbra();
  }

  void reszlet(Riport& r) {
    RiportSav& s = r.Reszlet;
    double kodW = 0;
    QList<std::pair<QString, double>> kodok = kodOszlopok(kodW);
    // The helper lays out the number, name, codes, quantity and unit, and returns the line where
    // the remaining columns have to start, so all of the row stays level.
    const double sorY = BizonylatTetelEleje(s, {kSorszamW, m_nevX, m_mennyX, kMennyW, m_meeX, kMeeW, std::move(kodok), kodW},
                                            m_b, m_allapot, QStringLiteral("TERMEKNEVNYOMT"), m_mennyTiz);
    const auto kedvezmeny = [](const RiportKornyezet& k) { return k.Mezo(QStringLiteral("KEDVEZMENY")).toDouble(); };
    // Here `ket` means mode "2", the net and gross unit price together; in oszlopFej the same name
    // means two languages.
    const bool ket = m_egysegarMod == QLatin1String("2");
    if (kedvOszlop()) {
      s.Kifejezes({kKedvX, sorY, kKedvW, kSor},
                  [kedvezmeny](const RiportKornyezet& k) {
                    // The column shows discounts above zero. A value of -5 leaves it empty, while
                    // mode "1" lets any value other than zero through to the note below.
                    return kedvezmeny(k) > 0 ? SzamFormazas(kedvezmeny(k), 2) + QLatin1Char('%') : QString();
                  })
          .Nev(QStringLiteral("ppKedvezmeny"))
          .Meret(8)
          .Jobbra();
    } else {
      const bool magyar = m_a.MagyarEgynyelvu();
      // The note ends right before the price on the second line: it starts at m_meeX - 10 and is
      // 99 - m_meeX + 9 wide, so its right edge is always at 98.
      s.Kifejezes({m_meeX - 10, sorY + kSor, kArX - m_meeX + 9, kSor},
                  [magyar, kedvezmeny](const RiportKornyezet& k) { return BizonylatKedvezmenySzoveg(kedvezmeny(k), magyar); })
          .Nev(QStringLiteral("ppKedvezmenyCimke"))
          .Meret(8)
          .Jobbra()
          .Feltetel([kedvezmeny](const RiportKornyezet& k) { return kedvezmeny(k) != 0; });
    }
    // The price before the discount beside the discount note, or the gross
    // unit price in mode "2", on the line below.
    const QString mod = m_egysegarMod;
    s.Mezo({kArX, sorY + kSor, kArW, kSor}, ket ? QStringLiteral("EGYSEGARBRUTTO") : QStringLiteral("ORIGEGYSEGARNETTO"),
           SzamMaszk(m_arTiz))
        .Nev(QStringLiteral("ppEgysegar2"))
        .Meret(8)
        .Jobbra()
        .Feltetel([ket, mod, kedvezmeny](const RiportKornyezet& k) {
          // In mode "1" the original price appears only beside a discount, as without one it has
          // no note to go with. Modes other than "1" and "2" leave this line empty.
          return ket || (mod == QLatin1String("1") && kedvezmeny(k) != 0);
        });
    s.Mezo({kArX, sorY, kArW, kSor}, QStringLiteral("EGYSEGARNETTO"), SzamMaszk(m_arTiz))
        .Nev(QStringLiteral("ppEgysegar"))
        .Meret(8)
        .Jobbra();
    s.Mezo({kAfaX, sorY, kAfaW, kSor}, QStringLiteral("AFABETUKOD")).Meret(8).Jobbra();
    for (const auto& [x, w, mezo] : {std::tuple{kNettoX, kNettoW, "NETTO"}, std::tuple{kAfaErtX, kAfaErtW, "AFA"},
                                     std::tuple{kBruttoX, kBruttoW, "BRUTTO"}})
      s.Mezo({x, sorY, w, kSor}, QString::fromLatin1(mezo), SzamMaszk(m_reszTiz))
          .Nev(QStringLiteral("pp") + QString::fromLatin1(mezo).toLower())
          .Meret(8)
          .Jobbra();
    // The line's comment starts on the third line, under the name and second price, and stretches
    // with its text; a blank one is not printed.
    s.Kifejezes({m_nevX, sorY + 2 * kSor, kSzel - m_nevX, kSor},
                [](const RiportKornyezet& k) { return k.Mezo(QStringLiteral("MEGJEGYZES")).toString().trimmed(); })
        .Nev(QStringLiteral("ppTetelMegjegyzes"))
        .Meret(8)
        .Dolt(m_b.MegjegyzesDolt)
        .Nyujthato()
        .Feltetel([](const RiportKornyezet& k) { return !k.Mezo(QStringLiteral("MEGJEGYZES")).toString().trimmed().isEmpty(); });
  }

  void osszesito(Riport& r) {
    RiportSav& s = r.Osszesito;
    BizonylatOsszesenSor(s, {m_mennyX, kMennyW, m_meeX, kMeeW, {{kNettoX, kNettoW}, {kAfaErtX, kAfaErtW}, {kBruttoX, kBruttoW}}},
                         m_b.Keret, m_a, m_a.Kettosponttal(22), m_vegTiz);
    const double brutto = m_a.fej.value(QStringLiteral("BRUTTO")).toDouble();
    const double fizetendo = m_a.fej.value(QStringLiteral("FIZETENDO")).toDouble();
    // The difference between payable and gross is rounded to four decimals first, so a leftover of
    // 0.00001 from floating point adds no row. A gross of 1002 with 1000 payable prints -2.
    if (KerekitesTizedesre(fizetendo - brutto, 4) != 0) {
      RiportSav& k = s.Regio(kSor + 1);
      k.Szoveg({60, 0.5, kNettoX - 61, kSor}, m_a.Kettosponttal(23)).Nev(QStringLiteral("ppKerekitesCim")).Meret(8).Jobbra();
      k.Szoveg({kBruttoX, 0.5, kBruttoW, kSor}, SzamFormazas(fizetendo - brutto, m_reszTiz))
          .Nev(QStringLiteral("ppKerekites"))
          .Meret(8)
          .Jobbra();
    }
    RiportSav& f = s.Regio(2 * kSor + 2);
    // The number of decimals depends on the currency as well as on the order's setting, and the
    // label is the one devizaFelirat chose.
    f.Szoveg({60, 1, kSzel - 60, 5},
             m_a.Felirat(20) + QStringLiteral(": ") +
                 SzamFormazas(fizetendo, quint8(DevizaTizedesSzam(m_vegTiz, m_a.Fej("DEVIZANEM")))) + QLatin1Char(' ') +
                 m_a.deviza)
        .Nev(QStringLiteral("ppFizetendo"))
        .Meret(11)
        .Felkover()
        .Jobbra();
    QString szoveg;
    // The amount in words is written in Hungarian, so it is left empty for a bilingual or
    // foreign-language print. Forint amounts are rounded to whole first: 1270.4 is spelled out as
    // 1270. Other currencies keep their fraction and get the currency label.
    if (m_a.MagyarEgynyelvu())
      szoveg = DevizanemForint(m_a.Fej("DEVIZANEM"))
                   ? QStringLiteral("(") + SzamSzovegesen(KerekitesTizedesre(fizetendo, 0)) + QStringLiteral(" forint)")
                   : QStringLiteral("(") + SzamSzovegesen(fizetendo) + QLatin1Char(' ') + m_a.deviza + QLatin1Char(')');
    f.Szoveg({0, 1 + kSor + 2, kSzel, kSor}, szoveg).Nev(QStringLiteral("ppSzovegesen")).Meret(8).Jobbra();
    const QString megjegyzes = m_a.Fej("MEGJEGYZES");
    // Needs both the user's switch and a comment that is not blank; otherwise not even the caption
    // is printed. The two line breaks at the end keep space between a long comment and what
    // follows.
    if (m_a.megjegyzes && !megjegyzes.trimmed().isEmpty()) {
      RiportSav& m = s.Regio(0);
      m.Szoveg({0, 2, kSzel, kSor}, m_a.Felirat(304) + QLatin1Char(':')).Nev(QStringLiteral("ppMegjegyzesCim")).Meret(8).Felkover();
      m.Szoveg({0, 2 + kSor, kSzel, kSor}, megjegyzes.trimmed() + QStringLiteral("\r\n\r\n"))
          .Nev(QStringLiteral("ppMegjegyzes"))
          .Meret(8)
          .Nyujthato();
    }
    // The lower template closes the summary, after the comment.
    const QString also = m_a.sablon.value(QStringLiteral("ALSOSABLON")).toString();
    if (!also.trimmed().isEmpty())
      MegjegyzesElem(s.Regio(0), {0, 2, kSzel, 3}, also).Nev(QStringLiteral("ppAlsoSablon"));
  }

  // Own copies: Nyomtatas still needs its data for the e-mail after the report is built.
  TAdatok m_a;
  TBizonylatNyomtBeallitasok m_b;
  QString m_egysegarMod;
  bool m_termekkod, m_cikkszam;
  // Held by a shared pointer, so a copy of it kept in the report remains valid after the builder
  // is destroyed.
  TBizonylatRiportAllapotMutato m_allapot = std::make_shared<TBizonylatRiportAllapot>();
  // The decimals for quantity, unit price, line amounts and totals, set by the constructor from
  // the order's own setting.
  quint8 m_mennyTiz = 2, m_arTiz = 2, m_reszTiz = 2, m_vegTiz = 2;
  double m_nevX = 0, m_meeX = 0, m_mennyX = 0;
};

// The empty entry's 0, or a missing selection, gives an empty map without a query; for the profile
// that means the company's own data, for the template none.
QVariantMap sorAzonositora(const QString& sql, int id) {
  if (id <= 0)
    return {};
  return RiportElsoSor(RiportLekerdezes(sql, {id}));
}

}  // namespace

// Builds the widgets, fills the lists, then selects the defaults; the order matters because
// comboAzonositora can only find entries that are already loaded.
TSzallMegrendelesnyomtForm::TSzallMegrendelesnyomtForm(int megrendelesId, QWidget* parent)
    : QDialog(parent), m_id(megrendelesId) {
  setObjectName(QStringLiteral("SzallMegrendelesnyomtForm"));
  auto* elrendezes = new QVBoxLayout(this);
  m_fejFelirat = FejFeliratKeszites(this, elrendezes, QString());
  auto* sorok = new QFormLayout;
  elrendezes->addLayout(sorok);
  const auto combo = [this, sorok](const char* nev, const char* felirat) {
    auto* c = new QComboBox(this);
    c->setObjectName(QString::fromLatin1(nev));
    sorok->addRow(QString::fromUtf8(felirat), c);
    return c;
  };
  SzallitoiProfilCombo = combo("SzallitoiProfilCombo", "Szállítói profil:");
  ElsoNyelvCombo = combo("ElsoNyelvCombo", "1. nyelv:");
  MasodikNyelvCombo = combo("MasodikNyelvCombo", "2. nyelv:");
  SablonCombo = combo("SablonCombo", "Megjegyzés sablon:");
  ElsoNyelvCombo->setToolTip(QStringLiteral("Elsődleges nyelv"));
  MasodikNyelvCombo->setToolTip(QStringLiteral("Másodlagos nyelv"));
  CBMegjegyzes = new QCheckBox(QStringLiteral("Rendelés megjegyzésének megjelenítése"), this);
  CBKapcsolattarto = new QCheckBox(QStringLiteral("Kapcsolattartó adatok feltüntetése"), this);
  elrendezes->addWidget(CBMegjegyzes);
  elrendezes->addWidget(CBKapcsolattarto);

  comboFeltoltes(SzallitoiProfilCombo, QStringLiteral("select * from szallitoiprofil order by megnevezes"), true);
  for (QComboBox* c : {ElsoNyelvCombo, MasodikNyelvCombo})
    comboFeltoltes(c, QStringLiteral("select ID,MEGNEVEZES FROM NYELVEK order by sorrend, megnevezes"), false);
  comboFeltoltes(SablonCombo,
                 QStringLiteral("select id, megnevezes from megjegysablon where tipus='O' order by megnevezes"), true);
  // The default profile is remembered per company: company 3 has its own value, with the id 3 at
  // the end of the name. "0" means none was stored.
  const int profil = RegistryOlvas(true, QStringLiteral("Beállítások"),
                                   QStringLiteral("Alapértelmezett profil CÉGID") + QString::number(Foablak().CegID),
                                   QStringLiteral("0"))
                         .toInt();
  Lekerdezes q(MainConnection);
  // The stored profile is looked up by id, so one deleted since then simply gives no row; then the
  // first by name of those marked as default is taken. With neither, the empty entry stays
  // selected.
  q.Open(QStringLiteral("select id from szallitoiprofil where id=? union all select id from (select id from "
                        "szallitoiprofil where alapertelmezett='T' order by megnevezes limit 1) a"),
         {profil});
  if (!q.Eof())
    comboAzonositora(SzallitoiProfilCombo, q.AsInteger(QStringLiteral("ID")));
  q.Close();
  comboAzonositora(ElsoNyelvCombo, BeallitasOlvas(QStringLiteral("Elsődleges nyelv"), QStringLiteral("1")).toInt());
  comboAzonositora(MasodikNyelvCombo, BeallitasOlvas(QStringLiteral("Másodlagos nyelv"), QStringLiteral("1")).toInt());
  q.Open(QStringLiteral("select id from megjegysablon where tipus='O' and alapertelmezett='T' order by megnevezes limit 1"));
  if (!q.Eof())
    comboAzonositora(SablonCombo, q.AsInteger(QStringLiteral("ID")));
  q.Close();
  // Without a stored choice the order's comment is printed and the contact data is not.
  CBMegjegyzes->setChecked(RegistryOlvas(true, kNyomtatas, kMegjegyzesErtek, QStringLiteral("1")) == QLatin1String("1"));
  CBKapcsolattarto->setChecked(RegistryOlvas(true, kNyomtatas, kKapcsolattartoErtek, QStringLiteral("0")) ==
                               QLatin1String("1"));
  // With one entry or none there is nothing to pick besides the empty one, so the user is told
  // where templates are entered.
  connect(SablonCombo, &QComboBox::highlighted, this, [this] {
    if (SablonCombo->count() <= 1)
      TajekoztatoUzenet(QStringLiteral("A Törzsadatok karbantartásánál vihet fel sablonszövegeket, melyet majd itt tud "
                                       "kiválasztani!"));
  });
  const TNyomtatasiGombok gombok =
      NyomtatasiGombsor(this, elrendezes, QStringLiteral("szmegrendeles_nyomtatas.htm"), [this] { RendbenClick(); });
  Q_UNUSED(gombok);
}

// The temporary table would otherwise stay until the connection closes. Naming pg_temp limits the
// drop to this session's table.
TSzallMegrendelesnyomtForm::~TSzallMegrendelesnyomtForm() {
  Lekerdezes(MainConnection).ExecSQL(QStringLiteral("drop table if exists pg_temp.tempszmegrendforditas"));
}

void TSzallMegrendelesnyomtForm::showEvent(QShowEvent* e) {
  // The title is set when the dialog is shown and not in the constructor, because KuldesMod can be
  // set on the finished object before it is opened.
  const QString cim = KuldesMod ? QStringLiteral("Megrendelés elküldése") : QStringLiteral("Megrendelés nyomtatása");
  setWindowTitle(cim);
  if (m_fejFelirat)
    m_fejFelirat->setText(cim);
  QDialog::showEvent(e);
}

void TSzallMegrendelesnyomtForm::RendbenClick() {
  // The work runs inside JogosNyomtatas, which gets the required rights. The dialog closes only
  // when that returns true, so after a failed or cancelled print the user can try again with the
  // same choices. The two switches are stored before printing and are kept even if it fails.
  const bool kesz = JogosNyomtatas(SzallMegrendelesNyomtatasJogai, [this] {
    RegistryIr(true, kNyomtatas, kMegjegyzesErtek,
               CBMegjegyzes->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    RegistryIr(true, kNyomtatas, kKapcsolattartoErtek,
               CBKapcsolattarto->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    return Nyomtatas(m_id, QStringLiteral("szmegrendeles"));
  });
  if (kesz)
    accept();
}

// Reads the choices, loads the data, builds the report and sends it to the printer or to the
// e-mail window, depending on KuldesMod. False leaves the dialog open.
bool TSzallMegrendelesnyomtForm::Nyomtatas(int id, const QString& fejTabla) {
  TBizonylatNyomtBeallitasok b;
  TAdatok a;
  a.elso = ElsoNyelvCombo->currentData().toInt();
  a.masod = MasodikNyelvCombo->currentData().toInt();
  // A missing selection reads as 0. The first language then becomes 1 and the second follows the
  // first, so 2 and 0 give 2 and 2, a single-language print.
  a.elso = a.elso > 0 ? a.elso : 1;
  a.masod = a.masod > 0 ? a.masod : a.elso;
  a.megjegyzes = CBMegjegyzes->isChecked();
  a.kapcsolattarto = CBKapcsolattarto->isChecked();
  a.profil = sorAzonositora(QStringLiteral("select * from szallitoiprofil where id=?"),
                            SzallitoiProfilCombo->currentData().toInt());
  a.sablon = sorAzonositora(QStringLiteral("select * from megjegysablon where id=?"), SablonCombo->currentData().toInt());
  {
    // The block ends before the output starts, so the hourglass is gone when the print or e-mail
    // step takes over.
    HomokoraKurzor homokora;
    if (!adatokBetoltese(a, id, fejTabla, b)) {
      FigyelmeztetoUzenet(kTorolt);
      return false;
    }
    // `a` and `b` are copied in, as both are still used below. The price mode is "1" when the
    // setting is absent.
    m_report = TMegrendelesRiport(a, b, BeallitasOlvas(QStringLiteral("SzállMegrendelés eredeti egységár feltüntetése"),
                                                       QStringLiteral("1")),
                                  igaz("Termékkód nyomtatása a szállmegrendelésnél", "0"),
                                  igaz("Cikkszám nyomtatása a szállmegrendelésnél", "0"))
                   .Felepites();
    BizonylatNyomtatoBeallitas(
        *m_report, b.Keret,
        KuldesMod ? 1
                  : qMax(1, EgeszSzamSzovegbol(BeallitasOlvas(QStringLiteral("SzállMegrendelés példányszáma"),
                                                              QStringLiteral("1")))));
  }
  if (!KuldesMod)
    return BizonylatNyomtatasKiadas(*m_report, true, 0, {});
  // The file name is shared state read again for the attachment below, so it is cleared first to
  // keep a PDF from an earlier sending out of this one.
  EmailPDFFajlNev().clear();
  PDFKeszitesEmailhez(*m_report, false, QString());
  const QString szam = a.Fej("IKTATOSZAM").trimmed();
  // The payment date given to the e-mail is the order date plus the payment method's days: the
  // 10th with 8 days gives the 18th. Missing days count as 0.
  const QDate hatarido = a.fej.value(QStringLiteral("KELT")).toDate().addDays(a.fej.value(QStringLiteral("FIZMODESEDNAPOK")).toInt());
  return EmailKuldes(0, a.Fej("EMAIL"), a.Fej("KAPCSOLATTARTO"), a.Fej("SZLANEV"),
                     QStringLiteral("Szállítói megrendelés küldése"), QStringLiteral("Megrendelés"), EmailPDFFajlNev(),
                     szam.isEmpty() ? a.Fej("ID") : szam,
                     OsszegDevizanemmel(a.Fej("DEVIZANEM"), a.Fej("TIZEDESBEALLITASOK"),
                                        a.fej.value(QStringLiteral("FIZETENDO")).toDouble()),
                     a.Fej("FIZMODNYOMT"), hatarido.toString(QStringLiteral("yyyy.MM.dd.")));
}
