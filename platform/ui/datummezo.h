#pragma once
// The date field of every window: dates show as "2026.12.15."; typed dates
// are read in the Hungarian order with or without the closing dot, with
// dots, dashes, slashes or blanks between the parts, or as eight digits. A
// field that may be empty keeps its lowest date for "no date", shows it
// blank and opens its calendar at today. A date that cannot be read is
// refused with a message and the field keeps the focus.
#include <QDateEdit>
#include <QStyledItemDelegate>
#include <functional>

// The one form dates are shown in: "2026.12.15."; empty for no date.
QString DatumSzoveg(const QDate& datum);
// A time stamp the same way, with " 09:14" after it when it has a time of
// day; empty for none.
QString DatumIdoSzoveg(const QDateTime& ido);

// Shows the dates and time stamps of a grid in that form.
class DatumosMegjelenites : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QString displayText(const QVariant& ertek, const QLocale& terulet) const override;
};
// The date of a typed text in the forms above; null when unreadable.
QDate DatumBeolvasas(const QString& szoveg);

class DatumMezo;
// A named date field.
DatumMezo* UjDatumMezo(QWidget* szulo, const QString& nev, bool uresLehet = false);
// Runs munka (while kontextus lives) when the user leaves the date field
// made by UjDatumMezo, once its typed date is taken.
void DatumKilepesre(QDateEdit* mezo, const QObject* kontextus, std::function<void()> munka);

class DatumMezo : public QDateEdit {
  Q_OBJECT
 public:
  // The lowest date of an empty field.
  static const QDate UresDatum;

  // With uresLehet the field takes no date: its lowest date is UresDatum,
  // shown blank.
  explicit DatumMezo(QWidget* szulo = nullptr, bool uresLehet = false);

  bool Ures() const;
  void Urites();

  QValidator::State validate(QString& szoveg, int& pos) const override;
  void fixup(QString& szoveg) const override;

 signals:
  // The user left the field (not for its calendar) and the typed date is
  // taken: date() holds it. Not sent while a typed text is refused.
  void kilepes();

 protected:
  QDateTime dateTimeFromText(const QString& szoveg) const override;
  QString textFromDateTime(const QDateTime& ido) const override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  // Tab leaves the field: the date is typed whole, not by its parts.
  bool focusNextPrevChild(bool kovetkezo) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // False, with the message, when the typed text is no date of the range.
  bool szovegRendben();
  bool uresSzoveg(const QString& szoveg) const;
  bool m_uzenetFolyamatban = false;
};
