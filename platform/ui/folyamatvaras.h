#pragma once
// Waiting for a started child process with the window messages flowing.
class QProcess;

// Waits until the child ends, the program is closing or the time-out passes;
// a child still running then is ended. True when it ended by itself in time.
bool FolyamatVaras(QProcess& folyamat, int idokorlatMs);
