/*
 * Turns the data of one warranty letter into a Riport ready to print. The constructor settles what
 * the layout depends on (languages, captions, decimals, code columns), then Felepites fills the
 * page header, row, summary and footer bands in page order. sorok() reads the working lines into a
 * finished data set of its own, and reszletSav refers to its fields by name, so a field renamed in
 * one must be renamed in the other. The builder object is gone by the time the report is printed,
 * so functions stored in the report may capture values but not the builder.
 */
#include "sales/garancialevelriport.h"

#include <QHash>
#include <stdexcept>
#include <tuple>

#include "common/adatlekerdezesek.h"
#include "common/bizonylatnyomt.h"
#include "common/beallitasok.h"
#include "common/cimbontas.h"
#include "common/forditas.h"
#include "common/listanyomtkeret.h"
#include "common/nyomtatas.h"
#include "common/szamok.h"
#include "common/szovegek.h"
#include "platform/db/lekerdezes.h"
#include "platform/report/riport.h"
#include "sales/garancialevelnyomt.h"
#include "session/foablakadatok.h"

namespace {

constexpr double kSzel = BizonylatSzelesseg;
constexpr double kRes = 0.264;
constexpr double kSor = 3.6;
constexpr double kSorszamW = 7;
constexpr double kMennyX = 93, kMennyW = 16.5;
constexpr double kMeeX = 110, kMeeW = 11.5;
constexpr double kGarX = 122, kGarW = 27.5;
constexpr double kErvX = 150, kErvW = 17.5;
constexpr double kArX = 168, kArW = 28;

// Settings are text, and exactly "1" counts as on; "true" or " 1" would read as off. The keys
// contain accented letters, hence fromUtf8 and not a Latin-1 conversion.
bool igaz(const char* kulcs, const char* alap) {
  return BeallitasOlvas(QString::fromUtf8(kulcs), QString::fromUtf8(alap)) == QLatin1String("1");
}
// A caption that already ends in a colon is left alone, so it never gets two. An empty caption
// becomes a lone ":".
QString ketPont(const QString& s) { return s.endsWith(QLatin1Char(':')) ? s : s + QLatin1Char(':'); }

class TGarancialevelRiport {
 public:
  explicit TGarancialevelRiport(const TGarancialevelRiportAdatok& a) : m_a(a) {
    // The letter is bilingual exactly when the two language ids differ. A header without these
    // fields gives 0 for both and so counts as one language.
    m_elso = fej("nyelvelso").toInt();
    m_masod = fej("nyelvmasod").toInt();
    m_ketNyelv = m_elso != m_masod;
    m_termekkod = igaz("Termékkód nyomtatása garancialevélen", "0");
    m_cikkszam = igaz("Cikkszám nyomtatása garancialevélen", "0");
    m_vanKod = m_termekkod || m_cikkszam;
    // With line numbers the name starts at 7 + 1 = 8, without them at 5 * 0.264 = 1.32. Heads, row
    // fields and the text under the row all start from this value, which keeps them aligned.
    m_nevX = m_b.SorSzamozas ? kSorszamW + 1 : 5 * kRes;
    // resz and veg only receive the two figures this letter has no use for.
    quint8 resz = 0, veg = 0;
    try {
      TizedesBeallitasokBontasa(fej("tizedesbeallitasok").toString(), m_mennyTiz, m_arTiz, resz, veg);
    } catch (const std::invalid_argument&) {
      // The company's decimals stay.
    }
    Lekerdezes q(MainConnection);
    // All captions are loaded at once, so the layout methods need no query for them. With equal
    // language ids the "in" still yields each row once. Should a language and tag pair occur
    // twice, the later row read replaces the earlier one in the hash.
    for (q.Open(QStringLiteral("select nyelvid, megnevezes, tag from forditas where nyelvid in (?,?) order by "
                               "nyelvid,tag"),
                {m_elso, m_masod});
         !q.Eof(); q.Next())
      m_forditasok.insert({q.AsInteger(QStringLiteral("nyelvid")), q.AsInteger(QStringLiteral("tag"))},
                          q.AsString(QStringLiteral("megnevezes")));
  }

