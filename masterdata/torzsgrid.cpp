/*
 * Turns the raw query values into what the code lists grid paints. initStyleOption lets the base
 * delegate fill the option, then replaces the text and chooses alignment, font and background from
 * other fields of the same row. Those fields are found by name through Mezok, which must follow
 * the model's column order.
 */
#include "masterdata/torzsgrid.h"

#include <QDateTime>

#include "common/megjelenites.h"
#include "common/szamok.h"
#include "masterdata/torzslistak.h"
#include "session/foablakadatok.h"

QString TorzsCellaSzoveg(const QString& mezo, const QVariant& ertek) {
  if (ertek.isNull())
    return QString();
  if (mezo == QLatin1String("ERTEK"))
    return SzamFormazas(ertek.toDouble(), 4);
  if (mezo == QLatin1String("KULCS"))
    return SzamFormazas(ertek.toDouble(), 2) + QLatin1Char('%');
  if (mezo == QLatin1String("ESEDEKESSEG"))
    return SzamFormazas(ertek.toDouble(), 0) + QStringLiteral(" nap");
  if (mezo == QLatin1String("DIJTETEL"))
    return SzamFormazas(ertek.toDouble(), 0) + QLatin1Char(' ') + Foablak().FoDevizanem;
  if (mezo == QLatin1String("DATUM"))
    return ertek.toDateTime().date().toString(QStringLiteral("yyyy.MM.dd."));
  return ertek.toString();
}

QVariant TTorzsGridMegjelenites::mezo(const QModelIndex& index, const QString& nev) const {
  const int o = Mezok.indexOf(nev);
  // A field the list lacks gives an invalid value, read as 0 or as empty text, so such a list gets
  // no bold or hidden row from it.
  return o < 0 ? QVariant() : index.sibling(index.row(), o).data();
}

void TTorzsGridMegjelenites::initStyleOption(QStyleOptionViewItem* opcio, const QModelIndex& index) const {
  // Has to come first: the base class fills text, font and alignment from the model and would
  // overwrite what is set below.
  QStyledItemDelegate::initStyleOption(opcio, index);
  if (!Lista || index.column() >= Mezok.size())
    return;
  const QString nev = Mezok[index.column()];
  opcio->text = TorzsCellaSzoveg(nev, index.data());
  if (nev == QLatin1String("ERTEK") || nev == QLatin1String("KULCS") || nev == QLatin1String("ESEDEKESSEG") ||
      nev == QLatin1String("DIJTETEL"))
    opcio->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
  const int id = mezo(index, QStringLiteral("ID")).toInt();
  // The workstation's default replaces the company's: with GepAlapID 4 only row 4 is bold, even if
  // row 2 has "T" in ALAPERTELMEZETT.
  const bool alap = GepAlapID != 0 ? id == GepAlapID
                                   : Lista->Alapertelmezett && mezo(index, QStringLiteral("ALAPERTELMEZETT")).toString() ==
                                                                   QLatin1String("T");
  opcio->font.setBold(alap);
  // The hidden colour wins over the current-row colour, so a hidden row stays recognisable when it
  // is selected. The value 0xFFFFFF turns the current-row colour off.
  if (Lista->RejtesHivatkozaskor && mezo(index, QStringLiteral("TOROLT")).toString() == QLatin1String("T"))
    opcio->backgroundBrush = WinSzin(Szinek().SzinGridTorolt);
  else if (Szinek().SzinAktualisSor != 0xFFFFFF && id == AktualisID)
    opcio->backgroundBrush = WinSzin(Szinek().SzinAktualisSor);
}
