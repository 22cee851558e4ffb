// The warehouse chooser, the re-pricing of all lines and the change
// calculator on real windows over a company's working tables.
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QTest>
#include <cmath>

#include "common/beallitasok.h"
#include "documents/bizonylatatarazas.h"
#include "documents/raktarvalaszto.h"
#include "documents/visszajaro.h"
#include "platform/registry/registry.h"
#include "tests/common/cegteszt.h"

namespace {

const QString kBeallitasok = QStringLiteral("Beállítások");
const QString kKerdesKell = QStringLiteral("Raktárválasztó ablak kérdés kell");

class KisablakTeszt : public CegTeszt {
 protected:
  void SetUp() override {
    CegTeszt::SetUp();
    Ui().torles();
    for (const char* tabla : {"tempszamlatetel", "tempszmegrendelestetel"})
      Sql(MainConnection, QStringLiteral("create temp table %1 (like BIZTETEL including defaults including identity)")
                              .arg(QLatin1String(tabla)));
  }
  int Termek(const QString& nev, bool nincsKedvezmeny) {
    Sor(QStringLiteral("TERMEK"), {{QStringLiteral("MEGNEVEZES"), nev},
                                   {QStringLiteral("AFAKOD"), 1},
                                   {QStringLiteral("NINCSKEDVEZMENY"), nincsKedvezmeny ? QStringLiteral("T") : QString()}});
    return SqlSzam(MainConnection, QStringLiteral("select max(ID) from TERMEK"));
  }
  // A line of a working table, the other columns neutral as in BIZTETEL.
  void MunkaSor(const QString& tabla, const QVariantMap& ertekek) {
    QVariantMap sor;
    for (auto it = ertekek.begin(); it != ertekek.end(); ++it)
      sor.insert(it.key().toUpper(), it.value());
    QString sql = BeszurasSQL(QStringLiteral("BIZTETEL"), sor);
    sql.replace(QStringLiteral("insert into BIZTETEL "), QStringLiteral("insert into ") + tabla + QLatin1Char(' '));
    Lekerdezes(MainConnection).ExecSQL(sql, sor.values());
  }
  void Tetel(const QString& tabla, int termek, double mennyiseg, double netto, double brutto, double kedvezmeny) {
    MunkaSor(tabla, {{QStringLiteral("TERMEKID"), termek},
                {QStringLiteral("AFAKOD"), 1},
                {QStringLiteral("MENNYISEG"), mennyiseg},
                {QStringLiteral("ORIGEGYSEGARNETTO"), netto},
                {QStringLiteral("ORIGEGYSEGARBRUTTO"), brutto},
                {QStringLiteral("KEDVEZMENY"), kedvezmeny}});
  }
  // KEDVEZMENY, EGYSEGARNETTO, NETTO, AFA, BRUTTO, EGYSEGARBRUTTO of the lines.
  std::vector<std::vector<double>> Sorok(const QString& tabla) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select * from ") + tabla + QStringLiteral(" order by ID"));
    std::vector<std::vector<double>> sorok;
    for (; !q.Eof(); q.Next()) {
      sorok.emplace_back();
      for (const char* o : {"KEDVEZMENY", "EGYSEGARNETTO", "NETTO", "AFA", "BRUTTO", "EGYSEGARBRUTTO"})
        sorok.back().push_back(std::round(q.AsFloat(QLatin1String(o)) * 10000) / 10000);
    }
    return sorok;
  }
};

using SorLista = std::vector<std::vector<double>>;

}  // namespace

