// The print of a payment request or completion certificate: captions from
// FORDITAS in one or two languages, the parties, the lines in the unit-price
// mode, the totals; a payment request adds its logo, dates box, payable
// amount in figures and words, and the QR code of its QVik link, a
// certificate its title box and signature lines.
#include "sales/szolgriport.h"

#include <QStringList>

#include "common/beallitasok.h"
#include "common/bizonylatriport.h"
#include "common/cimbontas.h"
#include "common/keszlet.h"
#include "common/kozos.h"
#include "common/listanyomtkeret.h"
#include "common/megjelenites.h"
#include "common/nyomtatas.h"
#include "common/szamok.h"
#include "common/szamszoveg.h"
#include "common/szovegek.h"
#include "documents/qvik.h"
#include "platform/report/riport.h"
#include "platform/ui/uzenetek.h"
#include "sales/szolgbizonylat.h"

namespace {

constexpr double kSzel = BizonylatSzelesseg;
constexpr double kRes = 0.264;
constexpr double kSor = 3.6;
// The amount columns abut with a gap of 0.5: gross starts at 174, VAT amount ends at 152.5 + 21 =
// 173.5, net at 131 + 21 = 152, and so on down to the discount column at 88. Changing one width
// means moving its neighbours. The header, the lines and the totals all place their fields from
// these constants.
constexpr double kBruttoX = 174, kBruttoW = 22;
constexpr double kAfaErtX = 152.5, kAfaErtW = 21;
constexpr double kNettoX = 131, kNettoW = 21;
constexpr double kAfaX = 122, kAfaW = 8.5;
constexpr double kArX = 99, kArW = 22.5;
constexpr double kKedvX = 88, kKedvW = 10.5;
constexpr double kMeeW = 9, kMennyW = 16;
constexpr double kSorszamW = 7;

// Only the exact text "1" counts as set; any other stored text, "true" included, reads as off.
bool igaz(const QString& kulcs, const char* alap) {
  return BeallitasOlvas(kulcs, QString::fromLatin1(alap)) == QLatin1String("1");
}
// Leaves a caption with a colon anywhere in it as it is, so "A: / B" gets no second one. A missing
// translation, being empty, prints as a lone ":".
QString ketPont(const QString& s) {
  return s.contains(QLatin1Char(':')) ? s : s + QLatin1Char(':');
}
// A NULL or unreadable date gives an invalid QDateTime, whose text is empty, so the field stays
// blank.
QString datum(const QVariant& v) {
  return v.toDateTime().toString(QStringLiteral("yyyy.MM.dd."));
}

// The print settings, read once when the object is built, so the loading and the layout work from
// the same values. The default member initializers hold the settings shared by both kinds of
// document, the constructor those that depend on the kind or the variant.
struct TBeallitasok {
  // A setting name given by the variant wins over the name belonging to the kind of document.
  // Keret and Keszito are tied to Fizetes, so a certificate has them off whatever is stored. Keret
  // accepts any nonzero number, unlike igaz, which wants "1".
  TBeallitasok(const TSzolgFajta& f, const TSzolgRiportValtozat& v)
      : EgysegarMod(BeallitasOlvas(!v.EgysegarModBeallitas.isEmpty() ? v.EgysegarModBeallitas
                                   : f.Fizetes                        ? QStringLiteral("Proforma eredeti egységár feltüntetése")
                                                                      : QStringLiteral("TIG eredeti egységár feltüntetése"),
                                   QStringLiteral("1"))),
        Termekkod(igaz(f.TermekkodBeallitas, "0")),
        Cikkszam(igaz(f.CikkszamBeallitas, "0")),
        Keret(f.Fizetes && BeallitasOlvas(QStringLiteral("Keret megjelenitese"), QStringLiteral("0")).toInt() != 0),
        Keszito(f.Fizetes && igaz(QStringLiteral("Keszito nyomtatása a bizonylaton"), "0")),
        Peldanyszam(
            BeallitasOlvas(!v.PeldanyszamBeallitas.isEmpty() ? v.PeldanyszamBeallitas
                           : f.Fizetes ? QStringLiteral("Proforma példányszáma")
                                       : QStringLiteral("TIG példányszáma"),
                           QStringLiteral("1"))
                .toInt()) {}
  bool FejlecMindenOldalon = igaz(QStringLiteral("Fejléc minden oldalon"), "0");
  bool TetelnevVastag = igaz(QStringLiteral("Tételnév vastag kiemelés"), "1");
  bool MegjegyzesDolt = igaz(QStringLiteral("Tétel megjegyzés italic"), "1");
  bool Racsozas = igaz(QStringLiteral("Bizonylat rácsozás"), "1");
  bool SorSzamozas = igaz(QStringLiteral("Bizonylat sorok sorszamozasa"), "1");
  bool MennyisegOsszegzes = igaz(QStringLiteral("Mennyisegek osszegzese"), "0");
  QColor FejlecSzin = WinSzin(
      EgeszSzamSzovegbol(BeallitasOlvas(QStringLiteral("Bizonylat nyomtatás brush"), QStringLiteral("16309203"))));
  QString EgysegarMod;
  bool Termekkod, Cikkszam, Keret, Keszito;
  int Peldanyszam;
};

// Everything the layout needs from the database, gathered before it starts. The translations are
// keyed by language and tag, in that order. An empty mennyisegOsszeg means that no quantity total
// is printed. The device name in eszkoz is not filled by adatokBetoltese; its caller sets it
// before the layout.
struct TAdatok {
  QVariantMap fej;
  std::shared_ptr<RiportAdatok> tetelek;
  QImage logo;
  QHash<QPair<int, int>, QString> forditasok;
  QString deviza;
  QString keszitoNev;
  QString mennyisegOsszeg, mennyisegMee;
  QString eszkoz;
};

// The tables a document prints from: the stored one or its working copy.
bool ismertTablak(const TSzolgFajta& f, const QString& fejTabla, const QString& tetelTabla) {
  const auto egyike = [](const QString& t, const QString& tarolt, const QString& munka) {
    return t.compare(tarolt, Qt::CaseInsensitive) == 0 || t.compare(munka, Qt::CaseInsensitive) == 0;
  };
  return egyike(fejTabla, f.Tabla, f.FejMunka()) && egyike(tetelTabla, f.TetelTabla(), f.TetelMunka());
}

// An empty fej in the result means that no header row has this id. The line rows are then still a
// null pointer, so the caller has to test fej before it goes on to the layout.
TAdatok adatokBetoltese(const TSzolgFajta& f, const TSzolgRiportValtozat& v, int id, const QString& fejTabla, const QString& tetelTabla,
                        const TBeallitasok& b) {
  TAdatok a;
  const QString fej = MunkaTablaNev(fejTabla), tetel = MunkaTablaNev(tetelTabla);
  a.fej = RiportElsoSor(
      RiportLekerdezes(QStringLiteral("select b.* from ") + fej + QStringLiteral(" b where b.id=?"), {id}));
  if (a.fej.isEmpty())
    return a;
  // The subquery yields NULL for an unknown VAT code, where an inner join would drop the line from
  // the print. coalesce falls back to the ordinary name only when the print name is NULL. The
  // order by id also fixes the printed line numbers.
  a.tetelek = std::make_shared<RiportAdatok>(RiportLekerdezes(
      QStringLiteral(
          "select bt.*, coalesce(bt.termeknevnyomt,bt.termeknev) calctermeknev, (select a.rovidnev from afakulcs a "
          "where a.id=bt.afakod) afabetukod from ") +
          tetel + QStringLiteral(" bt where bt.fejid=? order by bt.id"),
      {id}));
  if (f.Fizetes)
    a.logo = LogoKep(a.fej.value(QStringLiteral("LOGOID")).toInt());
  // With the same id in both language fields the query simply returns that one language. A tag
  // without a row is absent from the hash and reads back as an empty caption.
  const RiportAdatok forditas = RiportLekerdezes(
      QStringLiteral("select nyelvid, megnevezes, tag from forditas where nyelvid in (?,?) order by nyelvid,tag"),
      {a.fej.value(QStringLiteral("NYELVELSO")), a.fej.value(QStringLiteral("NYELVMASOD"))});
  for (int i = 0; i < forditas.SorSzam(); ++i)
    a.forditasok.insert(
        {forditas.Ertek(i, QStringLiteral("NYELVID")).toInt(), forditas.Ertek(i, QStringLiteral("TAG")).toInt()},
        forditas.Ertek(i, QStringLiteral("MEGNEVEZES")).toString());
  // A variant that supplies its own currency text takes over completely. Otherwise the header's
  // currency code is formatted, with the table name passed on only for a working table, recognised
  // by its leading '#'; for a stored document "cimbontas" goes in its place.
  a.deviza = v.DevizaSzoveg ? v.DevizaSzoveg(a.fej)
                            : IntelligensHUFFormatum(a.fej.value(QStringLiteral("DEVIZANEM")).toString(),
                                                     fejTabla.startsWith(QLatin1Char('#')) ? fejTabla
                                                                                           : QStringLiteral("cimbontas"),
                                                     f.Betu, id);
  const QString login = a.fej.value(QStringLiteral("FELHASZNALONEV")).toString().trimmed();
  if (b.Keszito && !login.isEmpty())
    a.keszitoNev = KeszitoTeljesNev(login);
  // A single line would only have its own quantity repeated, so the total needs at least two.
  if (b.MennyisegOsszegzes && a.tetelek->SorSzam() > 1) {
    const RiportAdatok osszeg = RiportLekerdezes(QStringLiteral("select sum(mennyiseg) summennyiseg, mee from ") +
                                                     tetel + QStringLiteral(" where fejid=? group by mee"),
                                                 {id});
    quint8 menny = 2, ear = 0, resz = 0, veg = 0;
    TizedesBeallitasokBontasa(a.fej.value(QStringLiteral("TIZEDESBEALLITASOK")).toString(), menny, ear, resz, veg);
    // Quantities add up only within one unit, and the query returns a row per unit. Lines of 2 db
    // and 3 db give one row and the total 5 db; one more line of 4 kg makes two rows and the total
    // is left out.
    if (osszeg.SorSzam() == 1) {
      a.mennyisegOsszeg = SzamFormazas(osszeg.Ertek(0, QStringLiteral("SUMMENNYISEG")).toDouble(), menny);
      a.mennyisegMee = osszeg.Ertek(0, QStringLiteral("MEE")).toString();
    }
  }
  return a;
}

// Builds the report from loaded data. The builder is a temporary that is gone by the time the
// report is printed or previewed, so the lambdas it hands to the report must capture values, not
// this or its members by reference. m_f and m_v are references, so the kind and the variant have
// to outlive the builder.
class TSzolgRiport {
 public:
  TSzolgRiport(const TSzolgFajta& f, const TSzolgRiportValtozat& v, TAdatok adatok, TBeallitasok b)
      : m_f(f), m_v(v), m_a(std::move(adatok)), m_b(std::move(b)) {
    // The parameter adatok has been moved from by now; the body must read m_a. The four results
    // are the decimals of quantities, unit prices, line amounts and totals.
    TizedesBeallitasokBontasa(fejSzoveg("TIZEDESBEALLITASOK"), m_mennyTiz, m_arTiz, m_reszTiz, m_vegTiz);
    m_elso = m_a.fej.value(QStringLiteral("NYELVELSO")).toInt();
    m_masod = m_a.fej.value(QStringLiteral("NYELVMASOD")).toInt();
    m_ketNyelv = m_elso != m_masod;
    m_vanKod = m_b.Termekkod || m_b.Cikkszam;
    // Mode "1" has no discount column; a discount is then written as text within the line, see
    // reszletSav.
    m_kedvOszlop = m_b.EgysegarMod != QLatin1String("1");
    m_nevX = m_b.SorSzamozas ? kSorszamW + 1 : 5 * kRes;
    // Unit and quantity are laid out leftwards from the first column on their right. With the
    // discount column the unit starts at 88 - 0.264 - 9 = 78.736 and the quantity at 78.736 -
    // 0.528 - 16 = 62.208; without it both lie 11 further right, and the name gains that width.
    m_meeX = (m_kedvOszlop ? kKedvX : kArX) - kRes - kMeeW;
    m_mennyX = m_meeX - 2 * kRes - kMennyW;
  }

