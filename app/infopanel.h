#pragma once
// "Információs pult": the dark panel of the main window that counts what
// waits for the user today. Each count is one aggregate statement on the
// company connection; a user limited to some warehouses counts only the
// documents with a line in them.
#include <QDate>
#include <QFrame>
#include <QHash>
#include <QString>
#include <QStringList>

class LinkCimke;
class QFormLayout;
class QLabel;

// The allowed-warehouse list rebuilt from its ids, safe for SQL text.
QString RaktarIdLista(const QString& raktarak);

int NyitottMegrendelesekDb(const QString& raktarak);
// Outstanding, overdue normal and correcting invoices; receipt sales,
// parked drafts, cancelling and cancelled invoices do not count.
int LejartKintlevosegekDb(const QDate& ma, const QString& raktarak);
int LejartDijbekerokDb(const QDate& ma);
int LejartArajanlatokDb(const QDate& ma);
// Unsettled incoming invoices due within three days.
int EsedekesBejovoSzamlakDb(const QDate& ma);
int AktivMunkalapokDb();
int AktivSzallitoiRendelesekDb(const QString& raktarak);
// Stock-handled active products under their minimum: the per-warehouse
// minimum of the only allowed warehouse when the multi-warehouse menus are
// on, else the global minimum over all warehouses. With raktariTermekek
// the per-warehouse count takes only products used in that warehouse.
int MinimumAlattiTermekekDb(const QString& raktarak, bool tobbRaktarMenu, bool raktariTermekek = false);
// One line per petty-cash currency whose balance is negative or above its
// positive daily maximum closing amount.
QStringList HazipenztarFigyelmeztetesek();
// Invoices whose tax-authority reporting is not finished (status 1 to 999).
int NavStatuszDb();

class TInfoPanel : public QFrame {
  Q_OBJECT
 public:
  explicit TInfoPanel(QWidget* szulo = nullptr);

  QLabel* InfoPanelCim;
  QLabel* InfoPanelImgClose;
  LinkCimke* LabelInfoPanelFrissit;
  // The counters LabelDB1InfoPanel ... LabelDB10InfoPanel by number.
  LinkCimke* Szamlalo(int sorszam) const;
  QLabel* Felirat(int sorszam) const;
  QStringList HPFigyelemMemo;

  // Shows or hides the line of a counter (by its name).
  void SorLathatosag(const QString& szamlalo, bool lathato);
  bool SorLathato(int sorszam) const;
  // Hints of the counters: "Megtekintés", or "Hamarosan" without a window.
  void EngedelyezesFrissites();
  // The stock line reads "Minimum alatti készlet:" with a per-warehouse
  // minimum, else "Globális min. készlet alatt:".
  void KeszletFelirat(bool raktariMinimum);
  bool TobbRaktarMenu = false;

  // Recounts every visible line.
  void InfoPanelFrissites();
  // Recounts the new customer orders; a failed count leaves the counter.
  void NyitottMegrendelesekFrissites();
  // Recounts the tax-authority line; without force only while it shows.
  int InfopanelNavStatusFrissites(bool kenyszer);
  void LabelDB5InfoPanelClick();
  void Kiiras(int sorszam, int db);

 Q_SIGNALS:
  void Bezaras();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  QFormLayout* m_sorok;
  QHash<int, LinkCimke*> m_szamlalok;
  QHash<int, QLabel*> m_feliratok;
  QHash<QString, int> m_sorIndex;
};
