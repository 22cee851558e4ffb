#pragma once
// "Árfolyam megadása": the rate (or the two rates) by which the lines of a
// document are converted when the user changes its currency, and the
// new-rate contract of the issuing windows' rate fields.
#include <QDate>
#include <QString>

#include "documents/kisablak.h"

class QLabel;
class QToolButton;

class TArfolyammegadForm : public TKisAblak {
  Q_OBJECT
 public:
  explicit TArfolyammegadForm(QWidget* parent = nullptr);

  QString RegiDevizanem;
  QString UjDevizanem;
  // Only whether it contains "ELOTTI" matters: then the latest rate on or
  // before the date is proposed, else the rate of that day.
  QString ArfolyamDatumMod;
  QDate ArfolyamDatum;
  // The factor for the lines' prices; 0 when it cannot be formed or the
  // dialog was cancelled.
  double AtvaltasiSzorzo = 0;

  QLabel* LabelArfolyam1;
  QDoubleSpinBox* EditArfolyam1;
  QToolButton* UjArfolyamBtn1;
  QLabel* LabelArfolyam2;
  QDoubleSpinBox* EditArfolyam2;
  QToolButton* UjArfolyamBtn2;

  void RendbenActExecute() override;
  void UjArfolyamBtnClick(int sor);

 protected:
  void FormShow() override;

 private:
  double ArfolyamErtekadasa(const QString& devizanem) const;
  QString m_devizanem[2];
};

// The factor of a currency change. Two names of the forint ("FT", "HUF")
// give 1 without the dialog; otherwise the dialog is shown and the factor is
// its result. False when it was cancelled: the caller keeps the previous
// currency and leaves its lines untouched.
bool AtvaltasiSzorzoBekerese(TArfolyammegadForm& ablak);

// The factor of a currency change of a document dated kelt, asked with the
// setting's rate date: 0 when cancelled or a needed rate is 0. With
// arfolyam, the rate given for the new currency when it is not the forint.
double AtvaltasiSzorzoDatumra(const QString& regi, const QString& uj, const QDate& kelt, double* arfolyam = nullptr);

// The lines of an issuing window's working table (tetelTabla: the stored
// line table, "BIZTETEL") converted when its currency changes from regi to
// uj: back to the forint at a known rate by that rate, otherwise by the
// factor of the dialog for the document date, whose rate of the new
// currency goes into arfolyam; 1 for the forint. False, nothing changed,
// when it was cancelled or a needed rate is 0. Without lines nothing is
// asked.
bool TetelekDevizanemValtasa(const QString& tetelTabla, const QString& munkaTabla, const QString& regi,
                             const QString& uj, const QDate& kelt, double& arfolyam);

// The rate of the currency stored for the day, or with "elotte" the latest
// one on or before it; 0 when there is none.
double ArfolyamLekerdezes(const QString& devizanem, const QDate& datum, bool elotte);
