// tablaolvaso: reads one workbook (.xls or .xlsx, by its content) and writes
// its cells to standard output in the stream of platform/spreadsheet/munkalap.h.
//
//   tablaolvaso <file>
//
// Exit code 0: read; 1: bad command line; 2: the file cannot be read;
// 3: the file is past the limits; 4: a tag has too many attributes; 5: the
// shared string table too many entries. The program that starts it limits its
// memory and time, so that a hostile file harms nothing but this process.
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <new>

#include "companions/tablaolvaso/tablaolvasas.h"

namespace {

bool kiiras(const QByteArray& adat) {
  const char* p = adat.constData();
  qint64 maradt = adat.size();
  while (maradt > 0) {
    const ssize_t n = write(STDOUT_FILENO, p, static_cast<size_t>(maradt));
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return false;
    p += n;
    maradt -= n;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2)
    return 1;
  try {
    std::vector<Munkalap> lapok;
    switch (TablaOlvasas(QFile::decodeName(argv[1]), lapok)) {
      case TablaOlvasasEredmeny::Rendben:
        return kiiras(TablaFolyamIras(lapok)) ? TablaRendben : TablaOlvashatatlan;
      case TablaOlvasasEredmeny::TulNagy:
        return TablaTulNagy;
      case TablaOlvasasEredmeny::TulSokAttributum:
        return TablaTulSokAttributum;
      case TablaOlvasasEredmeny::TulSokMegosztottSzoveg:
        return TablaTulSokMegosztottSzoveg;
      case TablaOlvasasEredmeny::Olvashatatlan:
        break;
    }
  } catch (const std::bad_alloc&) {
    return TablaTulNagy;
  }
  return TablaOlvashatatlan;
}
