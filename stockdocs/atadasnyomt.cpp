/*
 * Prints one transfer from its stored tables or from working tables of the same shape. Nyomtatas
 * gathers the settings and messages and hands the shared print run a callback that loads the data
 * and builds the report. The loading reads the two warehouses first, because the shelf columns of
 * the row query depend on them. An empty header carries the news that the transfer does not exist
 * from the loading up to the print run. The finished report stays in m_report, where ppReport1
 * finds it.
 */
#include "stockdocs/atadasnyomt.h"

#include <QStringList>

#include "common/beallitasok.h"
#include "common/bizonylatnyomt.h"
#include "common/bizonylatriport.h"
#include "common/keszlet.h"
#include "common/listanyomtkeret.h"
#include "common/nyomtatas.h"
#include "common/szamok.h"
#include "common/szovegek.h"
#include "platform/db/lekerdezes.h"
#include "platform/report/riport.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakadatok.h"
#include "stockdocs/keszletnyomt.h"

namespace {

TKeszletNyomtBeallitasok beallitasok() {
  return TKeszletNyomtBeallitasok(QStringLiteral("átadásnál"), QStringLiteral("Átadás aláírás1"),
                                  QStringLiteral("Árukiadó"), QStringLiteral("Átadás aláírás2"),
                                  QStringLiteral("Bevételező"), QStringLiteral("Átadási bizonylat példányszáma"),
                                  QStringLiteral("2"));
}

// The product's shelf in the warehouse; the product code as a placeholder
// that prints nothing while shelves are not printed.
QString polcOszlop(bool polchely, const QString& raktar, const char* nev) {
  // Both branches give a column of the same name, so the row query keeps its shape whether shelves
  // are printed or not. The text ends in a comma and needs another column after it. Warehouse 3
  // gives "(select p.azonosito from polchely p where p.raktarid=3 and p.termekid=bt.termekid) as
  // polchelyazonosito, ".
  const QString mint = QStringLiteral(" as ") + QString::fromLatin1(nev) + QStringLiteral(", ");
  return polchely ? QStringLiteral("(select p.azonosito from polchely p where p.raktarid=") + raktar +
                        QStringLiteral(" and p.termekid=bt.termekid)") + mint
                  : QStringLiteral("bt.termekkod") + mint;
}

// The header with the two warehouses' names, and the source rows with the
// product's shelf in the source and in the target warehouse.
TBizonylatNyomtAdatok adatokBetoltese(int id, const QString& fejTabla, const QString& tetelTabla,
                                      const TKeszletNyomtBeallitasok& b) {
  TBizonylatNyomtAdatok a;
  Lekerdezes f(MainConnection);
  f.Open(QStringLiteral("select FORRASRAKTAR, CELRAKTAR from ") + MunkaTablaNev(fejTabla) + QStringLiteral(" where ID = ?"),
         {id});
  // No such transfer: the header stays empty, which Nyomtatas turns into a null report.
  if (f.Eof())
    return a;
  const QString forras = f.AsString(QStringLiteral("FORRASRAKTAR"));
  const QString cel = f.AsString(QStringLiteral("CELRAKTAR"));
  f.Close();
  const QString polc = polcOszlop(b.Polchely, forras, "polchelyazonosito") +
                       polcOszlop(b.Polchely, cel, "polchelyazonosito2");
  const QString tetel = MunkaTablaNev(tetelTabla);
  // A transferred line has a row for each warehouse, and only the source one lowers the stock:
  // moving 5 pieces gives -5 and +5, and the -5 row is printed. Without the sign test each line
  // would print twice. The same text serves the row query and is also passed on its own, so both
  // cover the same rows.
  const QString sorok = tetel + QStringLiteral(" bt where bt.fejtipus='W' and bt.keszletvaltozas<0 and bt.fejid=?");
  if (!BizonylatNyomtAdatokLekerdezese(
          a, id, fejTabla,
          QStringLiteral("select bt.*, ") + polc +
              QStringLiteral("(select a.rovidnev from afakulcs a where a.id=bt.afakod) afabetukod from ") + sorok +
              QStringLiteral(" order by bt.id"),
          sorok, {id}, b))
    return a;
  // The header row holds only the ids of the warehouses; the names are added under the keys that
  // leiras reads.
  a.fej.insert(QStringLiteral("FORRASRAKTARNEVE"), RaktarNevLekerdezes(forras.toInt()));
  a.fej.insert(QStringLiteral("CELRAKTARNEVE"), RaktarNevLekerdezes(cel.toInt()));
  a.deviza = Foablak().FoDevizanem;
  return a;
}

// The shelves the line leaves and arrives at.
QStringList polcok(bool polchely, const RiportKornyezet& k) {
  // Without shelf printing the two columns hold the product code, which must not appear as a
  // shelf.
  if (!polchely)
    return {};
  const QString ki = k.Mezo(QStringLiteral("POLCHELYAZONOSITO")).toString().trimmed();
  const QString be = k.Mezo(QStringLiteral("POLCHELYAZONOSITO2")).toString().trimmed();
  // Two known shelves share one line: A1 and B2 give "Polchely (ki): A1, polchely (be): B2". An
  // empty one is left out with its caption, and with both empty no line is added.
  if (!ki.isEmpty())
    return {QStringLiteral("Polchely (ki): ") + ki + (be.isEmpty() ? QString() : QStringLiteral(", polchely (be): ") + be)};
  if (!be.isEmpty())
    return {QStringLiteral("Polchely (be): ") + be};
  return {};
}

// The warehouse the goods leave and the one they arrive in, the names in
// bold.
TKeszletRiportLeiras leiras(const TBizonylatNyomtAdatok& a, bool polchely) {
  TKeszletRiportLeiras l;
  l.DokumentumNev = QStringLiteral("Raktárak közötti átadás (") + a.fej.value(QStringLiteral("ID")).toString() +
                    QLatin1Char(')');
  l.Cim = QStringLiteral("RAKTÁRAK KÖZÖTTI ÁTADÁS");
  // The header is copied into the lambda because the data it comes from is local to the callback
  // in Nyomtatas and is gone when that returns.
  l.JobbBlokk = [fej = a.fej](RiportSav& s, double x, double w) {
    s.Szoveg({x, 0.6, w, 4}, QStringLiteral("Érintett raktárak:")).Meret(8).Felkover();
    const std::pair<const char*, const char*> raktarak[] = {{"Árukiadó raktár:", "FORRASRAKTARNEVE"},
                                                            {"Bevételező raktár:", "CELRAKTARNEVE"}};
    // Each warehouse takes two rows of 4.2 and an empty one, 12.6 in all: the captions stand at 6
    // and 18.6, the names at 10.2 and 22.8.
    double y = 6;
    for (const auto& [felirat, mezo] : raktarak) {
      s.Szoveg({x, y, w, 4.2}, QString::fromUtf8(felirat)).Meret(10);
      s.Szoveg({x, y + 4.2, w, 4.2}, fej.value(QString::fromLatin1(mezo)).toString())
          .Nev(QStringLiteral("pp") + QString::fromLatin1(mezo))
          .Meret(10)
          .Felkover();
      y += 12.6;
    }
  };
  l.TetelKiegeszites = [polchely](const RiportKornyezet& k) { return polcok(polchely, k); };
  return l;
}

}  // namespace