  // Assembles the whole report: header regions in the order of the calls below, then the line
  // band, the totals and the footer. The rows are shared with the report through a shared_ptr, so
  // they stay alive after the builder is destroyed.
  std::unique_ptr<Riport> Felepites() {
    auto r = std::make_unique<Riport>();
    r->DokumentumNev = m_f.Fizetes ? m_v.NyomtatasNev + QStringLiteral(" (") + FajlnevTisztitas(hivatkozas().second) +
                                         QStringLiteral(") - ") + fejSzoveg("UGYFELNEV").trimmed()
                                   : QStringLiteral("Teljesítési igazolás - ") + fejSzoveg("UGYFELNEV").trimmed();
    r->Adatok = m_a.tetelek;
    BizonylatRiportAllapot(*r, m_all);
    RiportSav& fejlec = r->OldalFejlec;
    if (m_f.Fizetes)
      cimRegio(fejlec);
    else
      targyRegio(fejlec);
    partnerRegio(fejlec);
    if (m_f.Fizetes)
      datumRegio(fejlec);
    BizonylatFelsoMegjegyzes(fejlec, fejSzoveg("FELSOMEGJEGYZES"));
    oszlopFejRegio(fejlec);
    reszletSav(*r);
    osszesitoSav(*r);
    // An empty text stands for no name: the caption is not printed on its own when the setting is
    // off or the header has no login.
    const QString keszito =
        m_a.keszitoNev.trimmed().isEmpty() ? QString() : cim(49) + QStringLiteral(": ") + m_a.keszitoNev;
    // The footer helper fills the band and returns the height it used, which is stored with 2
    // added.
    r->OldalLablec.magassag = BizonylatLablec(r->OldalLablec, keszito, ketPont(cim(19))) + 2;
    return r;
  }

