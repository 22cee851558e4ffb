#pragma once
// The commands of the main window: every button of the button panel, every
// item of its pop-up menus and every counter of the information panel, with
// its caption, the rights it checks and the module switch that shows it.
// A command runs only through FoParancsFuttatas: the warehouse rule, then
// each right in order, then its work. A command whose window is not part of
// the program yet is shown disabled with the hint "Hamarosan".
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QWidget;

// The switches of the main window that show or hide commands.
enum class TModul { Mindig, Blokkos, TobbRaktar, Gyartas, Munkalap, Termekdij, Hazipenztar, KeziSzamla };

struct TFoParancs {
  QString Nev;       // objectName of the control
  QString Hely;      // "GombPanel", a menu's name, or "InfoPanel"
  QString Almenu;    // sub-menu caption inside the menu; empty = none
  QString Felirat;
  QStringList Jogok;  // checked in order; the first denial stops
  TModul Modul = TModul::Mindig;
  // Transfers need two warehouses: refused for a user with exactly one.
  bool KetRaktar = false;
  // The invoice-making right (either of two codes), in place of Jogok.
  bool SzamlaKiallitas = false;
  // Ends by running this command: enabled only while that one works.
  QString Folytatas;
};

// The complete command table, in panel and menu order.
const std::vector<TFoParancs>& FoParancsok();
const TFoParancs* FoParancsKereses(const QString& nev);

// The work of a command, installed by the part of the program that owns its
// window; a command without work is disabled ("Hamarosan").
void FoParancsMuveletBeallitas(const QString& nev, std::function<void()> muvelet);
bool FoParancsMukodik(const QString& nev);
// Runs the command: the warehouse rule, the rights, then the work. False
// when it was refused or has no work.
bool FoParancsFuttatas(const QString& nev);

// The menus of the main window and the actions of the menu commands, built
// from the table.
class TFoMenuk : public QObject {
  Q_OBJECT
 public:
  explicit TFoMenuk(QWidget* szulo);
  QMenu* Menu(const QString& nev) const;
  QAction* Akcio(const QString& nev) const;
  // Shows the commands of a module switch.
  void ModulLathatosag(TModul modul, bool lathato);
  // Enables the commands whose work has been installed since.
  void EngedelyezesFrissites();

 private:
  QMenu* almenu(QMenu* menu, const QString& felirat);
  QHash<QString, QMenu*> m_menuk;
  QHash<QString, QAction*> m_akciok;
};

// The hint of a command that has no window yet.
inline const QString HamarosanSzoveg = QStringLiteral("Hamarosan");

// Enables the control of a command with work, else disables it with the
// hint "Hamarosan".
template <typename Elem>
void ParancsEngedelyezes(Elem* elem, const QString& nev, const QString& hint = QString()) {
  const bool mukodik = FoParancsMukodik(nev);
  elem->setEnabled(mukodik);
  elem->setToolTip(mukodik ? hint : HamarosanSzoveg);
}
