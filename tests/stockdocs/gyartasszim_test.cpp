// The production simulation on a company database: the component rows of
// one product with their stock, reservations and shortages, the largest
// producible quantity, the assembly and the supplier order started from it.
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QComboBox>
#include <QTableWidget>

#include "common/megjelenites.h"
#include "common/szamok.h"
#include "masterdata/szammezo.h"
#include "platform/db/lekerdezes.h"
#include "purchasing/szallmegrendelesrogzit.h"
#include "stockdocs/gyartaskiallit.h"
#include "stockdocs/gyartasszim.h"
#include "tests/stockdocs/gyartasteszt.h"

// Adds a second product, Szett, whose components limit it differently: 9 alma at 2 per piece give
// 4.5 pieces, 20 körte at 4 per piece give 5. The tests' needs and shortages follow from these
// figures.
class GyartasSzimTeszt : public GyartasTeszt {
 protected:
  void SetUp() override {
    GyartasTeszt::SetUp();
    // Order lines count as reservations, so leftovers would distort the maximum without the
    // reservations. Emptying megrendeles also frees the header id 1 that Foglalas uses.
    Urites({QStringLiteral("megrendeles"), QStringLiteral("megrendelestetel"), QStringLiteral("szmegrendeles"),
            QStringLiteral("szmegrendelestetel")});
    Lekerdezes q(MainConnection);
    // Run with Open because "returning id" hands back a row. The id must be known before
    // Osszetevo, which writes it into its rows.
    q.Open(QStringLiteral("insert into termek (megnevezes, termekkod, mee, nettoar, nettoar2, nettoar3, nettoar4, bruttoar, bruttoar2, "
                          "bruttoar3, bruttoar4, afakod, csoport1, keszletkezeles, "
                          "osszetevokbol) values ('Szett', 'SZETT', 'db', 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 'T', 'T') returning id"));
    szett = q.AsInteger(QStringLiteral("id"));
    q.Close();
    // A: 2 per piece from the window's warehouse; B: 4 per piece from the shop.
    Osszetevo(alma, 2, 0);
    Osszetevo(korte, 4, bolt);
    Keszlet(fo, alma, 9);
    Keszlet(bolt, korte, 20);
  }
  void Osszetevo(int termek, double mennyiseg, int raktar) {
    Sor(QStringLiteral("osszetevok"),
        {{"fotermekid", szett}, {"altermekid", termek}, {"mennyiseg", mennyiseg}, {"raktarid", raktar}});
  }
  void Foglalas(int termek, int raktar, double mennyiseg) {
    // The foglalas flag on the header makes the line a reservation. The header id is fixed at 1,
    // so a second call in one test would insert the same id again.
    Sor(QStringLiteral("megrendeles"), {{"id", 1}, {"foglalas", "T"}});
    Sor(QStringLiteral("megrendelestetel"),
        {{"fejid", 1}, {"termekid", termek}, {"raktarid", raktar}, {"mennyiseg", mennyiseg}});
  }
  std::unique_ptr<TGyartasSzimForm> Nyitas(int termek, int raktar, double mennyiseg) {
    auto ablak = std::make_unique<TGyartasSzimForm>();
    ablak->TermekID = termek;
    ablak->RaktarID = raktar;
    ablak->show();
    QCoreApplication::processEvents();
    // Setting the value from code does not leave the field, so kilepes is emitted by hand to have
    // the rows recalculated for the new quantity.
    ablak->MennyisegEdit->setErtek(mennyiseg);
    emit ablak->MennyisegEdit->kilepes();
    return ablak;
  }
  // "termek:raktar:mennyiseg:hiany" of the rows.
  static QStringList Sorok(const QList<TGyartasSzimSor>& sorok) {
    // This Sorok hides the base class's one, which reads a table. Whole numbers print without
    // decimals: a need of 10 and a shortage of 1 end in "10:1".
    QStringList l;
    for (const TGyartasSzimSor& s : sorok)
      l << QStringLiteral("%1:%2:%3:%4").arg(s.AltermekID).arg(s.RaktarID).arg(s.Mennyiseg).arg(s.Hiany);
    return l;
  }
  int szett = 0;
};

