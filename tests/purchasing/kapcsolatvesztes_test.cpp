// A lost connection (another workstation's restore ends every session of
// the company) met by each kind of window: a register, a list print, an
// editor's save, a wizard, a picker and an editor holding working tables.
// Each tells it in the program's words only once, never the server's text
// nor its own message for a failed read or save; the program reconnects; a
// window that shows what it read builds it again, a window whose work lived
// on the lost session closes with the program's message.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "app/alkalmazas.h"
#include "common/listanyomtkeret.h"
#include "imports/termekimport.h"
#include "masterdata/osszetevoktetel.h"
#include "masterdata/szammezo.h"
#include "masterdata/termekosszetevok.h"
#include "masterdata/termeknyomt.h"
#include "masterdata/termekszerk.h"
#include "platform/db/lekerdezes.h"
#include "platform/report/riportoldal.h"
#include "platform/spreadsheet/xlsxiro.h"
#include "purchasing/bejovoszamlarogzit.h"
#include "purchasing/bejovoszamlarogzittetel.h"
#include "session/kapcsolatvesztes.h"
#include "tests/masterdata/nyilvablakok.h"
#include "tests/purchasing/bejovoszamlateszt.h"

namespace {

const QString kMegszakadt = QStringLiteral("FIGYELEM! Megszakadt a hálózati kapcsolat a kiszolgálóval");
const QString kHelyreallt = QStringLiteral("A hálózati kapcsolat helyreállítása sikeresen befejeződött!");

// The command as the program's event loop runs it: an error no window
// caught goes to the program's handler.
void programkent(const std::function<void()>& parancs) {
  try {
    parancs();
  } catch (const AdatbazisHiba& e) {
    NyitottTranzakciokVisszagorgetese();
    ApplicationEvents1Exception(e);
  }
}

QString bezarasUzenet(const QString& cim) {
  return QStringLiteral("A(z) \"") + cim + QStringLiteral("\" ablak munkaadatai a kapcsolat megszakadásakor elvesztek");
}

}  // namespace

class KapcsolatVesztesAblakok : public BejovoszamlaTeszt {
 protected:
  void SetUp() override {
    BejovoszamlaTeszt::SetUp();
    Foablak().FelhasznaloID = 1;
    KapcsolatVesztesKezeloTelepitese();
    RiportElonezet() = [this](Riport& riport, int) {
      elonezet = riport.Generalas();
      return true;
    };
  }
  void TearDown() override {
    RiportElonezet() = {};
    KapcsolatVesztesKezeloBeallitas({});
    BejovoszamlaTeszt::TearDown();
  }

  // Every session of the company's and the system's databases ended from
  // the server's side.
  void megszakitas() {
    Ui().torles();
    Sql(AdminKapcsolat(), QStringLiteral("select pg_terminate_backend(pid, 30000) from pg_stat_activity "
                                         "where datname like 'qx\\_lomvaprg\\_%' and pid <> pg_backend_pid()"));
  }

  // The company's session ends the moment a row is written into tabla (a
  // working table of the session): the loss meets the save itself.
  void irasKozbenMegszakitas(const QString& tabla) {
    Sql(MainConnection, QStringLiteral("create function pg_temp.megszakitas() returns trigger language plpgsql as "
                                       "'begin perform pg_terminate_backend(pg_backend_pid()); return new; end'"));
    Sql(MainConnection, QStringLiteral("create trigger megszakitas before insert or update on ") + tabla +
                            QStringLiteral(" for each row execute function pg_temp.megszakitas()"));
    Ui().torles();
  }
  // The same the moment the company's table tabla is read: a view of the
  // session stands for it.
  void olvasaskorMegszakitas(const QString& tabla) {
    Sql(MainConnection, QStringLiteral("create function pg_temp.megszakitas() returns boolean language plpgsql as "
                                       "'begin perform pg_terminate_backend(pg_backend_pid()); return true; end'"));
    Sql(MainConnection, QStringLiteral("create temp view ") + tabla + QStringLiteral(" as select * from public.") + tabla +
                            QStringLiteral(" where pg_temp.megszakitas()"));
    Ui().torles();
  }

  // The loss told once in the program's words and mended; neither the
  // server's text nor the window's own message for the failure shown.
  void programValasza(const QString& sajatUzenet = QString()) {
    const QStringList szovegek = Ui().szovegek();
    SCOPED_TRACE(szovegek.join(QLatin1Char('|')).toStdString());
    ASSERT_GE(szovegek.size(), 2);
    EXPECT_TRUE(szovegek[0].startsWith(kMegszakadt));
    EXPECT_EQ(szovegek[1], kHelyreallt);
    EXPECT_EQ(szovegek.filter(kMegszakadt).size(), 1);
    for (const QString& s : szovegek) {
      for (const char* szerver : {"terminating", "server closed", "FATAL", "ERROR", "does not exist"})
        EXPECT_FALSE(s.contains(QLatin1String(szerver), Qt::CaseInsensitive)) << s.toStdString();
      EXPECT_TRUE(sajatUzenet.isEmpty() || !s.contains(sajatUzenet)) << s.toStdString();
    }
    EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from termek where id = %1").arg(alma)), 1);
  }

