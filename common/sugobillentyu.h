#pragma once
// The help topic of a window: opened by F1 or by its help button.
#include <QString>

class QWidget;

// Opens the help topic when the shell installed the help opener.
void SugoMegnyitas(const QString& temakor);
// F1 anywhere in the window opens the topic.
void SugoBillentyu(QWidget* ablak, const QString& temakor);
