#pragma once
// "Szállítólevelek áttekintése": the register of the delivery notes, with
// totals when the list shares one currency; issuing, modifying and copying
// notes in their issuing window, the spreadsheet and the list print, and the
// selection mode that picks several notes for one invoice or one EKÁER
// file. Its filter dialog lives as long as the register.
#include <QList>
#include <functional>

#include "common/nyilvantartaskeret.h"

class TSzallitolevelSzuresForm;

// "Készletről": "Igen" for a note that moves stock ("T"), else "Nem".
QString KeszletrolSzoveg(const QVariant& keszletkezeles);

// The sources of a document made from several notes: "(12,13)"; empty for
// one note.
QString ForrasIDLista(const QList<int>& azonositok);

// The works over several notes; unset, the register's own (an invoice
// from the notes, the EKÁER file).
struct TSzallitolevelnyilvHivasok {
  // One invoice from the notes; true when it was saved.
  std::function<bool(const QList<int>& szallitolevelek)> SzamlaSzallitolevelekbol;
  // The EKÁER file of the notes; true when it was written.
  std::function<bool(const QList<int>& szallitolevelek)> EkaerFeladas;
};
TSzallitolevelnyilvHivasok& SzallitolevelnyilvHivasok();

class TSzallitolevelnyilvForm : public TNyilvantartasKeret {
  Q_OBJECT
 public:
  explicit TSzallitolevelnyilvForm(TSzallitolevelSzuresForm* szuro, QWidget* parent = nullptr);
  ~TSzallitolevelnyilvForm() override;

  TSzallitolevelSzuresForm* SzuresForm;

  // The totals when every listed note shares one currency (empty and 0
  // otherwise), and the decimals of the amounts.
  QString OsszesenDevizanem;
  double OsszesenNetto = 0, OsszesenAfa = 0, OsszesenBrutto = 0;
  int OsszesenTizedes = 2;
  // The purpose of the selection mode: "SZAMLA" or "EKAER".
  QString TobbBizonylatCel;

  QAction* StornoAct;
  QAction* BizNyomtatasAct;
  QAction* ListaNyomtatasAct;
  QAction* EmailKuldSzallitoAct;
  QAction* GarancialevelAct;
  QAction* KapcsolodoSzamlakAct;
  QAction* KeszletMozgasAct;
  QAction* SzallitobolSzamlaAct;
  QAction* TobbSzallitobolSzamlaAct;
  QAction* SzallitobolTeljIgazolasAct;
  QAction* EkaerSzallitobolAct;
  QAction* KotegeltNyomtatasAct;
  QAction* EkaerTablazatAct;
  QAction* UAdatlapAct;
  QAction* ErintettTermekekAct;
  QAction* BoritekAct;
  QMenu* NyomtatasPopup;
  QMenu* EkaerMenu1;
  QMenu* EkaerMenu2;

  // The period of the main window's opening on the issue dates, and with
  // "Mar szamlazott szallitolevelek elrejtese" both invoice questions "Nem".
  void InduloElsoalaphelyzet();
  // The selection mode for the purpose, after its right.
  void ValasszonTetelt(const QString& cel);
  void ExcelExport();

  // The rights on the note under the cursor: its lines' warehouses, and
  // its stored decimals (its currency's too) against the current settings.
  bool RaktarJog();
  bool TizedesekJok();

 protected:
  QStringList ListaSQL(QStringList& leiras) override;
  QList<TNyilvOszlop> Oszlopok() const override;
  QVariant SzamitottErtek(const QString& mezo, const QSqlRecord& sor) const override;
  QColor SorSzin(const QSqlRecord&) const override { return {}; }
  QHash<QString, QString> OszlopLablecek() override;
  TSzovegMezo* VillamSzuresMezo() const override;

 private:
  void parancsok();
  void menuk();
  void kivalasztas(const QList<int>& azonositok);
};

// Opens the register from the main menu: the starting preset, the filter
// first when the user asks for it.
void SzallitolevelekNyilvantartasa();

// Installs the main window's "Szállítólevelek", the product and partner
// registers' "Szállítólevelek" and the invoice register's "Kapcsolódó
// szállítólevél megtekintése".
void SzallitolevelnyilvTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas);
