/*
 * Ties a grid, a search field and a hint label together through header signals and an event filter
 * on both widgets. A character typed in the grid moves the focus to the field, which makes the
 * current column the sort field, and each edit then positions the grid or feeds the quick filter.
 * The window supplies the list's side as callbacks; RendezoMezo and RendezesMezore are called
 * unchecked, so they must be set before a search. The flag m_betoltes marks column changes made by
 * the code, which must not be saved as the user's layout.
 */
#include "common/gridkereses.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTableView>

#include "common/gridbeallitas.h"
#include "platform/ui/gepelesatvetel.h"

namespace {

// The characters that start the search: whose upper case is printable from
// "!" to "`", "{", "|", "}", or a Hungarian accented capital.
bool keresoKarakter(const QString& szoveg) {
  if (szoveg.size() != 1)
    return false;
  // Upper-casing first brings "a" to "z" into the range below. A space lies outside it and starts
  // no search.
  const QChar c = szoveg.at(0).toUpper();
  return (c >= QLatin1Char('!') && c <= QLatin1Char('`')) || c == QLatin1Char('{') || c == QLatin1Char('|') ||
         c == QLatin1Char('}') || QStringLiteral("ÁÉÍÓÖŐÚÜŰ").contains(c);
}

}  // namespace

const QString TGridKereses::AltalanosSugo = QStringLiteral("(A kereséshez kezdjen el gépelni a táblázat kívánt oszlopában!)");

TGridKereses::TGridKereses(QTableView* grid, QLineEdit* kereso, QLabel* sugo, const QString& gridKulcs)
    : QObject(grid), m_grid(grid), m_kereso(kereso), m_sugo(sugo), m_gridKulcs(gridKulcs) {
  m_sugo->setText(AltalanosSugo);
  // Without the flag, the first column moved while a stored layout is applied would overwrite that
  // layout with a half-finished one.
  const auto mentes = [this] {
    if (!m_betoltes)
      GridOszlopokMentese(*m_grid, m_gridKulcs);
  };
  connect(m_grid->horizontalHeader(), &QHeaderView::sectionMoved, this, mentes);
  connect(m_grid->horizontalHeader(), &QHeaderView::sectionResized, this, mentes);
  connect(m_grid, &QAbstractItemView::doubleClicked, this, [this] {
    if (DuplaKattintas && DuplaKattintas())
      return;
    if (EnterMuvelet)
      EnterMuvelet();
  });
  // This signal comes only from the user's editing; setText and clear do not raise it, so code
  // that sets the text must call Kereses itself.
  connect(m_kereso, &QLineEdit::textEdited, this, &TGridKereses::Kereses);
  m_grid->installEventFilter(this);
  m_kereso->installEventFilter(this);
}

// The order matters: the stored layout overrides the defaults, the least widths override the
// stored ones, and only the room then left is shared out. The sharing must stay last, because it
// clears m_betoltes itself when it resizes columns.
void TGridKereses::OszlopokBetoltese(const std::function<void()>& alapBeallitas) {
  m_betoltes = true;
  const auto vege = qScopeGuard([this] { m_betoltes = false; });
  if (alapBeallitas)
    alapBeallitas();
  GridOszlopokBetoltese(*m_grid, m_gridKulcs);
  legkisebbSzelessegek();
  SzabadSzelessegKiosztas();
}

void TGridKereses::legkisebbSzelessegek() {
  if (!LegkisebbSzelesseg)
    return;
  QHeaderView* fejlec = m_grid->horizontalHeader();
  for (int o = 0; o < fejlec->count(); ++o)
    if (const int kell = LegkisebbSzelesseg(o); !fejlec->isSectionHidden(o) && fejlec->sectionSize(o) < kell)
      fejlec->resizeSection(o, kell);
}

int TGridKereses::Oszlop(const QString& mezo) const {
  const int db = m_grid->model() ? m_grid->model()->columnCount() : 0;
  for (int i = 0; i < db; ++i)
    if (GridMezoNev(*m_grid, i).compare(mezo, Qt::CaseInsensitive) == 0)
      return i;
  return -1;
}