  RiportDokumentum elonezet;
};

// A register shown under the one that met the loss builds its list again
// too: its list stands in the new session, and its sort reads it without a
// word.
TEST_F(KapcsolatVesztesAblakok, RegistersBuildTheirListsAgain) {
  auto partnerek = NyilvMegnyitas<Partnerek>();
  auto termekek = NyilvMegnyitas<Termekek>();
  const int partnerSorok = partnerek->ablak->SorDarab();
  const int termekSorok = termekek->ablak->SorDarab();
  ASSERT_GE(termekSorok, 3);
  QApplication::setActiveWindow(termekek->ablak.get());
  megszakitas();
  QTest::keyClick(termekek->ablak->wwDBGrid1, Qt::Key_F5);
  programValasza();
  EXPECT_EQ(termekek->ablak->SorDarab(), termekSorok);
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from pg_class where oid = to_regclass('tempugyfelek')")),
            1);
  Ui().torles();
  partnerek->ablak->Rendezes(QStringLiteral("SZLANEV"), QStringLiteral("DESC"));
  EXPECT_TRUE(Ui().uzenetek.empty()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(partnerek->ablak->ListaRendezes().contains(QLatin1String("DESC"))) << partnerek->ablak->ListaRendezes().toStdString();
  EXPECT_EQ(partnerek->ablak->SorDarab(), partnerSorok);
  EXPECT_EQ(partnerek->ablak->wwDBGrid1->model()->rowCount(), partnerSorok);
}

// The stock count sheet's serial numbers read when the loss came: the
// print stops instead of going on without them, and once the connection
// is back the same OK prints them.
TEST_F(KapcsolatVesztesAblakok, AListPrintStopsAndPrintsOnTheNewConnection) {
  Sql(MainConnection, QStringLiteral("update termek set gyariszamos = 'T' where id = %1").arg(alma));
  Sor(QStringLiteral("biztetel"), {{"fejtipus", "+"}, {"fejid", 1}, {"raktarid", fo}, {"termekid", alma},
                                   {"termeknev", "Alma"}, {"mee", "db"}, {"keszletvaltozas", 1}, {"gyariszam", "SN7"},
                                   {"datum", QDateTime(QDate(2024, 1, 10), QTime(10, 0))}});
  auto termekek = NyilvMegnyitas<Termekek>();
  const int sorok = termekek->ablak->SorDarab();
  bool nyitvaMaradt = false;
  Ui().ablakok[QStringLiteral("TTermeknyomtForm")] = [&](QDialog* d) {
    auto& a = static_cast<TTermeknyomtForm&>(*d);
    a.RB3->setChecked(true);
    a.CBGyariszam->setChecked(true);
    olvasaskorMegszakitas(QStringLiteral("biztetel"));
    programkent([&] { a.RendbenActExecute(); });
    programValasza();
    EXPECT_TRUE(elonezet.oldalak.empty());
    nyitvaMaradt = a.result() != QDialog::Accepted;
    EXPECT_EQ(termekek->ablak->SorDarab(), sorok);
    a.CBGyariszam->setChecked(true);
    a.RendbenActExecute();
    return a.result();
  };
  termekek->ablak->NyomtatasAct->trigger();
  EXPECT_TRUE(nyitvaMaradt);
  ASSERT_FALSE(elonezet.oldalak.empty());
  EXPECT_TRUE(elonezet.oldalak.first().Szovegek().contains(QStringLiteral("Gyáriszám: SN7")));
}

