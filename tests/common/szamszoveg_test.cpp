/*
 * Checks the exact Hungarian wording of amounts and of groups of one to three digits, with a table
 * of inputs and expected texts for each function.
 */
#include "common/szamszoveg.h"

#include "tests/support/teszt.h"

TEST(SzamSzovegesen, AmountsInWords) {
  // The sign is dropped, so -15 reads as 15. Hundredths that end in zero are read as tenths
  // (12.3), a single hundredth digit gets its own unit word (12.05), and two digits such as 12.25
  // get none. 12.996 becomes 13.00, so no fraction is spoken.
  const std::pair<double, const char*> esetek[] = {
      {0, "nulla"},
      {1000, "egyezer"},
      {1001, "egyezer-egy"},
      {1000000, "egymillió"},
      {12.05, "tizenkettő egész öt század"},
      {12.3, "tizenkettő egész három tized"},
      {12.25, "tizenkettő egész huszonöt"},
      {-15, "tizenöt"},
      {1234567, "egymillió-kettőszázharmincnégyezer-ötszázhatvanhét"},
      {2000001, "kettőmillió-egy"},
      {3000000005, "három milliárd öt"},
      {1002000000, "egy milliárd kettőmillió"},
      {0.5, " egész öt tized"},
      {1999.99, "egyezer-kilencszázkilencvenkilenc egész kilencvenkilenc"},
      {210, "kettőszáztíz"},
      {320, "háromszázhúsz"},
      {45, "negyvenöt"},
      {100, "egyszáz"},
      // Unrounded amounts are rounded to hundredths first.
      {12.996, "tizenhárom"},
      {0.001, "nulla"},
      // Billions above a thousand are written in full, not cut.
      {1234000000000, "egyezer-kettőszázharmincnégy milliárd "},
  };
  for (const auto& [osszeg, vart] : esetek)
    EXPECT_EQ(SzamSzovegesen(osszeg), QString::fromUtf8(vart)) << osszeg;
}

TEST(SzamSzovegesen, GroupWords) {
  const std::pair<const char*, const char*> esetek[] = {
      {"0", "nulla"},   {"9", "kilenc"},        {"10", "tíz"},         {"11", "tizenegy"},
      {"20", "húsz"},   {"21", "huszonegy"},    {"30", "harminc"},     {"99", "kilencvenkilenc"},
      {"100", "egyszáz"}, {"205", "kettőszázöt"}, {"910", "kilencszáztíz"}, {"999", "kilencszázkilencvenkilenc"},
  };
  // The digits go in as text, and the source string is streamed to name the failing row.
  for (const auto& [jegyek, vart] : esetek)
    EXPECT_EQ(SzamjegyCsoportSzovegesen(QString::fromLatin1(jegyek)), QString::fromUtf8(vart)) << jegyek;
}