// The current column; without a current row (a search that found nothing)
// the searched column, or the first visible one.
int TGridKereses::aktualisOszlop() const {
  if (const int o = m_grid->currentIndex().column(); o >= 0)
    return o;
  const int o = RendezoMezo ? Oszlop(RendezoMezo()) : -1;
  return o >= 0 ? o : m_grid->horizontalHeader()->logicalIndex(0);
}

void TGridKereses::Kereses() {
  const QAbstractItemModel* model = m_grid->model();
  const int o = Oszlop(RendezoMezo());
  if (o < 0 || m_kereso->isReadOnly())
    return;
  const QString szoveg = m_kereso->text();
  // The quick filter gets the whole text, and the grid's current row is left alone here.
  if (VillamMezo && VillamMezo(RendezoMezo())) {
    VillamSzures(szoveg);
    return;
  }
  if (const int sor = ElsoKezdodo(o, szoveg); sor >= 0) {
    m_grid->setCurrentIndex(model->index(sor, o));
    return;
  }
  // Nothing matches: no row is chosen, so Enter cannot take another one.
  m_grid->setCurrentIndex(QModelIndex());
  // Runs after the current row was cleared, so a row chosen by the callback stays chosen.
  if (NincsTalalat)
    NincsTalalat(RendezoMezo(), szoveg);
}

int TGridKereses::ElsoKezdodo(int oszlop, const QString& szoveg) const {
  // A -1 from the callback is final; only nullopt leads to the scan below, where an empty text
  // matches the first row.
  if (ElsoKezdodoSor)
    if (const std::optional<int> sor = ElsoKezdodoSor(oszlop, szoveg))
      return *sor;
  const QAbstractItemModel* model = m_grid->model();
  for (int sor = 0; sor < model->rowCount(); ++sor)
    if (model->index(sor, oszlop).data().toString().startsWith(szoveg, Qt::CaseInsensitive))
      return sor;
  return -1;
}

void TGridKereses::KeresesSzoveggel(const QString& szoveg) {
  m_kereso->setFocus();
  // Called directly as well, since setFocus brings no focus event when the field already has the
  // focus. The read-only state tested next is set in it.
  keresoBelepes();
  if (m_kereso->isReadOnly())
    return;
  m_kereso->setText(szoveg);
  // Puts the cursor behind the text with nothing selected, so the next typed character is added
  // instead of replacing it.
  m_kereso->setCursorPosition(szoveg.size());
  Kereses();
}

void TGridKereses::keresoBelepes() {
  const int o = aktualisOszlop();
  const QString mezo = GridMezoNev(*m_grid, o);
  const bool szamitott = SzamitottMezo && SzamitottMezo(mezo);
  m_kereso->setReadOnly(szamitott);
  if (szamitott) {
    m_kereso->clear();
    m_sugo->setText(QStringLiteral("(FIGYELEM! A(z) ") + m_grid->model()->headerData(o, Qt::Horizontal).toString() +
                    QStringLiteral(" oszlopban a keresés funkció nem használható!)"));
    return;
  }
  // RendezesMezore rebuilds the list, so it is called only when the field really changes.
  if (mezo.compare(RendezoMezo(), Qt::CaseInsensitive) != 0)
    RendezesMezore(mezo);
  m_sugo->setText(QStringLiteral("(Keresés ") + m_grid->model()->headerData(o, Qt::Horizontal).toString() +
                  QStringLiteral(" szerint.)"));
}

void TGridKereses::keresoKilepes() {
  if (!m_kereso->text().isEmpty() && !m_kereso->isReadOnly()) {
    // Repeats the search so that the grid stands on the match before the text goes; clearing the
    // field starts no new search.
    if (!(VillamMezo && VillamMezo(RendezoMezo())))
      Kereses();
    m_kereso->clear();
  }
  m_sugo->setText(AltalanosSugo);
}

