#pragma once
// "Partner egyedi árai, kedvezményei": the special prices (UGYFEL_EGYEDIARAK)
// and group discounts (UGYFEL_EGYEDIKEDV) of one partner, the company-wide
// priority of the group discounts, deleting, copying another partner's and
// applying them to the partner register's filtered list.
#include "common/parbeszedkeret.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStandardItemModel;
class QTabWidget;
class QTableView;

class TPartneregyediarakForm : public TParbeszedKeret {
  Q_OBJECT
 public:
  explicit TPartneregyediarakForm(QWidget* parent = nullptr);

  int UgyfelID = 0;
  QString HivoForm;  // "PartnernyilvForm" or "PartnerszerkForm"
  // The header, as the opener shows the partner.
  QString PartnerNev;
  QString ArkategoriaNev;
  double Kedvezmeny = 0;

  QTabWidget* Lapok;
  QTableView* GridArak;
  QTableView* GridKedvezmenyek;
  QLabel* ArakCimke;
  QLineEdit* KeresoMezo;
  QComboBox* KedvPriorCombo;
  QLabel* NevLabel;
  QLabel* ArkategLabel;
  QLabel* KedvezmenyLabel;
  QPushButton* UjBtn;
  QPushButton* ModositBtn;
  QPushButton* MasolBtn;
  QPushButton* TorolBtn;
  QPushButton* FrissitBtn;
  QPushButton* ExcelBtn;
  QPushButton* EgyebBtn;
  QPushButton* BezarBtn;
  QMenu* EgyebMenu;
  QAction* AtvetelAct;
  QAction* TomegesArAct;
  QAction* TomegesKedvAct;
  QAction* ImportAct;

  void GenerateQueryArak();
  void GenerateQueryKedv();
  // Re-sorts the discount grid by the combo; a change by the user is saved
  // after a question.
  void KedvPriorComboValtozas(bool felhasznalo);
  // "Á" new / modify / copy on the shown tab: 'U', 'M', 'C'.
  void Szerkesztes(char muvelet);
  void Torles();
  void Frissites();
  void EgyebMenuMutatas();
  void PartnerAtvetel();
  // Overwrites the prices ('A') or discounts ('K') of every partner of the
  // partner register's list with this partner's.
  void TomegesAdatAtvetel(char fajta);

  // Copies the source partner's rows onto the target in one transaction;
  // with the flag and an empty list of this window only deletes.
  bool EgyediArakAtvetele(int forras, int cel, bool csakListazott);
  bool EgyediKedvAtvetele(int forras, int cel, bool csakListazott);

  int AktualisID(const QTableView* grid) const;

 protected:
  void ElsoMegjelenes() override;

 private:
  void felepites();
  void kereses(const QString& szoveg);
  bool jogok() const;
  QStandardItemModel* m_arak;
  QStandardItemModel* m_kedvezmenyek;
  bool m_kedvBetoltve = false;
};

// Opens the window for the partner (the opener's right and single-instance
// checks included).
void PartnerEgyediArakMegnyitasa(int ugyfelId, const QString& hivoForm, const QString& nev,
                                 const QString& arkategoria, double kedvezmeny);

// Replace the target partner's special prices (discounts) with the
// source's, or only delete them without the copy flag; one transaction.
bool UgyfelEgyediArakMasolasa(int forras, int cel, bool masolas);
bool UgyfelEgyediKedvMasolasa(int forras, int cel, bool masolas);

// The logged-in user's right in the company, tested without a message.
bool CsendesJog(const char* kod);

// The stored values of the priority combo's items, in order.
const QStringList& KedvezmenyPrioritasok();
