#pragma once
// The code lists whose items are essentially a name: warehouses, shipping
// methods, groups and postal codes; their panels and delete rules. Also the
// workstation's own default of warehouses and supplier profiles.
#include <memory>

#include "masterdata/torzsmod.h"

class QLineEdit;
class QPushButton;
struct TTorzsLista;

// The box "Alapértelmezett felajánlás erre a gépre vonatkozóan", shown on a
// workstation other than the database server's machine; its value is kept
// in the user registry under the key and the company id.
class TGepAlapertelmezes {
 public:
  TGepAlapertelmezes(TTorzsPanel* panel, const QString& nev, const QString& kulcs);
  QCheckBox* Doboz;

  // Ticks the box when the stored id is the item's.
  void Betoltes(int torzsId);
  // After a save: the ticked item becomes the default; unticking the stored
  // default, or a hidden box, stores "0".
  void Mentes(int mentettId);
  bool Bejelolve() const;

 private:
  QString registryNev() const;
  QString m_kulcs;
};

// One of the name lists: "Raktar", "Szallmod", "Csoportok"; shipping
// methods have translations of their name.
class TNevesTorzsPanel : public TTorzsPanel {
 public:
  TNevesTorzsPanel(QWidget* szulo, const QString& tabla);

  QLineEdit* DBMegnevezes;
  std::unique_ptr<TGepAlapertelmezes> AktGep;  // warehouses only
  QPushButton* NyelvBtn2 = nullptr;            // shipping methods only

  // "&Idegen nyelven": the translations of the name in the dictionary.
  void NyelvBtn2Click();

  void Betoltes(const Lekerdezes& sor) override;
  bool Ellenorzes(int torzsId) override;
  QVariantMap Oszlopok() const override;
  void MentesUtan(int mentettId) override;

 private:
  QString m_tabla;
  QString m_tipus;
  std::array<QString, 10> m_forditasok;
  bool m_forditasValtozott = false;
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
