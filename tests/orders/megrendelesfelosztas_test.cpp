// The split of a customer or supplier order: the later quantities proposed
// from the free stock, the checks of the entered ones, the new order and
// the kept one written together, and an order deleted or changed by
// another workstation meanwhile.
#include <QCoreApplication>
#include <QStandardItemModel>
#include <QTableView>

#include "documents/szamlamentes.h"
#include "orders/megrendelesfelosztas.h"
#include "tests/orders/megrendelesteszt.h"

namespace {

class Felosztas : public MegrendelesTeszt {
 protected:
  void SetUp() override {
    MegrendelesTeszt::SetUp();
    Foablak().FelhasznaloID = 1;
    Foablak().MennyisegTizedes = 2;
    Urites({QStringLiteral("szmegrendeles"), QStringLiteral("szmegrendelestetel")});
  }
  std::unique_ptr<TMegrendelesFelosztasForm> nyitas(int id, const QString& tipus = QStringLiteral("V")) {
    auto a = std::make_unique<TMegrendelesFelosztasForm>();
    a->BizonylatID = id;
    a->BizonylatTipus = tipus;
    a->show();
    QCoreApplication::processEvents();
    return a;
  }
  static QList<double> kesobbiek(const TMegrendelesFelosztasForm& a) {
    QList<double> l;
    for (int s = 0; s < a.Tetelek->rowCount(); ++s)
      l << a.Tetelek->index(s, 4).data().toDouble();
    return l;
  }
  static void kesobb(TMegrendelesFelosztasForm& a, const QList<double>& l) {
    for (int s = 0; s < l.size(); ++s)
      a.Tetelek->setData(a.Tetelek->index(s, 4), l[s]);
  }
  // "quantity/net/gross" of each line of the order, by line id.
  static QStringList sorok(int fej, const QString& elotag = QString()) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select mennyiseg::text || '/' || round(netto,2)::text || '/' || round(brutto,2)::text "
                          "as s from ") +
               elotag + QStringLiteral("megrendelestetel where fejid=? order by id"),
           {fej});
    QStringList l;
    for (; !q.Eof(); q.Next())
      l << q.AsString(QStringLiteral("s"));
    return l;
  }
};

}  // namespace

