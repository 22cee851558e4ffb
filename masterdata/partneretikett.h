#pragma once
// "Partner etikett nyomtatása": mailing-address labels of the partner
// register's current partner or of every listed partner, on sheets of
// self-adhesive labels.
#include <QDialog>
#include <memory>

#include "common/listanyomtkeret.h"

class QCheckBox;
class QComboBox;
class TEtikettLapMezok;
class TNyilvantartasKeret;
class TPartnernyilvForm;

class TPartnerEtikettForm : public QDialog {
  Q_OBJECT
 public:
  // The rows come from the register's list: ID, POSNEV, POSORSZAG, POSIRSZ,
  // POSVAROS, POSCIM.
  explicit TPartnerEtikettForm(TNyilvantartasKeret* forras, QWidget* parent = nullptr);

  // 1: a label for every listed row; 0: for the current row only.
  int TeljesLista = 1;
  TEtikettLapMezok* Lap;
  QComboBox* BetutipusCombo;
  QComboBox* BetumeretCombo;
  QCheckBox* CBnagybetus;
  QPushButton* RendbenBtn;
  QPushButton* MegseBtn;

  // OK (F10): keeps the settings and shows the labels; closes when printed.
  void RendbenActExecute();
  // The labels of the current settings.
  std::unique_ptr<Riport> Riportkeszites();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  QStringList szovegek() const;
  TNyilvantartasKeret* m_forras;
  TNyomtatasiGombok m_gombok;
  bool m_megnyitva = false;
};

// The lines of a mailing label: the name, then in the Hungarian layout the
// city, the street and the post code; otherwise the street, post code and
// city, and the country. A blank country is the default one.
QString PartnerEtikettSzoveg(const QString& nev, const QString& orszag, const QString& irsz, const QString& varos,
                             const QString& cim, const QString& alapOrszag);

// The register's "Etikett nyomtatás" commands.
void PartnerEtikettBekotes(TPartnernyilvForm* nyilvantartas);
