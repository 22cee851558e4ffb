#pragma once
// The column choice of the import wizards: its items are the column letters
// (the first one blank); once a sheet is read each letter shows the heading
// of its column beside it. The current text stays the letter.
#include <QComboBox>
#include <QStringList>

class TOszlopValaszto : public QComboBox {
 public:
  explicit TOszlopValaszto(QWidget* szulo);
  // The headings of columns A, B, ... (the sheet's first row); empty clears
  // them.
  void setFejlecek(const QStringList& fejlecek);
  // The letter of the item with its column's heading.
  QString Felirat(int index) const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QStringList m_fejlecek;
};
