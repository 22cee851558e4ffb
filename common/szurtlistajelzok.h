#pragma once
// The filtered-list signs of a header line.
class LinkCimke;
class QLabel;
class QWidget;

// Both hidden: "( Szűrt lista! )" (szurtlistajelzo) and the link "Szűrés
// kikapcsolása" (labelszureskikapcs) with its hint of Shift+F4.
void SzurtListaJelzok(QWidget* ablak, QLabel*& jelzo, LinkCimke*& kikapcsolas);
