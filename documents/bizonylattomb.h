#pragma once
// "Számlatömbök kezelése" / "Szállítólevéltömbök kezelése": the number pads
// of one document kind, with new, modify, delete and refresh.
#include <QDialog>

class QLabel;
class QMenu;
class QPushButton;
class QSqlQueryModel;
class QTableView;

class TBizonylattombForm : public QDialog {
  Q_OBJECT
 public:
  explicit TBizonylattombForm(QWidget* parent = nullptr);

  QString TombTipus = QStringLiteral("S");

  QLabel* FejFelirat;
  QTableView* BizonylattombGrid;
  QSqlQueryModel* BizonylattombQ;
  QPushButton* UjBtn;
  QPushButton* ModositBtn;
  QPushButton* TorlesBtn;
  QPushButton* FrissitBtn;
  QPushButton* BezarasBtn;
  QMenu* PopupMenu;

  int AktualisID() const;
  // Selects the pad of the id (the first when it is missing).
  void SorKivalasztas(int id);

  void UjActionExecute();
  void ModositActExecute();
  void ToroltActExecute();
  void FrissitActExecute();

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void done(int r) override;

 private:
  void GenerateQuery();
  void SzerkMeghivas(int id);
  void Frissites(int id);
  void oszlopSzelessegek();
  void sorra(int sor);
  QString aktualisErtek(const QString& mezo) const;

  bool m_megnyitva = false;
  bool m_betoltes = false;  // the layout is being restored, not changed by the user
};

// Shows the pad list of the kind ("S" or "Z") modally.
void BizonylattombKezeles(const QString& tipus);
