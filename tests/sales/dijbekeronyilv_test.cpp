// The payment-request register on a company database: the main menu's and
// the overdue counter's openings, the status filter and its refusal, the
// row colours, the totals of one currency in the footer and the
// spreadsheet, the status command and the question after a conversion,
// the delete behind the QVik withdrawal, the register on one request, the
// products of a request, the letters and the envelope.
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "common/megjelenites.h"
#include "common/postazasicim.h"
#include "common/szamok.h"
#include "common/szurtnyilvantartasok.h"
#include "finance/felszolitas.h"
#include "platform/registry/registry.h"
#include "platform/spreadsheet/munkafuzet.h"
#include "sales/dijbekeronyilv.h"
#include "sales/dijbekeroszures.h"
#include "sales/szolgkiallit.h"
#include "session/foablakablakok.h"
#include "tests/sales/szolgteszt.h"
#include "tests/szamlanyilv/szamlanyilvteszt.h"

namespace {

const QDate kMa = QDate::currentDate();

}  // namespace

class DijbekeronyilvTeszt : public SzolgTeszt {
 protected:
  void SetUp() override {
    SzolgTeszt::SetUp();
    Foablak().FoDevizaVegTizedes = 0;
    szuro = std::make_unique<TDijbekeroSzuresForm>();
  }
  void TearDown() override {
    szuro.reset();
    FoablakAblakok().TermeknyilvantartasMegnyitasa = nullptr;
    SzolgTeszt::TearDown();
  }

  // A stored request of customer 1 issued this month, due in the fields.
  int keres(int id, const QVariantMap& mezok = {}) {
    QVariantMap fej{{"kelt", QDate(kMa.year(), kMa.month(), 1)}, {"netto", 1000}, {"afa", 270}, {"brutto", 1270},
                    {"fizetendo", 1270}, {"esedekesseg", kMa.addDays(5)}};
    for (auto it = mezok.begin(); it != mezok.end(); ++it)
      fej.insert(it.key(), it.value());
    return Tarolt(DijbekeroFajta(), id, fej);
  }
  std::unique_ptr<TDijbekeronyilvForm> nyitas(int szurtId = 0) {
    auto ablak = std::make_unique<TDijbekeronyilvForm>(szuro.get());
    ablak->SzurtBizonylatID = szurtId;
    ablak->show();
    QCoreApplication::processEvents();
    return ablak;
  }
  // The main window's command, the register handed to the work when shown.
  void parancsbol(const char* parancs, const std::function<void(TDijbekeronyilvForm&)>& munka) {
    szuro.reset();  // the opener makes its own
    std::map<QString, std::function<void()>> parancsok;
    DijbekeronyilvTelepitese([&parancsok](const QString& p, std::function<void()> m) { parancsok[p] = std::move(m); });
    bool mutatva = false;
    Ui().ablakok[QStringLiteral("TDijbekeronyilvForm")] = [&](QDialog* d) {
      d->show();
      QCoreApplication::processEvents();
      munka(*static_cast<TDijbekeronyilvForm*>(d));
      mutatva = true;
      return int(QDialog::Rejected);
    };
    parancsok.at(QString::fromLatin1(parancs))();
    EXPECT_TRUE(mutatva);
  }
  static QStringList azonositok(const TDijbekeronyilvForm& n) { return oszlop(n, QStringLiteral("ID")); }

  std::unique_ptr<TDijbekeroSzuresForm> szuro;
};

