#include "common/ablakelemek.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "app/keptar.h"

QLabel* FejFeliratKeszites(QWidget* ablak, QBoxLayout* elrendezes, const QString& szoveg) {
  auto* felirat = new QLabel(szoveg, ablak);
  felirat->setObjectName(QStringLiteral("FejFelirat"));
  QFont f = felirat->font();
  f.setPointSize(f.pointSize() + 4);
  f.setBold(true);
  felirat->setFont(f);
  elrendezes->addWidget(felirat);
  return felirat;
}

QHBoxLayout* MentesMegseSor(QDialog* ablak, QBoxLayout* elrendezes, QPushButton*& ok, QPushButton*& megse) {
  auto* sor = new QHBoxLayout;
  ok = new QPushButton(TKepTarForm::Kep(QStringLiteral("Rendben")), QStringLiteral("&Mentés"), ablak);
  ok->setObjectName(QStringLiteral("OKBtn"));
  megse = new QPushButton(TKepTarForm::Kep(QStringLiteral("Megse")), QStringLiteral("Mégse"), ablak);
  megse->setObjectName(QStringLiteral("MegseBtn"));
  sor->addStretch();
  sor->addWidget(ok);
  sor->addWidget(megse);
  elrendezes->addLayout(sor);
  QObject::connect(megse, &QPushButton::clicked, ablak, &QDialog::reject);
  return sor;
}
