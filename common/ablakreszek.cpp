#include "common/ablakreszek.h"

#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>
#include <utility>

#include "common/datumido.h"
#include "common/megjelenites.h"

namespace {

const std::pair<const char*, const char*> kIdoszakok[] = {
    {"HO01", "Január"},     {"HO02", "Február"},    {"HO03", "Március"},    {"HO04", "Április"},
    {"HO05", "Május"},      {"HO06", "Június"},     {"HO07", "Július"},     {"HO08", "Augusztus"},
    {"HO09", "Szeptember"}, {"HO10", "Október"},    {"HO11", "November"},   {"HO12", "December"},
    {"N1", "1. negyedév"},  {"N2", "2. negyedév"},  {"N3", "3. negyedév"},  {"N4", "4. negyedév"},
    {"F1", "1. félév"},     {"F2", "2. félév"},     {"EV", "Teljes év"},
};

QDate mezoDatum(const QDateEdit* mezo) { return mezo->date() <= mezo->minimumDate() ? QDate() : mezo->date(); }

void mezoBeallitas(QDateEdit* mezo, const QDate& datum) {
  mezo->setDate(datum.isValid() ? datum : mezo->minimumDate());
}

}  // namespace

QFrame* FigyelmeztetoKeret(QWidget* szulo, const QString& nev, const QString& cim, const QString& szoveg,
                           int szelesseg) {
  auto* panel = new QFrame(szulo);
  panel->setObjectName(nev);
  panel->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border: 1px dotted %3; }")
                           .arg(nev, WinSzin(Szinek().SzinFigyelemHatter).name(),
                                WinSzin(Szinek().SzinFigyelemKeret).name()));
  auto* cimke = new QLabel(cim, panel);
  QFont vastag = cimke->font();
  vastag.setBold(true);
  cimke->setFont(vastag);
  auto* szovegCimke = new QLabel(szoveg, panel);
  szovegCimke->setWordWrap(true);
  // A wrapped label gets no room for its lines from the dialog's layout.
  szovegCimke->setMinimumWidth(szelesseg);
  szovegCimke->setMinimumHeight(szovegCimke->heightForWidth(szelesseg));
  auto* l = new QVBoxLayout(panel);
  l->addWidget(cimke);
  l->addWidget(szovegCimke);
  return panel;
}

QMenu* IdoszakMenu(QWidget* szulo, QDateEdit* tol, QDateEdit* ig) {
  auto* menu = new QMenu(szulo);
  for (const auto& [kod, cim] : kIdoszakok) {
    const QString k = QString::fromLatin1(kod);
    QAction* a = menu->addAction(QString::fromUtf8(cim));
    a->setObjectName(QStringLiteral("DatumPopup_") + k);
    QObject::connect(a, &QAction::triggered, menu, [tol, ig, k] {
      QDate kezdo = mezoDatum(tol);
      QDate veg;
      IdoszakDatumok(kezdo, veg, k);
      mezoBeallitas(tol, kezdo);
      mezoBeallitas(ig, veg);
    });
  }
  return menu;
}
