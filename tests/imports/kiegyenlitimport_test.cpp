// The bank-statement import: a workbook statement checked, imported and
// imported again; a fixed-position text statement in a single-byte code
// page; hostile statements refused or their rows left out, nothing written;
// the statement reader's code pages, line ends and limits.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QStackedWidget>

#include "finance/kiegyenlitimport.h"
#include "common/szamok.h"
#include "finance/kivonatolvasas.h"
#include "tests/imports/importteszt.h"

// Three unpaid invoices, two in forint and one in euro, are the targets of the statements below.
// Their ids are kept because the expected settlements are written with them. The helpers press
// Next until the check pass has run, and the test itself answers and presses the one after it.
class KiegyenlitImportTeszt : public ImportTeszt {
 protected:
  void SetUp() override {
    ImportTeszt::SetUp();
    // The currencies are replaced so that the decimals are known: 0 for Ft and 2 for EUR. The
    // decimal checks on the amounts and their messages depend on these two values.
    Sql(MainConnection, QStringLiteral("delete from devizanem"));
    Sql(MainConnection, QStringLiteral("insert into devizanem (megnevezes, tizedesveg) values ('Ft', 0), ('EUR', 2)"));
    ft1 = szamla(QStringLiteral("2024/00015"), QStringLiteral("Ft"), 5000);
    ft2 = szamla(QStringLiteral("2024/00016"), QStringLiteral("Ft"), 3000);
    eur = szamla(QStringLiteral("E-2024/7"), QStringLiteral("EUR"), 1000.4);
  }
  // Stores an outgoing invoice whose gross and payable amounts are equal, and returns its id. The
  // issue date, 1 March 2024, is earlier than the dates of the transfers that are booked.
  int szamla(const QString& szam, const QString& deviza, double osszeg) {
    return Beszuras(QStringLiteral("SZAMLA"), {{QStringLiteral("SZAMLASZAM"), szam},
                                               {QStringLiteral("UGYFELID"), 5},
                                               {QStringLiteral("UGYFELNEV"), QStringLiteral("Vevő Kft.")},
                                               {QStringLiteral("DEVIZANEM"), deviza},
                                               {QStringLiteral("TIZEDESBEALLITASOK"), QStringLiteral("2222")},
                                               {QStringLiteral("BRUTTO"), osszeg},
                                               {QStringLiteral("FIZETENDO"), osszeg},
                                               {QStringLiteral("FIZMODKOD"), 2},
                                               {QStringLiteral("KELT"), QDate(2024, 3, 1)}});
  }
  // Step 1 and the spreadsheet page (A date, B remittance, C amount, D
  // currency); Next runs the check pass.
  void tablazat(TKiegyenlitImportForm& w, const QString& fajl, int elso, int utolso) {
    w.show();
    w.FajlNev->setText(fajl);
    w.EditInduloSor->setText(QString::number(elso));
    w.EditZaroSor->setText(QString::number(utolso));
    w.TovabbBtnClick();
    // A failed assertion leaves this helper but not the test that called it, so the test's later
    // expectations still run and may fail as a consequence.
    ASSERT_EQ(w.PageControl1->currentIndex(), 1);
    // With the fixed date off, the date is taken from column A of each row.
    w.CBFixDatum->setChecked(false);
    for (const auto& [mezo, betu] : {std::pair{"Datum", "A"}, std::pair{"Kozlemeny", "B"}, std::pair{"Osszeg", "C"},
                                     std::pair{"Penznem", "D"}})
      w.Oszlop(QString::fromLatin1(mezo))->setCurrentText(QString::fromLatin1(betu));
    // When the check finds nothing, this same click goes on to the save without a question. The
    // two tests with another workstation rely on that: they queue no answer and still find
    // settlements afterwards.
    w.TovabbBtnClick();
  }
  // Step 1 and the text page: date at 1-10 (day-month-year) or by hand,
  // remittance at 12-31, amount at 33-42 or from 33 to the given end; Next
  // runs the check pass.
  void szoveg(TKiegyenlitImportForm& w, const QString& fajl, int elso, int utolso, bool kezi = false,
              int osszegIg = 42) {
    w.show();
    w.FajlNev->setText(fajl);
    w.EditInduloSor->setText(QString::number(elso));
    w.EditZaroSor->setText(QString::number(utolso));
    w.TovabbBtnClick();
    // When kezi is true the hand-set date below, 5 March 2024, applies to the whole statement, and
    // the date positions are left alone. The date field of the lines may then be blank.
    w.CBFixDatumSzoveg->setChecked(kezi);
    w.FixDatumSzoveg->setDate(QDate(2024, 3, 5));
    if (!kezi) {
      w.DatumPozTol->setValue(1);
      w.DatumPozIg->setValue(10);
    }
    // Positions count from 1 and include both ends: 12 to 31 is a field of 20 characters, 33 to 42
    // one of 10. An amount may end before its last position, as 3000,00 does in the fixed-position
    // test.
    w.KozlemenyPozTol->setValue(12);
    w.KozlemenyPozIg->setValue(31);
    w.OsszegPozTol->setValue(33);
    w.OsszegPozIg->setValue(osszegIg);
    w.DatumFormatum->setCurrentText(QStringLiteral("NN-HH-ÉÉÉÉ"));
    w.TovabbBtnClick();
  }
  // Ordered by id, so the expected lists follow the order in which the settlements were booked.
  QStringList mozgasok() {
    return Sorok(QStringLiteral("select szamlaid, datum::date, osszeg1::float8, devizanem, bizonylatszam, pvagyb, sorszam, "
                                "szoveg from penzmozgasok order by id"));
  }
  int ft1 = 0, ft2 = 0, eur = 0;
};

