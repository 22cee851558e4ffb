/*
 * Small helpers that create or adjust header controls on widgets the caller supplies. Each works
 * on its own and keeps no state; Qt's parent ownership frees the labels and edits.
 */
#include "common/kiallitasmezok.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "common/ablakelemek.h"

QLabel* KiallitasSzamFelirat(QWidget* szulo, const QString& nev) {
  auto* felirat = new QLabel(szulo);
  felirat->setObjectName(nev);
  QFont felkover = felirat->font();
  felkover.setBold(true);
  felirat->setFont(felkover);
  return felirat;
}

QLineEdit* KiallitasHivatkozasMezo(QWidget* szulo, const QString& nev) {
  auto* mezo = new QLineEdit(szulo);
  mezo->setObjectName(nev);
  mezo->setMaxLength(15);
  // Sixteen widths of W for fifteen characters: the spare one leaves room for the edit's frame.
  mezo->setMinimumWidth(mezo->fontMetrics().horizontalAdvance(QString(16, QLatin1Char('W'))));
  return mezo;
}

QToolButton* PartnerTorlesGomb(QWidget* partnerPanel, QWidget* ugyfelNev) {
  auto* urlap = qobject_cast<QFormLayout*>(partnerPanel->layout());
  int sor = 0;
  QFormLayout::ItemRole szerep = QFormLayout::FieldRole;
  // The row must be read before removeWidget, after which the form no longer knows the widget.
  urlap->getWidgetPosition(ugyfelNev, &sor, &szerep);
  urlap->removeWidget(ugyfelNev);
  auto* nevSor = new QHBoxLayout;
  nevSor->setSpacing(1);
  nevSor->addWidget(ugyfelNev, 1);
  QToolButton* gomb = KepesEszkozGomb(partnerPanel, QStringLiteral("UgyfelClearBtn"), QStringLiteral("ComboClear"),
                                      QStringLiteral("Kiválasztás törlése"));
  nevSor->addWidget(gomb);
  urlap->setLayout(sor, QFormLayout::FieldRole, nevSor);
  return gomb;
}

void MegjegyzesFeliratokTordelese(QWidget* ablak, const QWidget* felso, const QWidget* also) {
  // Pass no null widget: a label without a buddy returns null and would match it.
  for (QLabel* cimke : ablak->findChildren<QLabel*>())
    if (cimke->buddy() == felso || cimke->buddy() == also)
      cimke->setWordWrap(true);
}
