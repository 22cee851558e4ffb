/*
 * Checks texts shown in one or two document languages, joined as "first / second", and the loading
 * and saving of a record's translations through a TForditasTomb. Translations are FORDITASTORZS
 * rows keyed by kind, source ID and language ID, while the text in language 1 is the record's own
 * and is passed in by the caller. The tests write under kind 'T', which SetUp empties.
 */
#include "common/forditas.h"

#include "tests/penz/penzteszt.h"

namespace {

class Forditas : public PenzTeszt {
 protected:
  void SetUp() override {
    PenzTeszt::SetUp();
    Sql(MainConnection, QStringLiteral("delete from FORDITASTORZS where TIPUS = 'T'"));
  }
  void Forditott(int forras, int nyelv, const QString& szoveg) {
    Beszuras(QStringLiteral("FORDITASTORZS"), {{QStringLiteral("TIPUS"), QStringLiteral("T")},
                                               {QStringLiteral("FORRASID"), forras},
                                               {QStringLiteral("NYELVID"), nyelv},
                                               {QStringLiteral("MEGNEVEZES"), szoveg}});
  }
};

}  // namespace

TEST_F(Forditas, CaptionsInTheDocumentLanguages) {
  EXPECT_EQ(ForditasLekerdezes(34, 1, 2), QStringLiteral("Adószám / Tax number"));
  EXPECT_EQ(ForditasLekerdezes(34, 1, 1), QStringLiteral("Adószám"));
  EXPECT_EQ(ForditasLekerdezes(34, 1, 0), QStringLiteral("Adószám"));
}

TEST_F(Forditas, MasterDataTextInTheDocumentLanguages) {
  Forditott(5, 2, QStringLiteral(" Hammer "));
  Forditott(5, 3, QStringLiteral("Hammer"));
  Forditott(6, 3, QStringLiteral("Zange"));
  const QString sajat = QStringLiteral(" Kalapács ");
  struct Eset {
    int forras, elso, masodik;
    const char* vart;
  };
  // A language without a translation drops out together with the separator, and the same language
  // twice is shown once. Joined or translated texts are trimmed; when no translation applies, as
  // for 6 in languages 2 and 4, for source 0 or for language 1 twice, the own text comes back with
  // its spaces.
  const Eset esetek[] = {
      {5, 1, 2, "Kalapács / Hammer"}, {5, 2, 1, "Hammer / Kalapács"}, {5, 2, 0, "Hammer"},
      {5, 2, 2, "Hammer"},            {6, 1, 2, "Kalapács"},          {6, 2, 3, "Zange"},
      {6, 2, 4, " Kalapács "},        {0, 2, 3, " Kalapács "},        {5, 1, 1, " Kalapács "},
  };
  for (const Eset& e : esetek)
    EXPECT_EQ(TorzsadatForditas(QStringLiteral("T"), sajat, e.forras, e.elso, e.masodik), QString::fromUtf8(e.vart))
        << e.forras << " " << e.elso << " " << e.masodik;
}

TEST_F(Forditas, TranslationsLoadAndSave) {
  // Language n belongs to index n - 1, so language 2 loads into tomb[1]; language 11 lies past the
  // ten slots.
  Forditott(5, 2, QStringLiteral("Hammer"));
  Forditott(5, 4, QStringLiteral("Marteau"));
  Forditott(5, 11, QStringLiteral("Túl"));
  TForditasTomb tomb;
  // Loading writes just the slots that have a row, so this preset value survives.
  tomb[2] = QStringLiteral("marad");
  TorzsadatForditasokBetoltese(tomb, QStringLiteral("T"), 5);
  EXPECT_EQ(tomb[0], QString());
  EXPECT_EQ(tomb[1], QStringLiteral("Hammer"));
  EXPECT_EQ(tomb[2], QStringLiteral("marad"));
  EXPECT_EQ(tomb[3], QStringLiteral("Marteau"));

  // A blank text removes the translation. The 300 characters fail to save, which is reported, yet
  // the other languages are still stored.
  tomb[3] = QStringLiteral("  ");
  tomb[9] = QStringLiteral("Młotek");
  tomb[5] = QString(300, QLatin1Char('x'));
  EXPECT_FALSE(TorzsadatForditasokMentese(tomb, QStringLiteral("T"), 5));
  EXPECT_EQ(Ui().szovegek(),
            QStringList({QStringLiteral("A nyelvi fordítás (") + tomb[5] + QStringLiteral(") elmentése nem sikerült!")}));
  TForditasTomb ujra;
  TorzsadatForditasokBetoltese(ujra, QStringLiteral("T"), 5);
  EXPECT_EQ(ujra, (TForditasTomb{QString(), QStringLiteral("Hammer"), QStringLiteral("marad"), QString(), QString(),
                                 QString(), QString(), QString(), QString(), QStringLiteral("Młotek")}));
  // Languages 2, 3 and 10 remain; the earlier row of language 11 is gone after the save.
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from FORDITASTORZS where TIPUS = 'T'")), 3);
}