// Row 1 is the header, so the import runs from row 2 to row 7. Rows 2 and 6 are good: HUF is
// accepted for a Ft invoice, and eur in small letters for EUR. Row 7 repeats row 2. Row 5 has two
// errors but a single "left out" line, and its 2024/0001 is not taken for 2024/00015, although
// that number starts with it.
TEST_F(KiegyenlitImportTeszt, StatementSettlesInvoicesOnceOnly) {
  const QString fajl = Munkafuzet(
      {{QStringLiteral("Dátum"), QStringLiteral("Közlemény"), QStringLiteral("Összeg"), QStringLiteral("Pénznem")},
       {QDate(2024, 3, 5), QStringLiteral("SZLA 2024/00015 befizetés 12345"), 5000, QStringLiteral("HUF")},
       {QDate(2024, 3, 5), QStringLiteral("2024/00016"), 3000, QStringLiteral("EUR")},
       {QDate(2024, 3, 6), QStringLiteral("nincs szám"), 100, QStringLiteral("HUF")},
       {QDate(1979, 12, 31), QStringLiteral("2024/0001"), 100, QStringLiteral("Ft")},
       {QDate(2024, 3, 7), QStringLiteral("E-2024/7"), 1000.4, QStringLiteral("eur")},
       {QDate(2024, 3, 5), QStringLiteral("SZLA 2024/00015 befizetés 12345"), 5000, QStringLiteral("HUF")}});
  const QStringList hibak{QStringLiteral("Hibás cella (D3): számla pénznemétől eltérő kiegyenlítés!"),
                          QStringLiteral("A táblázat 3. sora hiba miatt kihagyva!"),
                          QStringLiteral("Hibás cella (B4): hiányzó/érvénytelen bizonylatszám!"),
                          QStringLiteral("A táblázat 4. sora hiba miatt kihagyva!"),
                          QStringLiteral("Hibás cella (A5): hiányzó/érvénytelen dátum!"),
                          QStringLiteral("Hibás cella (B5): azonosíthatatlan bizonylatszám!"),
                          QStringLiteral("A táblázat 5. sora hiba miatt kihagyva!")};
  {
    TKiegyenlitImportForm w;
    tablazat(w, fajl, 2, 7);
    EXPECT_EQ(w.PageControl1->currentIndex(), 2);
    EXPECT_EQ(Naplo(w), hibak) << "the same transfer twice is no finding of the check";
    EXPECT_TRUE(mozgasok().isEmpty());
    // Forgets the messages recorded so far, so that the last one read below comes from the save.
    Ui().torles();
    Ui().valaszok.push_back(QMessageBox::Yes);
    w.TovabbBtnClick();
    // The repeated transfer is found at the save, not at the check, and its two lines come after
    // the findings already in the log.
    const QStringList duplikacio{QStringLiteral("Figyelmeztetés (7.sor): dupla beemelés veszélye miatt kihagyva!"),
                                 QStringLiteral("A táblázat 7. sora hiba miatt kihagyva!")};
    EXPECT_EQ(Naplo(w), hibak + duplikacio);
    EXPECT_EQ(Ui().szovegek().last(),
              QStringLiteral("A kiegyenlítések beemelése befejeződött, de egyes sorokat nem sikerült beemelni!"));
    // No message may come up while a transaction is open, since a window waiting for the user
    // would keep the invoices locked.
    EXPECT_EQ(Ui().tranzakciobanMutatott, 0);
    EXPECT_TRUE(w.Importalva);
  }
  // The settlement carries the invoice's own currency name: HUF in the sheet is stored as Ft, and
  // eur as EUR. The document number is the invoice number alone, without the other words of the
  // remittance.
  const QStringList mentett{
      QStringLiteral("%1|2024-03-05|5000|Ft|2024/00015|B|1|kimenő számla kiegyenlítése").arg(ft1),
      QStringLiteral("%1|2024-03-07|1000.4|EUR|E-2024/7|B|1|kimenő számla kiegyenlítése").arg(eur)};
  EXPECT_EQ(mozgasok(), mentett);
  // The paid amount of the invoices must follow the settlements. The second forint invoice is
  // missing from this list because its only row was refused for its currency.
  EXPECT_EQ(Sorok(QStringLiteral("select id, kiegyenlitve::float8 from szamla where kiegyenlitve<>0 order by id")),
            (QStringList{QStringLiteral("%1|5000").arg(ft1), QStringLiteral("%1|1000.4").arg(eur)}));

  // Again: every good row is a possible duplicate, nothing is saved.
  TKiegyenlitImportForm w;
  tablazat(w, fajl, 2, 7);
  Ui().torles();
  Ui().valaszok.push_back(QMessageBox::Yes);
  w.TovabbBtnClick();
  // The log also holds the findings of the first run, so just the two new warnings are looked for.
  // Rows 2 and 6 were booked by the first import and are now refused by it.
  EXPECT_TRUE(Naplo(w).contains(QStringLiteral("Figyelmeztetés (2.sor): dupla beemelés veszélye miatt kihagyva!")));
  EXPECT_TRUE(Naplo(w).contains(QStringLiteral("Figyelmeztetés (6.sor): dupla beemelés veszélye miatt kihagyva!")));
  EXPECT_EQ(Ui().szovegek().last(), QStringLiteral("A kiegyenlítések beemelése a jelzett hibák miatt nem sikerült!"));
  // The flag tells whether a row was booked: true above, where two of the six went in, and false
  // here, where none did. The closing message differs in the same way.
  EXPECT_FALSE(w.Importalva);
  EXPECT_EQ(mozgasok(), mentett);
}

