/*
 * Gives the small dialogs one life cycle. The constructor makes the buttons and shortcuts but
 * places none, so a derived dialog builds its layout and calls GombSor to put the row in. The
 * first show applies colours and Enter handling, calls FormShow for the derived dialog's own
 * preparation, then fits the size. OK by button or F10 reaches the derived RendbenActExecute, and
 * closing passes through done, which remembers the position.
 */
#include "documents/kisablak.h"

#include <QBoxLayout>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QLayout>
#include <QPushButton>
#include <QShortcut>

#include "common/ablakelemek.h"
#include "common/ablakhelyzet.h"
#include "common/megjelenites.h"
#include "platform/ui/enternavigacio.h"
#include "session/foablakadatok.h"
#include "session/foablakfrissitok.h"

TKisAblak::TKisAblak(const QString& nev, const QString& cim, const QString& sugoOldal, QWidget* parent)
    : QDialog(parent), m_sugoOldal(sugoOldal) {
  setObjectName(nev);
  setWindowTitle(cim);
  RendbenBtn = KepesGomb(this, QStringLiteral("RendbenBtn"), QStringLiteral("&Rendben"), QStringLiteral("Rendben"));
  MegseBtn = KepesGomb(this, QStringLiteral("MegseBtn"), QStringLiteral("Mégse"), QStringLiteral("Megse"));
  connect(RendbenBtn, &QPushButton::clicked, this, [this] { RendbenActExecute(); });
  connect(MegseBtn, &QPushButton::clicked, this, &QDialog::reject);
  new QShortcut(QKeySequence(Qt::Key_F10), this, [this] { RendbenActExecute(); });
  if (!m_sugoOldal.isEmpty()) {
    HelpBtn = KepesGomb(this, QStringLiteral("HelpBtn"), QStringLiteral("Segítség"), QStringLiteral("smhelp16"));
    HelpBtn->setAutoDefault(false);
    const auto sugo = [this] {
      if (const auto& tema = FoablakFrissitok().SugoTema)
        tema(m_sugoOldal);
    };
    connect(HelpBtn, &QPushButton::clicked, this, sugo);
    new QShortcut(QKeySequence(Qt::Key_F1), this, sugo);
  }
}

QHBoxLayout* TKisAblak::GombSor(QBoxLayout* elrendezes) {
  auto* sor = new QHBoxLayout;
  if (HelpBtn)
    sor->addWidget(HelpBtn);
  sor->addStretch();
  sor->addWidget(RendbenBtn);
  sor->addWidget(MegseBtn);
  elrendezes->addLayout(sor);
  return sor;
}

void TKisAblak::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (m_megnyitva)
    return;
  // Set before the work below, because a dialog hidden and shown again gets another showEvent and
  // must not run FormShow twice.
  m_megnyitva = true;
  AblakSzinezes(this);
  const bool enterNavigacio = Foablak().EnterNavigacio;
  EnterNavigacioBeallitas(this, enterNavigacio);
  RendbenBtn->setAutoDefault(false);
  MegseBtn->setAutoDefault(false);
  // With Enter navigation on, no button may be the default, or Enter in a field would press OK.
  RendbenBtn->setDefault(!enterNavigacio);
  FormShow();
  // FormShow may have changed the contents, so the layout is recalculated before the size is taken
  // from it; a derived dialog must have set a layout by now.
  layout()->activate();
  adjustSize();
}

void TKisAblak::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && isActiveWindow())
    FormPozicioVisszaallitas(this);
}

void TKisAblak::done(int r) {
  FormPozicioMegjegyzes(this);
  QDialog::done(r);
}

QDoubleSpinBox* ArfolyamMezo(QWidget* szulo, const QString& nev) {
  auto* mezo = OsszegMezo(szulo, nev, 4, QString());
  mezo->setMaximum(999999);
  return mezo;
}

QDoubleSpinBox* OsszegMezo(QWidget* szulo, const QString& nev, int tizedes, const QString& devizanem) {
  auto* mezo = new QDoubleSpinBox(szulo);
  mezo->setObjectName(nev);
  mezo->setDecimals(tizedes);
  mezo->setRange(0, 999999999999.0);
  mezo->setGroupSeparatorShown(true);
  mezo->setButtonSymbols(QAbstractSpinBox::NoButtons);
  mezo->setAlignment(Qt::AlignRight);
  if (!devizanem.isEmpty())
    mezo->setSuffix(QLatin1Char(' ') + devizanem);
  return mezo;
}
