/*
 * Builds the grids and button rows of list windows and keeps the identity of each row inside the
 * model. The first cell of a row holds the id and, for listed stored rows, the buildno as extra
 * data roles; the functions that find, report or delete a row read them back from column 0. A list
 * therefore has to put such a cell first in its rows, otherwise the id reads as 0.
 */
#include "masterdata/egyediarlista.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

#include "common/megjelenites.h"
#include "common/nyilvantartaskeret.h"
#include "common/parbeszedkeret.h"
#include "common/szamok.h"
#include "masterdata/nyilvexport.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/uzenetek.h"

QStandardItem* EgyediArCella(const QString& szoveg, const QVariant& id, Qt::Alignment igazitas) {
  auto* c = new QStandardItem(szoveg);
  c->setEditable(false);
  c->setData(id, Qt::UserRole);
  c->setTextAlignment(igazitas | Qt::AlignVCenter);
  return c;
}

namespace {

// Placed one above Qt::UserRole, which already carries the id in the same cell.
constexpr int kBuildnoSzerep = Qt::UserRole + 1;

}  // namespace

QStandardItem* EgyediArListazottCella(const QString& szoveg, const Lekerdezes& q, Qt::Alignment igazitas) {
  QStandardItem* c = EgyediArCella(szoveg, q.AsInteger(QStringLiteral("ID")), igazitas);
  c->setData(q.AsInteger(QStringLiteral("BUILDNO")), kBuildnoSzerep);
  return c;
}

QStandardItem* EgyediArSzamCella(double ertek, int tizedes) {
  QStandardItem* c = EgyediArCella(SzamFormazas(ertek, tizedes), {}, Qt::AlignRight);
  c->setData(ertek, kExportErtek);
  return c;
}

// The view does not take ownership of the model, so the caller has to keep it alive as long as the
// grid uses it.
QTableView* EgyediArRacs(QWidget* szulo, const QString& nev, QStandardItemModel* modell) {
  auto* g = new QTableView(szulo);
  g->setObjectName(nev);
  g->setModel(modell);
  g->setSelectionBehavior(QAbstractItemView::SelectRows);
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->verticalHeader()->hide();
  g->horizontalHeader()->setStretchLastSection(true);
  TablazatBetuBeallitas(g);
  return g;
}

// Stops at the first match in column 0; with an empty model the current index stays as it was.
void EgyediArSorraAllas(QTableView* grid, int id) {
  const QAbstractItemModel* m = grid->model();
  for (int sor = 0; sor < m->rowCount(); ++sor)
    if (m->index(sor, 0).data(Qt::UserRole).toInt() == id) {
      grid->setCurrentIndex(m->index(sor, 0));
      return;
    }
  if (m->rowCount() > 0)
    grid->setCurrentIndex(m->index(0, 0));
}

int EgyediArAktualisID(const QTableView* grid) {
  const QModelIndex i = grid->currentIndex();
  return i.isValid() ? grid->model()->index(i.row(), 0).data(Qt::UserRole).toInt() : 0;
}

void EgyediArListazottTorles(const QTableView* grid, const QString& tabla, const QString& hiba) {
  const QModelIndex i = grid->currentIndex();
  if (!i.isValid())
    return;
  // Both numbers come from the list, not from a fresh read: reading the buildno again here would
  // hide a change made since the listing.
  const QModelIndex elso = grid->model()->index(i.row(), 0);
  TListazottModositas m;
  m.Torles = true;
  m.Hiba = hiba;
  const TListazottEredmeny e =
      ListazottSorModositas(tabla, elso.data(Qt::UserRole).toInt(), elso.data(kBuildnoSzerep).toInt(), m);
  if (!e.Kesz())
    FigyelmeztetoUzenet(e.Uzenet);
}

void EgyediArGombsor(QDialog* ablak, QBoxLayout* fo, const std::array<QPushButton**, 8>& gombok,
                     const TEgyediArParancsok& p) {
  auto* sor = new QHBoxLayout;
  // The command is copied into the returned function, because the buttons outlive this call while
  // p may be a temporary of the caller.
  const auto szerkesztes = [&p](char muvelet) { return [f = p.Szerkesztes, muvelet] { f(muvelet); }; };
  // The order has to match gombok, which is filled by position; kExcel and the stretch before the
  // last button depend on it too.
  const struct {
    const char* nev;
    const char* felirat;
    const char* kep;
    QKeySequence billentyu;
    std::function<void()> munka;
  } leirasok[] = {
      {"UjBtn", "Új sor", "Uj", QKeySequence(Qt::Key_Insert), szerkesztes('U')},
      {"ModositBtn", "Módosítás", "Modosit", QKeySequence(), szerkesztes('M')},
      {"MasolBtn", "Másolás", "Masolas", QKeySequence(Qt::CTRL | Qt::Key_Insert), szerkesztes('C')},
      {"TorolBtn", "Törlés", "Torles", QKeySequence(Qt::CTRL | Qt::Key_Delete), p.Torles},
      {"FrissitBtn", "Frissítés", "Frissit", QKeySequence(Qt::Key_F5), p.Frissites},
      {"ExcelBtn", "Excelbe ment", "Xlskep", p.Excel ? QKeySequence(Qt::ALT | Qt::Key_X) : QKeySequence(),
       p.Excel ? p.Excel : [] {}},
      {"EgyebBtn", "Egyéb", "MenuKep", QKeySequence(Qt::Key_F12), p.Egyeb},
      {"BezarBtn", "Bezárás", "Kilep", QKeySequence(), [ablak] { ablak->reject(); }},
  };
  constexpr size_t kExcel = 5;
  for (size_t i = 0; i < gombok.size(); ++i) {
    if (i + 1 == gombok.size())
      sor->addStretch();
    const auto& l = leirasok[i];
    *gombok[i] = ParancsGomb(ablak, sor, l.nev, QString::fromUtf8(l.felirat), l.kep, l.billentyu, l.munka);
  }
  // Calling an empty std::function throws, so a missing export was given a function that does
  // nothing and no shortcut; the button can be disabled only now that it exists.
  if (!p.Excel) {
    (*gombok[kExcel])->setEnabled(false);
    (*gombok[kExcel])->setToolTip(QStringLiteral("Hamarosan"));
  }
  fo->addLayout(sor);
}
