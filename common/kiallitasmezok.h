#pragma once
// Header controls that several issuing windows add to their frame.
class QLabel;
class QLineEdit;
class QString;
class QToolButton;
class QWidget;

// The document's number, in bold.
QLabel* KiallitasSzamFelirat(QWidget* szulo, const QString& nev);
// A reference of at most 15 characters, wide enough for them.
QLineEdit* KiallitasHivatkozasMezo(QWidget* szulo, const QString& nev);
// The clear button beside the partner's name in the partner panel's form.
QToolButton* PartnerTorlesGomb(QWidget* partnerPanel, QWidget* ugyfelNev);
// The long captions of the upper and lower comments wrap, so that the
// window fits a 1024-pixel screen.
void MegjegyzesFeliratokTordelese(QWidget* ablak, const QWidget* felso, const QWidget* also);
