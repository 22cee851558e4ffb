// The reporting log window: its actions per state, the re-checks before
// writing, the annulment rule and stepping through the register's list.
#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include "common/megjelenites.h"
#include "platform/db/lekerdezes.h"
#include "session/foablakadatok.h"
#include "taxauthority/navlog.h"
#include "taxauthority/navonlineszamlalog.h"
#include "taxauthority/navunit.h"
#include "tests/navfeladas/navfeladasteszt.h"

namespace {

const QString kValtozott = QStringLiteral("A számla NAV állapota időközben megváltozott!");

// The register's list: rows of (id, NAVSTATUS) and a current row.
struct RegiszterLista {
  // The current row is read without a range check, so the list must be filled before a window asks
  // for it.
  std::vector<std::pair<int, int>> sorok;
  int aktualis = 0;
  TNavNaploLista lista;
  // The callbacks capture this, so the object has to stay where it was built for as long as a
  // window uses its list.
  RegiszterLista() {
    lista.Lepes = [this](bool kovetkezo) {
      const int uj = aktualis + (kovetkezo ? 1 : -1);
      // A refused step leaves the current row alone: with five rows and aktualis at 4, a step
      // forward gives 5, returns false and row 4 stays current.
      if (uj < 0 || uj >= int(sorok.size()))
        return false;
      aktualis = uj;
      return true;
    };
    lista.AktualisID = [this] { return sorok[size_t(aktualis)].first; };
    lista.AktualisNavStatus = [this] { return sorok[size_t(aktualis)].second; };
    // An id that is not in the list changes nothing.
    lista.SorraAllas = [this](int id) {
      for (size_t i = 0; i < sorok.size(); ++i)
        if (sorok[i].first == id)
          aktualis = int(i);
    };
  }
};

}  // namespace

class NaploAblakTeszt : public NavFeladasTeszt {
 protected:
  // The invoice id and the list are set before the window is shown. The list is handed over by
  // pointer, so the caller keeps it alive longer than the window; without one the stepping buttons
  // stay hidden.
  std::unique_ptr<TNAVOnlineszamlaLogForm> Ablak(int szamlaId, const TNavNaploLista* lista = nullptr) {
    auto ablak = std::make_unique<TNAVOnlineszamlaLogForm>();
    ablak->SzamlaID = szamlaId;
    ablak->Lista = lista;
    ablak->resize(1024, 600);
    ablak->show();
    return ablak;
  }
  int Sorok(const QString& feltetel) {
    return SqlSzam(MainConnection, QStringLiteral("select count(*) from navlog where ") + feltetel);
  }
};

