#pragma once
// The code lists whose items are essentially a name: warehouses, shipping
// methods, groups and postal codes; their panels and delete rules.
#include <memory>

#include "masterdata/torzsforditas.h"
#include "masterdata/torzsgepalap.h"
#include "masterdata/torzsmod.h"

class QLineEdit;
class QPushButton;
struct TTorzsLista;

// One of the name lists: "Raktar", "Szallmod", "Csoportok"; shipping
// methods have translations of their name.
class TNevesTorzsPanel : public TTorzsPanel {
 public:
  TNevesTorzsPanel(QWidget* szulo, const QString& tabla);

  QLineEdit* DBMegnevezes;
  QCheckBox* AktGepDoboz = nullptr;              // warehouses only
  std::unique_ptr<TGepAlapertelmezes> AktGep;    // warehouses only
  QPushButton* NyelvBtn = nullptr;               // shipping methods only
  std::unique_ptr<TTorzsForditasok> Forditasok;  // shipping methods only

  bool Elokeszites(const TTorzsModForm& ablak) override;
  void Betoltes(const Lekerdezes& sor) override;
  bool Ellenorzes(int torzsId) override;
  QVariantMap Oszlopok() const override;
  void MentesUtan(int mentettId) override;

 private:
  QString m_tabla;
  QString m_tipus;
};

class TIrszPanel : public TTorzsPanel {
 public:
  explicit TIrszPanel(QWidget* szulo);

  QLineEdit* DBIrszVaros;
  QLineEdit* DBIrszIrsz;

  void Betoltes(const Lekerdezes& sor) override;
  bool Ellenorzes(int torzsId) override;
  QVariantMap Oszlopok() const override;
};

// The panels, delete rules and follow-ups of the lists in the list table.
void RaktarListaSzabalyok(TTorzsLista& lista);
void SzallmodListaSzabalyok(TTorzsLista& lista);
void CsoportokListaSzabalyok(TTorzsLista& lista);
void IrszListaSzabalyok(TTorzsLista& lista);
