#include "app/nevjegy.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "app/kilepes.h"
#include "common/ablakelemek.h"
#include "common/ablakhelyzet.h"
#include "platform/registry/registry.h"
#include "platform/ui/linkcimke.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "session/keptar.h"

namespace {

const QString kGyarto = QStringLiteral("TERVANIX Kft.");
const QString kPostacim = QStringLiteral("1037 Budapest, Pf. 47.");
const QString kEmail = QStringLiteral("ugyfelszolgalat@tervanix.hu");
const QString kUgyfelszolgalat = QStringLiteral("https://") + GyartoWebcim + QStringLiteral("/ugyfelszolgalat");

LinkCimke* link(QWidget* szulo, const QString& szoveg, const QString& cel) {
  auto* l = new LinkCimke(szoveg, szulo);
  QObject::connect(l, &LinkCimke::Click, l, [cel] { QDesktopServices::openUrl(QUrl(cel)); });
  return l;
}

QToolButton* kisGomb(QWidget* szulo, const char* nev, const QString& sugo, const char* kep) {
  auto* b = KepesEszkozGomb(szulo, QString::fromLatin1(nev), QString::fromLatin1(kep), sugo);
  b->hide();
  return b;
}

}  // namespace

TNevjegyForm::TNevjegyForm(QWidget* parent) : QDialog(parent), Parancssor(QCoreApplication::arguments().mid(1)) {
  setObjectName(QStringLiteral("NevjegyForm"));
  setWindowTitle(QStringLiteral("Névjegy"));
  auto* layout = new QVBoxLayout(this);
  auto* fej = new QHBoxLayout;
  auto* ikon = new QLabel(this);
  ikon->setPixmap(TKepTarForm::Kep(QStringLiteral("Ikon")));
  AblakFejFelirat = new QLabel(this);
  AblakFejFelirat->setObjectName(QStringLiteral("AblakFejFelirat"));
  QFont nagy = AblakFejFelirat->font();
  nagy.setPointSize(nagy.pointSize() + 6);
  nagy.setBold(true);
  AblakFejFelirat->setFont(nagy);
  fej->addWidget(ikon);
  fej->addWidget(AblakFejFelirat, 1);
  layout->addLayout(fej);

  auto* adatok = new QGridLayout;
  LabelVerzio = new QLabel(this);
  LabelVerzio->setObjectName(QStringLiteral("LabelVerzio"));
  adatok->addWidget(LabelVerzio, 0, 0, 1, 2);
  LabelComputerName = new QLabel(this);
  LabelComputerName->setObjectName(QStringLiteral("LabelComputerName"));
  adatok->addWidget(new QLabel(QStringLiteral("Számítógép neve:"), this), 1, 0);
  adatok->addWidget(LabelComputerName, 1, 1);
  auto* csatlakozas = new QHBoxLayout;
  fcLabelCsatlakozasInfo = new LinkCimke(QString(), this);
  fcLabelCsatlakozasInfo->setObjectName(QStringLiteral("fcLabelCsatlakozasInfo"));
  QFont alahuzott = fcLabelCsatlakozasInfo->font();
  alahuzott.setUnderline(true);
  fcLabelCsatlakozasInfo->setFont(alahuzott);
  EditAdatforras = new QLineEdit(this);
  EditAdatforras->setObjectName(QStringLiteral("EditAdatforras"));
  EditAdatforras->setMaxLength(128);
  EditAdatforras->hide();
  ButtonSave = kisGomb(this, "ButtonSave", QStringLiteral("Mentés"), "Rendben20");
  ButtonCancel = kisGomb(this, "ButtonCancel", QStringLiteral("Mégse"), "Megse20");
  for (QWidget* w : {static_cast<QWidget*>(fcLabelCsatlakozasInfo), static_cast<QWidget*>(EditAdatforras),
                     static_cast<QWidget*>(ButtonSave), static_cast<QWidget*>(ButtonCancel)})
    csatlakozas->addWidget(w);
  csatlakozas->addStretch();
  adatok->addWidget(new QLabel(QStringLiteral("Csatlakozik ehhez:"), this), 2, 0);
  adatok->addLayout(csatlakozas, 2, 1);
  layout->addLayout(adatok);

  auto* GroupBox1 = new QGroupBox(QStringLiteral("A programot készítette"), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  auto* gyarto = new QGridLayout(GroupBox1);
  gyarto->addWidget(new QLabel(kGyarto, GroupBox1), 0, 0, 1, 2);
  const std::pair<QString, QWidget*> sorok[] = {
      {QStringLiteral("Postacím:"), new QLabel(kPostacim, GroupBox1)},
      {QStringLiteral("Ügyfélszolgálat:"), link(GroupBox1, QStringLiteral("Kattintson erre a linkre!"), kUgyfelszolgalat)},
      {QStringLiteral("E-mail cím:"), link(GroupBox1, kEmail, QStringLiteral("mailto:") + kEmail)},
      {QStringLiteral("Weboldal:"), link(GroupBox1, GyartoWebcim, QStringLiteral("https://") + GyartoWebcim)},
  };
  int sor = 1;
  for (const auto& [cimke, ertek] : sorok) {
    gyarto->addWidget(new QLabel(cimke, GroupBox1), sor, 0);
    gyarto->addWidget(ertek, sor++, 1);
  }
  layout->addWidget(GroupBox1);

  auto* gombok = new QHBoxLayout;
  KilepBtn = KepesGomb(this, QStringLiteral("KilepBtn"), QStringLiteral("Bezárás"), QStringLiteral("Megse"));
  gombok->addStretch();
  gombok->addWidget(KilepBtn);
  layout->addLayout(gombok);

  connect(fcLabelCsatlakozasInfo, &LinkCimke::Click, this, &TNevjegyForm::fcLabelCsatlakozasInfoClick);
  connect(ButtonSave, &QToolButton::clicked, this, &TNevjegyForm::ButtonSaveClick);
  connect(ButtonCancel, &QToolButton::clicked, this, &TNevjegyForm::ButtonCancelClick);
  connect(KilepBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TNevjegyForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  FormPozicioVisszaallitas(this);
  const TMainFormAdatok& f = Foablak();
  AblakFejFelirat->setText(QStringLiteral("TERVANIX Lomvara"));
  LabelVerzio->setText(QStringLiteral("Verziószám: ") + f.ProgramVerzio);
  LabelComputerName->setText(f.GepNev);
  QString kiszolgalo = f.SzerverGep;
  if (!f.SQLPeldany.trimmed().isEmpty())
    kiszolgalo += QLatin1Char('\\') + f.SQLPeldany;
  fcLabelCsatlakozasInfo->setText(kiszolgalo);
}

void TNevjegyForm::done(int r) {
  FormPozicioMegjegyzes(this);
  QDialog::done(r);
}

void TNevjegyForm::szerkesztoMutatas(bool lathato) {
  fcLabelCsatlakozasInfo->setVisible(!lathato);
  EditAdatforras->setVisible(lathato);
  ButtonSave->setVisible(lathato);
  ButtonCancel->setVisible(lathato);
}

void TNevjegyForm::fcLabelCsatlakozasInfoClick() {
  if (!Foablak().Rendszergazda()) {
    FigyelmeztetoUzenet(QStringLiteral("A kiszolgáló gép megváltoztatása csak Rendszergazda jogosultsággal lehetséges!"));
    return;
  }
  for (const QString& arg : Parancssor) {
    if (arg.startsWith(QLatin1String("-S"), Qt::CaseInsensitive)) {
      FigyelmeztetoUzenet(QStringLiteral("Ezen a számítógépen a csatlakozási adatok ikonos paraméterezésként vannak "
                                         "megadva, így a kiszolgáló gép nevét az ikon tulajdonságainál tudja "
                                         "szerkeszteni!"));
      return;
    }
  }
  if (!IgenNemKerdes(QStringLiteral("Biztos benne, hogy módosítani kívánja a kiszolgáló gép nevét?\r\n( Helytelen "
                                    "kiszolgáló gép megadása esetén a program nem fog elindulni! )"),
                     QStringLiteral("Figyelem")))
    return;
  EditAdatforras->setFixedWidth(qRound(fcLabelCsatlakozasInfo->width() * 1.1));
  EditAdatforras->setText(fcLabelCsatlakozasInfo->text());
  szerkesztoMutatas(true);
  EditAdatforras->setFocus();
}

void TNevjegyForm::ButtonCancelClick() { szerkesztoMutatas(false); }

void TNevjegyForm::ButtonSaveClick() {
  QString adatforras = EditAdatforras->text();
  if (adatforras.compare(fcLabelCsatlakozasInfo->text(), Qt::CaseInsensitive) == 0) {
    szerkesztoMutatas(false);
    return;
  }
  const qsizetype ketto = adatforras.indexOf(QStringLiteral("\\\\"));
  if (ketto >= 0)
    adatforras.remove(ketto, 2);
  if (adatforras.trimmed().isEmpty()) {
    EditAdatforras->setFocus();
    FigyelmeztetoUzenet(QStringLiteral("Kérem, adja meg a Kiszolgáló gép nevét vagy IP címét!"));
    return;
  }
  if (!adatforras.contains(QLatin1Char('\\')))
    adatforras += QStringLiteral("\\TERVANIX");
  RegistryIr(false, QString(), QStringLiteral("Adatforrás"), adatforras);
  szerkesztoMutatas(false);
  fcLabelCsatlakozasInfo->setText(adatforras);
  TajekoztatoUzenet(QStringLiteral("A beállítások életbelépéséhez indítsa újra a programot!\r\nAmennyiben helytelenül "
                                   "adta meg a kiszolgáló gép nevét és a program ezt követően nem indul el, úgy "
                                   "futtassa újra a program telepítőjét!"));
  ProgramLeallitas();
}
