#pragma once
// The information file of a backup: a Windows INI file whose section and key
// names compare without letter case. Keys keep the order they were written in.
// Sections and keys are found through maps, so a file from outside with very
// many of them still loads in linear time.
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class TInformaciosFajl {
 public:
  void Ir(const QString& szekcio, const QString& kulcs, const QString& ertek);
  QString Olvas(const QString& szekcio, const QString& kulcs, const QString& alap = QString()) const;
  // The section's "key=value" lines in file order.
  QStringList SzekcioSorai(const QString& szekcio) const;
  QString Szoveg() const;
  bool Mentes(const QString& fajl) const;
  // False when the file cannot be read.
  bool Betoltes(const QString& fajl);

 private:
  struct Szekcio {
    QString nev;
    QList<QPair<QString, QString>> kulcsok;
    // A key's place in kulcsok by its case-folded name.
    QHash<QString, qsizetype> helyek;
  };
  const Szekcio* szekcio(const QString& nev) const;
  Szekcio& szekcioFelvetel(const QString& nev);
  QList<Szekcio> m_szekciok;
  // A section's place in m_szekciok by its case-folded name.
  QHash<QString, qsizetype> m_helyek;
};
