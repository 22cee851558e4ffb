/*
 * Shows the line items of one kind of document as a list, with what differs between the kinds held
 * in a TSzolgTetelFajta. The payment-request form builds that description and hands it to the
 * general form together with its filter and the filter's date range. The general form assembles
 * the SQL, the columns and the print window from them, and the filter is asked for its conditions
 * again whenever ListaSQL runs.
 */
#include "sales/dijbekeroteteleslista.h"

#include "masterdata/nyilvexport.h"
#include "sales/dijbekeronyilv.h"
#include "sales/dijbekeroszures.h"
#include "sales/dijbekeroteteleslistanyomt.h"
#include "sales/szolgnyilv.h"

namespace {

// Elotag is the stem of several window names: "Dijbekero" yields DijbekeroteteleslistaForm,
// DijbekeroteteleslistanyomtForm and DijbekeronyilvForm, so a change here renames all three.
TSzolgTetelFajta dijbekeroFajta(TDijbekeroSzuresForm* szuro) {
  return SzolgTetelFajta<TDijbekeronyilvForm>(
      {.Elotag = QStringLiteral("Dijbekero"),
       .SugoKod = QStringLiteral("dijbekero"),
       .Cim = QStringLiteral("Díjbekérő-tételek listája"),
       .NyomtatasCim = QStringLiteral("Díjbekérő-tételek lista nyomtatása"),
       .TempTabla = QStringLiteral("tempdijbekerotetelek"),
       .GridKulcs = QStringLiteral("Dijbekero-tetelek listaja"),
       .NyomtatasJog = QStringLiteral("DIJBEKERO_LISTANYOMTATAS"),
       .BizonylatFelirat = QStringLiteral("Díjbekérő további adatai"),
       .BizonylatGomb = QStringLiteral("Díjbekérő"),
       .FejTabla = QStringLiteral("dijbekero"),
       .TetelTabla = QStringLiteral("dijbekerotetel"),
       .KeltFelirat = QStringLiteral("Kelt"),
       .NyilvJog = QStringLiteral("DIJBEKERONYILV_BELEP")},
      szuro);
}

}  // namespace

// The base is constructed before m_fajta, so it gets its settings from the parameter, and the two
// callbacks may read m_fajta only when they are called later. m_kelt is a reference to the
// caller's range, which has to outlive this form.
TSzolgTeteleslistaForm::TSzolgTeteleslistaForm(const TSzolgTetelFajta& fajta, TSzolgSzuresKeret* szuro,
                                               const TDatumTartomany& kelt, QWidget* parent)
    : TTeteleslistaKeret(
          fajta.Lista, szuro,
          [this] {
            // An empty list has no current row to take fejid from.
            if (SorDarab() > 0)
              m_fajta.BizonylatMegnyitas(AktualisErtek(QStringLiteral("fejid")).toInt());
          },
          [this] { return std::make_unique<TSzolgTeteleslistanyomtForm>(m_fajta.Nyomtatas, this); }, parent),
      SzuresForm(szuro),
      m_fajta(fajta),
      m_kelt(kelt) {
  ParancsBekotes(ExcelAct, [this] { TeteleslistaExport(*this); });
}

void TSzolgTeteleslistaForm::InduloElsoalaphelyzet() {
  TSzuresAblakKeret::IdoszakBeallitas(m_kelt, QStringLiteral("Számla szűrés dátum intervallum"));
}

QStringList TSzolgTeteleslistaForm::ListaSQL(QStringList& leiras) {
  QStringList sql{FejTetelSQL(m_fajta.TetelTabla, m_fajta.FejTabla, QStringLiteral("d"),
                              SzuresForm->PartnercsoportKijelolve(), SzuresForm->TermekcsoportKijelolve())};
  // The conditions are appended behind the select and joined with spaces, so their texts have to
  // bring their own connecting words; the order clause goes last.
  m_fajta.Feltetelek(sql, leiras);
  return {sql.join(QLatin1Char(' ')) + ElsoSorrendSQL()};
}

QList<TNyilvOszlop> TSzolgTeteleslistaForm::Oszlopok() const {
  return QList<TNyilvOszlop>{{QStringLiteral("FEJID"), QStringLiteral("Sorszám"), 6},
                             {QStringLiteral("KELT"), m_fajta.KeltFelirat, 12, true, Qt::AlignHCenter},
                             {QStringLiteral("UGYFELNEV"), QStringLiteral("Partner neve"), 35}} +
         TermekOszlopok() + OsszegOszlopok(true) + HazaiOszlopok() +
         QList<TNyilvOszlop>{{QStringLiteral("MEGJEGYZES"), QStringLiteral("Megjegyzés (részlet)"), 50}};
}

TDijbekeroteteleslistaForm::TDijbekeroteteleslistaForm(TDijbekeroSzuresForm* szuro, QWidget* parent)
    : TSzolgTeteleslistaForm(dijbekeroFajta(szuro), szuro, szuro->kelt, parent) {}

void DijbekeroteteleslistaTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas) {
  // Static, because the installed command runs after this function has returned; for the same
  // reason the lambda can use it without a capture.
  static const TSzolgNyilvMegnyito<TDijbekeroteteleslistaForm, TDijbekeroSzuresForm> megnyito{
      QStringLiteral("DIJBEKERONYILV_BELEP"), QStringLiteral("DijbekeroSzuresForm"),
      QStringLiteral("DijbekeroteteleslistaForm")};
  parancsBeallitas(QStringLiteral("Djbekrkttelei1"), [] { megnyito.Menubol(); });
}
