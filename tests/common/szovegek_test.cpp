/*
 * Checks the text helpers through literal inputs and exact results: line breaks and line lists,
 * word and JSON value extraction, country recognition and password scrambling. The cases are
 * independent of each other and share no state. Scrambling is checked by length and round trip,
 * because its output varies between calls.
 */
#include "common/szovegek.h"

#include "tests/support/teszt.h"

TEST(Szovegek, LineBreaks) {
  EXPECT_EQ(SortoresekSzokozre(QStringLiteral("a\r\nb\n\rc\nd\re")), QStringLiteral("a b c d e"));
  EXPECT_EQ(SorokOsszefuzeseVesszovel(QStringLiteral("SN1\r\nSN2\r\n")), QStringLiteral("SN1, SN2"));
  EXPECT_EQ(SorokOsszefuzeseVesszovel(QStringLiteral("SN1\nSN2")), QStringLiteral("SN1, SN2"));
  // A CR and LF side by side, in either order, are one break, and a closing break adds no line.
  // "a\r\n\rb" has two breaks, hence three lines with an empty one in the middle.
  const std::pair<const char*, int> sorok[] = {{"", 0},       {"a", 1},          {"a\r\nb\r\nc\r\n", 3},
                                               {"\r\n", 1},   {"a\n\nb", 3},     {"a\r\n\rb", 3},
                                               {"a\rb\n", 2}, {"a\n\rb\n\r", 2}};
  // Percent encoding makes the CR and LF of a failing row readable.
  for (const auto& [szoveg, db] : sorok)
    EXPECT_EQ(SorokSzama(QString::fromLatin1(szoveg)), db) << QByteArray(szoveg).toPercentEncoding().constData();
}

TEST(Szovegek, LinesAndWords) {
  const QString lista = QStringLiteral("elso\r\nxALMAx\r\nalma");
  // The first line containing the text wins, ignoring case, so "xALMAx" comes before the exact
  // "alma". Without a match the sought text itself is returned.
  EXPECT_EQ(TartalmazoSorKeresese(QStringLiteral("alma"), lista), QStringLiteral("xALMAx"));
  EXPECT_EQ(TartalmazoSorKeresese(QStringLiteral("körte"), lista), QStringLiteral("körte"));
  EXPECT_EQ(TartalmazoSorKeresese(QString(), lista), QString());
  EXPECT_TRUE(SorSzerepelListaban(QStringLiteral("ALMA"), lista));
  // Here the whole line must match, so a part of one is not enough.
  EXPECT_FALSE(SorSzerepelListaban(QStringLiteral("alm"), lista));
  EXPECT_EQ(UtolsoKarakterNelkul(QStringLiteral("abc,")), QStringLiteral("abc"));
  EXPECT_EQ(UtolsoKarakterNelkul(QString()), QString());
  EXPECT_EQ(UtolsoSzo(QStringLiteral("Kis Nagy Péter")), QStringLiteral("Péter"));
  EXPECT_EQ(UtolsoSzo(QStringLiteral("Péter")), QString());
  EXPECT_EQ(UtolsoSzo(QStringLiteral("Kis ")), QString());
}

TEST(Szovegek, JsonValue) {
  const QString json = QStringLiteral(R"({"status":"OK","amount":1500,"Last":true})");
  EXPECT_EQ(JSONErtekKiolvasas(json, QStringLiteral("status")), QStringLiteral("OK"));
  EXPECT_EQ(JSONErtekKiolvasas(json, QStringLiteral("AMOUNT")), QStringLiteral("1500"));
  EXPECT_EQ(JSONErtekKiolvasas(json, QStringLiteral("last")), QStringLiteral("true"));
  EXPECT_EQ(JSONErtekKiolvasas(json, QStringLiteral("missing")), QString());
  // Unquoted values are returned as they stand, including the space after the colon.
  EXPECT_EQ(JSONErtekKiolvasas(QStringLiteral(R"({"n": 5})"), QStringLiteral("n")), QStringLiteral(" 5"));
  // A value with no closing quote, comma or brace yields an empty string.
  EXPECT_EQ(JSONErtekKiolvasas(QStringLiteral(R"({"s":"open)"), QStringLiteral("s")), QString());
  EXPECT_EQ(JSONErtekKiolvasas(QStringLiteral(R"({"n":5)"), QStringLiteral("n")), QString());
}

TEST(Szovegek, Hungary) {
  // A blank country counts as Hungary; case, accents and outer spaces are ignored.
  for (const char* igen : {"", "  ", " hu ", "Magyarország", "magyarorszag", "Hungría", "maďarsko", "MAĐARSKA", "Ungarn"})
    EXPECT_TRUE(MagyarorszagE(QString::fromUtf8(igen))) << igen;
  for (const char* nem : {"Ausztria", "Magyarország Kft", "H"})
    EXPECT_FALSE(MagyarorszagE(QString::fromUtf8(nem))) << nem;
}

TEST(Szovegek, PasswordScrambling) {
  for (const QString& jelszo : {QString(), QStringLiteral("a"), QStringLiteral("ab"), QStringLiteral("jelszó123"),
                                QStringLiteral("Tavasz 2024!")}) {
    const QString elrejtett = JelszoElrejtes(jelszo);
    const qsizetype n = jelszo.size();
    // Every odd-placed character adds 4 and every even-placed one 3: "ab" gives 2 + 4 + 3 = 9.
    EXPECT_EQ(elrejtett.size(), n + 4 * ((n + 1) / 2) + 3 * (n / 2)) << jelszo.toStdString();
    EXPECT_EQ(JelszoVisszaallitas(elrejtett), jelszo);
    // An empty password scrambles to an empty string each time, so two results can differ only
    // when n > 0.
    if (n > 0)
      EXPECT_NE(elrejtett, JelszoElrejtes(jelszo));
  }
}
