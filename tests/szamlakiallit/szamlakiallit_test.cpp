/*
 * Drives the invoice window through its real widgets and actions and checks both what it shows and
 * what it leaves in the database. A function registered in Ui().ablakok under a window's class
 * name takes over when that window opens, works on it and returns its result; Ui().valaszok holds
 * the answers for coming questions. Both must be set before the action that needs them, because
 * opening a window or asking a question happens inside that call. Ui() also records the messages,
 * questions and opened windows, so tests clear it where earlier entries would blur a check. The
 * fixture supplies company, partner, number pad and two products, and most tests reach the window
 * through Megnyitas and leave it through Bezaras or a save.
 */
#include "documents/szamlakiallit.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTest>

#include "app/foablakkeret.h"
#include "app/foparancsok.h"
#include "app/alkalmazas.h"
#include "app/mainform.h"
#include "app/scriptform.h"
#include "documents/arfolyammegad.h"
#include "documents/szamlatetel.h"
#include "common/szamok.h"
#include "masterdata/partnernyilv.h"
#include "masterdata/szammezo.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/ui/listaszelesseg.h"
#include "session/kapcsolatvesztes.h"
#include "session/foablakadatok.h"
#include "taxauthority/navlog.h"
#include "tests/tetelek/tetelteszt.h"

namespace {

// Class names under which the handlers of the invoice window and of the line editor are
// registered.
const QString kAblak = QStringLiteral("TSzamlaKiallitForm");
const QString kSzerkeszto = QStringLiteral("TBizonylatKiallitTetelForm");

class SzamlaKiallit : public TetelTeszt {
 protected:
  void SetUp() override {
    TetelTeszt::SetUp();
    // The tests rely on knowing the whole content of these tables: Vevo takes the first partner,
    // and the delivery notes are inserted by a select over UGYFEL that must yield one row.
    UresTablak({QStringLiteral("Ugyfel"), QStringLiteral("Ugyfel_EgyediArak"), QStringLiteral("Termekdij_Torzs"),
                QStringLiteral("Termekdij_Parositas"), QStringLiteral("Termekdij_Szamla"), QStringLiteral("Fizmod"),
                QStringLiteral("Nyelvek"), QStringLiteral("Csoportok"), QStringLiteral("MegjegySablon"),
                QStringLiteral("SzallitoiProfil"), QStringLiteral("Bizonylattomb"), QStringLiteral("Arfolyam"),
                QStringLiteral("Forditas")});
    // Created only when absent, so the set-up can run again on a database that already has the
    // table.
    if (!TablaLetezik(MainConnection, QStringLiteral("TERMEK_AZONOSITOK"))) {
      ASSERT_TRUE(SQLScriptFuttatas(MainConnection, TScriptForm().Script(QStringLiteral("CreateTableTermekAzonositok")),
                                    true));
    }
    // The default method, "Átutalás", has an 8-day term; the due dates expected in the date test
    // are counted with it.
    Sql(MainConnection, QStringLiteral("insert into FIZMOD (MEGNEVEZES, ALAPERTELMEZETT, ESEDEKESSEG) "
                                       "values ('Átutalás', 'T', 8), ('Készpénz', null, 0)"));
    Sql(MainConnection, QStringLiteral("insert into NYELVEK (ID, MEGNEVEZES, SORREND) values (1, 'Magyar', 1)"));
    Sql(MainConnection, QStringLiteral("update DEVIZANEM set ALAPERTELMEZETT = 'T' where MEGNEVEZES = 'HUF'"));
    // The window closes itself when the company's address or tax number is missing, so a test that
    // needs it open needs these settings.
    for (const auto& [kulcs, ertek] : {std::pair{"CEG_CIM", "Fő utca 1."}, std::pair{"CEG_IRSZ", "1011"},
                                       std::pair{"CEG_VAROS", "Budapest"}, std::pair{"CEG_ADOSZAM", "12345678-2-41"}})
      Beallitas(QString::fromLatin1(kulcs), QString::fromUtf8(ertek));
    Sql(MainConnection, QStringLiteral("insert into UGYFEL (SZLANEV, SZLAORSZAG, SZLAIRSZ, SZLAVAROS, SZLACIM, ADOSZAM) "
                                       "values ('Vevő Bt', 'Magyarország', '2000', 'Szentendre', 'Fő tér 2.', "
                                       "'23456787-2-13')"));
    // The default pad: prefix A and opening number 1 make the first invoice of a year A, the year,
    // then /00001.
    Sql(MainConnection, QStringLiteral("insert into BIZONYLATTOMB (TIPUS, ELOTAG, NYITOSORSZAM, ALAPERTELMEZETT) "
                                       "values ('S', 'A', 1, 'T')"));
    raktar = Raktar(QStringLiteral("Fő"));
    alma = AfasTermek(QStringLiteral("Alma"), QStringLiteral("TERMEKKOD = 'ALMA', NETTOAR = 100"));
    korte = AfasTermek(QStringLiteral("Körte"), QStringLiteral("TERMEKKOD = 'KORTE', NETTOAR = 50"));
    // Enter navigation is off by default here; the keyboard tests turn it on before they open the
    // window.
    Foablak().EnterNavigacio = false;
    // Comes last, so that whatever the set-up itself caused to be recorded does not show up in a
    // test's checks.
    Ui().torles();
  }

  // A company that reports online; the service is down, so the reporting
  // run after a save leaves the invoice as its saving transaction stored it.
  void OnlineJelentoCeg() {
    for (const auto& [kulcs, ertek] : {std::pair{"NAVONLINE-USER", "tesztfelhasznalo"},
                                       std::pair{"NAVONLINE-VEVOTAXCHECKINV", "0"},
                                       std::pair{"NAVONLINE-VEVOCIMCHECKINV", "0"}})
      Beallitas(QString::fromLatin1(kulcs), QString::fromLatin1(ertek));
    // These failed entries stand for the service being down. The saving test reads the log by the
    // id of its own invoice and so finds just the ISSUED entry there.
    for (int i = 0; i < 3; ++i)
      NAVLOGBejegyzes(MainConnection, 0, QStringLiteral("MANAGEINVOICE"), 0, QStringLiteral("ERROR"), QString());
  }

