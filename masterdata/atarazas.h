#pragma once
// "Tömeges átárazás": the sale prices of every product (or of the product
// register's list) changed on one or all price levels by an amount or a
// percentage, or one fixed markup set and priced from the cost; each run in
// one transaction.
#include "common/parbeszedkeret.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TSzamMezo;

class TAtarazasForm : public TParbeszedKeret {
  Q_OBJECT
 public:
  explicit TAtarazasForm(QWidget* parent = nullptr);

  enum { OsszesKategoria = 4, HaszonkulcsMod = 5 };
  bool SzurtLista = false;

  QRadioButton* OsszesRadio;
  QRadioButton* SzurtRadio;
  QComboBox* ArkategoriaCombo;
  QComboBox* ArTipusCombo;
  QComboBox* IranyCombo;
  QComboBox* FixCombo;
  QComboBox* ModCombo;
  QLabel* ErtekCimke;
  TSzamMezo* Ertek;
  QCheckBox* ArszorzoCheck;
  QCheckBox* NegativCheck;
  QPushButton* RendbenBtn;
  QPushButton* MegseBtn;

  void ArkategoriaChange();
  void ModChange();
  void IranyChange();
  bool EllenorzesOK();
  void RendbenActExecute();

 protected:
  void ElsoMegjelenes() override;
  TIrasJog MentesJog() const override {
    return {{QStringLiteral("TOMEGES_ATARAZAS"), QStringLiteral("ARMODOSITAS")}};
  }

 private:
  void felepites();
  void beallitasokMentese();
  bool haszonkulcsAtarazas();
  bool arszintAtarazas();
  QString arszintSQL() const;
  int termekDarab() const;
  bool szazalek() const;
  bool emeles() const;
};

// Opens the dialog over the product register's list; true after a run.
bool AtarazasMegnyitasa(bool szurtLista);
