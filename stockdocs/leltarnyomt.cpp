/*
 * Prints the record sheet of one stock correction. Nyomtatas checks the table names,
 * adatokBetoltese loads the header and lines, and TLeltarRiport lays them out as a Riport, which
 * BizonylatNyomtatasMenete takes to the preview or the printer and leaves in m_report. The
 * settings are read once per call and passed to both loading and layout, so the two agree on
 * whether shelves are in use. The column heads, the line fields and the total share one set of
 * position constants, which keeps them aligned.
 */
#include "stockdocs/leltarnyomt.h"

#include <QStringList>

#include "common/beallitasok.h"
#include "common/bizonylatnyomt.h"
#include "common/bizonylatriport.h"
#include "common/keszlet.h"
#include "common/listanyomtkeret.h"
#include "common/nyomtatas.h"
#include "common/szamok.h"
#include "common/szovegek.h"
#include "platform/report/riport.h"

namespace {

constexpr double kSzel = BizonylatSzelesseg;
constexpr double kSor = 3.6;  // one 8 pt line

// The columns: number, name, product code, article number, difference, unit.
constexpr double kSorszamX = 0, kSorszamW = 12;
// Each column starts 1 after the end of the one before: 0 + 12 + 1 = 13, 13 + 80 + 1 = 94, and so
// on up to 185 + 11 = 196. Widening one means moving those to its right.
constexpr double kNevX = 13, kNevW = 80;
constexpr double kKodX = 94, kKodW = 30;
constexpr double kCikkX = 125, kCikkW = 30;
constexpr double kMennyX = 156, kMennyW = 28;
constexpr double kMeeX = 185, kMeeW = 11;

// The company settings that shape the print; the total of one unit is
// always shown.
struct TBeallitasok : TBizonylatNyomtBeallitasok {
  // Set in the constructor's body, after the base class is complete, so it overrides the value the
  // base holds.
  TBeallitasok() { MennyisegOsszegzes = true; }
  // Only the exact text "1" turns shelves on.
  bool Polchely = BeallitasOlvas(QStringLiteral("Polchely kezelése"), QStringLiteral("0")) == QLatin1String("1");
};

// The header with its warehouse's name, and the lines with the product's
// shelf in the warehouse (the product code in its place while shelves are
// off, which prints nothing).
TBizonylatNyomtAdatok adatokBetoltese(int id, const QString& fejTabla, const QString& tetelTabla, const TBeallitasok& b) {
  TBizonylatNyomtAdatok a;
  const QString tetel = MunkaTablaNev(tetelTabla);
  // Used twice below: as the from part of the line query and as an argument of its own. Its single
  // "?" stands for the correction's id, passed as {id}.
  const QString sorok = tetel + QStringLiteral(" bt where bt.fejtipus='L' and bt.fejid=?");
  // On failure the data go back as they are; Nyomtatas recognises a missing correction by its
  // empty header.
  if (!BizonylatNyomtAdatokLekerdezese(
          a, id, fejTabla,
          QStringLiteral("select bt.id,bt.termekid,bt.termeknev,bt.termekkod,bt.cikkszam,bt.mee,bt.mennyiseg,"
                         "bt.megjegyzes,bt.gyariszam,bt.lotazonosito,") +
              (b.Polchely ? QStringLiteral("(select p.azonosito from polchely p where p.raktarid=bt.raktarid and "
                                           "p.termekid=bt.termekid) as polchelyazonosito ")
                          : QStringLiteral("bt.termekkod as polchelyazonosito ")) +
              QStringLiteral("from ") + sorok + QStringLiteral(" order by bt.id"),
          sorok, {id}, b))
    return a;
  // Looked up after the header has been loaded, because the warehouse id comes from it. cimSav
  // reads the name back as RAKTARNEVE.
  a.fej.insert(QStringLiteral("RAKTARNEVE"), RaktarNevLekerdezes(a.fej.value(QStringLiteral("RAKTARID")).toInt()));
  return a;
}

// The line's product data: its comment, serial numbers, LOT and, with
// shelves on, its shelf.
QString termekAdatok(bool polchely, const RiportKornyezet& k) {
  // The trimmed value decides whether a part counts as empty, so a comment of blanks adds no line;
  // a real comment is printed untrimmed. With a comment "x" and LOT "A1" the result is two lines,
  // "x" and "LOT azonosító: A1"; with nothing filled in it is empty.
  const auto ertek = [&](const char* mezo) { return k.Mezo(QString::fromLatin1(mezo)).toString().trimmed(); };
  QStringList sorok;
  if (!ertek("MEGJEGYZES").isEmpty())
    sorok << k.Mezo(QStringLiteral("MEGJEGYZES")).toString();
  if (!ertek("GYARISZAM").isEmpty())
    sorok << QStringLiteral("Gyári szám: ") + SorokOsszefuzeseVesszovel(k.Mezo(QStringLiteral("GYARISZAM")).toString());
  if (!ertek("LOTAZONOSITO").isEmpty())
    sorok << QStringLiteral("LOT azonosító: ") + ertek("LOTAZONOSITO");
  if (polchely && !ertek("POLCHELYAZONOSITO").isEmpty())
    sorok << QStringLiteral("Polchely: ") + ertek("POLCHELYAZONOSITO");
  return sorok.join(QStringLiteral("\r\n"));
}

class TLeltarRiport {
 public:
  TLeltarRiport(TBizonylatNyomtAdatok adatok, TBeallitasok beallitasok)
      : m_a(std::move(adatok)), m_b(std::move(beallitasok)) {
    // The setting unpacks into several decimal counts; this sheet prints quantities only, so the
    // others are dropped.
    quint8 ar = 0, resz = 0, veg = 0;
    TizedesBeallitasokBontasa(fejSzoveg("TIZEDESBEALLITASOK"), m_mennyTiz, ar, resz, veg);
  }

