#pragma once
// "Díjbekérők áttekintése": the payment-request register with the status
// of each request (in progress, accepted, rejected) by colour and command,
// and the requests turned into invoices, delivery notes and completion
// certificates.
#include <functional>

#include "sales/szolgnyilv.h"

class TDijbekeroSzuresForm;

class TDijbekeronyilvForm : public TSzolgNyilvKeret {
  Q_OBJECT
 public:
  explicit TDijbekeronyilvForm(TDijbekeroSzuresForm* szuro, QWidget* parent = nullptr);

  TDijbekeroSzuresForm* SzuresForm;
  QAction* DijbekerobolSzamlaAct;
  QAction* DijbekerobolSzallitolevelAct;
  QAction* DijbekerobolTeljIgazolasAct;
  QAction* FizEmlekeztetoAct;
  QAction* FelszolitasAct;
  QAction* EmailKuldFizEmlekeztetoAct;
  QAction* EmailKuldFelszolitasAct;

  // The period of "Számla szűrés dátum intervallum" on the issue dates and
  // the requests in progress only; nothing for one request.
  void InduloElsoalaphelyzet();

 protected:
  int Kiallitas(int bizonylatId, int forrasId) override;
  bool FejFeltetelek(QStringList& where, QStringList& leiras) const override;
  std::unique_ptr<TListanyomtKeret> ListaNyomtatoAblak() override;
  bool TorlesElott(int id) override;
  QList<TNyilvOszlop> Oszlopok() const override;
  QVariant SzamitottErtek(const QString& mezo, const QSqlRecord& sor) const override;
  QColor SorSzin(const QSqlRecord& sor) const override { return StatuszSzin(sor); }
  TSzovegMezo* VillamSzuresMezo() const override;

 private:
  void parancsok();
  void menuk();
  // A conversion's window, with the question to accept the request.
  void atalakitas(const std::function<int(int)>& cel);
  // The reminder ("1") or dunning letter ("F") of the current request,
  // asked first when the request does not need one.
  void felszolitasMeghivasa(const QString& levelTipus, bool email);
};

// Installs the main window's "Díjbekérők" and "Lejárt díjbekérők:" and the
// product and partner registers' opener.
void DijbekeronyilvTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas);
