/*
 * Turns the picture names used by the windows into icons and pixmaps. A name is looked up first
 * among the program's own pictures and then in a table that leads to an icon of the bundled theme.
 * The look-ups are static and set the theme themselves where they need it, so they work without an
 * instance; constructing one sets the theme early and registers it in the global pointer.
 */
#include "session/keptar.h"

#include <QHash>

TKepTarForm* KepTarForm = nullptr;

namespace {

// The picture names of the windows and the icons of the bundled set that
// show them (ikonok/README.md).
const QHash<QString, QString>& ikonNevek() {
  // Built on the first call and kept, so the table is converted once.
  static const QHash<QString, QString> nevek = [] {
    // Several names may lead to one icon, as "Rendben" and "Rendben20" both do to "dialog-ok".
    const std::pair<const char*, const char*> parok[] = {
        {"Ikon", "view-financial-list"},
        {"Homokora", "chronometer"},
        {"Partnerek", "system-users"},
        {"Termekek", "package"},
        {"Ertekesites", "wallet-open"},
        {"bevetelezes", "document-import"},
        {"UjBizonylat", "document-new"},
        {"Leltar", "view-task"},
        {"Allapot", "view-task"},
        {"ForgalmiKimut", "office-chart-bar"},
        {"safe", "wallet-closed"},
        {"TorzsKarb", "folder-database"},
        {"beallitasok", "configure"},
        {"Kilep", "application-exit"},
        {"Rendben", "dialog-ok"},
        {"Rendben20", "dialog-ok"},
        {"Megse", "dialog-cancel"},
        {"Megse20", "dialog-cancel"},
        {"smhelp16", "help-contents"},
        {"MainImageClose", "window-close"},
        {"BigElokep", "document-preview"},
        {"blueelokep", "document-preview"},
        {"Email", "mail-send"},
        {"BigBeallitasok", "configure"},
        {"BigSzotar", "language-chooser"},
        {"BigCegek", "view-institution"},
        {"BigBejelentkezes", "dialog-password"},
        {"SMKereses", "edit-find"},
        {"Uj", "list-add"},
        {"Modosit", "document-edit"},
        {"Torles", "edit-delete"},
        {"Jogosultsag", "object-locked"},
        {"TeljesJog", "object-unlocked"},
        {"cegmentes", "document-save"},
        {"cegtoltes", "document-revert"},
        {"Frissit", "view-refresh"},
        {"Kiegyenlit", "view-financial-account-cash"},
        {"ElsoOldal", "go-first"},
        {"ElozoOldal", "go-previous"},
        {"KovetkezoOldal", "go-next"},
        {"UtolsoOldal", "go-last"},
        {"igazithossz", "zoom-fit-height"},
        {"igazitszel", "zoom-fit-width"},
        {"nagyit", "zoom-in"},
        {"kicsinyit", "zoom-out"},
        {"pdf", "viewpdf"},
        {"Nyomtatas", "document-print"},
        {"VagolapPaste", "edit-paste"},
        {"VagolapKivag", "edit-cut"},
        {"VagolapMasolas", "edit-copy"},
        {"Atvetel", "edit-copy"},
        {"MindKijelol", "edit-select-all"},
        {"Inverz", "edit-select-invert"},
        {"ComboClear", "edit-clear"},
        {"IgazitasBalra", "format-justify-left"},
        {"IgazitasKozepre", "format-justify-center"},
        {"IgazitasJobbra", "format-justify-right"},
        {"FontFelkover", "format-text-bold"},
        {"FontDolt", "format-text-italic"},
        {"FontAlahuzott", "format-text-underline"},
        {"FontAthuzott", "format-text-strikethrough"},
        {"FontSzin", "format-text-color"},
        {"szinek", "format-text-color"},
        {"cegadatok", "view-institution"},
        {"szamlazas", "view-financial-list"},
        {"altalanos", "configure"},
        {"kezeles", "system-users"},
        {"szallitolevel", "document-new"},
        {"NavBekotes", "object-unlocked"},
        {"Szures", "view-filter"},
        {"Masolas", "edit-copy"},
        {"MenuKep", "application-menu"},
        {"Xlskep", "x-office-spreadsheet"},
        {"Naptar", "view-calendar"},
        {"ArInformacio", "dialog-information"},
        {"smnaptar", "view-calendar"},
        {"BigFeladas", "document-export"},
        {"BigSzamlaSet", "configure"},
        {"NincsKep", "image-missing"},
    };
    // Keys are stored in upper case and the look-ups convert the asked name the same way, so
    // "bevetelezes" and "Bevetelezes" find one entry. Names that differ only in case would collide
    // here, and the later one would win.
    QHash<QString, QString> h;
    for (const auto& [kep, ikon] : parok)
      h.insert(QString::fromLatin1(kep).toUpper(), QString::fromLatin1(ikon));
    return h;
  }();
  return nevek;
}

// Pictures of the program's own (ikonok/kepek), drawn at their natural size.
const QHash<QString, QString>& sajatKepek() {
  // This table is not converted as the other one is, so a new key has to be written in upper case.
  static const QHash<QString, QString> kepek = {{QStringLiteral("QVIKLOGO"), QStringLiteral(":/ikonok/kepek/qviklogo.png")}};
  return kepek;
}

}  // namespace

TKepTarForm::TKepTarForm() {
  KepTarForm = this;
  IkonkeszletBeallitas();
}

TKepTarForm::~TKepTarForm() {
  // A store constructed later keeps its place in the global pointer.
  if (KepTarForm == this)
    KepTarForm = nullptr;
}

void TKepTarForm::IkonkeszletBeallitas() {
  // The static's initialiser is what runs the setup once; later calls find it done and do not set
  // the theme again, even if something else changed it meanwhile.
  static const bool beallitva = [] {
    QIcon::setThemeSearchPaths({QStringLiteral(":/ikonok")});
    QIcon::setThemeName(QStringLiteral("breeze"));
    return true;
  }();
  // Nothing reads the variable, and this keeps the compiler from warning about it.
  Q_UNUSED(beallitva);
}

// The names come back in upper case and in hash order, not in the order of the table; a caller
// that needs a fixed order has to sort them.
QStringList TKepTarForm::KepNevek() { return ikonNevek().keys() + sajatKepek().keys(); }

QIcon TKepTarForm::Ikon(const QString& nev) {
  // The theme has to be in place before fromTheme searches it, and a window may ask for an icon
  // before any store is constructed.
  IkonkeszletBeallitas();
  const QString sajat = sajatKepek().value(nev.toUpper());
  if (!sajat.isEmpty())
    return QIcon(sajat);
  // "rendben20" becomes "RENDBEN20" and gives "dialog-ok". A name missing from both tables gives
  // an empty string here and so a null icon.
  const QString ikon = ikonNevek().value(nev.toUpper());
  return ikon.isEmpty() ? QIcon() : QIcon::fromTheme(ikon);
}

QPixmap TKepTarForm::Kep(const QString& nev) {
  const QString sajat = sajatKepek().value(nev.toUpper());
  if (!sajat.isEmpty())
    return QPixmap(sajat);
  // The size follows the name as given: "BigCegek" is asked for at 48, "Homokora" at 32. An
  // unknown name ends as a null pixmap, since its icon is null.
  const bool nagy = nev.startsWith(QLatin1String("Big"), Qt::CaseInsensitive);
  return Ikon(nev).pixmap(nagy ? 48 : 32);
}
