/*
 * Runs one dialog in two modes: Mod equal to FELHASZNALOK checks a name and password, while
 * another value lists the companies the user may enter. Mod must be set before the window is
 * shown, because FormShow picks and fills the panel by it. Results travel in the shared Foablak()
 * record: login writes the user's ID and names there, and company choice reads that ID and writes
 * CegID. Login therefore has to come first. Both modes keep the last choice in the registry to
 * offer it at the next opening.
 */
#include "app/bejelentkezes.h"

#include <QElapsedTimer>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QThread>
#include <QVBoxLayout>

#include "app/jelszo.h"
#include "common/ablakelemek.h"
#include "common/ablakhelyzet.h"
#include "common/ablakreszek.h"
#include "platform/db/script.h"
#include "platform/db/titkositas.h"
#include "platform/registry/registry.h"
#include "platform/ui/enternavigacio.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "session/jogkorlat.h"
#include "session/keptar.h"

namespace {

const QString kBeallitasok = QStringLiteral("Beállítások");

// After each wrong password the window waits a little longer before the
// next try (no lock-out).
void waitAfterFailures(int failures) {
  // The first failure gives (1 - 1) * 500 = 0 ms, the second 500, the third 1000, and from the
  // seventh on the wait stays at 3000.
  const int ms = std::min(3000, (failures - 1) * 500);
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) {
    // Painting and other events go on during the wait, while keys and clicks are held back until
    // it ends. The short sleep keeps the loop from using up the processor.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 50);
    QThread::msleep(20);
  }
}

}  // namespace

// A deleted account, or one no longer there, may enter none.
QString BelephetoCegekSQL(int felhasznaloId) {
  const QString id = QString::number(felhasznaloId);
  // JOGOSULTSAGOK holds denials, so a user without such a row sees every company. The exists test
  // does not depend on the company: when it fails, the whole list is empty.
  return QStringLiteral("select c.ID,c.CEGNEV from CEGEK c where c.ID not in "
                        "(select j.CEGID from JOGOSULTSAGOK j where j.felhasznaloid=") +
         id + QStringLiteral(" and j.LETILTOTTFUNKCIO='CEG_BELEPES') and exists (select 1 from FELHASZNALOK f "
                             "where f.ID=") +
         id + QStringLiteral(" and f.LOGINNAME not like '%-DELETED-%') order by c.CEGNEV");
}

TBejelentkezesForm::TBejelentkezesForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("BejelentkezesForm"));
  auto* layout = new QVBoxLayout(this);
  FejFelirat = new QLabel(this);
  FejFelirat->setObjectName(QStringLiteral("FejFelirat"));
  QFont f = FejFelirat->font();
  f.setPointSize(f.pointSize() + 4);
  f.setBold(true);
  FejFelirat->setFont(f);
  layout->addWidget(FejFelirat);
  TitkositasFigyelmeztetes = FigyelmeztetoKeret(
      this, QStringLiteral("TitkositasFigyelmeztetes"), QStringLiteral("FIGYELEM!"),
      QStringLiteral("Az adatbázis-kiszolgáló tanúsítványa nincs ellenőrizve, a kapcsolat lehallgatható vagy "
                     "eltéríthető! Adja meg a gép beállításaiban a kiszolgáló CA fájlját (SQLSSLROOTCERT)!"),
      340);
  layout->addWidget(TitkositasFigyelmeztetes);

  JelszoPanel = new QWidget(this);
  JelszoPanel->setObjectName(QStringLiteral("JelszoPanel"));
  auto* form = new QFormLayout(JelszoPanel);
  EditLogin = new QLineEdit(JelszoPanel);
  EditLogin->setObjectName(QStringLiteral("EditLogin"));
  EditLogin->setMaxLength(30);
  EditPassword = new QLineEdit(JelszoPanel);
  EditPassword->setObjectName(QStringLiteral("EditPassword"));
  EditPassword->setMaxLength(30);
  EditPassword->setEchoMode(QLineEdit::Password);
  form->addRow(QStringLiteral("Felhasználónév:"), EditLogin);
  form->addRow(QStringLiteral("Jelszó:"), EditPassword);
  layout->addWidget(JelszoPanel);

  CegvalPanel = new QWidget(this);
  CegvalPanel->setObjectName(QStringLiteral("CegvalPanel"));
  auto* cegLayout = new QVBoxLayout(CegvalPanel);
  cegLayout->addWidget(new QLabel(QStringLiteral("Cégek listája:"), CegvalPanel));
  CegekLista = new QListWidget(CegvalPanel);
  CegekLista->setObjectName(QStringLiteral("CegekLista"));
  cegLayout->addWidget(CegekLista);
  layout->addWidget(CegvalPanel);
  // Enter and a double click pick the company.
  connect(CegekLista, &QListWidget::activated, this, [this] { RendbenActExecute(); });

  auto* buttons = new QHBoxLayout;
  RendbenBtn = KepesGomb(this, QStringLiteral("RendbenBtn"), QStringLiteral("&Rendben"), QStringLiteral("Rendben"));
  MegseBtn = KepesGomb(this, QStringLiteral("MegseBtn"), QStringLiteral("Mégse"), QStringLiteral("Megse"));
  buttons->addStretch();
  buttons->addWidget(RendbenBtn);
  buttons->addWidget(MegseBtn);
  layout->addLayout(buttons);
  connect(RendbenBtn, &QPushButton::clicked, this, &TBejelentkezesForm::RendbenActExecute);
  connect(MegseBtn, &QPushButton::clicked, this, &QDialog::reject);
  new QShortcut(QKeySequence(Qt::Key_F10), this, [this] { RendbenActExecute(); });
}