// The need, the shortage painted, the maximum and the maximum without the
// reservations, as the window shows them.
TEST_F(GyartasSzimTeszt, ShortageMaximumAndReservations) {
  // Five pieces need 10 alma against 9 in stock, a shortage of 1, and 20 körte against exactly 20,
  // which is no shortage. So the first row is painted and the second is not.
  auto ablak = Nyitas(szett, fo, 5);
  EXPECT_EQ(Sorok(ablak->Sorok()),
            (QStringList{QStringLiteral("%1:%2:10:1").arg(alma).arg(fo), QStringLiteral("%1:%2:20:0").arg(korte).arg(bolt)}));
  // The scarcest component sets the maximum: the smaller of 9 / 2 = 4.5 and 20 / 4 = 5, not
  // rounded down to whole pieces.
  EXPECT_EQ(ablak->MaxFelirat->text(), QStringLiteral("(Max. gyártható: ") + SzamFormazas(4.5, 2) + QStringLiteral(" db)"));
  EXPECT_EQ(ablak->Racs->item(0, 0)->background().color(), WinSzin(Szinek().SzinSzamlaNincsNyomtatva));
  EXPECT_NE(ablak->Racs->item(1, 0)->background().color(), WinSzin(Szinek().SzinSzamlaNincsNyomtatva));
  EXPECT_EQ(ablak->Racs->item(0, 9)->text(), SzamFormazas(1, 2));

  // Reserving 3 körte leaves 17, and 17 / 4 = 4.25 falls below alma's 4.5, so körte becomes the
  // limit. The plain maximum ignores reservations and stays 4.5.
  Foglalas(korte, bolt, 3);
  QList<TGyartasSzimSor> sorok = GyartasSzimSorok(szett, fo);
  EXPECT_EQ(GyartasSzimMaxFelirat(sorok, QStringLiteral("db")),
            QStringLiteral("(Max. gyártható: ") + SzamFormazas(4.5, 2) + QStringLiteral(" db, foglaltak nélkül: ") +
                SzamFormazas(4.25, 2) + QStringLiteral(" db)"));

  // Negative stock stops at 0; no stock-managed component: no limit.
  Keszlet(fo, alma, -10);
  // Only the beginning is compared, since the körte reservation is still there and its part may
  // follow.
  EXPECT_TRUE(GyartasSzimMaxFelirat(GyartasSzimSorok(szett, fo), QStringLiteral("db"))
                  .startsWith(QStringLiteral("(Max. gyártható: ") + SzamFormazas(0, 2) + QStringLiteral(" db")));
  // The update covers the whole product table, so neither component is stock-managed. Even 100
  // pieces, needing 200 alma, then give no shortage.
  Sql(MainConnection, QStringLiteral("update termek set keszletkezeles = 'F'"));
  sorok = GyartasSzimSorok(szett, fo);
  GyartasSzimSzamitas(sorok, 100);
  EXPECT_EQ(GyartasSzimMaxFelirat(sorok, QStringLiteral("db")), QStringLiteral("(Max. gyártható: korlátlan számban)"));
  EXPECT_EQ(sorok.first().Hiany, 0);
}

// One row per component and bill-of-materials warehouse with the summed
// need; another window warehouse moves only the rows of warehouse 0.
TEST_F(GyartasSzimTeszt, RowsPerComponentAndWarehouse) {
  // The extra alma line has warehouse 0 like the first, so they merge into 2 + 1 = 3. Körte from
  // harmadik stays apart from körte from bolt, and with no stock there its need of 1 is all
  // shortage.
  Osszetevo(alma, 1, 0);
  Osszetevo(korte, 1, harmadik);
  QList<TGyartasSzimSor> sorok = GyartasSzimSorok(szett, fo);
  GyartasSzimSzamitas(sorok, 1);
  EXPECT_EQ(Sorok(sorok), (QStringList{QStringLiteral("%1:%2:3:0").arg(alma).arg(fo),
                                       QStringLiteral("%1:%2:4:0").arg(korte).arg(bolt),
                                       QStringLiteral("%1:%2:1:1").arg(korte).arg(harmadik)}));
  sorok = GyartasSzimSorok(szett, harmadik);
  GyartasSzimSzamitas(sorok, 1);
  EXPECT_EQ(Sorok(sorok), (QStringList{QStringLiteral("%1:%2:3:3").arg(alma).arg(harmadik),
                                       QStringLiteral("%1:%2:4:0").arg(korte).arg(bolt),
                                       QStringLiteral("%1:%2:1:1").arg(korte).arg(harmadik)}));
}