TEST_F(NaploAblakTeszt, StateOneIsResentAtOnceAndTheLogShowsTheSending) {
  const int id = Szamla(QStringLiteral("N/1"));
  // Written by hand so that the log already has a row when the window opens; the resend then adds
  // TRYSEND and SENT as rows 1 and 2.
  NAVLOGBejegyzes(MainConnection, 0, QString(), id, QStringLiteral("ISSUED"), QString());
  auto ablak = Ablak(id);
  EXPECT_EQ(ablak->NavAllapotLabel->text(), QStringLiteral("Beküldés alatt"));
  EXPECT_EQ(ablak->TeendoMemo->toPlainText(),
            QStringLiteral("Folytassa a munkát, a program automatikusan el fogja küldeni a számlát!"));
  ASSERT_TRUE(ablak->MenuUjrakuldes->isVisible());
  ablak->MenuUjrakuldes->trigger();
  // The resend runs straight from the menu, without a confirmation question.
  EXPECT_TRUE(Ui().kerdesek.empty());
  EXPECT_TRUE(ablak->Valtozott);
  EXPECT_EQ(Allapot(id), 200);
  EXPECT_EQ(Szavak(id), (QStringList{QStringLiteral("ISSUED"), QStringLiteral("TRYSEND"), QStringLiteral("SENT")}));
  EXPECT_EQ(ablak->NavAllapotLabel->text(), QStringLiteral("Vizsgálatra beküldve"));
  // The newest row is current, its remark beside the grid.
  const QModelIndex aktualis = ablak->NavLogGrid->currentIndex();
  EXPECT_EQ(aktualis.row(), 2);
  EXPECT_EQ(ablak->MegjegyzesMemo->toPlainText(), QStringLiteral("Tranzakció azonosító: T000000000000001"));
  // The column is found by its heading, so reordering the grid's columns does not break the check.
  QStringList esemenyek;
  const QAbstractItemModel* m = ablak->NavLogGrid->model();
  for (int sor = 0; sor < m->rowCount(); ++sor)
    for (int o = 0; o < m->columnCount(); ++o)
      if (m->headerData(o, Qt::Horizontal).toString() == QStringLiteral("Esemény"))
        esemenyek << m->index(sor, o).data().toString();
  EXPECT_EQ(esemenyek,
            (QStringList{QStringLiteral("Számla lezárása"), QStringLiteral("Küldési kísérlet"), QStringLiteral("Vizsgálatra beküldve")}));
  // The same open window has to swap its actions once the state goes from 1 to 200.
  EXPECT_TRUE(ablak->MenuNAVAllapotLeker->isVisible());
  EXPECT_FALSE(ablak->MenuUjrakuldes->isVisible());
  ablak->grab().save(QStringLiteral("/tmp/i38-naplo-1024.png"));
  ablak->resize(1280, 800);
  ablak->grab().save(QStringLiteral("/tmp/i38-naplo-1280.png"));
}

TEST_F(NaploAblakTeszt, ActionsOfferedByState) {
  struct Eset {
    int allapot;
    QString eszamla;
    // Member pointers let the table name actions before any window exists; each case resolves them
    // on its own window.
    QList<QAction* TNAVOnlineszamlaLogForm::*> menupontok;
  };
  using A = TNAVOnlineszamlaLogForm;
  // The state alone does not decide: 1000 offers the hash annulment only in the case with a PDF
  // name in eszamlafile, and 40 offers re-qualification for EDI-INVOICE but nothing when the
  // column is NULL.
  const std::vector<Eset> esetek = {
      {60, {}, {}},
      {80, {}, {}},
      {90, {}, {}},
      {360, {}, {}},
      {1010, {}, {}},
      {0, {}, {}},
      {1, {}, {&A::MenuUjrakuldes}},
      {500, {}, {&A::MenuUjrakuldes, &A::MenuKeziAdatszolg}},
      {1000, {}, {&A::MenuErvKelte, &A::MenuErvSzamlaszam, &A::MenuErvAdattartalom}},
      {1005, QStringLiteral("ELECTRONIC"), {&A::MenuErvKelte, &A::MenuErvSzamlaszam, &A::MenuErvAdattartalom}},
      {1000, QStringLiteral("12345678_HASHABCDEF.pdf"),
       {&A::MenuErvKelte, &A::MenuErvSzamlaszam, &A::MenuErvAdattartalom, &A::MenuErvHash}},
      {40, QStringLiteral("EDI-INVOICE"), {&A::MenuEszamlaAtminosites}},
      {40, {}, {}},
      {210, {}, {&A::MenuNAVAllapotLeker}},
  };
  const int id = Szamla(QStringLiteral("E/1"));
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.allapot);
    // One invoice is reused for all the cases, so both columns are rewritten each time; state 0
    // and an empty eszamla are stored as NULL.
    Lekerdezes(MainConnection)
        .ExecSQL(QStringLiteral("update szamla set navstatus=?, eszamlafile=? where id=?"),
                 {e.allapot == 0 ? QVariant() : QVariant(e.allapot), e.eszamla.isEmpty() ? QVariant() : e.eszamla, id});
    auto ablak = Ablak(id);
    EXPECT_EQ(ablak->EgyebBtn->isVisible(), !e.menupontok.isEmpty());
    EXPECT_EQ(ablak->EgyebBillentyu->isVisible(), !e.menupontok.isEmpty());
    QStringList lathato;
    // Names are collected in menu order and compared as lists, so a case must give its actions in
    // that same order.
    for (QAction* a : ablak->EgyebMenu->actions())
      if (a->isVisible())
        lathato << a->objectName();
    QStringList vart;
    for (auto mp : e.menupontok)
      vart << ((*ablak).*mp)->objectName();
    EXPECT_EQ(lathato, vart);
    EXPECT_FALSE(ablak->ElozoBtn->isVisible());
  }
  // In state 510 the resend is the annulment's.
  Sql(MainConnection, QStringLiteral("update szamla set navstatus=510"));
  EXPECT_EQ(Ablak(id)->MenuUjrakuldes->text(), QStringLiteral("Érvénytelenítés újraküldése a NAV-nak"));
}

