#pragma once
// The frame of the account set-up windows that prove an account live before
// they store it: the help button, "&Rendben" (F10) and "Mégse", the secrets
// read into and encrypted from their fields; while the test or the save
// runs the window refuses to close; it keeps its position.
#include <QDialog>
#include <QString>
#include <utility>
#include <vector>

#include "session/jogkorlat.h"

class QBoxLayout;
class QLineEdit;
class QPushButton;

class TFiokBeallAblak : public QDialog {
 public:
  using QDialog::QDialog;
  void done(int r) override;
  // Checks, proves and stores the account: its right (MentesJog) asked as
  // it runs, whoever opened the window, then the window's checks and live
  // test, then its store; closes with OK once stored.
  void RendbenActExecute();

  QPushButton* RendbenBtn = nullptr;
  QPushButton* MegseBtn = nullptr;
  QPushButton* HelpBtn = nullptr;

 protected:
  struct TitkosMezo {
    const char* kulcs;
    QLineEdit* mezo;
  };

  // A text field of the name and the longest length.
  static QLineEdit* szovegMezo(QWidget* szulo, const char* nev, int hossz);
  void changeEvent(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  // "Segítség" at the header's top right; it and F1 open the help topic.
  void sugoGombKeszites(QBoxLayout* fej, const QString& sugoOldal);
  // "&Rendben" (also F10) and "Mégse" at the bottom.
  void gombsorKeszites(QBoxLayout* layout);
  // Colours, Enter navigation, "&Rendben" the default button unless Enter
  // navigates.
  void megjelenesBeallitas();
  // The stored secrets into their fields (emptied when uresen); one
  // warning when a secret cannot be opened.
  void titkokBetoltese(bool uresen = false);
  // The fields' texts encrypted, keyed for writing; false after the warning
  // when a secret cannot be encrypted (then nothing may be written).
  bool titkokTitkositasa(std::vector<std::pair<QString, QString>>& ertekek) const;

  // The right of the account's store; the checks with the live test; the
  // store (false: nothing, or nothing more, was written); what follows a
  // store before the window closes.
  virtual TIrasJog MentesJog() const = 0;
  virtual bool EllenorzesOK() = 0;
  virtual bool mentes() = 0;
  virtual void Mentve() {}

  std::vector<TitkosMezo> m_titkok;
  // A connection test or the save is running.
  bool m_foglalt = false;
};
