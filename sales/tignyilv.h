#pragma once
// "Teljesítési igazolások áttekintése": the completion-certificate register;
// an invoiced certificate is coloured, turned into an invoice or a payment
// request, and leads to the invoice made from it.
#include <functional>

#include "sales/szolgnyilv.h"

class TTigszuresForm;

class TTignyilvForm : public TSzolgNyilvKeret {
  Q_OBJECT
 public:
  explicit TTignyilvForm(TTigszuresForm* szuro, QWidget* parent = nullptr);

  TTigszuresForm* SzuresForm;
  QAction* TIGbolSzamlaAct;
  QAction* TIBbolDijbekeroAct;
  QAction* KapcsolodoSzamlaAct;

  // The period of "Számla szűrés dátum intervallum" on the completion
  // dates; with "Mar szamlazott teljesitesi igazolasok elrejtese" only the
  // certificates not invoiced yet. Nothing for one certificate.
  void InduloElsoalaphelyzet();

 protected:
  int Kiallitas(int bizonylatId, int forrasId) override;
  bool FejFeltetelek(QStringList& where, QStringList& leiras) const override;
  std::unique_ptr<TListanyomtKeret> ListaNyomtatoAblak() override;
  QList<TNyilvOszlop> Oszlopok() const override;
  QColor SorSzin(const QSqlRecord& sor) const override;
  TSzovegMezo* VillamSzuresMezo() const override;

 private:
  void parancsok();
  void menuk();
};

// Installs the main window's "Teljesítési igazolások" and the product and
// partner registers' opener.
void TignyilvTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas);
