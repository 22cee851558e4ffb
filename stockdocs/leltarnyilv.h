#pragma once
// "Leltárkorrekciók áttekintése": the register of the stock corrections,
// one row each with its warehouse, title and number of corrected lines;
// recording, modifying, deleting and printing them, their list and their
// products. A double click prints the record sheet; Enter modifies. Its
// filter dialog lives as long as the register.
#include <functional>

#include "common/nyilvantartaskeret.h"

class TLeltarSzuresForm;

class TLeltarnyilvForm : public TNyilvantartasKeret {
  Q_OBJECT
 public:
  explicit TLeltarnyilvForm(TLeltarSzuresForm* szuro, QWidget* parent = nullptr);
  ~TLeltarnyilvForm() override;

  TLeltarSzuresForm* SzuresForm;
  // The corrected lines of the whole list.
  int OsszTetelszam = 0;

  QAction* JegyzokonyvAct;
  QAction* ListaNyomtatasAct;
  QAction* ErintettTermekekAct;

  // The starting period of the menu's opening.
  void InduloElsoalaphelyzet();
  // Deletes the current correction after the question and the refusals.
  void Torles();
  // The current correction's record sheet in the preview, which can print it.
  void JegyzokonyvNyomtatas();

 protected:
  QStringList ListaSQL(QStringList& leiras) override;
  QList<TNyilvOszlop> Oszlopok() const override;
  QHash<QString, QString> OszlopLablecek() override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void parancsok();
};

// Installs the main window's "Leltárkorrekciók áttekintése" and "Új
// leltárkorrekció rögzítése", and the stock-movement list's register of
// one correction.
void LeltarokTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas);
