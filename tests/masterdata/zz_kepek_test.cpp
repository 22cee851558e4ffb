// scratch: screenshots (not committed)
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include "masterdata/partnernyilv.h"
#include "masterdata/partnerszures.h"
#include "masterdata/termeknyilv.h"
#include "masterdata/termekszures.h"
#include "tests/common/cegteszt.h"

// The fixture adds nothing to CegTeszt. Its one test fills the company with sample rows, opens the
// product and partner registers with their filter windows, and saves a picture of each through
// ment().
class KepTeszt : public CegTeszt {};

// Pending events run first, so layout and painting are done before the grab. The screen size is
// part of the name: "termeknyilv" on a 1920x1080 screen becomes termeknyilv_1920x1080.png.
static void ment(QWidget* w, const QString& nev) {
  QCoreApplication::processEvents();
  const QSize s = QGuiApplication::primaryScreen()->size();
  const QString f = QStringLiteral("/tmp/registers-shots/%1_%2x%3.png").arg(nev).arg(s.width()).arg(s.height());
  w->grab().save(f);
}

TEST_F(KepTeszt, Kepek) {
  Foablak().FelhasznaloID = 1;
  Sql(MainConnection, "insert into raktar (megnevezes, alapertelmezett) values ('Bolt', null)");
  for (int i = 0; i < 30; ++i) {
    // i % 5 is 0 for 0, 5, 10 and so on, so every fifth product has a null keszletkezeles; only
    // row 3 is marked torolt.
    Sor("termek", {{"megnevezes", QString("Termék %1 hosszabb névvel").arg(i)}, {"mee", "db"}, {"keszletkezeles", i % 5 ? "T" : QVariant()},
                   {"termekkod", QString("TK%1").arg(i)}, {"nettoar", 1000 + i}, {"bruttoar", 1270 + i}, {"garancia", "H12"}, {"minkeszlet", 5}, {"torolt", i == 3 ? "T" : QVariant()}});
    Sor("ugyfel", {{"szlanev", QString("Partner %1 Kft.").arg(i)}, {"szlavaros", "Budapest"}, {"szlairsz", "1111"}, {"adoszam", "12345678-2-41"}});
  }
  // One stock row per product, with its own id as the change, so the quantities differ from row to
  // row.
  Sql(MainConnection, "insert into biztetel (fejtipus,fejid,raktarid,termekid,termeknev,mee,mennyiseg,keszletvaltozas,datum,afakod) select 'S',1,1,id,'x','db',1,id,localtimestamp,1 from termek");
  {
    // Declared before the register, which holds its address, so it is destroyed after it.
    TTermekSzuresForm szuro;
    szuro.StatuszCombo->setCurrentIndex(0);
    szuro.megnevezes->Szoveg->setText("Termék");
    TTermeknyilvForm ablak(&szuro);
    ablak.KivalasztasID = 0;
    ablak.show();
    ment(&ablak, "termeknyilv");
    szuro.show();
    for (int i = 0; i < szuro.Lapok->count(); ++i) {
      szuro.Lapok->setCurrentIndex(i);
      ment(&szuro, QString("termekszures%1").arg(i));
    }
  }
  {
    TPartnerSzuresForm szuro;
    szuro.StatuszCombo->setCurrentIndex(0);
    TPartnernyilvForm ablak(&szuro);
    ablak.show();
    ment(&ablak, "partnernyilv");
    szuro.show();
    for (int i = 0; i < szuro.Lapok->count(); ++i) {
      szuro.Lapok->setCurrentIndex(i);
      ment(&szuro, QString("partnerszures%1").arg(i));
    }
  }
}