// Active warehouses of the allowed list by name, the default preselected;
// the tick with OK stops the question, which is due only with lines and more
// than one usable warehouse; OK puts the warehouse on every line.
TEST_F(KisablakTeszt, WarehouseChooser) {
  Sql(MainConnection, QStringLiteral("insert into RAKTAR (MEGNEVEZES, TOROLT) values ('Bolt', null), ('Zárt', 'T'), "
                                     "('Alsó', null)"));
  struct Eset {
    QString engedelyezett;
    QStringList lista;
    QString elore;
    bool kell;
  };
  const Eset esetek[] = {
      {"", {"Alsó", "Bolt", "Főraktár"}, "Főraktár", true},
      {"2,4", {"Alsó", "Bolt"}, "Alsó", true},
      {"2", {"Bolt"}, "Bolt", false},
  };
  MunkaSor(QStringLiteral("tempszamlatetel"), {{QStringLiteral("RAKTARID"), 1}});
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.engedelyezett.toStdString());
    RaktarKorlat(e.engedelyezett);
    TRaktarvalasztoForm ablak;
    ablak.show();
    QStringList nevek;
    for (int i = 0; i < ablak.RaktarCombo->count(); ++i)
      nevek << ablak.RaktarCombo->itemText(i);
    EXPECT_EQ(nevek, e.lista);
    EXPECT_EQ(ablak.RaktarCombo->currentText(), e.elore);
    EXPECT_EQ(RaktarvalasztasKell(QStringLiteral("#tempszamlatetel")), e.kell);
  }
  RaktarKorlat(QString());
  EXPECT_FALSE(RaktarvalasztasKell(QStringLiteral("#tempszmegrendelestetel")));

  Ui().ablakok[QStringLiteral("TRaktarvalasztoForm")] = [](QDialog* d) {
    auto* ablak = static_cast<TRaktarvalasztoForm*>(d);
    EXPECT_FALSE(ablak->CBNeKerdezz->isChecked());
    ablak->RaktarCombo->setCurrentText(QStringLiteral("Bolt"));
    ablak->CBNeKerdezz->setChecked(true);
    ablak->RendbenActExecute();
    return ablak->result();
  };
  MunkaSor(QStringLiteral("tempszamlatetel"), {{QStringLiteral("RAKTARID"), 3}});
  EXPECT_TRUE(RaktarvalasztasMunkaTablara(QStringLiteral("#tempszamlatetel")));
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from tempszamlatetel where RAKTARID=2")), 2);
  EXPECT_EQ(RegistryOlvas(true, kBeallitasok, kKerdesKell, QString()), QStringLiteral("0"));
  EXPECT_FALSE(RaktarvalasztasKell(QStringLiteral("#tempszamlatetel")));
  EXPECT_EQ(Ui().megnyitottAblakok.size(), 1u);
}

