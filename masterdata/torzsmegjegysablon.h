#pragma once
// The comment templates' panel of the code-list editor: a name and the two
// rich-text comments printed above and below the lines of a document kind.
#include "masterdata/torzsmod.h"

class QLabel;
class QLineEdit;
class QTextEdit;
struct TTorzsLista;

class TMegjegySablonPanel : public TTorzsPanel {
 public:
  explicit TMegjegySablonPanel(QWidget* szulo);

  QLineEdit* DBMegjegysablonMegnevezes;
  QLabel* FelsoCimke;
  QLabel* AlsoCimke;
  QTextEdit* DBMegjegysablonFelsosablon;
  QTextEdit* DBMegjegysablonAlsosablon;

  void Betoltes(const Lekerdezes& sor) override;
  bool Ellenorzes(int torzsId) override;
  QVariantMap Oszlopok() const override;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  QString m_tipus;
};

void MegjegysablonListaSzabalyok(TTorzsLista& lista);
