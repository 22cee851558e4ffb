// Payment requests and completion certificates made from work sheets and
// delivery notes: the lines, customer, date and origin note they take over,
// and their save, which leaves the sources and the stock as they were.
#include "platform/db/lekerdezes.h"
#include "sales/munkalap.h"
#include "tests/sales/szallitolevelteszt.h"

namespace {

const QDate kMa = QDate::currentDate();

void munka(const QString& sql, const QVariantList& ertekek = {}) {
  Lekerdezes(MainConnection).ExecSQL(sql, ertekek);
}

}  // namespace

class SzolgForras : public SzallitolevelTeszt {
 protected:
  void SetUp() override {
    SzallitolevelTeszt::SetUp();
    Urites({QStringLiteral("munkalap"), QStringLiteral("dijbekero"), QStringLiteral("dijbekerotetel"),
            QStringLiteral("teljigazolas"), QStringLiteral("teljigazolastetel"), QStringLiteral("fizmod"),
            QStringLiteral("gyartasbizonylat")});
    Sor(QStringLiteral("fizmod"), {{"megnevezes", "átutalás"}, {"alapertelmezett", "T"}, {"esedekesseg", 8}});
    SzolgZaroPanel() = nullptr;
  }
  void TearDown() override {
    for (const TSzolgFajta* f : {&MunkalapFajta(), &DijbekeroFajta(), &TigFajta()})
      SzolgMunkaTablakTorlese(*f);
    SzallitolevelTeszt::TearDown();
  }

  // A stored work sheet of the customer, issued napja days ago and done
  // on the date given (none when invalid), with lines (product, quantity).
  int munkalap(int napja, const QDate& elkeszult, const QList<std::pair<int, double>>& tetelek) {
    TSzolgBizonylat b(MunkalapFajta());
    EXPECT_TRUE(SzolgBizonylatBetoltese(b));
    MunkalapBetoltesUtan(b);
    EXPECT_TRUE(SzolgUgyfelAdatokBeallitasa(MunkalapFajta(), vevo, 0, false));
    munka(QStringLiteral("update tempmunkalap set MUNKALEIRASA = 'Javítás', ESZKOZAZONOSITO = 'SN-' || ID, "
                         "ESZKOZNEVE = 'Telefon', KELT = ?, ELKESZULT = ?"),
          {kMa.addDays(-napja).startOfDay(),
           elkeszult.isValid() ? QVariant(elkeszult.startOfDay()) : QVariant(QMetaType::fromType<QDateTime>())});
    for (const auto& [termek, mennyiseg] : tetelek)
      munka(QStringLiteral("insert into tempmunkalapbiztetel (fejtipus, fejid, raktarid, termekid, termeknev, mee, "
                           "mennyiseg, egysegarnetto, egysegarbrutto, netto, afa, brutto, origegysegarnetto, "
                           "origegysegarbrutto, afakod, keszletvaltozas) select 'U', 0, 1, id, megnevezes, 'db', ?, "
                           "100, 127, ?, ?, ?, 100, 127, 1, 0 from termek where id = ?"),
            {mennyiseg, mennyiseg * 100, mennyiseg * 27, mennyiseg * 127, termek});
    TSzolgFokusz f;
    EXPECT_TRUE(MunkalapMentes(b, QStringLiteral("MunkalapKiallitForm"), 1, f))
        << Ui().szovegek().join(QLatin1Char('|')).toStdString();
    SzolgMunkaTablakTorlese(MunkalapFajta());
    return b.MentettID;
  }
  TSzolgBizonylat betoltes(const TSzolgFajta& f, int forrasId, const QString& tipus, const QString& lista = {}) {
    TSzolgBizonylat b(f);
    b.ForrasID = forrasId;
    b.ForrasTipus = tipus;
    b.ForrasIDLista = lista;
    EXPECT_TRUE(SzolgBizonylatBetoltese(b));
    return b;
  }
  // The working lines as "name quantity" in their order.
  static QStringList tetelek(const TSzolgFajta& f) {
    QStringList l;
    Lekerdezes q(MainConnection);
    for (q.Open(QStringLiteral("select termeknev, mennyiseg from ") + f.TetelMunka().mid(1) +
                QStringLiteral(" order by id"));
         !q.Eof(); q.Next())
      l << q.AsString(QStringLiteral("termeknev")) + QLatin1Char(' ') +
               QString::number(q.AsFloat(QStringLiteral("mennyiseg")));
    return l;
  }
  static QVariant fej(const TSzolgFajta& f, const char* mezo) {
    return SzolgFejErtek(f, QString::fromLatin1(mezo));
  }
  // The stock movements and the delivery notes' change counters, which the
  // new document leaves alone (the work sheets it is made of it holds).
  static QString erintetlen() {
    return Szoveg(QStringLiteral("select concat_ws('|', (select count(*) || ':' || sum(keszletvaltozas) from biztetel), "
                                 "(select string_agg(id || '/' || buildno, ',' order by id) from szallitolevel))"));
  }
};

