#pragma once
// How the code lists window paints its grid: the number formats of the
// rate, VAT, due-day and fee columns, hidden rows in the hidden colour, the
// default row in bold and the current row in the user's colour.
#include <QStringList>
#include <QStyledItemDelegate>

struct TTorzsLista;

// The shown text of a list column's value.
QString TorzsCellaSzoveg(const QString& mezo, const QVariant& ertek);

class TTorzsGridMegjelenites : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // Set by the window after each load.
  const TTorzsLista* Lista = nullptr;
  QStringList Mezok;  // field name of each model column, upper case
  int AktualisID = 0;
  // The workstation's default item of warehouses and supplier profiles.
  int GepAlapID = 0;

  // The cell as the grid paints it: text, alignment, font and background.
  void initStyleOption(QStyleOptionViewItem* opcio, const QModelIndex& index) const override;

 private:
  QVariant mezo(const QModelIndex& index, const QString& nev) const;
};
