#pragma once
// A page of the product editor that keeps a list of lines of the product in
// a working table (components, product-fee pairings): the read-only grid,
// new, modify and delete, take-over from another product, the line that a
// check stops on, and the copy of the product's rows into the table.
#include <QWidget>
#include <functional>

class QLabel;
class QHBoxLayout;
class QMenu;
class QPushButton;
class QStandardItemModel;
class QTableView;

// The quantity total of a list's lines, kept while every line has the
// unit of the first one (compared upper-cased and trimmed).
class TMennyisegOsszeg {
 public:
  void Hozzaad(const QString& mee, double mennyiseg);
  // "<total> <unit>" with the decimals; empty without lines or one unit.
  QString Szoveg(int tizedes) const;

 private:
  QString m_mee;
  double m_osszeg = 0;
  bool m_van = false;
  bool m_egyforma = true;
};

class TTermekTetelLap : public QWidget {
  Q_OBJECT
 public:
  struct Leiras {
    QString nev;            // object name of the page
    QString tabla;          // the working table
    QString forrasTabla;    // the product's stored rows
    QString kulcs;          // their product column
    QString oszlopok;       // the other columns copied
    QString ujFelirat;      // "Új ..." button
    QString atvetelFelirat; // "Egyéb" item of the take-over
    QChar atvetelFunkcio;   // mode of the take-over chooser
    QString torlesKerdes;
    int nevOszlop = 0;      // column of the line's name
    QString cimke;          // the page caption, %1 the product's unit
  };
  TTermekTetelLap(const Leiras& leiras, QWidget* parent);
  ~TTermekTetelLap() override;

  int TermekID = 0;                  // the edited product, 0 for a new one
  std::function<void()> Modositas;   // the editor's modified flag
  std::function<void()> Megmutatas;  // makes the page the editor's current one

  QLabel* Cimke;
  QTableView* Grid;
  QLabel* OsszesenLabel;
  QPushButton* UjBtn;
  QPushButton* ModositBtn;
  QPushButton* TorlesBtn;
  QPushButton* EgyebBtn;
  QMenu* EgyebMenu;
  QAction* AtvetelAct;

  // Builds the working table from the product's rows (none for 0).
  void TablaLetrehozasa(int forrasTermekId);
  void TablaZarasa();
  bool Nyitva() const { return m_nyitva; }
  // Reloads the list, current on the line (0: keeps the row, -1: the last).
  void Megnyitas(int pozicio = 0);
  int SorDarab() const;
  // The caption for the product's unit.
  void setMee(const QString& mee);
  // The footer's text.
  QString Osszesen() const { return m_osszesen; }

  void UjExecute();
  void ModositExecute();
  void TorlesExecute();
  void AtvetelPanel();
  // Replaces the list with the source product's lines.
  bool Atvetele(int forrasTermekId);

 protected:
  // Fills the model (the first cell of a row carries the line id) and sets
  // m_osszesen.
  virtual void listaToltes(QStandardItemModel* modell) = 0;
  // The line dialog; true when it posted the line.
  virtual bool sorSzerkesztes(int tetelId) = 0;
  // The user may change the row; false after the message.
  virtual bool sorJog(int sor) const;
  // Selects the line and shows the message; a line missing from the list
  // was deleted by another user and leaves the table. Always false.
  bool hiba(int tetelId, const QString& uzenet);
  // The text of the line's cell, empty when the line is not listed.
  QString cella(int tetelId, int oszlop) const;
  int aktualisTetel() const;
  QStandardItemModel* m_modell;
  QHBoxLayout* m_gombok;
  QString m_osszesen;

 private:
  void felepites();
  void sorraAllas(int tetelId);
  void szerkesztes(int tetelId);
  Leiras m_leiras;
  bool m_nyitva = false;
};