TAtadasNyomtForm::TAtadasNyomtForm() = default;
TAtadasNyomtForm::~TAtadasNyomtForm() = default;

std::function<void(Riport&)>& TAtadasNyomtForm::NyomtatoElott() {
  // One hook shared by all instances, empty until set; the reference returned lets a caller
  // replace it.
  static std::function<void(Riport&)> elott;
  return elott;
}

bool TAtadasNyomtForm::Nyomtatas(int bizonylatId, bool kepernyo, int elonezetMod, const QString& fejTabla,
                                 const QString& tetelTabla) {
  const TKeszletNyomtBeallitasok b = beallitasok();
  // Table names become part of the SQL text, so they are compared here with the known stored and
  // working names.
  const TBizonylatNyomtatas ny{
      kepernyo,
      elonezetMod,
      BizonylatNyomtTablakIsmertek(fejTabla, tetelTabla, "atadas", "#tempatadas", "#tempatadasbiztetel"),
      QStringLiteral("Az átadás nem nyomtatható: ismeretlen adattábla!"),
      QStringLiteral("Ezt az átadást egy másik felhasználó törölte a rendszerből!"),
      b.Keret,
      b.Peldanyszam};
  return BizonylatNyomtatasMenete(
      ny,
      [&]() -> std::unique_ptr<Riport> {
        const TBizonylatNyomtAdatok adatok = adatokBetoltese(bizonylatId, fejTabla, tetelTabla, b);
        return adatok.fej.isEmpty() ? nullptr : KeszletRiportFelepites(adatok, b, leiras(adatok, b.Polchely));
      },
      NyomtatoElott(), m_report);
}
