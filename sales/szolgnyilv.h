#pragma once
// The registers of payment requests and completion certificates: the list
// of the filter dialog's documents, or of one document opened from its item
// list; totals when the list shares one currency; issuing, modifying,
// copying, deleting, the preview, e-mail, the spreadsheet and the list
// print, the partner's data sheet and the products of a document. A member
// adds its columns, header conditions, colours and conversions.
#include <QDialog>
#include <functional>

#include "common/nyilvantartaskeret.h"
#include "common/nyilvszures.h"
#include "masterdata/nyilvmegnyitok.h"
#include "session/adatmodul.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakablakok.h"

class TListanyomtKeret;
struct TDevizankentiOsszesen;
class TSzolgSzuresKeret;
struct TSzolgFajta;

// What tells the two registers apart.
struct TSzolgNyilvLeiras {
  const TSzolgFajta* Fajta = nullptr;
  QString TempTabla;        // "tempdijbekerok"
  QString JogElotag;        // "DIJBEKERO": "_UJ", "_MODOSIT", "_TOROL" ...
  QString Szo;              // "díjbekérő": "a díjbekérő sorszáma: "
  QString Oszlopok;         // the select list of the header d
  QString TetelListaCim;    // the item list that opens one document
  QString ListaCim;         // "Díjbekérők listája"
  QString UjFelirat;        // "Új díjbekérő"
  QString BizNyomtatasFelirat, EmailFelirat;
  QString TorlesKerdes, TorlesHiba;
  QString TermekekFelirat;  // ". sorszámú díjbekérő"
};

class TSzolgNyilvKeret : public TNyilvantartasKeret {
  Q_OBJECT
 public:
  // The frame settings the two share: sorted by date, totals under the
  // columns, the first or last row by "Számlák áttekintésénél ugrás az
  // elejére", the filter commands telling the item list that opened one
  // document.
  static TNyilvantartasBeallitas Beallitas(const QString& ablakNev, const QString& cim, const QString& tempTabla,
                                           const QString& gridKulcs, const QString& sugoLap);
  // A column of the grid.
  static TNyilvOszlop Oszlop(const char* mezo, const char* felirat, int szelesseg, bool lathato = true,
                             Qt::Alignment igazitas = {});

  ~TSzolgNyilvKeret() override;

  // > 0: only this document, and the filter commands refused; set before
  // showing.
  int SzurtBizonylatID = 0;
  // The totals when every listed document shares one currency (empty and 0
  // otherwise), and the decimals of the amounts.
  QString OsszegDevizanem;
  double OsszegNetto = 0, OsszegAfa = 0, OsszegBrutto = 0;
  int OsszegTizedes = 2;

  QAction* BizNyomtatasAct;
  QAction* ListaNyomtatasAct;
  QAction* EmailKuldAct;
  QAction* UAdatlapAct;
  QAction* ErintettTermekekAct;
  QAction* BoritekAct;
  QMenu* NyomtatasPopup;
  // The status command and its menu of a kind with a status
  // (AllapotKezeles); null otherwise.
  QAction* AllapotAct = nullptr;
  QMenu* AllapotPopup = nullptr;

  // The current document's status: "T" accepted, "F" rejected, empty in
  // progress, only while it stands as listed; the same status writes
  // nothing, a failure is told; the list is rebuilt on it.
  void StatuszAllit(const QString& statusz);

  // The list print's totals over the list table.
  TDevizankentiOsszesen Osszesen() const;

  // Asks, then deletes the current document with its lines and address row
  // in one transaction, only while it stands as listed; the list is rebuilt
  // after "Igen".
  void Torles();
  void ExcelExport();

 protected:
  TSzolgNyilvKeret(const TNyilvantartasBeallitas& beallitas, const TSzolgNyilvLeiras& leiras,
                   TSzolgSzuresKeret* szuro, QWidget* parent);

  // The issuing window of the kind: the saved id, 0 when nothing was saved.
  virtual int Kiallitas(int bizonylatId, int forrasId) = 0;
  // The member's header conditions on d.
  virtual bool FejFeltetelek(QStringList& where, QStringList& leiras) const = 0;
  virtual std::unique_ptr<TListanyomtKeret> ListaNyomtatoAblak() = 0;
  // Before the delete: false keeps the document.
  virtual bool TorlesElott(int) { return true; }
  // The user may handle the current document's warehouses (a kind with
  // stock lines).
  virtual bool RaktarJog() { return true; }

  // "Állapot" (Alt+T) with its menu, a button of the picture at that place
  // of the panel: the right
  // <prefix>_STATUSZ and the own-document edit right; the failure message
  // of StatuszAllit.
  void AllapotKezeles(const QString& hibaUzenet, const QString& kep, int gombHely);
  // Accepted, rejected, and in progress past ESEDEKESSEG.
  QColor StatuszSzin(const QSqlRecord& sor) const;
  // The user holds <prefix>_STATUSZ (asked silently).
  bool StatuszJog() const;
  // A conversion of the document id: when the target saved, the list is
  // rebuilt on it and, unless already accepted, the question sets it
  // accepted.
  void AtalakitasUtan(int id, const std::function<int()>& cel, const QString& kerdes);

  // An amount column in the decimals of the totals.
  TNyilvOszlop OsszegOszlop(const char* mezo, const char* felirat, int szelesseg) const;
  // A conversion of the current document: its own-document right and its
  // decimals, then the work.
  void AtalakitasParancs(QAction* parancs, const std::function<bool()>& jog, std::function<void()> munka);

  QStringList ListaSQL(QStringList& leiras) override;
  QHash<QString, QString> OszlopLablecek() override;
  void showEvent(QShowEvent* e) override;

  TSzolgNyilvLeiras Leiras;

  // The current document's stored decimals suit its currency's settings.
  bool tizedesekJok();

 private:
  void parancsok();
  TSzolgSzuresKeret* m_szuro;
  QString m_statuszHiba;
};

// "Elfogadva", "Elutasítva" or "Folyamatban" for the stored status.
QString SzolgStatuszNev(const QVariant& statusz);

// The main menu's opening asks the filter first when the user's
// "Kimutatások előtt mindig legyen szűrés" says so.
bool SzuresElobbKell();

// The openers of a register: the right, the refusal while its filter
// dialog or the register is open, the filter dialog reset, the register
// over it, both freed after.
template <class Nyilv, class Szuro>
struct TSzolgNyilvMegnyito {
  QString Jog, SzuroNev, AblakNev;

  // False from the preparation ends before the register shows.
  void operator()(const std::function<bool(Nyilv&, Szuro&)>& elokeszites) const {
    if (!JogosultsagEllenorzes(Jog) || AblakHatterbenNyitva({SzuroNev, AblakNev}))
      return;
    SzurtNyilvMegnyitas<Nyilv, Szuro>(elokeszites);
  }
  // The start preset; the register only after the filter's OK when the
  // filter comes first.
  void Menubol() const { (*this)(MenubolElokeszites<Nyilv, Szuro>); }
  // The product and partner registers' opener: their row picked "törzsből:".
  void TorzsMegnyitoTelepitese() const {
    const TSzolgNyilvMegnyito megnyito = *this;
    NyilvMegnyitok()[AblakNev] = [megnyito](const TNyilvMegnyitas& m) {
      megnyito([&m](Nyilv&, Szuro& szuro) {
        szuro.TorzsbolElotoltes(m.PartnerID, m.PartnerNev, m.TermekID, m.TermekNev);
        return true;
      });
      return false;
    };
  }
};