// The incoming invoice's line saved when the loss came: the invoice and
// the line window, whose lines lived on the old session, close with the
// program's message; the same when the loss meets the product picker over
// the line window.
TEST_F(KapcsolatVesztesAblakok, TheIncomingInvoiceClosesFromItsLineSaveAndFromThePicker) {
  const QString tetelAblak = QStringLiteral("TBejovoszamlaRogzitTetelForm");
  const std::pair<const char*, std::function<int(QDialog*)>> esetek[] = {
      {"a line's save",
       [this](QDialog* d) {
         auto& f = *static_cast<TBejovoszamlaRogzitTetelForm*>(d);
         f.DBTermekkod->setText(QStringLiteral("ALMA"));
         f.TermekAdatokBeallitasa(0, QStringLiteral("TERMEKKOD"));
         f.EditMennyiseg->setErtek(2);
         f.EditNetto->setErtek(200);
         irasKozbenMegszakitas(QStringLiteral("tempbejovoszamlatetel"));
         programkent([&] { f.ActRendbenExecute(); });
         return f.result();
       }},
      {"the product picker",
       [this](QDialog* d) {
         auto& f = *static_cast<TBejovoszamlaRogzitTetelForm*>(d);
         Ui().ablakok[QStringLiteral("TTermeknyilvForm")] = [this](QDialog* v) {
           auto* nyilv = static_cast<TTermeknyilvForm*>(v);
           QApplication::setActiveWindow(nyilv);
           megszakitas();
           QTest::keyClick(nyilv->wwDBGrid1, Qt::Key_F5);
           EXPECT_FALSE(nyilv->isVisible());
           return nyilv->result();
         };
         f.TermekTallozas(QString(), QString());
         return f.result();
       }},
  };
  for (const auto& [nev, tetel] : esetek) {
    SCOPED_TRACE(nev);
    bool bezarva = false;
    QString cim;
    Ui().ablakok[tetelAblak] = tetel;
    Ui().ablakok[QStringLiteral("TBejovoszamlaRogzitForm")] = [&](QDialog* d) {
      auto& a = *static_cast<TBejovoszamlaRogzitForm*>(d);
      cim = a.windowTitle();
      EXPECT_TRUE(BejovoszamlaUgyfelBeallitas(szallito, false));
      a.FejMegjelenites();
      a.ActUjTetel->trigger();
      bezarva = !a.isVisible();
      return a.result();
    };
    EXPECT_LE(BejovoszamlaRogzites(TBejovoszamla()), 0);
    EXPECT_TRUE(bezarva);
    programValasza(QStringLiteral("Az adatok mentése során hiba lépett fel"));
    EXPECT_TRUE(Ui().szovegek().last().startsWith(bezarasUzenet(cim))) << Ui().szovegek().last().toStdString();
    EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from bejovoszamla")), 0);
  }
}

// The import's check run starting when the loss came: the wizard, whose
// working table went with the session, closes with the program's message.
TEST_F(KapcsolatVesztesAblakok, TheImportWizardCloses) {
  QTemporaryDir mappa;
  const QString fajl = mappa.filePath(QStringLiteral("termekek.xlsx"));
  XlsxIro x;
  x.Munkalap(QStringLiteral("Munka1"));
  x.Ertek(0, 0, QStringLiteral("Név"));
  x.Ertek(1, 0, QStringLiteral("Szilva"));
  ASSERT_EQ(x.Mentes(fajl), XlsxMentes::Rendben);
  TTermekImportForm w;
  w.show();
  w.FajlNev->setText(fajl);
  w.EditInduloSor->setText(QStringLiteral("2"));
  w.EditZaroSor->setText(QStringLiteral("2"));
  w.TovabbBtnClick();
  ASSERT_EQ(w.PageControl1->currentIndex(), 1) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  w.Oszlop(QStringLiteral("Megnevezes"))->setCurrentText(QStringLiteral("A"));
  megszakitas();
  programkent([&] { w.TovabbBtnClick(); });
  programValasza();
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(Ui().szovegek().last().startsWith(bezarasUzenet(w.windowTitle())));
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from termek where megnevezes = 'Szilva'")), 0);
}

// The product editor's component line saved when the loss came: the line
// window and the editor, whose components lived on the old session, close
// without the question of unsaved data.
TEST_F(KapcsolatVesztesAblakok, TheProductEditorClosesFromItsComponentLine) {
  TTermekszerkForm a;
  a.HivoForm = QStringLiteral("TermeknyilvForm");
  a.show();
  QCoreApplication::processEvents();
  a.DBEditMegnevezes->setText(QStringLiteral("Gyümölcskosár"));
  a.CBOsszetevokbol->click();
  a.PageControl1->setCurrentWidget(a.OsszetevokLap);
  Ui().ablakok[QStringLiteral("TOsszetevokTetelForm")] = [this](QDialog* d) {
    auto* t = static_cast<TOsszetevokTetelForm*>(d);
    t->DBTermeknev->setCurrentIndex(t->DBTermeknev->findData(alma));
    t->MennyisegEdit->setErtek(2);
    megszakitas();
    programkent([&] { t->ActRendbenExecute(); });
    return t->result();
  };
  programkent([&] { a.OsszetevokLap->UjExecute(); });
  programValasza(QStringLiteral("Az adatok mentése során hiba lépett fel"));
  EXPECT_FALSE(a.isVisible());
  EXPECT_TRUE(Ui().kerdesek.empty());
  EXPECT_TRUE(Ui().szovegek().last().startsWith(bezarasUzenet(a.windowTitle())));
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from termek")), 3);
}