  // Opens the window through the opener (on a source document, with the
  // marks the user was shown of it, or on the invoice cancelled or
  // corrected); the work drives it while shown.
  int Megnyitas(const std::function<void(TSzamlaKiallitForm&)>& munka, quint8 mod = KiallitasUj, int forrasId = 0,
                const QString& forrasTipus = QString(), const QHash<int, QString>& jelolve = {}) {
    // The work is captured by value, so the registered handler keeps its own copy and does not
    // depend on the caller's argument.
    Ui().ablakok[kAblak] = [munka](QDialog* d) {
      auto& ablak = *static_cast<TSzamlaKiallitForm*>(d);
      // Lets the window finish what it queued while opening, which may include closing itself. In
      // that case the work is skipped without an error, so a test that must be sure its checks ran
      // sets a flag inside the work.
      QCoreApplication::processEvents();
      if (ablak.isVisible())
        munka(ablak);
      // Handles events the work left in the queue before the result is read.
      QCoreApplication::processEvents();
      return ablak.result();
    };
    // Gives the id of the stored invoice or draft, or 0 when the window was left without saving.
    return SzamlaKiallitas(forrasId, forrasTipus, QString(), mod, jelolve);
  }
  // A line through the editor: product code (empty: as proposed) and
  // quantity (NAN: as proposed), then OK.
  static void Tetel(TSzamlaKiallitForm& ablak, QAction* parancs, const QString& kod, double mennyiseg) {
    // The editor opens and finishes inside the trigger below, so the handler has to stand ready
    // before it. The same steps serve a new line, a change and a copy, depending on the command
    // passed in.
    Ui().ablakok[kSzerkeszto] = [kod, mennyiseg](QDialog* d) {
      auto& f = *static_cast<TBizonylatKiallitTetelForm*>(d);
      if (!kod.isEmpty()) {
        f.DBTermekkod->setText(kod);
        // Setting the text from code is not the same as a user entering it, so the product's data
        // are fetched by an explicit call that names the field to search by.
        f.TermekAdatokBeallitasa(0, QStringLiteral("TERMEKKOD"), false);
      }
      if (!std::isnan(mennyiseg)) {
        f.EditMennyiseg->setErtek(mennyiseg);
        // No focus moves here, so the signal for leaving the field is sent by hand for the editor
        // to take up the new quantity.
        emit f.EditMennyiseg->kilepes();
      }
      f.ActRendbenExecute();
      return f.result();
    };
    parancs->trigger();
  }
  // The partner picker of the window takes the first partner.
  static void Vevo(TSzamlaKiallitForm& ablak) {
    Ui().ablakok[QStringLiteral("TPartnernyilvForm")] = [](QDialog* d) {
      auto* nyilv = static_cast<TPartnernyilvForm*>(d);
      // The picker is answered with Accepted without pressing anything in it, so the chosen
      // partner is simply the grid's current row.
      nyilv->wwDBGrid1->setCurrentIndex(nyilv->wwDBGrid1->model()->index(0, 0));
      return int(QDialog::Accepted);
    };
    ablak.ActPartnerTalloz->trigger();
  }
  static void Bezaras(TSzamlaKiallitForm& ablak) {
    // The Yes has to be queued before the click, because the question about unsaved data is asked
    // while the click is still running.
    Ui().valaszok.push_back(QMessageBox::Yes);
    ablak.MegseBtn->click();
  }
  int raktar = 0, alma = 0, korte = 0;
};

TEST_F(SzamlaKiallit, NewInvoiceTakesLinesThroughTheEditorWithRunningTotals) {
  // Set inside the work; without it a window that closed at once would skip the checks and the
  // test could pass empty.
  bool futott = false;
  const int mentett = Megnyitas([&](TSzamlaKiallitForm& a) {
    futott = true;
    EXPECT_EQ(a.windowTitle(), QStringLiteral("Új számla kiállítása"));
    EXPECT_EQ(a.DBDevizanem->currentText(), QStringLiteral("HUF"));
    EXPECT_EQ(a.DBFizmodkod->currentText(), QStringLiteral("Átutalás"));
    EXPECT_EQ(a.DBKelt->date(), QDate::currentDate());
    EXPECT_EQ(a.DBKiallitonev->text(), QStringLiteral("Keszlet Kft"));
    EXPECT_TRUE(a.DBKiallitoadatok->toPlainText().contains(QStringLiteral("Budapest")))
        << Ui().szovegek().join(QLatin1Char('|')).toStdString();
    // The tooltip "Hamarosan" ("Soon") must not stand on these commands, and they must be enabled
    // even while the invoice has no lines.
    for (QAction* mentes : {a.ActMentes, a.ActFelretesz, a.ActElonezet}) {
      EXPECT_TRUE(mentes->isEnabled());
      EXPECT_NE(mentes->toolTip(), QStringLiteral("Hamarosan"));
    }
    // "Módosítás" on an empty grid starts a new line.
    Tetel(a, a.ActModositas, QStringLiteral("ALMA"), 2);
    Tetel(a, a.ActUjTetel, QStringLiteral("KORTE"), 3);
    EXPECT_EQ(a.TetelSzam(), 2);
    EXPECT_EQ(a.LablecSzoveg(QStringLiteral("TERMEKNEV")), QStringLiteral("Összesen 2 tétel"));
    // Quantities are added up across products as long as the lines share one unit: 2 + 3 = 5 "db".
    EXPECT_EQ(a.LablecSzoveg(QStringLiteral("MENNYISEG")), SzamFormazas(5, 2));
    EXPECT_EQ(a.LablecSzoveg(QStringLiteral("MEE")), QStringLiteral("db"));
    // 2 x 100 + 3 x 50 = 350 net. 27 % of it is 94.5, shown as 95 without decimals, and so the
    // gross is 445.
    EXPECT_EQ(a.LablecSzoveg(QStringLiteral("NETTO")), QStringLiteral("350 HUF"));
    EXPECT_EQ(a.LablecSzoveg(QStringLiteral("AFA")), QStringLiteral("95 HUF"));
    EXPECT_EQ(a.LablecSzoveg(QStringLiteral("BRUTTO")), QStringLiteral("445 HUF"));

    // A copy of the current line, then one in another unit: no quantity sum.
    Tetel(a, a.ActMasolas, QString(), NAN);
    // The copy takes over product and quantity of the Körte line, 3 x 50 = 150, which lifts the
    // net total from 350 to 500.
    EXPECT_EQ(a.LablecSzoveg(QStringLiteral("NETTO")), QStringLiteral("500 HUF"));
    // Changes the unit in the product data only. The Alma line already entered keeps "db", so the
    // next Alma line, in "kg", makes the units differ and the quantity footer goes empty.
    Sql(MainConnection, QStringLiteral("update TERMEK set MEE = 'kg' where ID = %1").arg(alma));
    Tetel(a, a.ActUjTetel, QStringLiteral("ALMA"), 1);
    EXPECT_EQ(a.LablecSzoveg(QStringLiteral("MENNYISEG")), QString());
    EXPECT_EQ(a.LablecSzoveg(QStringLiteral("TERMEKNEV")), QStringLiteral("Összesen 4 tétel"));

    // Changing the current (last) line, then deleting it after the question.
    Tetel(a, a.ActModositas, QString(), 4);
    // The last Alma line goes from 1 to 4, so the total is 500 + 400 = 900; deleting that line
    // brings it back to 500.
    EXPECT_EQ(a.LablecSzoveg(QStringLiteral("NETTO")), QStringLiteral("900 HUF"));
    // Queued just before the command, as the question is asked inside the trigger and a No would
    // keep the line.
    Ui().valaszok.push_back(QMessageBox::Yes);
    a.ActTorles->trigger();
    EXPECT_EQ(Ui().kerdesek.back(), QStringLiteral("Biztos benne, hogy törölni szeretné ezt a tételt?"));
    EXPECT_EQ(a.LablecSzoveg(QStringLiteral("NETTO")), QStringLiteral("500 HUF"));
    EXPECT_EQ(a.TetelSzam(), 3);

    // The copy, now last, moves up to the second place.
    const int utolso = a.AktualisTetelID();
    a.SorrendFelAct->trigger();
    EXPECT_EQ(a.wwDBGrid1->currentIndex().row(), 1);
    EXPECT_EQ(a.AktualisTetelErtek(QStringLiteral("TERMEKNEV")).toString(), QStringLiteral("Körte"));
    // The cursor follows the moved line, but its id is a different one afterwards: an id
    // remembered from before a move cannot be used to find the line again.
    EXPECT_NE(a.AktualisTetelID(), utolso);

    Bezaras(a);
  });
  EXPECT_TRUE(futott);
  EXPECT_EQ(mentett, 0);
  EXPECT_EQ(Ui().kerdesek.back(), QStringLiteral("Biztos benne, hogy nem menti el az adatokat?"));
  // The working table must be gone once the window is closed, here after leaving without a save.
  EXPECT_FALSE(TablaLetezik(MainConnection, QStringLiteral("tempszamla")));
}

TEST_F(SzamlaKiallit, MainWindowCommandOpensANewInvoice) {
  TMainForm main;
  // The command is looked up by its name in the menu; ASSERT stops the test before a missing one
  // is dereferenced.
  const QAction* parancs = main.Menuk->Akcio(QStringLiteral("jszmlakilltsa1"));
  ASSERT_TRUE(parancs);
  EXPECT_TRUE(parancs->isEnabled());
  EXPECT_NE(parancs->toolTip(), QStringLiteral("Hamarosan"));
  quint8 mod = 9;
  // A value that differs from the expected 0, so a window that never opened cannot pass for one
  // opened without a source.
  int forras = -1;
  // Registered directly instead of through Megnyitas, because here the menu command has to call
  // the opener, not the test.
  Ui().ablakok[kAblak] = [&](QDialog* d) {
    auto& a = *static_cast<TSzamlaKiallitForm*>(d);
    mod = a.Allapot.KiallitasMod;
    forras = a.Allapot.ForrasID;
    Bezaras(a);
    return a.result();
  };
  EXPECT_TRUE(FoParancsFuttatas(QStringLiteral("jszmlakilltsa1")));
  EXPECT_EQ(Ui().megnyitottAblakok, std::vector<QString>{kAblak});
  EXPECT_EQ(mod, KiallitasUj);
  EXPECT_EQ(forras, 0);
}

// The opener must refuse with 0 and a message naming the title of the blocking window, and must
// open nothing.
TEST_F(SzamlaKiallit, NoSecondWindowWhileAnInvoiceWindowOrALineEditorIsOpen) {
  Megnyitas([&](TSzamlaKiallitForm& a) {
    // Forgets that the outer window was opened, so the list of opened windows checked below covers
    // just the second attempt.
    Ui().torles();
    EXPECT_EQ(SzamlaKiallitas(0, QString(), QString(), KiallitasUj), 0);
    EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Ez a funkció jelenleg nem használható, mert a(z) \"Új számla "
                                                          "kiállítása\" ablak a háttérben nyitva van!")});
    EXPECT_TRUE(Ui().megnyitottAblakok.empty());
    Bezaras(a);
  });
  Ui().torles();
  {
    // The editor is merely constructed, not shown, and still blocks the opener. The surrounding
    // block limits its life, so it is destroyed before the test ends.
    TBizonylatKiallitTetelForm szerkeszto;
    EXPECT_EQ(SzamlaKiallitas(0, QString(), QString(), KiallitasUj), 0);
    EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Ez a funkció jelenleg nem használható, mert a(z) \"Számla "
                                                          "tétel\" ablak a háttérben nyitva van!")});
    EXPECT_TRUE(Ui().megnyitottAblakok.empty());
  }
}

