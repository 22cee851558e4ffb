#pragma once
// Reads .xls (through freexl) and .xlsx workbooks for the imports: every
// cell with its type; numbers shown as percentages are marked so where the
// file's format says so (.xlsx; freexl does not report number formats).
#include <QString>
#include <QStringList>
#include <QVariant>
#include <map>
#include <vector>

enum class CellaTipus { Ures, Szam, Szoveg, Datum, Logikai };

struct Cella {
  CellaTipus tipus = CellaTipus::Ures;
  QVariant ertek;  // double, QString, QDateTime or bool
  bool szazalek = false;
};

class Munkafuzet {
 public:
  // By the file's content, not its extension. False and a Hungarian message
  // when the file cannot be read.
  bool Megnyitas(const QString& fajl, QString* hiba = nullptr);

  QStringList Munkalapok() const;
  bool MunkalapValasztas(int index);
  int AktivMunkalap() const { return m_active; }
  // Rows and columns of the active sheet up to its last used cell.
  int SorSzam() const;
  int OszlopSzam() const;
  // 0-based; empty outside the used range.
  Cella Ertek(int sor, int oszlop) const;

 private:
  struct Sheet {
    QString name;
    std::map<std::pair<int, int>, Cella> cells;
    int rows = 0;
    int columns = 0;
  };
  bool readXls(const QString& fajl, QString* hiba);
  bool readXlsx(const QString& fajl, QString* hiba);

  std::vector<Sheet> m_sheets;
  int m_active = 0;
};
