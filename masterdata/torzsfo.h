#pragma once
// "Törzsadatok karbantartása": the tree of code lists, the chosen list in a
// searchable grid, and new, modify, delete and refresh of its items.
#include <QDialog>

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSqlQueryModel;
class QTableView;
class QTreeWidget;
class QTreeWidgetItem;
class TArfolyamLetoltesPanel;
class TGridKereses;
class TTorzsGridMegjelenites;
struct TTorzsLista;

class TTorzsfoForm : public QDialog {
  Q_OBJECT
 public:
  explicit TTorzsfoForm(QWidget* parent = nullptr);

  QTreeWidget* fcTreeView1;
  QLabel* FejFelirat;
  QLabel* ValasztoPanel;
  QLabel* KeresesInfoLabel;
  QLineEdit* KeresoMezo;
  QTableView* wwDBGrid1;
  QSqlQueryModel* TorzsQ;
  TGridKereses* Kereses;
  TTorzsGridMegjelenites* Megjelenites;
  TArfolyamLetoltesPanel* ArfolyamLetoltesPanel;
  QMenu* GridMenu;
  QPushButton* UjBtn;
  QPushButton* ModositBtn;
  QPushButton* TorlesBtn;
  QPushButton* FrissitBtn;
  QPushButton* BeallitBtn;
  QMenu* BeallitMenu;
  QPushButton* MegseBtn;

  // Chooses the tree node of the key; false when there is none.
  bool NodeValasztas(const QString& kulcs);
  // The list shown; nullptr while none is.
  const TTorzsLista* Lista() const { return m_lista; }
  int AktualisID() const;
  // Selects the row of the id (the first row when it is missing).
  void SorKivalasztas(int id);

  void UjActExecute();
  void ModositActExecute();
  void TorlesActExecute();
  void FrissitActExecute();
  // The product-fee list's "Beállítások" menu (Alt+B).
  void BeallitBtnClick();

 protected:
  void done(int r) override;

 private:
  void faEpites();
  void nodeValtozas(QTreeWidgetItem* node);
  void GenerateQuery();
  void oszlopokBeallitasa();
  void szerkesztes(int id);
  bool termekdijLista() const;
  bool szerkesztheto() const;
  void termekdijSzerkesztes(int id);
  void gridMenuKeszites();
  void sugo();
  bool inditas(const QString& jogUtotag);
  void fejlecKattintas(int oszlop);
  bool torlesElott(int id);
  void hivatkozottTorles(int id, int buildno);
  void torles(int id, int buildno);
  bool hivatkozott(int id) const;
  void valtozasUtan() const;
  QString aktualisErtek(const QString& mezo) const;

  const TTorzsLista* m_lista = nullptr;
  QString m_felirat;
  QString m_tipus;
  QString m_rendezoMezo;
  QString m_irany;
};

// The main window's "Törzsadatok" command.
void TorzsadatokKarbantartasa();