  // The returned report outlives this object, which Nyomtatas creates as a temporary. Functions
  // stored in the report must therefore capture values or shared pointers, not this or references
  // to members.
  std::unique_ptr<Riport> Felepites() {
    auto r = std::make_unique<Riport>();
    r->DokumentumNev = QStringLiteral("Leltárkorrekció (") + fejSzoveg("ID") + QLatin1Char(')');
    r->Adatok = m_a.tetelek;
    BizonylatRiportAllapot(*r, m_allapot);
    // The title region is added before the column heads, which places it above them.
    cimSav(r->OldalFejlec.Regio(24));
    oszlopFej(r->OldalFejlec);
    reszletSav(r->Reszlet);
    RiportSav& s = r->Osszesito;
    BizonylatOsszesenSor(s, {kMennyX, kMennyW, kMeeX, kMeeW, {}}, true, m_a, QString(), m_mennyTiz);
    BizonylatAlairasok(s, QStringLiteral("Leltáros aláírása"), QString());
    const QString keszito =
        m_a.keszitoNev.trimmed().isEmpty() ? QString() : QStringLiteral("Készítette: ") + m_a.keszitoNev;
    // The footer is as high as BizonylatLablec reports, plus 2. A creator's name that is blank
    // gives an empty text instead of a bare "Készítette:".
    r->OldalLablec.magassag = BizonylatLablec(r->OldalLablec, keszito, QStringLiteral("Oldal:")) + 2;
    return r;
  }

 private:
  QString fejSzoveg(const char* mezo) const { return m_a.fej.value(QString::fromLatin1(mezo)).toString(); }
  void cimSav(RiportSav& s);
  void oszlopFej(RiportSav& fejlec);
  void reszletSav(RiportSav& s);

