#pragma once
// "NAV bekötés eseménynapló": one invoice's reporting state, what to do in
// it, its NAVLOG rows, and the manual steps on the reporting state machine.
#include <QDialog>
#include <functional>

class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSqlRecord;
class QTableView;
class TNyilvantartasModell;

// The invoice register's list behind the window, which "Előző" and
// "Következő" walk. The register provides it; a window without it shows
// neither button.
struct TNavNaploLista {
  // Moves the list's current row one back (false) or forward (true); false
  // at the list's beginning or end (the row stays).
  std::function<bool(bool kovetkezo)> Lepes;
  // ID and NAVSTATUS (NULL read as 0) of the list's current row.
  std::function<int()> AktualisID;
  std::function<int()> AktualisNavStatus;
  // Makes the invoice's row current again.
  std::function<void(int szamlaId)> SorraAllas;
  // Disables (false) and enables the list's controls while it is walked;
  // may stay empty.
  std::function<void(bool engedelyezve)> Engedelyezes;
};

class TNAVOnlineszamlaLogForm : public QDialog {
  Q_OBJECT
 public:
  explicit TNAVOnlineszamlaLogForm(QWidget* parent = nullptr);
  ~TNAVOnlineszamlaLogForm() override;

  int SzamlaID = 0;
  // The register's list; "Előző" and "Következő" only with it.
  const TNavNaploLista* Lista = nullptr;
  // Set by every step that changed, sent or queried the invoice's report.
  bool Valtozott = false;

  QLabel* AblakFejFelirat;
  QLabel* UgyfelnevLabel;
  QLabel* SzamlaszamLabel;
  QLabel* NavAllapotLabel;
  QPlainTextEdit* TeendoMemo;
  QTableView* NavLogGrid;
  QPlainTextEdit* MegjegyzesMemo;
  QPushButton* ElozoBtn;
  QPushButton* KovetkezoBtn;
  QPushButton* EgyebBtn;
  QLabel* EgyebBillentyu;
  QPushButton* BezarasBtn;
  QPushButton* HelpBtn;
  QMenu* EgyebMenu;
  QAction* MenuUjrakuldes;
  QAction* MenuNAVAllapotLeker;
  QAction* MenuKeziAdatszolg;
  QAction* MenuErvKelte;
  QAction* MenuErvSzamlaszam;
  QAction* MenuErvAdattartalom;
  QAction* MenuErvHash;
  QAction* MenuEszamlaAtminosites;

  void AblakUjratoltes();
  // The caption of a log word.
  static QString EsemenyFelirat(const QString& status);
  // The guidance text of a reporting state.
  static QString Teendo(int navstatus);

  void MenuUjrakuldesClick();
  void MenuKeziAdatszolgClick();
  void Adatszolgaltataservenytelenitese(const QString& ok, const QString& felirat);
  void MenuEszamlaAtminositesClick();
  void MenuNAVAllapotLekerClick();
  void Lepes(bool kovetkezo);

 protected:
  void showEvent(QShowEvent* e) override;
  void done(int r) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void felepites();
  void menuFelepites();
  void ElerhetoMenukBeallitasa();
  void GenerateQuery();
  QColor sorSzin(const QSqlRecord& sor) const;
  // The invoice's state is still the one given (re-read now); otherwise the
  // message and false.
  bool allapotValtozatlan(const QString& feltetel);
  // A send or a query: the window disabled, the progress window up.
  void kuldesKozben(const QString& szoveg, const std::function<void()>& munka);
  bool helpdeskTiltas();
  void sorValtas();

  int m_navstatus = 0;
  QString m_eszamlaFajl;
  QString m_szamlaszam;
  bool m_szamlaVan = false;
  TNyilvantartasModell* m_modell;
};

// Opens the log window of the invoice modally over the register's list
// (nullptr: no stepping); true when the invoice's report changed, so the
// caller refreshes its list and the main window's count.
bool NAVOnlineszamlaLogMegnyitas(int szamlaId, const TNavNaploLista* lista);
