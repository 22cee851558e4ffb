#pragma once
#include <QWidget>

class QTimer;

// The hidden window of the online invoice reporting, created after the main
// window. Its status timer's tag marks that a status poll is due.
class TNavUnit : public QWidget {
  Q_OBJECT
 public:
  explicit TNavUnit(QWidget* parent = nullptr);
  ~TNavUnit() override;

  QTimer* NavStatusTimer;
  int NavStatusTimerTag = 0;

  // The number after the label on the line (upper-cased, "," read as a
  // blank): the text after the label's ":" up to the next blank. Normalised,
  // a blank or "-" after a two-letter prefix goes, blanks go, an 8-character
  // number followed by "-" and 3 characters keeps its 8, and every "-" goes
  // unless the number is "-" alone. Empty when the label is not on the line.
  static QString GetAdoszamFromString(const QString& sor, const QString& cimke, bool normalizalas);
  // Finds the EU and the domestic tax number in the lines of an address
  // text, each after one of its labels in ten languages (an EU label is
  // taken out of its line before the domestic labels are tried); empty when
  // none. Kind "K" is the issuer's block, "V" the customer's.
  static void AdoszamDetektFromBox(const QString& fajta, const QString& memo, QString& euAdoszam, QString& adoszam);

  // Stops the status timer and marks a poll due when the company reports
  // online and this is neither a helpdesk machine nor a training company.
  void StatuszTimerBeallitas();
};

extern TNavUnit* NavUnit;
