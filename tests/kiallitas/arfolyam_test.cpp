// The exchange-rate dialogs on real windows: the rates proposed for a
// currency change and the factor formed, the new-rate button's contract,
// and the rate asked on receiving.
#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QToolButton>

#include "documents/arfolyambeker.h"
#include "documents/arfolyammegad.h"
#include "masterdata/torzsarfolyam.h"
#include "masterdata/torzsmod.h"
#include "tests/common/cegteszt.h"

namespace {

const QString kJovobeli = QStringLiteral("Az árfolyamtörzsben jővőbeli dátumra nem rögzíthető árfolyam!");
const QDate kNap(2026, 3, 10);

class ArfolyamTeszt : public CegTeszt {
 protected:
  void SetUp() override {
    CegTeszt::SetUp();
    Ui().torles();
    Sql(MainConnection, QStringLiteral("insert into devizanem (megnevezes) values ('EUR'), ('USD'), ('CHF')"));
    Arfolyam(QStringLiteral("EUR"), kNap, 400);
    Arfolyam(QStringLiteral("EUR"), kNap.addDays(-5), 390);
    Arfolyam(QStringLiteral("USD"), kNap, 360);
  }
  void Arfolyam(const QString& deviza, const QDate& datum, double ertek) {
    Sor(QStringLiteral("ARFOLYAM"), {{QStringLiteral("DEVIZANEM"), deviza},
                                     {QStringLiteral("DATUM"), datum.startOfDay()},
                                     {QStringLiteral("ERTEK"), ertek}});
  }
};

}  // namespace

// The rows and proposals by the pair of currencies and the rule, and the
// factor OK forms from what the rows hold.
TEST_F(ArfolyamTeszt, ProposesTheRatesAndFormsTheFactor) {
  struct Eset {
    QString regi, uj, mod;
    QDate datum;
    QString cimke1, cimke2;  // cimke2 empty: one row
    double javaslat1, javaslat2;
    double szorzo;
  };
  const Eset esetek[] = {
      {"HUF", "EUR", "KELT", kNap, "1 EUR mennyi HUF?", "", 400, 0, 1.0 / 400},
      {"EUR", "Ft", "TELJESITES", kNap, "1 EUR mennyi Ft?", "", 400, 0, 400},
      {"EUR", "USD", "KELT", kNap, "1 EUR mennyi HUF?", "1 USD mennyi HUF?", 400, 360, 400.0 / 360},
      // No rate on the day: 0, and a factor of 0.
      {"FT", "EUR", "KELT", kNap.addDays(-2), "1 EUR mennyi FT?", "", 0, 0, 0},
      // "ELOTTI" takes the latest earlier rate.
      {"FT", "EUR", "KELT-ELOTTI", kNap.addDays(-2), "1 EUR mennyi FT?", "", 390, 0, 1.0 / 390},
      {"EUR", "USD", "TELJESITES-ELOTTI", kNap.addDays(-2), "1 EUR mennyi HUF?", "1 USD mennyi HUF?", 390, 0, 0},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE((e.regi + QStringLiteral(">") + e.uj + QLatin1Char(' ') + e.mod).toStdString());
    TArfolyammegadForm ablak;
    ablak.RegiDevizanem = e.regi;
    ablak.UjDevizanem = e.uj;
    ablak.ArfolyamDatumMod = e.mod;
    ablak.ArfolyamDatum = e.datum;
    ablak.show();
    EXPECT_EQ(ablak.LabelArfolyam1->text(), e.cimke1);
    EXPECT_EQ(ablak.EditArfolyam1->value(), e.javaslat1);
    EXPECT_EQ(ablak.EditArfolyam2->isVisible(), !e.cimke2.isEmpty());
    if (!e.cimke2.isEmpty()) {
      EXPECT_EQ(ablak.LabelArfolyam2->text(), e.cimke2);
      EXPECT_EQ(ablak.EditArfolyam2->value(), e.javaslat2);
    }
    ablak.RendbenActExecute();
    EXPECT_EQ(ablak.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(ablak.AtvaltasiSzorzo, e.szorzo);
  }
  EXPECT_TRUE(Ui().uzenetek.empty());
}

// Two names of the forint convert by 1 without a window; a cancelled dialog
// tells the caller to keep its currency, with the factor left at 0.
TEST_F(ArfolyamTeszt, ForintNamesNeedNoDialogAndCancelKeepsTheCurrency) {
  TArfolyammegadForm ft;
  ft.RegiDevizanem = QStringLiteral("FT");
  ft.UjDevizanem = QStringLiteral("huf");
  EXPECT_TRUE(AtvaltasiSzorzoBekerese(ft));
  EXPECT_EQ(ft.AtvaltasiSzorzo, 1);
  EXPECT_TRUE(Ui().megnyitottAblakok.empty());

  Ui().ablakok[QStringLiteral("TArfolyammegadForm")] = [](QDialog* d) {
    auto* ablak = static_cast<TArfolyammegadForm*>(d);
    EXPECT_EQ(ablak->EditArfolyam1->value(), 400);
    ablak->reject();
    return ablak->result();
  };
  TArfolyammegadForm eur;
  eur.RegiDevizanem = QStringLiteral("HUF");
  eur.UjDevizanem = QStringLiteral("EUR");
  eur.ArfolyamDatumMod = QStringLiteral("KELT");
  eur.ArfolyamDatum = kNap;
  EXPECT_FALSE(AtvaltasiSzorzoBekerese(eur));
  EXPECT_EQ(eur.AtvaltasiSzorzo, 0);
}

// The new-rate button: refused for a future date and without the right;
// otherwise the code-list editor saves a rate and it becomes the row's value.
TEST_F(ArfolyamTeszt, NewRateButtonFollowsTheRateListContract) {
  struct Eset {
    QDate datum;
    bool tiltott;
    QString uzenet;
    double ertek;
  };
  const QDate ma = QDate::currentDate();
  const Eset esetek[] = {
      {ma.addDays(1), false, kJovobeli, 0},
      {ma, true, QStringLiteral("Nincs jogosultsága ehhez a funkcióhoz!"), 0},
      {ma, false, QString(), 412.5},
  };
  Foablak().FelhasznaloID = 2;
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.datum.toString(Qt::ISODate).toStdString());
    Ui().torles();
    Sql(RendszerConnection, QStringLiteral("delete from JOGOSULTSAGOK"));
    if (e.tiltott)
      Sql(RendszerConnection, QStringLiteral("insert into JOGOSULTSAGOK (CEGID, FELHASZNALOID, LETILTOTTFUNKCIO) "
                                             "values (%1, 2, 'ARFOLYAM_UJ')")
                                  .arg(Foablak().CegID));
    Ui().ablakok[QStringLiteral("TTorzsModForm")] = [this, &e](QDialog* d) {
      auto* szerkeszto = static_cast<TTorzsModForm*>(d);
      EXPECT_EQ(szerkeszto->TorzsTabla, QStringLiteral("Arfolyam"));
      auto* panel = static_cast<TArfolyamPanel*>(szerkeszto->Panel);
      EXPECT_EQ(panel->DBArfolyamDevizanem->currentText(), QStringLiteral("CHF"));
      panel->EditArfolyam->setValue(e.ertek);
      EXPECT_TRUE(szerkeszto->MentesActExecute());
      return int(QDialog::Accepted);
    };
    TArfolyammegadForm ablak;
    ablak.RegiDevizanem = QStringLiteral("HUF");
    ablak.UjDevizanem = QStringLiteral("CHF");
    ablak.ArfolyamDatum = e.datum;
    ablak.show();
    ablak.UjArfolyamBtn1->click();
    if (e.uzenet.isEmpty())
      EXPECT_TRUE(Ui().uzenetek.empty());
    else
      EXPECT_EQ(Ui().szovegek(), QStringList{e.uzenet});
    EXPECT_EQ(Ui().megnyitottAblakok.size(), e.uzenet.isEmpty() ? 1u : 0u);
    EXPECT_EQ(ablak.EditArfolyam1->value(), e.ertek);
  }
}