  // The caption of the tag: the first language, and on a bilingual
  // document " / " and the second.
  QString cim(int tag) const {
    const QString elso = nyelvi(tag, m_elso);
    return m_ketNyelv ? elso + QStringLiteral(" / ") + nyelvi(tag, m_masod) : elso;
  }

 private:
  QString nyelvi(int tag, int nyelv) const { return m_a.forditasok.value({nyelv, tag}); }
  // Both the title region and the document name take the reference from here, so a variant's own
  // number shows up in both. Without a callback it is the header's ID under caption 101.
  std::pair<int, QString> hivatkozas() const {
    return m_v.Hivatkozas ? m_v.Hivatkozas(m_a.fej) : std::pair{101, fejSzoveg("ID")};
  }
  // The keys are upper case and QVariantMap lookups are case sensitive. A column that is absent or
  // NULL reads as an empty text here and as 0 in fejSzam.
  QString fejSzoveg(const char* mezo) const { return m_a.fej.value(QString::fromLatin1(mezo)).toString(); }
  double fejSzam(const char* mezo) const { return m_a.fej.value(QString::fromLatin1(mezo)).toDouble(); }
  bool magyarEgynyelvu() const { return m_elso == 1 && m_masod == 1; }
  // The report evaluates this condition page by page, after the builder has gone, hence the copy
  // of the flag. With the setting off the region appears on page 1 alone. cimRegio does not use
  // it, so the title of a payment request carries no such condition.
  RiportFeltetel fejlecOldalain() const {
    const bool minden = m_b.FejlecMindenOldalon;
    return [minden](const RiportKornyezet& k) {
      return minden || k.oldalszam == 1;
    };
  }

  void cimRegio(RiportSav& fejlec);
  void targyRegio(RiportSav& fejlec);
  void partnerRegio(RiportSav& fejlec);
  void datumRegio(RiportSav& fejlec);
  void oszlopFejRegio(RiportSav& fejlec);
  void reszletSav(Riport& r);
  void osszesitoSav(Riport& r);
  QString fizetendoSzoveg() const;

