/*
 * Holds the code tables of the product-fee and EPR codes and derives captions, categories, rates
 * and clause texts from them. A code is a run of fixed-width segments: TermekdijFajtak gives the
 * widths and separators by which KtkodOsszeallitas joins segments and KtkodReszekre cuts them.
 * SzegmensLista names the list belonging to a segment, and TermekdijKodLista builds it, for EPR
 * partly by the first segment and the year. For an EPR rate the trimmed segments are joined,
 * EPRDijkategoria takes the first rule that fits, and eprDijtetel looks up the category's rate.
 * The tables are constant, so a call leaves no state behind.
 */
#include "reports/termekdijkodok.h"

#include <QHash>

namespace {

using Sorok = QList<TKodListaSor>;

// A plain row carries an empty list of sub-rows, while csoport() makes a heading with rows below
// it. keresesSorokban descends into a heading and tests only the captions of plain rows, so a code
// written into a heading would not be found.
TKodListaSor sor(const QString& felirat) { return {felirat, {}}; }
TKodListaSor csoport(const QString& felirat, const Sorok& sorok) { return {felirat, sorok}; }
// Keeps the given order, which is also the order in which a lookup tries the rows. Each caption
// has to begin with its code, because keresesSorokban compares beginnings.
Sorok sorok(const QStringList& feliratok) {
  Sorok s;
  for (const QString& f : feliratok)
    s << sor(f);
  return s;
}
// Rows of codes whose description is known only for some: those read code
// + " - " + description, the others the code alone.
Sorok kodSorok(const QStringList& kodok, const QHash<QString, QString>& leirasok) {
  // The rows come from kodok alone, in its order; a description whose code is not in kodok has no
  // effect. That lets a caller pass one description table to several groups: with the codes 11 to
  // 16 and a description for "13", the rows read "11", "12", "13 - ...", "14", "15", "16".
  Sorok s;
  for (const QString& k : kodok)
    s << sor(leirasok.contains(k) ? k + QStringLiteral(" - ") + leirasok.value(k) : k);
  return s;
}
QStringList szamok(int tol, int ig) {
  // Both ends are included, and one-digit numbers are padded to two characters: 1 to 3 gives "01",
  // "02", "03". The padding matters because the codes are compared as text and cut by position. A
  // start above the end gives an empty list.
  QStringList l;
  for (int i = tol; i <= ig; ++i)
    l << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
  return l;
}

// The first segment of a "T" code, three characters wide as in TermekdijFajtak. The groups only
// arrange the rows; a lookup goes through them as if the list were flat. DijtetelFelajanlas knows
// rates for 301, 602, 603, 604, 701 and 702, so choosing another row brings no suggested rate.
// TermekNevFelajanlas depends on the wording of the exceptions here, such as "(kivéve a ...", and
// has to be checked when such a text is changed.
TKodLista kt1() {
  return {
      QStringLiteral("Termék típusa:"),
      {csoport(QStringLiteral("Műanyag termékek"),
               sorok({QStringLiteral(
                          "301 - Műanyag művirág, levél- és gyümölcsutánzat és ezek részei; ezekből készült áru"),
                      QStringLiteral("311 - 15 mikronnál vékonyabb műanyag hordtasak (kivéve a biólógiailag lebomló "
                                     "műanyagból készült és a nagyon könnyű műanyag hordtasakok)"),
                      QStringLiteral("312 - 15 mikronnál vékonyabb, biólógiailag lebomló műanyagból készült hordtasak "
                                     "(kivéve a nagyon könnyű hordtasakok)"),
                      QStringLiteral("313 - nagyon könnyű műanyag hordtasak (kivéve a biólógiailag lebomló műanyag "
                                     "hordtasakok)"),
                      QStringLiteral("314 - biológiailag lebomló műanyagból készült nagyon könnyű műanyag hordtasak"),
                      QStringLiteral("316 - biólógiailag lebomló műanyag hordtasak 15-49 mikron falvastagsággal"),
                      QStringLiteral("351 - 50 mikron falvastagságot elérő műanyag hordtasak (kivéve a biólógiailag "
                                     "lebomló műanyag hordtasakok)"),
                      QStringLiteral("352 - biólógiailag lebomló műanyag hordtasak 50 mikron falvastagságtól")})),
       csoport(QStringLiteral("Kőolajtermékek"), sorok({QStringLiteral("602 - Motor- és sebességváltó-olajok"),
                                                        QStringLiteral("603 - Ipari olajok (kivéve emulziók)"),
                                                        QStringLiteral("604 - Ipari olajok (emulziók)")})),
       csoport(QStringLiteral("Vegyipari termékek"),
               sorok({QStringLiteral("701 - Szappanok, szerves felületaktív anyagok, mosószerek"),
                      QStringLiteral("702 - Szépség- vagy testápoló készítmények")})),
       csoport(
           QStringLiteral("Gépjármű termékdíjköteles alkotórésze, tartozéka"),
           sorok({QStringLiteral("J02 - Vtsz 8702 10, Kompressziós gyújtású, dugattyús, belső égésű (dízel vagy "
                                 "féldízel) motorral működő"),
                  QStringLiteral("H01 - Vtsz 8702 20, Komp. gyújt. dug., dízel (vagy féldízel) elektromos "
                                 "hajtómotorral is működő"),
                  QStringLiteral("H02 - Vtsz 8702 30, Szikragyújt. dug. belső égésű elektromos hajtómotorral is "
                                 "működő "),
                  QStringLiteral("V01 - Vtsz 8702 40, Kizárólag elektromos hajtómotorral működő"),
                  QStringLiteral("J03 - Vtsz 8702 90, Más gépjármű a vezetőt is beleértve 10 vagy annál több "
                                 "személy szállítására"),
                  QStringLiteral("J13 - Vtsz 8703 10, Speciális járművek (pl. havon való közlekedésre tervezett, "
                                 "ill. golfkocsik, stb.)"),
                  QStringLiteral("J21 - Vtsz 8703 21, Más szikragyújtású, dugattyús, belső égésű motorral működő "
                                 "jármű max. 1000 cm3"),
                  QStringLiteral("J22 - Vtsz 8703 22, Más szikragyújtású, dugattyús, belső égésű motorral működő "
                                 "jármű 1001-1500 cm3"),
                  QStringLiteral("J23 - Vtsz 8703 23, Más szikragyújtású, dugattyús, belső égésű motorral működő "
                                 "jármű 1501-3000 cm3"),
                  QStringLiteral("J24 - Vtsz 8703 24, Más szikragyújtású, dugattyús, belső égésű motorral működő "
                                 "jármű  3000 cm3 felett"),
                  QStringLiteral("J31 - Vtsz 8703 31, Más kompr. gyújtású, dug., belső égésű (dízel vagy féldízel) "
                                 "max. 1500 cm3"),
                  QStringLiteral("J32 - Vtsz 8703 32, Más kompr. gyújtású, dug., belső égésű (dízel vagy féldízel) "
                                 "1501-2500 cm3"),
                  QStringLiteral("J33 - Vtsz 8703 33, Más kompr. gyújtású, dug., belső égésű (dízel vagy féldízel) "
                                 "2500 cm3 felett"),
                  QStringLiteral("H03 - Vtsz 8703 40, Más jármű szikragyújt. dug., belső égésű és elektromos "
                                 "hajtómotorral is működő"),
                  QStringLiteral("H04 - Vtsz 8703 50, Más jármű, kompr. gyújt. dug. dízel (vagy féldízel) "
                                 "elektromos hajtómotorral is működő"),
                  QStringLiteral("H05 - Vtsz 8703 60, Más jármű, külső áramforrásról tölthető szikragyújtású, "
                                 "dugattyús, belső égésű"),
                  QStringLiteral("H06 - Vtsz 8703 70, Más jármű, külső áramforrásról tölthető komp. gyújt. dug., "
                                 "dízel (vagy féldízel)"),
                  QStringLiteral("V02 - Vtsz 8703 80, Más jármű, kizárólag elektromos hajtómotorral működő"),
                  QStringLiteral("J90 - Vtsz 8703 90, Más besorolású jármű (személyszállító, kombi, versenyautó)"),
                  QStringLiteral("J41 - Vtsz 8704 10, Dömper, terepjáró kivitelű"),
                  QStringLiteral("J42 - Vtsz 8704 21, Más, áruszállító, kompr. gyújtású, belső égésű (dízel vagy "
                                 "féldízel), max. 5 tonna"),
                  QStringLiteral("J43 - Vtsz 8704 22, Más, áruszállító, kompr. gyújtású, belső égésű (dízel vagy "
                                 "féldízel), 5-20 tonna"),
                  QStringLiteral("J44 - Vtsz 8704 23, Más, áruszállító, kompr. gyújtású, belső égésű (dízel vagy "
                                 "féldízel), 20 tonna felett"),
                  QStringLiteral("J45 - Vtsz 8704 31, Más, áruszállító gépjármű, szikragyújtású, dugattyús, belső "
                                 "égésű, max. 5 tonna"),
                  QStringLiteral("J46 - Vtsz 8704 32, Más, áruszállító gépjármű, szikragyújtású, dugattyús, belső "
                                 "égésű, 5 tonna felett"),
                  QStringLiteral("H07 - Vtsz 8704 41, Más, áruszállító, kompr. gyújtású, belső égésű (dízel vagy "
                                 "féldízel), hibrid, max. 5 tonna"),
                  QStringLiteral("H08 - Vtsz 8704 42, Más, áruszállító, kompr. gyújtású, belső égésű (dízel vagy "
                                 "féldízel), hibrid, 5-20 tonna"),
                  QStringLiteral("H09 - Vtsz 8704 43, Más, áruszállító, kompr. gyújtású, belső égésű (dízel vagy "
                                 "féldízel), hibrid, 20 tonna felett"),
                  QStringLiteral("H10 - Vtsz 8704 51, Más, áruszállító, szikragyújtású, dugattyús, belső égésű, "
                                 "hibrid, max. 5 tonna"),
                  QStringLiteral("H11 - Vtsz 8704 52, Más, áruszállító, szikragyújtású, dugattyús, belső égésű, "
                                 "hibrid, 5 tonna felett"),
                  QStringLiteral("V04 - Vtsz 8704 60 Más áruszállító gépjármű, kizárólag elektromos hajtómotorral "
                                 "működő"),
                  QStringLiteral("J52 - Vtsz 8704 90 Más áruszállító gépjármű"),
                  QStringLiteral("J10 - Vtsz 8711 10, Motorkerékpár (segédmot., moped is), oldalkocsival is; max. "
                                 "50 cm3, belső égésű"),
                  QStringLiteral("J20 - Vtsz 8711 20, Motorkerékpár (segédmot., moped is), oldalkocsival is; 51-250 "
                                 "cm3, belső égésű"),
                  QStringLiteral("J30 - Vtsz 8711 30, Motorkerékpár (segédmot., moped is), oldalkocsival is; "
                                 "251-500 cm3, belső égésű"),
                  QStringLiteral("J40 - Vtsz 8711 40, Motorkerékpár (segédmot., moped is), oldalkocsival is; "
                                 "501-800 cm3, belső égésű"),
                  QStringLiteral("J50 - Vtsz 8711 50, Motorkerékpár (segédmot., moped is), oldalkocsival is; 800 "
                                 "cm3 felett, belső égésű"),
                  QStringLiteral("V03 - Vtsz 8711 60, Elektromos hajtómotorral működő motorkerékpár (segédmot., "
                                 "moped, oldalkocsis is)")}))}};
}

// The second segment of a "T" code, a flat list without groups. Some codes end in a letter ("7R",
// "8V", "8F"), so the segment must be handled as text and not as a number. ZaradekFelajanlas has
// its own clause for 73, 77, 78 and 8V; a code added here gets the general clause until it is
// entered there as well.
TKodLista kt2() {
  return {
      QStringLiteral("Pénzügyi státuszkód:"),
      sorok(
          {QStringLiteral("01 - a termékdíj megfizetése a Ktdt. 2. mellékletében foglalt díjtételekkel történik"),
           QStringLiteral("03 - a termékdíjátalány megfizetése a Ktdt. 4. mellékletben foglalt díjtételekkel történik"),
           QStringLiteral("04 - a termékdíj megfizetése a Ktdt. 2. mellékletében foglalt díjtételekkel történik "
                          "termékdíj raktárból belföldre történő kitárolás, saját célú felhasználás esetén"),
           QStringLiteral("06 - a termékdíjátalány megfizetése a Ktdt. 4. mellékletben foglalt díjtételekkel történik "
                          "termékdíj raktárból belföldre történő kitárolás, saját célú felhasználás esetén"),
           QStringLiteral("7R - a termékdíj nem kerül megfizetésre a termékdíj raktár engedélyes vevő nyilatkozata "
                          "alapján"),
           QStringLiteral("08 - a termékdíj a Ktdt. 3/B. a) pontja alapján (70%-os mértékben) kerül megfizetésre"),
           QStringLiteral("09 - a termékdíj a Ktdt. 3/B. b) pontja alapján (50%-os mértékben) kerül megfizetésre"),
           QStringLiteral("10 - a 4. mellékletben foglalt termékdíjátalány a Ktdt. 3/B. § a) pontja alapján "
                          "(70%-os mértékben) kerül megfizetésre"),
           QStringLiteral("11 - a 4. mellékletben foglalt termékdíjátalány a Ktdt. 3/B. § b) pontja alapján "
                          "(50%-os mértékben) kerül megfizetésre"),
           QStringLiteral("12 - a 4. mellékletben foglalt termékdíjátalány a Ktdt. 3/B. § a) pontja alapján "
                          "(70%-os mértékben) kerül megfizetésre a termékdíj raktárból belföldre történő "
                          "kitárolás, saját célú felhasználás esetén"),
           QStringLiteral("13 - a 4. mellékletben foglalt termékdíjátalány a Ktdt. 3/B. § b) pontja alapján "
                          "(50%-os mértékben) kerül megfizetésre a termékdíj raktárból belföldre történő "
                          "kitárolás, saját célú felhasználás esetén"),
           QStringLiteral("14 - teljes díjtétel a Ktdt. 2. melléklete alapján, nyilatkozattól való eltérő "
                          "felhasználás esetén"),
           QStringLiteral("71 - a termékdíjat az egyéb kőolajtermék alapanyagként történő felhasználása esetén nem "
                          "kell megfizetni"),
           QStringLiteral("72 - a termékdíjat az egyéb kőolajtermék R9 eljárással történő előállítása esetén nem "
                          "kell megfizetni"),
           QStringLiteral("73 - a termékdíj-kötelezettség az egyéb kőolajtermék után számlán átvállalásra került"),
           QStringLiteral("74 - a termékdíjat az újrahasználatra vagy újbóli felhasználásra előkészítést követően "
                          "létrejött termék után nem kell megfizetni"),
           QStringLiteral("77 - a termékdíj-kötelezettség a Ktdt. 14. § (5) bekezdés a) pontja alapján "
                          "szerződéssel átvállalásra került"),
           QStringLiteral("78 - a termékdíj-kötelezettség a Ktdt. 14. § (5) bekezdés b) pontja alapján "
                          "szerződéssel átvállalásra került"),
           QStringLiteral("81 - a termékdíj megfizetésre került, és az visszaigénylésre kerül a Ktdt. 25. § (1) "
                          "bekezdés a) pontja alapján"),
           QStringLiteral("82 - a termékdíj megfizetésre került, és az visszaigénylésre kerül a Ktdt. 25. § (1) "
                          "bekezdés b) pontja alapján"),
           QStringLiteral("83 - a termékdíj megfizetésre került, és az visszaigénylésre kerül a Ktdt. 25. § (1) "
                          "bekezdés c) pontja alapján"),
           QStringLiteral("84 - a termékdíj megfizetésre került, és az visszaigénylésre kerül a Ktdt. 25. § (1) "
                          "bekezdés d) pontja alapján"),
           QStringLiteral("85 - a termékdíj megfizetésre került, és az visszaigénylésre kerül a Ktdt. 25. § (1) "
                          "bekezdés e) pontja alapján"),
           QStringLiteral("87 - a termékdíj megfizetésre került és regenerálás útján történő anyagában hasznosítás "
                          "következtében visszaigénylésre kerül a Ktdt. 25. § (2) bekezdése alapján"),
           QStringLiteral("88 - a termékdíj megfizetésre került és egyéb újrafeldolgozás útján történő anyagában "
                          "hasznosítás következtében visszaigénylésre kerül a Ktdt. 25. § (2) bekezdése alapján"),
           QStringLiteral("89 - a termékdíj megfizetésre került, és a visszaigénylésre egyéb jogcímen kerül sor"),
           QStringLiteral("8V - a termékdíj visszaigénylésre kerül az ipari termékdíj raktárba történő beszállítás "
                          "alapján"),
           QStringLiteral("8F - a termékdíjból az igazoltan megfizetett kiterjesztett gyártói felelősségi díj "
                          "visszaigénylésre kerül")})};
}

// The third and last segment of a "T" code; together with the other two it gives a code such as
// "301-01-B1".
TKodLista kt3() {
  return {
      QStringLiteral("Termék származása:"),
      sorok({QStringLiteral("B1 - belföldi előállítású, saját vámtarifaszáma alapján termékdíjköteles termék esetén"),
             QStringLiteral("B2 - belföldi előállítású, nem termékdíjköteles termék termékdíjköteles alkotórésze, "
                            "tartozéka esetén"),
             QStringLiteral("B3 - a Ktdt. 14. § (5) bekezdés a) pontja alapján szerződéssel átvállalt termékre "
                            "vonatkozó fizetési kötelezettség beállta esetén"),
             QStringLiteral("B4 - újrahasználatra előkészítést követően létrejött termék"),
             QStringLiteral("B5 - újbóli felhasználásra előkészítést követően létrejött termék"),
             QStringLiteral("K1 - külföldről behozott, saját vámtarifaszáma alapján termékdíjköteles termék esetén"),
             QStringLiteral("K2 - külföldről behozott, nem termékdíjköteles termék termékdíjköteles alkotórésze, "
                            "tartozéka esetén")})};
}

// The first segment of an EPR code. Each waste code is the product code plus 40, from 11 and 51 up
// to 21 and 61, and termekaram relies on that distance. A new stream has to keep it, and the upper
// limit in termekaram has to move with it.
TKodLista epr1() {
  return {
      QStringLiteral("Termékáramot (abból képződött hulladékot) jelölő kód"),
      {csoport(QStringLiteral("Termékkódok"),
               sorok({QStringLiteral("11 - csomagolás"), QStringLiteral("12 - egyes egyszer használatos műanyagtermék"),
                      QStringLiteral("13 - elektromos, elektronikus berendezés"),
                      QStringLiteral("14 - elem és akkumulátor"), QStringLiteral("15 - gépjármű"),
                      QStringLiteral("16 - gumiabroncs"), QStringLiteral("17 - irodai papír"),
                      QStringLiteral("18 - reklámhordozó papír"), QStringLiteral("19 - sütőolaj és -zsír"),
                      QStringLiteral("20 - textiltermékek"), QStringLiteral("21 - bútor fából")})),
       csoport(
           QStringLiteral("Hulladék kódok"),
           sorok({QStringLiteral("51 - csomagolás hulladéka"),
                  QStringLiteral("52 - egyes egyszer használatos műanyagtermék hulladéka"),
                  QStringLiteral("53 - elektromos, elektronikus berendezés hulladéka"),
                  QStringLiteral("54 - elem és akkumulátor hulladéka"), QStringLiteral("55 - gépjármű hulladéka"),
                  QStringLiteral("56 - gumiabroncs hulladéka"), QStringLiteral("57 - irodai papír hulladéka"),
                  QStringLiteral("58 - reklámhordozó papír hulladéka"),
                  QStringLiteral("59 - sütőolaj és -zsír hulladéka"), QStringLiteral("60 - textiltermékek hulladéka"),
                  QStringLiteral("61 - fából készült bútor hulladéka")}))}};
}

// The product stream of a first EPR segment: a product code and its waste
// code share the lists ("13" and "53" give "13").
QString termekaram(const QString& elsoResz) {
  // toInt reports through szam whether the text was a number, so text that is empty or not numeric
  // comes back merely trimmed. The range 51 to 61 is brought down by 40: "61" gives "21", while
  // "21" and "62" stay as they are.
  bool szam = false;
  const int k = elsoResz.trimmed().toInt(&szam);
  return szam && k >= 51 && k <= 61 ? QString::number(k - 40) : elsoResz.trimmed();
}

// Shared by the second and the third segment of stream 19, so a change here shows in both lists.
TKodLista sutoolaj() {
  return {QStringLiteral("Sütőolaj, -zsír és hulladéka:"),
          sorok({QStringLiteral("10 - sütőolaj"), QStringLiteral("20 - sütőzsír"),
                 QStringLiteral("99 - vegyes sütőolaj és -zsír hulladék")})};
}

// The lists of the second segment of the product streams that have one of
// their own; batteries have one of each period.
const QHash<QString, TKodLista>& epr2Listak() {
  // The keys are product streams as termekaram returns them, so a waste code must go through it
  // first. Streams 11 and 12 are left out on purpose of the lookup in epr2: they fall through to
  // the material list. Stream 14 is left out because its list depends on the year, which a table
  // built once cannot follow.
  static const QHash<QString, TKodLista> listak{
      {QStringLiteral("13"),
       {QStringLiteral("Elektromos, elektronikus berendezés és hulladéka:"),
        sorok({QStringLiteral("10 - hőcserélő berendezés"),
               QStringLiteral("20 - képernyő, monitor, 100 cm2-nél nagyobb képernyős berendezés"),
               QStringLiteral("30 - LED lámpa"), QStringLiteral("31 - gázkisülésű lámpa"),
               QStringLiteral("32 - lámpa (kivéve LED és gázkisülésű)"),
               QStringLiteral("40 - nagygép: bármely külső mérete nagyobb 50 cm-nél (kivéve a fotovoltaikus panel, "
                              "nagyméretű világítótest)"),
               QStringLiteral("41 - nagyméretű világítótest: bármely külső mérete nagyobb 50 cm-nél"),
               QStringLiteral("42 - fotovoltaikus panel: bármely külső mérete nagyobb 50 cm-nél"),
               QStringLiteral("50 - kisgép: egyik külső mérete sem nagyobb 50 cm-nél (kivéve a kisméretű "
                              "világítótest)"),
               QStringLiteral("51 - kisméretű világítótest: egyik külső mérete sem nagyobb 50 cm-nél"),
               QStringLiteral("60 - kisméretű számítástechnikai berendezés, távközlési berendezés: egyik külső "
                              "mérete sem nagyobb 50 cm-nél"),
               QStringLiteral("99 - vegyes elektromos, elektronikus berendezési hulladék")})}},
      {QStringLiteral("15"),
       {QStringLiteral("Gépjármű és hulladéka:"),
        sorok({QStringLiteral("10 - M1 járműkategória"), QStringLiteral("20 - N1 járműkategória"),
               QStringLiteral("30 - háromkerekű gépjármű, kivéve a motoros triciklit")})}},
      {QStringLiteral("16"),
       {QStringLiteral("Gumiabroncs és hulladéka:"),
        sorok({QStringLiteral("10 - gumi légabroncs (kivéve újrafutózott abroncs)"),
               QStringLiteral("20 - újrafutózott gumi légabroncs"),
               QStringLiteral("30 - tömör vagy kisnyomású gumiabroncs"),
               QStringLiteral("99 - vegyes gumiabroncs hulladék")})}},
      {QStringLiteral("17"),
       {QStringLiteral("Irodai papír és hulladéka:"), sorok({QStringLiteral("00 - irodai papír vagy hulladéka")})}},
      {QStringLiteral("18"),
       {QStringLiteral("Reklámhordozó papír és hulladéka:"),
        sorok({QStringLiteral("00 - reklámhordozó papír vagy hulladéka")})}},
      {QStringLiteral("19"), sutoolaj()},
      {QStringLiteral("20"),
       {QStringLiteral("Textiltermék és hulladéka:"),
        sorok({QStringLiteral("11 - ruházati cikkek, kellékek és tartozékok"),
               QStringLiteral("19 - vegyes ruházati cikk hulladék"), QStringLiteral("21 - lakástextíliák"),
               QStringLiteral("29 - vegyes lakástextília hulladék"),
               QStringLiteral("31 - lábbeli, lábszárvédő és hasonló áru (kivéve: lábbelirész)"),
               QStringLiteral("39 - vegyes lábbeli hulladék"),
               QStringLiteral("99 - vegyes textilhulladék (19, 29, 39 kódok együtt)")})}},
      {QStringLiteral("21"),
       {QStringLiteral("Bútor fából és hulladéka:"), sorok({QStringLiteral("00 - bútor fából vagy hulladéka")})}},
  };
  // The reference stays valid for the rest of the run, since the table is a function-local static
  // built on the first call.
  return listak;
}

// The codes 10, 40 and 50 are the ones regiElemKategoriak maps once the stream is put in front:
// "1410", "1440", "1450". The two tables have to stay in step.
TKodLista regiElemLista() {
  return {QStringLiteral("Elem, akkumulátor és hulladéka:"),
          sorok({QStringLiteral("10 - hordozható elem, akkumulátor"), QStringLiteral("40 - ipari elem, akkumulátor"),
                 QStringLiteral("50 - gépjármu elem, akkumulátor"),
                 QStringLiteral("99 - vegyes elem, akkumulátor hulladék")})};
}

TKodLista ujElemLista() {
  // One description table serves the six groups below; a code without an entry is shown as a bare
  // number, and EPRNevFelajanlas then has no text to build a name from.
  const QHash<QString, QString> leirasok{
      {QStringLiteral("13"), QStringLiteral("újratölthető, Li-alapú")},
      {QStringLiteral("32"), QStringLiteral("Li-alapú: LFP")},
      {QStringLiteral("99"), QStringLiteral("egyéb vegyes elem, akkumulátor hulladék")}};
  // The tens digit carries the category in eprSzabalyok: 11 to 16 and 21 to 26 share A11, and the
  // groups from 31, 41, 51 and 61 have one each. The codes 94 to 99 match no prefix there, so they
  // give neither a category nor a rate.
  return {QStringLiteral("Elem, akkumulátor és hulladéka:"),
          {csoport(QStringLiteral("Általános felhasználású hordozható elem, akkumulátor"),
                   kodSorok(szamok(11, 16), leirasok)),
           csoport(QStringLiteral("Hordozható elem, akkumulátor (az általános felhasználású kivételével)"),
                   kodSorok(szamok(21, 26), leirasok)),
           csoport(QStringLiteral("Könnyűszállítóeszköz-elem, -akkumulátor (LMT)"), kodSorok(szamok(31, 36), leirasok)),
           csoport(QStringLiteral("Ipari elem, akkumulátor"), kodSorok(szamok(41, 46), leirasok)),
           csoport(QStringLiteral("Indításhoz, világításhoz és gyújtáshoz használt elem, akkumulátor (SLI)"),
                   kodSorok(szamok(51, 53), leirasok)),
           csoport(QStringLiteral("Elektromosjármű-elem, -akkumulátor"),
                   kodSorok(szamok(61, 65) + szamok(94, 99), leirasok))}};
}

TKodLista csomagolasAnyagLista(const QString& aram) {
  // Descriptions for a few of the codes only; the remaining rows show the number alone.
  const QHash<QString, QString> leirasok{
      {QStringLiteral("01"), QStringLiteral("polietilén-tereftalát (PET)")},
      {QStringLiteral("22"), QStringLiteral("papír (PAP)")},
      {QStringLiteral("70"), QStringLiteral("színtelen üveg (GL)")},
      {QStringLiteral("81"), QStringLiteral("társított: papír és karton/műanyag, ebből készült rétegzett italkarton")},
      {QStringLiteral("99"), QStringLiteral("egyéb anyag, egyéb anyagú hulladék")}};
  // The stream changes only the title; the rows are the same for 11 and 12. The groups here are
  // the same sets of codes that anyagElotagok turns into categories, from plastics (01 to 09, 17,
  // 19 for M01) to glass (70 to 72, 79 for U01). A code added to a group here needs its prefix
  // there too, or the choice brings no category.
  return {aram == QLatin1String("12") ? QStringLiteral("Egyes egyszer használatos műanyagtermék és hulladéka:")
                                      : QStringLiteral("Csomagolás és hulladéka:"),
          {csoport(QStringLiteral("Műanyag"),
                   kodSorok(szamok(1, 9) + QStringList{QStringLiteral("17"), QStringLiteral("19")}, leirasok)),
           csoport(QStringLiteral("Papír és karton"),
                   kodSorok(szamok(20, 22) + QStringList{QStringLiteral("29")}, leirasok)),
           csoport(QStringLiteral("Fém"),
                   kodSorok({QStringLiteral("40"), QStringLiteral("41"), QStringLiteral("49")}, leirasok)),
           csoport(QStringLiteral("Fa"),
                   kodSorok({QStringLiteral("50"), QStringLiteral("51"), QStringLiteral("59")}, leirasok)),
           csoport(QStringLiteral("Textil"),
                   kodSorok({QStringLiteral("60"), QStringLiteral("61"), QStringLiteral("69")}, leirasok)),
           csoport(QStringLiteral("Üveg"), kodSorok(szamok(70, 72) + QStringList{QStringLiteral("79")}, leirasok)),
           csoport(QStringLiteral("Társított"), kodSorok(szamok(80, 86) + szamok(90, 98), leirasok)),
           csoport(QStringLiteral("Egyéb"), kodSorok({QStringLiteral("99")}, leirasok))}};
}

TKodLista epr2(const QString& elsoResz, int ev) {
  // Brings a waste code to its product stream first, so "53" gets the same list as "13".
  const QString aram = termekaram(elsoResz);
  // Batteries are decided before the table is asked, since the table has no entry for "14". The
  // year 2025 still gets the old list and 2026 the new one, the same boundary as ev < 2026 in
  // EPRDijkategoria; the two must move together.
  if (aram == QLatin1String("14"))
    return ev <= 2025 ? regiElemLista() : ujElemLista();
  // A stream without a list of its own, an empty or unknown first segment included, gets the
  // packaging materials, so the result is not empty.
  return epr2Listak().contains(aram) ? epr2Listak().value(aram) : csomagolasAnyagLista(aram);
}

// The lists of the third segment of the product streams that have one of
// their own.
const QHash<QString, TKodLista>& epr3Listak() {
  // Keyed by product stream like the second-segment table, but with "12" and "14" present and no
  // dependence on the year. Stream 11 has no entry and gets csomagolasLista from epr3. The choice
  // made here also steers the category: eprSzabalyok leaves out or takes certain third segments,
  // for instance 60, 70, 80 and 90 of stream 12. Stream 15 mixes headings with a plain row, 99, at
  // the top level, which the lookup handles alike.
  static const QHash<QString, TKodLista> listak{
      {QStringLiteral("12"),
       {QStringLiteral("Egyes egyszer használatos műanyagtermék és hulladéka:"),
        sorok({QStringLiteral("10 - ételtároló edény üresen"), QStringLiteral("11 - ételtároló edény csomagolás"),
               QStringLiteral("21 - flexibilis anyagból készült zacskó csomagolás vagy csomagolás olyan "
                              "élelmiszerek tárolására, amelyeket a zacskóból vagy a csomagolásból készételként "
                              "történő azonnali fogyasztásra szánnak"),
               QStringLiteral("31 - legfeljebb 3L űrtartalmú italtároló csomagolás, nem kötelezően visszaváltási "
                              "díjas termék"),
               QStringLiteral("32 - legfeljebb 3L űrtartalmú italtároló csomagolás, kötelezően visszaváltási díjas "
                              "termék"),
               QStringLiteral("40 - italtartó pohár üresen, beleértve azok tetejét és fedelét is"),
               QStringLiteral("41 - italtartó pohár csomagolás, beleértve azok tetejét és fedelét is"),
               QStringLiteral("50 - könnyű műanyag hordtasak üresen"),
               QStringLiteral("51 - könnyű műanyag hordtasak csomagolás"), QStringLiteral("60 - nedves törlőkendő"),
               QStringLiteral("70 - léggömb"),
               QStringLiteral("80 - dohánytermék szűrővel, dohánytermékekkel együttesen forgalomba hozott szűrők"),
               QStringLiteral("90 - műanyagot tartalmazó halászeszköz")})}},
      {QStringLiteral("13"),
       {QStringLiteral("Elektromos, elektronikus berendezés és hulladéka:"),
        sorok({QStringLiteral("10 - új berendezés"), QStringLiteral("20 - használt berendezés"),
               QStringLiteral("99 - vegyes elektromos, elektronikus berendezés hulladéka")})}},
      {QStringLiteral("14"),
       {QStringLiteral("Elem, akkumulátor és hulladéka:"),
        sorok({QStringLiteral("10 - új termékként forgalomba hozott"),
               QStringLiteral("20 - használt termékként forgalomba hozott"), QStringLiteral("99 - hulladék")})}},
      {QStringLiteral("15"),
       {QStringLiteral("Gépjármű és hulladéka:"),
        {csoport(QStringLiteral("1980.01.01. előtt gyártott gépjármű"),
                 sorok({QStringLiteral("10 - nem díjátalány-fizetéssel"),
                        QStringLiteral("11 - tisztán belső égésű motorral hajtott, díjátalány-fizetéssel"),
                        QStringLiteral("12 - részben elektromos motorral hajtott, M1 kategóriás, tölthető "
                                       "akkumulátorral, díjátalány-fizetéssel"),
                        QStringLiteral("13 - részben elektromos motorral hajtott, M1 kategóriás, nem tölthető "
                                       "akkumulátorral, díjátalány-fizetéssel"),
                        QStringLiteral("14 - részben elektromos motorral hajtott, N1 kategóriás vagy 3 kerekű "
                                       "(kivéve tricikli), díjátalány-fizetéssel"),
                        QStringLiteral("15 - tisztán elektromos motorral hajtott, díjátalány-fizetéssel")})),
         csoport(QStringLiteral("1980.01.01. után gyártott gépjármű"),
                 sorok({QStringLiteral("20 - nem díjátalány-fizetéssel"),
                        QStringLiteral("21 - tisztán belső égésű motorral hajtott, díjátalány-fizetéssel"),
                        QStringLiteral("22 - részben elektromos motorral hajtott, M1 kategóriás, tölthető "
                                       "akkumulátorral, díjátalány-fizetéssel"),
                        QStringLiteral("23 - részben elektromos motorral hajtott, M1 kategóriás, nem tölthető "
                                       "akkumulátorral, díjátalány-fizetéssel"),
                        QStringLiteral("24 - részben elektromos motorral hajtott, N1 kategóriás vagy 3 kerekű "
                                       "(kivéve tricikli), díjátalány-fizetéssel"),
                        QStringLiteral("25 - tisztán elektromos motorral hajtott, díjátalány-fizetéssel")})),
         sor(QStringLiteral("99 - hulladékká vált gépjármű"))}}},
      {QStringLiteral("16"),
       {QStringLiteral("Gumiabroncs és hulladéka:"),
        sorok({QStringLiteral("10 - nem jármű gumiabroncs"), QStringLiteral("20 - autóbusz gumiabroncs"),
               QStringLiteral("30 - személygépkocsi gumiabroncs"), QStringLiteral("40 - tehergépkocsi gumiabroncs"),
               QStringLiteral("50 - motorkerékpár gumiabroncs"), QStringLiteral("60 - kerékpár gumiabroncs"),
               QStringLiteral("70 - légijármű gumiabroncs"), QStringLiteral("80 - más jármű gumiabroncs"),
               QStringLiteral("99 - vegyes gumiabroncs hulladék")})}},
      {QStringLiteral("17"),
       {QStringLiteral("Irodai papír és hulladéka:"),
        sorok({QStringLiteral("10 - információ hordozására alkalmas író, nyomtató vagy fénymásoló papír"),
               QStringLiteral("20 - iratok, dokumentumok, folyóiratok vagy hasonló termékek tartására, "
                              "rendezésére szolgáló, papírból készült iratrendező, dosszié, iratborító, "
                              "levélrendező és irattartó mappa"),
               QStringLiteral("99 - vegyes irodai papír hulladéka")})}},
      {QStringLiteral("18"),
       {QStringLiteral("Reklámhordozó papír és hulladéka:"),
        sorok({QStringLiteral("00 - reklámhordozó papír"), QStringLiteral("99 - reklámhordozó papír hulladéka")})}},
      {QStringLiteral("19"), sutoolaj()},
      {QStringLiteral("20"),
       {QStringLiteral("Textiltermék és hulladéka:"),
        sorok({QStringLiteral("10 - új textiltermék"), QStringLiteral("20 - használt textiltermék"),
               QStringLiteral("99 - vegyes textiltermék hulladéka")})}},
      {QStringLiteral("21"),
       {QStringLiteral("Bútor fából és hulladéka:"),
        sorok({QStringLiteral("10 - bútor fából, új"), QStringLiteral("20 - bútor fából, használt"),
               QStringLiteral("99 - fából készült bútor hulladéka")})}},
  };
  return listak;
}

// The third segment of packaging. Code 90 at the end is the one that the rule of stream 11 leaves
// out, so mixed waste gets no category whatever its material.
TKodLista csomagolasLista() {
  // Only the middle part of the captions; each row puts its own code in front and the material
  // after it, and the leading space of the material text keeps the words apart.
  const QString visszavaltasi = QStringLiteral("kötelezően visszaváltási díjas termék");
  return {QStringLiteral("Csomagolás és hulladéka:"),
          {csoport(QStringLiteral("Nem újrahasználható fogyasztói csomagolás:"),
                   sorok({QStringLiteral("10 - általános eset"),
                          QStringLiteral("11 - növényvédő szerrel közvetlenül érintkező csomagolás"),
                          QStringLiteral("12 - ") + visszavaltasi + QStringLiteral(" műanyag italcsomagolás"),
                          QStringLiteral("13 - ") + visszavaltasi + QStringLiteral(" üveg italcsomagolás"),
                          QStringLiteral("14 - ") + visszavaltasi + QStringLiteral(" fém italcsomagolás")})),
           csoport(QStringLiteral("Nem újrahasználható gyűjtő- vagy szállítási csomagolás:"),
                   sorok({QStringLiteral("20 - általános eset")})),
           csoport(QStringLiteral("Újrahasználható fogyasztói csomagolás:"),
                   sorok({QStringLiteral("40 - általános eset"),
                          QStringLiteral("41 - növényvédő szerrel közvetlenül érintkező csomagolás"),
                          QStringLiteral("42 - ") + visszavaltasi + QStringLiteral(" üveg italcsomagolás"),
                          QStringLiteral("43 - ") + visszavaltasi +
                              QStringLiteral(" üveg italcsomagolás a 450/2023. (X. 4.) korm. rendelet 41.§ (3) "
                                             "bekezdése szerint"),
                          QStringLiteral("44 - ") + visszavaltasi + QStringLiteral(" műanyag italcsomagolás"),
                          QStringLiteral("45 - ") + visszavaltasi +
                              QStringLiteral(" műanyag italcsomagolás a 450/2023. (X. 4.) korm. rendelet 41.§ (3) "
                                             "bekezdése szerint"),
                          QStringLiteral("46 - ") + visszavaltasi + QStringLiteral(" fém italcsomagolás"),
                          QStringLiteral("47 - ") + visszavaltasi +
                              QStringLiteral(" fém italcsomagolás a 450/2023. (X. 4.) korm. rendelet 41.§ (3) "
                                             "bekezdése szerint")})),
           csoport(QStringLiteral("Újrahasználható gyűjtő- vagy szállítási csomagolás:"),
                   sorok({QStringLiteral("50 - általános eset")})),
           csoport(QStringLiteral("Újrahasználható vegyes csomagolási hulladék:"),
                   sorok({QStringLiteral("90 - vegyes csomagolási hulladék")}))}};
}

TKodLista epr3(const QString& elsoResz) {
  // A waste code shares the product's list here too: "60" is looked up as "20". What the table
  // does not know becomes packaging.
  const QString aram = termekaram(elsoResz);
  return epr3Listak().contains(aram) ? epr3Listak().value(aram) : csomagolasLista();
}

// The heading shared by the fourth and fifth segments, so the two lists name the group alike.
const QString kUjrahasznalat = QStringLiteral("Újrahasználat és hulladék esetén");

// The fourth segment, one character wide. The letters A, C and D occur twice, once as a ground for
// not paying and once in the reuse and waste group, so the letter alone does not tell the meaning;
// ZaradekFelajanlas looks at the first segment as well. The flat rows come before the group, and a
// lookup goes in that order.
TKodLista epr4() {
  // Begins with " - " and ends with an open bracket: each use puts the letter in front and the
  // section with the closing bracket behind, as in "A - ... (22. § szerint)".
  const QString nemFizetett = QStringLiteral(" - a kiterjesztett gyártói felelősségi díj nem került megfizetésre (");
  return {QStringLiteral("Kötelezettségteljesítési kód:"),
          sorok({QStringLiteral("1 - kollektív teljesítés"), QStringLiteral("2 - egyéni teljesítés"),
                 QStringLiteral("A") + nemFizetett + QStringLiteral("22. § szerint)"),
                 QStringLiteral("B") + nemFizetett + QStringLiteral("22/A. § szerint)"),
                 QStringLiteral("C") + nemFizetett + QStringLiteral("22/C. § szerint)"),
                 QStringLiteral("D") + nemFizetett + QStringLiteral("22/D. § szerint)")}) +
              Sorok{csoport(
                  kUjrahasznalat,
                  sorok({QStringLiteral("A - előkezelt"), QStringLiteral("C - újrahasználatra előkészített"),
                         QStringLiteral("D - újrafeldolgozott"), QStringLiteral("E - energetikailag hasznosított"),
                         QStringLiteral("F - egyéb módon hasznosított"), QStringLiteral("G - ártalmatlanított"),
                         QStringLiteral("H - gyűjtött")}))}};
}

// The fifth and last segment, one character wide. Unlike the fourth segment, the digits and the
// letters M, U and X do not overlap, so a code here points to one row.
TKodLista epr5() {
  return {QStringLiteral("Származást jelölő kód:"),
          sorok({QStringLiteral("1 - Belföldi előállítású termék, önállóan forgalomba hozott"),
                 QStringLiteral("2 - Belföldi előállítású termék, más termék alkotórészeként, tartozékaként forgalomba "
                                "hozott"),
                 QStringLiteral("3 - Belföldi előállítású csomagolás"),
                 QStringLiteral("5 - Külföldről behozott termék, önállóan forgalomba hozott"),
                 QStringLiteral("6 - Külföldről behozott termék, más termék alkotórészeként, tartozékaként forgalomba "
                                "hozott"),
                 QStringLiteral("7 - Külföldről behozott csomagolás"), QStringLiteral("8 - Saját célú felhasználás")}) +
              Sorok{csoport(kUjrahasznalat, sorok({QStringLiteral("M - belföldön újrahasznált/kezelt"),
                                                   QStringLiteral("U - más EU-tagállamban újrahasznált/kezelt"),
                                                   QStringLiteral("X - EU-n kívül újrahasznált/kezelt")}))}};
}

// Walks the rows depth first and returns the whole caption of the first one that begins with kod.
// An empty string means that nothing was found. The caller must rule out an empty kod, because
// each caption begins with the empty string.
QString keresesSorokban(const QString& kod, const Sorok& sorok) {
  for (const TKodListaSor& s : sorok) {
    // Prefix comparison, so kod has to have the full width of its segment: "11" finds "11 -
    // csomagolás", while "1" would stop at that same row.
    const QString talalat =
        s.Csoport() ? keresesSorokban(kod, s.Sorok) : (s.Felirat.startsWith(kod) ? s.Felirat : QString());
    // An empty result from one group does not end the search; the loop goes on with the next row
    // or group.
    if (!talalat.isEmpty())
      return talalat;
  }
  return {};
}

// An EPR category rule: it applies to the codes of its product stream
// whose third segment it takes; the first prefix of the code listed gives
// the category, none when no prefix matches.
struct EPRSzabaly {
  QString aram;        // the first segment
  QStringList kizart;  // third segments (or their beginnings) the rule leaves
  QStringList csak;    // when given, the only third segments it takes
  // Tried in order, each pair being code prefixes and the category they give. The prefixes include
  // the stream, as in "1310", because they are compared with the start of the whole code.
  QList<QPair<QStringList, QString>> elotagok;
};

// The material categories of packaging and single-use plastics, by the
// second segment; "99" is other plastics only in packaging.
QList<QPair<QStringList, QString>> anyagElotagok(const QString& aram, bool egyebMuanyag) {
  // Puts the stream in front of each two-digit second segment, so "01" becomes "1101" for
  // packaging and "1201" for stream 12.
  const auto elotag = [&aram](const QStringList& masodik) {
    QStringList l;
    for (const QString& m : masodik)
      l << aram + m;
    return l;
  };
  // The same groups of codes as in csomagolasAnyagLista, with the full second segment in each
  // prefix, so a number that is not listed, such as 30, gets no category.
  QList<QPair<QStringList, QString>> l{
      {elotag(szamok(1, 9) + QStringList{QStringLiteral("17"), QStringLiteral("19")}), QStringLiteral("M01")},
      {elotag(szamok(20, 22) + QStringList{QStringLiteral("29")}), QStringLiteral("P01")},
      {elotag({QStringLiteral("40"), QStringLiteral("41"), QStringLiteral("49")}), QStringLiteral("V01")},
      {elotag({QStringLiteral("50"), QStringLiteral("51"), QStringLiteral("59")}), QStringLiteral("F01")},
      {elotag({QStringLiteral("60"), QStringLiteral("61"), QStringLiteral("69")}), QStringLiteral("C01")},
      {elotag(szamok(70, 72) + QStringList{QStringLiteral("79")}), QStringLiteral("U01")}};
  // Has to stand before the entry that follows: "1199" also begins with "119", and the first match
  // wins.
  if (egyebMuanyag)
    l.append({{aram + QStringLiteral("99")}, QStringLiteral("X01")});
  // One digit is enough for composites: "118" covers 80 to 86 and "119" covers 90 to 98.
  l.append({{aram + QLatin1Char('8'), aram + QLatin1Char('9')}, QStringLiteral("K01")});
  return l;
}

// The rules are tried from the top and the first that fits the stream and the third segment
// decides, so their order counts. Stream 12 has two: the first takes exactly 60, 70, 80 or 90 and
// gives SUP01 for any material, the second takes the rest by material. With the second on top,
// "120760" would become M01. The streams are product codes from 11 to 21; a waste code such as
// "51" fits none of them and gets no category.
const QList<EPRSzabaly>& eprSzabalyok() {
  // Shared by the streams in which third segment 99 stands for mixed waste, which gets no
  // category.
  const QStringList nincs99{QStringLiteral("99")};
  // An empty csak list means no restriction. The vehicle rule uses it to take 10, 20 and 30 only,
  // so the third segments 11 to 15 and 21 to 25, the ones marked "díjátalány-fizetéssel", give no
  // category. The battery rule leaves out by the single digit "9", which covers 99.
  static const QList<EPRSzabaly> szabalyok{
      {QStringLiteral("11"), {QStringLiteral("90")}, {}, anyagElotagok(QStringLiteral("11"), true)},
      {QStringLiteral("12"),
       {},
       {QStringLiteral("60"), QStringLiteral("70"), QStringLiteral("80"), QStringLiteral("90")},
       {{{QStringLiteral("12")}, QStringLiteral("SUP01")}}},
      {QStringLiteral("12"), {}, {}, anyagElotagok(QStringLiteral("12"), false)},
      {QStringLiteral("13"),
       nincs99,
       {},
       {{{QStringLiteral("1310")}, QStringLiteral("E01")},
        {{QStringLiteral("1320")}, QStringLiteral("E02")},
        {{QStringLiteral("1330"), QStringLiteral("1331"), QStringLiteral("1332")}, QStringLiteral("E03")},
        {{QStringLiteral("1340"), QStringLiteral("1341")}, QStringLiteral("E04")},
        {{QStringLiteral("1342")}, QStringLiteral("E05")},
        {{QStringLiteral("1350"), QStringLiteral("1351"), QStringLiteral("1360")}, QStringLiteral("E06")}}},
      {QStringLiteral("14"),
       {QStringLiteral("9")},
       {},
       {{{QStringLiteral("141"), QStringLiteral("142")}, QStringLiteral("A11")},
        {{QStringLiteral("143")}, QStringLiteral("A21")},
        {{QStringLiteral("146")}, QStringLiteral("A31")},
        {{QStringLiteral("145")}, QStringLiteral("A41")},
        {{QStringLiteral("144")}, QStringLiteral("A51")}}},
      {QStringLiteral("15"),
       {},
       {QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30")},
       {{{QStringLiteral("15")}, QStringLiteral("J01")}}},
      {QStringLiteral("16"),
       nincs99,
       {},
       {{{QStringLiteral("1610"), QStringLiteral("1620"), QStringLiteral("1630")}, QStringLiteral("G01")}}},
      {QStringLiteral("17"), nincs99, {}, {{{QStringLiteral("17")}, QStringLiteral("I01")}}},
      {QStringLiteral("18"), nincs99, {}, {{{QStringLiteral("18")}, QStringLiteral("R01")}}},
      {QStringLiteral("19"), nincs99, {}, {{{QStringLiteral("1910"), QStringLiteral("1920")}, QStringLiteral("Z01")}}},
      {QStringLiteral("20"),
       nincs99,
       {},
       {{{QStringLiteral("2011"), QStringLiteral("2021"), QStringLiteral("2031")}, QStringLiteral("T01")}}},
      {QStringLiteral("21"), nincs99, {}, {{{QStringLiteral("21")}, QStringLiteral("B01")}}}};
  return szabalyok;
}

// An empty list of prefixes gives false, so a rule with an empty kizart leaves nothing out.
bool kezdodikValamelyikkel(const QString& szoveg, const QStringList& elotagok) {
  for (const QString& e : elotagok)
    if (szoveg.startsWith(e))
      return true;
  return false;
}

// The battery categories that replace the new ones while the old rates
// are in force (before 2026).
const QHash<QString, QString>& regiElemKategoriak() {
  // Keyed by the first four characters, stream and second segment. Each old category has the same
  // rate as the new one it replaces: A01 and A11 both 160, A02 and A51 both 239, A03 and A41 both
  // 390. The replacement therefore changes the category returned, not the suggested rate; a change
  // to one of a pair ends that.
  static const QHash<QString, QString> k{{QStringLiteral("1410"), QStringLiteral("A01")},
                                         {QStringLiteral("1440"), QStringLiteral("A02")},
                                         {QStringLiteral("1450"), QStringLiteral("A03")}};
  return k;
}

int eprDijtetel(const QString& kategoria, int ev) {
  // Has a rate for each category that eprSzabalyok and regiElemKategoriak can give. A category
  // added there must be entered here too.
  static const QHash<QString, int> dijtetelek{
      {QStringLiteral("M01"), 219}, {QStringLiteral("P01"), 173}, {QStringLiteral("V01"), 186},
      {QStringLiteral("X01"), 129}, {QStringLiteral("F01"), 22},  {QStringLiteral("C01"), 148},
      {QStringLiteral("U01"), 107}, {QStringLiteral("K01"), 191}, {QStringLiteral("SUP01"), 113},
      {QStringLiteral("E01"), 116}, {QStringLiteral("E02"), 362}, {QStringLiteral("E03"), 419},
      {QStringLiteral("E04"), 124}, {QStringLiteral("E05"), 63},  {QStringLiteral("E06"), 261},
      {QStringLiteral("A11"), 160}, {QStringLiteral("A21"), 239}, {QStringLiteral("A31"), 239},
      {QStringLiteral("A51"), 239}, {QStringLiteral("A41"), 390}, {QStringLiteral("J01"), 36},
      {QStringLiteral("G01"), 137}, {QStringLiteral("I01"), 128}, {QStringLiteral("R01"), 94},
      {QStringLiteral("Z01"), 62},  {QStringLiteral("T01"), 164}, {QStringLiteral("B01"), 51},
      {QStringLiteral("A01"), 160}, {QStringLiteral("A02"), 239}, {QStringLiteral("A03"), 390}};
  // The only rate here that depends on the year: 204 up to 2025, and the table's 94 from 2026. It
  // has to be tested before the table, which knows only the later value.
  if (kategoria == QLatin1String("R01") && ev < 2026)
    return 204;
  // A category outside the table gives 0, which DijtetelFelajanlas would pass on as a real rate
  // and not as "no suggestion".
  return dijtetelek.value(kategoria);
}

// The segments are trimmed before they are joined, since a space left in one would shift the later
// ones away from the positions EPRDijkategoria reads.
QStringList vagott(const QStringList& reszek) {
  QStringList l;
  for (const QString& r : reszek)
    l << r.trimmed();
  return l;
}

// An index past the end gives an empty string, so a caller may pass fewer segments than the kind
// has. The index must not be negative.
QString resz(const QStringList& reszek, int i) { return i < reszek.size() ? reszek.at(i).trimmed() : QString(); }

}  // namespace

const QList<TTermekdijFajta>& TermekdijFajtak() {
  // Szelessegek and Elvalasztok run in parallel: the separator at an index stands before the
  // segment at the same index, so the two lists must have the same length. "T" with widths 3, 2, 2
  // and two dashes gives codes of 9 characters, "E" with 2, 2, 2, 1, 1 and no separators gives 8.
  // The order of the entries counts as well, because TermekdijFajta takes its fallback by index.
  static const QList<TTermekdijFajta> fajtak{{QLatin1Char('T'),
                                              QStringLiteral("Termék"),
                                              QStringLiteral("Termékdíj (KT) kód:"),
                                              QStringLiteral("Megnevezés:"),
                                              {3, 2, 2},
                                              {QString(), QStringLiteral("-"), QStringLiteral("-")},
                                              true,
                                              QString()},
                                             {QLatin1Char('E'),
                                              QStringLiteral("EPR díj"),
                                              QStringLiteral("EPR díj (KF) kód:"),
                                              QStringLiteral("Megnevezés:"),
                                              {2, 2, 2, 1, 1},
                                              {QString(), QString(), QString(), QString(), QString()},
                                              true,
                                              QString()},
                                             {QLatin1Char('C'),
                                              QStringLiteral("Csomagolószer"),
                                              QStringLiteral("Termékdíj (CSK) kód:"),
                                              QStringLiteral("Csomagolás neve:"),
                                              {1, 2, 2, 2},
                                              {QString(), QString(), QStringLiteral("-"), QStringLiteral("-")},
                                              true,
                                              QStringLiteral("( Kivezetésre került 2025. január 1-től! )")},
                                             {QLatin1Char('H'),
                                              QStringLiteral("Hulladék"),
                                              QStringLiteral("Termékdíj (HKT) kód:"),
                                              QStringLiteral("Megnevezés:"),
                                              {1, 3, 3},
                                              {QString(), QStringLiteral("-"), QStringLiteral("-")},
                                              false,
                                              QStringLiteral("( Kivezetésre került 2023. július 1-től! )")}};
  return fajtak;
}

const TTermekdijFajta& TermekdijFajta(const QString& tipus) {
  // Compares the whole text with the one-character sign, so a lower-case letter or a trailing
  // space does not match.
  for (const TTermekdijFajta& f : TermekdijFajtak())
    if (tipus == QString(f.Tipus))
      return f;
  // An unknown or empty kind is treated as "E", the second entry of the table; putting an entry
  // before it would change this fallback. Either way the reference points into the static table
  // and stays valid.
  return TermekdijFajtak().at(1);
}

QString KtkodOsszeallitas(const TTermekdijFajta& fajta, const QStringList& reszek) {
  // Joins by the widths list, not by the number of segments given: extra segments are ignored and
  // absent ones add only their separator. For "T", {"301", "01", "B1"} gives "301-01-B1", and
  // {"301"} alone gives "301--". Nothing is padded or cut, so the segments must come at full width
  // if KtkodReszekre is to find them again.
  QString kod;
  for (int i = 0; i < fajta.Szelessegek.size(); ++i)
    kod += fajta.Elvalasztok.at(i) + resz(reszek, i);
  return kod;
}

QStringList KtkodReszekre(const TTermekdijFajta& fajta, const QString& ktkod) {
  // The inverse of KtkodOsszeallitas. It cuts by position alone and does not look at what stands
  // in the place of a separator. "301-01-B1" is cut at 0, 4 and 7 with the widths 3, 2 and 2. The
  // result has one entry for each width even when the code is short or empty.
  QStringList reszek;
  int pozicio = 0;
  for (int i = 0; i < fajta.Szelessegek.size(); ++i) {
    // The separator is stepped over before its segment is read; with an empty separator the
    // position stays put, as between the first two segments of "C".
    pozicio += fajta.Elvalasztok.at(i).size();
    // mid() past the end of the text gives an empty string, so a short code yields empty segments
    // without a length test.
    reszek << ktkod.mid(pozicio, fajta.Szelessegek.at(i)).trimmed();
    pozicio += fajta.Szelessegek.at(i);
  }
  return reszek;
}

TKodLista TermekdijKodLista(TKodListaNev lista, const QString& eprElsoResz, int ev) {
  // Only EPR2 uses the year, and only EPR2 and EPR3 use the first EPR segment; for the other lists
  // those arguments have no effect. There is no default branch, so a new list name needs its own
  // case or ends in the empty list below.
  switch (lista) {
    case TKodListaNev::KT1:
      return kt1();
    case TKodListaNev::KT2:
      return kt2();
    case TKodListaNev::KT3:
      return kt3();
    case TKodListaNev::EPR1:
      return epr1();
    case TKodListaNev::EPR2:
      return epr2(eprElsoResz, ev);
    case TKodListaNev::EPR3:
      return epr3(eprElsoResz);
    case TKodListaNev::EPR4:
      return epr4();
    case TKodListaNev::EPR5:
      return epr5();
  }
  return {};
}

std::optional<TKodListaNev> SzegmensLista(QChar tipus, int resz) {
  // The position in each list is the segment's index, so the order has to follow the widths in
  // TermekdijFajtak: three segments for "T" and five for "E".
  static const QList<TKodListaNev> kt{TKodListaNev::KT1, TKodListaNev::KT2, TKodListaNev::KT3};
  static const QList<TKodListaNev> epr{TKodListaNev::EPR1, TKodListaNev::EPR2, TKodListaNev::EPR3, TKodListaNev::EPR4,
                                       TKodListaNev::EPR5};
  static const QList<TKodListaNev> nincs;
  // The kinds "C" and "H" end up with the empty list, so their segments have no code list at any
  // index.
  const QList<TKodListaNev>& listak = tipus == QLatin1Char('T') ? kt : tipus == QLatin1Char('E') ? epr : nincs;
  // Covers a negative index too, which at() does not allow.
  if (resz < 0 || resz >= listak.size())
    return std::nullopt;
  return listak.at(resz);
}

QString GetMenupontMegnevezes(const QString& kod, const TKodLista& lista) {
  const QString k = kod.trimmed();
  // The empty code has to be caught here: as a prefix it would match the first plain row and
  // return an unrelated caption.
  return k.isEmpty() ? QString() : keresesSorokban(k, lista.Sorok);
}

QString TermekNevFelajanlas(const QString& szoveg) {
  // Cuts a caption before its exceptions, to keep a name short. "311 - 15 mikronnál vékonyabb
  // műanyag hordtasak (kivéve a ..." keeps the part before the bracket.
  qsizetype vege = szoveg.indexOf(QStringLiteral(", kivéve"));
  // The bracketed form is looked for only when the comma form is absent. It includes the article's
  // "a", so "603 - Ipari olajok (kivéve emulziók)" is not cut and keeps its distinction from 604.
  if (vege < 0)
    vege = szoveg.indexOf(QStringLiteral(" (kivéve a"));
  return vege < 0 ? szoveg : szoveg.left(vege);
}

QString EPRNevFelajanlas(const QString& felirat) {
  const QString f = felirat.trimmed();
  // The first dash is the one after the code, so later dashes stay in the name: "19 - sütőolaj és
  // -zsír" becomes "EPR díj (sütőolaj és -zsír)". A caption without a dash, such as the bare "11"
  // of a battery row, gives an empty string.
  const qsizetype jel = f.indexOf(QLatin1Char('-'));
  return jel < 0 ? QString() : QStringLiteral("EPR díj (") + f.mid(jel + 1).trimmed() + QLatin1Char(')');
}

QString EPRDijkategoria(const QString& kod, int ev) {
  // Characters 4 and 5 are the third segment, after two segments of two characters each, so kod
  // must be joined without separators or spaces. For a code of four characters this is empty: no
  // kizart entry matches it, but a rule with a csak list does not take it either.
  const QString s3 = kod.mid(4, 2);
  for (const EPRSzabaly& sz : eprSzabalyok()) {
    // The two filters compare differently: kizart by the beginning, so "9" leaves out any third
    // segment starting with 9, and csak by the full text. Passing over a rule here is what lets
    // the second rule of stream 12 have its turn.
    if (!kod.startsWith(sz.aram) || kezdodikValamelyikkel(s3, sz.kizart) ||
        (!sz.csak.isEmpty() && !sz.csak.contains(s3)))
      continue;
    // From here the rule is chosen and no later one is tried, even if none of its prefixes fits;
    // the category then stays empty. "1399" followed by 10 ends this way.
    QString kategoria;
    for (const auto& [elotagok, k] : sz.elotagok)
      if (kezdodikValamelyikkel(kod, elotagok)) {
        kategoria = k;
        break;
      }
    // Runs after the rule has accepted the third segment, so an old battery code with a third
    // segment starting with 9 still gets no category. For "1410" followed by 10, the rule gives
    // A11 from the prefix "141"; in 2025 this turns it into A01, in 2026 A11 stays.
    if (ev < 2026 && regiElemKategoriak().contains(kod.left(4)))
      kategoria = regiElemKategoriak().value(kod.left(4));
    return kategoria;
  }
  return {};
}

std::optional<int> DijtetelFelajanlas(QChar tipus, const QStringList& reszek, int ev) {
  // For "T" the first segment alone decides and the year plays no part: "602" gives 114, while
  // "311" is not in the table and gives no suggestion.
  if (tipus == QLatin1Char('T')) {
    static const QHash<QString, int> ktDijtetelek{{QStringLiteral("602"), 114}, {QStringLiteral("603"), 114},
                                                  {QStringLiteral("604"), 114}, {QStringLiteral("301"), 1900},
                                                  {QStringLiteral("701"), 11},  {QStringLiteral("702"), 57}};
    const auto it = ktDijtetelek.find(resz(reszek, 0));
    // An absent code is told apart from a rate by the empty optional, so the caller does not get a
    // 0 that looks like a rate.
    return it == ktDijtetelek.end() ? std::nullopt : std::optional<int>(*it);
  }
  // The kinds "C" and "H" have no suggested rate.
  if (tipus != QLatin1Char('E'))
    return std::nullopt;
  // Example: {"11", "01", "10", "1", "1"} becomes "11011011"; the third segment "10" is not left
  // out, the prefix "1101" gives M01, and the rate is 219.
  const QString kategoria = EPRDijkategoria(vagott(reszek).join(QString()), ev);
  // The empty category has to be tested before eprDijtetel is asked, because that returns 0 for a
  // category it does not know.
  return kategoria.isEmpty() ? std::nullopt : std::optional<int>(eprDijtetel(kategoria, ev));
}

std::optional<QString> ZaradekFelajanlas(QChar tipus, const QStringList& reszek) {
  if (tipus == QLatin1Char('T')) {
    // Keyed by the second segment, the codes of kt2. The mark [TERMEKDIJ] is returned as it stands
    // in the text, not replaced here.
    static const QHash<QString, QString> zaradekok{
        {QStringLiteral("73"), QStringLiteral("Az egyéb kőolajtermék vevője nem termékdíj-kötelezett, a bruttó árból "
                                              "[TERMEKDIJ] termékdíj átvállalásra került!")},
        {QStringLiteral("77"), QStringLiteral("A termékdíj-kötelezettség a Ktdt. 14. § (5) bekezdés a) pontja alapján "
                                              "szerződéssel átvállalásra került!")},
        {QStringLiteral("78"), QStringLiteral("A termékdíj-kötelezettség a Ktdt. 14. § (5) bekezdés b) pontja alapján "
                                              "szerződéssel átvállalásra került!")},
        {QStringLiteral("8V"), QStringLiteral("A termékdíj visszaigénylését az eladó igénybe veszi!")}};
    // Any other second segment, an empty one included, gets the general clause, so for "T" there
    // is always a text.
    return zaradekok.value(resz(reszek, 1), QStringLiteral("A termékdíj összege a bruttó árból [TERMEKDIJ]"));
  }
  if (tipus != QLatin1Char('E'))
    return std::nullopt;
  // Keyed by the fourth segment, with the letters that epr4 gives as grounds for not paying.
  static const QHash<QString, QString> nemFizetett{{QStringLiteral("A"), QStringLiteral("22. §")},
                                                   {QStringLiteral("B"), QStringLiteral("22. §/A")},
                                                   {QStringLiteral("C"), QStringLiteral("22. §/C")},
                                                   {QStringLiteral("D"), QStringLiteral("22. §/D")}};
  const QString elso = resz(reszek, 0);
  const QString kotelezettseg = resz(reszek, 3);
  // Product codes begin with 1 or 2, from 11 to 21, and waste codes with 5 or 6, from 51 to 61.
  // The test is needed because A, C and D mean a kind of treatment for waste: "11" with "A" gives
  // the clause naming 22. §, while "51" with "A" goes on to the general one.
  if ((elso.startsWith(QLatin1Char('1')) || elso.startsWith(QLatin1Char('2'))) && nemFizetett.contains(kotelezettseg))
    return QStringLiteral("A kiterjesztett gyártói felelősségi díj nem került megfizetésre (") +
           nemFizetett.value(kotelezettseg) + QStringLiteral(" szerint)");
  // The clause for the rest of "E": the fourth segments 1 and 2, waste codes, and segments not
  // filled in yet.
  return QStringLiteral("A kiterjesztett gyártói felelősségi díj megfizetése az eladót terheli.");
}
