/*
 * Exercises the serial number and LOT check on a document's working lines, and the two lists that
 * offer what is on hand. Stored movements supply the stock, while the lines under check go into a
 * separate working table, so a test first sets the stock, then the setting, then adds lines and
 * runs the check. The check answers with the id of the refused line, or 0 when it accepts them.
 * Messages and questions are read back from the Ui() recorder, which keeps them until it is
 * cleared between checks.
 */
#include "common/gyariszam.h"

#include "common/beallitasok.h"
#include "common/szamok.h"
#include "tests/keszlet/keszletteszt.h"

namespace {

// Shared by the table's creation, the lines added to it, the raw SQL and the check itself, so they
// must keep using this one name.
const QString kMunka = QStringLiteral("tempszallitoleveltetel");

class Gyariszam : public KeszletTeszt {
 protected:
  void SetUp() override {
    KeszletTeszt::SetUp();
    a = Raktar(QStringLiteral("A"));
    b = Raktar(QStringLiteral("B"));
    sorszamos = Termek({.nev = QStringLiteral("Telefon"), .gyariszamos = true});
    lotos = Termek({.nev = QStringLiteral("Festék"), .lotkezeles = true});
    MunkaTabla(kMunka);
  }
  // Adds a line of type Z through the same helper that stores the stock; tabla is what sends it to
  // the working table instead. The returned id is what the check is expected to report.
  int Sor(int termek, int raktar, double valtozas, const QString& gyariszam, const QString& lot = QString()) {
    return Mozgas({.tipus = "Z",
                   .raktar = raktar,
                   .termek = termek,
                   .valtozas = valtozas,
                   .gyariszam = gyariszam,
                   .lot = lot,
                   .tabla = kMunka});
  }
  // Runs the check with the working table shown through a dataset; returns
  // the refused id and checks that the dataset stands on it.
  int Ellenorzes(bool lot, int fejId = 0) {
    // Descending order puts the cursor on the newest line at first. When an older line is refused,
    // the id comparison below holds only if the check has moved the dataset to it.
    Lekerdezes tetelek(MainConnection);
    tetelek.Open(QStringLiteral("select * from ") + kMunka + QStringLiteral(" order by id desc"));
    const int id = GyariszamLOTEllenorzes(kMunka, &tetelek, QString(), QStringLiteral("Z"), fejId, lot);
    // An id of 0 means nothing was refused, so there is no row to compare.
    if (id != 0)
      EXPECT_EQ(tetelek.AsInteger(QStringLiteral("ID")), id);
    return id;
  }
  // The zeros are placeholders: SetUp fills in real ids for each test, as the framework builds a
  // new fixture every time.
  int a = 0, b = 0, sorszamos = 0, lotos = 0;
};

TEST_F(Gyariszam, SerialOnHandIsRefusedOnReceiptAndMissingOnIssue) {
  BeallitasIr(QStringLiteral("Gyári szám kezelése"), QStringLiteral("KOTELEZO_ELL"));
  Mozgas({.raktar = b, .termek = sorszamos, .valtozas = 1, .gyariszam = "X1"});
  // One movement of 2 carries two serials, separated by a line break.
  Mozgas({.raktar = a, .termek = sorszamos, .valtozas = 2, .gyariszam = "X2\r\nX3"});

  // X1 is on hand in warehouse B: a receipt into A may not bring it again.
  const int bevet = Sor(sorszamos, a, 1, QStringLiteral("x1 "));
  // The typed "x1 " matches the stored X1, so case and trailing space do not count. The message
  // shows the trimmed text in the case it was typed.
  EXPECT_EQ(Ellenorzes(false), bevet);
  EXPECT_EQ(Ui().szovegek(), QStringList({QStringLiteral("Jelenleg van már ilyen gyári szám a készleten!\r\n(x1)")}));
  EXPECT_EQ(Ui().uzenetek[0].cim, QStringLiteral("Figyelmeztetés"));

  // Two lines issuing the one X2 on hand: the first is refused. The line of
  // several numbers names its first failing one.
  Sql(MainConnection, QStringLiteral("delete from ") + kMunka);
  const int elso = Sor(sorszamos, a, -1, QStringLiteral("X2"));
  Sor(sorszamos, a, -1, QStringLiteral("X2"));
  const int tobb = Sor(sorszamos, a, -2, QStringLiteral("X3\r\nX1"));
  Ui().torles();
  EXPECT_EQ(Ellenorzes(false), elso);
  EXPECT_EQ(Ui().szovegek(),
            QStringList({QStringLiteral("A megadott gyári szám ebben a raktárban nem található!\r\n(X2)")}));
  // Leaves the two-number line alone: X3 is on hand in warehouse A and passes, X1 is on hand in B
  // alone and is the one named.
  Sql(MainConnection, QStringLiteral("delete from ") + kMunka + QStringLiteral(" where id<>%1").arg(tobb));
  Ui().torles();
  EXPECT_EQ(Ellenorzes(false), tobb);
  EXPECT_EQ(Ui().szovegek(),
            QStringList({QStringLiteral("A megadott gyári szám ebben a raktárban nem található!\r\n(X1)")}));
}

TEST_F(Gyariszam, EditedDocumentKeepsItsOwnSerials) {
  BeallitasIr(QStringLiteral("Gyári szám kezelése"), QStringLiteral("KOTELEZO_ELL"));
  Mozgas({.raktar = a, .termek = sorszamos, .valtozas = 1, .gyariszam = "X2"});
  Mozgas({.tipus = "Z", .fejId = 7, .raktar = a, .termek = sorszamos, .valtozas = -1, .gyariszam = "X2"});
  const int sor = Sor(sorszamos, a, -1, QStringLiteral("X2"));
  // Stock of X2 is 1 - 1 = 0, but passing document 7 leaves out its own stored issue, so 1 is
  // available to the edited line. With document id 0 the stored issue counts and the same line is
  // refused.
  EXPECT_EQ(Ellenorzes(false, 7), 0);
  EXPECT_EQ(Ellenorzes(false, 0), sor);
}

TEST_F(Gyariszam, LotOverdrawnNamesWhatIsAvailable) {
  BeallitasIr(QStringLiteral("LOT kezelése"), QStringLiteral("KOTELEZO_ELL"));
  Mozgas({.raktar = a, .termek = lotos, .valtozas = 3, .lot = "L1"});
  Mozgas({.raktar = a, .termek = lotos, .valtozas = 2, .lot = "l1 "});
  Mozgas({.raktar = b, .termek = lotos, .valtozas = 9, .lot = "L1"});
  Mozgas({.raktar = b, .termek = lotos, .valtozas = 4, .lot = "L2"});
  // Available in warehouse A is 3 + 2 = 5, since "l1 " counts as L1; the 9 in B do not help, so 7
  // is too much.
  const int hetet = Sor(lotos, a, -7, QString(), QStringLiteral("L1"));
  EXPECT_EQ(Ellenorzes(true), hetet);
  EXPECT_EQ(Ui().szovegek(), QStringList({QStringLiteral("A megadott LOT azonosítóból ebben a raktárban összesen ") +
                                          SzamFormazas(5, 2) + QStringLiteral(" db áll rendelkezésre!\r\n(L1)")}));
  // Issuing exactly the 5 on hand is accepted: the limit is inclusive.
  Sql(MainConnection, QStringLiteral("update ") + kMunka + QStringLiteral(" set keszletvaltozas=-5"));
  EXPECT_EQ(Ellenorzes(true), 0);
  // L2 has stock in B but none in A, which gives the "not found" message rather than an available
  // quantity. The L1 line of 5 still passes.
  const int masikRaktarbol = Sor(lotos, a, -1, QString(), QStringLiteral("L2"));
  Ui().torles();
  EXPECT_EQ(Ellenorzes(true), masikRaktarbol);
  EXPECT_EQ(Ui().szovegek(),
            QStringList({QStringLiteral("A megadott LOT azonosító ebben a raktárban nem található!\r\n(L2)")}));
}

TEST_F(Gyariszam, BlankValueBySetting) {
  // Spaces and a line break without a number count as blank.
  const int sor = Sor(sorszamos, a, -1, QStringLiteral(" \r\n"));
  // An empty valasz means that no question is expected. One stored line is checked again under
  // each setting: accepted silently, accepted or refused by the answer, or refused with a message.
  // Answering No refuses without a further message.
  struct Eset {
    const char* beallitas;
    std::optional<QMessageBox::StandardButton> valasz;
    int eredmeny;
    QStringList uzenetek;
  };
  const QString kerem = QStringLiteral("Kérem, adja meg a termék gyári számát!\r\n(Telefon)");
  for (const Eset& e : {Eset{"OPC", {}, 0, {}}, Eset{"OPC_KERDEZ", QMessageBox::Yes, 0, {}},
                        Eset{"OPC_KERDEZ", QMessageBox::No, sor, {}}, Eset{"KOTELEZO", {}, sor, {kerem}},
                        Eset{"KOTELEZO_ELL", {}, sor, {kerem}}}) {
    // Also has to drop the previous round's question, because the comparison below expects this
    // round's alone.
    Ui().torles();
    if (e.valasz)
      Ui().valaszok.push_back(*e.valasz);
    BeallitasIr(QStringLiteral("Gyári szám kezelése"), QString::fromLatin1(e.beallitas));
    EXPECT_EQ(Ellenorzes(false), e.eredmeny) << e.beallitas;
    EXPECT_EQ(Ui().szovegek(), e.uzenetek) << e.beallitas;
    EXPECT_EQ(Ui().kerdesek, e.valasz ? std::vector<QString>{QStringLiteral(
                                            "Nem adta meg a termék gyári számát!\r\nBiztos benne, hogy folytatja?")}
                                      : std::vector<QString>{})
        << e.beallitas;
  }
}

TEST_F(Gyariszam, LotsOnHandWithExpiryAndTheDocumentsOtherLines) {
  Mozgas({.raktar = a, .termek = lotos, .valtozas = 10, .lot = "A", .szavatossag = QDate(2025, 3, 1)});
  Mozgas({.raktar = a, .termek = lotos, .valtozas = 10, .lot = "A", .szavatossag = QDate(2025, 6, 1)});
  Mozgas({.tipus = "S", .raktar = a, .termek = lotos, .valtozas = -12, .lot = "a "});
  Mozgas({.raktar = a, .termek = lotos, .valtozas = 4, .lot = "B", .szavatossag = QDate(2025, 1, 1)});
  Mozgas({.raktar = b, .termek = lotos, .valtozas = 50, .lot = "C"});
  // The old entry must be gone afterwards: the call replaces the list rather than adding to it.
  QStringList lista{QStringLiteral("régi")};
  ASSERT_TRUE(LOTKeszletLista(lista, QString(), 0, lotos, a, QStringLiteral("S"), QDate(), false, true, true));
  const QString db = QStringLiteral(" db)");
  // A is 10 + 10 - 12 = 8, with "a " counted as A; C is missing because its stock is in the other
  // warehouse.
  EXPECT_EQ(lista, QStringList({QStringLiteral("A (") + SzamFormazas(8, 2) + db,
                                QStringLiteral("B (") + SzamFormazas(4, 2) + db}));
  // The call leaves its rows in templotkeszletcombo, read here over the same connection. The 12
  // issued exceed the 10 of the March receipt, and the expected expiry is the June one.
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select szavatossagido from templotkeszletcombo where lotazonosito='A'"));
  EXPECT_EQ(q.AsDateTime(QStringLiteral("szavatossagido")).date(), QDate(2025, 6, 1));
  q.Close();

  // Without expiry; the document's other lines take from their LOT
  // whatever warehouse they name, its current line does not.
  const int aktualis = Sor(lotos, a, -1, QStringLiteral(""), QStringLiteral("A"));
  Sor(lotos, b, -3, QString(), QStringLiteral(" a"));
  ASSERT_TRUE(LOTKeszletLista(lista, kMunka, aktualis, lotos, a, QStringLiteral("S"), QDate(), false, false, false));
  q.Open(QStringLiteral("select lotazonosito, calckeszlet from templotkeszletcombo order by 1"));
  std::vector<std::pair<QString, double>> sorok;
  for (; !q.Eof(); q.Next())
    sorok.emplace_back(q.AsString(QStringLiteral("lotazonosito")), q.AsFloat(QStringLiteral("calckeszlet")));
  // A is 8 - 3 = 5; had the current line been taken off as well, it would be 4.
  EXPECT_EQ(sorok, (std::vector<std::pair<QString, double>>{{QStringLiteral("A"), 5}, {QStringLiteral("B"), 4}}));

  // For a product without LOT rows the call returns false, empties the list and shows no message.
  EXPECT_FALSE(LOTKeszletLista(lista, QString(), 0, sorszamos, 0, QStringLiteral("S"), QDate(), false, false, false));
  EXPECT_TRUE(lista.isEmpty());
  EXPECT_TRUE(Ui().uzenetek.empty());
}

TEST_F(Gyariszam, SerialsOnHandForAnOutgoingLine) {
  Mozgas({.raktar = a, .termek = sorszamos, .valtozas = 3, .gyariszam = "X1\r\nX2\r\nX3"});
  // Serials separated by a bare line feed and written in lower case still match. X3 is then
  // received again, so it ends at 1 - 1 + 1 = 1 and X2 at 0.
  Mozgas({.tipus = "S", .raktar = a, .termek = sorszamos, .valtozas = -2, .gyariszam = "x3\nX2"});
  Mozgas({.raktar = a, .termek = sorszamos, .valtozas = 1, .gyariszam = "X3"});
  Mozgas({.raktar = b, .termek = sorszamos, .valtozas = 1, .gyariszam = "X9"});
  Mozgas({.raktar = a, .termek = sorszamos, .valtozas = 1, .datum = QDate(2025, 1, 1), .gyariszam = "X5"});
  QStringList lista;
  // The cut-off date leaves out X5, received a day later, and the warehouse leaves out X9.
  GyariszamKeszletLista(lista, sorszamos, a, QStringLiteral("S"), 1, QDate(2024, 12, 31), false);
  EXPECT_EQ(lista, QStringList({QStringLiteral("X1"), QStringLiteral("X3")}));
  // With warehouse 0, no date and the last flag set, even X2 is listed, though its stock is 0. The
  // list is sorted so that the comparison does not depend on the order returned.
  GyariszamKeszletLista(lista, sorszamos, 0, QStringLiteral("Z"), 1, QDate(), true);
  lista.sort();
  EXPECT_EQ(lista, QStringList({QStringLiteral("X1"), QStringLiteral("X2"), QStringLiteral("X3"), QStringLiteral("X5"),
                                QStringLiteral("X9")}));
  // A return brings a new number in: nothing to pick.
  GyariszamKeszletLista(lista, sorszamos, a, QStringLiteral("S"), -1, QDate(), false);
  EXPECT_TRUE(lista.isEmpty());
  // A receipt has nothing to pick from stock either, even with a positive quantity.
  GyariszamKeszletLista(lista, sorszamos, a, QStringLiteral("+"), 1, QDate(), false);
  EXPECT_TRUE(lista.isEmpty());
}

}  // namespace