TEST_F(NaploAblakTeszt, AnnulmentWaitsForTheReferringInvoicesAndIsSent) {
  const int id = Szamla(QStringLiteral("S/1"));
  // A real report first, which leaves TRYSEND and SENT in the log; the later mid(2) skips exactly
  // these two. State 1000 is then set directly instead of being queried.
  SzamlaFeladas(id, false);
  Sql(MainConnection, QStringLiteral("update szamla set navstatus=1000"));
  // Added after the unfiltered update above, so it keeps its state 200 and counts as a referring
  // invoice not yet annulled.
  const int storno = Szamla(QStringLiteral("S/2"), 200, QStringLiteral("S"), QStringLiteral("S/1"));
  auto ablak = Ablak(id);
  // Answers are queued before the trigger because the question is answered while the action runs.
  // Even with a Yes waiting, the referring invoice blocks the annulment and the state stays 1000.
  Ui().valaszok = {QMessageBox::Yes};
  ablak->MenuErvAdattartalom->trigger();
  EXPECT_EQ(Ui().szovegek(),
            QStringList{QStringLiteral("A helyesbítéssel/stornózással érintett számlák technikai érvénytelenítése csak az "
                                       "erre a számlára hivatkozó helyesbítő/stornó számlák technikai érvénytelenítését "
                                       "követően végezhető el!")});
  EXPECT_EQ(Allapot(id), 1000);
  EXPECT_FALSE(ablak->Valtozott);

  Ui().torles();
  // With the referring invoice at 1020 the same action on the same window goes through, taking the
  // invoice from 1000 to 210.
  Sql(MainConnection, QStringLiteral("update szamla set navstatus=1020 where id=") + QString::number(storno));
  Ui().valaszok = {QMessageBox::Yes};
  ablak->MenuErvAdattartalom->trigger();
  EXPECT_TRUE(Ui().uzenetek.empty()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(Allapot(id), 210);
  EXPECT_TRUE(ablak->Valtozott);
  EXPECT_EQ(Szavak(id).mid(2), (QStringList{QStringLiteral("ANNULSELECTED"), QStringLiteral("TRYSEND"),
                                            QStringLiteral("ANNULSENT")}));
  EXPECT_EQ(Sorok(QStringLiteral("status='ANNULSELECTED' and transactionid='DATA' and "
                                 "megjegyzes='Adatszolgáltatás érvénytelenítése téves adattartalom miatt'")),
            1);
  EXPECT_EQ(ablak->NavAllapotLabel->text(), QStringLiteral("Érvénytelenítés beküldve"));
}

TEST_F(NaploAblakTeszt, StateChangedMeanwhileWritesNothing) {
  const int id = Szamla(QStringLiteral("V/1"), 500);
  auto ablak = Ablak(id);
  // Changes the row behind the open window, which still offers the actions of state 500. The
  // action has to compare with the database before it writes, or it would overwrite state 1 with
  // 1010.
  Sql(MainConnection, QStringLiteral("update szamla set navstatus=1"));
  Ui().valaszok = {QMessageBox::Yes};
  ablak->MenuKeziAdatszolg->trigger();
  EXPECT_EQ(Ui().szovegek(), QStringList{kValtozott});
  EXPECT_EQ(Sorok(QStringLiteral("true")), 0);
  EXPECT_EQ(Allapot(id), 1);

  // Marked as done while the state is still the one shown.
  Ui().torles();
  Sql(MainConnection, QStringLiteral("update szamla set navstatus=500"));
  // Reloading brings the shown state back in line with the row, so the same action now passes the
  // re-check.
  ablak->AblakUjratoltes();
  Ui().valaszok = {QMessageBox::Yes};
  ablak->MenuKeziAdatszolg->trigger();
  EXPECT_TRUE(Ui().uzenetek.empty());
  EXPECT_EQ(Allapot(id), 1010);
  // A single word also proves that the refused attempt before it left no log row.
  EXPECT_EQ(Szavak(id), QStringList{QStringLiteral("DONESELECTED")});
  EXPECT_FALSE(ablak->EgyebBtn->isVisible());

  // Re-qualification of an e-invoice that was sent meanwhile.
  Ui().torles();
  Sql(MainConnection, QStringLiteral("update szamla set navstatus=40, eszamlafile='ELECTRONIC'"));
  ablak->AblakUjratoltes();
  // Confirms the action was on offer at state 40, so the refusal below comes from the re-check and
  // not from a hidden menu item.
  ASSERT_TRUE(ablak->MenuEszamlaAtminosites->isVisible());
  Sql(MainConnection, QStringLiteral("update szamla set navstatus=200"));
  ablak->MenuEszamlaAtminosites->trigger();
  EXPECT_EQ(Ui().szovegek(), QStringList{kValtozott});
  EXPECT_EQ(Sorok(QStringLiteral("status='OTHER'")), 0);
  // Counted over the whole test: neither the refusals nor marking as done may start a submission.
  EXPECT_EQ(KeresDb(QStringLiteral("tokenExchange")), 0);
}

TEST_F(NaploAblakTeszt, PreviousAndNextWalkTheReportedInvoicesOfTheList) {
  const int a = Szamla(QStringLiteral("P/1"), 0);
  const int b = Szamla(QStringLiteral("P/2"), 1000);
  const int c = Szamla(QStringLiteral("P/3"), 0);
  const int d = Szamla(QStringLiteral("P/4"), 200);
  const int e = Szamla(QStringLiteral("P/5"), 0);
  RegiszterLista r;
  // The list carries its own copy of the states, which must match those the invoices were created
  // with; 0 marks the ones never reported.
  r.sorok = {{a, 0}, {b, 1000}, {c, 0}, {d, 200}, {e, 0}};
  r.aktualis = 1;
  auto ablak = Ablak(b, &r.lista);
  EXPECT_TRUE(ablak->ElozoBtn->isVisible());
  EXPECT_TRUE(ablak->KovetkezoBtn->isVisible());
  struct Lepes {
    bool kovetkezo;
    int szamla;
  };
  // Starting on b, forward skips c and reaches d; forward again finds only e, in state 0, and
  // stays on d. Back skips c to b, back again finds only a and stays, and the last step returns to
  // d.
  for (const Lepes& l : {Lepes{true, d}, Lepes{true, d}, Lepes{false, b}, Lepes{false, b}, Lepes{true, d}}) {
    (l.kovetkezo ? ablak->KovetkezoBtn : ablak->ElozoBtn)->click();
    EXPECT_EQ(ablak->SzamlaID, l.szamla);
    // The list's current row must agree with the window even after a search that ran to the end
    // without a hit, so the row has to be put back then.
    EXPECT_EQ(r.lista.AktualisID(), l.szamla);
  }
  EXPECT_EQ(ablak->SzamlaszamLabel->text(), QStringLiteral("P/4"));
}
