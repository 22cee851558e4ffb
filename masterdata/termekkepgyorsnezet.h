#pragma once
// The product register's photo quick view: every 500 ms the photo of the
// current product in a panel at the grid's right side that never covers the
// current row. On by the user value "Kép gyorsnézet terméktörzs", by default
// only on the database server's computer.
#include <QObject>
#include <QPixmap>

class QAction;
class QLabel;
class QTimer;
class TTermeknyilvForm;

class TTermekKepGyorsnezet : public QObject {
 public:
  explicit TTermekKepGyorsnezet(TTermeknyilvForm* nyilv);

  QTimer* KepTimer;
  QLabel* KepPanel;
  QAction* KepMegnyitAct;
  // One tick: the photo of a newly current product, and the panel's place.
  void Frissites();
  // "Kép gyorsnézet kikapcsolása".
  void Kikapcsolas();
  void KepMegnyitas();

 protected:
  bool eventFilter(QObject* objektum, QEvent* esemeny) override;

 private:
  void elhelyezes();
  TTermeknyilvForm* m_nyilv;
  int m_utolsoTermek = -1;
  QPixmap m_kep;
};

void TermekKepGyorsnezetBekotes(TTermeknyilvForm* nyilv);