// Free stock 7 (10 less 3 that another order reserves): the smaller line
// of 4 is served first, the 5 gets 2 later; a non-stock line none. Saving
// keeps 4 and 3 on the order (its build raised, its status kept) and puts
// the 2 on a new order with an empty status and the note naming the split
// one. The invoice that billed the order bills the 2 too: the new order
// keeps its mark, and an invoice of it is refused.
TEST_F(Felosztas, ProposalFromFreeStockAndTheSave) {
  Sql(MainConnection, QStringLiteral("update termek set keszletkezeles=null where id=2"));
  Sor(QStringLiteral("biztetel"), {{"fejtipus", "S"}, {"fejid", 1}, {"termekid", 1}, {"raktarid", 1},
                                   {"keszletvaltozas", 10}});
  TaroltMegrendeles(9, {{"foglalas", "T"}}, {{1, 3}});
  TaroltMegrendeles(1, {{"statusz", "K"}, {"megjegyzes", "Sürgős"}, {"buildno", 2}, {"webshopbol", 1},
                        {"szamlakeszult", "SZ/1"}},
                    {{1, 5}, {1, 4}, {2, 1}});
  auto a = nyitas(1);
  EXPECT_EQ(a->windowTitle(), QStringLiteral("Vevői megrendelés részteljesítése"));
  EXPECT_EQ(a->NevLabel->text(), QStringLiteral("Vevő Kft"));
  EXPECT_EQ(kesobbiek(*a), (QList<double>{2, 0, 0}));
  Ui().torles();
  a->ActMentesExecute();
  EXPECT_TRUE(Ui().szovegek().isEmpty()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(a->result(), QDialog::Accepted);
  EXPECT_EQ(sorok(1), (QStringList{"3/300.00/381.00", "4/400.00/508.00", "1/100.00/127.00"}));
  EXPECT_EQ(sorok(10), QStringList{"2/200.00/254.00"});
  EXPECT_EQ(Ertek(QStringLiteral("select statusz || buildno || round(brutto) || webshopbol || megjegyzes from "
                                 "megrendeles where id=1"))
                .toString(),
            QStringLiteral("K310161Sürgős"));
  // Saved through the issuing frame: the kept order carries the save's token.
  EXPECT_EQ(Ertek(QStringLiteral("select count(*) from megrendeles where id=1 and mentesazonosito is not null")).toInt(), 1);
  EXPECT_EQ(Ertek(QStringLiteral("select coalesce(statusz,'-') || buildno || round(brutto) || coalesce(webshopbol,0) || "
                                 "coalesce(szamlakeszult,'-') || megjegyzes from megrendeles where id=10"))
                .toString(),
            QStringLiteral("-02540SZ/1Ez a megrendelés a(z) 1. sorszámú megrendelésből kivált részteljesítés!\rSürgős"));
  TSzamlaKiallitAllapot szamla;
  szamla.ForrasTipus = QStringLiteral("MEGRENDELES");
  szamla.ForrasID = 10;
  szamla.ForrasBuildNo = ForrasBuildNo(QStringLiteral("MEGRENDELES"), {10});
  TSzamlaFokusz fokusz;
  const TMentesProba proba = KiallitasMentesProba(*SzamlaMentesFajta(szamla, false, false, fokusz));
  EXPECT_EQ(proba.ID, 0);
  EXPECT_EQ(proba.Uzenet.toStdString(), "A számla nem menthető, mert a forrásul szolgáló megrendelés alapján időközben "
                                        "már számla készült: 10 (SZ/1)");
}

// An order a delivery note was made of: the order split off it stays held
// by that note, and an invoice of it is refused naming the note.
TEST_F(Felosztas, TheSplitOffPartOfADeliveredOrderStaysHeldByItsNote) {
  TaroltMegrendeles(1, {}, {{1, 5}});
  Sor(QStringLiteral("szallitolevel"), {{"bizonylatszam", "SZL/1"}, {"kelt", QDate::currentDate()}});
  Sor(QStringLiteral("bizonylatkapcsolat"), {{"tipus", "F"}, {"fejtipus", "Z"}, {"celtipus", "M"}, {"celid", 1},
                                             {"fejid", Ertek(QStringLiteral("select id from szallitolevel"))}});
  auto a = nyitas(1);
  kesobb(*a, {2});
  Ui().torles();
  a->ActMentesExecute();
  ASSERT_EQ(a->result(), QDialog::Accepted) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  TSzamlaKiallitAllapot szamla;
  szamla.ForrasTipus = QStringLiteral("MEGRENDELES");
  szamla.ForrasID = Ertek(QStringLiteral("select max(id) from megrendeles")).toInt();
  szamla.ForrasBuildNo = ForrasBuildNo(QStringLiteral("MEGRENDELES"), {szamla.ForrasID});
  TSzamlaFokusz fokusz;
  const TMentesProba proba = KiallitasMentesProba(*SzamlaMentesFajta(szamla, false, false, fokusz));
  EXPECT_EQ(proba.ID, 0);
  EXPECT_EQ(proba.Uzenet, QStringLiteral("A számla nem menthető, mert a forrásul szolgáló megrendelés alapján "
                                         "időközben már bizonylat készült: %1 (szállítólevél SZL/1)")
                              .arg(szamla.ForrasID));
}

// The entered quantities: none, all, out of range for a sale or a return
// line, rounded to the quantity decimals before the checks; a line whose
// whole quantity goes leaves the kept order.
TEST_F(Felosztas, EnteredQuantitiesAreChecked) {
  TaroltMegrendeles(1, {}, {{1, 5}, {2, -3}});
  struct Eset {
    const char* nev;
    QList<double> kesobb;
    int tizedes;
    QString uzenet;
  };
  const QString nagyobb = QStringLiteral("A megadott mennyiség nem lehet nagyobb a rendelt mennyiségnél!");
  const Eset esetek[] = {
      {"none", {0, 0}, 2, QStringLiteral("Kérem, töltse ki legalább 1 sornál a \"Későbbi teljesítés\" oszlopot!")},
      {"rounded to none", {0.4, 0}, 0, QStringLiteral("Kérem, töltse ki legalább 1 sornál a \"Későbbi teljesítés\" oszlopot!")},
      {"all", {5, -3}, 2, QStringLiteral("A részteljesítéshez legalább 1 mennyiséget meg kell hagynia az eredeti rendelésen!")},
      {"negative on a sale", {-1, 0}, 2, QStringLiteral("Ennél a tételnél a megadott mennyiség nem lehet negatív szám!")},
      {"above the ordered", {6, 0}, 2, nagyobb},
      {"positive on a return", {0, 1}, 2, QStringLiteral("Ennél a tételnél a megadott mennyiség nem lehet pozitív szám!")},
      {"beyond a return", {0, -4}, 2, nagyobb},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    Foablak().MennyisegTizedes = e.tizedes;
    auto a = nyitas(1);
    kesobb(*a, e.kesobb);
    Ui().torles();
    a->ActMentesExecute();
    EXPECT_EQ(Ui().szovegek(), QStringList{e.uzenet});
    EXPECT_NE(a->result(), QDialog::Accepted);
    a->reject();
  }
  Foablak().MennyisegTizedes = 2;
  auto a = nyitas(1);
  kesobb(*a, {5, -1});
  Ui().torles();
  a->ActMentesExecute();
  EXPECT_EQ(a->result(), QDialog::Accepted);
  EXPECT_EQ(sorok(1), QStringList{"-2/-200.00/-254.00"});
  EXPECT_EQ(sorok(2), (QStringList{"5/500.00/635.00", "-1/-100.00/-127.00"}));
  EXPECT_TRUE(Ui().szovegek().isEmpty());
}

// Another workstation deleted or changed the order, or deleted a product of
// its lines, after it was loaded: nothing is written. A one-line order cannot give its whole quantity. A
// supplier order splits into a new supplier order.
TEST_F(Felosztas, AnotherWorkstationAndSupplierOrders) {
  for (const auto& [masik, uzenet] :
       {std::pair{"delete from megrendeles where id=1",
                  "Ezt a megrendelést egy másik felhasználó kitörölte, így a mentés nem lehetséges!"},
        std::pair{"update megrendeles set buildno=buildno+1 where id=1",
                  "Ezt a megrendelést egy másik felhasználó módosította, így a mentés nem lehetséges!"},
        std::pair{"delete from termek where id=2",
                  "A mentés nem lehetséges, mert a megrendelést érintő adatokat (pl. raktár, termék, áfakulcs) egy "
                  "másik felhasználó kitörölte!"}}) {
    SCOPED_TRACE(masik);
    Urites({QStringLiteral("megrendeles"), QStringLiteral("megrendelestetel")});
    TaroltMegrendeles(1, {}, {{1, 5}, {2, 1}});
    auto a = nyitas(1);
    kesobb(*a, {2, 0});
    Sql(MainConnection, QString::fromLatin1(masik));
    Ui().torles();
    a->ActMentesExecute();
    EXPECT_EQ(Ui().szovegek(), QStringList{QString::fromUtf8(uzenet)});
    EXPECT_EQ(Ertek(QStringLiteral("select count(*) from megrendeles where id<>1")).toInt(), 0);
  }
  TaroltMegrendeles(3, {}, {{1, 2}});
  auto egy = nyitas(3);
  kesobb(*egy, {2});
  Ui().torles();
  egy->ActMentesExecute();
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A részteljesítéshez legalább 1 mennyiséget meg kell hagynia az "
                                                        "eredeti rendelésen!")});

  Sor(QStringLiteral("szmegrendeles"), {{"id", 4}, {"ugyfelid", 2}, {"fizmodkod", 1}, {"kelt", QDate::currentDate()},
                                        {"devizanem", "HUF"}, {"tizedesbeallitasok", "2000"},
                                        {"feladva", QDate::currentDate()}});
  Sor(QStringLiteral("szmegrendelestetel"), {{"fejid", 4}, {"raktarid", 1}, {"termekid", 1}, {"termeknev", "Alma"},
                                             {"mee", "db"}, {"mennyiseg", 10}, {"egysegarnetto", 100},
                                             {"netto", 1000}, {"afa", 270}, {"brutto", 1270}, {"afakod", 1}});
  auto sz = nyitas(4, QStringLiteral("SZ"));
  EXPECT_EQ(sz->windowTitle(), QStringLiteral("Szállítói megrendelés részteljesítése"));
  EXPECT_EQ(sz->NevLabel->text(), QStringLiteral("Másik Bt"));
  EXPECT_EQ(kesobbiek(*sz), QList<double>{0});
  kesobb(*sz, {4});
  Ui().torles();
  sz->ActMentesExecute();
  EXPECT_EQ(sz->result(), QDialog::Accepted);
  EXPECT_EQ(sorok(4, QStringLiteral("sz")), QStringList{"6/600.00/762.00"});
  EXPECT_EQ(sorok(5, QStringLiteral("sz")), QStringList{"4/400.00/508.00"});
  EXPECT_EQ(Ertek(QStringLiteral("select (feladva is null)::text || '/' || (select (feladva is null)::text from "
                                 "szmegrendeles where id=4) from szmegrendeles where id=5"))
                .toString(),
            QStringLiteral("true/false"));
}