// "Díjbekérők": the requests in progress of this year; "Lejárt
// díjbekérők:": those in progress due yesterday at the latest, of any year.
TEST_F(DijbekeronyilvTeszt, MenuAndOverdueCounterOpenings) {
  keres(1);
  keres(2, {{"statusz", "T"}});
  keres(3, {{"statusz", "F"}});
  keres(4, {{"kelt", QDate(kMa.year() - 1, 6, 1)}, {"esedekesseg", kMa.addDays(-1)}});
  keres(5, {{"esedekesseg", kMa}});
  keres(6, {{"esedekesseg", kMa.addDays(-3)}, {"statusz", "T"}});
  parancsbol("Djbekrk1", [](TDijbekeronyilvForm& n) {
    EXPECT_EQ(n.windowTitle(), QStringLiteral("Díjbekérők áttekintése (2 db)"));
    EXPECT_EQ(azonositok(n), (QStringList{QStringLiteral("1"), QStringLiteral("5")}));
    EXPECT_EQ(n.SzuroFeltetelek.last(), QStringLiteral("a díjbekérő állapota szerint: folyamatban."));
  });
  parancsbol("LabelDB2InfoPanel", [](TDijbekeronyilvForm& n) {
    EXPECT_EQ(azonositok(n), QStringList{QStringLiteral("4")});
    EXPECT_TRUE(n.szurtlistajelzo->isVisibleTo(&n));
  });
  // The filter first when the user asks for it; its "Mégse" shows nothing.
  RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Kimutatások előtt mindig legyen szűrés"),
             QStringLiteral("1"));
  std::map<QString, std::function<void()>> parancsok;
  DijbekeronyilvTelepitese([&parancsok](const QString& p, std::function<void()> m) { parancsok[p] = std::move(m); });
  Ui().ablakok[QStringLiteral("TDijbekeroSzuresForm")] = [](QDialog*) { return int(QDialog::Rejected); };
  Ui().ablakok[QStringLiteral("TDijbekeronyilvForm")] = [](QDialog*) {
    ADD_FAILURE() << "shown after the filter's Mégse";
    return int(QDialog::Rejected);
  };
  parancsok.at(QStringLiteral("Djbekrk1"))();
}