// One statement imported on two workstations at once: the second one's
// saving transaction waits for the first one's invoices, finds their new
// settlements under the locks and books each transfer once; the transfer
// only it has is booked, and the log is written after its transaction.
TEST_F(KiegyenlitImportTeszt, TwoWorkstationsBookEachTransferOnce) {
  // Row 3 pays 1000 of an invoice of 3000, so a part payment is recognised as a duplicate too.
  const QString fajl = Munkafuzet(
      {{QStringLiteral("Dátum"), QStringLiteral("Közlemény"), QStringLiteral("Összeg"), QStringLiteral("Pénznem")},
       {QDate(2024, 3, 5), QStringLiteral("2024/00015"), 5000, QStringLiteral("HUF")},
       {QDate(2024, 3, 5), QStringLiteral("2024/00016"), 1000, QStringLiteral("HUF")},
       {QDate(2024, 3, 7), QStringLiteral("E-2024/7"), 1000.4, QStringLiteral("EUR")}});
  TKiegyenlitImportForm w;
  // The first function works on the other workstation's connection, the second drives the wizard.
  // The result has to be true: without a real wait the wizard would not have met the other's
  // locks, and the rest would prove nothing about them.
  const bool vart = MasikTartjaAmigVar(
      [&](const QString& kapcsolat) {
        QHash<int, TKivonatKihagyas> kihagyottak;
        // The same invoice, date and amount as rows 2 and 3 of the sheet, saved through the save
        // function directly, without a wizard. The euro transfer is left out here so that one row
        // remains for the wizard to book.
        EXPECT_TRUE(KivonatKiegyenlitesekMentese(kapcsolat,
                                                 {{{ft1, QDate(2024, 3, 5), 5000}, 0, QStringLiteral("Ft")},
                                                  {{ft2, QDate(2024, 3, 5), 1000}, 0, QStringLiteral("Ft")}},
                                                 kihagyottak));
      },
      [&] { tablazat(w, fajl, 2, 4); });
  EXPECT_TRUE(vart);
  // The check had nothing to report, because the other workstation's settlements were not yet
  // visible to it. Both warnings therefore come from the save.
  EXPECT_EQ(Naplo(w), (QStringList{QStringLiteral("Figyelmeztetés (2.sor): dupla beemelés veszélye miatt kihagyva!"),
                                   QStringLiteral("A táblázat 2. sora hiba miatt kihagyva!"),
                                   QStringLiteral("Figyelmeztetés (3.sor): dupla beemelés veszélye miatt kihagyva!"),
                                   QStringLiteral("A táblázat 3. sora hiba miatt kihagyva!")}));
  EXPECT_EQ(Ui().szovegek().last(),
            QStringLiteral("A kiegyenlítések beemelése befejeződött, de egyes sorokat nem sikerült beemelni!"));
  EXPECT_EQ(Ui().tranzakciobanMutatott, 0);
  EXPECT_TRUE(w.Importalva);
  // Three settlements and not five: two from the other workstation and the euro one from the
  // wizard.
  EXPECT_EQ(Sorok(QStringLiteral("select szamlaid, datum::date, osszeg1::float8 from penzmozgasok order by szamlaid")),
            (QStringList{QStringLiteral("%1|2024-03-05|5000").arg(ft1), QStringLiteral("%1|2024-03-05|1000").arg(ft2),
                         QStringLiteral("%1|2024-03-07|1000.4").arg(eur)}));
  // The paid amounts show the same: 5000 and 1000, where a double booking would give 10000 and
  // 2000.
  EXPECT_EQ(Sorok(QStringLiteral("select id, kiegyenlitve::float8 from szamla order by id")),
            (QStringList{QStringLiteral("%1|5000").arg(ft1), QStringLiteral("%1|1000").arg(ft2),
                         QStringLiteral("%1|1000.4").arg(eur)}));
}

