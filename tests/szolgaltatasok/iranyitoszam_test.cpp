// Postal codes from the cp1250 file, loaded into IRSZ in one transaction.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/adatmodulszolg.h"
#include "app/cegesadatbazis.h"
#include "platform/registry/registry.h"
#include "session/foablakadatok.h"
#include "app/scriptform.h"
#include "common/kodlap.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/felulet.h"
#include "tests/support/teszt.h"

namespace {

// Counts the messages shown while the company connection held an advisory
// lock (the company check's, which other workstations wait on); the rest
// goes to the test interface.
class ZarFigyeloFelulet : public FeluletKezelo {
 public:
  int zarolvaMutatott = 0;
  ZarFigyeloFelulet() { FeluletKezeloBeallitas(this); }
  ~ZarFigyeloFelulet() override { FeluletKezeloBeallitas(&Ui()); }
  void uzenet(UzenetFajta fajta, const QString& szoveg, const QString& cim) override {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select count(*) as db from pg_locks where locktype='advisory' and pid=pg_backend_pid()"));
    if (q.AsInteger(QStringLiteral("db")) > 0)
      ++zarolvaMutatott;
    Ui().uzenet(fajta, szoveg, cim);
  }
  QMessageBox::StandardButton kerdes(const QString& szoveg, const QString& cim, QMessageBox::StandardButtons gombok,
                                     QMessageBox::StandardButton alapGomb) override {
    return Ui().kerdes(szoveg, cim, gombok, alapGomb);
  }
  int modal(QDialog* ablak) override { return Ui().modal(ablak); }
  QString fajlMegnyitas(QWidget* w, const QString& c, const QString& m, const QString& sz) override {
    return Ui().fajlMegnyitas(w, c, m, sz);
  }
  QString fajlMentes(QWidget* w, const QString& c, const QString& f, const QString& sz) override {
    return Ui().fajlMentes(w, c, f, sz);
  }
  QString mappaValasztas(QWidget* w, const QString& c, const QString& m) override {
    return Ui().mappaValasztas(w, c, m);
  }
};

class Iranyitoszam : public AdatbazisTeszt {
 protected:
  void SetUp() override {
    AdatbazisTeszt::SetUp();
    RendszerAdatbazis();
    Ceg(QStringLiteral("Irsz Kft"));
    Sql(MainConnection, QStringLiteral("truncate IRSZ restart identity"));
    Foablak().ProgramUtvonal = mappa.path();
    Ui().torles();
  }

  void Fajl(const QString& nev, const QString& szoveg) {
    QFile f(mappa.filePath(nev));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(KodlapraAlakitas(szoveg, "CP1250"));
  }

  QStringList Sorok() {
    QStringList sorok;
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select IRSZ, VAROS from IRSZ order by ID"));
    for (; !q.Eof(); q.Next())
      sorok << q.AsString(QStringLiteral("IRSZ")) + QLatin1Char('#') + q.AsString(QStringLiteral("VAROS"));
    return sorok;
  }

  QTemporaryDir mappa;
};

}  // namespace

TEST_F(Iranyitoszam, LinesAreTakenAsTheyStand) {
  Fajl(QStringLiteral("irsz.dat"), QStringLiteral("1011|Budapest\r\n6000|Kecskemét|x\r\nSzéppataki\r\n\r\n"
                                                  "7621|Pécs\r\n8230|Balatonfüred's\r\n2000| Szentendre \n"
                                                  "4400|Nyíregyháza"));
  EXPECT_TRUE(IranyitoszamokBetoltese(MainConnection, QStringLiteral("irsz.dat")));
  EXPECT_EQ(Sorok(), (QStringList{QStringLiteral("1011#Budapest"), QStringLiteral("6000#Kecskemét|x"),
                                  QStringLiteral("#Széppataki"), QStringLiteral("#"), QStringLiteral("7621#Pécs"),
                                  QStringLiteral("8230#Balatonfüred's"), QStringLiteral("2000# Szentendre "),
                                  QStringLiteral("4400#Nyíregyháza")}));
  EXPECT_TRUE(Ui().szovegek().isEmpty());
}