TEST_F(SzamlaKiallit, MissingCompanyAddressClosesTheWindowWithoutTheQuestion) {
  Beallitas(QStringLiteral("CEG_ADOSZAM"), QString());
  // Starts as true, so the test also fails if the handler never runs.
  bool lathato = true;
  Ui().ablakok[kAblak] = [&](QDialog* d) {
    // Presses nothing: it runs the event loop for up to 2 seconds until the window has hidden
    // itself.
    lathato = !QTest::qWaitFor([d] { return !d->isVisible(); }, 2000);
    return d->result();
  };
  EXPECT_EQ(SzamlaKiallitas(0, QString(), QString(), KiallitasUj), 0);
  EXPECT_FALSE(lathato);
  EXPECT_EQ(Ui().szovegek(),
            QStringList{QStringLiteral("Kérem, adja meg a beállításoknál a cég számlázási címét és adószámát!")});
  // Leaving this way must not ask about unsaved data, unlike the cancel button.
  EXPECT_TRUE(Ui().kerdesek.empty());
}

TEST_F(SzamlaKiallit, ControlsFollowTheModeAndTheSaveSetting) {
  // One opening of the window: the mode and the setting for saving without printing, then which
  // groups of controls must be there and the caption of the save button.
  struct Eset {
    quint8 mod;
    const char* nyomtatasNelkul;
    // sorok covers the line commands, the partner and the due date together: they are locked for a
    // cancelling invoice but open for a correcting one. With the setting at "0", parking and
    // preview disappear and the save button reads "&Tovább".
    bool sorok, egyeb, felretesz, elonezet;
    const char* mentes;
  };
  const Eset esetek[] = {
      {KiallitasUj, "1", true, true, true, true, "&Mentés"},
      {KiallitasBeszamitas, "1", true, true, true, true, "&Mentés"},
      {KiallitasStorno, "1", false, false, false, true, "&Mentés"},
      {KiallitasHelyesbites, "1", true, false, false, true, "&Mentés"},
      {KiallitasUj, "0", true, true, false, false, "&Tovább"},
  };
  for (const Eset& e : esetek) {
    // Written before the window is opened, so that each window starts with the setting of its
    // case.
    Beallitas(QStringLiteral("Számla mentése nyomtatás nélkül"), QString::fromLatin1(e.nyomtatasNelkul));
    Megnyitas(
        [&](TSzamlaKiallitForm& a) {
          for (QPushButton* b : {a.findChild<QPushButton*>(QStringLiteral("UjTetelBtn")),
                                 a.findChild<QPushButton*>(QStringLiteral("TorlesBtn")), a.PartnerTallozBtn})
            EXPECT_EQ(b->isVisible(), e.sorok) << int(e.mod) << b->objectName().toStdString();
          EXPECT_EQ(a.ActUjTetel->isVisible(), e.sorok) << int(e.mod);
          EXPECT_EQ(a.DBUgyfelnev->isEnabled(), e.sorok) << int(e.mod);
          EXPECT_EQ(a.DBEsedekesseg->isEnabled(), e.sorok) << int(e.mod);
          EXPECT_EQ(a.findChild<QPushButton*>(QStringLiteral("EgyebBtn"))->isVisible(), e.egyeb) << int(e.mod);
          EXPECT_EQ(a.FelreteszBtn->isVisible(), e.felretesz) << int(e.mod);
          EXPECT_EQ(a.PreviewBtn->isVisible(), e.elonezet) << int(e.mod);
          EXPECT_EQ(a.MentesBtn->text(), QString::fromUtf8(e.mentes)) << int(e.mod);
          Bezaras(a);
        },
        e.mod);
  }
}