  TBizonylatNyomtAdatok m_a;
  TBeallitasok m_b;
  // Shared by the column heads, the line separators and the report itself, so it is held by a
  // shared pointer rather than by this short-lived object.
  TBizonylatRiportAllapotMutato m_allapot = std::make_shared<TBizonylatRiportAllapot>();
  quint8 m_mennyTiz = 2;
};

// The title and header data, on the first page above the column heads.
void TLeltarRiport::cimSav(RiportSav& s) {
  // From the second page on the condition fails, and the page header consists of the column heads.
  s.feltetel = [](const RiportKornyezet& k) { return k.oldalszam == 1; };
  s.Szoveg({50, 2, kSzel - 100, 8}, QStringLiteral("LELTÁRKORREKCIÓ")).Nev(QStringLiteral("ppBizonylatCim")).Meret(16).Felkover().Kozepre();
  s.Szoveg({kSzel - 45, 0, 45, 4.5}, QStringLiteral("Sorszám:")).Meret(9).Jobbra();
  s.Szoveg({kSzel - 45, 4.5, 45, 6}, fejSzoveg("ID")).Nev(QStringLiteral("ppSorszam")).Meret(12).Felkover().Jobbra();
  s.Szoveg({0, 12, kSzel, 5}, fejSzoveg("CIM")).Nev(QStringLiteral("ppCim")).Meret(11).Felkover().Kozepre().Nyujthato();
  s.Szoveg({0, 17.5, kSzel, 4.5}, m_a.fej.value(QStringLiteral("KELT")).toDateTime().toString(QStringLiteral("yyyy.MM.dd.")))
      .Nev(QStringLiteral("ppKelt"))
      .Meret(10)
      .Kozepre();
  RiportSav& raktar = s.Regio(7);
  raktar.Szoveg({0, 1.5, 45, 4.5}, QStringLiteral("Érintett raktár neve:")).Meret(9).Felkover();
  raktar.Szoveg({46, 1.5, kSzel - 46, 4.5}, fejSzoveg("RAKTARNEVE")).Nev(QStringLiteral("ppRaktar")).Meret(9);
  const QString megjegyzes = fejSzoveg("MEGJEGYZES");
  // The region is created only for a remark with content, so an empty one takes up no height; the
  // settings lines below work the same way.
  if (!megjegyzes.trimmed().isEmpty()) {
    RiportSav& m = s.Regio(5.5);
    m.Szoveg({0, 0.5, 45, 4.5}, QStringLiteral("Megjegyzés:")).Meret(9).Felkover();
    m.Szoveg({46, 0.5, kSzel - 46, 4.5}, megjegyzes).Nev(QStringLiteral("ppMegjegyzes")).Meret(9).Nyujthato();
  }
  for (const char* kulcs : {"Lista 1.sor", "Lista 2.sor"}) {
    const QString sor = BeallitasOlvas(QString::fromLatin1(kulcs), QString());
    if (!sor.trimmed().isEmpty())
      s.Regio(4.5).Szoveg({0, 0.5, kSzel, 4}, sor).Nev(QStringLiteral("ppListaSor")).Meret(8);
  }
  s.Regio(2);
}

void TLeltarRiport::oszlopFej(RiportSav& fejlec) {
  RiportSav& s = BizonylatOszlopfejRegio(fejlec, kSor + 2, m_b.FejlecSzin, m_allapot);
  // The last value of each entry asks for right alignment. Only the quantity has it, matching its
  // right-aligned figures in the lines.
  const std::tuple<double, double, const char*, bool> fejek[] = {
      {kSorszamX, kSorszamW, "Sorsz.", false},   {kNevX, kNevW, "Termék neve, megjegyzés", false},
      {kKodX, kKodW, "Termékkód", false},        {kCikkX, kCikkW, "Cikkszám", false},
      {kMennyX, kMennyW, "Készletkorrekció", true}, {kMeeX + 0.8, kMeeW - 0.8, "Mee.", false}};
  for (const auto& [x, w, felirat, jobbra] : fejek)
    s.Szoveg({x, 1, w, kSor}, QString::fromUtf8(felirat))
        .Meret(7)
        .Felkover()
        .Igazitas(jobbra ? Qt::AlignRight : Qt::AlignLeft);
}

void TLeltarRiport::reszletSav(RiportSav& s) {
  BizonylatTetelVonal(s, m_b.Racsozas, m_allapot);
  constexpr double y = 0.6;
  s.Mezo({kSorszamX, y, kSorszamW, kSor}, QStringLiteral("TERMEKID")).Nev(QStringLiteral("ppTermekID")).Meret(8);
  s.Mezo({kNevX, y, kNevW, kSor}, QStringLiteral("TERMEKNEV")).Nev(QStringLiteral("ppTermeknev")).Meret(8).Felkover(m_b.TetelnevVastag).Nyujthato();
  s.Mezo({kKodX, y, kKodW, kSor}, QStringLiteral("TERMEKKOD")).Nev(QStringLiteral("ppTERMEKKOD")).Meret(8);
  s.Mezo({kCikkX, y, kCikkW, kSor}, QStringLiteral("CIKKSZAM")).Nev(QStringLiteral("ppCIKKSZAM")).Meret(8);
  // The decimals come from the correction's own setting: 3 gives "###,###0.000", and 0 gives
  // "###,###0" without a decimal point.
  s.Mezo({kMennyX, y, kMennyW, kSor}, QStringLiteral("MENNYISEG"), QStringLiteral("###,###0") +
                                                                       (m_mennyTiz > 0 ? QStringLiteral(".") + QString(m_mennyTiz, QLatin1Char('0')) : QString()))
      .Nev(QStringLiteral("ppMennyiseg"))
      .Meret(8)
      .Jobbra();
  // The shift of 0.8 parts the unit from the right-aligned quantity, and the width shrinks by as
  // much, so the column still ends at 196.
  s.Mezo({kMeeX + 0.8, y, kMeeW - 0.8, kSor}, QStringLiteral("MEE")).Meret(8);
  // Copied into a local so that the two functions below hold the value itself and not a pointer to
  // this object.
  const bool polchely = m_b.Polchely;
  // Stands one line below the name and runs to the right edge. The condition calls the same
  // function, so a product without extra data leaves no blank line.
  s.Kifejezes({kNevX, y + kSor, kSzel - kNevX, kSor}, [polchely](const RiportKornyezet& k) { return termekAdatok(polchely, k); })
      .Nev(QStringLiteral("ppTetelSzoveg"))
      .Meret(8)
      .Dolt(m_b.MegjegyzesDolt)
      .Nyujthato()
      .Feltetel([polchely](const RiportKornyezet& k) { return !termekAdatok(polchely, k).isEmpty(); });
}

}  // namespace