  // The calls that take OldalFejlec follow the page from top to bottom, so moving one moves its
  // part of the header. The captions must be loaded by then, which the constructor guarantees.
  std::unique_ptr<Riport> Felepites() {
    auto r = std::make_unique<Riport>();
    r->DokumentumNev = QStringLiteral("Garancialevél (") + fej("bizonylatszam").toString() + QStringLiteral(") - ") +
                       fej("ugyfelnev").toString().trimmed();
    r->Adatok = sorok();
    // The same m_all object is handed here, to the column heads and to the row rule. Giving one of
    // them another object would cut the link between them.
    BizonylatRiportAllapot(*r, m_all);
    cimRegio(r->OldalFejlec);
    BizonylatFelekRegio(r->OldalFejlec,
                        {ketPont(cim(151)), ketPont(cim(3)), fej("kiallitonev").toString(),
                         fej("kiallitoadatok").toString(), fej("ugyfelnev").toString(),
                         fej("ugyfeladatok").toString()},
                        m_b.FejlecSzin, fejlecOldalain());
    szamRegio(r->OldalFejlec);
    BizonylatFelsoMegjegyzes(r->OldalFejlec, sablon("felsosablon"));
    oszlopFejRegio(r->OldalFejlec);
    reszletSav(r->Reszlet);
    osszesitoSav(r->Osszesito);
    const QString nev = Foablak().FelhasznaloTeljesNev.trimmed();
    // The "prepared by" text needs the setting on, a user id other than 1 and a name that is not
    // blank. Otherwise an empty string goes to the footer.
    const QString keszito = m_b.Keszito && Foablak().FelhasznaloID != 1 && !nev.isEmpty()
                                ? cim(49) + QStringLiteral(": ") + nev
                                : QString();
    r->OldalLablec.magassag = BizonylatLablec(r->OldalLablec, keszito, ketPont(cim(19))) + 2;
    return r;
  }

 private:
  // A field missing from the header gives an invalid QVariant, which reads as empty text or 0, so
  // it prints blank and does not stop the letter. Map keys are case-sensitive: ask with lower-case
  // names.
  QVariant fej(const char* mezo) const { return m_a.Fej.value(QString::fromLatin1(mezo)); }
  // The caption of the tag in one language; the gross unit price's own in
  // Hungarian.
  QString nyelvi(int tag, int nyelv) const {
    if (tag == 37 && nyelv == 1)
      return QStringLiteral("Bruttó egységár");
    // A caption that was not loaded comes back empty, which cim() relies on to leave out the " / "
    // part.
    return m_forditasok.value({nyelv, tag});
  }
  // The first language's caption, on a bilingual letter " / " and the
  // second's when it has one.
  QString cim(int tag) const {
    const QString elso = nyelvi(tag, m_elso);
    const QString masodik = m_ketNyelv ? nyelvi(tag, m_masod) : QString();
    return masodik.isEmpty() ? elso : elso + QStringLiteral(" / ") + masodik;
  }
  RiportFeltetel fejlecOldalain() const {
    // Copied into a local so that the lambda captures the value. Capturing this would leave the
    // report with a dangling pointer, since the condition is evaluated while printing.
    const bool minden = m_b.FejlecMindenOldalon;
    return [minden](const RiportKornyezet& k) { return minden || k.oldalszam == 1; };
  }
  QString sablon(const char* oszlop) const;
  // "12 hónap", "30 nap / days": the number and the unit's caption.
  QString garanciaSzoveg(const QString& garancia) const {
    // The first character is the unit and the rest the number, in either case: "n30" gives the
    // letter "N", the number "30" and caption 353. "E" takes 355, and every other letter, as well
    // as an empty text, takes 354.
    const QString betu = garancia.left(1).toUpper();
    return garancia.mid(1) + QLatin1Char(' ') +
           cim(betu == QLatin1String("N") ? 353 : betu == QLatin1String("E") ? 355 : 354);
  }
  // The width of a code column under the name.
  double kodSzelesseg() const { return (kMennyX - kRes - m_nevX) / (m_termekkod && m_cikkszam ? 2 : 1) - kRes; }
  std::shared_ptr<RiportAdatok> sorok() const;
  void cimRegio(RiportSav& fejlec) const;
  void szamRegio(RiportSav& fejlec) const;
  void oszlopFejRegio(RiportSav& fejlec) const;
  void reszletSav(RiportSav& s) const;
  void osszesitoSav(RiportSav& s) const;

