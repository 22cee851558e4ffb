/*
 * The factor that converts document lines from one currency to another is worked out here from one
 * or two rates against the forint. AtvaltasiSzorzoDatumra fills the dialog's fields and runs it
 * through AtvaltasiSzorzoBekerese; FormShow proposes stored rates, and RendbenActExecute turns the
 * accepted ones into AtvaltasiSzorzo. TetelekDevizanemValtasa sits on top and rewrites the lines
 * of a working table with that factor. A factor of 0 means throughout that no conversion may take
 * place.
 */
#include "documents/arfolyammegad.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "common/beallitasok.h"
#include "common/devizavaltas.h"
#include "common/keszlet.h"
#include "common/kozos.h"
#include "documents/szamladeviza.h"
#include "masterdata/torzsarfolyam.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

TArfolyammegadForm::TArfolyammegadForm(QWidget* parent)
    : TKisAblak(QStringLiteral("ArfolyammegadForm"), QStringLiteral("Árfolyam megadása"),
                QStringLiteral("arfolyammegad.htm"), parent) {
  auto* layout = new QVBoxLayout(this);
  FejFeliratKeszites(this, layout, QStringLiteral("Árfolyam megadása"));
  layout->addWidget(new QLabel(QStringLiteral("Kérem, adja meg az átszámításhoz alkalmazni kívánt árfolyamot!"), this));
  auto* racs = new QGridLayout;
  // The arrays hold the addresses of the member pointers, so one loop can create both rows and
  // still fill the named members. Row i belongs to m_devizanem[i].
  QLabel** cimkek[] = {&LabelArfolyam1, &LabelArfolyam2};
  QDoubleSpinBox** mezok[] = {&EditArfolyam1, &EditArfolyam2};
  QToolButton** gombok[] = {&UjArfolyamBtn1, &UjArfolyamBtn2};
  for (int i = 0; i < 2; ++i) {
    const QString n = QString::number(i + 1);
    *cimkek[i] = new QLabel(this);
    (*cimkek[i])->setObjectName(QStringLiteral("LabelArfolyam") + n);
    *mezok[i] = ArfolyamMezo(this, QStringLiteral("EditArfolyam") + n);
    (*mezok[i])->setMinimumWidth(130);
    *gombok[i] = KepesEszkozGomb(this, QStringLiteral("UjArfolyamBtn") + n, QStringLiteral("Uj"),
                                 QStringLiteral("Árfolyam rögzítése"));
    connect(*gombok[i], &QToolButton::clicked, this, [this, i] { UjArfolyamBtnClick(i); });
    racs->addWidget(*cimkek[i], i, 0);
    racs->addWidget(*mezok[i], i, 1);
    racs->addWidget(*gombok[i], i, 2);
  }
  racs->setColumnStretch(0, 1);
  layout->addLayout(racs);
  layout->addStretch();
  GombSor(layout);
}

// The upper bound is the start of the next day, exclusive, so a DATUM with a time of day still
// counts: for 10 March the limit is < 11 March. Without elotte there is also a lower bound at the
// day itself. The descending order with limit 1 picks the latest match.
double ArfolyamLekerdezes(const QString& devizanem, const QDate& datum, bool elotte) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select ERTEK from ARFOLYAM where DEVIZANEM=? and DATUM") +
             (elotte ? QStringLiteral("<?") : QStringLiteral(">=? and DATUM<?")) +
             QStringLiteral(" order by DATUM desc limit 1"),
         elotte ? QVariantList{devizanem, datum.addDays(1)} : QVariantList{devizanem, datum, datum.addDays(1)});
  return q.Eof() ? 0.0 : q.AsFloat(QStringLiteral("ERTEK"));
}

double TArfolyammegadForm::ArfolyamErtekadasa(const QString& devizanem) const {
  return ArfolyamLekerdezes(devizanem, ArfolyamDatum, ArfolyamDatumMod.contains(QLatin1String("ELOTTI")));
}

void TArfolyammegadForm::FormShow() {
  // Cleared at each showing, so a factor from an earlier run can't survive a cancelled one.
  AtvaltasiSzorzo = 0;
  const auto kerdes = [](const QString& deviza, const QString& mibe) {
    return QStringLiteral("1 ") + deviza + QStringLiteral(" mennyi ") + mibe + QLatin1Char('?');
  };
  // Two rates are needed only when neither side is the forint; otherwise the second row is hidden
  // and its value plays no part.
  const bool ketSor = !DevizanemForint(RegiDevizanem) && !DevizanemForint(UjDevizanem);
  // The first row asks for the price of the foreign currency in forint, whichever direction the
  // change goes. m_devizanem records which currency each row stands for, as the new-rate buttons
  // need it.
  if (DevizanemForint(RegiDevizanem)) {
    m_devizanem[0] = UjDevizanem;
    LabelArfolyam1->setText(kerdes(UjDevizanem, RegiDevizanem));
  } else if (DevizanemForint(UjDevizanem)) {
    m_devizanem[0] = RegiDevizanem;
    LabelArfolyam1->setText(kerdes(RegiDevizanem, UjDevizanem));
  } else {
    m_devizanem[0] = RegiDevizanem;
    m_devizanem[1] = UjDevizanem;
    LabelArfolyam1->setText(kerdes(RegiDevizanem, Foablak().FoDevizanem));
    LabelArfolyam2->setText(kerdes(UjDevizanem, Foablak().FoDevizanem));
    EditArfolyam2->setValue(ArfolyamErtekadasa(UjDevizanem));
  }
  EditArfolyam1->setValue(ArfolyamErtekadasa(m_devizanem[0]));
  for (QWidget* w : {static_cast<QWidget*>(LabelArfolyam2), static_cast<QWidget*>(EditArfolyam2),
                     static_cast<QWidget*>(UjArfolyamBtn2)})
    w->setVisible(ketSor);
  EditArfolyam1->setFocus();
  EditArfolyam1->selectAll();
}

