// The pairing of web-shop texts with payment methods, shipping methods and
// groups, per connection.
#include <QComboBox>
#include <QPlainTextEdit>

#include "orders/szinkrontorzs.h"
#include "tests/webshop/webshopteszt.h"

namespace {

class SzinkronTorzsTeszt : public WebshopTeszt {
 protected:
  // Saves the memo for the record (index in the picker) of the kind and
  // connection; the messages shown.
  QStringList Mentes(const QString& tipus, const QString& webtag, int rekord, const QString& memo) {
    TSzinkronTorzsForm a;
    a.ParositasTipus = tipus;
    a.WebTag = webtag;
    a.show();
    a.DBAdatCombo->setCurrentIndex(rekord);
    a.Memo1->setPlainText(memo);
    Ui().torles();
    a.MentesClick();
    return Ui().szovegek();
  }
  // The memo the window shows for the record.
  static QString Memo(const QString& tipus, const QString& webtag, int rekord) {
    TSzinkronTorzsForm a;
    a.ParositasTipus = tipus;
    a.WebTag = webtag;
    a.show();
    a.DBAdatCombo->setCurrentIndex(rekord);
    return a.Memo1->toPlainText();
  }
  static QString Parok() {
    return Ertek(QStringLiteral("select string_agg(tipus || ':' || forras || '>' || qxkod || coalesce(webtag,''), ',' "
                                "order by tipus, forras, webtag nulls first) from parositas"))
        .toString();
  }
};

TEST_F(SzinkronTorzsTeszt, TextsPairPerKindAndConnectionWithoutRegardToCase) {
  const QString kesz = QStringLiteral("A beállítás sikeresen elmentve!");
  const QString tiltott = QStringLiteral("A beállítás elmentése nem lehetséges!\rCsak olyan elnevezést adjon meg, amit "
                                         "máshoz még nem rendelt hozzá!");
  // Picker order by name: 0 "Bankkártya", 1 "Készpénz".
  struct Eset {
    const char* nev;
    const char* tipus;
    QString webtag;
    int rekord;
    QString memo, uzenet, parok;
  };
  const Eset esetek[] = {
      {"two texts of the first connection", "F", QString(), 0, QStringLiteral(" Kártya \n\nVisa"), kesz,
       QStringLiteral("F:Kártya>1,F:Visa>1")},
      {"a text differing only in case, for another record", "F", QString(), 1, QStringLiteral("KÁRTYA"), tiltott,
       QStringLiteral("F:Kártya>1,F:Visa>1")},
      {"the same text twice", "F", QString(), 1, QStringLiteral("Utánvét\nutánvét"), tiltott,
       QStringLiteral("F:Kártya>1,F:Visa>1")},
      {"the same text in another connection", "F", QStringLiteral("_2"), 1, QStringLiteral("Kártya"), kesz,
       QStringLiteral("F:Kártya>1,F:Kártya>2_2,F:Visa>1")},
      {"the same text as a shipping method", "Z", QString(), 0, QStringLiteral("Kártya"), kesz,
       QStringLiteral("F:Kártya>1,F:Kártya>2_2,F:Visa>1,Z:Kártya>1")},
      {"an empty memo removes the record's texts", "F", QString(), 0, QString(), kesz,
       QStringLiteral("F:Kártya>2_2,Z:Kártya>1")},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    EXPECT_EQ(Mentes(QLatin1String(e.tipus), e.webtag, e.rekord, e.memo), QStringList{e.uzenet});
    EXPECT_EQ(Parok(), e.parok);
  }
  EXPECT_EQ(Memo(QStringLiteral("F"), QStringLiteral("_2"), 1), QStringLiteral("Kártya"));
  EXPECT_EQ(Memo(QStringLiteral("F"), QString(), 1), QString());
  EXPECT_EQ(Ui().tranzakciobanMutatott, 0);
}

TEST_F(SzinkronTorzsTeszt, KindWithoutRecordsWarnsAndCloses) {
  Sql(MainConnection, QStringLiteral("update szallmod set torolt='T'"));
  TSzinkronTorzsForm a;
  a.ParositasTipus = QStringLiteral("Z");
  a.show();
  EXPECT_EQ(Ui().szovegek(),
            QStringList{QStringLiteral("A kiválasztott adatok még nincsenek feltöltve a Törzsadatok közé!")});
  QCoreApplication::processEvents();
  EXPECT_FALSE(a.isVisible());
  EXPECT_EQ(a.windowTitle(), QStringLiteral("Szállítási módok azonosítása"));
}

}  // namespace
