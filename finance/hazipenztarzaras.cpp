/*
 * Asks for the date up to which the cash book counts as closed and passes it to HazipenztarZaras;
 * an empty date reopens the whole period. The constructor builds the window, ElsoMegjelenes offers
 * today, and RendbenActExecute checks the right, asks for confirmation and saves. The window
 * closes as accepted only when the save succeeds.
 */
#include "finance/hazipenztarzaras.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "finance/hazipenztarmentes.h"
#include "platform/ui/datummezo.h"
#include "platform/ui/uzenetek.h"

THazipenztarZarasForm::THazipenztarZarasForm(QWidget* parent) : TParbeszedKeret(parent) {
  setObjectName(QStringLiteral("HazipenztarZarasForm"));
  setWindowTitle(QStringLiteral("Pénztár zárása"));
  auto* fo = new QVBoxLayout(this);
  FejFeliratKeszites(this, fo, windowTitle());
  fo->addWidget(new QLabel(QStringLiteral("Kérem, adja meg mely dátumig tekinti lezártnak a pénztárt!"), this));
  auto* sor = new QHBoxLayout;
  ZarasEdit = UjDatumMezo(this, QStringLiteral("ZarasEdit"), true);
  auto* felirat = new QLabel(QStringLiteral("Pénztár &lezárva:"), this);
  felirat->setBuddy(ZarasEdit);
  sor->addWidget(felirat);
  sor->addWidget(ZarasEdit);
  sor->addWidget(new QLabel(QStringLiteral("-ig"), this));
  sor->addStretch(1);
  fo->addLayout(sor);
  fo->addWidget(new QLabel(QStringLiteral("( Ne adjon meg dátumot, amennyiben a pénztárt szeretné visszanyitni! )"), this));
  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("FigyelmeztetesPanel"));
  panel->setFrameShape(QFrame::StyledPanel);
  auto* p = new QVBoxLayout(panel);
  auto* cim = new QLabel(QStringLiteral("FIGYELMEZTETÉS!"), panel);
  QFont f = cim->font();
  f.setBold(true);
  cim->setFont(f);
  auto* szoveg = new QLabel(QStringLiteral("A pénztárt csak akkor zárja le, ha biztos benne, hogy sem Ön, sem más "
                                           "felhasználó nem kíván már a megadott időszakig a pénztárba új tételt "
                                           "rögzíteni, tételt módosítani, törölni!"),
                            panel);
  szoveg->setWordWrap(true);
  szoveg->setMinimumWidth(420);
  p->addWidget(cim);
  p->addWidget(szoveg);
  fo->addWidget(panel);
  auto* gombok = new QHBoxLayout;
  gombok->addStretch(1);
  RendbenBtn = KepesGomb(this, QStringLiteral("RendbenBtn"), QStringLiteral("&Rendben"), QStringLiteral("Rendben"));
  MegseBtn = KepesGomb(this, QStringLiteral("MegseBtn"), QStringLiteral("Mégse"), QStringLiteral("Megse"));
  gombok->addWidget(RendbenBtn);
  gombok->addWidget(MegseBtn);
  fo->addLayout(gombok);
  connect(RendbenBtn, &QPushButton::clicked, this, &THazipenztarZarasForm::RendbenActExecute);
  connect(MegseBtn, &QPushButton::clicked, this, &QDialog::reject);
  // F10 runs the same method as the button, so the right and the confirmation apply to both.
  new QShortcut(QKeySequence(Qt::Key_F10), this, [this] { RendbenActExecute(); });
  BeviteliAblak(RendbenBtn);
}

// No later day than today can be closed. As today is filled in beforehand, reopening needs the
// user to empty the field.
void THazipenztarZarasForm::ElsoMegjelenes() {
  ZarasEdit->setMaximumDate(QDate::currentDate());
  ZarasEdit->setDate(QDate::currentDate());
  ZarasEdit->setFocus();
  Elhelyezes(parentWidget() ? parentWidget()->window() : nullptr);
}

// The right is asked before the question, so a user without it is not led through the
// confirmation.
void THazipenztarZarasForm::RendbenActExecute() {
  if (!MentesJogos())
    return;
  // Read once, so that the question, the date passed on and the closing message all speak of the
  // same operation.
  const bool nyitas = ZarasEdit->Ures();
  if (!IgenNemKerdes(nyitas ? QStringLiteral("Ön nem adott meg dátumot!\rBiztos benne, hogy nyitottra kívánja "
                                             "állítani a teljes időszakot?")
                            : QStringLiteral("Biztos benne, hogy a megadott dátummal lezártnak tekinti a pénztárt?"),
                     QStringLiteral("Kérdés")))
    return;
  QString hiba;
  bool kesz = false;
  {
    // The wait cursor lasts only as long as this block and is gone before a message box opens.
    HomokoraKurzor homokora;
    // Reopening is passed as an invalid QDate. The entry window's checks likewise take an invalid
    // closing date as no closing at all.
    kesz = HazipenztarZaras(Devizanem, nyitas ? QDate() : ZarasEdit->date(), hiba);
  }
  // After a failure the window stays open with the date as entered, so the user can correct it or
  // try again.
  if (!kesz) {
    FigyelmeztetoUzenet(hiba);
    return;
  }
  TajekoztatoUzenet(nyitas ? QStringLiteral("A zárás feloldása sikeresen befejeződött!")
                           : QStringLiteral("A zárás sikeresen befejeződött!"));
  done(QDialog::Accepted);
}
