#pragma once
// The right codes: every code the rights editor shows, with the tab, the
// group and the caption of its check box. A ticked box means "allowed"; a
// denied code is a JOGOSULTSAGOK row of the company and user.
#include <QString>
#include <QStringList>
#include <QVector>

struct TJogKod {
  QString Lap;      // tab caption; empty = beside the company combo
  QString Csoport;  // group box caption
  QString Sor;      // row label in a grid group; empty in a list group
  QString Kod;
  QString Felirat;  // caption of the check box; in a grid group the column heading
};

// Every right code in the order of the window's components.
const QVector<TJogKod>& JogKodok();
// The tab captions in order.
const QStringList& JogLapok();

// Prefix of the allow-list rows: "ROGZITESMEHET_RAKTARID|" + warehouse id.
inline const QString RaktarJogElotag = QStringLiteral("ROGZITESMEHET_RAKTARID|");
// The company-independent right (company id 0) to change one's own password.
inline const QString JelszoModositasJog = QStringLiteral("JELSZO_MODOSITAS");
