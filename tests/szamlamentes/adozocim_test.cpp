// The taxpayer query of the checks against the interface's stand-in on
// loopback: a differing address or tax number updates the partner and the
// invoice takes the partner's new data.
#include <QFile>
#include <QTemporaryDir>

#include "common/beallitasok.h"
#include "taxauthority/navcomm.h"
#include "tests/nav/navpeer.h"
#include "tests/szamlamentes/szamlateszt.h"

namespace {

// The same user goes to the peer in Felhasznalok and to the company in CegBekotes, so both sides
// hold matching credentials; changing it for only one of them would break the match.
const NavPeerFelhasznalo kFelhasznalo{QStringLiteral("teszt01user"), QStringLiteral("jelszo01"),
                                      QStringLiteral("ab12-cd34-ef56-gh78-ij90-kl12-mn"),
                                      QStringLiteral("0123456789abcdef"), KiallitoAdoszam};

class AdozoCimTeszt : public SzamlaTeszt {
 protected:
  void SetUp() override {
    SzamlaTeszt::SetUp();
    // The variable belongs to the whole process, so it is set before the peer starts and taken
    // away again in TearDown.
    qputenv("TMPDIR", QFile::encodeName(ideiglenes.path()));
    ASSERT_TRUE(peer.Fut());
    peer.Beallitas();
    peer.Felhasznalok({kFelhasznalo});
    NavKomm() = TNavKommunikacio{};
    Sql(MainConnection, QStringLiteral("delete from navlog"));
    ASSERT_TRUE(NavPeer::CegBekotes(kFelhasznalo));
    for (const char* kulcs : {"NAVONLINE-VEVOTAXCHECKINV", "NAVONLINE-VEVOCIMCHECKINV"})
      ASSERT_TRUE(BeallitasIr(QLatin1String(kulcs), QStringLiteral("1")));
    // Only the street differs from the peer's sample taxpayer: both have 2000 Szentendre, but "Fő
    // tér 2." stands here against "Duna korzó 5." there.
    Lekerdezes(MainConnection)
        .ExecSQL(QStringLiteral("update ugyfel set szlaorszag = 'Magyarország', szlairsz = '2000', "
                                "szlavaros = 'Szentendre', szlacim = 'Fő tér 2.', adoszam = ? where id = 1"),
                 {VevoAdoszam});
    peer.Adozok(NavPeer::MintaAdozo());
  }
  void TearDown() override {
    qunsetenv("TMPDIR");
    SzamlaTeszt::TearDown();
  }
  // Gives the first column of the first row as text. No row gives an empty string too, so an empty
  // answer does not tell a missing row from an empty value.
  QString Szoveg(const QString& sql) {
    Lekerdezes q(MainConnection);
    q.Open(sql);
    return q.Eof() ? QString() : q.Ertek(q.Rekord().fieldName(0)).toString();
  }

  QTemporaryDir ideiglenes;
  NavPeer peer;
};

TEST_F(AdozoCimTeszt, ElteroCimFrissitiAPartnertEsASzamlaVevoadatait) {
  const QString kerdes = QStringLiteral(
      "A vevő címe a NAV nyilvántartásában eltér az itt megadottól!\r\rMegadott cím: 2000 Szentendre Fő tér 2.\r"
      "NAV-nál szereplő cím: 2000 Szentendre Duna korzó 5.\r\rSzeretné frissíteni az adatokat a számlán és a "
      "partnernyilvántartásban?");
  // The refused pass must come first: it leaves the partner's old street in place, so the second
  // pass still finds a difference to ask about. After a Yes the addresses would already agree.
  for (const bool frissites : {false, true}) {
    SCOPED_TRACE(frissites);
    MunkaSzamla();
    Tetel(1, 100);
    Ui().torles();
    Ui().valaszok = {frissites ? QMessageBox::Yes : QMessageBox::No};
    EXPECT_TRUE(Ellenorzesok(allapot, 0, false, fokusz)) << Ui().szovegek().join(" | ").toStdString();
    ASSERT_EQ(Ui().kerdesek, std::vector<QString>{kerdes});
    const QString cim = frissites ? QStringLiteral("Duna korzó 5.") : QStringLiteral("Fő tér 2.");
    EXPECT_EQ(Szoveg(QStringLiteral("select szlacim from ugyfel where id = 1")), cim);
    EXPECT_EQ(Szoveg(QStringLiteral("select vevo_utca from tempszamlacimbontas")), cim);
    EXPECT_TRUE(Szoveg(QStringLiteral("select ugyfeladatok from tempszamla")).contains(cim));
    EXPECT_EQ(allapot.SzamlazasiMod, QStringLiteral("Papír"));
  }
}

}  // namespace
