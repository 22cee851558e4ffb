#pragma once
// "EKAER bejelentéshez feladás készítése": the lines of delivery notes that
// carry a customs tariff number of at least four characters, valued at a
// purchase price of the chosen method, written as a spreadsheet or as the
// XML file of the road-freight declaration. The choices are kept per user
// and company.
#include <QList>

#include "common/parbeszedkeret.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class TSzallitolevelnyilvForm;

class TEkaerFeladasForm : public TParbeszedKeret {
  Q_OBJECT
 public:
  explicit TEkaerFeladasForm(QWidget* parent = nullptr);
  ~TEkaerFeladasForm() override;

  // The one note, used when the list "(12,13)" is empty.
  int ForrasID = 0;
  QString ForrasIDLista;

  QComboBox* ComboBeszarCalc;
  QComboBox* ComboFormatum;
  QLineEdit* EditUtvonal;
  QPushButton* TallozBtn;
  QPushButton* RendbenBtn;
  QPushButton* MegseBtn;

  // "Rendben" (F10): the right (asked as it runs), the checks, the choices
  // kept, the working table, the file; closes with OK when the file was
  // written.
  void RendbenActExecute();
  void TallozBtnClick();
  void ComboFormatumChange();
  bool EllenorzesOk();
  // The working table "tempekaer" of the notes' lines with their purchase
  // prices; false after the warning.
  bool GenerateQuery();
  bool XMLKeszit(const QString& fajl);
  bool XLSKeszit(const QString& fajl);

 protected:
  void ElsoMegjelenes() override;
  TIrasJog MentesJog() const override { return {{QStringLiteral("EKAER_FELADAS")}}; }
  bool eventFilter(QObject* o, QEvent* e) override;
  void done(int r) override;

 private:
  void felepites();
  bool xmlFormatum() const;
  QString kiterjesztes() const;
};

// The dialog over the notes (ids in list order; the current note when only
// one); true after OK.
bool EkaerMeghivas(TSzallitolevelnyilvForm& nyilv, const QList<int>& azonositok);
