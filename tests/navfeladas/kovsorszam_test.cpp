// The next-number check of the invoice pads, and the state filter list.
#include <QDate>
#include <QListWidget>

#include "common/beallitasok.h"
#include "platform/registry/registry.h"
#include "taxauthority/navcomm.h"
#include "taxauthority/navunit.h"
#include "tests/navfeladas/navfeladasteszt.h"

namespace {

// The expected invoice numbers contain the current year, as in A2026/00001, so it cannot be a
// constant.
const QString kEv = QString::number(QDate::currentDate().year());

// Builds only the part common to both endings; the caller adds either the advice about the
// starting number or a bare "!". A non-empty elotagResz must bring its own trailing space.
QString elejeHiba(const QString& elotagResz, const QString& szam) {
  return QStringLiteral("FONTOS FIGYELMEZTETÉS!\r\rA számlatömb ") + elotagResz +
         QStringLiteral("kezdő sorszáma nincs megfelelően beállítva, mert a soron következő sorszám (") + szam +
         QStringLiteral(") már létezik a NAV szerverén!\rA Főképernyő\\Beállítások\\Számlázási beállítások\\Számlatömbök "
                        "kezelése menüpontban változtassa meg a számlatömb előtagját");
}

// Joins every collected message, so an unexpected second one makes the comparison fail as well.
std::string Uzenetek() { return Ui().szovegek().join(QLatin1Char('|')).toStdString(); }

}  // namespace

class KovSorszamTeszt : public NavFeladasTeszt {
 protected:
  void SetUp() override {
    NavFeladasTeszt::SetUp();
    if (IsSkipped())
      return;
    // Pads already in the database would be checked too and could add questions or messages, so
    // each test starts with none.
    Sql(MainConnection, QStringLiteral("delete from bizonylattomb where tipus='S'"));
  }
  // An invoice of the number reported to the stand-in by another program.
  void MasholBekuldott(const QString& szam) {
    TNavKommunikacio& k = NavKomm();
    ASSERT_TRUE(k.FuncNAVCOMMInit(true));
    ASSERT_FALSE(k.FuncNAVCOMM(QStringLiteral("tokenExchange"), QString(), szam, 0, false, true).isEmpty());
    k.SzamlaXML = (QStringLiteral("<invoiceNumber>") + szam + QStringLiteral("</invoiceNumber>")).toUtf8();
    ASSERT_FALSE(k.FuncNAVCOMM(QStringLiteral("manageInvoice"), QStringLiteral("CREATE"), szam, 0, false, true).isEmpty());
  }
  // An empty prefix is stored as null, not as an empty text; the update by "elotag is null" relies
  // on this. Tomb(QString(), 5) makes a pad whose first number is the year followed by /00005.
  void Tomb(const QString& elotag, int nyito = 1) {
    Sql(MainConnection, QStringLiteral("insert into bizonylattomb (tipus, elotag, nyitosorszam) values ('S', %1, %2)")
                            .arg(elotag.isEmpty() ? QStringLiteral("null") : QLatin1Char('\'') + elotag + QLatin1Char('\''))
                            .arg(nyito));
  }
  // "nincs" is the default for a setting not yet written, which tells it apart from the "0" of a
  // check switched off.
  QString Beallitas() { return BeallitasOlvas(QStringLiteral("NAVONLINE-KOVSORSZAMCHECK"), QStringLiteral("nincs")); }
};

