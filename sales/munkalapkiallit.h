#pragma once
// "Új munkalap kiállítása" / "Munkalap módosítása": a work sheet, new,
// copied, edited or made from quotes or customer orders, on three pages:
// the device taken in with the fault, the parts and work used with the
// done and hand-over dates, and the notes. Its lines move stock.
#include <functional>

#include "sales/szolgkiallit.h"

class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QTabBar;
class QToolButton;

class TMunkalapKiallitForm : public TSzolgKiallitForm {
  Q_OBJECT
 public:
  explicit TMunkalapKiallitForm(TBizonylatKiallitTetelForm& tetelSzerkeszto, QWidget* parent = nullptr);

  QTabBar* Lapok;
  QComboBox* DBPrioritas;
  QDateEdit* DBHatarido;
  QDateEdit* DBElkeszult;
  QDateEdit* DBAtadva;
  QComboBox* MunkaLeirasEdit;
  QLineEdit* DBEszkozAzonosito;
  QComboBox* EszkozNevEdit;
  QToolButton* EszkozClearBtn;
  QPushButton* EszkozTallozBtn;
  QLineEdit* DBTartozekok;
  QComboBox* AtvetteEdit;
  QComboBox* AtadtaEdit;
  QComboBox* SzereloEdit;
  QLabel* AlsoSablonLabel;
  QComboBox* AlsoSablonCombo;
  QToolButton* AlsoSablonClearBtn;
  QPlainTextEdit* DBBelsoMegjegyzes;
  QAction* ActEszkozTalloz;

  // Shows the page (0 to 2) and the commands that belong to it.
  void LapValtas(int lap);

 protected:
  bool BizonylatAdatokBetoltese() override;
  void BetoltesUtan() override;
  void DokumentumMegjelenites() override;
  QWidget* FokuszMezo(TSzolgMezo mezo) override;
  void KeltValtozas() override;
  void TetelMeghivas(bool uj, int masolandoId) override;
  bool RaktarValasztas() override;
  bool MentesFuttatas(bool mentes, TSzolgFokusz& f) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void lapokFelepitese();
  QWidget* eszkozLap();
  QWidget* tetelLap(QWidget* tetelek);
  QWidget* megjegyzesLap();
  QComboBox* keresoMezo(const QString& nev, int hossz, const QString& oszlop);
  void listakFrissitese();
  void eszkozAzonositoKilepes();
  void eszkozTalloz();
  void eszkozTorles();
  void sablon(QComboBox* combo, const QString& tipus, const QString& mezo);
  QString m_azonositoBelepeskor;
  QList<QComboBox*> m_keresoMezok;
};

// Opens the window with its line editor for the opener's fields (a
// register's source kind "ARAJANLAT" or "MEGRENDELES" and sources
// "(12,13)"); the saved id, 0 when nothing was saved.
int MunkalapKiallitas(int bizonylatId, int forrasId, const QString& forrasTipus, const QString& forrasIdLista);

// Installs the main window's "Új munkalap kiállítása" command.
void MunkalapKiallitasTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& beallitas);