// The status boxes: none ticked is refused and the dialog stays; "Mégse"
// after changing a list's ticks keeps the earlier ones; the reset lists
// every request, rejected ones too.
TEST_F(DijbekeronyilvTeszt, StatusFilterAndDialogTicks) {
  keres(1);
  keres(2, {{"statusz", "T"}});
  keres(3, {{"statusz", "F"}, {"devizanem", "EUR"}});
  auto n = nyitas();
  EXPECT_EQ(azonositok(*n), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
  EXPECT_FALSE(n->szurtlistajelzo->isVisibleTo(n.get()));

  szuro->show();
  QCoreApplication::processEvents();
  for (QCheckBox* cb : {szuro->CBElfogadva, szuro->CBElutasitva, szuro->CBFolyamatban})
    cb->setChecked(false);
  szuro->RendbenBtn->click();
  EXPECT_TRUE(szuro->isVisible());
  EXPECT_EQ(Ui().szovegek(),
            QStringList{QStringLiteral("Kérem, határozza meg a díjbekérő állapotát legalább 1 szempont szerint!")});
  szuro->CBFolyamatban->setChecked(true);
  auto* devizak = szuro->findChild<QListWidget*>(QStringLiteral("DevizanemCLB"));
  const auto deviza = [devizak](const char* nev) { return devizak->findItems(QString::fromLatin1(nev), Qt::MatchExactly).value(0); };
  const auto tombben = [this](const char* nev) {
    for (const TSzuresCsopRecord& r : szuro->DevizanemLista)
      if (r.Ertek == QLatin1String(nev))
        return r.Kijelolve;
    return false;
  };
  ASSERT_TRUE(deviza("HUF") && deviza("EUR"));
  deviza("HUF")->setCheckState(Qt::Checked);
  szuro->RendbenBtn->click();
  EXPECT_FALSE(szuro->isVisible());
  n->Frissites();
  EXPECT_EQ(azonositok(*n), QStringList{QStringLiteral("1")});

  // "Mégse" after unticking HUF and ticking EUR: the arrays keep HUF only,
  // and the boxes show it again.
  szuro->show();
  QCoreApplication::processEvents();
  deviza("HUF")->setCheckState(Qt::Unchecked);
  deviza("EUR")->setCheckState(Qt::Checked);
  szuro->MegseBtn->click();
  EXPECT_TRUE(tombben("HUF"));
  EXPECT_FALSE(tombben("EUR"));
  szuro->show();
  QCoreApplication::processEvents();
  EXPECT_EQ(deviza("HUF")->checkState(), Qt::Checked);
  EXPECT_EQ(deviza("EUR")->checkState(), Qt::Unchecked);
  szuro->hide();

  n->SzuresKiAct->trigger();
  EXPECT_EQ(azonositok(*n), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
  EXPECT_TRUE(n->SzuroFeltetelek.isEmpty());
}

// Overdue is in progress with a deadline before today.
TEST_F(DijbekeronyilvTeszt, RowColours) {
  keres(1, {{"esedekesseg", kMa.addDays(-1)}});
  keres(2, {{"esedekesseg", kMa}});
  keres(3, {{"esedekesseg", kMa.addDays(-1)}, {"statusz", "T"}});
  keres(4, {{"statusz", "F"}});
  auto n = nyitas();
  const auto szin = [&n](int sor) {
    return n->wwDBGrid1->model()->index(sor, oszlopIndex(*n, QStringLiteral("UGYFELNEV"))).data(Qt::BackgroundRole);
  };
  n->SorraAllas(2);
  EXPECT_EQ(szin(0).value<QColor>(), WinSzin(Szinek().SzinSzamlaLejartKintlevoseg));
  EXPECT_FALSE(szin(1).isValid());
  EXPECT_EQ(szin(2).value<QColor>(), WinSzin(Szinek().SzinStatuszSikeres));
  EXPECT_EQ(szin(3).value<QColor>(), WinSzin(Szinek().SzinStatuszSikertelen));
  EXPECT_EQ(oszlop(*n, QStringLiteral("CALCSTATUSZNEV")),
            (QStringList{QStringLiteral("Folyamatban"), QStringLiteral("Folyamatban"), QStringLiteral("Elfogadva"),
                         QStringLiteral("Elutasítva")}));
}

// One currency: its totals in the footer and the sums in the spreadsheet;
// HUF and EUR: neither.
TEST_F(DijbekeronyilvTeszt, TotalsAndExportOnlyForOneCurrency) {
  keres(1);
  keres(2, {{"netto", 500}, {"afa", 135}, {"brutto", 635}});
  auto n = nyitas();
  EXPECT_EQ(n->Lablec(QStringLiteral("DEVIZANEM")), QStringLiteral("HUF"));
  EXPECT_EQ(n->Lablec(QStringLiteral("BRUTTO")), SzamFormazas(1905, quint8(n->OsszegTizedes)));
  for (bool ketDeviza : {false, true}) {
    SCOPED_TRACE(ketDeviza);
    if (ketDeviza) {
      keres(3, {{"devizanem", "EUR"}});
      n->Frissites();
      for (const char* mezo : {"DEVIZANEM", "NETTO", "AFA", "BRUTTO"})
        EXPECT_TRUE(n->Lablec(QString::fromLatin1(mezo)).isEmpty()) << mezo;
      EXPECT_TRUE(n->OsszegDevizanem.isEmpty());
    }
    QTemporaryDir mappa;
    const QString fajl = mappa.filePath(QStringLiteral("lista.xlsx"));
    Ui().fajlValaszok = {fajl};
    Ui().valaszok = {QMessageBox::No};
    n->ExcelAct->trigger();
    Munkafuzet m;
    ASSERT_TRUE(m.Megnyitas(fajl));
    std::map<QString, int> o;
    for (int c = 0; c < m.OszlopSzam(); ++c)
      o[m.Ertek(0, c).ertek.toString()] = c;
    EXPECT_EQ(m.Ertek(1, o[QStringLiteral("Állapot")]).ertek.toString(), QStringLiteral("Folyamatban"));
    for (const char* felirat : {"Nettó", "ÁFA", "Bruttó"})
      EXPECT_EQ(m.Ertek(n->SorDarab() + 1, o[QString::fromUtf8(felirat)]).tipus == CellaTipus::Ures, ketDeviza)
          << felirat;
  }
}

// The status command binds the id and raises BUILDNO; after a conversion
// saved from a request not accepted the question comes, and "Igen" accepts
// it; an accepted request is not asked about.
TEST_F(DijbekeronyilvTeszt, StatusAndConversionQuestion) {
  keres(1);
  keres(2, {{"statusz", "T"}});
  auto n = nyitas();
  n->SorraAllas(1);
  n->StatuszAllit(QStringLiteral("F"));
  EXPECT_EQ(Ertek(QStringLiteral("select statusz||buildno from dijbekero where id=1")).toString(), QStringLiteral("F1"));
  EXPECT_EQ(n->AktualisID(), 1);
  n->StatuszAllit(QString());
  EXPECT_TRUE(Ertek(QStringLiteral("select statusz from dijbekero where id=1")).isNull());

  QList<int> forrasok;
  Ui().ablakok[QStringLiteral("TTigkiallitForm")] = [&forrasok](QDialog* d) {
    auto* ablak = static_cast<TSzolgKiallitForm*>(d);
    EXPECT_EQ(ablak->Bizonylat.ForrasTipus, QStringLiteral("DIJBEKERO"));
    forrasok << ablak->Bizonylat.ForrasID;
    ablak->Bizonylat.MentettID = 9;
    return int(QDialog::Accepted);
  };
  Ui().valaszok = {QMessageBox::Yes};
  n->DijbekerobolTeljIgazolasAct->trigger();
  EXPECT_EQ(Ui().kerdesek, std::vector<QString>{QStringLiteral("Szeretné a díjbekérő állapotát elfogadottra állítani?")});
  EXPECT_EQ(Ertek(QStringLiteral("select statusz from dijbekero where id=1")).toString(), QStringLiteral("T"));
  Ui().kerdesek.clear();
  n->SorraAllas(2);
  n->DijbekerobolTeljIgazolasAct->trigger();
  EXPECT_TRUE(Ui().kerdesek.empty());
  EXPECT_EQ(forrasok, (QList<int>{1, 2}));
}

// "Igen" deletes the request, its lines and its address row together; a
// QVik request whose withdrawal fails keeps the request when the user
// does not go on.
TEST_F(DijbekeronyilvTeszt, DeleteBehindTheQvikWithdrawal) {
  keres(1);
  keres(2, {{"paymentreference", "REF-2"}});
  auto n = nyitas();
  n->SorraAllas(1);
  Ui().valaszok = {QMessageBox::Yes};
  n->ToroltAct->trigger();
  ASSERT_EQ(Ui().kerdesek.size(), 1u);
  EXPECT_EQ(Ui().kerdesek[0], QStringLiteral("Biztos benne, hogy törölni szeretné ezt a díjbekérőt?"));
  for (const char* sql : {"select count(*) from dijbekero where id=1", "select count(*) from dijbekerotetel where fejid=1",
                          "select count(*) from cimbontas where fejtipus='D' and fejid=1"})
    EXPECT_EQ(Ertek(QString::fromLatin1(sql)).toInt(), 0) << sql;
  EXPECT_EQ(azonositok(*n), QStringList{QStringLiteral("2")});

  Ui().valaszok = {QMessageBox::Yes, QMessageBox::No};
  n->ToroltAct->trigger();
  EXPECT_EQ(Ertek(QStringLiteral("select count(*) from dijbekerotetel where fejid=2")).toInt(), 1);
  EXPECT_EQ(azonositok(*n), QStringList{QStringLiteral("2")});
}

// From the item list: one request, the filter refused naming the list; the
// products of a request by its id.
TEST_F(DijbekeronyilvTeszt, OneRequestAndItsProducts) {
  keres(1);
  keres(7);
  QString elore;
  FoablakAblakok().TermeknyilvantartasMegnyitasa = [&elore](const QString&, const QString& e) { elore = e; };
  auto n = nyitas(7);
  EXPECT_EQ(azonositok(*n), QStringList{QStringLiteral("7")});
  EXPECT_EQ(n->SzuroFeltetelek, QStringList{QStringLiteral("a díjbekérő sorszáma: 7.")});
  for (QAction* a : {n->SzuresAct, n->SzuresKiAct}) {
    Ui().uzenetek.clear();
    a->trigger();
    EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Ez a funkció jelenleg nem használható, mert a(z) "
                                                          "\"Díjbekérő-tételek listája\" ablak a háttérben nyitva van!")});
  }
  EXPECT_EQ(azonositok(*n), QStringList{QStringLiteral("7")});
  n.reset();
  n = nyitas();
  n->SorraAllas(7);
  n->ErintettTermekekAct->trigger();
  EXPECT_EQ(elore, QStringLiteral("select termekid from dijbekerotetel where fejid=7|7. sorszámú díjbekérő"));
}