// Two work sheets give one payment request: their like lines merged, the
// customer, today's date (not the sheets'), the origin note naming both
// sheets unless the setting leaves the number out; it holds both sheets.
TEST_F(SzolgForras, PaymentRequestFromWorkSheets) {
  const int elso = munkalap(6, kMa.addDays(-3), {{alma, 5}, {korte, 1}});
  const int masodik = munkalap(2, QDate(), {{alma, 2}});
  const QString lista = QStringLiteral("(%1,%2)").arg(elso).arg(masodik);
  for (const auto& [beallitas, megjegyzes] :
       {std::pair{"1", QStringLiteral("Ez a díjbekérő a(z) %1., %2. sorszámú munkalapok alapján készült.")
                           .arg(elso)
                           .arg(masodik)},
        std::pair{"0", QString()}}) {
    SCOPED_TRACE(beallitas);
    Beallitas(QStringLiteral("Munkalap számának feltüntetése"), QString::fromLatin1(beallitas));
    TSzolgBizonylat b = betoltes(DijbekeroFajta(), elso, QStringLiteral("MUNKALAP"), lista);
    EXPECT_EQ(tetelek(DijbekeroFajta()), (QStringList{QStringLiteral("Alma 7"), QStringLiteral("Körte 1")}));
    EXPECT_EQ(fej(DijbekeroFajta(), "UGYFELID").toInt(), vevo);
    EXPECT_EQ(fej(DijbekeroFajta(), "KELT").toDate(), kMa);
    EXPECT_EQ(fej(DijbekeroFajta(), "ESEDEKESSEG").toDate(), kMa.addDays(8));
    EXPECT_EQ(fej(DijbekeroFajta(), "FELSOMEGJEGYZES").toString(), megjegyzes);
    SzolgMunkaTablakTorlese(DijbekeroFajta());
  }
  const QString elotte = erintetlen();
  TSzolgBizonylat b = betoltes(DijbekeroFajta(), elso, QStringLiteral("MUNKALAP"), lista);
  TSzolgFokusz f;
  ASSERT_TRUE(SzolgMentes(b, QStringLiteral("DijbekeroKiallitForm"), 1, f))
      << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(Ertek(QStringLiteral("select count(*) from dijbekerotetel where fejid = ?"), {b.MentettID}).toInt(), 2);
  EXPECT_EQ(Ertek(QStringLiteral("select brutto from dijbekero where id = ?"), {b.MentettID}).toDouble(), 8 * 127);
  EXPECT_EQ(Ertek(QStringLiteral("select kelt from dijbekero where id = ?"), {b.MentettID}).toDate(), kMa);
  EXPECT_EQ(erintetlen(), elotte);
  EXPECT_EQ(Ertek(QStringLiteral("select string_agg(celid::text, ',' order by celid) from bizonylatkapcsolat where "
                                 "fejtipus = 'D' and fejid = ? and celtipus = 'U'"),
                  {b.MentettID})
                .toString(),
            QStringLiteral("%1,%2").arg(elso).arg(masodik));
}

// A certificate from a delivery note or a work sheet is dated by its
// source (the note's date, the sheet's completion), takes the lines
// without warehouse, merged even from one source, and moves no stock.
TEST_F(SzolgForras, CertificateFromADeliveryNoteOrAWorkSheet) {
  const int szallito = UjSzallitolevel({{alma, 2, 100}, {korte, 1, 100}, {alma, 3, 100}}, vevo);
  munka(QStringLiteral("update szallitolevel set kelt = ? where id = ?"), {kMa.addDays(-5).startOfDay(), szallito});
  const int lap = munkalap(4, kMa.addDays(-1), {{korte, 2}, {korte, 1}, {alma, 1}});
  const struct {
    const char* tipus;
    int id;
    QDate kelt;
    QStringList sorok;
  } esetek[] = {{"SZALLITOLEVEL", szallito, kMa.addDays(-5), {QStringLiteral("Alma 5"), QStringLiteral("Körte 1")}},
                {"MUNKALAP", lap, kMa.addDays(-1), {QStringLiteral("Alma 1"), QStringLiteral("Körte 3")}}};
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.tipus);
    const QString elotte = erintetlen();
    TSzolgBizonylat b = betoltes(TigFajta(), e.id, QString::fromLatin1(e.tipus));
    EXPECT_EQ(tetelek(TigFajta()), e.sorok);
    EXPECT_EQ(fej(TigFajta(), "KELT").toDate(), e.kelt);
    EXPECT_EQ(fej(TigFajta(), "UGYFELID").toInt(), vevo);
    EXPECT_EQ(fej(TigFajta(), "UGYFELNEV").toString(), QStringLiteral("Vevő Kft"));
    TSzolgFokusz f;
    ASSERT_TRUE(SzolgMentes(b, QStringLiteral("TigkiallitForm"), 1, f))
        << Ui().szovegek().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Ertek(QStringLiteral("select kelt from teljigazolas where id = ?"), {b.MentettID}).toDate(), e.kelt);
    EXPECT_EQ(Ertek(QStringLiteral("select count(*) from teljigazolastetel where fejid = ?"), {b.MentettID}).toInt(),
              2);
    EXPECT_EQ(erintetlen(), elotte);
    SzolgMunkaTablakTorlese(TigFajta());
  }
}
