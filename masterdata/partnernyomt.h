#pragma once
// "Partnernyilvántartás nyomtatása": the partner register's list as a
// simple portrait list or a detailed landscape list.
#include "common/listanyomtkeret.h"

class QRadioButton;
class TPartnernyilvForm;

class TPartnernyomtForm : public TListanyomtKeret {
  Q_OBJECT
 public:
  explicit TPartnernyomtForm(TPartnernyilvForm* nyilvantartas, QWidget* parent = nullptr);

  QRadioButton* RB1;
  QRadioButton* RB2;
  QCheckBox* CBAzonosCimRejt;

 protected:
  void BeallitasokBetoltese() override;
  void BeallitasokMentese() override;
  std::unique_ptr<Riport> RiportFelepites() override;
};

// The billing or mailing address of a row: post code, city, ", " and the
// street; empty when all three are blank.
QString PartnerCimSzoveg(const QString& irsz, const QString& varos, const QString& cim);
// "Tel/Fax: " for equal numbers, else "Tel: ... " and "Fax: ..." as given.
QString PartnerTelefonSzoveg(const QString& telefon, const QString& fax);

// The register's "Nyomtatás" (F9).
void PartnerListaNyomtatasBekotes(TPartnernyilvForm* nyilvantartas);