// The letters: a dunning letter for a request due tomorrow asks first ("Nem"
// stops), a reminder for it does not; a reminder for an accepted request
// asks; each opens the letter window on the request. The envelope takes the
// request's partner's mailing address.
TEST_F(DijbekeronyilvTeszt, LettersAskFirstAndEnvelopeTakesThePartnerAddress) {
  keres(1, {{"esedekesseg", kMa.addDays(1)}});
  keres(2, {{"statusz", "T"}});
  QString boritek;
  SzurtNyilvantartasok().Boritek = [&boritek](const QString& cim) { boritek = cim; };
  auto n = nyitas();
  QStringList levelek;
  Ui().ablakok[QStringLiteral("TFelszolitasForm")] = [&levelek](QDialog* d) {
    const auto* f = static_cast<TFelszolitasForm*>(d);
    levelek << QStringLiteral("%1 %2 %3 %4").arg(f->BizonylatID).arg(f->BizonylatTipus, f->LevelTipus).arg(f->Emailben);
    return int(QDialog::Rejected);
  };
  const QString kerdes = QStringLiteral("Sikeres, vagy még nem lejárt határidős díjbekérő esetén nincs szükség fizetési "
                                        "felszólítás küldésére!\rBiztosan folytatni kívánja?");
  n->SorraAllas(1);
  Ui().valaszok = {QMessageBox::No};
  n->FelszolitasAct->trigger();
  EXPECT_EQ(Ui().kerdesek, std::vector<QString>{kerdes});
  EXPECT_TRUE(levelek.isEmpty());
  Ui().valaszok = {QMessageBox::Yes};
  n->FelszolitasAct->trigger();
  Ui().kerdesek.clear();
  n->FizEmlekeztetoAct->trigger();
  EXPECT_TRUE(Ui().kerdesek.empty());
  n->SorraAllas(2);
  Ui().valaszok = {QMessageBox::Yes};
  n->EmailKuldFizEmlekeztetoAct->trigger();
  EXPECT_EQ(Ui().kerdesek, std::vector<QString>{QStringLiteral("Sikeres állapotú díjbekérő esetén nincs szükség fizetési "
                                                               "emlékeztető küldésére!\rBiztosan folytatni kívánja?")});
  EXPECT_EQ(levelek, (QStringList{QStringLiteral("1 DIJBEKERO F 0"), QStringLiteral("1 DIJBEKERO 1 0"),
                                  QStringLiteral("2 DIJBEKERO 1 1")}));
  n->BoritekAct->trigger();
  EXPECT_FALSE(boritek.isEmpty());
  EXPECT_EQ(boritek, UgyfelPostazasiCim(n->AktualisErtek(QStringLiteral("ugyfelid")).toInt()));
  SzurtNyilvantartasok().Boritek = nullptr;
}