// An invoice deleted, and one turned from forint into euro, by another
// workstation after the statement was checked: the save finds them under
// the locks, logs both rows as not booked and books only the third; the
// wizard stays on its log and says so.
TEST_F(KiegyenlitImportTeszt, InvoicesChangedBeforeTheSaveAreNotBooked) {
  const QString fajl = Munkafuzet(
      {{QStringLiteral("Dátum"), QStringLiteral("Közlemény"), QStringLiteral("Összeg"), QStringLiteral("Pénznem")},
       {QDate(2024, 3, 5), QStringLiteral("2024/00015"), 3000, QStringLiteral("HUF")},
       {QDate(2024, 3, 5), QStringLiteral("2024/00016"), 1000, QStringLiteral("HUF")},
       {QDate(2024, 3, 7), QStringLiteral("E-2024/7"), 1000.4, QStringLiteral("EUR")}});
  TKiegyenlitImportForm w;
  // The other workstation changes the invoices themselves here, not their settlements. The wizard
  // has already matched rows 2 and 3 to these ids when it gets to the save, so a save that trusted
  // the check would book them.
  const bool vart = MasikTartjaAmigVar(
      [&](const QString& kapcsolat) {
        Lekerdezes q(kapcsolat);
        q.ExecSQL(QStringLiteral("update szamla set devizanem='EUR' where id=?"), {ft1});
        q.ExecSQL(QStringLiteral("delete from szamla where id=?"), {ft2});
      },
      [&] { tablazat(w, fajl, 2, 4); });
  EXPECT_TRUE(vart);
  // The save reports in the words of the check and with the cell of the sheet: D2 for the currency
  // that no longer agrees, B3 for the number that no longer exists.
  EXPECT_EQ(Naplo(w), (QStringList{QStringLiteral("Hibás cella (D2): számla pénznemétől eltérő kiegyenlítés!"),
                                   QStringLiteral("A táblázat 2. sora hiba miatt kihagyva!"),
                                   QStringLiteral("Hibás cella (B3): azonosíthatatlan bizonylatszám!"),
                                   QStringLiteral("A táblázat 3. sora hiba miatt kihagyva!")}));
  EXPECT_EQ(Ui().szovegek().last(),
            QStringLiteral("A kiegyenlítések beemelése befejeződött, de egyes sorokat nem sikerült beemelni!"));
  // The wizard stays on the log page although a row was booked, so that the user can read which
  // ones were not.
  EXPECT_EQ(w.PageControl1->currentIndex(), 2);
  EXPECT_TRUE(w.Importalva);
  EXPECT_EQ(Sorok(QStringLiteral("select szamlaid, devizanem, osszeg1::float8 from penzmozgasok")),
            (QStringList{QStringLiteral("%1|EUR|1000.4").arg(eur)}));
  // The deleted invoice has no row here, and the one turned into euro keeps a paid amount of 0.
  EXPECT_EQ(Sorok(QStringLiteral("select id, kiegyenlitve::float8 from szamla order by id")),
            (QStringList{QStringLiteral("%1|0").arg(ft1), QStringLiteral("%1|1000.4").arg(eur)}));
}

