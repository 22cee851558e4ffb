/*
 * Lists the parked invoice drafts, the szamla rows with tipusinfo 'F', in the shared register
 * frame and hands back the one picked. ListaSQL supplies the statement that fills the list's
 * temporary table and, on the way, sets the currency flag and decimals that Oszlopok reads, so the
 * columns reflect the last ListaSQL call. The commands work on the frame's current row: the
 * preview and e-mail commands share MintaElonezetProc, deletion goes through TorolActExecute, and
 * accept stores the id that FelretettSzamlaValasztas returns once the modal dialog has closed.
 */
#include "invoices/felretettszamlanyilv.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSqlRecord>
#include <QTableView>

#include "common/foablakhivasok.h"
#include "common/nyomtatas.h"
#include "common/szamlaemail.h"
#include "invoices/szamlanyilv.h"
#include "invoices/szamlanyilvmuveletek.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "session/jogkorlat.h"

namespace {

// Drafts have no number: sorted by issue date alone, no totals.
TNyilvantartasBeallitas beallitas() {
  // Called from the constructor's initialiser list, before the form's own members exist, so it is
  // a free function that uses no state of the form.
  TNyilvantartasBeallitas b = SzamlaListaBeallitas(
      QStringLiteral("FelretettSzamlanyilvForm"), QStringLiteral("Félretett számla piszkozatok áttekintése"),
      QStringLiteral("tempfelretettszamlak"), QStringLiteral("Felretettszamlak"), QStringLiteral("felretettszamlak.htm"));
  b.DarabSzo = QStringLiteral("db");
  b.MasodikRendezoMezo.clear();
  b.OszlopLablec = false;
  return b;
}

// "Action" has to be replaced before the shorter "Act": "UjAction" gives "UjBtn" and "ModositAct"
// gives "ModositBtn", while the other order would turn the first into "UjBtnion".
QString gombNev(const QAction* parancs) {
  QString nev = parancs->objectName();
  return nev.replace(QStringLiteral("Action"), QStringLiteral("Btn")).replace(QStringLiteral("Act"), QStringLiteral("Btn"));
}

}  // namespace

// The widgets are looked up by object name among the frame's children; findChild gives null when
// there is none, so a command without a button or hint is merely disabled. Disabling matters
// beside hiding, because a hidden button alone would leave the command's shortcut working.
void NyilvGombokElrejtese(TNyilvantartasKeret& nyilv, const QList<QAction*>& parancsok) {
  for (QAction* a : parancsok) {
    a->setEnabled(false);
    const QString nev = gombNev(a);
    if (auto* gomb = nyilv.findChild<QPushButton*>(nev))
      gomb->hide();
    // The hint's name is the button's name plus "Billentyu", as in "ModositBtnBillentyu" for
    // "ModositBtn".
    if (auto* cimke = nyilv.findChild<QLabel*>(nev + QStringLiteral("Billentyu")))
      cimke->hide();
  }
}

TFelretettSzamlanyilvForm::TFelretettSzamlanyilvForm(QWidget* parent)
    : TNyilvantartasKeret(beallitas(), nullptr, parent) {
  KivalasztasID = 0;
  KeresoOszlop = QStringLiteral("UGYFELNEV");
  // These commands of the general register don't apply to drafts here; ToroltAct is left out of
  // the list because it is connected below.
  NyilvGombokElrejtese(*this, {UjAction, ModositAct, MasolasAct, SzuresAct, SzuresKiAct, NyomtatasAct, ExcelAct, EgyebAct});
  ElonezetAct = Parancs(QStringLiteral("ElonezetAct"), QStringLiteral("Előnézet"), Qt::Key_F9);
  EmailAct = Parancs(QStringLiteral("EmailAct"), QStringLiteral("E-mail"), Qt::Key_F11);
  ParancsGomb(ElonezetAct, QStringLiteral("blueelokep"), QStringLiteral("[ F9 ]"), 0);
  ParancsGomb(EmailAct, QStringLiteral("Email"), QStringLiteral("[ F11 ]"), 1);
  ParancsBekotes(ElonezetAct, [this] { MintaElonezetProc(false); });
  ParancsBekotes(EmailAct, [this] { MintaElonezetProc(true); });
  ParancsBekotes(ToroltAct, [this] { TorolActExecute(); });
  // The longer wording replaces the short one after the buttons have been requested; the pop-up
  // menu filled below shows it, since a menu displays its action's current text.
  ElonezetAct->setText(QStringLiteral("Nyomtatási előkép"));
  EmailAct->setText(QStringLiteral("Számla piszkozat küldése e-mailben"));
  MenuCim(Jobbgombosmenu, QStringLiteral("Kapcsolódó műveletek:"));
  Jobbgombosmenu->addActions({ElonezetAct, EmailAct});
  Jobbgombosmenu->addSeparator();
  // The entry has its own wording but triggers ToroltAct, so it ends in the same TorolActExecute
  // as the command itself.
  Jobbgombosmenu->addAction(QStringLiteral("Számla piszkozat törlése"), ToroltAct, &QAction::trigger);
}