TEST_F(SzamlaKiallit, ACancelledCurrencyChangeKeepsCurrencyAndLines) {
  Megnyitas([&](TSzamlaKiallitForm& a) {
    Tetel(a, a.ActUjTetel, QStringLiteral("ALMA"), 2);
    // Choosing another currency from code opens the rate window at once, inside setCurrentIndex,
    // so its handler is put in place first.
    const auto valtas = [&a](const QString& deviza, std::function<int(QDialog*)> dialogus) {
      Ui().ablakok[QStringLiteral("TArfolyammegadForm")] = std::move(dialogus);
      a.DBDevizanem->setCurrentIndex(a.DBDevizanem->findText(deviza));
    };
    // After a cancelled rate window the list, the header and the lines must agree on the old
    // currency: the unit price stays 100 and the net total 200 HUF.
    valtas(QStringLiteral("EUR"), [](QDialog*) { return int(QDialog::Rejected); });
    EXPECT_EQ(a.DBDevizanem->currentText(), QStringLiteral("HUF"));
    EXPECT_EQ(a.FejErtek(QStringLiteral("DEVIZANEM")).toString(), QStringLiteral("HUF"));
    EXPECT_DOUBLE_EQ(Szam(QStringLiteral("select EGYSEGARNETTO from tempszamlatetel")), 100);
    EXPECT_EQ(a.LablecSzoveg(QStringLiteral("NETTO")), QStringLiteral("200 HUF"));

    valtas(QStringLiteral("EUR"), [](QDialog* d) {
      auto* f = static_cast<TArfolyammegadForm*>(d);
      // At a rate of 400, the unit price of 100 HUF becomes 100 / 400 = 0.25 EUR, and two pieces
      // give 0.50 EUR net.
      f->EditArfolyam1->setValue(400);
      f->RendbenActExecute();
      return f->result();
    });
    EXPECT_EQ(a.FejErtek(QStringLiteral("DEVIZANEM")).toString(), QStringLiteral("EUR"));
    EXPECT_DOUBLE_EQ(a.Arfolyam(), 400);
    EXPECT_DOUBLE_EQ(Szam(QStringLiteral("select EGYSEGARNETTO from tempszamlatetel")), 0.25);
    EXPECT_EQ(a.LablecSzoveg(QStringLiteral("NETTO")), SzamFormazas(0.5, 2) + QStringLiteral(" EUR"));
    EXPECT_EQ(a.FejErtek(QStringLiteral("TIZEDESBEALLITASOK")).toString(), QStringLiteral("2222"));
    Bezaras(a);
  });
}

TEST_F(SzamlaKiallit, DueAndFulfilmentDatesFollowTheRule) {
  // An 8-day payment term; the new date lies in the past, as the issue date
  // field accepts no later day than today.
  const QDate ma = QDate::currentDate();
  // With the 8-day term, an issue date 30 days back gives a due date 22 days back.
  const QDate uj = ma.addDays(-30);
  struct Eset {
    const char* szabaly;
    bool keltValtozik;  // else the fulfilment date is changed
    QDate teljesites, esedekesseg;  // invalid: as loaded
  };
  // Under ESEDEKESSEG the fulfilment follows the due date, under KELT it equals the issue date.
  // Under TELJBOLFIZHAT the due date is counted from the fulfilment, so changing the issue date
  // moves neither.
  const Eset esetek[] = {
      {"ESEDEKESSEG", true, uj.addDays(8), uj.addDays(8)},
      {"KELT", true, uj, uj.addDays(8)},
      // A new fulfilment date moves the due date, a new issue date does not.
      {"TELJBOLFIZHAT", false, uj, uj.addDays(8)},
      {"TELJBOLFIZHAT", true, QDate(), QDate()},
  };
  for (const Eset& e : esetek) {
    Beallitas(QStringLiteral("Teljesítés felajánlás dátuma"), QString::fromLatin1(e.szabaly));
    Megnyitas([&](TSzamlaKiallitForm& a) {
      // Both dates are read before the change, since a case with an invalid QDate expects the
      // loaded value to stay.
      const QDate teljesites = a.FejErtek(QStringLiteral("TELJESITES")).toDate();
      const QDate esedekesseg = a.FejErtek(QStringLiteral("ESEDEKESSEG")).toDate();
      if (e.keltValtozik) {
        a.DBKelt->setDate(uj);
        // The rule is applied on leaving the field. Setting the date from code moves no focus, so
        // the exit method is called by hand, and the same goes for the fulfilment date below.
        a.DBKeltExit();
      } else {
        a.DBTeljesites->setDate(uj);
        a.DBTeljesitesExit();
      }
      const QDate vartTeljesites = e.teljesites.isValid() ? e.teljesites : teljesites;
      const QDate vartEsedekesseg = e.esedekesseg.isValid() ? e.esedekesseg : esedekesseg;
      EXPECT_EQ(a.FejErtek(QStringLiteral("TELJESITES")).toDate(), vartTeljesites) << e.szabaly;
      EXPECT_EQ(a.FejErtek(QStringLiteral("ESEDEKESSEG")).toDate(), vartEsedekesseg) << e.szabaly;
      // The field on the window has to show the new due date too, not just the header data behind
      // it.
      EXPECT_EQ(a.DBEsedekesseg->date(), vartEsedekesseg) << e.szabaly;
      Bezaras(a);
    });
  }
}