  // A reference, not a copy: the caller's data must live until Felepites has returned.
  const TGarancialevelRiportAdatok& m_a;
  const TBizonylatNyomtBeallitasok m_b;
  // Held by shared_ptr so that whatever keeps a copy for printing can outlive this object.
  TBizonylatRiportAllapotMutato m_all = std::make_shared<TBizonylatRiportAllapot>();
  // Keyed by language id first, then tag; swapping the two would find other captions or none.
  QHash<QPair<int, int>, QString> m_forditasok;
  int m_elso = 1, m_masod = 1;
  bool m_ketNyelv = false, m_termekkod = false, m_cikkszam = false, m_vanKod = false;
  // Both start at 2, which stands when splitting the header's decimal text throws before writing
  // them.
  quint8 m_mennyTiz = 2, m_arTiz = 2;
  double m_nevX = 0;
};

// The column name is joined into the SQL because a column cannot be a bound parameter, so pass
// only fixed names, as the callers do with "felsosablon" and "alsosablon". No template, a missing
// row and a template of a kind other than 'R' all give an empty text.
QString TGarancialevelRiport::sablon(const char* oszlop) const {
  if (m_a.SablonID <= 0)
    return {};
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select ") + QLatin1String(oszlop) + QStringLiteral(" from megjegysablon where id=? and tipus='R'"),
         {m_a.SablonID});
  return q.Eof() ? QString() : q.AsString(QLatin1String(oszlop));
}

// The letter's lines with their period, validity and the text under them.
std::shared_ptr<RiportAdatok> TGarancialevelRiport::sorok() const {
  // The currency text is the same for all lines, so it is worked out once before the loop.
  const QString deviza = IntelligensHUFFormatum(fej("devizanem").toString(), QStringLiteral("cimbontas"),
                                                m_a.FejTipus, m_a.FejID);
  const bool lot = igaz("LOT nyomtatása garancialevélen", "0");
  // Names, types and the values given to Hozzaad match by position, so a new field must go into
  // the same place in each. MENNYISEG is a number because reszletSav formats it with a mask, while
  // EGYSEGAR is ready text because the currency is appended to it.
  auto sorok = std::make_shared<RiportAdatok>(
      QStringList{QStringLiteral("NEV"), QStringLiteral("TERMEKKOD"), QStringLiteral("CIKKSZAM"),
                  QStringLiteral("MENNYISEG"), QStringLiteral("MEE"), QStringLiteral("GARANCIA"),
                  QStringLiteral("ERVENYESSEG"), QStringLiteral("EGYSEGAR"), QStringLiteral("ALATTA")},
      QList<MezoFajta>{MezoFajta::Szoveg, MezoFajta::Szoveg, MezoFajta::Szoveg, MezoFajta::Lebegopontos});
  Lekerdezes q(MainConnection);
  // The table name cannot be a bound parameter, so it is joined in. The order by id also decides
  // the printed line numbers, which count the rows as they come.
  for (q.Open(QStringLiteral("select * from ") + m_a.SorTabla + QStringLiteral(" order by id")); !q.Eof(); q.Next()) {
    // Collects comment, serial numbers and LOT in this order, skipping those that are blank. With
    // none of them the joined text is empty, and the condition in reszletSav then drops the region
    // under the row.
    QStringList alatta;
    if (const QString m = q.AsString(QStringLiteral("megjegyzes")).trimmed(); !m.isEmpty())
      alatta << m;
    if (const QString gy = SorokOsszefuzeseVesszovel(q.AsString(QStringLiteral("gyariszam"))); !gy.trimmed().isEmpty())
      alatta << cim(164) + QStringLiteral(": ") + gy;
    if (const QString l = q.AsString(QStringLiteral("lotazonosito")).trimmed(); lot && !l.isEmpty())
      alatta << cim(166) + QStringLiteral(": ") + l;
    const QString garancia = q.AsString(QStringLiteral("garancia"));
    // Line breaks in the name become spaces because, with codes printed, the name field is one row
    // high and does not stretch.
    sorok->Hozzaad({SortoresekSzokozre(q.AsString(QStringLiteral("calctermeknev"))).trimmed(),
                    q.AsString(QStringLiteral("termekkod")), q.AsString(QStringLiteral("cikkszam")),
                    q.AsFloat(QStringLiteral("mennyiseg")), q.AsString(QStringLiteral("mee")),
                    garanciaSzoveg(garancia),
                    TGarancialevelnyomtForm::ErvenyessegSzoveg(garancia, m_a.ElsoNap),
                    SzamFormazas(q.AsFloat(QStringLiteral("egysegarbrutto")), m_arTiz) + QLatin1Char(' ') + deviza,
                    alatta.join(QLatin1Char('\n'))});
  }
  return sorok;
}

