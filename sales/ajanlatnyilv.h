#pragma once
// "Árajánlatok áttekintése": the quote register with the status of each
// quote (in progress, accepted, rejected) by colour and command, expired
// quotes in progress coloured, and the quotes turned into seven other kinds
// of document, from the current one, from several picked, or from the whole
// list.
#include <QHash>
#include <functional>

#include "sales/szolgnyilv.h"

class TAjanlatSzuresForm;

// A kind of document made from quotes: its word, its single command, its
// right, and its issuing window over the first quote and the ids "(12,15)"
// (empty for one quote), giving the saved id or 0.
struct TAjanlatCel {
  QString Szo;          // "SZAMLA"
  QString ParancsNev;   // "AjanlatbolSzamlaAct"
  QString Felirat;      // "Árajánlatból számla készítése"
  // The company setting that shows the target's main menu ("1"); empty:
  // always shown.
  QString MenuBeallitas;
  QString MenuAlap;
  std::function<bool()> Jog;
  std::function<int(int forrasId, const QString& forrasIdLista)> Megnyitas;
};
// The seven targets in menu order.
const QList<TAjanlatCel>& AjanlatCelok();

class TAjanlatnyilvForm : public TSzolgNyilvKeret {
  Q_OBJECT
 public:
  explicit TAjanlatnyilvForm(TAjanlatSzuresForm* szuro, QWidget* parent = nullptr);

  TAjanlatSzuresForm* SzuresForm;
  // The target of the conversion from several quotes.
  QString TobbBizonylatCel;
  // The single conversions by target word.
  QHash<QString, QAction*> AtalakitasParancsok;

  // The quotes in progress of the period of "Számla szűrés dátum
  // intervallum"; nothing for one quote.
  void InduloElsoalaphelyzet();
  // The selection mode for the target, after its right.
  void ValasszonTetelt(const QString& cel);
  // The target from the quotes (the picked ones in the selection mode, else
  // the list): one currency (forints for a receipt sale), the other users'
  // right, the question on several partners, the decimals; after a save the
  // question that accepts them all.
  void TobbAjanlatbolBizonylat(const QList<int>& azonositok);

 protected:
  int Kiallitas(int bizonylatId, int forrasId) override;
  bool FejFeltetelek(QStringList& where, QStringList& leiras) const override;
  std::unique_ptr<TListanyomtKeret> ListaNyomtatoAblak() override;
  QList<TNyilvOszlop> Oszlopok() const override;
  QVariant SzamitottErtek(const QString& mezo, const QSqlRecord& sor) const override;
  QColor SorSzin(const QSqlRecord& sor) const override { return StatuszSzin(sor); }
  TSzovegMezo* VillamSzuresMezo() const override;

 private:
  void parancsok();
  void atalakitasParancsok();
  void menuk();
  void menuLathatosag(QMenu* menu);
  // The target's window over the current quote; 0 when refused or not
  // saved.
  int celMegnyitas(const TAjanlatCel& cel, const QString& forrasIdLista);
  void egyAjanlatbol(const TAjanlatCel& cel);
  QHash<QString, QMenu*> m_celMenuk;
};

// Installs the main window's "Árajánlatok" and "Lejárt árajánlatok:" and
// the product and partner registers' opener.
void AjanlatnyilvTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas);
// Opens one quote's register over the item list; its filter actions refuse
// naming the list.
void AjanlatMegtekintes(int ajanlatId);
