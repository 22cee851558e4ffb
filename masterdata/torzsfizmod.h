#pragma once
// The payment methods' panel of the code-list editor: name and its
// translations, due days, invoice copies, the cash, settlement, "paid" and
// QVik boxes; and the methods' reference test on delete.
#include "masterdata/torzsforditas.h"
#include "masterdata/torzsmod.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TFizmodPanel : public TTorzsPanel {
 public:
  explicit TFizmodPanel(QWidget* szulo);

  QLineEdit* DBFizmodMegnevezes;
  QPushButton* NyelvBtn;
  QSpinBox* EditEsedekesseg;
  QComboBox* ComboSzlaPeldanyszam;
  QCheckBox* CBKpFizmod;
  QCheckBox* CBAutokiegyFizmod;
  QCheckBox* CBFizetvePecsetFizmod;
  QCheckBox* CBQvikFizmod;
  TTorzsForditasok Forditasok;

  bool Elokeszites(const TTorzsModForm& ablak) override;
  void Betoltes(const Lekerdezes& sor) override;
  bool Ellenorzes(int torzsId) override;
  QVariantMap Oszlopok() const override;
  void MentesUtan(int mentettId) override;
  QString SugoTema() const override { return QStringLiteral("torzsadat_fizetesimod.htm"); }

 private:
  QString m_megnevezes;
};

// A method is referenced by documents and partners, a web-shop pairing or a
// number pad that offers it.
bool FizmodHivatkozott(int id);
