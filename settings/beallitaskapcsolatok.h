#pragma once
// Controls of the settings pages that open the settings of other parts:
// the web-shop lists of the order page, the e-invoice button of the
// invoicing page, and the automatic-backup folder of the handling page.
#include <QString>

class Lekerdezes;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;

// "DOWNLOAD": the shop's connection settings with the order-download
// timer paused; any other mode: its upload settings with the upload timer
// paused. The timer gets back the state it had.
void WebaruhazBeallitasMeghivasa(const QString& kulcs, const QString& mod);
// The configured shops: one item per row (name, key as hint); in download
// mode below 100 shops a separator and "Új webáruház hozzáadása".
void WebaruhazPopUpGenerate(QMenu* menu, Lekerdezes& q, bool letoltes);
// The two "Részletes beállítás" buttons of the order page over the list.
void WebaruhazGombokBekotese(QPushButton* letoltes, QPushButton* feltoltes, QMenu* menu);
// True when the shop settings windows are installed.
bool WebaruhazAblakokVannak();

// The invoicing page's "E-számla beállítások" button.
void ESzamlaGombBekotese(QPushButton* gomb);

// The automatic-backup controls: count and folder only while backups are
// on; a click or key in the read-only folder field chooses the folder.
void AutMentesBekotese(QComboBox* mod, QComboBox* fajlok, QLineEdit* hely);
void AutMentesHelyeValasztas(QLineEdit* hely);
