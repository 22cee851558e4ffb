#pragma once
// "ÁFA kulcs csoportos módosítása": every product (or every product of the
// product register's list) with one VAT key gets another, its net or gross
// prices kept and the other side recomputed, in one transaction.
#include "common/parbeszedkeret.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

class TAfacsopmodForm : public TParbeszedKeret {
  Q_OBJECT
 public:
  explicit TAfacsopmodForm(QWidget* parent = nullptr);

  // The register shows a filtered list: the scope starts on it.
  bool SzurtLista = false;

  QComboBox* Afakulcsrol;
  QComboBox* Afakulcsra;
  QRadioButton* OsszesRadio;
  QRadioButton* SzurtRadio;
  QComboBox* ArModCombo;
  QPushButton* RendbenBtn;
  QPushButton* MegseBtn;

  bool EllenorzesOK();
  void RendbenActExecute();

 protected:
  void ElsoMegjelenes() override;
  TIrasJog MentesJog() const override {
    return {{QStringLiteral("AFAKULCS_CSOPMOD"), QStringLiteral("ARMODOSITAS")}};
  }

 private:
  void felepites();
  void kulcsokBetoltese();
  // Rewrites the products; the ids skipped for a too large price come back.
  bool modositas(QList<int>& kihagyottak);
};

// Opens the dialog over the product register's list; true after a run.
bool AfacsopmodMegnyitasa(bool szurtLista);