// With the euro at 400 and another currency at 320, forint to euro gives 1 / 400 = 0.0025, euro to
// forint 400, and euro to the other 400 / 320 = 1.25. A zero divisor gives 0 instead of an
// infinite factor. The dialog closes even then, so callers must test the factor as well as the
// result.
void TArfolyammegadForm::RendbenActExecute() {
  const double sor1 = EditArfolyam1->value();
  const double sor2 = EditArfolyam2->value();
  if (DevizanemForint(RegiDevizanem) && DevizanemForint(UjDevizanem))
    AtvaltasiSzorzo = 1;
  else if (DevizanemForint(RegiDevizanem))
    AtvaltasiSzorzo = sor1 == 0 ? 0 : 1 / sor1;
  else if (DevizanemForint(UjDevizanem))
    AtvaltasiSzorzo = sor1;
  else
    AtvaltasiSzorzo = sor2 == 0 ? 0 : sor1 / sor2;
  accept();
}

void TArfolyammegadForm::UjArfolyamBtnClick(int sor) {
  QDoubleSpinBox* mezo = sor == 0 ? EditArfolyam1 : EditArfolyam2;
  double ertek = mezo->value();
  // The field changes only when the recording succeeds; ertek goes in as the proposal and comes
  // back as the recorded rate.
  if (UjArfolyamRogzitese(ArfolyamDatum, m_devizanem[sor], ertek))
    mezo->setValue(ertek);
}

bool AtvaltasiSzorzoBekerese(TArfolyammegadForm& ablak) {
  if (DevizanemForint(ablak.RegiDevizanem) && DevizanemForint(ablak.UjDevizanem)) {
    ablak.AtvaltasiSzorzo = 1;
    return true;
  }
  if (ModalMutat(&ablak) == QDialog::Accepted)
    return true;
  ablak.AtvaltasiSzorzo = 0;
  return false;
}

double AtvaltasiSzorzoDatumra(const QString& regi, const QString& uj, const QDate& kelt, double* arfolyam) {
  TArfolyammegadForm ablak;
  // The setting decides between the rate of the day and the latest one up to it; it must be in
  // place before the dialog is shown, because FormShow does the lookup.
  ablak.ArfolyamDatumMod = BeallitasOlvas(QStringLiteral("Árfolyam felajánlás dátuma"), QStringLiteral("KELT"));
  ablak.ArfolyamDatum = kelt;
  ablak.RegiDevizanem = regi;
  ablak.UjDevizanem = uj;
  // Written as a negated comparison so that a NaN is turned away together with 0 and negative
  // factors.
  if (!AtvaltasiSzorzoBekerese(ablak) || !(ablak.AtvaltasiSzorzo > 0))
    return 0;
  // Coming from the forint, the new currency is in the first row; between two foreign currencies
  // it is in the second. For a change to the forint arfolyam is left as it was.
  if (arfolyam && !DevizanemForint(uj))
    *arfolyam = (DevizanemForint(regi) ? ablak.EditArfolyam1 : ablak.EditArfolyam2)->value();
  return ablak.AtvaltasiSzorzo;
}

bool TetelekDevizanemValtasa(const QString& tetelTabla, const QString& munkaTabla, const QString& regi,
                             const QString& uj, const QDate& kelt, double& arfolyam) {
  // The existence check is plain SQL and needs the table name without its leading #, while the
  // conversion below gets the name as the caller gave it.
  const QString tabla = munkaTabla.startsWith(QLatin1Char('#')) ? munkaTabla.mid(1) : munkaTabla;
  if (uj.compare(regi, Qt::CaseInsensitive) != 0 && SorVan(QStringLiteral("select 1 from ") + tabla)) {
    // Back to the forint at a known rate the lines go by that rate.
    const double szorzo = !DevizanemForint(regi) && DevizanemForint(uj) && arfolyam > 0
                              ? arfolyam
                              : AtvaltasiSzorzoDatumra(regi, uj, kelt, &arfolyam);
    // Cancelled, or a factor of 0: the lines and the currency stay.
    if (!(szorzo > 0))
      return false;
    // The rounding follows the new currency, since the converted prices and amounts will be in
    // that one.
    const TSzamlaTizedesek t = SzamlaTizedesek(uj);
    if (!TetelekDevizaAtvaltasa(tetelTabla, munkaTabla, t.Egysegar, szorzo, t.Resz))
      return false;
  }
  // Reached without lines or a change of currency too, so a forint document ends with rate 1. For
  // a foreign currency without lines arfolyam keeps the caller's value.
  if (DevizanemForint(uj))
    arfolyam = 1;
  return true;
}