TEST_F(Iranyitoszam, AFailingLineLoadsNothing) {
  Sql(MainConnection, QStringLiteral("insert into IRSZ (IRSZ, VAROS) values ('9999', 'Régi')"));
  Fajl(QStringLiteral("irsz.dat"), QStringLiteral("1011|Budapest\r\n12345|Túl hosszú irányítószám\r\n"));
  EXPECT_FALSE(IranyitoszamokBetoltese(MainConnection, QStringLiteral("irsz.dat")));
  EXPECT_EQ(Sorok(), QStringList{QStringLiteral("9999#Régi")});
  EXPECT_TRUE(Ui().szovegek().isEmpty());
}

TEST_F(Iranyitoszam, AMissingFileIsWarnedAbout) {
  EXPECT_FALSE(IranyitoszamokBetoltese(MainConnection, QStringLiteral("nincs.dat")));
  EXPECT_EQ(Ui().szovegek(), QStringList{IranyitoszamFajlHianyzik(QStringLiteral("nincs.dat"))});
  // It tells where the file goes and its form.
  const QString& uzenet = Ui().uzenetek.at(0).szoveg;
  EXPECT_TRUE(uzenet.startsWith(QStringLiteral("Az irányítószámokat tartalmazó fájl (nincs.dat) megnyitása nem sikerült!")));
  for (const QString& resz : {QDir::toNativeSeparators(Foablak().ProgramUtvonal), QStringLiteral("Windows-1250"),
                              QStringLiteral("1011|Budapest")})
    EXPECT_TRUE(uzenet.contains(resz)) << resz.toStdString();
  EXPECT_TRUE(Sorok().isEmpty());
}

TEST_F(Iranyitoszam, TheCompanyCheckLoadsAnEmptyTable) {
  TScriptForm scripts;
  Fajl(QStringLiteral("irsz.dat"), QStringLiteral("1011|Budapest\r\n"));
  EXPECT_TRUE(CegesAdatbazisEllenorzes(MainConnection, nullptr, true));
  EXPECT_EQ(Sorok(), QStringList{QStringLiteral("1011#Budapest")});
}

// A missing file or a failing load is told once for each state of the
// file, and only when the table is empty; the warning waits for the main
// window, after the check's lock is gone.
TEST_F(Iranyitoszam, TheCompanyCheckTellsAFailedLoadOnceForEachStateOfTheFile) {
  TScriptForm scripts;
  const QString hianyzik = IranyitoszamFajlHianyzik(QStringLiteral("irsz.dat"));
  const QString sikertelen = QStringLiteral("Az irányítószámok feltöltése nem sikerült!");
  const auto ellenorzes = [] {
    Foablak().FoablakraVaroUzenetek.clear();
    Ui().torles();
    ZarFigyeloFelulet felulet;
    EXPECT_TRUE(CegesAdatbazisEllenorzes(MainConnection, nullptr, true));
    EXPECT_TRUE(Ui().uzenetek.empty());
    EXPECT_EQ(felulet.zarolvaMutatott, 0);
    return Foablak().FoablakraVaroUzenetek;
  };
  QFile::remove(mappa.filePath(QStringLiteral("irsz.dat")));
  EXPECT_EQ(ellenorzes(), QStringList{hianyzik});
  // The next starts say nothing while the file stays missing.
  EXPECT_TRUE(ellenorzes().isEmpty());
  EXPECT_TRUE(ellenorzes().isEmpty());
  // A file that fails to load is a new state: told once, and again when it
  // changes.
  Fajl(QStringLiteral("irsz.dat"), QStringLiteral("1011|Budapest\r\n12345|Túl hosszú\r\n"));
  EXPECT_EQ(ellenorzes(), QStringList{sikertelen});
  EXPECT_TRUE(ellenorzes().isEmpty());
  Fajl(QStringLiteral("irsz.dat"), QStringLiteral("1011|Budapest\r\n123456|Még hosszabb\r\n"));
  EXPECT_EQ(ellenorzes(), QStringList{sikertelen});
  EXPECT_TRUE(Sorok().isEmpty());
  QFile::remove(mappa.filePath(QStringLiteral("irsz.dat")));
  EXPECT_EQ(ellenorzes(), QStringList{hianyzik});

  // A filled table is not loaded again, so nothing is told.
  RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Irányítószám fájl jelzett állapota"), QString());
  Sql(MainConnection, QStringLiteral("insert into IRSZ (IRSZ, VAROS) values ('1011', 'Budapest')"));
  EXPECT_TRUE(ellenorzes().isEmpty());
}