  const TSzolgFajta& m_f;
  const TSzolgRiportValtozat& m_v;
  TAdatok m_a;
  TBeallitasok m_b;
  TBizonylatRiportAllapotMutato m_all = std::make_shared<TBizonylatRiportAllapot>();
  quint8 m_mennyTiz = 2, m_arTiz = 2, m_reszTiz = 0, m_vegTiz = 0;
  int m_elso = 1, m_masod = 1;
  bool m_ketNyelv = false, m_vanKod = false, m_kedvOszlop = false;
  double m_nevX = 0, m_meeX = 0, m_mennyX = 0;
};

void TSzolgRiport::cimRegio(RiportSav& fejlec) {
  RiportSav& s = fejlec.Regio(14);
  BizonylatLogo(s, m_a.logo, {50, 23});
  // The title is centred between equal margins of 50, the left one being the width of the logo's
  // box, so it keeps its place when there is no logo.
  s.Szoveg({50, 3, kSzel - 100, 8}, nyelvi(m_v.CimTag, m_elso))
      .Nev(QStringLiteral("ppBizonylatCim"))
      .Meret(16)
      .Felkover()
      .Kozepre();
  if (m_ketNyelv)
    s.Szoveg({50, 10.5, kSzel - 100, 6}, nyelvi(m_v.CimTag, m_masod))
        .Nev(QStringLiteral("ppBizonylatCim2"))
        .Meret(12)
        .Felkover()
        .Kozepre();
  const auto [hivatkozasTag, hivatkozasErtek] = hivatkozas();
  s.Szoveg({kSzel - 60, 0, 60, 4.5}, ketPont(cim(hivatkozasTag)))
      .Nev(QStringLiteral("ppSorszamFelirat"))
      .Meret(9)
      .Jobbra();
  s.Szoveg({kSzel - 60, 4.5, 60, 6}, hivatkozasErtek).Nev(QStringLiteral("ppSorszam")).Meret(12).Felkover().Jobbra();
}

void TSzolgRiport::targyRegio(RiportSav& fejlec) {
  RiportSav& s = fejlec.Regio(14);
  s.feltetel = fejlecOldalain();
  // The coloured box is added first and without an outline, the frame last and without a fill, so
  // neither covers the texts between them. datumRegio follows the same order.
  s.Doboz({0, 1, kSzel, 12}).Hatter(m_b.FejlecSzin).Stilus(Qt::NoPen);
  s.Szoveg({2, 1.5, kSzel - 70, 4}, ketPont(cim(253))).Nev(QStringLiteral("ppTargyFelirat")).Meret(8).Dolt();
  s.Szoveg({2, 5.5, kSzel - 70, 7}, cim(450)).Nev(QStringLiteral("ppBizonylatCim")).Meret(14).Felkover();
  s.Szoveg({kSzel - 66, 1.5, 64, 4}, ketPont(cim(6)))
      .Nev(QStringLiteral("ppTeljesitesFelirat"))
      .Meret(8)
      .Dolt()
      .Jobbra();
  s.Szoveg({kSzel - 66, 6, 64, 5}, datum(m_a.fej.value(QStringLiteral("KELT"))))
      .Nev(QStringLiteral("ppKelt"))
      .Meret(10)
      .Felkover()
      .Jobbra();
  s.Doboz({0, 1, kSzel, 12}).Stilus(Qt::SolidLine).Vastagsag(0.2);
}

void TSzolgRiport::partnerRegio(RiportSav& fejlec) {
  RiportElem qrElem;
  // A certificate never reaches the QR call. When no code can be drawn, an empty image is passed
  // to the parties' region instead.
  const bool qr = m_f.Fizetes && QvikQRKodRajzolas(fejSzoveg("PAYMENTURL").trimmed(), qrElem);
  TBizonylatFelek f{ketPont(cim(m_f.Fizetes ? 151 : 451)),
                    ketPont(cim(m_f.Fizetes ? 3 : 452)),
                    fejSzoveg("KIALLITONEV"),
                    fejSzoveg("KIALLITOADATOK"),
                    fejSzoveg("UGYFELNEV"),
                    fejSzoveg("UGYFELADATOK"),
                    qr ? qrElem.kep : QImage()};
  f.FeliratDolt = true;
  BizonylatFelekRegio(fejlec, f, m_b.FejlecSzin, fejlecOldalain());
}

void TSzolgRiport::datumRegio(RiportSav& fejlec) {
  const double sorok = m_ketNyelv ? 2 : 1;
  // One language gives a region of 3.6 + 6.5 = 10.1, a caption strip of 4.4 and a frame from 1 to
  // 10; two languages give 13.7, 8 and a frame from 1 to 13.6. The frame thus ends just inside the
  // region, and the numbers have to change together.
  RiportSav& s = fejlec.Regio(sorok * kSor + 6.5);
  s.feltetel = fejlecOldalain();
  const double csik = sorok * kSor + 0.8;
  s.Doboz({0, 1, kSzel, csik}).Hatter(m_b.FejlecSzin).Stilus(Qt::NoPen);
  const QList<std::pair<int, QString>> mezok =
      m_v.FejDobozCellak ? m_v.FejDobozCellak(m_a.fej)
                         : QList<std::pair<int, QString>>{{4, fejSzoveg("FIZMODNYOMT")},
                                                          {201, datum(m_a.fej.value(QStringLiteral("KELT")))},
                                                          {7, datum(m_a.fej.value(QStringLiteral("ESEDEKESSEG")))}};
  // The cells share the full width equally, however many the variant returns. For an empty list
  // the loop does not run and w is not used.
  const double w = kSzel / mezok.size();
  for (int i = 0; i < mezok.size(); ++i) {
    const double x = i * w;
    s.Szoveg({x, 1.2, w, kSor}, nyelvi(mezok[i].first, m_elso)).Meret(8).Kozepre();
    if (m_ketNyelv)
      s.Szoveg({x, 1.2 + kSor, w, kSor}, nyelvi(mezok[i].first, m_masod)).Meret(8).Kozepre();
    s.Szoveg({x, 1 + csik + kRes, w, 4.2}, mezok[i].second)
        .Nev(QStringLiteral("ppDatum%1").arg(i + 1))
        .Meret(9)
        .Felkover()
        .Kozepre();
    // A separator stands at the left edge of every cell but the first; the outer frame closes the
    // two sides.
    if (i > 0)
      s.Vonal({x, 1, 0, csik + 4.6}, VonalPozicio::Bal);
  }
  s.Doboz({0, 1, kSzel, csik + 4.6}).Stilus(Qt::SolidLine).Vastagsag(0.2);
}

void TSzolgRiport::oszlopFejRegio(RiportSav& fejlec) {
  const int elsoSorok = m_vanKod ? 2 : 1;
  // The currency row lies under all caption rows. With codes and two languages there are three of
  // them, so it starts at 1 + 3 * 3.6 = 11.8; with neither, at 4.6. The region's height follows
  // from this value.
  const double devizaY = 1 + (elsoSorok + (m_ketNyelv ? 1 : 0)) * kSor;
  RiportSav& s = BizonylatOszlopfejRegio(fejlec, devizaY + kSor + 2 * kRes, m_b.FejlecSzin, m_all);
  const auto fej = [&](double x, double w, int tag, int sor, Qt::Alignment a) {
    const double y = 1 + sor * kSor;
    s.Szoveg({x, y, w, kSor}, nyelvi(tag, m_elso)).Meret(7).Felkover().Igazitas(a);
    if (m_ketNyelv)
      s.Szoveg({x, y + kSor, w, kSor}, nyelvi(tag, m_masod)).Meret(6.5).Felkover().Igazitas(a);
  };
  const int jobbSor = m_vanKod ? 1 : 0;
  if (m_b.SorSzamozas)
    s.Szoveg({0, 1, kSorszamW, kSor}, QStringLiteral("#")).Meret(8).Felkover();
  // With codes printed, row 1 belongs to the first language of the code captions, so the name has
  // no second row of its own and shows both languages side by side in row 0.
  if (m_vanKod && m_ketNyelv)
    s.Szoveg({m_nevX, 1, m_mennyX - m_nevX, kSor}, cim(8)).Nev(QStringLiteral("ppNevFej")).Meret(8).Felkover();
  else
    fej(m_nevX, m_mennyX - m_nevX, 8, 0, Qt::AlignLeft);
  // Width of a code column, the same formula as in reszletSav: the two must agree or the values
  // slip from under their captions. With line numbers, a discount column and both codes it is
  // (62.208 - 0.264 - 8) / 2 - 0.264 = 26.708; a single code gets 53.68.
  const double kodW = (m_mennyX - kRes - m_nevX) / (m_b.Termekkod && m_b.Cikkszam ? 2 : 1) - kRes;
  if (m_b.Termekkod)
    fej(m_nevX, kodW, 9, 1, Qt::AlignLeft);
  if (m_b.Cikkszam)
    fej(m_nevX + (m_b.Termekkod ? kodW + kRes : 0), kodW, 50, 1, Qt::AlignLeft);
  fej(m_mennyX, kMennyW, 11, jobbSor, Qt::AlignRight);
  fej(m_meeX + 0.8, kMeeW - 0.8, 12, jobbSor, Qt::AlignLeft);
  if (m_kedvOszlop)
    fej(kKedvX, kKedvW, 13, jobbSor, Qt::AlignRight);
  fej(kArX, kArW, m_b.EgysegarMod == QLatin1String("2") ? 37 : 14, jobbSor, Qt::AlignRight);
  fej(kAfaX, kAfaW, 15, jobbSor, Qt::AlignRight);
  fej(kNettoX, kNettoW, 16, jobbSor, Qt::AlignRight);
  fej(kAfaErtX, kAfaErtW, 17, jobbSor, Qt::AlignRight);
  fej(kBruttoX, kBruttoW, 18, jobbSor, Qt::AlignRight);
  const QString deviza = QStringLiteral("( ") + m_a.deviza + QStringLiteral(" )");
  for (const auto& [x, w] : {std::pair{kArX, kArW}, std::pair{kNettoX, kNettoW}, std::pair{kAfaErtX, kAfaErtW},
                             std::pair{kBruttoX, kBruttoW}})
    s.Szoveg({x, devizaY, w, kSor}, deviza).Nev(QStringLiteral("ppDeviza")).Meret(7).Jobbra();
}

// The lines take one of three shapes. In mode "1" a line with a discount text has two rows: the
// original net price, then the text with the reduced price and the amounts. In mode "2" every line
// has two, net price above gross price and amounts. In any other mode a line has one row and its
// discount goes into a column.
void TSzolgRiport::reszletSav(Riport& r) {
  RiportSav& s = r.Reszlet;
  BizonylatTetelVonal(s, m_b.Racsozas, m_all);
  const bool mod2 = m_b.EgysegarMod == QLatin1String("2");
  const double y0 = 0.6;
  // The quantity row moves down by one when codes are printed: it is then at 0.6 + 3.6 = 4.2 and
  // the second price row at 7.8, otherwise at 0.6 and 4.2.
  const double mennyY = y0 + (m_vanKod ? kSor : 0);
  const double masodikY = mennyY + kSor;
  const bool magyar = magyarEgynyelvu(), kedvOszlop = m_kedvOszlop;
  // Empty whenever there is a discount column, so the discount is not shown twice. ketSor builds
  // on this text, which keeps the choice of rows and the text itself in step.
  const auto kedvSzoveg = [magyar, kedvOszlop](const RiportKornyezet& k) {
    return kedvOszlop ? QString() : BizonylatKedvezmenySzoveg(k.Mezo(QStringLiteral("KEDVEZMENY")).toDouble(), magyar);
  };
  const auto ketSor = [kedvSzoveg, mod2](const RiportKornyezet& k) {
    return mod2 || !kedvSzoveg(k).isEmpty();
  };
  // The exact opposite of ketSor, so one and only one of the two sets of amounts below prints for
  // a line.
  const auto egySor = [ketSor](const RiportKornyezet& k) {
    return !ketSor(k);
  };
  if (m_b.SorSzamozas)
    s.Kifejezes({0, y0, kSorszamW, kSor},
                [](const RiportKornyezet& k) { return QString::number(k.sor + 1) + QLatin1Char('.'); })
        .Nev(QStringLiteral("ppSorSorszam"))
        .Meret(8);
  // Line breaks become spaces so that the name flows as one text. With codes it has a row of its
  // own up to the right edge and does not stretch; without them it shares the row with the
  // quantity, ends before it and grows downwards.
  const auto nev = [](const RiportKornyezet& k) {
    return SortoresekSzokozre(k.Mezo(QStringLiteral("CALCTERMEKNEV")).toString()).trimmed();
  };
  (m_vanKod ? s.Kifejezes({m_nevX, y0, kSzel - m_nevX, kSor}, nev)
            : s.Kifejezes({m_nevX, y0, m_mennyX - kRes - m_nevX, kSor}, nev).Nyujthato())
      .Nev(QStringLiteral("ppTermeknev"))
      .Meret(8)
      .Felkover(m_b.TetelnevVastag);
  const double kodW = (m_mennyX - kRes - m_nevX) / (m_b.Termekkod && m_b.Cikkszam ? 2 : 1) - kRes;
  if (m_b.Termekkod)
    s.Mezo({m_nevX, y0 + kSor, kodW, kSor}, QStringLiteral("TERMEKKOD")).Meret(8);
  if (m_b.Cikkszam)
    s.Mezo({m_nevX + (m_b.Termekkod ? kodW + kRes : 0), y0 + kSor, kodW, kSor}, QStringLiteral("CIKKSZAM")).Meret(8);
  s.Mezo({m_mennyX, mennyY, kMennyW, kSor}, QStringLiteral("MENNYISEG"), SzamMaszk(m_mennyTiz)).Meret(8).Jobbra();
  s.Mezo({m_meeX + 0.8, mennyY, kMeeW - 0.8, kSor}, QStringLiteral("MEE")).Meret(8);
  if (m_kedvOszlop)
    s.Kifejezes({kKedvX, mennyY, kKedvW, kSor},
                [](const RiportKornyezet& k) {
                  const double d = k.Mezo(QStringLiteral("KEDVEZMENY")).toDouble();
                  // A discount of zero or less leaves the cell blank.
                  return d > 0 ? SzamFormazas(d, 2) + QLatin1Char('%') : QString();
                })
        .Nev(QStringLiteral("ppKedvezmeny"))
        .Meret(8)
        .Jobbra();
  // ar1 is the price in the upper row and prints for two-row lines only; ar2 stands beside the
  // amounts in both shapes.
  const QString ar1 = mod2 ? QStringLiteral("EGYSEGARNETTO") : QStringLiteral("ORIGEGYSEGARNETTO");
  const QString ar2 = mod2 ? QStringLiteral("EGYSEGARBRUTTO") : QStringLiteral("EGYSEGARNETTO");
  s.Mezo({kArX, mennyY, kArW, kSor}, ar1, SzamMaszk(m_arTiz))
      .Nev(QStringLiteral("ppEgysegar1"))
      .Meret(8)
      .Jobbra()
      .Feltetel(ketSor);
  // The width makes the text end at kArX - kRes = 98.736, just left of the price. In mode "1" it
  // starts at 73.208 - 10 = 63.208 and is 35.528 wide.
  s.Kifejezes({m_mennyX - 10, masodikY, kArX - kRes - m_mennyX + 10, kSor}, kedvSzoveg)
      .Nev(QStringLiteral("ppKedvSzoveg"))
      .Meret(8)
      .Jobbra()
      .Feltetel([kedvSzoveg](const RiportKornyezet& k) { return !kedvSzoveg(k).isEmpty(); });
  // Positions are fixed while building, but whether a line needs one row or two is known only from
  // its data. The price, VAT, amounts and comment are therefore added twice, at both heights, with
  // opposite conditions.
  for (const bool masodik : {false, true}) {
    const double y = masodik ? masodikY : mennyY;
    const RiportFeltetel f = masodik ? RiportFeltetel(ketSor) : RiportFeltetel(egySor);
    s.Mezo({kArX, y, kArW, kSor}, ar2, SzamMaszk(m_arTiz))
        .Nev(QStringLiteral("ppEgysegar2"))
        .Meret(8)
        .Jobbra()
        .Feltetel(f);
    s.Mezo({kAfaX, y, kAfaW, kSor}, QStringLiteral("AFABETUKOD")).Meret(8).Jobbra().Feltetel(f);
    for (const auto& [x, w, mezo] : {std::tuple{kNettoX, kNettoW, "NETTO"}, std::tuple{kAfaErtX, kAfaErtW, "AFA"},
                                     std::tuple{kBruttoX, kBruttoW, "BRUTTO"}})
      s.Mezo({x, y, w, kSor}, QString::fromLatin1(mezo), SzamMaszk(m_reszTiz)).Meret(8).Jobbra().Feltetel(f);
    // The comment hangs one row below the amounts, so it has to carry their condition as well as
    // its own test for blank text; otherwise it would print at both heights.
    s.Mezo({m_nevX, y + kSor, kSzel - m_nevX, kSor}, QStringLiteral("MEGJEGYZES"))
        .Nev(QStringLiteral("ppTetelMegjegyzes"))
        .Meret(8)
        .Dolt(m_b.MegjegyzesDolt)
        .Nyujthato()
        .Feltetel([f](const RiportKornyezet& k) {
          return f(k) && !k.Mezo(QStringLiteral("MEGJEGYZES")).toString().trimmed().isEmpty();
        });
  }
}

// The number of decimals depends on the currency code stored in the header, while the text after
// the amount is the display form in m_a.deviza.
QString TSzolgRiport::fizetendoSzoveg() const {
  const QString deviza = fejSzoveg("DEVIZANEM");
  const int tizedes = DevizaTizedesSzam(m_vegTiz, deviza);
  return SzamFormazas(fejSzam("FIZETENDO"), quint8(tizedes)) + QLatin1Char(' ') + m_a.deviza;
}

void TSzolgRiport::osszesitoSav(Riport& r) {
  RiportSav& s = r.Osszesito;
  RiportSav& ossz = s.Regio(1.5 + kSor);
  ossz.Vonal({0, 0.5, kSzel, 1}, VonalPozicio::Felso).Nev(QStringLiteral("ppDuplaVonal")).Dupla();
  // A bilingual caption is long and would run into the quantity total, so it then starts after the
  // unit column, at 78.736 + 9 = 87.736 with a discount column, and is aligned left. Both boxes
  // end at 130, 1 before the net column.
  const bool balra = m_ketNyelv && !m_a.mennyisegOsszeg.isEmpty();
  const QRectF cimHely =
      balra ? QRectF(m_meeX + kMeeW, 1.2, kNettoX - m_meeX - kMeeW - 1, kSor) : QRectF(40, 1.2, kNettoX - 41, kSor);
  ossz.Szoveg(cimHely, ketPont(cim(22)))
      .Nev(QStringLiteral("ppOsszesen"))
      .Meret(8)
      .Felkover()
      .Igazitas(balra ? Qt::AlignLeft : Qt::AlignRight);
  if (!m_a.mennyisegOsszeg.isEmpty()) {
    ossz.Szoveg({m_mennyX, 1.2, kMennyW, kSor}, m_a.mennyisegOsszeg)
        .Nev(QStringLiteral("ppMennyisegOsszeg"))
        .Meret(8)
        .Felkover()
        .Jobbra();
    ossz.Szoveg({m_meeX + 0.8, 1.2, kMeeW - 0.8, kSor}, m_a.mennyisegMee).Meret(8).Felkover();
  }
  // The totals come from the header's stored fields and are not added up from the lines.
  for (const auto& [x, w, mezo] : {std::tuple{kNettoX, kNettoW, "NETTO"}, std::tuple{kAfaErtX, kAfaErtW, "AFA"},
                                   std::tuple{kBruttoX, kBruttoW, "BRUTTO"}})
    ossz.Szoveg({x, 1.2, w, kSor}, SzamFormazas(fejSzam(mezo), m_vegTiz))
        .Nev(QStringLiteral("ppOssz") + QLatin1String(mezo))
        .Meret(8)
        .Felkover()
        .Jobbra();
  if (m_f.Fizetes) {
    // Rounding is the payable amount less the gross: 1000 against 1002 gives -2. The tolerance
    // keeps a tiny floating-point difference from printing a row with a zero.
    const double kerekites = fejSzam("FIZETENDO") - fejSzam("BRUTTO");
    if (std::abs(kerekites) > 1e-9) {
      RiportSav& k = s.Regio(kSor + 0.5);
      k.Szoveg(cimHely, ketPont(cim(23)))
          .Nev(QStringLiteral("ppKerekitesFelirat"))
          .Meret(8)
          .Igazitas(balra ? Qt::AlignLeft : Qt::AlignRight);
      k.Szoveg({kBruttoX, 0.3, kBruttoW, kSor}, SzamFormazas(kerekites, m_reszTiz))
          .Nev(QStringLiteral("ppKerekites"))
          .Meret(8)
          .Jobbra();
    }
    RiportSav& f = s.Regio(6);
    // The padding added after the right-aligned texts depends on the output device, which is why
    // eszkoz must be known before the layout is built.
    const QString pad = BetuvagasKorrekcio(QString(), m_a.eszkoz);
    f.Szoveg({40, 1, kSzel - 40, 5}, cim(20) + QStringLiteral(": ") + fizetendoSzoveg() + pad)
        .Nev(QStringLiteral("ppFizetendo"))
        .Meret(11)
        .Felkover()
        .Jobbra();
    // The amount in words is meant for documents whose two languages are both id 1. Forint amounts
    // end in the word "forint", others in the currency text, and blank words add no region.
    if (magyarEgynyelvu()) {
      const QString szavak = SzamSzovegesen(fejSzam("FIZETENDO"));
      const QString szoveg =
          DevizanemForint(fejSzoveg("DEVIZANEM"))
              ? QStringLiteral("(") + szavak + QStringLiteral(" forint)") + pad
              : QStringLiteral("(") + szavak + QLatin1Char(' ') + m_a.deviza + QLatin1Char(')') + pad;
      if (!szavak.trimmed().isEmpty())
        s.Regio(kSor + 0.5).Szoveg({0, 0, kSzel, kSor}, szoveg).Nev(QStringLiteral("ppSzovegesen")).Meret(8).Jobbra();
    }
  }
  // The variant's closing comment is placed before the lower comment; a blank text adds no region
  // in either case.
  if (!m_v.ZaroMegjegyzesMezo.isEmpty()) {
    const QString zaro = m_a.fej.value(m_v.ZaroMegjegyzesMezo).toString();
    if (!zaro.trimmed().isEmpty())
      MegjegyzesElem(s.Regio(0), {0, 3.3, kSzel, 3}, zaro).Nev(QStringLiteral("ppRichMegjegyzes"));
  }
  const QString also = fejSzoveg("ALSOMEGJEGYZES");
  if (!also.trimmed().isEmpty())
    MegjegyzesElem(s.Regio(0), {0, 3.3, kSzel, 3}, also).Nev(QStringLiteral("ppAlsoMegjegyzes"));
  // The same captions head the parties with a colon; under the signatures all colons are removed,
  // those inside a bilingual caption too.
  if (!m_f.Fizetes)
    BizonylatAlairasok(s, cim(451).remove(QLatin1Char(':')), cim(452).remove(QLatin1Char(':')));
}

}  // namespace