// The receiving prompt: the menu fills the rate of exactly the arrival day
// or today, 0 without one, and OK refuses a rate of 0.
TEST_F(ArfolyamTeszt, ReceivingPromptTakesTheRateOfExactlyThatDay) {
  Arfolyam(QStringLiteral("EUR"), QDate::currentDate(), 405.25);
  struct Eset {
    QDate beerkezett;
    bool maiNap;
    double ertek;
  };
  const Eset esetek[] = {
      {kNap, false, 400},
      {kNap.addDays(-2), false, 0},  // 390 stands five days before: not taken
      {QDate(), true, 405.25},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.beerkezett.toString(Qt::ISODate).toStdString());
    Ui().torles();
    TArfolyamBekerForm ablak;
    ablak.Devizanem = QStringLiteral("EUR");
    ablak.ArfolyamDatum = e.beerkezett;
    ablak.show();
    EXPECT_EQ(ablak.LabelPenznem->text(), QStringLiteral("EUR"));
    EXPECT_EQ(ablak.EditArfolyam->value(), 0);
    EXPECT_EQ(ablak.BeerkezesNapjaAct->isVisible(), e.beerkezett.isValid());
    if (e.beerkezett.isValid())
      EXPECT_EQ(ablak.BeerkezesNapjaAct->text(),
                QStringLiteral("Árfolyam a beérkezés napja (") + e.beerkezett.toString(QStringLiteral("yyyy.MM.dd.")) +
                    QStringLiteral(") szerint"));
    (e.maiNap ? ablak.MaiNapAct : ablak.BeerkezesNapjaAct)->trigger();
    EXPECT_EQ(ablak.EditArfolyam->value(), e.ertek);
    ablak.RendbenActExecute();
    EXPECT_EQ(ablak.result(), e.ertek > 0 ? QDialog::Accepted : QDialog::Rejected);
    EXPECT_EQ(Ui().szovegek(), e.ertek > 0 ? QStringList() : QStringList{QStringLiteral("Kérem, adja meg az árfolyamot!")});
    EXPECT_EQ(ablak.isVisible(), e.ertek == 0);
  }
}
