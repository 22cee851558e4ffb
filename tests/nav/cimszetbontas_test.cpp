/*
 * Checks how CimSzetBontasa splits one line of a Hungarian address into its parts, and the order
 * of the word list that KozteruletJellegek returns. The first test runs a table of cases, flattens
 * both the expected and the received parts to text with leiras and compares the texts. The second
 * pins the size, the ends and two relative positions of the list.
 */
#include <gtest/gtest.h>

#include "taxauthority/cimszetbontas.h"

namespace {

struct CimEset {
  const char* irsz;
  const char* varos;
  const char* utca;
  TCimReszek vart;
};

// One string per address lets a failed comparison print every part by its label. All eight values
// go in through one arg call, so a percent sign inside a part is not taken for a placeholder.
std::string leiras(const TCimReszek& r) {
  return QStringLiteral("ker=%1 nev=%2 jelleg=%3 hsz=%4 ep=%5 lh=%6 szint=%7 ajto=%8")
      .arg(r.kerulet, r.kozteruletNeve, r.kozteruletJellege, r.hazszam, r.epulet, r.lepcsohaz, r.szint, r.ajto)
      .toStdString();
}

// The district is the last parameter but the first field of the struct, so the initializer
// reorders it. The defaults let a case name only the parts it expects.
TCimReszek r(const char* nev, const char* jelleg, const char* hazszam = "", const char* epulet = "",
             const char* lepcsohaz = "", const char* szint = "", const char* ajto = "", const char* kerulet = "") {
  return {QString::fromUtf8(kerulet), QString::fromUtf8(nev),     QString::fromUtf8(jelleg),
          QString::fromUtf8(hazszam), QString::fromUtf8(epulet),  QString::fromUtf8(lepcsohaz),
          QString::fromUtf8(szint),   QString::fromUtf8(ajto)};
}

}  // namespace

TEST(CimSzetBontas, StreetLinesSplitIntoPostalParts) {
  // The district comes from the middle two digits of a four-digit code starting with 1, and only
  // for Budapest or its short forms: 1052 gives 5. 1000 and 1245 give none, nor does 10520 with
  // its five digits. An empty street becomes "-", and a lot number stays whole in the name while
  // its marker is repeated in upper case as the type.
  const CimEset esetek[] = {
      {"1111", "Szeged", "Régi Posta u. 12. II. em. 5.", r("Régi Posta", "u.", "12", "", "", "II", "5")},
      {"6720", "Szeged", "Fő utca 1.", r("Fő", "utca", "1")},
      {"6720", "Szeged", "Csillag tér", r("Csillag", "tér")},
      {"6720", "Szeged", "Hrsz: 1234/5", r("Hrsz: 1234/5", "HRSZ:")},
      {"6720", "Szeged", "HRSZ 0123", r("HRSZ 0123", "HRSZ")},
      {"6720", "Szeged", "Régi Hold 7", r("Régi Hold", "", "7")},
      {"6720", "Szeged", "Béke út 3/A", r("Béke", "út", "3/A")},
      {"6720", "Szeged", "Fő utca 12/B épület", r("Fő", "utca", "12", "B")},
      {"6720", "Szeged", "", r("-", "")},
      {"6720", "Szeged", "Tanyavilág", r("Tanyavilág", "")},
      // "u." is tried first but is not a word of "Rózsa utca".
      {"6720", "Szeged", "Rózsa utca", r("Rózsa", "utca")},
      // "út" comes before "útja" in the list, and "utca" before "u".
      {"6720", "Szeged", "Kossuth Lajos útja 3", r("Kossuth Lajos", "útja", "3")},
      {"6720", "Szeged", "Petőfi u 4", r("Petőfi", "u", "4")},
      {"6720", "Szeged", "Váci út 10. A ép. 2. lph. fszt. 3. ajtó", r("Váci", "út", "10", "A", "2", "földszint", "3")},
      {"6720", "Szeged", "Nagy körút 5 tetőtér", r("Nagy", "körút", "5", "", "", "tetőtér")},
      {"6720", "Szeged", "Szent\u00a0István tér 2", r("Szent István", "tér", "2")},
      {"1052", "Bp.", "Váci utca 1.", r("Váci", "utca", "1", "", "", "", "", "5")},
      {"1052", "Budapest", "Váci utca 1.", r("Váci", "utca", "1", "", "", "", "", "5")},
      {"1052", "BP", "Váci utca 1.", r("Váci", "utca", "1", "", "", "", "", "5")},
      {"1052", "Budaörs", "Váci utca 1.", r("Váci", "utca", "1")},
      {"1000", "Budapest", "Váci utca 1.", r("Váci", "utca", "1")},
      {"1245", "Budapest", "Váci utca 1.", r("Váci", "utca", "1")},
      {"10520", "Budapest", "Váci utca 1.", r("Váci", "utca", "1")},
  };
  for (const CimEset& e : esetek) {
    const TCimReszek kapott = CimSzetBontasa(QString::fromUtf8(e.irsz), QString::fromUtf8(e.varos),
                                             QString::fromUtf8(e.utca));
    EXPECT_EQ(leiras(kapott), leiras(e.vart)) << e.utca << " / " << e.irsz << " " << e.varos;
  }
}

TEST(CimSzetBontas, TypeWordsKeepTheirOrder) {
  const QStringList& szavak = KozteruletJellegek();
  // The exact count makes an added or lost word fail here, and stopping on it keeps first() and
  // last() off an empty list.
  ASSERT_EQ(szavak.size(), 208);
  EXPECT_EQ(szavak.first(), QStringLiteral("u."));
  EXPECT_EQ(szavak.last(), QStringLiteral("str."));
  EXPECT_LT(szavak.indexOf(QStringLiteral("út")), szavak.indexOf(QStringLiteral("útja")));
  EXPECT_LT(szavak.indexOf(QStringLiteral("utca")), szavak.indexOf(QStringLiteral("u")));
}
