#pragma once
// The incremental search of a list window's grid, and the keeping of its
// column layout.
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QTableView;

// Typing a character in the grid starts a search in the search field over
// the sort field; entering the field makes the grid's current column the sort
// field. Home and End go to the first and last row, Enter runs the window's
// modify action. Esc in the field moves back to the grid (Esc does not close
// the window meanwhile); Enter does too and runs the Enter action on the row
// found, so one press picks or opens it. Moving or resizing a column saves the
// layout under the key.
class TGridKereses : public QObject {
  Q_OBJECT
 public:
  TGridKereses(QTableView* grid, QLineEdit* kereso, QLabel* sugo, const QString& gridKulcs);

  // The sort field of the list.
  std::function<QString()> RendezoMezo;
  // Makes the field the sort field, ascending, and rebuilds the list.
  std::function<void(const QString& mezo)> RendezesMezore;
  // Enter or double click in the grid.
  std::function<void()> EnterMuvelet;
  // A double click's work when set (else EnterMuvelet's); false hands the
  // click on to EnterMuvelet.
  std::function<bool()> DuplaKattintas;
  // Optional: a calculated field cannot be searched (the field is read-only
  // and empty, the hint warns).
  std::function<bool(const QString& mezo)> SzamitottMezo;
  // Optional: the quick filter of the field, which takes the search steps
  // in place of the grid (and leaving the field adds no last step).
  std::function<bool(const QString& mezo)> VillamMezo;
  std::function<void(const QString& szoveg)> VillamSzures;
  // Optional: a search step that matched no row; it may position on one.
  std::function<void(const QString& mezo, const QString& szoveg)> NincsTalalat;
  // Optional: the first row whose column's text begins with the text (-1:
  // none), found without reading the grid's rows; nullopt leaves the search
  // to the grid.
  std::function<std::optional<int>(int oszlop, const QString& szoveg)> ElsoKezdodoSor;
  // Optional: the width a column needs at least (its footer's total), kept
  // over the stored layout.
  std::function<int(int oszlop)> LegkisebbSzelesseg;

  static const QString AltalanosSugo;

  // Applies the stored column layout (a rebuilt list calls it), after the
  // window's own defaults when given, then the least widths; the layout is
  // not saved meanwhile.
  void OszlopokBetoltese(const std::function<void()>& alapBeallitas = {});
  // Gives the grid's free width to the columns whose shown content is cut,
  // up to what it needs (shared out by the need when the room is short);
  // runs after every layout and when the grid is resized, never saved.
  void SzabadSzelessegKiosztas();
  // A window that shows several lists keeps each layout under its own key.
  void GridKulcsBeallitas(const QString& gridKulcs) { m_gridKulcs = gridKulcs; }
  // Positions on the first row whose sort field begins with the text; when
  // none does, no row is current (unless NincsTalalat finds one).
  void Kereses();
  // The first row whose column's shown text begins with the text, letter
  // case ignored; -1 when none.
  int ElsoKezdodo(int oszlop, const QString& szoveg) const;
  // Enters the search field with the text, as typing it in the grid does.
  void KeresesSzoveggel(const QString& szoveg);
  // The column of the field, -1 when the list has none.
  int Oszlop(const QString& mezo) const;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  bool gridBillentyu(QKeyEvent* e);
  void keresoBelepes();
  void keresoKilepes();
  int aktualisOszlop() const;
  int tartalomSzelesseg(int oszlop) const;
  void legkisebbSzelessegek();

  QTableView* m_grid;
  QLineEdit* m_kereso;
  QLabel* m_sugo;
  QString m_gridKulcs;
  bool m_betoltes = false;
};
