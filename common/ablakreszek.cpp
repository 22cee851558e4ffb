/*
 * Builds larger dialog parts: a notice frame, a row for a date period and a check list with its
 * selection buttons. IdoszakSor opens the menu of IdoszakMenu from a tool button; a chosen action
 * sends its period code through IdoszakDatumok and writes the result to both date fields. The
 * actions hold plain pointers to those fields, so the fields must live as long as the menu can be
 * used.
 */
#include "common/ablakreszek.h"

#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include "common/ablakelemek.h"
#include "common/datumido.h"
#include "common/szurofeltetel.h"
#include "common/megjelenites.h"
#include "platform/ui/gombmenu.h"

namespace {

// The period code goes to IdoszakDatumok and ends the action's objectName, so it must be one that
// function knows; the caption is UTF-8. The order here is the order in the menu.
const std::pair<const char*, const char*> kIdoszakok[] = {
    {"HO01", "Január"},     {"HO02", "Február"},    {"HO03", "Március"},    {"HO04", "Április"},
    {"HO05", "Május"},      {"HO06", "Június"},     {"HO07", "Július"},     {"HO08", "Augusztus"},
    {"HO09", "Szeptember"}, {"HO10", "Október"},    {"HO11", "November"},   {"HO12", "December"},
    {"N1", "1. negyedév"},  {"N2", "2. negyedév"},  {"N3", "3. negyedév"},  {"N4", "4. negyedév"},
    {"F1", "1. félév"},     {"F2", "2. félév"},     {"EV", "Teljes év"},
};

// A QDateEdit cannot be empty, so its minimum date stands for unset and is read as an invalid
// date; mezoBeallitas does the reverse.
QDate mezoDatum(const QDateEdit* mezo) { return mezo->date() <= mezo->minimumDate() ? QDate() : mezo->date(); }

void mezoBeallitas(QDateEdit* mezo, const QDate& datum) {
  mezo->setDate(datum.isValid() ? datum : mezo->minimumDate());
}

}  // namespace

QFrame* FigyelmeztetoKeret(QWidget* szulo, const QString& nev, const QString& cim, const QString& szoveg,
                           int szelesseg) {
  auto* panel = new QFrame(szulo);
  panel->setObjectName(nev);
  // The name in the selector keeps the style to this frame. QLabel derives from QFrame, so a plain
  // QFrame rule would also put the border on the labels inside.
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
    // The code is captured by value because k ends with each turn of the loop; the connection ends
    // with the menu.
    QObject::connect(a, &QAction::triggered, menu, [tol, ig, k] {
      // An unset start goes in as an invalid date. The old value of the end field is not read,
      // just overwritten.
      QDate kezdo = mezoDatum(tol);
      QDate veg;
      IdoszakDatumok(kezdo, veg, k);
      mezoBeallitas(tol, kezdo);
      mezoBeallitas(ig, veg);
    });
  }
  return menu;
}

QHBoxLayout* IdoszakSor(QWidget* szulo, QDateEdit* tol, QDateEdit* ig, const QString& gombNev, QToolButton*& gomb) {
  gomb = KepesEszkozGomb(szulo, gombNev, QStringLiteral("smnaptar"), QStringLiteral("Gyakran használt időszakok"));
  QMenu* menu = IdoszakMenu(szulo, tol, ig);
  // gomb refers to the caller's variable, so the lambda captures this local pointer and does not
  // depend on that variable later.
  QToolButton* g = gomb;
  QObject::connect(g, &QToolButton::clicked, g, [menu, g] { MenuGombnal(menu, g); });
  // The row has no parent yet: the caller must add it to a layout.
  auto* sor = new QHBoxLayout;
  sor->addWidget(tol);
  sor->addWidget(new QLabel(QStringLiteral("-"), szulo));
  sor->addWidget(ig);
  sor->addWidget(gomb);
  sor->addStretch(1);
  return sor;
}

QGroupBox* CheckListaDoboz(QWidget* szulo, const QString& cim, const QString& nev, QListWidget*& lista) {
  auto* doboz = new QGroupBox(cim, szulo);
  // The other names derive from nev: "Raktar" gives the box "GBRaktar" and the buttons
  // "RaktarMind" and "RaktarInverz".
  doboz->setObjectName(QStringLiteral("GB") + nev);
  auto* l = new QVBoxLayout(doboz);
  // The list is handed back empty through the reference; the caller fills it, and the buttons act
  // on the items present when clicked.
  lista = new QListWidget(doboz);
  lista->setObjectName(nev);
  l->addWidget(lista, 1);
  auto* gombok = new QHBoxLayout;
  auto* mind = KepesGomb(doboz, nev + QStringLiteral("Mind"), QStringLiteral("Mind kijelöl"), QStringLiteral("MindKijelol"));
  auto* inverz = KepesGomb(doboz, nev + QStringLiteral("Inverz"), QStringLiteral("Inverz"), QStringLiteral("Inverz"));
  inverz->setToolTip(QStringLiteral("Fordított kijelölés"));
  QListWidget* l2 = lista;
  QObject::connect(mind, &QPushButton::clicked, doboz, [l2] { MindetKijelol(*l2); });
  QObject::connect(inverz, &QPushButton::clicked, doboz, [l2] { KijelolesMegfordit(*l2); });
  gombok->addWidget(mind);
  gombok->addWidget(inverz);
  gombok->addStretch();
  l->addLayout(gombok);
  return doboz;
}
