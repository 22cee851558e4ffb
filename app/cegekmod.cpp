#include "app/cegekmod.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "app/adatmodul.h"
#include "app/foablakadatok.h"
#include "app/keptar.h"
#include "common/ablakhelyzet.h"
#include "common/beallitasok.h"
#include "platform/db/sqlszoveg.h"
#include "platform/ui/enternavigacio.h"
#include "platform/ui/uzenetek.h"

TCegekModForm::TCegekModForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("CegekModForm"));
  auto* layout = new QVBoxLayout(this);
  FejFelirat = new QLabel(this);
  QFont f = FejFelirat->font();
  f.setPointSize(f.pointSize() + 4);
  f.setBold(true);
  FejFelirat->setFont(f);
  layout->addWidget(FejFelirat);
  auto* form = new QFormLayout;
  DBCegekCegnev = new QLineEdit(this);
  DBCegekCegnev->setObjectName(QStringLiteral("DBCegekCegnev"));
  DBCegekCegnev->setMaxLength(100);
  form->addRow(QStringLiteral("Cégnév:"), DBCegekCegnev);
  layout->addLayout(form);
  auto* buttons = new QHBoxLayout;
  OKBtn = new QPushButton(TKepTarForm::Kep(QStringLiteral("Rendben")), QStringLiteral("&Mentés"), this);
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  MegseBtn = new QPushButton(TKepTarForm::Kep(QStringLiteral("Megse")), QStringLiteral("Mégse"), this);
  MegseBtn->setObjectName(QStringLiteral("MegseBtn"));
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  buttons->addWidget(MegseBtn);
  layout->addLayout(buttons);
  connect(OKBtn, &QPushButton::clicked, this, &TCegekModForm::MentesActExecute);
  connect(MegseBtn, &QPushButton::clicked, this, &QDialog::reject);
  new QShortcut(QKeySequence(Qt::Key_F10), this, [this] { MentesActExecute(); });
}

void TCegekModForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  const bool enterNav = Foablak().EnterNavigacio;
  OKBtn->setDefault(!enterNav);
  EnterNavigacioBeallitas(this, enterNav);
  const QString cim = QStringLiteral("Új cég rögzítése");
  setWindowTitle(cim);
  FejFelirat->setText(cim);
  DBCegekCegnev->setFocus();
  MentettCegID = 0;
}

bool TCegekModForm::EllenorzesOK() {
  OKBtn->setFocus();
  const QString nev = DBCegekCegnev->text().trimmed();
  DBCegekCegnev->setText(nev);
  if (nev.isEmpty()) {
    FigyelmeztetoUzenet(QStringLiteral("Kérem, adja meg a cég nevét!"));
    DBCegekCegnev->setFocus();
    return false;
  }
  if (RekordSzam(RendszerConnection, QStringLiteral("id"), QStringLiteral("cegek"),
                 QStringLiteral("id<>") + QString::number(ModositandoCegID) + QStringLiteral(" and cegnev=") +
                     SQLIdezet(nev)) > 0) {
    FigyelmeztetoUzenet(QStringLiteral("Ilyen cégnév már szerepel a nyilvántartásban!"));
    DBCegekCegnev->setFocus();
    return false;
  }
  return true;
}

bool TCegekModForm::Adatmentes() {
  if (!EllenorzesOK())
    return false;
  try {
    const QString nev = DBCegekCegnev->text();
    Lekerdezes q(RendszerConnection);
    q.Open(QStringLiteral("insert into CEGEK (CEGNEV, ADATBAZIS) values (?, ?) returning ID"),
           {nev, CegAdatbazisNevKepzes(nev)});
    MentettCegID = q.AsInteger(QStringLiteral("ID"));
    return true;
  } catch (const AdatbazisHiba& e) {
    if (e.kapcsolatMegszakadt())
      throw;
    FigyelmeztetoUzenet(QStringLiteral("Az adatok mentése során hiba lépett fel, így az adatok nem lettek elmentve!"));
    return false;
  }
}

// The new company's database is created and brought to the schema when the
// company is entered.
void TCegekModForm::MentesActExecute() {
  if (Adatmentes())
    accept();
}