// A Windows-1250 statement of fixed positions: day-month-year dates, a line
// with a tab, a missing last line; a first row past the end reads nothing.
TEST_F(KiegyenlitImportTeszt, FixedPositionTextStatement) {
  const QByteArray sorok = "Bank kivonat \xE1ll\xE1s\r\n"
                           "05-03-2024 2024/00016 \xE1tutal\xE1s   3000,00\r\n"
                           "05-03-2024\t2024/00015 hib\xE1s     100\r\n";
  const QString fajl = Fajl(QStringLiteral("kivonat.txt"), sorok);
  {
    TKiegyenlitImportForm w;
    szoveg(w, fajl, 2, 4);
    EXPECT_EQ(Naplo(w), (QStringList{QStringLiteral("Érvénytelen pozicionálás (3.sor): a sor nem tartalmazhat Tab (#9) "
                                                    "jelet!"),
                                     QStringLiteral("A fájl 3. sora hiba miatt kihagyva!"),
                                     QStringLiteral("A fájl 4. sora hiba miatt kihagyva!")}));
    Ui().valaszok.push_back(QMessageBox::Yes);
    w.TovabbBtnClick();
  }
  EXPECT_EQ(Sorok(QStringLiteral("select szamlaid, datum::date, osszeg1::float8 from penzmozgasok")),
            QStringList{QStringLiteral("%1|2024-03-05|3000").arg(ft2)});
  TKiegyenlitImportForm w;
  szoveg(w, fajl, 5, 6);
  EXPECT_EQ(Naplo(w), QStringList{QStringLiteral("Hibás kezdő sor megadás (5.sor): nem létező sor!")});
}

// A statement past the limits of every outside file (a NUL in a word, an
// over-long line, too many lines, too many bytes) is refused as a whole with the limit named: nothing is written and no
// exception leaves the wizard.
TEST_F(KiegyenlitImportTeszt, StatementPastTheLimitsIsRefused) {
  // A good line opens each of the files below, so an empty table at the end also shows that the
  // lines before the error are not booked.
  const QByteArray jo = "05-03-2024 2024/00016 \xE1tutal\xE1s   3000,00\r\n";
  const QString sorHossz = SzamFormazas(double(KivonatKorlat::SorHossz), 0);
  // The NUL case gives its length, 38, because the literal would otherwise end at the NUL. The
  // literal is split after \0, since the digits that follow would be read as part of the escape.
  // The last two cases ask for fewer lines than the file has: the limits hold for the whole file,
  // not for the chosen rows. In the size case the second line is over-long as well, and the size
  // is what gets reported.
  const struct {
    const char* nev;
    QByteArray tartalom;
    int utolso;
    QString uzenet;
  } esetek[] = {
      {"nul", jo + QByteArray("05-03-2024 2024/00\0" "015 x        5000\r\n", 38), 2,
       QStringLiteral("A(z) „kivonat.txt” fájl 2. sora nem megengedett vezérlőkaraktert (NUL) tartalmaz!")},
      {"sorhossz", jo + QByteArray(KivonatKorlat::SorHossz + 1, 'x'), 2,
       QStringLiteral("A(z) „kivonat.txt” fájl 2. sora túl hosszú (legfeljebb ") + sorHossz +
           QStringLiteral(" karakter)!")},
      {"sorok", jo.repeated(KivonatKorlat::Sorok + 1), 2,
       QStringLiteral("A(z) „kivonat.txt” fájl túl sok sort tartalmaz (legfeljebb ") +
           SzamFormazas(double(KivonatKorlat::Sorok), 0) + QStringLiteral(")!")},
      {"meret", jo + QByteArray(KivonatKorlat::Bajtok, ' '), 1,
       QStringLiteral("A(z) „kivonat.txt” fájl túl nagy (legfeljebb 16 MB)!")},
  };
  for (const auto& e : esetek) {
    // Clears the messages of the previous case, as the comparison below expects exactly one. The
    // file is written again under the same name, which the messages quote.
    Ui().torles();
    TKiegyenlitImportForm w;
    szoveg(w, Fajl(QStringLiteral("kivonat.txt"), e.tartalom), 1, e.utolso);
    EXPECT_EQ(Ui().szovegek(), QStringList{e.uzenet}) << e.nev;
    EXPECT_TRUE(Naplo(w).isEmpty()) << e.nev;
    EXPECT_FALSE(w.Importalva) << e.nev;
  }
  EXPECT_TRUE(mozgasok().isEmpty());
}

