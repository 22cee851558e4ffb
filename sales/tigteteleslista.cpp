/*
 * Sets up the item list of completion certificates by passing texts, table names and right codes
 * to the shared item-list base. The installer ties the menu command to an opener for the filter
 * and list pair.
 */
#include "sales/tigteteleslista.h"

#include "sales/szolgnyilv.h"
#include "sales/tignyilv.h"
#include "sales/tigszures.h"

namespace {

TSzolgTetelFajta tigFajta(TTigszuresForm* szuro) {
  return SzolgTetelFajta<TTignyilvForm>(
      {.Elotag = QStringLiteral("Tig"),
       .SugoKod = QStringLiteral("tig"),
       .Cim = QStringLiteral("Teljesítési igazolás-tételek listája"),
       .NyomtatasCim = QStringLiteral("Teljesítési igazolás-tételek lista nyomtatása"),
       .TempTabla = QStringLiteral("tempteljigazolastetelek"),
       .GridKulcs = QStringLiteral("Teljesitesi igazolas-tetelek listaja"),
       .NyomtatasJog = QStringLiteral("TIG_LISTANYOMTATAS"),
       .BizonylatFelirat = QStringLiteral("Teljesítési igazolás további adatai"),
       .BizonylatGomb = QStringLiteral("Igazolás"),
       .FejTabla = QStringLiteral("teljigazolas"),
       .TetelTabla = QStringLiteral("teljigazolastetel"),
       .KeltFelirat = QStringLiteral("Teljesítés"),
       .NyilvJog = QStringLiteral("TIG_BELEP")},
      szuro);
}

}  // namespace

// The base gets the filter's own completion date range, so szuro must not be null.
TTigteteleslistaForm::TTigteteleslistaForm(TTigszuresForm* szuro, QWidget* parent)
    : TSzolgTeteleslistaForm(tigFajta(szuro), szuro, szuro->teljesites, parent) {}

void TigteteleslistaTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas) {
  // Static, because the installed command runs after this function has returned; the lambda can
  // use it without a capture.
  static const TSzolgNyilvMegnyito<TTigteteleslistaForm, TTigszuresForm> megnyito{
      QStringLiteral("TIG_BELEP"), QStringLiteral("TigszuresForm"), QStringLiteral("TigteteleslistaForm")};
  parancsBeallitas(QStringLiteral("Teljestsiigazolsokttelei1"), [] { megnyito.Menubol(); });
}
