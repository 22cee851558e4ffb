#include "documents/cimmodositascommon.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "common/adatlekerdezesek.h"
#include "common/beallitasok.h"
#include "common/cimbontas.h"
#include "common/szovegek.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/ui/enternavigacio.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "session/foablakfrissitok.h"
#include "taxauthority/adoszambolcim.h"

namespace {

QLineEdit* mezo(QWidget* szulo, const QString& nev, int hossz) {
  auto* m = new QLineEdit(szulo);
  m->setObjectName(nev);
  m->setMaxLength(hossz);
  return m;
}

QPlainTextEdit* memo(QWidget* szulo, const QString& nev) {
  auto* m = new QPlainTextEdit(szulo);
  m->setObjectName(nev);
  m->setTabChangesFocus(true);
  m->setMinimumHeight(70);
  return m;
}

QString kotojelNelkul(const QString& s) { return QString(s).remove(QLatin1Char('-')).trimmed(); }

}  // namespace

TCimModositasCommonForm::TCimModositasCommonForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("CimModositasCommonForm"));
  setWindowTitle(QStringLiteral("Cím adatok"));
  auto* l = new QVBoxLayout(this);
  FejFelirat = FejFeliratKeszites(this, l, windowTitle());
  auto* f = new QFormLayout;
  EditSZLAORSZAG = mezo(this, QStringLiteral("EditSZLAORSZAG"), 40);
  EditSZLAIRSZ = mezo(this, QStringLiteral("EditSZLAIRSZ"), 10);
  EditSZLAVAROS = mezo(this, QStringLiteral("EditSZLAVAROS"), 40);
  EditSZLACIM = mezo(this, QStringLiteral("EditSZLACIM"), 100);
  EditADOSZAM = mezo(this, QStringLiteral("EditADOSZAM"), 20);
  EditEUAdoszam = mezo(this, QStringLiteral("EditEUAdoszam"), 20);
  EditSZLACIM->setMinimumWidth(380);
  f->addRow(QStringLiteral("Ország:"), EditSZLAORSZAG);
  f->addRow(QStringLiteral("Irányítószám:"), EditSZLAIRSZ);
  f->addRow(QStringLiteral("Város:"), EditSZLAVAROS);
  f->addRow(QStringLiteral("Cím:"), EditSZLACIM);
  f->addRow(QStringLiteral("Adószám:"), EditADOSZAM);
  f->addRow(QStringLiteral("EU adószám:"), EditEUAdoszam);
  l->addLayout(f);
  MemoFentCimke =
      new QLabel(QStringLiteral("Egyéb tetszőleges adat a címzés felett (pl. a cég neve idegen nyelven)"), this);
  MemoFent = memo(this, QStringLiteral("MemoFent"));
  l->addWidget(MemoFentCimke);
  l->addWidget(MemoFent, 1);
  l->addWidget(new QLabel(QStringLiteral("Egyéb tetszőleges adat a címzés alatt"), this));
  MemoLent = memo(this, QStringLiteral("MemoLent"));
  l->addWidget(MemoLent, 1);
  CBMaganszemely = new QCheckBox(QStringLiteral("A vevő magánszemély"), this);
  CBMaganszemely->setObjectName(QStringLiteral("CBMaganszemely"));
  CBPartnerupdate = new QCheckBox(
      QStringLiteral("Partnernyilvántartásban szereplő adatok frissítése a fenti adatokkal (cím és adószámok)"), this);
  CBPartnerupdate->setObjectName(QStringLiteral("CBPartnerupdate"));
  l->addWidget(CBMaganszemely);
  l->addWidget(CBPartnerupdate);
  MentesMegseSor(this, l, RendbenBtn, MegseBtn);
  RendbenBtn->setObjectName(QStringLiteral("RendbenBtn"));
  RendbenBtn->setText(QStringLiteral("&Rendben"));
  connect(RendbenBtn, &QPushButton::clicked, this, &TCimModositasCommonForm::RendbenActExecute);
  connect(CBMaganszemely, &QCheckBox::clicked, this, &TCimModositasCommonForm::CBMaganszemelyClick);
  new QShortcut(QKeySequence(Qt::Key_F10), this, [this] { RendbenActExecute(); });
  new QShortcut(QKeySequence(Qt::Key_F1), this, [this] {
    if (FoablakFrissitok().SugoTema)
      FoablakFrissitok().SugoTema(CimTipus == QLatin1String("V") ? QStringLiteral("cimmodositas-vevo.htm")
                                                                : QStringLiteral("cimmodositas-kiallito.htm"));
  });
  for (QWidget* w : std::initializer_list<QWidget*>{EditSZLAIRSZ, EditSZLAVAROS, EditADOSZAM, MemoFent, MemoLent})
    w->installEventFilter(this);
}

void TCimModositasCommonForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!m_megnyitva)
    FormShow();
  m_megnyitva = true;
}

void TCimModositasCommonForm::FormShow() {
  const bool vevo = CimTipus == QLatin1String("V");
  setWindowTitle(vevo ? QStringLiteral("Partner cím adatai") : QStringLiteral("Kiállító cím adatai"));
  FejFelirat->setText(windowTitle());
  const bool enter = Foablak().EnterNavigacio;
  EnterNavigacioBeallitas(this, enter);
  RendbenBtn->setDefault(!enter);
  for (QPlainTextEdit* m : {MemoFent, MemoLent})
    m->setFocusPolicy(enter ? Qt::ClickFocus : Qt::StrongFocus);
  if (EditSZLAORSZAG->text().trimmed().isEmpty())
    EditSZLAORSZAG->setText(BeallitasOlvas(QStringLiteral("Alapértelmezett ország"), QStringLiteral("Magyarország")));
  MemoFentCimke->setVisible(!vevo);
  MemoFent->setVisible(!vevo);
  CBMaganszemely->setVisible(vevo);
  CBMaganszemely->setChecked(vevo && EditADOSZAM->text().trimmed() == QLatin1String("-"));
  CBMaganszemelyClick();
  CBPartnerupdate->setVisible(vevo && PartnerID > 0);
  CBPartnerupdate->setChecked(false);
  if (!CBPartnerupdate->isHidden())
    m_partnerBuildno = BuildnoLekerdezes(MainConnection, PartnerID, QStringLiteral("UGYFEL"));
  layout()->activate();
  adjustSize();
  if (EditSZLAIRSZ->text().trimmed().isEmpty())
    EditSZLAIRSZ->setFocus();
  else
    (vevo ? MemoLent : MemoFent)->setFocus();
}

void TCimModositasCommonForm::CBMaganszemelyClick() {
  const bool magan = CBMaganszemely->isChecked();
  if (magan) {
    EditADOSZAM->setText(QStringLiteral("-"));
    EditEUAdoszam->clear();
  }
  for (QLineEdit* m : {EditADOSZAM, EditEUAdoszam}) {
    m->setEnabled(!magan);
    m->setStyleSheet(magan ? QStringLiteral("background-color: silver;") : QString());
  }
}

bool TCimModositasCommonForm::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress && (o == MemoFent || o == MemoLent) &&
      static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
    reject();
    return true;
  }
  if (e->type() == QEvent::FocusIn) {
    if (o == EditSZLAIRSZ)
      m_irsz = EditSZLAIRSZ->text().trimmed();
    else if (o == EditADOSZAM)
      m_adoszam = EditADOSZAM->text();
  } else if (e->type() == QEvent::FocusOut) {
    if (o == EditSZLAIRSZ)
      EditSZLAIRSZExit();
    else if (o == EditSZLAVAROS)
      EditSZLAVAROSExit();
    else if (o == EditADOSZAM)
      EditADOSZAMExit();
  }
  return QDialog::eventFilter(o, e);
}

