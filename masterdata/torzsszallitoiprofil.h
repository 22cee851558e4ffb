#pragma once
// The supplier profiles' panel of the code-list editor: the profile's name
// and the issuer block printed under the company's name, entered in the
// document address editor.
#include <QVariantMap>
#include <memory>

#include "masterdata/torzsgepalap.h"
#include "masterdata/torzsmod.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
struct TTorzsLista;

class TSzallitoiprofilPanel : public TTorzsPanel {
 public:
  explicit TSzallitoiprofilPanel(QWidget* szulo);

  QLineEdit* DBSzallitoiprofilMegnevezes;
  QLabel* LabelCegnev;
  QPlainTextEdit* DBSzallitoiprofilMemoadatok;
  QCheckBox* AktGepDoboz;
  std::unique_ptr<TGepAlapertelmezes> AktGep;

  // Opens the address editor on the issuer parts; on OK the block is built
  // anew from them.
  void CimSzerkesztes();
  // The issuer parts (KIALL_ columns) as edited.
  const QVariantMap& Kiallito() const { return m_kiallito; }

  bool Elokeszites(const TTorzsModForm& ablak) override;
  void Betoltes(const Lekerdezes& sor) override;
  bool Ellenorzes(int torzsId) override;
  QVariantMap Oszlopok() const override;
  void MentesUtan(int mentettId) override;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void cimblokkEpites();

  QVariantMap m_kiallito;
};

void SzallitoiprofilListaSzabalyok(TTorzsLista& lista);