// "Száll. rendelés": without shortage every row unasked, with shortages
// the question; the order's lines carry the rows' warehouses.
TEST_F(GyartasSzimTeszt, SupplierOrderFromTheRows) {
  TSzallMegrendeles atadott;
  QStringList sorokLista;
  Ui().ablakok[QStringLiteral("TPartnernyilvForm")] = [](QDialog*) { return int(QDialog::Rejected); };
  // The lines are read while the order window is up, and the list is cleared so that each opening
  // shows its own lines only.
  Ui().ablakok[QStringLiteral("TSzallMegrendelesRogzitForm")] = [&](QDialog* d) {
    atadott = static_cast<TSzallMegrendelesRogzitForm*>(d)->Megrendeles;
    sorokLista.clear();
    Lekerdezes q(MainConnection);
    for (q.Open(QStringLiteral("select termekid, raktarid, mennyiseg from tempszmegrendelestetel order by id")); !q.Eof();
         q.Next())
      sorokLista << QStringLiteral("%1:%2:%3")
                        .arg(q.AsInteger(QStringLiteral("termekid")))
                        .arg(q.AsInteger(QStringLiteral("raktarid")))
                        .arg(q.AsFloat(QStringLiteral("mennyiseg")));
    return int(QDialog::Rejected);
  };
  const auto sorok = [&sorokLista] { return sorokLista; };
  // Four pieces need 8 alma and 16 körte, both covered by stock, so no question may appear.
  auto ablak = Nyitas(szett, fo, 4);
  ablak->SzallitoiRendeles();
  EXPECT_TRUE(Ui().kerdesek.empty());
  EXPECT_EQ(atadott.ForrasTipus, QStringLiteral("GYARTASSZIMULACIO"));
  EXPECT_EQ(atadott.ForrasIDLista, QStringLiteral("MINDEN"));
  EXPECT_EQ(sorok(), (QStringList{QStringLiteral("%1:%2:8").arg(alma).arg(fo), QStringLiteral("%1:%2:16").arg(korte).arg(bolt)}));

  // Six pieces need 12 alma and 24 körte, so 3 and 4 are missing. Yes orders just those (HIANY),
  // No orders the full need (MINDEN), including what is in stock.
  ablak->MennyisegEdit->setErtek(6);
  emit ablak->MennyisegEdit->kilepes();
  for (const auto& [valasz, mod, vart] :
       {std::tuple{QMessageBox::Yes, "HIANY", QStringList{QStringLiteral("%1:%2:3").arg(alma).arg(fo),
                                                           QStringLiteral("%1:%2:4").arg(korte).arg(bolt)}},
        std::tuple{QMessageBox::No, "MINDEN", QStringList{QStringLiteral("%1:%2:12").arg(alma).arg(fo),
                                                           QStringLiteral("%1:%2:24").arg(korte).arg(bolt)}}}) {
    Ui().valaszok.push_back(valasz);
    ablak->SzallitoiRendeles();
    EXPECT_EQ(Ui().kerdesek.back(), QStringLiteral("Csak a hiányokból kíván szállítói rendelést rögzíteni?"));
    EXPECT_EQ(atadott.ForrasIDLista, QString::fromLatin1(mod));
    EXPECT_EQ(sorok(), vart);
  }
}

// "&Gyártás": a shortage with negative stock forbidden keeps the window
// open; otherwise the assembly opens for the product, quantity and
// warehouse. A code found nowhere clears the product.
TEST_F(GyartasSzimTeszt, AssemblyChecksAndTypedCode) {
  TGyartas atadott;
  Ui().ablakok[QStringLiteral("TGyartasKiallitForm")] = [&atadott](QDialog* d) {
    atadott = static_cast<TGyartasKiallitForm*>(d)->Gyartas;
    return int(QDialog::Rejected);
  };
  Beallitas(QStringLiteral("Készlet nem mehet mínuszba"), QStringLiteral("1"));
  auto ablak = Nyitas(szett, fo, 5);
  ablak->Gyartas();
  EXPECT_EQ(Ui().szovegek().last(),
            QStringLiteral("A megadott mennyiség nem gyártható le, mert a készlet nem mehet mínuszba!"));
  EXPECT_TRUE(ablak->isVisible());
  EXPECT_EQ(atadott.KezdoTermekID, 0);

  // The same open window now gets through, so the setting is read when Gyartas runs and not kept
  // from the opening.
  Beallitas(QStringLiteral("Készlet nem mehet mínuszba"), QStringLiteral("0"));
  ablak->Gyartas();
  EXPECT_EQ(atadott.KezdoTermekID, szett);
  EXPECT_DOUBLE_EQ(atadott.KezdoMennyiseg, 5);
  EXPECT_EQ(atadott.RaktarID, fo);
  EXPECT_EQ(atadott.FejTipus, QStringLiteral("G"));
  EXPECT_EQ(ablak->result(), QDialog::Rejected);

  auto masik = Nyitas(0, fo, 1);
  masik->TermekKodEdit->setText(QStringLiteral("SZETT"));
  // setText clears QLineEdit's modified flag, so it is set again to make the text count as typed.
  masik->TermekKodEdit->setModified(true);
  masik->KodKilepes(false);
  EXPECT_EQ(masik->ValasztottTermek(), szett);
  // Szett is still chosen at this point, so the 0 and the empty rows below show that a failed
  // lookup drops the earlier product.
  masik->TermekKodEdit->setText(QStringLiteral("NINCSILYEN"));
  masik->TermekKodEdit->setModified(true);
  masik->KodKilepes(false);
  EXPECT_EQ(masik->ValasztottTermek(), 0);
  EXPECT_EQ(Ui().szovegek().last(), QStringLiteral("Nincs ilyen termékkódú összetevőkből álló termék!"));
  EXPECT_TRUE(masik->Sorok().isEmpty());
}