void TCimModositasCommonForm::EditSZLAIRSZExit() {
  const QString irsz = EditSZLAIRSZ->text().trimmed();
  if (irsz.isEmpty() || irsz == m_irsz || !MagyarorszagE(EditSZLAORSZAG->text()))
    return;
  m_irsz = irsz;
  const QString varos = IranyitoszamVarosa(irsz);
  if (!varos.isEmpty())
    EditSZLAVAROS->setText(varos);
}

void TCimModositasCommonForm::EditSZLAVAROSExit() {
  if (EditSZLAVAROS->text().trimmed().isEmpty() || !EditSZLAIRSZ->text().trimmed().isEmpty())
    return;
  EditSZLAIRSZ->setText(VarosIranyitoszama(EditSZLAVAROS->text().trimmed()));
}

void TCimModositasCommonForm::EditADOSZAMExit() {
  const QString adoszam = EditADOSZAM->text();
  if (adoszam.toUpper() == m_adoszam.toUpper())
    return;
  m_adoszam = adoszam;
  if (adoszam == QLatin1String("-") && !CBMaganszemely->isHidden() && !CBMaganszemely->isChecked()) {
    CBMaganszemely->setChecked(true);
    CBMaganszemelyClick();
    MemoLent->setFocus();
    return;
  }
  adoszamLekerdezes();
}

// The taxpayer query fills a wholly blank address (the name "-" is never
// blank here) and completes an 8-digit tax number.
void TCimModositasCommonForm::adoszamLekerdezes() {
  TAdoszambolCimAdatok a{EditADOSZAM->text(), QStringLiteral("-"), EditSZLAORSZAG->text(), EditSZLAIRSZ->text(),
                         EditSZLAVAROS->text(), EditSZLACIM->text()};
  const QString eredmeny = AdoszambolCimkitoltes(a, false);
  if (eredmeny == QLatin1String("1")) {
    EditADOSZAM->setText(a.Adoszam);
    EditSZLAORSZAG->setText(a.Orszag);
    EditSZLAIRSZ->setText(a.Irsz);
    EditSZLAVAROS->setText(a.Varos);
    EditSZLACIM->setText(a.Cim);
    m_adoszam = a.Adoszam;
  }
  if (!eredmeny.isEmpty())
    EditADOSZAM->setFocus();
}

bool TCimModositasCommonForm::kotelezo(QLineEdit* mezo, const QString& uzenet) {
  if (!mezo->text().isEmpty())
    return true;
  FigyelmeztetoUzenet(uzenet);
  mezo->setFocus();
  return false;
}

bool TCimModositasCommonForm::szabadSorokEllenorzes() {
  int sorok = SorokSzama(MemoLent->toPlainText());
  if (CimTipus != QLatin1String("V"))
    sorok += SorokSzama(MemoFent->toPlainText());
  const int hatar = 10 - (kotojelNelkul(EditADOSZAM->text()).isEmpty() ? 0 : 1) -
                    (kotojelNelkul(EditEUAdoszam->text()).isEmpty() ? 0 : 1);
  if (sorok <= hatar)
    return true;
  FigyelmeztetoUzenet(QStringLiteral("A helyes számlakép érdekében az egyéb tetszőleges adatok összesen maximum ") +
                      QString::number(hatar) + QStringLiteral(" sorból állhatnak!"));
  MemoLent->setFocus();
  return false;
}

