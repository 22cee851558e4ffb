#pragma once
// "Díjbekérő-tételek listája" and its twin of the completion certificates:
// the lines of the documents the kind's filter selects, one row a line, in
// the document's currency and in the home currency, with the totals; opens
// the document's register on a line's document, the partner's and the
// product's data sheet, prints the list and saves it as a spreadsheet.
#include <functional>

#include "common/teteleslistakeret.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"

struct TDatumTartomany;
class TDijbekeroSzuresForm;
class TSzolgSzuresKeret;

// What differs between the two kinds' lists.
struct TSzolgTetelFajta {
  TTeteleslistaBeallitas Lista;
  TTeteleslistanyomtBeallitas Nyomtatas;
  QString FejTabla;
  QString TetelTabla;
  QString KeltFelirat;
  // The header and line conditions of the kind's filter on d and szt.
  std::function<void(QStringList& where, QStringList& leiras)> Feltetelek;
  // Its register on one document.
  std::function<void(int bizonylatId)> BizonylatMegnyitas;
};

class TSzolgTeteleslistaForm : public TTeteleslistaKeret {
  Q_OBJECT
 public:
  TSzolgSzuresKeret* SzuresForm;
  const QString& KeltFelirat() const { return m_fajta.KeltFelirat; }

  // The period of "Számla szűrés dátum intervallum" on the date field.
  void InduloElsoalaphelyzet();

 protected:
  TSzolgTeteleslistaForm(const TSzolgTetelFajta& fajta, TSzolgSzuresKeret* szuro, const TDatumTartomany& kelt,
                         QWidget* parent);
  QStringList ListaSQL(QStringList& leiras) override;
  QList<TNyilvOszlop> Oszlopok() const override;

 private:
  TSzolgTetelFajta m_fajta;
  const TDatumTartomany& m_kelt;
};

class TDijbekeroteteleslistaForm : public TSzolgTeteleslistaForm {
  Q_OBJECT
 public:
  // The filter dialog lives as long as the list.
  explicit TDijbekeroteteleslistaForm(TDijbekeroSzuresForm* szuro, QWidget* parent = nullptr);
};

// A kind's register on one document: the right, the refusal while the
// register is open, then the register showing only that document.
template <class Nyilv, class Szuro>
std::function<void(int)> EgyBizonylatNyilvantartas(const QString& jog, const QString& ablakNev) {
  return [jog, ablakNev](int id) {
    if (!JogosultsagEllenorzes(jog) || AblakHatterbenNyitva({ablakNev}))
      return;
    Szuro szuro;
    Nyilv ablak(&szuro);
    ablak.SzurtBizonylatID = id;
    ModalMutat(&ablak);
  };
}

// The names of a kind's item list; its window, print window, registry
// prefix, help pages and register window are named after Elotag and
// SugoKod.
struct TSzolgTetelNevek {
  QString Elotag;   // "Dijbekero"
  QString SugoKod;  // "dijbekero"
  QString Cim, NyomtatasCim, TempTabla, GridKulcs, NyomtatasJog, BizonylatFelirat, BizonylatGomb;
  QString FejTabla, TetelTabla, KeltFelirat;
  QString NyilvJog;  // of the register on a line's document
};

// A kind's item list over its filter: its lines ordered by document and
// line, the first row current after an export, the filter's header and
// line conditions.
template <class Nyilv, class Szuro>
TSzolgTetelFajta SzolgTetelFajta(const TSzolgTetelNevek& n, Szuro* szuro) {
  TSzolgTetelFajta f;
  TTeteleslistaBeallitas& b = f.Lista;
  b.AblakNev = n.Elotag + QStringLiteral("teteleslistaForm");
  b.Cim = n.Cim;
  b.TempTabla = n.TempTabla;
  b.GridKulcs = n.GridKulcs;
  b.SugoLap = QStringLiteral("kimutatas_teteleslista_") + n.SugoKod + QStringLiteral(".htm");
  b.MasodikRendezoMezo = QStringLiteral("FEJID,ID");
  b.NyomtatasJog = n.NyomtatasJog;
  b.BizonylatFelirat = n.BizonylatFelirat;
  b.BizonylatGomb = n.BizonylatGomb;
  b.ExportUtanElsoSor = true;
  b.FejIndexesOlvasas = true;
  b.ElsoSorrendbenEpitve = true;
  f.Nyomtatas = {n.Elotag + QStringLiteral("teteleslistanyomtForm"), n.NyomtatasCim,
                 QStringLiteral("kimutatas_teteleslista_") + n.SugoKod + QStringLiteral("_nyomtatas.htm"),
                 n.Elotag + QStringLiteral("teteleslista_"), n.Cim};
  f.FejTabla = n.FejTabla;
  f.TetelTabla = n.TetelTabla;
  f.KeltFelirat = n.KeltFelirat;
  f.Feltetelek = [szuro](QStringList& w, QStringList& l) {
    szuro->Feltetelek(w, l);
    szuro->TetelFeltetelek(w, l, QStringLiteral("szt"));
  };
  f.BizonylatMegnyitas = EgyBizonylatNyilvantartas<Nyilv, Szuro>(n.NyilvJog, n.Elotag + QStringLiteral("nyilvForm"));
  return f;
}

// Installs the main window's "Díjbekérők tételei".
void DijbekeroteteleslistaTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas);