QStringList TFelretettSzamlanyilvForm::ListaSQL(QStringList&) {
  m_tobbDeviza = TobbDevizanem();
  // With several currencies in use the amounts get two decimals, otherwise the decimals of the
  // main currency.
  OsszegTizedesek = m_tobbDeviza ? 2 : Foablak().FoDevizaVegTizedes;
  const QString d = QString::number(Foablak().FoDevizaVegTizedes);
  QString sql = QStringLiteral(
      "create temp table tempfelretettszamlak as "
      "select sz.id,sz.ugyfelid,sz.ugyfelnev,sz.kelt,sz.teljesites,sz.esedekesseg,sz.devizanem,sz.arfolyam,"
      "sz.felhasznalonev,sz.buildno,sz.tizedesbeallitasok,sz.netto,sz.afa,sz.brutto,sz.fizetendo,");
  // Adds a main-currency twin of each amount: netto 100.50 at rate 400 with 0 decimals gives
  // nettobase 40200. The cast is needed because PostgreSQL rounds to a number of digits only for
  // numeric; each piece ends in a comma since more columns follow.
  for (const char* mezo : {"netto", "afa", "brutto"})
    sql += QStringLiteral("round((sz.") + QLatin1String(mezo) + QStringLiteral("*sz.arfolyam)::numeric,") + d +
           QStringLiteral(") as ") + QLatin1String(mezo) + QStringLiteral("base, ");
  sql += QStringLiteral(
      "(select f.megnevezes from fizmod f where f.id=sz.fizmodkod) fizetesimod, sz.fizmodnyomt, "
      "(select cs.megnevezes from csoportok cs where cs.id=sz.csoport1) csoport1nev "
      "from szamla sz where sz.tipusinfo='F' ");
  // An empty list means no restriction. Otherwise one item in a permitted warehouse is enough for
  // a draft to be listed, and a draft without items drops out.
  const QString raktarak = EngedelyezettRaktarakLekerdezes();
  if (!raktarak.isEmpty())
    sql += QStringLiteral("and (sz.id in (select bt.fejid from biztetel bt where bt.fejtipus='S' and bt.raktarid in (") +
           raktarak + QStringLiteral("))) ");
  return {sql};
}

QList<TNyilvOszlop> TFelretettSzamlanyilvForm::Oszlopok() const {
  const auto o = [](const char* mezo, const char* felirat, int szelesseg) {
    return TNyilvOszlop{QString::fromLatin1(mezo), QString::fromUtf8(felirat), szelesseg};
  };
  const QString alap = QStringLiteral(" (") + Foablak().FoDevizanem + QLatin1Char(')');
  QList<TNyilvOszlop> l{o("UGYFELNEV", "Partner neve", 40), o("FIZETESIMOD", "Fizetési mód", 16),
                        o("KELT", "Kelt", 12),                o("TELJESITES", "Teljesítés", 12),
                        o("ESEDEKESSEG", "Fiz. határidő", 12), o("DEVIZANEM", "Pénzn.", 3)};
  // Positions 2 to 5 are the three dates and the currency code; a column inserted before them
  // shifts these indexes.
  for (int i = 2; i < 6; ++i)
    l[i].Igazitas = Qt::AlignHCenter;
  const char* mezok[] = {"NETTO", "AFA", "BRUTTO"};
  const char* feliratok[] = {"Nettó", "ÁFA", "Bruttó"};
  for (int i = 0; i < 3; ++i)
    l << TNyilvOszlop{QString::fromLatin1(mezok[i]), QString::fromUtf8(feliratok[i]), 13, true, {}, OsszegTizedesek};
  // The rate and the main-currency amounts carry m_tobbDeviza where the plain amounts carry true,
  // so these columns depend on whether several currencies are in use.
  l << TNyilvOszlop{QStringLiteral("ARFOLYAM"), QStringLiteral("Árfolyam") + alap, 10, m_tobbDeviza, {}, 4};
  for (int i = 0; i < 3; ++i)
    l << TNyilvOszlop{QString::fromLatin1(mezok[i]) + QStringLiteral("BASE"), QString::fromUtf8(feliratok[i]) + alap, 13,
                      m_tobbDeviza, {}, Foablak().FoDevizaVegTizedes};
  l << o("CSOPORT1NEV", "Csoport", 30);
  return l;
}

