#pragma once
// "Vonalkód nyomtatása": barcode labels of products on sheets of
// self-adhesive labels, each with the product code as a barcode and, as
// chosen, the price, the package-unit price, the article number, the name,
// a fixed text and the shelf location, each line in a style of its own.
#include <QDialog>
#include <memory>

#include "common/listanyomtkeret.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class TEtikettLapMezok;
class TTermeknyilvForm;
struct TVonalkodNyomtatasAdatok;

// The style of one text line of a label.
struct TEtikettStilus {
  QString BetuNev = QStringLiteral("Arial");
  int BetuMeret = 8;
  Qt::Alignment Igazitas = Qt::AlignHCenter;
  int BetuStilus = 0;  // TBetuStilusJelzo values
};

class TVonalkodNyomtForm : public QDialog {
  Q_OBJECT
 public:
  explicit TVonalkodNyomtForm(QWidget* parent = nullptr);
  ~TVonalkodNyomtForm() override;

  // Set by the opener.
  int TermekID = 0;  // 0: every row of the source
  QString ForrasTabla = QStringLiteral("#temptermekek");
  QString RendezesMezo = QStringLiteral("MEGNEVEZES");
  QString RendezesIrany = QStringLiteral("ASC");
  bool PeldanyMegadhato = true;
  bool PolchelyMegjelenitheto = false;
  QLabel* PeldanyFelirat;

  QComboBox* FormatumCombo;
  QSpinBox* VonalkodPeldany;
  QCheckBox* CBtermeknev;
  QComboBox* ComboMaxKar;
  QCheckBox* CBCikkszam;
  QCheckBox* CBAr;
  QComboBox* ArtipusCombo;
  QComboBox* ArformatumCombo;
  QCheckBox* CBKiszerelesiAr;
  QCheckBox* CBFixszoveg;
  QLineEdit* EditFixSzoveg1;
  QCheckBox* CBPolchely;
  QComboBox* TajolasCombo;
  TEtikettLapMezok* Lap;
  QSpinBox* EditAbraMagassag;
  QLabel* LabelMaradtHely;
  QPushButton* RendbenBtn;
  QPushButton* MegseBtn;

  // OK (F10): the checks, the settings kept, the labels shown; closes when
  // printed.
  void RendbenActExecute();
  // The labels of the current settings (after the checks); products whose
  // code the symbology cannot carry are left out with a warning.
  std::unique_ptr<Riport> Riportkeszites();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  struct Adatok;
  void felepites();
  void betoltes();
  void mentes();
  void engedelyezes();
  void maradtHely();
  QPushButton* stilusGomb(const QString& nev, QCheckBox* sor);
  std::unique_ptr<Adatok> d;
  TNyomtatasiGombok m_gombok;
  bool m_megnyitva = false;
};

// The name cut to the choice "max. n karakter": the first n characters,
// trimmed, and "..." when it was longer; "minden karakter" keeps it whole.
QString VonalkodNevRovidites(const QString& nev, const QString& valasztas);
// The fixed text with its macros: "#13", "<br>", "#ÚJSOR" break the line,
// "#DÁTUMÉSIDŐ" and "#DÁTUM" are the moment's date and time and date.
QString VonalkodFixSzoveg(const QString& szoveg, const QDateTime& most);
// The bar pattern ("1" bar, "0" space) of the code in the symbology
// ("CODE 128", "CODE 39", "EAN-8", "EAN-13", "UPC-A"), encoded as stored:
// no check digit is added. Empty when the code cannot be encoded: wrong
// length, wrong check digit or characters outside the symbology.
QString VonalkodMinta(const QString& formatum, const QString& kod);

// Installs the window as the label window of the document and stock labels,
// and the product register's barcode commands.
void VonalkodNyomtatasTelepitese();
void VonalkodNyomtatasBekotes(TTermeknyilvForm* nyilvantartas);
