#pragma once
// The filter dialogs of the sales documents (payment requests, completion
// certificates, work sheets): the rows they share over the filter frame
// (number, partner with its search, totals, the currency list), the page of
// the document's lines, the page of the groups, and the conditions those
// rows give on the header alias and the line alias. A member lays out its
// own first page with these rows and adds its own fields.
#include <QStringList>
#include <array>

#include "common/szuresablakkeret.h"

class QCheckBox;
class QGridLayout;
class QGroupBox;

// The word with its Hungarian article: "a díjbekérő", "az árajánlat".
QString NevelosSzo(const QString& szo);

class TSzolgSzuresKeret : public TSzuresAblakKeret {
  Q_OBJECT
 public:
  ~TSzolgSzuresKeret() override;

  void SzuresTorlese() override;

  // The partner and the product picked from master data (ids above 0),
  // "törzsből:".
  void TorzsbolElotoltes(int partnerId, const QString& partnerNev, int termekId, const QString& termekNev);

  // A partner- or product-group list has a tick: the conditions need UGYFEL
  // (u) or TERMEK (t).
  bool PartnercsoportKijelolve() const;
  bool TermekcsoportKijelolve() const;

  // The line conditions, wrapped as "AND (<id> in (select <alias>.fejid from
  // <table> <alias> where ...))" with TERMEK joined for a product group;
  // true when any was added.
  bool TetelAlkerdezes(QStringList& where, QStringList& leiras, const QString& fejOszlop, const QString& tetelTabla,
                       const QString& tetelAlias) const;

  TTartomanyMezo *sorszam = nullptr, *netto = nullptr, *afa = nullptr, *brutto = nullptr;
  TSzovegMezo* ugyfelnev = nullptr;
  QPushButton *PartnerTallozBtn = nullptr, *TermekTallozBtn = nullptr;
  TSzovegMezo *termeknev = nullptr, *termekkod = nullptr, *cikkszam = nullptr, *vtsz = nullptr,
              *gyariszam = nullptr, *lotazonosito = nullptr, *Mee = nullptr, *tetelmegjegyzes = nullptr;
  TTartomanyMezo *mennyiseg = nullptr, *egysegar = nullptr, *tetelnetto = nullptr, *tetelafa = nullptr,
                 *tetelbrutto = nullptr, *kedvezmeny = nullptr;
  // The check lists' arrays (the partner and product groups 1 to 3).
  TSzuresCsopLista DevizanemLista, BizonylatcsopLista, AfakulcsLista, RaktarLista, FelhasznaloLista;
  std::array<TSzuresCsopLista, 3> PartnercsopLista, TermekcsopLista;
  QGroupBox* RaktarGB = nullptr;

 protected:
  TSzolgSzuresKeret(const QString& nev, const QString& cim, QWidget* parent);

  // Rows of the first page.
  void SorszamSor(TLapSorok& lap);
  void PartnerSor(TLapSorok& lap);
  // The three totals and the note that they are in the document's currency.
  void OsszegSorok(TLapSorok& lap);
  // A remark with the two modes, "tartalmazza:" after a reset.
  TSzovegMezo* MegjegyzesSor(TLapSorok& lap, const QString& felirat, const QString& nev);
  // A column of check lists right of the page's rows.
  QGridLayout* JobbOszlop(TLapSorok& lap);
  // The status boxes (name, caption) in their group, all ticked by a reset;
  // "&Rendben" with none ticked shows the message and keeps the dialog.
  QList<QCheckBox*> AllapotCsoport(QGridLayout* racs, int sor, const QString& cim,
                                   const QList<std::pair<const char*, const char*>>& dobozok, const QString& uzenet);

  // The page of the lines; lines of BIZTETEL (their kind letter given) add
  // the serial number, LOT and warehouse. The article number's reset mode.
  void TetelLap(const QString& felirat, const QString& bizTetelTipus, int cikkszamMod);
  // The page of the groups: the document's group list (kind letter; none
  // without its name), the partner groups, the product groups and the users.
  void CsoportLap(const QString& csoportFelirat, const QString& csoportNev, const QString& tipus);

  // Header conditions on alias a, each with the document word in its
  // description ("díjbekérő": "a díjbekérő nettó végösszeg", "árajánlat":
  // "az árajánlat nettó végösszeg").
  bool PartnerFeltetel(QStringList& where, QStringList& leiras, const QString& alias) const;
  bool OsszegFeltetelek(QStringList& where, QStringList& leiras, const QString& alias, const QString& szo) const;
  // The rich-text remark with its two-mode combo, over the table's rows.
  static bool MegjegyzesFeltetel(QStringList& where, QStringList& leiras, const TSzovegMezo& mezo,
                                 const QString& tabla, const QString& oszlop, const QString& felirat);
  // The document group, the partner groups and the users.
  bool CsoportFeltetelek(QStringList& where, QStringList& leiras, const QString& alias,
                         const QString& csoportLeiras) const;
  // The line conditions on the line alias.
  bool TetelFeltetelek(QStringList& where, QStringList& leiras, const QString& alias) const;
  // The status boxes on alias.statusz ("T" accepted, "F" rejected, empty in
  // progress): nothing with all three ticked, else the rows of an unticked
  // state left out and the line "<leiras>: folyamatban, ...".
  static bool AllapotFeltetel(QStringList& where, QStringList& leiras, const QString& alias, const QString& felirat,
                              const QCheckBox* folyamatban, const QCheckBox* elfogadva, const QCheckBox* elutasitva);

  // The first date field, focused by the user's choice.
  virtual QWidget* ElsoDatumMezo() const { return nullptr; }
  // The number field focused by the user's choice "SZAMLASZAM".
  virtual QWidget* SzamMezo() const;

  void showEvent(QShowEvent* e) override;
  bool RendbenEllenorzes() override;

 private:
  QList<QCheckBox*> m_allapotok;
  QString m_allapotUzenet;
  std::array<QGroupBox*, 3> m_partnerDobozok{}, m_termekDobozok{};
  TCheckLista* m_raktarLista = nullptr;
  QString m_tetelTipus;
};
