#pragma once
// "Környezetvédelmi termékdíj": the editor of one product-fee item
// (termekdij_torzs) of the code lists: its kind, its code typed in segments
// with the statutory pick lists, its name, rate per kg, invoice clause and
// hidden flag, with the rate and clause offered from the code.
#include <QDate>
#include <QList>
#include <functional>

#include "common/parbeszedkeret.h"
#include "reports/termekdijkodok.h"

class QAction;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QToolButton;
class TSzamMezo;

class TTorzsTermekdijForm : public TParbeszedKeret {
  Q_OBJECT
 public:
  explicit TTorzsTermekdijForm(QWidget* parent = nullptr);

  int RekordID = 0;   // the item to edit, 0 = new
  int MentettID = 0;  // the saved item, after OK
  // Today's date, for the year rules of the lists and rates.
  std::function<QDate()> Ora = [] { return QDate::currentDate(); };

  QLabel* FejFelirat;
  QComboBox* TermekDijTipusCombo;
  QLabel* KodCimke;
  QList<QLineEdit*> KodReszek;  // the segments, as many as the widest kind has
  QLabel* KivezetesCimke;
  QLabel* NevCimke;
  QLineEdit* MegnevezesEdit;
  TSzamMezo* DijtetelEdit;
  QToolButton* DijtetelInfoBtn;
  QAction* DijtetelFelajanlasAct;
  QPlainTextEdit* ZaradekMemo;
  QCheckBox* NyomtRejtCheck;
  QPushButton* HelpBtn;
  QPushButton* MentesBtn;
  QPushButton* MegseBtn;

  void TermekDijTipusComboChange();
  bool EllenorzesOK();
  bool Adatmentes();
  void MentesActExecute();
  void DijtetelFelajanlasActExecute();
  void ZaradekFelajanlas();
  // The pick list of the segment (0-based) as it opens now; nullptr for a
  // segment without one. The caller owns the menu.
  QMenu* KodListaMenu(int resz);
  // Choosing a row of the segment's list (a selectable row's caption).
  void MenupontValasztas(int resz, const QString& felirat);

 protected:
  void ElsoMegjelenes() override;
  bool eventFilter(QObject* o, QEvent* e) override;
  TIrasJog MentesJog() const override {
    return {{RekordID == 0 ? QStringLiteral("TERMEKDIJ_TORZS_UJ") : QStringLiteral("TERMEKDIJ_TORZS_MODOSIT")}};
  }

 private:
  void felepites();
  QHBoxLayout* kodSor();
  void betoltes();
  const TTermekdijFajta& fajta() const;
  QStringList reszek() const;
  std::optional<TKodListaNev> lista(int resz) const;
  TKodLista kodLista(TKodListaNev nev) const;
  void szegmensBelepes(int resz);
  void szegmensKilepes(int resz);
  void nevFelajanlasKodbol(const QString& felirat);
  bool kodReszEllenorzes(int resz);
  bool hiba(QWidget* mezo, const QString& uzenet);
  QHBoxLayout* m_kodSor = nullptr;
  int m_buildno = 0;
  QString m_ktkod;
  QList<QString> m_belepeskor;  // trimmed text of each segment when entered
};