// Amounts that are no transfer (too large, infinite or not a number, below
// zero, in a form the statement does not define, of more decimals than the
// invoice's currency has) leave their rows out with the reason and are
// never rounded into another amount; the good rows are booked.
TEST_F(KiegyenlitImportTeszt, HostileAmountsLeaveTheirRowsOut) {
  const QString tulNagy = QStringLiteral("túl nagy összeg!");
  const QString ervenytelen = QStringLiteral("hiányzó/érvénytelen összeg!");
  const QString forintTizedes =
      QStringLiteral("az összeg több tizedesjegyet tartalmaz, mint a számla pénzneme (legfeljebb 0 tizedesjegy)!");
  // The size is judged before the decimals: 100000000000,01 is too large, not too precise. A lone
  // point is a decimal sign, so 1.234 has three decimals and is not 1234. A space may separate
  // thousands, as in 1 000,40. An exponent is refused as a form, so 1e16 is invalid, while the
  // same number written out in digits is too large.
  const struct {
    const char* szamla;
    QString osszeg, ok;  // no reason: booked
  } sorok[] = {
      {"2024/00016", QStringLiteral("3000,00"), QString()},
      {"2024/00016", QStringLiteral("10000000000000000"), tulNagy},
      {"2024/00016", QStringLiteral("1e16"), ervenytelen},
      {"2024/00016", QStringLiteral("inf"), ervenytelen},
      {"2024/00016", QStringLiteral("-inf"), ervenytelen},
      {"2024/00016", QStringLiteral("NaN"), ervenytelen},
      {"2024/00016", QStringLiteral("1") + QString(400, QLatin1Char('0')), ervenytelen},
      {"2024/00016", QStringLiteral("1e400"), ervenytelen},
      {"2024/00016", QStringLiteral("-5"), QStringLiteral("az összeg nem lehet mínusz érték!")},
      {"2024/00016", QStringLiteral("0,001"), forintTizedes},
      {"2024/00016", QStringLiteral("100000000000,01"), tulNagy},
      {"2024/00016", QStringLiteral("0,40"), forintTizedes},
      {"2024/00016", QStringLiteral("1.234"), forintTizedes},
      {"2024/00016", QStringLiteral("1.234.567"), ervenytelen},
      {"2024/00016", QStringLiteral("1,234.50"), ervenytelen},
      {"2024/00016", QStringLiteral("12-34"), ervenytelen},
      {"E-2024/7", QStringLiteral("1 000,405"), QStringLiteral("az összeg több tizedesjegyet tartalmaz, mint a számla "
                                                                 "pénzneme (legfeljebb 2 tizedesjegy)!")},
      {"E-2024/7", QStringLiteral("1 000,40"), QString()},
  };
  QByteArray tartalom;
  QStringList naplo;
  for (qsizetype i = 0; i < qsizetype(std::size(sorok)); ++i) {
    // Eleven blanks fill the date field and the gap after it, and the number padded to 21
    // characters ends at 32, so the amount starts at 33.
    tartalom += ("           " + QString::fromLatin1(sorok[i].szamla).leftJustified(21) + sorok[i].osszeg).toUtf8() +
                "\r\n";
    // A refused amount gives two log lines: the second entry (i = 1) gives "Hibás adat (2.sor):
    // túl nagy összeg!" and then the "left out" line of row 2. The entries without a reason, the
    // first and the last, add nothing.
    if (!sorok[i].ok.isEmpty())
      naplo << QStringLiteral("Hibás adat (%1.sor): ").arg(i + 1) + sorok[i].ok
            << QStringLiteral("A fájl %1. sora hiba miatt kihagyva!").arg(i + 1);
  }
  const QString fajl = Fajl(QStringLiteral("osszegek.txt"), tartalom);
  TKiegyenlitImportForm w;
  // The date is set by hand because the lines have none. The amount field reaches to 500 because
  // the longest amount, a 1 with 400 zeros, takes positions 33 to 433.
  szoveg(w, fajl, 1, int(std::size(sorok)), true, 500);
  EXPECT_EQ(Naplo(w), naplo);
  Ui().valaszok.push_back(QMessageBox::Yes);
  w.TovabbBtnClick();
  EXPECT_EQ(Ui().tranzakciobanMutatott, 0);
  // The save adds nothing to the log: the check had already found all the bad amounts.
  EXPECT_EQ(Naplo(w), naplo);
  EXPECT_EQ(Ui().szovegek().last(),
            QStringLiteral("A kiegyenlítések beemelése befejeződött, de egyes sorokat nem sikerült beemelni!"));
  EXPECT_EQ(Sorok(QStringLiteral("select szamlaid, datum::date, osszeg1::float8 from penzmozgasok order by id")),
            (QStringList{QStringLiteral("%1|2024-03-05|3000").arg(ft2), QStringLiteral("%1|2024-03-05|1000.4").arg(eur)}));
}

