/*
 * Builds the small widget groups that dialogs share. The widgets are created under the given
 * window or parent, so Qt deletes them together with it. MentesMegseSugoSor extends the row of
 * MentesMegseSor, which gets its buttons from KepesGomb. MentesMegseSor connects only the cancel
 * button, so a dialog that calls it directly has to connect the save button itself.
 */
#include "common/ablakelemek.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>

#include "common/sugobillentyu.h"
#include "session/keptar.h"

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

QPushButton* KepesGomb(QWidget* szulo, const QString& nev, const QString& felirat, const QString& kep) {
  auto* b = new QPushButton(TKepTarForm::Ikon(kep), felirat, szulo);
  b->setObjectName(nev);
  return b;
}

QToolButton* KepesEszkozGomb(QWidget* szulo, const QString& nev, const QString& kep, const QString& sugo) {
  auto* b = new QToolButton(szulo);
  b->setObjectName(nev);
  b->setIcon(TKepTarForm::Ikon(kep));
  b->setToolTip(sugo);
  return b;
}

QHBoxLayout* MentesMegseSor(QDialog* ablak, QBoxLayout* elrendezes, QPushButton*& ok, QPushButton*& megse) {
  auto* sor = new QHBoxLayout;
  ok = KepesGomb(ablak, QStringLiteral("OKBtn"), QStringLiteral("&Mentés"), QStringLiteral("Rendben"));
  megse = KepesGomb(ablak, QStringLiteral("MegseBtn"), QStringLiteral("Mégse"), QStringLiteral("Megse"));
  sor->addStretch();
  sor->addWidget(ok);
  sor->addWidget(megse);
  elrendezes->addLayout(sor);
  QObject::connect(megse, &QPushButton::clicked, ablak, &QDialog::reject);
  return sor;
}

QPushButton* MentesMegseSugoSor(QDialog* ablak, QBoxLayout* elrendezes, QPushButton*& ok, QPushButton*& megse,
                                const QString& sugoTema, const std::function<void()>& mentes) {
  QHBoxLayout* sor = MentesMegseSor(ablak, elrendezes, ok, megse);
  QPushButton* sugo =
      KepesGomb(ablak, QStringLiteral("HelpBtn"), QStringLiteral("Segítség [F1]"), QStringLiteral("smhelp16"));
  // Push buttons in a QDialog are auto-default, so without this Enter could press the help button.
  sugo->setAutoDefault(false);
  // Index 0 lies before the stretch that MentesMegseSor added, which keeps help at the left end
  // and the other two at the right.
  sor->insertWidget(0, sugo);
  QObject::connect(sugo, &QPushButton::clicked, ablak, [sugoTema] { SugoMegnyitas(sugoTema); });
  SugoBillentyu(ablak, sugoTema);
  // The button and the shortcut each keep a copy of mentes, so whatever it captures must live as
  // long as the dialog.
  QObject::connect(ok, &QPushButton::clicked, ablak, [mentes] { mentes(); });
  new QShortcut(QKeySequence(Qt::Key_F10), ablak, [mentes] { mentes(); });
  return sugo;
}
