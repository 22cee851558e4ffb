/*
 * Routes F1 in a window to the shared help handler; nothing happens while no handler is installed.
 */
#include "common/sugobillentyu.h"

#include <QShortcut>

#include "session/foablakfrissitok.h"

void SugoMegnyitas(const QString& temakor) {
  if (const auto& sugo = FoablakFrissitok().SugoTema)
    sugo(temakor);
}

void SugoBillentyu(QWidget* ablak, const QString& temakor) {
  new QShortcut(QKeySequence(Qt::Key_F1), ablak, [temakor] { SugoMegnyitas(temakor); });
}
