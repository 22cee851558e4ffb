// The EKÁER export on a company database: the lines with a tariff number of
// at least four characters, their purchase price by each method, the XML
// file byte for byte, the spreadsheet, the path's checks and extension, and
// both files of several notes against the stored samples.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/spreadsheet/munkafuzet.h"
#include "sales/ekaerfeladas.h"
#include "session/foablakadatok.h"
#include "tests/sales/szallitolevelnyilvteszt.h"

class EkaerFeladasTeszt : public SzallitolevelnyilvTeszt {
 protected:
  // A line of the note: tariff number, name, quantity, unit weight, net
  // unit price, article number; dated the first of March unless given.
  void sor(int fejid, const char* vtsz, const char* nev, double mennyiseg, double suly, double ar,
           const char* cikkszam = "", int termek = 0, QDate datum = {}) {
    Sor(QStringLiteral("biztetel"), {{"fejtipus", "Z"}, {"fejid", fejid}, {"raktarid", fo},
                                     {"termekid", termek ? termek : alma}, {"termeknev", QString::fromUtf8(nev)},
                                     {"vtsz", QString::fromUtf8(vtsz)}, {"mee", "db"}, {"mennyiseg", mennyiseg},
                                     {"suly", suly}, {"egysegarnetto", ar}, {"cikkszam", QString::fromUtf8(cikkszam)},
                                     {"afakod", 1},
                                     {"datum", (datum.isValid() ? datum : QDate(ev, 3, 1)).startOfDay()}});
  }
  // The dialog over the note, shown, with the method and format chosen.
  std::unique_ptr<TEkaerFeladasForm> ablak(int id, int modszer, int formatum, const QString& fajl) {
    auto a = std::make_unique<TEkaerFeladasForm>();
    a->ForrasID = id;
    a->show();
    a->ComboBeszarCalc->setCurrentIndex(modszer);
    a->ComboFormatum->setCurrentIndex(formatum);
    a->EditUtvonal->setText(fajl);
    return a;
  }
  static QByteArray fajlTartalom(const QString& fajl) {
    QFile f(fajl);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QString beallitas(const char* nev) {
    return RegistryOlvas(true, QStringLiteral("EKAER"),
                         QString::fromUtf8(nev) + QStringLiteral(" CÉGID") + QString::number(Foablak().CegID), {});
  }
};

// Tariff numbers with trailing blanks count without them; the weight rounds
// half away from zero, the value is the rounded unit price times the
// quantity; the text is escaped, digits only in the tariff number, and the
// file is ISO-8859-2 with CR LF.
TEST_F(EkaerFeladasTeszt, TheXmlFileHasTheDeclarationsLines) {
  const int id = szallito(QStringLiteral("SZ-1"));
  sor(id, "8471 30 00", "Kés & villa <2>", 2.5, 0.3, 101.6, " C-1 ");
  sor(id, "847", "Kimarad", 1, 1, 1);
  sor(id, "847 ", "Kimarad blankkal", 1, 1, 1);
  sor(id, "8471 ", "Őrlő", 1, 0.4, 50);
  QTemporaryDir mappa;
  const QString fajl = mappa.filePath(QStringLiteral("feladas.xml"));
  auto a = ablak(id, 4, 1, fajl);
  Ui().torles();
  a->RendbenActExecute();
  EXPECT_EQ(a->result(), QDialog::Accepted);
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A feladásfájl létrehozása befejeződött!")});
  const QByteArray vart =
      "<?xml version=\"1.0\" encoding=\"iso-8859-2\" ?>\r\n<Header>\r\n"
      "  <tradeCardItem>\r\n    <tradeReason>S</tradeReason>\r\n    <productVtsz>84713000</productVtsz>\r\n"
      "    <productName>K\xe9s &amp; villa &lt;2&gt;</productName>\r\n    <weight>1</weight>\r\n"
      "    <value>255</value>\r\n    <importerItemNumber>C-1</importerItemNumber>\r\n  </tradeCardItem>\r\n"
      "  <tradeCardItem>\r\n    <tradeReason>S</tradeReason>\r\n    <productVtsz>8471</productVtsz>\r\n"
      "    <productName>\xd5rl\xf5</productName>\r\n    <weight>0</weight>\r\n"
      "    <value>50</value>\r\n    <importerItemNumber></importerItemNumber>\r\n  </tradeCardItem>\r\n"
      "</Header>\r\n";
  EXPECT_EQ(fajlTartalom(fajl), vart);
  EXPECT_EQ(beallitas("EKAER formátum"), QStringLiteral("XML fájl"));
  EXPECT_EQ(beallitas("EKAER beszárcalc"), QStringLiteral("szállítólevél egységár"));
  EXPECT_EQ(beallitas("MainFile"), fajl);
}

// The purchase unit price by each method, rounded to the unit-price
// decimals, and the value of the line.
TEST_F(EkaerFeladasTeszt, PurchasePriceByMethod) {
  Sor(QStringLiteral("termek"), {{"id", 50}, {"megnevezes", "Dió"}, {"mee", "db"}, {"afakod", 1},
                                 {"keszletkezeles", "T"}});
  const auto mozgas = [this](const char* tipus, double mennyiseg, double ar, int honap) {
    Sor(QStringLiteral("biztetel"), {{"fejtipus", tipus}, {"fejid", 900 + honap}, {"raktarid", fo}, {"termekid", 50},
                                     {"termeknev", "Dió"}, {"mee", "db"}, {"mennyiseg", std::abs(mennyiseg)},
                                     {"keszletvaltozas", mennyiseg}, {"egysegarnetto", ar},
                                     {"netto", std::abs(mennyiseg) * ar}, {"afakod", 1},
                                     {"datum", QDate(ev, honap, 1).startOfDay()}});
  };
  mozgas("+", 10, 40, 1);
  mozgas("+", 10, 60, 2);
  Sor(QStringLiteral("biztetel"), {{"fejtipus", "S"}, {"fejid", 950}, {"raktarid", fo}, {"termekid", 50},
                                   {"termeknev", "Dió"}, {"mee", "db"}, {"mennyiseg", 5}, {"keszletvaltozas", -5},
                                   {"afakod", 1}, {"datum", QDate(ev, 2, 15).startOfDay()}});
  const int id = szallito(QStringLiteral("SZ-1"));
  sor(id, "0802", "Dió", 3, 1, 99, "", 50);
  // Stock 15 after the sale: the newest 10 at 60 and 5 at 40 remain.
  const int vart[][2] = {{50, 150}, {53, 159}, {50, 150}, {60, 180}, {99, 297}};
  for (int modszer = 0; modszer < 5; ++modszer) {
    SCOPED_TRACE(modszer);
    auto a = ablak(id, modszer, 0, QString());
    ASSERT_TRUE(a->GenerateQuery());
    EXPECT_EQ(Ertek(QStringLiteral("select calcbeszar from tempekaer")).toDouble(), vart[modszer][0]);
    EXPECT_EQ(Ertek(QStringLiteral("select calcbeszertek from tempekaer")).toDouble(), vart[modszer][1]);
    a->reject();
    EXPECT_FALSE(Ertek(QStringLiteral("select to_regclass('pg_temp.tempekaer') is not null")).toBool());
  }
}

// The format change swaps the extension (a path without one empties); the
// checks refuse an empty path and a foreign extension and write nothing;
// the spreadsheet keeps the tariff number as typed and the total weight.
TEST_F(EkaerFeladasTeszt, PathChecksAndTheSpreadsheet) {
  const int id = szallito(QStringLiteral("SZ-1"));
  sor(id, "8471 30 00", "Alma", 2.5, 0.3, 100, "C-1");
  Foablak().ProgramUtvonal = QStringLiteral("/opt/lomvara");
  auto a = ablak(id, 4, 0, QString());
  a->EditUtvonal->setText(QStringLiteral("/opt/lomvara/ekaerfeladas-tetelek.xlsx"));
  a->ComboFormatum->setCurrentIndex(1);
  EXPECT_EQ(a->EditUtvonal->text(), QStringLiteral("/opt/lomvara/ekaerfeladas-tetelek.xml"));
  a->ComboFormatum->setCurrentIndex(0);
  EXPECT_EQ(a->EditUtvonal->text(), QStringLiteral("/opt/lomvara/ekaerfeladas-tetelek.xlsx"));
  a->EditUtvonal->setText(QStringLiteral("/opt/lomvara/feladas"));
  a->ComboFormatum->setCurrentIndex(1);
  EXPECT_TRUE(a->EditUtvonal->text().isEmpty());

  QTemporaryDir mappa;
  const QString xlsx = mappa.filePath(QStringLiteral("feladas.xlsx"));
  struct Eset {
    QString utvonal;
    int formatum;
    QString uzenet;
  };
  for (const Eset& e : {Eset{QStringLiteral("  "), 1, QStringLiteral("Kérem, adja meg a feladásfájl helyét és nevét!")},
                        Eset{xlsx, 1, QStringLiteral("A megadott fájl csak XML kiterjesztésű lehet!")},
                        Eset{mappa.filePath(QStringLiteral("f.xls")), 0,
                             QStringLiteral("A megadott fájl csak XLSX kiterjesztésű lehet!")}}) {
    SCOPED_TRACE(e.uzenet.toStdString());
    a->ComboFormatum->setCurrentIndex(e.formatum);
    a->EditUtvonal->setText(e.utvonal);
    Ui().torles();
    a->RendbenActExecute();
    EXPECT_EQ(Ui().szovegek(), QStringList{e.uzenet});
    EXPECT_TRUE(QDir(mappa.path()).isEmpty());
  }

  a->ComboFormatum->setCurrentIndex(0);
  a->EditUtvonal->setText(xlsx);
  Ui().torles();
  Ui().valaszok = {QMessageBox::No};
  a->RendbenActExecute();
  EXPECT_EQ(a->result(), QDialog::Accepted);
  Munkafuzet m;
  ASSERT_TRUE(m.Megnyitas(xlsx));
  QStringList fejlec;
  for (int o = 0; o < m.OszlopSzam(); ++o)
    fejlec << m.Ertek(0, o).ertek.toString();
  EXPECT_EQ(fejlec, (QStringList{QStringLiteral("Dátum"), QStringLiteral("Szállítólevél száma"),
                                 QStringLiteral("Partner neve"), QStringLiteral("Termék sorsz."),
                                 QStringLiteral("Termékkód"), QStringLiteral("Cikkszám"), QStringLiteral("Megnevezés"),
                                 QStringLiteral("VTSZ"), QStringLiteral("Mennyiség"), QStringLiteral("Mee."),
                                 QStringLiteral("Beszerzési egységár (Ft)"), QStringLiteral("Érték (Ft)"),
                                 QStringLiteral("Súly (össz. kg)")}));
  ASSERT_EQ(m.SorSzam(), 2);
  EXPECT_EQ(m.Ertek(1, 7).ertek.toString(), QStringLiteral("8471 30 00"));
  EXPECT_DOUBLE_EQ(m.Ertek(1, 12).ertek.toDouble(), 0.75);
  EXPECT_DOUBLE_EQ(m.Ertek(1, 11).ertek.toDouble(), 250);
}

// Three notes, numbered against their order of entry, with lines of two
// days, escaped and foreign characters and lines left out: both files are
// the ones the former writer, which built the whole file in memory, wrote
// (the XML byte for byte, the spreadsheet's sheet as stored in the file).
TEST_F(EkaerFeladasTeszt, SeveralNotesGiveTheFormerFiles) {
  const QDate marcius(2026, 3, 1), aprilis(2026, 4, 15);
  const int harmadik = szallito(QStringLiteral("SZ-3"));
  const int elso = szallito(QStringLiteral("SZ-1"), {{"ugyfelnev", "Kovács & Társa <Bt>"}});
  const int masodik = szallito(QStringLiteral("SZ-2"));
  sor(harmadik, "0808 10", "Alma \"Jonatán\"", 120, 1.25, 310.5, "A-1", 0, marcius);
  sor(harmadik, "847", "Kimarad", 1, 1, 1, "", 0, marcius);
  sor(elso, "8471 30 00", "Kés & villa <2>", 2.5, 0.3, 101.6, " C-1 ", 0, aprilis);
  sor(elso, "8471", "Őrlő ű €", 3, 0.5, 1999.99, "", 0, marcius);
  sor(masodik, "9403 20 80", "Állvány 'nagy'", 1, 12.5, 45000, "Á-9", 0, marcius);
  sor(masodik, "9403", "Polc", 7, 2.25, 3500, "P-2", 0, marcius);
  sor(masodik, "  ", "Üres VTSZ", 1, 1, 1, "", 0, marcius);
  QTemporaryDir mappa;
  const auto fajl = [&](int formatum) {
    const QString utvonal = mappa.filePath(formatum ? QStringLiteral("ekaer.xml") : QStringLiteral("ekaer.xlsx"));
    auto a = ablak(elso, 4, formatum, utvonal);
    a->ForrasIDLista = QStringLiteral("(%1,%2,%3)").arg(harmadik).arg(elso).arg(masodik);
    Ui().torles();
    if (formatum == 0)
      Ui().valaszok = {QMessageBox::No};
    a->RendbenActExecute();
    EXPECT_EQ(a->result(), QDialog::Accepted);
    return utvonal;
  };
  EXPECT_EQ(fajlTartalom(fajl(1)), fajlTartalom(QStringLiteral(LOMVARA_EKAER_MINTAK "/ekaer.xml")));
  const QString kiiras = QStringLiteral(
      "import sys, zipfile\n"
      "sys.stdout.buffer.write(zipfile.ZipFile(sys.argv[1]).read('xl/worksheets/sheet1.xml'))\n");
  QProcess munkalap;
  munkalap.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), kiiras, fajl(0)});
  ASSERT_TRUE(munkalap.waitForFinished(60000));
  EXPECT_EQ(munkalap.readAllStandardOutput(), fajlTartalom(QStringLiteral(LOMVARA_EKAER_MINTAK "/ekaer-munkalap.xml")));
}

