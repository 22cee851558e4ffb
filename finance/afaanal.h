#pragma once
// "Egyszerűsített ÁFA-analitika": the VAT payable on outgoing invoices and
// the VAT deductible from incoming ones per VAT rate for a period of
// fulfilment dates, in the home currency, with their balance; previewed or
// written into a spreadsheet.
#include <functional>
#include <memory>

#include "common/parbeszedkeret.h"
#include "common/szurescommon.h"
#include "platform/report/riport.h"

class DatumMezo;
class QCheckBox;
class QListWidget;
class QRadioButton;
class QToolButton;

class TAfaanalForm : public TParbeszedKeret {
  Q_OBJECT
 public:
  explicit TAfaanalForm(QWidget* parent = nullptr);

  DatumMezo* teljesitestol;
  DatumMezo* teljesitesig;
  QToolButton* IdoszakBtn;
  QRadioButton* RBElokep;
  QRadioButton* RBExcel;
  QCheckBox* CBDatum;
  QListWidget* DevizanemCLB;
  QListWidget* AfakulcsCLB;
  QListWidget* FizmodCLB;
  QPushButton* RendbenBtn;
  QPushButton* MegseBtn;

  // The statement of the period and the ticked entries; the description
  // lines of the selections and whether there are any.
  QString GenerateQuery();
  QStringList SzuroFeltetelek;
  bool Szurt = false;

  void RendbenBtnClick();
  // The report of the rows (tipus, afakod, hosszunev, kulcs, sumnetto,
  // sumafa, sumbrutto).
  std::unique_ptr<Riport> Riportkeszites(const std::shared_ptr<const RiportAdatok>& sorok) const;
  // Writes the sheet; false after its message.
  bool ExcelExport(const RiportAdatok& sorok, const QString& fajl) const;

 protected:
  void ElsoMegjelenes() override;
  // What its OK writes or prints needs the window's right, as it runs.
  TIrasJog MentesJog() const override { return {{QStringLiteral("AFAANAL_BELEP")}}; }

 private:
  void felepites();
  TSzuresCsopLista m_devizanemek, m_afakulcsok, m_fizmodok;
};

// "Egyszerűsített ÁFA-analitika" of the main menu.
void AfaanalTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas);
// Opens the written spreadsheet with the desktop's program; replaceable.
std::function<void(const QString&)>& AfaanalFajlMegnyitas();
