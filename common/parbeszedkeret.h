#pragma once
// The frame of the master-data dialogs around a register: on the first show
// the shared colours and button look, then the dialog's own preparation. A
// list window keeps its size per user above its minimum width; an entry
// dialog gets the user's Enter navigation (its main button is the default
// one only without it), fits its content and keeps its position while the
// program runs.
#include <QDialog>
#include <functional>

#include "session/jogkorlat.h"

class QEvent;
class QHBoxLayout;
class QKeySequence;
class QPushButton;
class QTableView;

class TParbeszedKeret : public QDialog {
  Q_OBJECT
 protected:
  explicit TParbeszedKeret(QWidget* parent = nullptr);

  // Call one of the two in the constructor.
  void ListaAblak(int minimalisSzelesseg);
  void BeviteliAblak(QPushButton* alapGomb);
  // Runs once, on the first show, after the shared set-up.
  virtual void ElsoMegjelenes() = 0;
  // An entry dialog at the end of its preparation: fitted to its content,
  // centred over the window (or the main window), then put back where the
  // user left it when asked.
  void Elhelyezes(const QWidget* felett = nullptr, bool visszaallitas = true);
  // The rights the dialog's write needs, by what it is about to write; a
  // dialog that writes declares them (none declared refuses). Its write
  // asks MentesJogos() first, when it runs.
  virtual TIrasJog MentesJog() const { return {}; }
  bool MentesJogos() const { return IrasJogEllenorzes(MentesJog()); }
  // A print or export of the dialog's: the same rights asked first, and
  // again by a preview it shows as the preview prints (JogosNyomtatas).
  bool NyomtatasJogosan(const std::function<bool()>& nyomtatas) const {
    return JogosNyomtatas(MentesJog().Kodok, nyomtatas);
  }

  void showEvent(QShowEvent* e) override;
  void done(int r) override;

 private:
  enum class Fajta { Lista, Bevitel };
  Fajta m_fajta = Fajta::Bevitel;
  int m_minimalisSzelesseg = 0;
  QPushButton* m_alapGomb = nullptr;
  bool m_megjelent = false;
};

// A typed key or a double click: what opens the file dialog of a
// read-only path field.
bool TallozasEsemeny(const QEvent* e);

// Enter on the grid (not the dialog's default button) runs the command, as
// a double click does.
void RacsEnterParancs(QTableView* grid, const std::function<void()>& parancs);
// A picture button at the end of the row of buttons; its shortcut works in
// the whole dialog and is its tooltip. Enter never falls to it: the grid or
// the default button takes it.
QPushButton* ParancsGomb(QDialog* ablak, QHBoxLayout* sor, const char* nev, const QString& felirat, const char* kep,
                         const QKeySequence& billentyu, const std::function<void()>& munka);