TEST_F(KovSorszamTeszt, PadWhoseNextNumberExistsIsReported) {
  Tomb(QStringLiteral("A"));
  MasholBekuldott(QStringLiteral("A") + kEv + QStringLiteral("/00001"));
  EXPECT_FALSE(OnlineKovSorszamEllenorzesMehet());
  EXPECT_EQ(Uzenetek(), (elejeHiba(QString(), QStringLiteral("A") + kEv + QStringLiteral("/00001")) +
                                         QStringLiteral(" vagy adja meg a helyes kezdősorszámot!")).toStdString());
  // A failed check leaves the setting unwritten, so the next call asks again.
  EXPECT_EQ(Beallitas(), QStringLiteral("nincs"));

  // Once an invoice came from the pad, only the prefix can be changed; with
  // two pads the message names the pad.
  Ui().torles();
  MintaSzamla m;
  m.szam = QStringLiteral("A") + kEv + QStringLiteral("/00001");
  m.tetelek = {{QStringLiteral("Alma")}};
  Sql(MainConnection, QStringLiteral("delete from bizonylattomb where tipus='S'"));
  Tomb(QString(), 5);
  Tomb(QStringLiteral("A"));
  MintaFelvetel(m);
  // MintaFelvetel stores 2026; the invoice must belong to the current year to count as this year's
  // first from pad A.
  Sql(MainConnection, QStringLiteral("update szamla set szamlaev=%1").arg(kEv));
  MasholBekuldott(kEv + QStringLiteral("/00005"));
  // Pad A has moved on to 00002, which is still free, so only the pad without prefix collides, at
  // 00005.
  EXPECT_FALSE(OnlineKovSorszamEllenorzesMehet());
  EXPECT_EQ(Uzenetek(), (elejeHiba(QStringLiteral("(előtag: nincs megadva) "), kEv + QStringLiteral("/00005")) +
                                         QStringLiteral(" vagy adja meg a helyes kezdősorszámot!")).toStdString());
  Ui().torles();
  // Moves the pad without prefix to the free 00006, so the check gets past it and the message can
  // come from pad A.
  Sql(MainConnection, QStringLiteral("update bizonylattomb set nyitosorszam=6 where elotag is null"));
  MasholBekuldott(QStringLiteral("A") + kEv + QStringLiteral("/00002"));
  EXPECT_FALSE(OnlineKovSorszamEllenorzesMehet());
  // Pad A already has an invoice, so the text ends without offering a new starting number.
  EXPECT_EQ(Uzenetek(),
            (elejeHiba(QStringLiteral("(előtag: A) "), QStringLiteral("A") + kEv + QStringLiteral("/00002")) +
                        QStringLiteral("!")).toStdString());
}

TEST_F(KovSorszamTeszt, CleanPassSwitchesTheCheckOff) {
  Tomb(QStringLiteral("B"));
  // An unanswered question lets the caller go on and asks again next time.
  const QString cim = RegistryOlvas(false, QStringLiteral("NAVONLINESZAMLA"), QStringLiteral("Interfesz"), QString());
  RegistryIr(false, QStringLiteral("NAVONLINESZAMLA"), QStringLiteral("Interfesz"),
             QStringLiteral("https://127.0.0.1:9/invoiceService/v3/"));
  EXPECT_TRUE(OnlineKovSorszamEllenorzesMehet());
  EXPECT_EQ(Beallitas(), QStringLiteral("nincs"));
  RegistryIr(false, QStringLiteral("NAVONLINESZAMLA"), QStringLiteral("Interfesz"), cim);

  EXPECT_TRUE(OnlineKovSorszamEllenorzesMehet());
  EXPECT_EQ(Beallitas(), QStringLiteral("0"));
  const int kerdesek = KeresDb(QStringLiteral("queryInvoiceData"));
  EXPECT_EQ(kerdesek, 1);
  // With the setting at "0" the call returns true without asking, so the count stays the same.
  EXPECT_TRUE(OnlineKovSorszamEllenorzesMehet());
  EXPECT_EQ(KeresDb(QStringLiteral("queryInvoiceData")), kerdesek);
  EXPECT_TRUE(Ui().uzenetek.empty()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
}

TEST(NavStatuszSzuro, SeventeenEntriesAndThePresetTicksTheOpenStates) {
  TSzuresCsopLista lista;
  QListWidget doboz;
  NAVSTATUSCheckboxFeltoltes(lista, &doboz, false);
  // Stops the test on a wrong size, because the entries are indexed below.
  ASSERT_EQ(lista.size(), 17);
  EXPECT_EQ(doboz.count(), 17);
  EXPECT_EQ(lista[0].Ertek, QStringLiteral("NULL"));
  EXPECT_EQ(doboz.item(0)->text(), QStringLiteral("(Üres / Nem érintett)"));
  EXPECT_EQ(doboz.item(16)->text(), QStringLiteral("Hiba: Sikertelen feldolgozás"));
  for (const TSzuresCsopRecord& r : lista)
    EXPECT_FALSE(r.Kijelolve);

  doboz.clear();
  // With the preset asked for, the states are ticked in the list only; the emptied box is not
  // filled again.
  NAVSTATUSCheckboxFeltoltes(lista, &doboz, true);
  EXPECT_EQ(doboz.count(), 0);
  QStringList kijelolt;
  for (const TSzuresCsopRecord& r : lista)
    if (r.Kijelolve)
      kijelolt << r.Ertek;
  // The comparison is also about order, which is the list's own and not numeric. The "NULL" entry
  // stays unticked.
  EXPECT_EQ(kijelolt, (QStringList{"1", "200", "300", "350", "90", "210", "360", "510", "60", "40", "80", "500"}));
  EXPECT_EQ(GetNAVStatusAllapot(1005), QStringLiteral("Sikeres (üzenettel)"));
  // A code without a state gives an empty text, not an error.
  EXPECT_TRUE(GetNAVStatusAllapot(999).isEmpty());
}