// The logo and the title "GARANCIALEVÉL" on every page.
void TGarancialevelRiport::cimRegio(RiportSav& fejlec) const {
  // An invoice whose tipusinfo is not "G" takes the logo id from LogoAzonositoLekerdezes(). All
  // other letters use the logoid of their header, 0 when it has none.
  const int logoId = m_a.FejTipus == QLatin1String("S") && fej("tipusinfo").toString() != QLatin1String("G")
                         ? LogoAzonositoLekerdezes()
                         : fej("logoid").toInt();
  BizonylatLogo(fejlec, LogoKep(logoId), {60, 25});
  // Caption 351 also heads the period column, so the title is made from it: upper case first,
  // because the search is case-sensitive, then the 8 letters of the first "GARANCIA" are replaced.
  // "Garancia / Warranty" becomes "GARANCIALEVÉL / WARRANTY"; a caption without the word stays as
  // it is.
  QString cimSzoveg = cim(351).toUpper();
  if (const qsizetype i = cimSzoveg.indexOf(QStringLiteral("GARANCIA")); i >= 0)
    cimSzoveg.replace(i, 8, QStringLiteral("GARANCIALEVÉL"));
  fejlec.Szoveg({62, 0, kSzel - 62, 10}, cimSzoveg).Nev(QStringLiteral("ppCim")).Meret(16).Felkover().Jobbra();
  // Taking the larger value keeps a greater height the band may already have.
  fejlec.magassag = std::max(fejlec.magassag, 12.0);
}

// The number and the first day under their captions, the second language's
// below them on a bilingual letter.
void TGarancialevelRiport::szamRegio(RiportSav& fejlec) const {
  const bool szamla = m_a.FejTipus == QLatin1String("S");
  // An invoice takes caption 153, or 51 when its tipusinfo is "N". A delivery note takes 51 and
  // any other kind 400.
  const int szamTag = szamla ? (fej("tipusinfo").toString() != QLatin1String("N") ? 153 : 51)
                             : m_a.FejTipus == QLatin1String("Z") ? 51 : 400;
  // Changes only caption 400, for example "ABC DEF" into "Abc def"; the other captions print as
  // stored.
  const auto elsoNagy = [](const QString& s) { return s.left(1).toUpper() + s.mid(1).toLower(); };
  const auto szamFelirat = [&](int nyelv, int tag) {
    return tag == 400 ? elsoNagy(nyelvi(tag, nyelv)) : nyelvi(tag, nyelv);
  };
  const double sorok = m_ketNyelv ? 2 : 1;
  // The tinted strip is 3.6 + 0.8 = 4.4 high in one language and 7.2 + 0.8 = 8 in two. The value
  // sits below it, so the region is 10.9 or 14.5 high.
  const double csik = sorok * kSor + 0.8;
  RiportSav& s = fejlec.Regio(csik + 6.5);
  // The same condition as for the parties, so both blocks appear and disappear together on later
  // pages.
  s.feltetel = fejlecOldalain();
  s.Doboz({0, 1, kSzel, csik}).Hatter(m_b.FejlecSzin).Stilus(Qt::NoPen);
  const QList<std::tuple<QString, QString, QString>> cellak{
      {szamFelirat(m_elso, szamTag), szamFelirat(m_masod, szamla ? 153 : szamTag), fej("bizonylatszam").toString()},
      {nyelvi(152, m_elso), nyelvi(152, m_masod), m_a.ElsoNap.toString(QStringLiteral("yyyy.MM.dd."))}};
  const double w = kSzel / 2;
  for (int i = 0; i < 2; ++i) {
    const auto& [felirat, masodik, ertek] = cellak[i];
    const double x = i * w;
    s.Szoveg({x + 1, 1.2, w - 2, kSor}, felirat).Nev(QStringLiteral("ppSzamFelirat%1").arg(i + 1)).Meret(8).Felkover();
    if (m_ketNyelv)
      s.Szoveg({x + 1, 1.2 + kSor, w - 2, kSor}, masodik)
          .Nev(QStringLiteral("ppSzamFelirat%1_2").arg(i + 1))
          .Meret(8)
          .Felkover();
    s.Szoveg({x + 1, 1 + csik + kRes, w - 2, 4.2}, ertek).Nev(QStringLiteral("ppSzam%1").arg(i + 1)).Meret(9);
    if (i > 0)
      s.Vonal({x, 1, 0, csik + 4.6}, VonalPozicio::Bal);
  }
  s.Doboz({0, 1, kSzel, csik + 4.6}).Stilus(Qt::SolidLine).Vastagsag(0.2);
}