// The notes' list is taken when it is ids alone, however many the register
// marked (twenty thousand here, the note's among them), and refused with
// the warning when anything else is in it.
TEST_F(EkaerFeladasTeszt, ListOfManyNotesTakenAndForeignTextRefused) {
  const int id = szallito(QStringLiteral("SZ-1"));
  sor(id, "8471 30 00", "Alma", 1, 1, 100);
  QStringList azonositok{QString::number(id)};
  for (int i = 1; i <= 20000; ++i)
    azonositok << QString::number(id + i);
  const QString hosszu = QLatin1Char('(') + azonositok.join(QLatin1Char(',')) + QLatin1Char(')');
  struct Eset {
    QString lista;
    bool elfogadva;
  };
  for (const Eset& e : {Eset{hosszu, true}, Eset{QStringLiteral("(%1) or true").arg(id), false},
                        Eset{QStringLiteral("(%1,)").arg(id), false}, Eset{QStringLiteral("()"), false}}) {
    SCOPED_TRACE(e.lista.left(40).toStdString());
    auto a = ablak(id, 4, 0, QString());
    a->ForrasIDLista = e.lista;
    Ui().torles();
    EXPECT_EQ(a->GenerateQuery(), e.elfogadva);
    if (e.elfogadva) {
      EXPECT_TRUE(Ui().szovegek().isEmpty());
      EXPECT_EQ(Ertek(QStringLiteral("select count(*) from tempekaer")).toInt(), 1);
    } else {
      EXPECT_EQ(Ui().szovegek(),
                QStringList{QStringLiteral("A tételek lekérdezése nem sikerült, próbálja újra!")});
    }
    a->reject();
  }
}