void TFelretettSzamlanyilvForm::accept() {
  // Cleared first, so a choice refused below leaves no id from an earlier attempt. A refusal
  // returns without calling the frame's accept, which keeps the dialog open.
  KivalasztottID = 0;
  const int id = AktualisID();
  if (id > 0) {
    if (!BizonylatRaktarJogosultsag(QStringLiteral("ID"), QStringLiteral("BIZTETEL"), QStringLiteral("S"), id) ||
        !SajatJog(QStringLiteral("USER_OWNVIEW")))
      return;
    KivalasztottID = id;
  }
  TNyilvantartasKeret::accept();
}

void TFelretettSzamlanyilvForm::TorolActExecute() {
  const int id = AktualisID();
  // The tests run left to right and stop at the first failure: the user is asked only when a row
  // is selected and the right to delete is there, and the warehouses are checked only after a yes.
  if (id <= 0 ||
      !SajatJog(QStringLiteral("USER_OWNDELETE")) ||
      !IgenNemKerdes(QStringLiteral("Biztos benne, hogy törölni szeretné ezt a számla piszkozatot?"), QStringLiteral("Kérdés")) ||
      !BizonylatRaktarJogosultsag(QStringLiteral("ID"), QStringLiteral("BIZTETEL"), QStringLiteral("S"), id))
    return;
  if (!FelretettSzamlaTorles(id, AktualisErtek(QStringLiteral("buildno")).toInt()))
    FigyelmeztetoUzenet(QStringLiteral("A számla piszkozat törlése nem sikerült! Próbálja újra!"));
  // The list is refreshed after a failed deletion too, with the position request set beforehand.
  PozicioID = id;
  Frissites();
}

void TFelretettSzamlanyilvForm::MintaElonezetProc(bool email) {
  const int id = AktualisID();
  if (id <= 0)
    return;
  // The id is taken before the work is handed over, whereas ertek reads the current row when the
  // work runs. The work returns true only on the path that reaches EmailKuldes.
  JogosNyomtatas({QStringLiteral("SZAMLA_ELOKEP")}, [this, id, email] {
    const auto ertek = [this](const char* mezo) { return AktualisErtek(QString::fromLatin1(mezo)); };
    if (!SajatJog(QStringLiteral("USER_OWNVIEW")))
      return false;
    if (ertek("ugyfelnev").toString().trimmed().isEmpty()) {
      FigyelmeztetoUzenet(
          QStringLiteral("Ez a funkció jelenleg nem elérhető, mert a bizonylathoz még nem rendelt partnert!"));
      return false;
    }
    // Counts the draft's own items; fejtipus 'S' is needed beside the id because biztetel rows are
    // told apart by both.
    if (RekordSzam(MainConnection, QStringLiteral("id"), QStringLiteral("biztetel"),
                   QStringLiteral("fejtipus='S' and fejid=") + QString::number(id)) == 0) {
      FigyelmeztetoUzenet(
          QStringLiteral("Ez a funkció jelenleg nem elérhető, mert a bizonylathoz még nem rendelt tételeket!"));
      return false;
    }
    // The grid is disabled while the print runs, because the e-mail step below still reads the
    // partner, amount and due date from the current row.
    wwDBGrid1->setEnabled(false);
    // The PDF's name is held outside this form, so it is emptied first; otherwise a name left by
    // an earlier print would be mailed when this print makes no file.
    if (email)
      EmailPDFFajlNev().clear();
    SzamlaNyomtatasMeghivas(id, email ? QStringLiteral("PDFFile") : QStringLiteral("Screen"), 100, QString());
    wwDBGrid1->setEnabled(true);
    if (!email || EmailPDFFajlNev().trimmed().isEmpty())
      return false;
    EmailKuldes(ertek("ugyfelid").toInt(), QString(), QString(), ertek("ugyfelnev").toString(),
                QStringLiteral("Számla piszkozat küldése"), QStringLiteral("Számla piszkozat"), EmailPDFFajlNev(), QString(),
                OsszegDevizanemmel(ertek("devizanem").toString(), ertek("tizedesbeallitasok").toString(),
                                   ertek("fizetendo").toDouble()),
                ertek("fizmodnyomt").toString(), ertek("esedekesseg").toDate().toString(QStringLiteral("yyyy.MM.dd.")));
    return true;
  });
}

int FelretettSzamlaValasztas(QWidget* szulo) {
  TFelretettSzamlanyilvForm ablak(szulo);
  // Accepting an empty list also gives 0, so the caller can't tell that from a cancelled dialog.
  return ModalMutat(&ablak) == QDialog::Accepted ? ablak.KivalasztottID : 0;
}