bool TGridKereses::gridBillentyu(QKeyEvent* e) {
  const QAbstractItemModel* model = m_grid->model();
  const int sorok = model->rowCount();
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (EnterMuvelet)
        EnterMuvelet();
      return true;
    // The current column is kept, because it decides which field the next search uses.
    case Qt::Key_Home:
    case Qt::Key_End:
      if (sorok > 0)
        m_grid->setCurrentIndex(model->index(e->key() == Qt::Key_Home ? 0 : sorok - 1, aktualisOszlop()));
      return true;
    default:
      break;
  }
  if (!keresoKarakter(e->text()) || (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
    return false;
  KeresesSzoveggel(e->text());
  return true;
}

// The width the shown rows' texts of the column need.
int TGridKereses::tartalomSzelesseg(int oszlop) const {
  const QAbstractItemModel* model = m_grid->model();
  // Only rows in view are measured, so the cost does not grow with the list. rowAt gives -1 below
  // the last row, and the last row is then taken; an empty list measures nothing and gives 0.
  const int elso = std::max(0, m_grid->rowAt(0));
  int utolso = m_grid->rowAt(m_grid->viewport()->height() - 1);
  if (utolso < 0)
    utolso = model->rowCount() - 1;
  const QFontMetrics betu(m_grid->font());
  int szelesseg = 0;
  for (int sor = elso; sor <= utolso; ++sor)
    szelesseg = std::max(szelesseg, betu.horizontalAdvance(model->index(sor, oszlop).data().toString()));
  return szelesseg > 0 ? szelesseg + 2 * betu.averageCharWidth() : 0;
}

void TGridKereses::SzabadSzelessegKiosztas() {
  QHeaderView* fejlec = m_grid->horizontalHeader();
  const int szabad = m_grid->viewport()->width() - fejlec->length();
  // A hidden grid is left for its Show event, which calls this again.
  if (szabad <= 0 || !m_grid->isVisible())
    return;
  std::vector<std::pair<int, int>> hianyok;  // logical column, missing width
  int osszesHiany = 0;
  for (int v = 0; v < fejlec->count(); ++v) {
    const int o = fejlec->logicalIndex(v);
    if (fejlec->isSectionHidden(o))
      continue;
    // The title's own need counts too, so a column with short texts can still widen for its
    // heading.
    const int hiany = std::max(tartalomSzelesseg(o), fejlec->sectionSizeHint(o)) - fejlec->sectionSize(o);
    if (hiany > 0) {
      hianyok.emplace_back(o, hiany);
      osszesHiany += hiany;
    }
  }
  if (osszesHiany == 0)
    return;
  m_betoltes = true;
  const auto vege = qScopeGuard([this] { m_betoltes = false; });
  // Missing widths of 60 and 30 with 45 pixels free get 30 and 15; with 100 free they get all they
  // need. The division rounds down, so the columns do not outgrow the free room.
  for (const auto& [o, hiany] : hianyok)
    fejlec->resizeSection(o, fejlec->sectionSize(o) +
                                 (osszesHiany <= szabad ? hiany : int(qint64(hiany) * szabad / osszesHiany)));
}

bool TGridKereses::eventFilter(QObject* o, QEvent* e) {
  // No return here: the grid must still handle its own resize and show.
  if (o == m_grid && (e->type() == QEvent::Resize || e->type() == QEvent::Show))
    SzabadSzelessegKiosztas();
  if (o == m_grid && e->type() == QEvent::KeyPress)
    return gridBillentyu(static_cast<QKeyEvent*>(e));
  if (o != m_kereso)
    return false;
  if (e->type() == QEvent::FocusIn)
    keresoBelepes();
  else if (e->type() == QEvent::FocusOut)
    keresoKilepes();
  else if (e->type() == QEvent::KeyPress) {
    // An Alt combination is no search text.
    if (AltKarakter(static_cast<QKeyEvent*>(e)))
      return true;
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Moving the focus first lets keresoKilepes run the last search, so the Enter action below
      // works on the row found.
      m_grid->setFocus();
      if (key != Qt::Key_Escape && EnterMuvelet)
        EnterMuvelet();
      return true;
    }
  }
  return false;
}