// The preset is the lines' one common discount; the lines are recomputed
// from their list prices in net or gross mode; products that refuse
// discounts get 0 and are counted, except on a supplier order.
TEST_F(KisablakTeszt, RepricingAllLines) {
  const int termek = Termek(QStringLiteral("Csavar"), false);
  const int tiltott = Termek(QStringLiteral("Akciós"), true);
  const QString figyelmeztetes2 = QStringLiteral(
      "A bizonylat 2 olyan sort tartalmazott, ahol a kedvezményt nem lehetett alkalmazni, mivel az letiltásra került a "
      "tétel adatlapján!");
  struct Eset {
    QString tabla;
    bool brutto;
    std::vector<double> kedvezmenyek;  // one line of termek each
    int tiltottSorok;                  // then lines of tiltott at the preset discount
    double elore;
    double uj;
    SorLista vart;
    QStringList uzenetek;
  };
  const Eset esetek[] = {
      // A surcharge of 10 % on a net unit price of 100.
      {"tempszamlatetel", false, {5, 5}, 0, 5, -10,
       {{-10, 110, 220, 59.4, 279.4, 139.7}, {-10, 110, 220, 59.4, 279.4, 139.7}}, {}},
      {"tempszamlatetel", false, {5, 0}, 2, 0, 20,
       {{20, 80, 160, 43.2, 203.2, 101.6}, {20, 80, 160, 43.2, 203.2, 101.6}, {0, 100, 200, 54, 254, 127}, {0, 100, 200, 54, 254, 127}},
       {figyelmeztetes2}},
      {"tempszmegrendelestetel", false, {}, 2, 20, 20,
       {{20, 80, 160, 43.2, 203.2, 101.6}, {20, 80, 160, 43.2, 203.2, 101.6}}, {}},
      // Gross mode: from the gross list price, the net part taken out.
      {"tempszamlatetel", true, {0}, 0, 0, 10, {{10, 90, 180, 48.6, 228.6, 114.3}}, {}},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE((e.tabla + QLatin1Char(' ') + QString::number(e.uj)).toStdString());
    Ui().torles();
    Urites({e.tabla});
    ASSERT_TRUE(BeallitasIr(QStringLiteral("Bruttóár használat"), e.brutto ? QStringLiteral("1") : QStringLiteral("0")));
    for (double k : e.kedvezmenyek)
      Tetel(e.tabla, termek, 2, 100, 127, k);
    for (int i = 0; i < e.tiltottSorok; ++i)
        Tetel(e.tabla, tiltott, 2, 100, 127, e.elore);
    TBizonylatAtarazasForm ablak;
    ablak.TempTablaNev = QLatin1Char('#') + e.tabla;
    ablak.TizedesEar = 2;
    ablak.TizedesResz = 2;
    ablak.show();
    EXPECT_FALSE(ablak.CBBetetdij->isVisible());
    EXPECT_EQ(ablak.EditKedvezmeny->value(), e.elore);
    ablak.EditKedvezmeny->setValue(e.uj);
    ablak.RendbenActExecute();
    EXPECT_TRUE(ablak.Modositva);
    EXPECT_EQ(ablak.result(), QDialog::Accepted);
    EXPECT_EQ(Ui().szovegek(), e.uzenetek);
    EXPECT_EQ(Sorok(e.tabla), e.vart);
  }
}

// A discount of 0 asks first; No leaves the lines and the window as they were.
TEST_F(KisablakTeszt, RepricingWithoutDiscountAsksFirst) {
  Tetel(QStringLiteral("tempszamlatetel"), Termek(QStringLiteral("Csavar"), false), 2, 100, 127, 5);
  const SorLista elotte = Sorok(QStringLiteral("tempszamlatetel"));
  TBizonylatAtarazasForm ablak;
  ablak.TempTablaNev = QStringLiteral("#tempszamlatetel");
  ablak.show();
  ablak.EditKedvezmeny->setValue(0);
  Ui().valaszok = {QMessageBox::No};
  ablak.RendbenActExecute();
  EXPECT_EQ(Ui().kerdesek, std::vector<QString>{QStringLiteral("Biztos benne, hogy nem ad meg kedvezményt?")});
  EXPECT_TRUE(ablak.isVisible());
  EXPECT_FALSE(ablak.Modositva);
  EXPECT_EQ(Sorok(QStringLiteral("tempszamlatetel")), elotte);
}

// With deposit fees on, the ticked box (the user's stored choice) keeps the
// deposit-fee lines' prices; the box's state is stored back.
TEST_F(KisablakTeszt, RepricingLeavesDepositFeesWhenAsked) {
  ASSERT_TRUE(BeallitasIr(QStringLiteral("Betetdij szamolasa"), QStringLiteral("TETELES")));
  Sor(QStringLiteral("TERMEK"), {{QStringLiteral("MEGNEVEZES"), QStringLiteral("Betétdíj")},
                                 {QStringLiteral("MEE"), QStringLiteral("db")},
                                 {QStringLiteral("AFAKOD"), 7}});  // outside the scope of VAT
  const int betetdij = SqlSzam(MainConnection, QStringLiteral("select max(ID) from TERMEK"));
  const int termek = Termek(QStringLiteral("Üdítő"), false);
  for (const bool kihagyas : {true, false}) {
    SCOPED_TRACE(kihagyas);
    Urites({QStringLiteral("tempszamlatetel")});
    Tetel(QStringLiteral("tempszamlatetel"), termek, 2, 100, 127, 0);
    Tetel(QStringLiteral("tempszamlatetel"), betetdij, 2, 50, 50, 0);
    TBizonylatAtarazasForm ablak;
    ablak.TempTablaNev = QStringLiteral("#tempszamlatetel");
    ablak.show();
    ASSERT_TRUE(ablak.CBBetetdij->isVisible());
    EXPECT_TRUE(ablak.CBBetetdij->isChecked() || !kihagyas);
    ablak.CBBetetdij->setChecked(kihagyas);
    ablak.EditKedvezmeny->setValue(10);
    ablak.RendbenActExecute();
    const SorLista sorok = Sorok(QStringLiteral("tempszamlatetel"));
    EXPECT_EQ(sorok[0][1], 90);
    EXPECT_EQ(sorok[1][1], kihagyas ? 0 : 45);
    EXPECT_EQ(RegistryOlvas(true, kBeallitasok, QStringLiteral("Betetdijnal ne szamoljon kedvezmenyt"), QString()),
              kihagyas ? QStringLiteral("1") : QStringLiteral("0"));
  }
}