bool TCimModositasCommonForm::RendbenActExecute() {
  RendbenBtn->setFocus();
  for (QLineEdit* m : {EditSZLAORSZAG, EditSZLAIRSZ, EditSZLAVAROS, EditSZLACIM, EditADOSZAM, EditEUAdoszam})
    m->setText(SortoresekSzokozre(m->text()).trimmed());
  const bool kiallito = CimTipus != QLatin1String("V");
  if ((kiallito && !kotelezo(EditSZLAORSZAG, QStringLiteral("Kérem, adja meg az országot!"))) ||
      !kotelezo(EditSZLAIRSZ, QStringLiteral("Kérem, adja meg az irányítószámot!")) ||
      !kotelezo(EditSZLAVAROS, QStringLiteral("Kérem, adja meg a várost!")) ||
      !kotelezo(EditSZLACIM, QStringLiteral("Kérem, adja meg a címet!")))
    return false;
  if (kiallito && kotojelNelkul(EditADOSZAM->text()).isEmpty() && kotojelNelkul(EditEUAdoszam->text()).isEmpty()) {
    FigyelmeztetoUzenet(QStringLiteral("Kérem, adja meg az adószámot!"));
    EditADOSZAM->setFocus();
    return false;
  }
  if (!szabadSorokEllenorzes())
    return false;
  if (!kiallito && !CBMaganszemely->isChecked() && EditADOSZAM->text() == QLatin1String("-")) {
    FigyelmeztetoUzenet(QStringLiteral("Cég esetén adja meg az adószámot vagy hagyja üresen az adószám mezőt!\rMagánszemély "
                                       "esetén jelölje be a képernyő bal alsó sarkában, hogy a partner magánszemély!"));
    EditADOSZAM->setFocus();
    return false;
  }
  if (!CBPartnerupdate->isHidden() && CBPartnerupdate->isChecked() && !PartnerCimAdatokSzinkronizalasa())
    return false;
  accept();
  return true;
}

// One update guarded by the partner's BUILDNO read when the editor opened:
// a change made meanwhile on another workstation is not overwritten.
bool TCimModositasCommonForm::PartnerCimAdatokSzinkronizalasa() {
  const QString sikertelen =
      QStringLiteral("A partnernyilvántartásban szereplő adatok frissítése nem sikerült, próbálja újra!");
  if (BuildnoLekerdezes(MainConnection, PartnerID, QStringLiteral("UGYFEL")) == -1) {
    FigyelmeztetoUzenet(QStringLiteral("A partnernyilvántartásban szereplő adatok frissítése nem lehetséges, mert az "
                                       "ügyfelet egy másik felhasználó törölte a rendszerből!"));
    return false;
  }
  int sorok = 0;
  const bool sikerult = HibaNelkulFut(MainConnection, [&](Lekerdezes& q) {
    sorok = q.ExecSQL(QStringLiteral("update UGYFEL set SZLAORSZAG=?, SZLAIRSZ=?, SZLAVAROS=?, SZLACIM=?, ADOSZAM=?, "
                                     "EUADOSZAM=?, BUILDNO=BUILDNO+1 where ID=? and BUILDNO=?"),
                      {EditSZLAORSZAG->text(), EditSZLAIRSZ->text(), EditSZLAVAROS->text(), EditSZLACIM->text(),
                       EditADOSZAM->text(), EditEUAdoszam->text(), PartnerID, m_partnerBuildno});
  });
  if (sikerult && sorok == 1)
    return true;
  FigyelmeztetoUzenet(sikertelen);
  return false;
}

bool CimModositasAblak(TCimAblakAdatok& a) {
  TCimModositasCommonForm ablak;
  ablak.CimTipus = a.fajta;
  ablak.PartnerID = a.partnerId;
  ablak.EditSZLAORSZAG->setText(a.orszag);
  ablak.EditSZLAIRSZ->setText(a.irsz);
  ablak.EditSZLAVAROS->setText(a.varos);
  ablak.EditSZLACIM->setText(a.utca);
  ablak.EditADOSZAM->setText(a.adoszam);
  ablak.EditEUAdoszam->setText(a.euAdoszam);
  ablak.MemoFent->setPlainText(a.fent);
  ablak.MemoLent->setPlainText(a.lent);
  if (ModalMutat(&ablak) != QDialog::Accepted)
    return false;
  a.orszag = ablak.EditSZLAORSZAG->text();
  a.irsz = ablak.EditSZLAIRSZ->text();
  a.varos = ablak.EditSZLAVAROS->text();
  a.utca = ablak.EditSZLACIM->text();
  a.adoszam = ablak.EditADOSZAM->text();
  a.euAdoszam = ablak.EditEUAdoszam->text();
  a.lent = ablak.MemoLent->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  if (a.fajta != QLatin1String("V"))
    a.fent = ablak.MemoFent->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  return true;
}
