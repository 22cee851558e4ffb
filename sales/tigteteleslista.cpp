#include "sales/tigteteleslista.h"

#include "sales/szolgnyilv.h"
#include "sales/tignyilv.h"
#include "sales/tigszures.h"

namespace {

TSzolgTetelFajta tigFajta(TTigszuresForm* szuro) {
  TSzolgTetelFajta f;
  TTeteleslistaBeallitas& b = f.Lista;
  b.AblakNev = QStringLiteral("TigteteleslistaForm");
  b.Cim = QStringLiteral("Teljesítési igazolás-tételek listája");
  b.TempTabla = QStringLiteral("tempteljigazolastetelek");
  b.GridKulcs = QStringLiteral("Teljesitesi igazolas-tetelek listaja");
  b.SugoLap = QStringLiteral("kimutatas_teteleslista_tig.htm");
  b.MasodikRendezoMezo = QStringLiteral("FEJID,ID");
  b.NyomtatasJog = QStringLiteral("TIG_LISTANYOMTATAS");
  b.BizonylatFelirat = QStringLiteral("Teljesítési igazolás további adatai");
  b.BizonylatGomb = QStringLiteral("Igazolás");
  b.ExportUtanElsoSor = true;
  f.Nyomtatas = {QStringLiteral("TigteteleslistanyomtForm"),
                 QStringLiteral("Teljesítési igazolás-tételek lista nyomtatása"),
                 QStringLiteral("kimutatas_teteleslista_tig_nyomtatas.htm"), QStringLiteral("Tigteteleslista_"), b.Cim};
  f.FejTabla = QStringLiteral("teljigazolas");
  f.TetelTabla = QStringLiteral("teljigazolastetel");
  f.KeltFelirat = QStringLiteral("Teljesítés");
  f.Feltetelek = [szuro](QStringList& w, QStringList& l) {
    szuro->Feltetelek(w, l);
    szuro->TetelFeltetelek(w, l, QStringLiteral("szt"));
  };
  f.BizonylatMegnyitas = EgyBizonylatNyilvantartas<TTignyilvForm, TTigszuresForm>(QStringLiteral("TIG_BELEP"), QStringLiteral("TignyilvForm"));
  return f;
}

}  // namespace

TTigteteleslistaForm::TTigteteleslistaForm(TTigszuresForm* szuro, QWidget* parent)
    : TSzolgTeteleslistaForm(tigFajta(szuro), szuro, szuro->teljesites, parent) {}

void TigteteleslistaTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas) {
  static const TSzolgNyilvMegnyito<TTigteteleslistaForm, TTigszuresForm> megnyito{
      QStringLiteral("TIG_BELEP"), QStringLiteral("TigszuresForm"), QStringLiteral("TigteteleslistaForm")};
  parancsBeallitas(QStringLiteral("Teljestsiigazolsokttelei1"), [] { megnyito.Menubol(); });
}