// Change = received - payable in the currency's decimals; less than the
// payable total keeps the window open with the warning.
TEST_F(KisablakTeszt, ChangeCalculator) {
  struct Eset {
    QString deviza;
    quint8 tizedes;
    double fizetendo, atvett, visszajaro;
  };
  const Eset esetek[] = {
      {"HUF", 0, 9995, 10000, 5},
      {"HUF", 0, 9995, 9000, -995},
      {"EUR", 2, 12.34, 20, 7.66},
      {"EUR", 2, 12.34, 12.34, 0},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.atvett);
    Ui().torles();
    TVisszajaroForm ablak;
    ablak.Devizanem = e.deviza;
    ablak.VegosszegTizedes = e.tizedes;
    ablak.Fizetendo->setValue(e.fizetendo);
    ablak.show();
    EXPECT_EQ(ablak.Atvett->value(), 0);
    EXPECT_DOUBLE_EQ(ablak.Fizetendo->value(), e.fizetendo);
    EXPECT_EQ(ablak.Fizetendo->suffix(), QLatin1Char(' ') + e.deviza);
    EXPECT_EQ(ablak.Atvett->decimals(), e.tizedes);
    ablak.Atvett->setValue(e.atvett);
    EXPECT_DOUBLE_EQ(ablak.Visszajaro->value(), e.visszajaro);
    ablak.RendbenActExecute();
    EXPECT_EQ(ablak.isVisible(), e.visszajaro < 0);
    EXPECT_EQ(Ui().szovegek(), e.visszajaro < 0 ? QStringList{QStringLiteral(
                                                      "Figyelem! Az átvett pénz összege kisebb, mint a fizetendő "
                                                      "végösszeg!")}
                                                : QStringList());
  }
}

// The cashier's keys: Enter below the payable total shows the change and
// keeps the amount for typing again; Enter once it covers the total is
// "Rendben", with Enter navigation on and off.
TEST_F(KisablakTeszt, ChangeCalculatorEnterClosesOnceTheAmountCovers) {
  for (const bool navigacio : {true, false}) {
    SCOPED_TRACE(navigacio);
    Foablak().EnterNavigacio = navigacio;
    Ui().torles();
    TVisszajaroForm ablak;
    ablak.Devizanem = QStringLiteral("Ft");
    ablak.Fizetendo->setValue(9995);
    ablak.show();
    QTest::keyClicks(ablak.Atvett, QStringLiteral("9000"));
    QTest::keyClick(ablak.Atvett, Qt::Key_Return);
    EXPECT_TRUE(ablak.isVisible());
    EXPECT_EQ(ablak.Visszajaro->value(), -995);
    EXPECT_TRUE(Ui().uzenetek.empty());
    QTest::keyClicks(ablak.Atvett, QStringLiteral("10000"));
    QTest::keyClick(ablak.Atvett, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(ablak.isVisible());
    EXPECT_EQ(ablak.result(), QDialog::Accepted);
    EXPECT_EQ(ablak.Visszajaro->value(), 5);
  }
  Foablak().EnterNavigacio = true;
}