// "#", the name (with the codes under it), quantity, unit, period,
// validity and gross unit price; a bilingual letter's second line.
void TGarancialevelRiport::oszlopFejRegio(RiportSav& fejlec) const {
  // With codes the head has a further row: the name stands in row 0, and the codes and all other
  // captions in row 1, as in the rows below. The height follows: 1 + 3.6 + 0.528 = 5.128 without
  // codes in one language, 1 + 10.8 + 0.528 = 12.328 with codes in two.
  const int jobbSor = m_vanKod ? 1 : 0;
  RiportSav& s = BizonylatOszlopfejRegio(fejlec, 1 + (jobbSor + (m_ketNyelv ? 2 : 1)) * kSor + 2 * kRes,
                                         m_b.FejlecSzin, m_all);
  // This local fej hides the member that reads header fields, which is therefore out of reach by
  // that name in the rest of the method. Element names are built from the tag, so using a tag
  // twice would give two elements one name.
  const auto fej = [&](double x, double w, int tag, int sor, Qt::Alignment a) {
    const double y = 1 + sor * kSor;
    s.Szoveg({x, y, w, kSor}, nyelvi(tag, m_elso)).Nev(QStringLiteral("ppFej%1").arg(tag)).Meret(8).Felkover().Igazitas(a);
    if (m_ketNyelv)
      s.Szoveg({x, y + kSor, w, kSor}, nyelvi(tag, m_masod))
          .Nev(QStringLiteral("ppFej%1_2").arg(tag))
          .Meret(7)
          .Felkover()
          .Igazitas(a);
  };
  if (m_b.SorSzamozas)
    s.Szoveg({0, 1, kSorszamW, kSor}, QStringLiteral("#")).Nev(QStringLiteral("ppSorszamFej")).Meret(8).Felkover();
  // In two languages the second caption line of the name would fall on the row where the code
  // captions begin, so here both languages share one line through cim().
  if (m_vanKod && m_ketNyelv)
    s.Szoveg({m_nevX, 1, kMennyX - m_nevX, kSor}, cim(8)).Nev(QStringLiteral("ppFej8")).Meret(8).Felkover();
  else
    fej(m_nevX, kMennyX - m_nevX, 8, 0, Qt::AlignLeft);
  // With line numbers and both codes this is (93 - 0.264 - 8) / 2 - 0.264 = 42.104, so the second
  // code starts at 8 + 42.104 + 0.264 = 50.368. With one code it is 84.472. reszletSav repeats the
  // same sums, so change both together.
  const double kodW = kodSzelesseg();
  if (m_termekkod)
    fej(m_nevX, kodW, 9, 1, Qt::AlignLeft);
  if (m_cikkszam)
    fej(m_nevX + (m_termekkod ? kodW + kRes : 0), kodW, 50, 1, Qt::AlignLeft);
  fej(kMennyX, kMennyW, 11, jobbSor, Qt::AlignRight);
  fej(kMeeX + 0.8, kMeeW - 0.8, 12, jobbSor, Qt::AlignLeft);
  fej(kGarX, kGarW, 351, jobbSor, Qt::AlignLeft);
  fej(kErvX, kErvW, 352, jobbSor, Qt::AlignHCenter);
  fej(kArX, kArW, 37, jobbSor, Qt::AlignRight);
}

