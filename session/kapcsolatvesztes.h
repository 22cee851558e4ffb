#pragma once
// The program's one answer to a lost connection with the server: its own
// Hungarian message and the reconnection of both connections, which the
// shell installs. A window that reads the database hands such an error
// here and builds what it shows again once the connection is back.
#include <functional>

class AdatbazisHiba;
class QWidget;

// Installs the shell's answer; it returns true once both connections are
// back (false: the program is ending). While one is installed, a message
// shown in the handler of a lost company or system connection is that
// answer instead (platform/ui/uzenetek.h): a window's own words for a
// failed read or save never stand for the loss.
void KapcsolatVesztesKezeloBeallitas(std::function<bool(const AdatbazisHiba&)> kezelo);

// A lost connection: the shell's answer; true when the connection is back.
// A loss answered once is not answered again: an error from before the
// reconnection returns true at once, and one met while the answer runs
// false. Without an installed answer the error goes on up, to the handler
// of the errors no window caught.
bool MegszakadtKapcsolatHelyreallitasa(const AdatbazisHiba& hiba);

// Marks a window whose work lives in temporary tables of the connection:
// after a reconnection it is closed, with a message, instead of saving a
// half-lost document. bezaras closes it without a question (empty: a dialog
// is rejected, another window closed).
void MunkatablasAblak(QWidget* ablak, std::function<void()> bezaras = {});
// Closes the marked windows still shown, each after elotte told of it; the
// marks go.
void MunkatablasAblakokBezarasa(const std::function<void(const QWidget&)>& elotte);

// Marks a window that shows what it read into temporary tables of the
// connection (a register's list): after a reconnection it builds it again
// with epites while it is shown. The mark stays for the window's life.
void UjraepuloAblak(QWidget* ablak, std::function<void()> epites);
// Builds the marked windows still shown again, the first marked first.
void UjraepuloAblakokEpitese();