TEST_F(SzamlaKiallit, SavingANewInvoiceStoresItNumberedWithLinesAndStock) {
  OnlineJelentoCeg();
  // Prefix of the pad, the year, a slash and the number in five digits.
  const QString szam = QStringLiteral("A%1/00001").arg(QDate::currentDate().year());
  const int mentett = Megnyitas([&](TSzamlaKiallitForm& a) {
    EXPECT_EQ(a.DBSzamlaszam->text(), szam);
    Vevo(a);
    EXPECT_EQ(a.DBUgyfelnev->text(), QStringLiteral("Vevő Bt"));
    EXPECT_TRUE(a.DBUgyfeladatok->toPlainText().contains(QStringLiteral("2000 Szentendre")));
    Tetel(a, a.ActUjTetel, QStringLiteral("ALMA"), 2);
    Tetel(a, a.ActUjTetel, QStringLiteral("KORTE"), 3);
    a.MentesBtn->click();
    // A refused save leaves the window open; the messages shown so far are printed then, as they
    // tell the reason.
    EXPECT_FALSE(a.isVisible()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  });
  ASSERT_GT(mentett, 0) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  // Joining with || gives NULL as soon as one part is NULL, so a column left unfilled fails the
  // comparison as well.
  EXPECT_EQ(Ertek(QStringLiteral("select SZAMLASZAM || '|' || TIPUSINFO || '|' || UGYFELNEV || '|' || KESZLETKEZELES "
                                 "from SZAMLA where ID = ?"),
                  {mentett})
                .toString(),
            szam + QStringLiteral("|G|Vevő Bt|T"));
  EXPECT_EQ(Szam(QStringLiteral("select NAVSTATUS from SZAMLA where ID = ?"), {mentett}), 1);
  // string_agg would list further entries after a comma, so this also proves that the invoice has
  // exactly one log entry.
  EXPECT_EQ(Ertek(QStringLiteral("select string_agg(STATUS, ',') from NAVLOG where SZAMLAID = ?"), {mentett}).toString(),
            QStringLiteral("ISSUED"));
  EXPECT_DOUBLE_EQ(Szam(QStringLiteral("select BRUTTO from SZAMLA where ID = ?"), {mentett}), 445);
  // Each line takes its quantity off the stock: 2 Alma are stored as -2 and 3 Körte as -3.
  EXPECT_EQ(Ertek(QStringLiteral("select string_agg(TERMEKNEV || ':' || KESZLETVALTOZAS::text, ' ' order by ID) "
                                 "from BIZTETEL where FEJTIPUS = 'S' and FEJID = ?"),
                  {mentett})
                .toString(),
            QStringLiteral("Alma:-2 Körte:-3"));
  EXPECT_DOUBLE_EQ(Szam(QStringLiteral("select sum(KESZLETVALTOZAS) from BIZTETEL where TERMEKID = ?"), {alma}), -2);
  EXPECT_FALSE(TablaLetezik(MainConnection, QStringLiteral("tempszamla")));
}

// A stock-moving delivery note invoiced, the invoice cancelled with Yes to
// invoicing the note again later (the note keeps its mark), then invoiced
// again after Yes to "already invoiced": the opener passed the mark the
// user went on with, so the save stores the invoice and marks the note anew.
TEST_F(SzamlaKiallit, ANoteWhoseInvoiceWasCancelledIsInvoicedAgain) {
  OnlineJelentoCeg();
  const QDate ma = QDate::currentDate();
  // Selecting from UGYFEL supplies the partner's id. The note's own id is the constant 1, so the
  // statement counts on there being exactly one partner.
  Lekerdezes(MainConnection).ExecSQL(QStringLiteral("insert into SZALLITOLEVEL (ID, BIZONYLATSZAM, EV, SORSZAM, KIALLITONEV, "
                                     "KIALLITOADATOK, UGYFELID, UGYFELNEV, UGYFELADATOK, KELT, NETTO, AFA, BRUTTO, "
                                     "TIZEDESBEALLITASOK, NYELVELSO, NYELVMASOD, DEVIZANEM, KESZLETKEZELES) select 1, "
                                     "'SZL-1', 2026, 1, 'Kiállító', '', ID, 'Vevő Bt', '', ?, 200, 54, 254, '2000', 1, 1, "
                                     "'HUF', 'T' from UGYFEL"),
      {ma.startOfDay()});
  Lekerdezes(MainConnection).ExecSQL(QStringLiteral("insert into BIZTETEL (FEJTIPUS, FEJID, RAKTARID, TERMEKID, TERMEKNEV, MEE, "
                                     "MENNYISEG, EGYSEGARNETTO, EGYSEGARBRUTTO, NETTO, AFA, BRUTTO, AFAKOD, "
                                     "KESZLETVALTOZAS, DATUM) values ('Z', 1, ?, ?, 'Alma', 'db', 2, 100, 127, 200, 54, "
                                     "254, 1, -2, ?)"),
      {raktar, alma, ma.startOfDay()});
  const auto mentes = [](TSzamlaKiallitForm& a) {
    a.MentesBtn->click();
    EXPECT_FALSE(a.isVisible()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  };
  // The number of the invoice made from the note, and BUILDNO, which goes up by one when the note
  // is marked: 1 after the first invoice, 2 after the second.
  const auto jeloles = [this] {
    return Ertek(QStringLiteral("select SZAMLAKESZULT || '|' || BUILDNO from SZALLITOLEVEL where ID = 1")).toString();
  };
  const QString szam = QStringLiteral("A%1/%2").arg(ma.year());
  // The note has no mark yet, so none is passed.
  const int elso = Megnyitas(mentes, KiallitasUj, 1, QStringLiteral("SZALLITOLEVEL"));
  ASSERT_GT(elso, 0) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(jeloles(), szam.arg(QStringLiteral("00001")) + QStringLiteral("|1"));

  Ui().torles();
  // Answers are used in the order of the questions: Yes goes to repeating the invoice from the
  // note later, which is checked below to be the first question, and No to the one after it.
  Ui().valaszok = {QMessageBox::Yes, QMessageBox::No};
  ASSERT_GT(Megnyitas(mentes, KiallitasStorno, elso), 0) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  ASSERT_FALSE(Ui().kerdesek.empty());
  EXPECT_TRUE(Ui().kerdesek.front().contains(
      QStringLiteral("Kívánja később a szállítólevélből megismételni a számla kiállítását?")));
  // The cancellation leaves both the mark and the counter as they were.
  EXPECT_EQ(jeloles(), szam.arg(QStringLiteral("00001")) + QStringLiteral("|1"));

  Ui().torles();
  // The mark passed for note 1 is the number of the first, cancelled invoice, which is what the
  // note still carries.
  const int ujra =
      Megnyitas(mentes, KiallitasUj, 1, QStringLiteral("SZALLITOLEVEL"), {{1, szam.arg(QStringLiteral("00001"))}});
  ASSERT_GT(ujra, 0) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  // The cancelling invoice used up 00002, so the repeated one gets 00003.
  EXPECT_EQ(jeloles(), szam.arg(QStringLiteral("00003")) + QStringLiteral("|2"));
  // Invoice, cancellation and repetition are all kept as separate rows; together they come to 254.
  EXPECT_EQ(Ertek(QStringLiteral("select string_agg(BRUTTO::text, ' ' order by ID) from SZAMLA")).toString(),
            QStringLiteral("254.0000 -254.0000 254.0000"));
}

// An invoice from a delivery note that moved its goods (Alma) and one that
// moved none (Körte) moves stock, so only the first note's line is warned
// of before it is changed or deleted; one from two notes that moved their
// goods moves none, so every change is warned of. Both hold once the draft
// was parked and continued; the save moves the unmoved note's goods only.
TEST_F(SzamlaKiallit, TheStockWarningGuardsTheLineItsDeliveryNoteMoved) {
  OnlineJelentoCeg();
  const QDate ma = QDate::currentDate();
  const QString figyelmeztetes = QStringLiteral(
      "FIGYELEM!\r\rA számla forrásául szolgáló szállítólevél készletkezeléssel történt, ezért ez a számla már nem okoz "
      "ismételt készletváltozást!\rA számla jelenlegi tartalmának megváltoztatása (pl. mennyiség módosítása, újabb "
      "tételek felvitele, tétel törlése) nem javasolt!\r\rBiztos benne, hogy folytatja?");
  // Each command on a line (0: the note-moved Alma, 1: Körte), every
  // question answered No and the line editor cancelled: whether the
  // warning came for the mixed notes.
  struct Eset {
    const char* nev;
    int sor;
    // A pointer to member, since the table is built before any window exists and is applied to a
    // fresh window each time.
    QAction* TSzamlaKiallitForm::*parancs;
    bool figyelmeztet;
  };
  const Eset esetek[] = {
      {"changing the note's line", 0, &TSzamlaKiallitForm::ActModositas, true},
      {"deleting the note's line", 0, &TSzamlaKiallitForm::ActTorles, true},
      {"changing the other note's line", 1, &TSzamlaKiallitForm::ActModositas, false},
      {"deleting the other note's line", 1, &TSzamlaKiallitForm::ActTorles, false},
      {"a new line", 0, &TSzamlaKiallitForm::ActUjTetel, false},
      {"a copy of the note's line", 0, &TSzamlaKiallitForm::ActMasolas, false},
  };
  // The second note (Körte) moved its goods too, or did not.
  for (const bool mindMozgatta : {false, true}) {
    SCOPED_TRACE(mindMozgatta ? "both notes moved" : "mixed notes");
    // The notes of the first round stay in the table, so the second round uses ids 3 and 4 instead
    // of 1 and 2.
    const int elso = mindMozgatta ? 3 : 1;
    for (const auto& [id, termek, mozgatott] :
         {std::tuple{elso, alma, true}, std::tuple{elso + 1, korte, mindMozgatta}}) {
      // T in KESZLETKEZELES marks a note that moved its goods, NULL one that did not; the line
      // inserted next agrees with it, with a stock change of -2 or 0.
      Lekerdezes(MainConnection)
          .ExecSQL(QStringLiteral("insert into SZALLITOLEVEL (ID, BIZONYLATSZAM, EV, SORSZAM, KIALLITONEV, "
                                  "KIALLITOADATOK, UGYFELID, UGYFELNEV, UGYFELADATOK, KELT, NETTO, AFA, BRUTTO, "
                                  "TIZEDESBEALLITASOK, NYELVELSO, NYELVMASOD, DEVIZANEM, KESZLETKEZELES) select ?, "
                                  "'SZL-' || ?, 2026, ?, 'Kiállító', '', ID, 'Vevő Bt', '', ?, 200, 54, 254, "
                                  "'2000', 1, 1, 'HUF', ? from UGYFEL"),
                   {id, id, id, ma.startOfDay(), mozgatott ? QVariant("T") : QVariant()});
      Lekerdezes(MainConnection)
          .ExecSQL(QStringLiteral("insert into BIZTETEL (FEJTIPUS, FEJID, RAKTARID, TERMEKID, TERMEKNEV, MEE, "
                                  "MENNYISEG, EGYSEGARNETTO, EGYSEGARBRUTTO, NETTO, AFA, BRUTTO, AFAKOD, "
                                  "KESZLETVALTOZAS, DATUM) select 'Z', ?, ?, ID, MEGNEVEZES, 'db', 2, 100, 127, 200, "
                                  "54, 254, 1, ?, ? from TERMEK where ID = ?"),
                   {id, raktar, mozgatott ? -2 : 0, ma.startOfDay(), termek});
    }
    const auto parancsok = [&](TSzamlaKiallitForm& a) {
      // A cancelled editor leaves the lines alone, so row 0 stays Alma and row 1 Körte through all
      // the commands.
      Ui().ablakok[kSzerkeszto] = [](QDialog*) { return int(QDialog::Rejected); };
      for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        a.wwDBGrid1->setCurrentIndex(a.wwDBGrid1->model()->index(e.sor, 0));
        ASSERT_EQ(a.AktualisTetelErtek(QStringLiteral("TERMEKNEV")).toString(),
                  e.sor == 0 ? QStringLiteral("Alma") : QStringLiteral("Körte"));
        Ui().kerdesek.clear();
        // Assigned rather than appended: a case that asks nothing would otherwise hand its unused
        // No on to the next one.
        Ui().valaszok = {QMessageBox::No};
        (a.*e.parancs)->trigger();
        // Deleting a line can bring up the ordinary delete question as well, so it is the text of
        // the first question that is compared, not merely that one was asked.
        EXPECT_EQ(!Ui().kerdesek.empty() && Ui().kerdesek.front() == figyelmeztetes, mindMozgatta || e.figyelmeztet);
        // With every question answered No and the editor cancelled, no command may add or remove a
        // line.
        EXPECT_EQ(a.TetelSzam(), 2);
      }
    };
    // The window's commands tried, then the draft parked or the invoice saved.
    const auto ablak = [&](QPushButton* TKiallitasKeret::*gomb) {
      Ui().torles();
      // The button is captured by value because the handler runs after this function has returned;
      // parancsok outlives both openings and can be held by reference.
      Ui().ablakok[kAblak] = [&parancsok, gomb](QDialog* d) {
        auto& a = *static_cast<TSzamlaKiallitForm*>(d);
        QCoreApplication::processEvents();
        parancsok(a);
        (a.*gomb)->click();
        EXPECT_FALSE(a.isVisible()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
        return a.result();
      };
    };
    ablak(&TKiallitasKeret::FelreteszBtn);
    // The ids of both notes as a bracketed list, such as (1,2); the first id is also passed on its
    // own as the source.
    const QString lista = QStringLiteral("(%1,%2)").arg(elso).arg(elso + 1);
    const int draft = SzamlaKiallitas(elso, QStringLiteral("SZALLITOLEVEL"), lista, KiallitasUj, {});
    ASSERT_GT(draft, 0) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
    ablak(&TKiallitasKeret::MentesBtn);
    // The draft is continued by passing its own id with an empty source type. The warnings are
    // tried once more in this window, before the save.
    const int szamla = SzamlaKiallitas(draft, QString(), QString(), KiallitasUj, {});
    ASSERT_GT(szamla, 0) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
    // In the mixed round Alma left the stock with its note and stays at 0, while Körte leaves with
    // the invoice as -2. If both notes moved their goods, both lines are 0.
    EXPECT_EQ(Ertek(QStringLiteral("select string_agg(TERMEKNEV || ' ' || KESZLETVALTOZAS, ', ' order by TERMEKNEV) "
                                   "from BIZTETEL where FEJTIPUS = 'S' and FEJID = ?"),
                    {szamla})
                  .toString(),
              mindMozgatta ? QStringLiteral("Alma 0, Körte 0") : QStringLiteral("Alma 0, Körte -2"));
  }
}

TEST_F(SzamlaKiallit, ParkingStoresADraftThatMovesNoStock) {
  const int felretett = Megnyitas([&](TSzamlaKiallitForm& a) {
    Vevo(a);
    Tetel(a, a.ActUjTetel, QStringLiteral("ALMA"), 2);
    a.FelreteszBtn->click();
  });
  ASSERT_GT(felretett, 0) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  // Parking tells the user so in its last message.
  EXPECT_TRUE(Ui().szovegek().back().startsWith(QStringLiteral("A számla piszkozatként félretéve")));
  EXPECT_EQ(Ertek(QStringLiteral("select TIPUSINFO from SZAMLA where ID = ?"), {felretett}).toString(),
            QStringLiteral("F"));
  // A draft gets a number of its own kind instead of one from the pad.
  EXPECT_TRUE(Ertek(QStringLiteral("select SZAMLASZAM from SZAMLA where ID = ?"), {felretett})
                  .toString()
                  .startsWith(QStringLiteral("FELRE-")));
  // abs keeps a plus and a minus from cancelling each other out, and coalesce turns the NULL of an
  // empty table into 0.
  EXPECT_DOUBLE_EQ(Szam(QStringLiteral("select coalesce(sum(abs(KESZLETVALTOZAS)), 0) from BIZTETEL")), 0);
}

TEST_F(SzamlaKiallit, ARefusedCheckKeepsTheWindowOpenOnTheNamedControl) {
  const QDate ma = QDate::currentDate();
  struct Eset {
    // Whether a partner is picked and a line entered before saving; the step left out is the one
    // the window must name.
    bool vevo, tetel;
    int teljesitesElott;  // days the fulfilment lies before the issue date
    const char* uzenet;
    const char* vezerlo;
  };
  const Eset esetek[] = {
      {false, true, 0, "Kérem, válasszon ki egy partnert!", "DBUgyfelnev"},
      {true, false, 0, "Kérem, rögzítsen legalább egy számlatételt a számlához!", "wwDBGrid1"},
      {true, true, 9,
       "A teljesítés napja 8 nappal korábbi, mint a számla kelte!\rSzeretné javítani a teljesítés dátumát?",
       "DBTeljesites"},
  };
  for (const Eset& e : esetek) {
    Ui().torles();
    Megnyitas([&](TSzamlaKiallitForm& a) {
      if (e.vevo)
        Vevo(a);
      if (e.tetel)
        Tetel(a, a.ActUjTetel, QStringLiteral("ALMA"), 1);
      if (e.teljesitesElott > 0) {
        a.DBTeljesites->setDate(ma.addDays(-e.teljesitesElott));
        a.DBTeljesitesExit();
        // Yes means that the user wants to correct the date, so the save has to stop there.
        Ui().valaszok.push_back(QMessageBox::Yes);
      }
      a.ActMentes->trigger();
      EXPECT_TRUE(a.isVisible()) << e.uzenet;
      EXPECT_TRUE(a.isEnabled()) << e.uzenet;
      // Two of the refusals come as messages and the date one as a question, so either place may
      // hold the text.
      EXPECT_TRUE(Ui().szovegek().contains(QString::fromUtf8(e.uzenet)) ||
                  (!Ui().kerdesek.empty() && Ui().kerdesek.back() == QString::fromUtf8(e.uzenet)))
          << Ui().szovegek().join(QLatin1Char('|')).toStdString();
      // The window's own focus widget is asked, which is known even when the window is not the
      // active one.
      ASSERT_TRUE(a.focusWidget()) << e.uzenet;
      EXPECT_EQ(a.focusWidget()->objectName(), QString::fromLatin1(e.vezerlo)) << e.uzenet;
      // A refused save must leave the entered lines in place, so the user can go on from there.
      EXPECT_EQ(a.TetelSzam(), e.tetel ? 1 : 0);
      if (e.teljesitesElott > 0)
        EXPECT_EQ(a.DBTeljesites->date(), ma.addDays(-e.teljesitesElott));
      Bezaras(a);
    });
    // Neither the refused save nor leaving the window may store anything; the count covers the
    // whole table, so it also holds for the cases before.
    EXPECT_DOUBLE_EQ(Szam(QStringLiteral("select count(*) from SZAMLA")), 0) << e.uzenet;
  }
}

TEST_F(SzamlaKiallit, ThePadFollowsTheMenuAndThePaymentMethod) {
  const int keszpenz = int(Szam(QStringLiteral("select ID from FIZMOD where MEGNEVEZES = 'Készpénz'")));
  // Pad B is bound to nothing. Pad K is bound to the cash method by an id list with commas on both
  // sides, so an id of 5 would be stored as ",5,".
  Sql(MainConnection, QStringLiteral("insert into BIZONYLATTOMB (TIPUS, ELOTAG, NYITOSORSZAM, FELAJANLASTIPUS, "
                                     "FELAJANLASIDK) values ('S', 'B', 1, null, null), ('S', 'K', 1, 'F', ',%1,')")
                          .arg(keszpenz));
  const int b = int(Szam(QStringLiteral("select ID from BIZONYLATTOMB where ELOTAG = 'B'")));
  const QString ev = QString::number(QDate::currentDate().year());
  Megnyitas([&](TSzamlaKiallitForm& a) {
    EXPECT_TRUE(a.BizonylattombFelirat->isVisibleTo(&a));
    EXPECT_EQ(a.DBSzamlaszam->text(), QStringLiteral("A") + ev + QStringLiteral("/00001"));
    // The menu ticks the pad in use; a choice renumbers.
    const auto menuElem = [&a](int id) -> QAction* {
      // The menu entries are found by the pad id they carry as data, not by their caption.
      for (QAction* elem : a.BizonylattombMenu->actions())
        if (elem->data().toInt() == id)
          return elem;
      return nullptr;
    };
    ASSERT_TRUE(menuElem(b));
    menuElem(b)->trigger();
    EXPECT_EQ(a.DBSzamlaszam->text(), QStringLiteral("B") + ev + QStringLiteral("/00001"));
    EXPECT_EQ(a.FejErtek(QStringLiteral("SZAMLASZAM")).toString(), a.DBSzamlaszam->text());
    // The tick is brought up to date when the menu is about to show, so that signal is sent by
    // hand instead of opening the menu.
    emit a.BizonylattombMenu->aboutToShow();
    EXPECT_TRUE(menuElem(b)->isChecked());
    // The cash payment method offers its bound pad.
    a.DBFizmodkod->setCurrentIndex(a.DBFizmodkod->findData(keszpenz));
    EXPECT_EQ(a.DBSzamlaszam->text(), QStringLiteral("K") + ev + QStringLiteral("/00001"));
    // Picking pad B from the menu did not pin it, which is why the payment method could still
    // switch to pad K.
    EXPECT_FALSE(a.Allapot.TombRogzitett);
    Bezaras(a);
  });
}

// With Enter navigation on, as a new user has it: the keys do what the
// captions say, and a name typed fast reaches the picker whole.
// A date typed over the proposed one is kept whether the user leaves by
// Enter, Tab or a click into another field.
TEST_F(SzamlaKiallit, TypedDatesAreKeptWhenLeftByTabOrClick) {
  Foablak().EnterNavigacio = true;
  const QDate ma = QDate::currentDate();
  enum class Kilepes { Enter, Tab, Kattintas };
  struct Eset {
    const char* mezo;
    const char* oszlop;
    // Days from today. Each case for a field has its own number, so a date left over from the case
    // before cannot pass.
    int nap;
    Kilepes kilepes;
  };
  const Eset esetek[] = {
      {"DBTeljesites", "TELJESITES", -2, Kilepes::Tab},  {"DBTeljesites", "TELJESITES", -3, Kilepes::Kattintas},
      {"DBTeljesites", "TELJESITES", -4, Kilepes::Enter}, {"DBEsedekesseg", "ESEDEKESSEG", 20, Kilepes::Tab},
      {"DBEsedekesseg", "ESEDEKESSEG", 21, Kilepes::Kattintas}, {"DBEsedekesseg", "ESEDEKESSEG", 22, Kilepes::Enter},
  };
  Megnyitas([&](TSzamlaKiallitForm& a) {
    // Without an active window QApplication::focusWidget() would be null, and the keys below are
    // sent to it.
    QApplication::setActiveWindow(&a);
    for (const Eset& e : esetek) {
      auto* mezo = a.findChild<QDateEdit*>(QString::fromLatin1(e.mezo));
      // The other date field serves as the place to click, so leaving one field enters the next.
      QWidget* masik = mezo == a.DBTeljesites ? static_cast<QWidget*>(a.DBEsedekesseg) : a.DBTeljesites;
      const QDate datum = ma.addDays(e.nap);
      mezo->setFocus(Qt::MouseFocusReason);
      // Selects the proposed date, so that the typed one replaces it instead of being mixed into
      // it.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(QApplication::focusWidget(), datum.toString(QStringLiteral("yyyy.MM.dd.")));
      if (e.kilepes == Kilepes::Tab)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      else if (e.kilepes == Kilepes::Enter)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      else
        QTest::mouseClick(masik, Qt::LeftButton, Qt::NoModifier, QPoint(10, masik->height() / 2));
      EXPECT_FALSE(mezo->hasFocus()) << e.mezo << " " << int(e.kilepes);
      // The field and the header are checked apart: the field could show the typed date while the
      // header still held the old one.
      EXPECT_EQ(mezo->date(), datum) << e.mezo << " " << int(e.kilepes);
      EXPECT_EQ(a.FejErtek(QString::fromLatin1(e.oszlop)).toDate(), datum) << e.mezo << " " << int(e.kilepes);
    }
    EXPECT_TRUE(Ui().uzenetek.empty()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
    Bezaras(a);
  });
}

// Another workstation's restore ends the session while the partner picker
// is open over a new invoice: F5 in the picker tells the loss in the
// program's words and reconnects; the picker and the invoice, whose working
// tables went with the old session, close with the program's message, never
// with the server's.
TEST_F(SzamlaKiallit, ALostConnectionClosesTheInvoiceAndThePickerOverIt) {
  KapcsolatVesztesKezeloTelepitese();
  // Takes the handler away again however the test ends, also when a failed ASSERT returns early.
  const auto kezeloNelkul = qScopeGuard([] { KapcsolatVesztesKezeloBeallitas({}); });
  bool bezarva = false;
  Ui().ablakok[QStringLiteral("TPartnernyilvForm")] = [this](QDialog* d) {
    auto* nyilv = static_cast<TPartnernyilvForm*>(d);
    QApplication::setActiveWindow(nyilv);
    // Ends every other session on databases whose name has this prefix, sparing the one that runs
    // the query. The second argument makes the server wait up to 30 seconds for each to be gone,
    // so the loss is certain before F5 is pressed.
    Sql(AdminKapcsolat(), QStringLiteral("select pg_terminate_backend(pid, 30000) from pg_stat_activity "
                                         "where datname like 'qx\\_lomvaprg\\_%' and pid <> pg_backend_pid()"));
    QTest::keyClick(nyilv->wwDBGrid1, Qt::Key_F5);
    // The picker has to be closed by the time the key press returns.
    EXPECT_FALSE(nyilv->isVisible());
    return nyilv->result();
  };
  Megnyitas([&](TSzamlaKiallitForm& a) {
    a.ActPartnerTalloz->trigger();
    // Noted inside the work, right after the picker's command returns, so it shows that the
    // invoice window closed by itself.
    bezarva = !a.isVisible();
  });
  EXPECT_TRUE(bezarva);
  const QStringList szovegek = Ui().szovegek();
  // Guards first() and last() below, which must not be called on an empty list.
  ASSERT_GE(szovegek.size(), 3) << szovegek.join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(szovegek.first().startsWith(QStringLiteral("FIGYELEM! Megszakadt a hálózati kapcsolat")));
  EXPECT_TRUE(szovegek.last().startsWith(QStringLiteral("A(z) \"Új számla kiállítása\" ablak munkaadatai a kapcsolat "
                                                        "megszakadásakor elvesztek")))
      << szovegek.last().toStdString();
  for (const QString& s : szovegek)
    EXPECT_FALSE(s.contains(QLatin1String("ERROR")) || s.contains(QLatin1String("FATAL"))) << s.toStdString();
  // A query on the main connection works again, and the partner stored before the loss is still
  // there.
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from UGYFEL")), 1);
}

// At the smallest and the common screen every choice list of the window
// shows its longest item whole ("Fizetési mód": "Bankkártya" whole).
TEST_F(SzamlaKiallit, EveryChoiceListShowsItsLongestItemAtBothScreenSizes) {
  ListakTartalomSzerint();
  Sql(MainConnection, QStringLiteral("insert into FIZMOD (MEGNEVEZES, ESEDEKESSEG) values ('Bankkártya', 0), "
                                     "('Utánvét', 0)"));
  Megnyitas([&](TSzamlaKiallitForm& a) {
    for (const QSize meret : {QSize(1280, 800 - 32), QSize(1024, 600 - 32)}) {
      SCOPED_TRACE(meret.width());
      a.resize(meret);
      // The new size reaches the lists through layout events, so these must be handled before
      // anything is measured.
      QCoreApplication::processEvents();
      for (const QComboBox* lista : a.findChildren<QComboBox*>()) {
        // Hidden lists have no meaningful size, and editable ones can be scrolled while typing.
        if (!lista->isVisible() || lista->isEditable())
          continue;
        QStyleOptionComboBox opt;
        opt.initFrom(lista);
        // The style is asked for the width left for the text, without frame and arrow; comparing
        // with the full width of the list would let cut-off items pass.
        const int hely = lista->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, lista).width();
        for (int i = 0; i < lista->count(); ++i)
          EXPECT_LE(lista->fontMetrics().horizontalAdvance(lista->itemText(i)), hely)
              << lista->objectName().toStdString() << ": " << lista->itemText(i).toStdString();
      }
    }
    // Two methods from the set-up and two added here: this shows that the list measured above was
    // really filled.
    EXPECT_GE(a.DBFizmodkod->count(), 4);
    Bezaras(a);
  });
}

TEST_F(SzamlaKiallit, KeysFollowTheCaptionsWithEnterNavigation) {
  // A second partner, so that picking "Minta Kft" shows the typed name was searched for and not
  // just the first row taken.
  Sql(MainConnection, QStringLiteral("insert into UGYFEL (SZLANEV, SZLAORSZAG, SZLAIRSZ, SZLAVAROS, SZLACIM) "
                                     "values ('Minta Kft', 'Magyarország', '1011', 'Budapest', 'Fő utca 3.')"));
  Foablak().EnterNavigacio = true;
  QString keresett;
  Ui().ablakok[QStringLiteral("TPartnernyilvForm")] = [&keresett](QDialog* d) {
    auto* nyilv = static_cast<TPartnernyilvForm*>(d);
    // Lets the letters still waiting in the queue arrive in the picker before its search text is
    // read.
    QCoreApplication::processEvents();
    keresett = nyilv->KeresoMezo->text();
    // "Kiválasztás [Enter]": one press in the search picks the row found.
    QTest::keyClick(nyilv->KeresoMezo, Qt::Key_Return);
    return nyilv->result();
  };
  Megnyitas([&](TSzamlaKiallitForm& a) {
    QApplication::setActiveWindow(&a);
    a.DBUgyfelnev->setFocus();
    // The letters wait in the queue while the first one opens the picker.
    for (const QChar c : QStringLiteral("Minta"))
      QCoreApplication::postEvent(a.DBUgyfelnev, new QKeyEvent(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, c));
    // Delivers the posted letters. The first opens the picker from within this call, so the
    // remaining ones are handled by the event loop run inside the picker's handler and must end up
    // in its search field.
    QCoreApplication::processEvents();
    EXPECT_EQ(keresett, QStringLiteral("Minta"));
    // The later letters must not open the picker a second time.
    EXPECT_EQ(std::count(Ui().megnyitottAblakok.begin(), Ui().megnyitottAblakok.end(), QStringLiteral("TPartnernyilvForm")), 1);
    EXPECT_EQ(a.DBUgyfelnev->text(), QStringLiteral("Minta Kft"));

    // "Módosítás [Enter]" on the line grid opens the line.
    Tetel(a, a.ActUjTetel, QStringLiteral("ALMA"), 2);
    bool megnyitva = false;
    Ui().ablakok[kSzerkeszto] = [&megnyitva](QDialog*) {
      megnyitva = true;
      // Cancelling is enough here, as the check is just whether Enter opened the editor.
      return int(QDialog::Rejected);
    };
    a.wwDBGrid1->setFocus();
    QTest::keyClick(a.wwDBGrid1, Qt::Key_Return);
    EXPECT_TRUE(megnyitva);
    Bezaras(a);
  });
}

}  // namespace
