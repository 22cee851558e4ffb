#pragma once
// The product's photo in the product editor: one JPEG picture of at most
// 1024x768 pixels and 204,800 bytes, chosen, removed or enlarged through the
// frame's menu and written inside the editor's save transaction.
#include <QByteArray>
#include <QFrame>
#include <functional>

class Lekerdezes;
class QLabel;
class QMenu;

class TTermekFotoKeret : public QFrame {
  Q_OBJECT
 public:
  explicit TTermekFotoKeret(QWidget* parent = nullptr);

  enum Allapotok { Valtozatlan = 0, Torolt = 1, Uj = 2 };

  std::function<void()> Modositas;  // the editor's modified flag

  QLabel* Termekkep;
  QMenu* KepMenu;
  QAction* KepMegadasaAct;
  QAction* KepTorleseAct;
  QAction* KepMegnyitAct;

  bool VanKep() const { return !m_jpeg.isEmpty(); }
  int Allapot() const { return m_allapot; }
  QByteArray Jpeg() const { return m_jpeg; }

  // The product's photo; a copy's gets stored for the new product.
  void Betoltes(int termekId, bool masolat);
  // Takes the JPEG file within the limits; otherwise the message, and the
  // current picture stays. A file over the byte limit is not read whole.
  bool KepFajlBetoltes(const QString& fajl);
  void KepMegadasaActExecute();
  void KepTorleseMenuClick();
  void KepMegnyitActExecute();
  // Inside the save transaction: the product's row replaced or deleted.
  void Mentes(Lekerdezes& q, int termekId);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void kepMutatas();
  void KepMenuPopup();
  QByteArray m_jpeg;
  int m_allapot = Valtozatlan;
};

// Shows a picture enlarged (the shell's picture viewer); unset shows
// nothing.
std::function<void(const QPixmap&)>& TermekKepMegtekintes();