// A statement of thousands of lines, whose words are matched in one pass
// over the invoices, decides each line as a statement of a few: the same
// transfer twice, a number that differs only in case, an unknown number,
// another currency's invoice paid in its own.
TEST_F(KiegyenlitImportTeszt, LongStatementDecidesItsLinesAsAShortOne) {
  // Copies of a forint invoice of 100 under their own numbers.
  Sql(MainConnection, QStringLiteral("update szamla set brutto = 100, fizetendo = 100 where id = %1").arg(ft2));
  // The column list is read from the database, so a copy takes over the other columns whatever
  // they are. The id is left to the database, and the number and serial are made from g: T-00001
  // with 1001 up to T-05001 with 6001. The copies must come after the update above to have the
  // amount 100. The %s marks belong to the SQL format call; arg fills in just %2.
  Sql(MainConnection,
      QStringLiteral("do $$ declare o text; begin select string_agg(column_name, ',') into o from "
                     "information_schema.columns where table_name = 'szamla' and column_name not in ('id', 'szamlaszam', "
                     "'szamlasorszam'); execute format('insert into szamla (szamlaszam, szamlasorszam, %s) select "
                     "''T-'' || lpad(g::text, 5, ''0''), 1000 + g, %s from szamla, generate_series(1, 5001) g "
                     "where szamla.id = %2', o, o); end $$")
          .arg(ft2));
  // Date at 1-10, remittance at 12-31, amount at 33-42.
  const auto sor = [](const char* datum, const QByteArray& szo, const char* osszeg) {
    // The remittance is padded to 20 characters, which puts the amount at position 33.
    return QByteArray(datum) + ' ' + szo.leftJustified(20) + ' ' + QByteArray(osszeg) + "\r\n";
  };
  const QByteArray kulonlegesek = sor("05-03-2024", "2024/00015", "5000") + sor("05-03-2024", "2024/00015", "5000") +
                                  sor("05-03-2024", "e-2024/7", "1000,40") + sor("05-03-2024", "2024/99999", "100") +
                                  sor("06-03-2024", "E-2024/7", "1000,40");
  QByteArray tobbi;
  for (int i = 1; i <= 5001; ++i)
    tobbi += sor("05-03-2024", "T-" + QByteArray::number(i).rightJustified(5, '0'), "100");
  // Each statement imported on the invoices as they were before any.
  const auto import = [&](const QByteArray& tartalom, int sorok) {
    // Without this reset the second import would find the settlements of the first one and refuse
    // its good lines as duplicates.
    Sql(MainConnection, QStringLiteral("delete from penzmozgasok"));
    Sql(MainConnection, QStringLiteral("update szamla set kiegyenlitve = 0, kiegyenlites = null"));
    TKiegyenlitImportForm w;
    szoveg(w, Fajl(QStringLiteral("kivonat.txt"), tartalom), 1, sorok);
    Ui().valaszok.push_back(QMessageBox::Yes);
    w.TovabbBtnClick();
    // Limited to the two invoices of the special lines, so the result of the long statement can be
    // compared with that of the short one.
    return std::pair{Naplo(w), Sorok(QStringLiteral("select szamlaid, datum::date, osszeg1::float8 from penzmozgasok "
                                                    "where szamlaid in (%1, %2) order by id")
                                         .arg(ft1)
                                         .arg(eur))};
  };
  const auto rovid = import(kulonlegesek, 5);
  EXPECT_EQ(rovid.first, (QStringList{QStringLiteral("Figyelmeztetés (2.sor): dupla beemelés veszélye miatt kihagyva!"),
                                      QStringLiteral("A fájl 2. sora hiba miatt kihagyva!"),
                                      QStringLiteral("Hibás adat (3.sor): azonosíthatatlan bizonylatszám!"),
                                      QStringLiteral("A fájl 3. sora hiba miatt kihagyva!"),
                                      QStringLiteral("Hibás adat (4.sor): azonosíthatatlan bizonylatszám!"),
                                      QStringLiteral("A fájl 4. sora hiba miatt kihagyva!")}));
  EXPECT_EQ(rovid.second, (QStringList{QStringLiteral("%1|2024-03-05|5000").arg(ft1),
                                       QStringLiteral("%1|2024-03-06|1000.4").arg(eur)}));
  // The special lines come first in both statements, so their line numbers agree. Equal pairs mean
  // that the 5001 further lines add nothing to the log and change neither of the two invoices.
  EXPECT_EQ(import(kulonlegesek + tobbi, 5 + 5001), rovid);
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from penzmozgasok")), 2 + 5001);
  // The copied invoice itself, also of 100, is not paid by the statement, so the count is that of
  // the copies alone.
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from szamla where kiegyenlitve = 100")), 5001);
}