bool SzolgNyomtatas(const TSzolgFajta& f, int id, const QString& eszkoz, int mod, const QString& fejTabla,
                    const QString& tetelTabla, const QString& kieg) {
  // A kind with its own print function handles the whole job, and kieg is passed to that function
  // alone. Otherwise the report lives in a local and is dropped on return.
  if (f.Nyomtatas)
    return f.Nyomtatas(id, eszkoz, mod, fejTabla, tetelTabla, kieg);
  std::unique_ptr<Riport> riport;
  return SzolgRiportNyomtatas(f, id, eszkoz, mod, fejTabla, tetelTabla, riport);
}

// Returns a reference to the one stored callback, so callers set or clear it by assignment. It
// stays in force for later prints until replaced; an empty one is skipped.
std::function<void(Riport&)>& SzolgNyomtatoElott() {
  static std::function<void(Riport&)> elott;
  return elott;
}

bool SzolgRiportNyomtatas(const TSzolgFajta& f, int id, const QString& eszkoz, int mod, const QString& fejTabla,
                          const QString& tetelTabla, std::unique_ptr<Riport>& riport) {
  // The temporary variant lives until this call returns, which covers the builder's reference to
  // it.
  return SzolgRiportNyomtatas(f, TSzolgRiportValtozat(), id, eszkoz, mod, fejTabla, tetelTabla, riport);
}