// Setting up at the show event, not in the constructor, lets the caller set Mod on the finished
// object first.
void TBejelentkezesForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  FormShow();
}

void TBejelentkezesForm::FormShow() {
  const bool enterNav = Foablak().EnterNavigacio;
  RendbenBtn->setDefault(!enterNav);
  // A QPushButton in a QDialog is auto-default, so one that gets the focus would react to Enter
  // even when Enter navigation is on and Rendben is not the default.
  RendbenBtn->setAutoDefault(false);
  MegseBtn->setAutoDefault(false);
  EnterNavigacioBeallitas(this, enterNav);
  JelszoPanel->hide();
  CegvalPanel->hide();
  TitkositasFigyelmeztetes->setVisible(
      EllenorizetlenKapcsolat(KapcsolatAdatokAdatforrasbol(Foablak().Adatforras, QString(), QString(), QString())));
  FormPozicioVisszaallitas(this);
  // An empty Mod, its starting value, also means company choice.
  if (Mod != QLatin1String("FELHASZNALOK")) {
    FejFelirat->setText(QStringLiteral("Cég kiválasztása"));
    setWindowTitle(QStringLiteral("Cég kiválasztása"));
    CegvalPanel->show();
    CegekLista->clear();
    Lekerdezes q(RendszerConnection);
    q.Open(BelephetoCegekSQL(Foablak().FelhasznaloID));
    for (; !q.Eof(); q.Next()) {
      auto* item = new QListWidgetItem(q.AsString(QStringLiteral("CEGNEV")), CegekLista);
      item->setData(Qt::UserRole, q.AsInteger(QStringLiteral("ID")));
    }
    q.Close();
    // A missing entry reads as 0. If the remembered company is no longer in the list, the loop
    // selects nothing and the user has to pick one.
    const int utolso = RegistryOlvas(true, kBeallitasok, QStringLiteral("Legutolsó cég"), QStringLiteral("0")).toInt();
    for (int i = 0; i < CegekLista->count(); ++i) {
      if (CegekLista->item(i)->data(Qt::UserRole).toInt() == utolso) {
        CegekLista->setCurrentRow(i);
        CegekLista->setFocus();
        break;
      }
    }
  } else {
    FejFelirat->setText(QStringLiteral("Bejelentkezés"));
    setWindowTitle(QStringLiteral("Bejelentkezés"));
    JelszoPanel->show();
    EditLogin->setText(RegistryOlvas(true, kBeallitasok, QStringLiteral("Legutolsó felhasználó"), QStringLiteral("Rendszergazda")));
    EditPassword->setFocus();
  }
}

void TBejelentkezesForm::closeEvent(QCloseEvent* e) {
  FormPozicioMegjegyzes(this);
  QDialog::closeEvent(e);
}

// accept and reject both end in done, so the position is kept whichever button closes the window.
void TBejelentkezesForm::done(int r) {
  FormPozicioMegjegyzes(this);
  QDialog::done(r);
}

