#pragma once
// The button panel of the main window: the large shape buttons of the
// command table, each with its keyboard shortcut shown beside it.
#include <QFrame>
#include <QHash>

class QLabel;
class QToolButton;

class TGombPanel : public QFrame {
  Q_OBJECT
 public:
  explicit TGombPanel(QWidget* szulo = nullptr);
  QToolButton* Gomb(const QString& nev) const;
  QLabel* Gyorsbillentyu(const QString& nev) const;
  // Shows a button together with its shortcut label.
  void GombLathatosag(const QString& nev, bool lathato);
  // Enables the buttons whose work has been installed since.
  void EngedelyezesFrissites();

 private:
  QHash<QString, QToolButton*> m_gombok;
  QHash<QString, QLabel*> m_cimkek;
};
