// The offset invoice picker through the issuing windows' hook: the preset
// lists only the settled ordinary invoices of the customer and currency,
// and the choice is refused for kind, currency and lowered decimals.
#include <QAction>
#include <QHeaderView>
#include <QPushButton>

#include "documents/szamlatallozhivas.h"
#include "invoices/szamlatalloz.h"
#include "tests/szamlanyilv/szamlanyilvteszt.h"

class SzamlaTallozTeszt : public SzamlanyilvTeszt {
 protected:
  void SetUp() override {
    SzamlanyilvTeszt::SetUp();
    SzamlaTallozasTelepitese();
    keres.UgyfelID = 7;
    keres.UgyfelNev = QStringLiteral("Vevő Kft");
    keres.Devizanem = QStringLiteral("HUF");
    keres.Kelt = QDate(2026, 4, 1);
    keres.Tipus = QStringLiteral("G");
    keres.Tizedesbeallitasok = QStringLiteral("2222");
  }
  void TearDown() override {
    SzamlaTallozasSzolgaltatas() = {};
    SzamlanyilvTeszt::TearDown();
  }

  // A settled invoice of the customer unless the fields say otherwise.
  int elolegSzamla(const QString& szam, const QVariantMap& mezok = {}) {
    QVariantMap m{{"ugyfelid", 7}, {"ugyfelnev", "Vevő Kft"}};
    m.insert(mezok);
    return szamla(szam, m);
  }

  // Opens the picker; the work runs on the shown list and gives the result.
  bool tallozas(const std::function<int(TSzamlaTallozForm&)>& munka, TSzamlaTallozasValasztas& valasztas) {
    Ui().ablakok[QStringLiteral("TSzamlaTallozForm")] = [&munka](QDialog* d) {
      auto* f = static_cast<TSzamlaTallozForm*>(d);
      f->show();
      QCoreApplication::processEvents();
      return munka(*f);
    };
    return SzamlaTallozasSzolgaltatas().SzamlaTallozas(nullptr, keres, valasztas);
  }

  TSzamlaTallozasKeres keres;
};

TEST_F(SzamlaTallozTeszt, PresetListsOnlySettledOrdinaryInvoicesOfTheCustomer) {
  const int jo = elolegSzamla(QStringLiteral("A-1"));
  const int nav = elolegSzamla(QStringLiteral("A-2"), {{"eszamlafile", "A-2.pdf"}, {"kelt", QDate(2025, 1, 1)}});
  elolegSzamla(QStringLiteral("B-nyitott"), {{"kiegyenlitve", 0}, {"kiegyenlites", QVariant(QMetaType(QMetaType::QDate))}});
  elolegSzamla(QStringLiteral("B-kicsi"), {{"brutto", 0.5}, {"fizetendo", 0.5}, {"kiegyenlitve", 0.5}});
  elolegSzamla(QStringLiteral("B-regi"), {{"kelt", QDate(2024, 12, 31)}});
  elolegSzamla(QStringLiteral("B-eur"), {{"devizanem", "EUR"}});
  elolegSzamla(QStringLiteral("B-egysz"), {{"tipusinfo", "E"}});
  elolegSzamla(QStringLiteral("B-storno"), {{"hivatkozasiszam", "X-9"}, {"hivatkozasjelzo", "S"}});
  elolegSzamla(QStringLiteral("B-helyesbito"), {{"hivatkozasiszam", "X-8"}, {"hivatkozasjelzo", "H"}});
  elolegSzamla(QStringLiteral("B-felretett"), {{"tipusinfo", "F"}});
  szamla(QStringLiteral("B-masik"), {{"ugyfelid", 8}});
  TSzamlaTallozasValasztas v;
  QStringList lista;
  EXPECT_TRUE(tallozas(
      [&](TSzamlaTallozForm& f) {
        lista = oszlop(f, QStringLiteral("SZAMLASZAM"));
        // The calculated state column shows from the first opening.
        EXPECT_EQ(f.wwDBGrid1->horizontalHeader()->count(), f.wwDBGrid1->model()->columnCount());
        EXPECT_FALSE(rejtett(f, QStringLiteral("CALCALLAPOT")));
        EXPECT_TRUE(f.Lablec(QStringLiteral("BRUTTO")).endsWith(QStringLiteral(" HUF")));
        f.SorraAllas(jo);
        f.KivalasztBtn->click();
        return f.result();
      },
      v));
  lista.sort();
  EXPECT_EQ(lista, QStringList({"A-1", "A-2"}));
  EXPECT_EQ(v.SzamlaID, jo);
  EXPECT_EQ(v.Szamlaszam, QStringLiteral("A-1"));
  EXPECT_NE(nav, jo);
}

// After the filter is switched off every invoice shows, and the choice
// checks still refuse: a simplified invoice into an ordinary one, another
// currency, lowered decimals; another partner only after a Yes.
TEST_F(SzamlaTallozTeszt, ChoiceRefusals) {
  const int jo = elolegSzamla(QStringLiteral("A-1"), {{"tizedesbeallitasok", "2202"}});
  const int egysz = elolegSzamla(QStringLiteral("E-1"), {{"tipusinfo", "E"}});
  const int eur = elolegSzamla(QStringLiteral("D-1"), {{"devizanem", "EUR"}});
  const int masik = szamla(QStringLiteral("M-1"), {{"ugyfelid", 8}});
  keres.Tizedesbeallitasok = QStringLiteral("0222");
  struct Eset {
    int id;
    std::deque<QMessageBox::StandardButton> valaszok;
    QString uzenet;
    bool elfogadva;
  };
  const QString tizedes = QStringLiteral(
      "A kiválasztott számla nem számítható be, mert a tizedesbeállítások a bizonylat létrehozása óta meg lettek "
      "változtatva!\rA mennyiség tizedes száma jelenleg: 0, a kiválasztott bizonylaton: 2.\r");
  const Eset esetek[] = {
      {egysz, {}, QStringLiteral("Egyszerűsített számla csak egyszerűsített számlába számítható be!"), false},
      {eur, {}, QStringLiteral("A kiválasztott számla pénzneme (EUR) nem egyezik a most kiállítandó számla pénznemével (HUF)!"),
       false},
      {masik, {QMessageBox::No}, QString(), false},
      {jo, {}, tizedes, false},
  };
  TSzamlaTallozasValasztas v;
  EXPECT_FALSE(tallozas(
      [&](TSzamlaTallozForm& f) {
        f.SzuresKiAct->trigger();
        EXPECT_EQ(f.SorDarab(), 4);
        for (const Eset& e : esetek) {
          Ui().torles();
          Ui().valaszok = e.valaszok;
          f.SorraAllas(e.id);
          f.KivalasztBtn->click();
          EXPECT_EQ(Ui().szovegek(), e.uzenet.isEmpty() ? QStringList() : QStringList{e.uzenet}) << e.id;
          EXPECT_EQ(f.result(), 0) << e.id;
        }
        // A hand-typed customer (no id) is matched by name; any choice then asks.
        f.KiallitandoUgyfelID = 0;
        f.KiallitandoTizedesek = QStringLiteral("2222");
        Ui().torles();
        Ui().valaszok = {QMessageBox::Yes};
        f.SorraAllas(jo);
        f.KivalasztBtn->click();
        EXPECT_EQ(Ui().kerdesek.size(), 1u);
        EXPECT_EQ(f.result(), int(QDialog::Accepted));
        return int(QDialog::Rejected);
      },
      v));
}