// Any device other than "PDFFile" and "Printer" means a preview. A return before the layout leaves
// riport as the caller passed it; once built, the report stays there even if the output fails.
bool SzolgRiportNyomtatas(const TSzolgFajta& f, const TSzolgRiportValtozat& v, int id, const QString& eszkoz, int mod,
                          const QString& fejTabla, const QString& tetelTabla, std::unique_ptr<Riport>& riport) {
  const bool pdf = eszkoz == QLatin1String("PDFFile");
  const bool nyomtato = eszkoz == QLatin1String("Printer");
  // A preview and a PDF need no printer; printing on one does.
  if (nyomtato && !NyomtatoEllenorzes())
    return false;
  if (!ismertTablak(f, fejTabla, tetelTabla)) {
    HibaUzenet(QStringLiteral("A bizonylat nem nyomtatható: ismeretlen adattábla!"));
    return false;
  }
  {
    // The wait cursor's scope closes before the output begins, so it does not hang over the
    // preview or the e-mail step.
    HomokoraKurzor homokora;
    const TBeallitasok b(f, v);
    TAdatok a = adatokBetoltese(f, v, id, fejTabla, tetelTabla, b);
    if (a.fej.isEmpty()) {
      FigyelmeztetoUzenet(f.Ezt + QStringLiteral(" egy másik felhasználó törölte a rendszerből!"));
      return false;
    }
    a.eszkoz = pdf ? QStringLiteral("PDFFile") : eszkoz;
    riport = TSzolgRiport(f, v, std::move(a), b).Felepites();
    NyomtatoBeallitasBetoltes(*riport, true);
    NyomtatasiBetutipusBeallitas(*riport, true);
    KeretVonalakBeallitasa(*riport, b.Keret);
    // Copies apply to a real printer only. A missing number, a zero or a negative one still prints
    // one copy.
    riport->Nyomtato.peldanyszam = nyomtato ? qMax(1, b.Peldanyszam) : 1;
  }
  Riport& r = *riport;
  if (pdf)
    return PDFKeszitesEmailhez(r, false, QString());
  if (!nyomtato)
    return ElonezetMegjelenites(r, mod);
  // The callback runs after the device is set and before printing, so a change it makes to the
  // device takes effect.
  r.Eszkoz = RiportEszkoz::Nyomtato;
  if (const auto& elott = SzolgNyomtatoElott())
    elott(r);
  try {
    // A report error ends in false with no message from here; exceptions of other types pass on to
    // the caller.
    DuplexNyomtatas(r);
  } catch (const RiportHiba&) {
    return false;
  }
  return true;
}