// The code page by the bytes; CR LF, LF CR, LF and CR each end one line.
TEST(KivonatOlvasasTeszt, CodePagesAndLineEnds) {
  // The UTF-8 mark at the start is not part of the first line. The same word is given in CP1250
  // and in CP852 bytes, so a wrong choice of code page would change the text. The UTF-16 literal
  // is split after \xFE because the letter a would be read as another hexadecimal digit. An empty
  // file has no lines and counts as UTF-8.
  const struct {
    QByteArray adat;
    const char* kodlap;
    QStringList sorok;
  } esetek[] = {
      {"\xEF\xBB\xBF\xC3\xA1rv\xC3\xADz\r\nb", "UTF-8", {QStringLiteral("árvíz"), QStringLiteral("b")}},
      {"\xE1rv\xEDzt\xFBr\xF5\n\rx", "CP1250", {QStringLiteral("árvíztűrő"), QStringLiteral("x")}},
      {"\xA0rv\xA1zt\xFBr\x8B\rx\ny", "CP852", {QStringLiteral("árvíztűrő"), QStringLiteral("x"), QStringLiteral("y")}},
      {QByteArray("\xFF\xFE" "a\0\n\0b\0", 8), "UTF-16LE", {QStringLiteral("a"), QStringLiteral("b")}},
      {"", "UTF-8", {}},
  };
  for (const auto& e : esetek) {
    EXPECT_STREQ(KivonatKodlap(e.adat), e.kodlap);
    QStringList sorok;
    EXPECT_EQ(KivonatSorok(e.adat, sorok).fajta, TKivonatHiba::Nincs);
    EXPECT_EQ(sorok, e.sorok) << e.kodlap;
  }
  // At the limits and one past them; a NUL of a UTF-16 text's bytes is no
  // NUL character.
  const struct {
    // The limits themselves are allowed and one more is refused. A line end closes a line and
    // opens no empty one after it, so as many line ends as the line limit still pass. The line
    // number is 0 when the error belongs to the whole file. The last case breaks the line limit
    // too, but the size is reported.
    QByteArray adat;
    TKivonatHiba::Fajta fajta;
    qint64 sor;
  } hatarok[] = {
      {QByteArray(KivonatKorlat::SorHossz, 'x'), TKivonatHiba::Nincs, 0},
      {"a\n" + QByteArray(KivonatKorlat::SorHossz + 1, 'x'), TKivonatHiba::SorHossz, 2},
      {QByteArray(KivonatKorlat::Sorok, '\n'), TKivonatHiba::Nincs, 0},
      {QByteArray(KivonatKorlat::Sorok + 1, '\n'), TKivonatHiba::Sorok, 0},
      {QByteArray("a\r\nb\0c", 6), TKivonatHiba::Nul, 2},
      {QByteArray("\xFF\xFE" "a\0\0\0", 6), TKivonatHiba::Nul, 1},
      {QByteArray(KivonatKorlat::Bajtok + 1, '\n'), TKivonatHiba::Meret, 0},
  };
  for (const auto& h : hatarok) {
    QStringList sorok;
    const TKivonatHiba e = KivonatSorok(h.adat, sorok);
    EXPECT_EQ(e.fajta, h.fajta) << h.adat.left(20).toStdString();
    EXPECT_EQ(e.sor, h.sor);
    // A refused file hands over no lines at all, not even the good ones before the error, such as
    // the "a" in front of the over-long line.
    EXPECT_EQ(sorok.isEmpty(), h.fajta != TKivonatHiba::Nincs);
  }
}
