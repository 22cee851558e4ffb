/*
 * Creates two hidden widgets as children of the given window, which therefore deletes them; the
 * caller receives both pointers through the references and decides when to show them.
 */
#include "common/szurtlistajelzok.h"

#include <QLabel>

#include "platform/ui/linkcimke.h"

void SzurtListaJelzok(QWidget* ablak, QLabel*& jelzo, LinkCimke*& kikapcsolas) {
  jelzo = new QLabel(QStringLiteral("( Szűrt lista! )"), ablak);
  jelzo->setObjectName(QStringLiteral("szurtlistajelzo"));
  jelzo->hide();
  kikapcsolas = new LinkCimke(QStringLiteral("Szűrés kikapcsolása"), ablak);
  kikapcsolas->setObjectName(QStringLiteral("labelszureskikapcs"));
  kikapcsolas->setToolTip(QStringLiteral("Szűrés kikapcsolása [ Shift+F4 ]"));
  kikapcsolas->hide();
}
