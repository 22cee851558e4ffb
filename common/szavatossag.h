#pragma once
// Expiry dates. Expiry-tracked products (TERMEK.SZAVATOSSAG = 'T') carry an
// expiry date on every movement that brings them in; the quantity on hand
// per expiry date is computed on demand, by the method of the setting
// "SZAVIDO kezelése": "IDORENDI" replays every movement in date order with
// issues taking the earliest expiry first, any other value ("ALTALANOS")
// nets the quantities per date and gives the stock to the latest dates.
// Quantities compare at the company's quantity decimals.
#include <QDate>
#include <QList>
#include <QString>

class Lekerdezes;

// An active product is expiry-tracked.
bool SzavatossagosTermekVan();
// Refuses (with its warning, the line dataset positioned on the line) a
// line of an expiry-tracked product without an expiry date; for stock
// corrections ("L") only lines that add stock need one.
bool SzavatossagMegadvaEllenorzes(const QString& munkaTabla, Lekerdezes* tetelek, const QString& fejTipus);

// The batches on hand during the chronological replay, earliest expiry
// first (on one date by LOT id); undated batches before every dated one.
// An issue with a date takes from that date's batches only; one with a LOT
// id only from batches of that LOT (in any letter case).
class SzavatossagiTetelLista {
 public:
  struct Tetel {
    QDate szavatossag;
    double mennyiseg = 0;
    QString lot;
  };
  explicit SzavatossagiTetelLista(quint8 tizedes) : m_tizedes(tizedes) {}
  // One movement of the replay: the running stock after it, its quantity
  // (signed), expiry date and LOT id (empty without a LOT breakdown).
  void Mozgas(double futoKeszlet, double mennyiseg, const QDate& szavatossag, const QString& lot = QString());
  const QList<Tetel>& Tetelek() const { return m_tetelek; }
  void Torles() { m_tetelek.clear(); }

 private:
  void felvetel(const QDate& szavatossag, double mennyiseg, const QString& lot);
  void kiadas(double mennyiseg, const QDate& szavatossag, const QString& lot);
  quint8 m_tizedes;
  QList<Tetel> m_tetelek;
};

// Builds the connection's temporary table tempszavsegedidokcombo
// (SZAVATOSSAGIDO, MENNYISEG, and AKTIV in the general method): the expiry
// dates of the product in the warehouse with a positive quantity, the
// document's other lines of the working table counting as issues. When a
// date was chosen and it has less than the line quantity, asks whether to go
// on. False when the user declines, or when no date was chosen and nothing
// could be offered.
bool SzavatossagiKeszletSzamitas(const QString& mee, int termekId, int raktarId, double mennyiseg, double keszlet,
                                 const QDate& bizonylatDatum, const QDate& valasztottSzavatossag,
                                 const QString& munkaTabla, int aktualisSorId);
// The dated batches with a positive quantity into the connection's
// temporary table tempszavsegedidok; the list is cleared.
void SzavatossagiListaAtvitele(SzavatossagiTetelLista& lista);
