#pragma once
// The frame of the main window beside its layout: the show-time screen
// checks, the rate-download schedule and the web-shop timer intervals.
#include <QDateTime>
#include <QSize>
#include <QString>
#include <functional>

// Work of other parts of the program that the main window's timers and
// buttons start; an empty one does nothing.
struct TFoablakSzolgaltatasok {
  // Downloads the central bank's rates of the current year silently.
  std::function<void()> MNBArfolyamokLetoltese;
  // Downloads the new orders of every web shop (silent flag).
  std::function<void(bool csendes)> WebshopRendelesekLetoltese;
};
TFoablakSzolgaltatasok& FoablakSzolgaltatasok();

// Screen smaller than 1024 x 600.
bool FelbontasKevesAdat(QSize kepernyo);
// Scaled fonts on a screen too small for the scaled 1024 x 600.
bool DPIFigyelmeztetesKell(QSize kepernyo, int dpi);

// The short date format of the program's locale, without blanks.
QString RovidDatumFormatum();

// Upload interval of the user value "Webáruház feltöltés CEG<id>" in ms;
// 0 = off ("Kikapcsolva", "Kézi indítással", anything unknown).
int WebaruhazFeltoltesIntervallum(const QString& ertek);

// Rate download schedule: 0 = nothing more today, 1 = retry from 11:45,
// 2 = retry from 12:00.
bool ArfolyamLetoltesEsedekes(int allapot, const QTime& ido, bool kenyszer);
int ArfolyamLetoltesUjAllapot(int allapot, const QDateTime& most, bool maiArfolyamVan);
// The whole automatic download: schedule, user value and right, the
// download through the data-module service, the new state. Errors are
// swallowed and leave the state unchanged.
void AutomatikusArfolyamLetoltes(bool kenyszer, const QDateTime& most = QDateTime::currentDateTime());
