#pragma once
// The web-shop upload: products, prices and free stock of every connection
// whose upload is switched on go to the shop, through the UNAS interface or
// as a pipe-separated file sent by FTP or sFTP or left in the user's data
// folder.
#include <QString>
#include <functional>

// Uploads to every connection in the order of their keys; one run at a
// time (a second call while one runs returns at once). Silent: only the
// UNAS interface reports its failures. Needs the right "WEBARUHAZ_FELADAS".
void WebaruhazFeladas(bool csendes);
// Writes and, by the connection's mode, sends the upload file of the
// connection with the key suffix; announce: tell the success too.
void WebaruhazFeladasFajl(bool csendes, bool bejelentes, const QString& utotag);
// The full path of the connection's upload file in the user's data folder.
QString WebaruhazFeladasFajlUtvonal(const QString& fajlnev);
// Runs the work with the main window's upload timer paused; its former
// state comes back afterwards.
void WebaruhazFeltoltesSzunettel(const std::function<void()>& munka);
// The run from the product register: the right check with its message, the
// upload timer paused, the hourglass; the timer restored afterwards.
void WebaruhazFeladasKezzel();