TLeltarNyomtForm::TLeltarNyomtForm() = default;
TLeltarNyomtForm::~TLeltarNyomtForm() = default;

std::function<void(Riport&)>& TLeltarNyomtForm::NyomtatoElott() {
  // One function for the whole program, empty until somebody sets it; a value set there stays for
  // later prints too.
  static std::function<void(Riport&)> elott;
  return elott;
}

bool TLeltarNyomtForm::Nyomtatas(int bizonylatId, bool kepernyo, int elonezetMod, const QString& fejTabla,
                                 const QString& tetelTabla) {
  const TBeallitasok beallitasok;
  const TBizonylatNyomtatas ny{
      kepernyo,
      elonezetMod,
      BizonylatNyomtTablakIsmertek(fejTabla, tetelTabla, "leltar", "#templeltarfej", "#templeltartetel"),
      QStringLiteral("A leltárkorrekció nem nyomtatható: ismeretlen adattábla!"),
      QStringLiteral("Ezt a leltárkorrekciót egy másik felhasználó törölte a rendszerből!"),
      beallitasok.Keret,
      1};
  // The builder captures by reference, so it is valid only during this call. It returns null when
  // the header is empty, the case for which ny carries the message about a deleted correction.
  return BizonylatNyomtatasMenete(
      ny,
      [&]() -> std::unique_ptr<Riport> {
        TBizonylatNyomtAdatok adatok = adatokBetoltese(bizonylatId, fejTabla, tetelTabla, beallitasok);
        return adatok.fej.isEmpty() ? nullptr : TLeltarRiport(std::move(adatok), beallitasok).Felepites();
      },
      NyomtatoElott(), m_report);
}
