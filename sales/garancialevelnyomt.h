#pragma once
// "Garancialevél nyomtatása": the warranty letter of one invoice, delivery
// note or work sheet. Its lines are the document's lines of warranty
// products with a positive quantity, copied into a working table; the user
// sets the first day of the warranty, edits a line's period or drops lines,
// picks a comment template and prints the letter through the preview.
// Nothing is written to the document.
#include <QDate>
#include <QDialog>
#include <QVariantMap>
#include <memory>

class QComboBox;
class QDateEdit;
class QStandardItemModel;
class QTableView;
class Riport;
struct TGarancialevelAdatok;

class TGarancialevelnyomtForm : public QDialog {
  Q_OBJECT
 public:
  explicit TGarancialevelnyomtForm(const TGarancialevelAdatok& adatok, QWidget* parent = nullptr);
  ~TGarancialevelnyomtForm() override;

  QString FejTipus;  // "S" invoice, "Z" delivery note, else work sheet
  int FejID = 0;
  QDate BizonylatKelte;
  QDate BizonylatTeljesites;

  QDateEdit* GaranciaKelte;
  QComboBox* SablonValasztasCombo;
  QTableView* GridGarido;

  // The header and the lines; false (with the warning) when the document is
  // gone or has no line for a letter.
  bool Betoltes();
  // The lines reread with their validity from the first day, on the row of
  // that id.
  void SorokOlvasasa(int aktualisId = 0);
  int SorDarab() const;
  int AktualisID() const;
  QString AktualisGarancia() const;
  QVariant AktualisErtek(const QString& mezo) const;
  // The period editor on the current line.
  void ActModosit();
  // Drops the current line; never the last one.
  void ActTorles();
  // Checks the first day and prints.
  void RendbenActExecute();
  // The letter as the preview gets it.
  std::unique_ptr<Riport> Riportkeszites() const;

  // "12 hó", "30 nap", "2 év" of a stored period.
  static QString GaranciaSzoveg(const QString& garancia);
  // The last day of the warranty from the first day; invalid when the
  // number part is not a whole number.
  static QDate Ervenyesseg(const QString& garancia, const QDate& elsoNap);
  // The same as the grid and the print show it ("2025.01.30.").
  static QString ErvenyessegSzoveg(const QString& garancia, const QDate& elsoNap);

  // The column widths and the user's saved layout; the name column fitted
  // to the grid when neither is there.
  void OszlopokBeallitasa();

 protected:
  void showEvent(QShowEvent* e) override;
  void done(int r) override;

 private:
  void sablonok();
  void aktualisSorSzinezes();
  QVariantMap m_fej;
  QStandardItemModel* m_modell;
  QDate m_elozoKelt;
  bool m_betoltve = false;
  bool m_oszlopokKesz = false;  // moves and resizes are the user's: saved
};

// Installs the letter's maker for every warranty-letter caller.
void GarancialevelTelepitese();
