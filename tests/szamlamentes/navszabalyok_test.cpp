// The offline tax-number rules of an outgoing invoice, by their messages.
#include <gtest/gtest.h>

#include <QString>

#include "taxauthority/navszabalyok.h"

namespace {

// Each row holds a finished answer beside the start of the expected text. The rule functions run
// while the array is being built, so the loop only compares and no rule is called inside it.
struct Eset {
  const char* nev;
  QString eredmeny;
  const char* vart;  // beginning of the message; empty = the rule holds
};

}  // namespace

// Most rules appear with both a refused and an accepted input, so a rule that always answers or
// never answers fails. Case 3, for example, gives a message for PRIVATE_PERSON and nothing for
// OTHER.
TEST(NavSzabalyok, UzenetekEsetenkent) {
  // Tax numbers are compared by their first eight digits, with or without dashes. 12345676242 and
  // 12345676213 share 12345676 and are refused as the same taxpayer. 17712345542 and 17712345413
  // share 17712345 too, but the ninth digit of the issuer is 5, so the group message has to win
  // over the plain one.
  const Eset esetek[] = {
      {"FAD without tax numbers", ForditottAfaVevoHiba(QStringLiteral("-"), QString(), QStringLiteral("Magyarország")),
       "Fordított ÁFA-s számla kiállításhoz adja meg"},
      {"FAD with a base number only", ForditottAfaVevoHiba(QStringLiteral("23456787"), QString(), QString()),
       "Fordított ÁFA-s számlán a vevő teljes adószámának"},
      {"FAD foreign customer", ForditottAfaVevoHiba(QStringLiteral("ATU1234567"), QString(), QStringLiteral("Ausztria")),
       "A NAV online adatszolgáltatás szabályai miatt"},
      {"FAD domestic customer", ForditottAfaVevoHiba(QStringLiteral("23456787213"), QString(), QStringLiteral("Magyarország")), ""},
      {"group member number", CsoportosVevoAdoszamHiba(QStringLiteral("23456787-4-13"), QString()),
       "Csoportos adóalany esetén a vevő csoportazonosítójának"},
      {"group number not 177", CsoportosVevoAdoszamHiba(QStringLiteral("23456787-5-13"), QString()),
       "Hibás adószám: A csoportos (5-ös)"},
      {"group with member 177", CsoportosVevoAdoszamHiba(QStringLiteral("17712345-5-13"), QStringLiteral("Csoporttag: 17798765-4-13")),
       "Hibás egyéni adószám"},
      {"group with own member", CsoportosVevoAdoszamHiba(QStringLiteral("17712345-5-13"), QStringLiteral("Csoporttag: 23456787-4-13")), ""},
      {"same first 8", AzonosAdoszamHiba(QStringLiteral("12345676242"), QStringLiteral("12345676213")),
       "A kiállító és a vevő adószáma (első 8 karakter) nem lehet azonos!"},
      {"same group", AzonosAdoszamHiba(QStringLiteral("17712345542"), QStringLiteral("17712345413")),
       "Csoportos adóalany csoporton belül számlát nem állíthat ki"},
      {"different taxpayers", AzonosAdoszamHiba(QStringLiteral("12345676242"), QStringLiteral("23456787213")), ""},
      {"issuer is not the company", KiallitoCegAdoszamHiba(QStringLiteral("12345676242"), QStringLiteral("23456787-2-13")),
       "A kiállító adószáma (12345676) eltér a NAV Online számla rendszerben regisztrált adószámtól (23456787)! "},
      {"issuer is the company", KiallitoCegAdoszamHiba(QStringLiteral("12345676242"), QStringLiteral("12345676-2-42")), ""},
      {"0 % line without case", AfaCaseVevoHiba(0, QStringLiteral("DOMESTIC"), true, QStringLiteral("Tárgyi adómentes")),
       "Az alábbi ÁFA kulcsnál nem adta meg a Törzsadatoknál az adómentesség okát:\rTárgyi adómentes"},
      {"outside territory", AfaCaseVevoHiba(8, QStringLiteral("OTHER"), false, QString()),
       "A Területi hatályon kívül adómentességi ok már nem használható!"},
      {"reverse charge abroad", AfaCaseVevoHiba(13, QStringLiteral("OTHER"), false, QString()),
       "A Belföldi fordított adózás adómentességi csak belföldi adóalany esetén választható!"},
      {"EU exempt to a private person", AfaCaseVevoHiba(3, QStringLiteral("PRIVATE_PERSON"), false, QString()), "A(z) "},
      {"EU exempt abroad", AfaCaseVevoHiba(3, QStringLiteral("OTHER"), false, QString()), ""},
      {"new vehicle at home", AfaCaseVevoHiba(4, QStringLiteral("DOMESTIC"), false, QString()),
       "Az EU-s új közlekedési eszköz értékesítés"},
      {"storno keeps any case", AfaCaseVevoHiba(8, QStringLiteral("DOMESTIC"), true, QString()), ""},
  };
  // The checks are EXPECT, not ASSERT, so one wrong row doesn't hide the rows after it.
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    // The expected texts hold accented letters as UTF-8 bytes, so they must be decoded before they
    // are compared with a QString.
    const QString vart = QString::fromUtf8(e.vart);
    // An empty expectation needs its own branch. Every string starts with the empty string, so
    // startsWith alone would accept any message where none is wanted.
    if (vart.isEmpty())
      EXPECT_TRUE(e.eredmeny.isEmpty()) << e.eredmeny.toStdString();
    else
      EXPECT_TRUE(e.eredmeny.startsWith(vart)) << e.eredmeny.toStdString();
  }
}