void TBejelentkezesForm::RendbenActExecute() {
  // Started by a shortcut or by Enter, the focus may still be in a field; moving it lets that
  // field finish its editing before the values are read.
  RendbenBtn->setFocus();
  if (Mod != QLatin1String("FELHASZNALOK"))
    cegValasztas();
  else
    bejelentkezes();
}

void TBejelentkezesForm::cegValasztas() {
  QListWidgetItem* item = CegekLista->currentItem();
  // Qt can make an item current without selecting it, for instance when the list gets the focus,
  // so only an item that is also selected counts as a choice.
  const int id = item && item->isSelected() ? item->data(Qt::UserRole).toInt() : 0;
  if (id <= 0) {
    FigyelmeztetoUzenet(QStringLiteral("Kérem, válasszon ki egy céget!"));
    return;
  }
  // The right is asked for again at the moment of choice, apart from the filter the list was built
  // with. On refusal the window stays open and CegID keeps its old value.
  if (!JogosultsagEllenorzesCegFelhasznalo(QStringLiteral("CEG_BELEPES"), id, Foablak().FelhasznaloID, false))
    return;
  Foablak().CegID = id;
  RegistryIr(true, kBeallitasok, QStringLiteral("Legutolsó cég"), QString::number(id));
  accept();
}

// The hash is made again with today's rounds, over the stored one only; a
// failure leaves the old hash, which still opens.
void TBejelentkezesForm::jelszoUjraHashelese(const QString& tarolt) {
  // Relies on bejelentkezes having stored FelhasznaloID and on the password field still holding
  // the text that matched tarolt. If the stored hash has changed meanwhile, the update finds no
  // row and the newer password stays.
  const QString uj = JelszoHash(EditPassword->text());
  HibaNelkulFut(RendszerConnection, [&](Lekerdezes& q) {
    q.ExecSQL(QStringLiteral("update FELHASZNALOK set PASSWORD = ? where ID = ? and PASSWORD = ?"),
              {uj, Foablak().FelhasznaloID, tarolt});
  });
}

void TBejelentkezesForm::bejelentkezes() {
  const QString login = EditLogin->text();
  // The name compares as the own-document rule does (trimmed, any case);
  // of names that only blanks tell apart, stored before names were
  // trimmed, the one typed exactly is tried first, and the password decides.
  Lekerdezes q(RendszerConnection);
  // The name is bound twice, for the condition and for the order. True sorts before false under
  // desc: with " anna" and "anna" stored and "anna" typed, "anna" is tried first, and ID settles
  // the order of the rest.
  q.Open(QStringLiteral("select id,loginname,fullname,password from FELHASZNALOK where LOGINNAME not like "
                        "'%-DELETED-%' and ") +
             LoginNevFeltetel(QStringLiteral("LOGINNAME")) + QStringLiteral(" order by (LOGINNAME = ?) desc, ID"),
         {login, login});
  QString tarolt;
  bool ok = false;
  for (; !ok && !q.Eof(); q.Next()) {
    // tarolt outlives the loop. A match ends the loop before another hash is read, so afterwards
    // it is the hash of the user who logged in.
    tarolt = q.AsString(QStringLiteral("password"));
    ok = JelszoEgyezik(EditPassword->text(), tarolt);
    if (ok) {
      TMainFormAdatok& f = Foablak();
      f.FelhasznaloID = q.AsInteger(QStringLiteral("id"));
      f.FelhasznaloLoginNev = q.AsString(QStringLiteral("loginname"));
      f.FelhasznaloTeljesNev = q.AsString(QStringLiteral("fullname"));
    }
  }
  q.Close();
  if (ok && JelszoUjraHashelendo(tarolt))
    jelszoUjraHashelese(tarolt);
  if (ok) {
    RegistryIr(true, kBeallitasok, QStringLiteral("Legutolsó felhasználó"), login);
    accept();
    return;
  }
  // An unknown name and a wrong password both end here with the same message. The count lives as
  // long as the window object, so a new window starts again without a wait.
  ++m_sikertelenProbak;
  EditLogin->setFocus();
  FigyelmeztetoUzenet(QStringLiteral("A felhasználónév és jelszó páros nem megfelelő!"));
  waitAfterFailures(m_sikertelenProbak);
}