// The row under the dotted rule: its number, the name across the page
// above the codes (or wrapping up to the quantity), the values, then the
// comment, serial numbers and LOT under it.
void TGarancialevelRiport::reszletSav(RiportSav& s) const {
  BizonylatTetelVonal(s, m_b.Racsozas, m_all);
  const double y0 = 0.6;
  // With codes the values move down beside them, to 0.6 + 3.6 = 4.2, and the name has the first
  // line to itself. Without codes everything starts at 0.6 and the name has to end before the
  // quantity.
  const double sorY = y0 + (m_vanKod ? kSor : 0);
  if (m_b.SorSzamozas)
    s.Kifejezes({0, y0, kSorszamW, kSor},
                [](const RiportKornyezet& k) { return QString::number(k.sor + 1) + QLatin1Char('.'); })
        .Nev(QStringLiteral("ppSorSorszam"))
        .Meret(8);
  (m_vanKod ? s.Mezo({m_nevX, y0, kSzel - m_nevX, kSor}, QStringLiteral("NEV"))
            : s.Mezo({m_nevX, y0, kMennyX - kRes - m_nevX, kSor}, QStringLiteral("NEV")).Nyujthato())
      .Nev(QStringLiteral("ppTermeknev"))
      .Meret(8)
      .Felkover(m_b.TetelnevVastag);
  const double kodW = kodSzelesseg();
  if (m_termekkod)
    s.Mezo({m_nevX, sorY, kodW, kSor}, QStringLiteral("TERMEKKOD")).Nev(QStringLiteral("ppTermekkod")).Meret(8);
  if (m_cikkszam)
    s.Mezo({m_nevX + (m_termekkod ? kodW + kRes : 0), sorY, kodW, kSor}, QStringLiteral("CIKKSZAM"))
        .Nev(QStringLiteral("ppCikkszam"))
        .Meret(8);
  s.Mezo({kMennyX, sorY, kMennyW, kSor}, QStringLiteral("MENNYISEG"), SzamMaszk(m_mennyTiz))
      .Nev(QStringLiteral("ppMennyiseg"))
      .Meret(8)
      .Jobbra();
  s.Mezo({kMeeX + 0.8, sorY, kMeeW - 0.8, kSor}, QStringLiteral("MEE")).Nev(QStringLiteral("ppMee")).Meret(8);
  s.Mezo({kGarX, sorY, kGarW, kSor}, QStringLiteral("GARANCIA")).Nev(QStringLiteral("ppGarancia")).Meret(8).Nyujthato();
  s.Mezo({kErvX, sorY, kErvW, kSor}, QStringLiteral("ERVENYESSEG")).Nev(QStringLiteral("ppErvenyesseg")).Meret(8).Kozepre();
  s.Mezo({kArX, sorY, kArW, kSor}, QStringLiteral("EGYSEGAR")).Nev(QStringLiteral("ppEgysegar")).Meret(8).Jobbra();
  RiportSav& alatta = s.Regio(0);
  // Evaluated for each row: a line without comment, serial numbers or LOT takes no space here.
  alatta.feltetel = [](const RiportKornyezet& k) { return !k.Mezo(QStringLiteral("ALATTA")).toString().isEmpty(); };
  alatta.Mezo({m_nevX, 0, kSzel - m_nevX, kSor}, QStringLiteral("ALATTA"))
      .Nev(QStringLiteral("ppAlatta"))
      .Meret(7)
      .Dolt(m_b.MegjegyzesDolt)
      .Nyujthato();
}

// A double rule, the lower template and the two signatures.
void TGarancialevelRiport::osszesitoSav(RiportSav& s) const {
  s.Regio(2).Vonal({0, 0.5, kSzel, 1}, VonalPozicio::Felso).Nev(QStringLiteral("ppDuplaVonal")).Dupla();
  // A template of nothing but white space counts as none, so no empty region is added.
  if (const QString also = sablon("alsosablon"); !also.trimmed().isEmpty())
    MegjegyzesElem(s.Regio(0), {0, 1, kSzel, 4}, also).Nev(QStringLiteral("ppAlsoSablon"));
  // Capturing this is fine here because the lambda runs within this method and is not stored in
  // the report. Each signature text comes from a setting, with the Hungarian word as default, and
  // then goes through the translation into the letter's languages.
  const auto alairas = [this](const char* kulcs, const char* alap, int forras) {
    return TorzsadatForditas(QStringLiteral("B"), BeallitasOlvas(QString::fromUtf8(kulcs), QString::fromUtf8(alap)),
                             forras, m_elso, m_masod);
  };
  BizonylatAlairasok(s, alairas("Garancialevél aláírás1", "Kiállító", 31),
                     alairas("Garancialevél aláírás2", "Átvevő", 32));
}

}  // namespace

// The builder lives for this one statement and only the report is handed over, so nothing in the
// report may point back into it or into a.
std::unique_ptr<Riport> GarancialevelRiport(const TGarancialevelRiportAdatok& a) {
  return TGarancialevelRiport(a).Felepites();
}
