#pragma once
// Letters to a customer about open documents: the payment demand ("F"), the
// payment reminder ("1") and the balance confirmation at a cut-off date
// ("E"). Outgoing invoices or payment requests of one partner are listed
// between an opening and a closing text taken from a template and editable
// here, with captions in one or two languages; the letter is printed or
// e-mailed as a PDF. Nothing is written to the database.
#include <QList>
#include <memory>

#include "common/parbeszedkeret.h"
#include "platform/report/riport.h"

class DatumMezo;
class QComboBox;
class QLabel;
class QMenu;
class QStandardItemModel;
class QTableView;
class QTextEdit;

// The right of a letter of the kind ("F", "1" or "E").
QString FelszolitasJog(const QString& levelTipus);

class TFelszolitasForm : public TParbeszedKeret {
  Q_OBJECT
 public:
  explicit TFelszolitasForm(QWidget* parent = nullptr);

  int BizonylatID = 0;
  int PartnerID = 0;
  QString BizonylatTipus = QStringLiteral("SZAMLA");  // or "DIJBEKERO"
  QString LevelTipus = QStringLiteral("F");           // "F", "1" or "E"
  bool Emailben = false;

  QComboBox* SablonCombo;
  DatumMezo* KeltEdit;
  QComboBox* NyelvElsoCombo;
  QComboBox* NyelvMasodCombo;
  QComboBox* KiallitoCombo;
  DatumMezo* ForduloEdit;
  QComboBox* ForduloModCombo;  // by issue date / by fulfilment date
  QTextEdit* FelsoSzoveg;
  QTextEdit* AlsoSzoveg;
  QTableView* Racs;
  QLabel* OsszesenLabel;
  QPushButton* TovabbBtn;
  QPushButton* MegseBtn;
  QPushButton* SzuresBtn;
  QPushButton* TorlesBtn;
  QMenu* SzuresMenu;

  // The "Szűrés" item chosen: 0 the selected document alone, 1 the
  // partner's overdue, 2 not yet due, 3 every open document.
  int Szures = 0;
  QList<int> Kizartak;

  QString GenerateQuery() const;
  void ListaFrissites();
  int SorDarab() const;
  void SzuresValasztas(int elem);
  void Torles();
  bool EllenorzesOk();
  // OK: the letter's right, asked as it runs, then the checks and the
  // letter; closes when it was printed or sent.
  void RendbenActExecute();
  // The letter of the listed documents.
  std::unique_ptr<Riport> Riportkeszites();

 protected:
  void ElsoMegjelenes() override;
  TIrasJog MentesJog() const override { return {{FelszolitasJog(LevelTipus)}}; }
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  bool levelKeszites();
  void felepites();
  bool szamlak() const { return BizonylatTipus == QLatin1String("SZAMLA"); }
  bool teljesitesAlapjan() const;
  bool szuresElerheto() const;
  QString szo() const;
  void feliratok();
  void sablonValasztas();
  void nyelvekBeallitasa();
  QString kiallitoBlokk() const;
  std::shared_ptr<RiportAdatok> m_sorok;
  QStandardItemModel* m_modell;
  int m_tizedes = 0;
};

// Opens the letter of the document ("SZAMLA" or "DIJBEKERO") of the partner.
void FelszolitasMeghivas(int bizonylatId, int partnerId, const QString& bizonylatTipus, const QString& levelTipus,
                         bool emailben);
// Gives the invoice register its six letter commands.
void FelszolitasTelepitese();
