#pragma once
// "Grafikonos kimutatások": the chart of one source (sales, incoming
// invoices or customer orders) by weekday, day of month, month, quarter or
// year, with up to three earlier years beside the chosen one, the chart
// filter and its one-criterion quick filter, bars, lines, areas or a pie,
// and the picture copied, saved, printed or made a PDF of. The looks are
// kept per source in the user's registry section "Grafikon".
#include <QColor>
#include <QImage>
#include <array>
#include <functional>

#include "common/parbeszedkeret.h"
#include "reports/grafikonlekerdezes.h"

class LinkCimke;
class QAction;
class QActionGroup;
class QChart;
class QChartView;
class QComboBox;
class QGraphicsItem;
class QGridLayout;
class QLabel;
class QMenu;
class QPushButton;
class TGrafikonSzuresForm;

enum class TGrafikonStilus { Oszlop, Vonal, Terulet, Kor };

class TGrafikonKimutForm : public TParbeszedKeret {
  Q_OBJECT
 public:
  // The filter lives as long as the window; its owner is the opener.
  TGrafikonKimutForm(const QString& forras, TGrafikonSzuresForm* szuro, QWidget* parent = nullptr);
  ~TGrafikonKimutForm() override;

  const QString Forras;
  TGrafikonSzuresForm* SzuresForm;

  QLabel* AblakFejFelirat;
  QLabel* szurtlistajelzo;
  LinkCimke* labelszureskikapcs;
  LinkCimke* LabelVillamszures;
  QComboBox *EvCombo, *BontasCombo, *ListaCombo, *DBVillamszures;
  QPushButton *TovabbiOpciokBtn, *KivalasztasTorlesBtn, *HelpBtn;
  QPushButton *SzuresBtn, *FrissitesBtn, *NyomtatasBtn, *ExportalasBtn, *NezetBtn, *EgyebBtn, *BezarasBtn;
  QChartView* DBChart1;

  QMenu *NezetMenu, *OsszehasonlitasMenu, *SorozatMenu, *SzinMenu, *VillamszuresMenu, *MentesMenu;
  QAction *Menu3D, *MenuErtek, *MenuSzazalek, *MenuStilusOszlop, *MenuStilusVonal, *MenuStilusTerulet, *MenuStilusKor,
      *MenuAlapertelmezett;
  // Comparison: one, two, three earlier years, off.
  std::array<QAction*, 4> MenuElozo;
  QAction *MenuJeloles, *MenuSzinValasztas, *MenuAutomatikus, *MenuEgySzin;
  QAction *MenuMasolas, *MenuKepMentes;

  // The colours and marks of the four slots, kept across style changes.
  std::array<QColor, 4> SorozatSzinek;
  std::array<bool, 4> SorozatJelolok{true, true, true, true};
  // The chosen year's series colours each point (comparison off).
  bool SzinesPontok = true;
  int KattintottSorozat = -1;
  TGrafikonAdatok Adatok;

  // The 16 colours that series colouring each point use in turn.
  static const std::array<QColor, 16>& Paletta();

  // Runs every statement of the current state and draws the chart.
  void Frissites();
  // F5: the quick filter's criterion, then Frissites.
  void FrissitesParancs();
  int ElozoEvek() const;
  TGrafikonStilus Stilus() const;
  // 0 switches the comparison off (no query), 1 to 3 earlier years.
  void Osszehasonlitas(int evek);
  void StilusValasztas(TGrafikonStilus stilus);
  void AlapertelmezettBeallitasok();
  void JeloloFajta(bool szazalek);
  // The series menu on a slot; the colour actions act on it.
  void SorozatMenuMegnyitas(int slot, const QPoint& hely);
  void SzuresParancs();
  void SzuresKikapcsolas();
  // The quick-filter kind by its registry word ("TERMEK NEVE", ...).
  void VillamszuresTipus(const QString& szo);
  QString VillamszuresSzo() const;
  // Writes the lookup's value into the filter; with frissites the chart
  // follows.
  void Villamszures(bool frissites);

  // "Eladások - " ... followed by the heading fit for a file name.
  QString GetGrafikonDocumentName() const;
  // The chart as the screen shows it, drawn on white; with feherHatter
  // its background white too.
  QImage GrafikonKep(bool feherHatter) const;
  // Writes the picture: ".svg" as a drawing, ".bmp" or anything else as a
  // bitmap (".png" compressed). Nothing is left behind on failure.
  bool KepIras(const QString& fajl) const;
  void KepMentes();
  void Masolas();
  void Nyomtatas();
  // The texts of the value marks shown, in slot order (for the tests).
  QStringList Jelolok() const;

 protected:
  void ElsoMegjelenes() override;
  void done(int r) override;
  void resizeEvent(QResizeEvent* e) override;
  // A left click on the chart that hits no series opens the view menu.
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void felepites();
  void menuk();
  void beallitasokBetoltese();
  void beallitasokMentese();
  void ujChart();
  void rajzolas();
  void jelolokElhelyezese();
  void bontasValtozas();
  void villamszuresLista();
  void villamszuresSzinkron();
  void sorozatSzin(bool egySzin);
  QString jeloloSzoveg(int slot, double ertek) const;
  void korRajzolas();
  bool m_megjelenites = false;
  bool m_sorozatKattintva = false;
  bool m_szinkron = false;
  int m_elozoEvek = 0;
  QString m_villamszuresSzo;
  QChart* m_chart = nullptr;
  QGridLayout* m_keresoPanel;
  QWidget* m_villamszuresPanel;
  QList<QGraphicsItem*> m_jelolok;
  QStringList m_jeloloSzovegek;
  std::function<void()> m_jeloloHelyek;
};

// Opens the chart of the source ("SZAMLA", "BEJOVOSZAMLA", "MEGRENDELES")
// with its filter, modally.
void GrafikonMegnyitas(const QString& forras);
// The main window's three chart commands through the shell's setter.
void GrafikonTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas);
