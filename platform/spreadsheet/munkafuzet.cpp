#include "platform/spreadsheet/munkafuzet.h"

#include <dlfcn.h>
#include <sys/resource.h>

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>

#include "platform/ui/folyamatvaras.h"

namespace {

// What the reader program may take: its address space, its processor
// time, and the wall-clock time the program waits for it.
constexpr rlim_t kMemoriaKorlat = 2ULL << 30;
constexpr rlim_t kProcesszorIdo = 30;
constexpr int kIdokorlatMs = 60000;

void setError(QString* hiba, const QString& text) {
  if (hiba)
    *hiba = text;
}

// The reader program lies in the "SSL" folder beside this library, which
// lies beside the program (and, in the build, beside the test programs).
QString olvasoProgram() {
  Dl_info info;
  if (!dladdr(reinterpret_cast<void*>(&olvasoProgram), &info) || !info.dli_fname)
    return {};
  return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath() + QStringLiteral("/SSL/tablaolvaso");
}

// Runs in the child between fork and exec.
void olvasoKorlatok() {
  const rlimit memoria{kMemoriaKorlat, kMemoriaKorlat};
  const rlimit ido{kProcesszorIdo, kProcesszorIdo};
  const rlimit nincs{0, 0};
  setrlimit(RLIMIT_AS, &memoria);
  setrlimit(RLIMIT_CPU, &ido);
  setrlimit(RLIMIT_CORE, &nincs);
}

// Reads the file with the reader program: its answer (TablaOlvasoKilepes).
// A child that crashed, ran out of time or answered a damaged stream has
// not read the file.
int olvasoFuttatas(const QString& fajl, std::vector<Munkalap>& lapok) {
  QProcess olvaso;
  olvaso.setProgram(olvasoProgram());
  olvaso.setArguments({fajl});
  olvaso.setChildProcessModifier(olvasoKorlatok);
  olvaso.setStandardInputFile(QProcess::nullDevice());
  olvaso.setStandardErrorFile(QProcess::nullDevice());
  QByteArray valasz;
  bool tulNagy = false;
  QObject::connect(&olvaso, &QProcess::readyReadStandardOutput, [&] {
    valasz += olvaso.readAllStandardOutput();
    if (valasz.size() > TablaKorlat::Folyam && !tulNagy) {
      tulNagy = true;
      olvaso.kill();
    }
  });
  olvaso.start();
  const bool vegzett = FolyamatVaras(olvaso, kIdokorlatMs);
  if (tulNagy)
    return TablaTulNagy;
  if (!vegzett || olvaso.error() != QProcess::UnknownError || olvaso.exitStatus() != QProcess::NormalExit)
    return TablaOlvashatatlan;
  valasz += olvaso.readAllStandardOutput();
  switch (olvaso.exitCode()) {
    case TablaRendben:
      return TablaFolyamOlvasas(valasz, lapok) ? TablaRendben : TablaOlvashatatlan;
    case TablaTulNagy:
    case TablaTulSokAttributum:
    case TablaTulSokMegosztottSzoveg:
      return olvaso.exitCode();
    default:
      return TablaOlvashatatlan;
  }
}

}  // namespace

bool Munkafuzet::Megnyitas(const QString& fajl, QString* hiba) {
  m_sheets.clear();
  m_active = 0;
  QFile f(fajl);
  if (!f.open(QIODevice::ReadOnly)) {
    setError(hiba, QStringLiteral("A fájl nem nyitható meg: ") + fajl);
    return false;
  }
  f.close();
  switch (olvasoFuttatas(fajl, m_sheets)) {
    case TablaRendben:
      return true;
    case TablaTulNagy:
      setError(hiba, QStringLiteral("A táblázat túl nagy, nem olvasható be: ") + fajl);
      return false;
    case TablaTulSokAttributum:
      setError(hiba, QStringLiteral("A táblázat egy elemében túl sok attribútum van (legfeljebb ") +
                         QLocale().toString(TablaKorlat::Attributumok) + QStringLiteral("), nem olvasható be: ") + fajl);
      return false;
    case TablaTulSokMegosztottSzoveg:
      setError(hiba, QStringLiteral("A táblázat túl sok megosztott szöveget tartalmaz (legfeljebb ") +
                         QLocale().toString(TablaKorlat::MegosztottSzovegek) + QStringLiteral("), nem olvasható be: ") +
                         fajl);
      return false;
    default:
      setError(hiba, QStringLiteral("A fájl nem olvasható: ") + fajl);
      return false;
  }
}

QStringList Munkafuzet::Munkalapok() const {
  QStringList names;
  for (const Munkalap& s : m_sheets)
    names << s.nev;
  return names;
}

bool Munkafuzet::MunkalapValasztas(int index) {
  if (index < 0 || index >= static_cast<int>(m_sheets.size()))
    return false;
  m_active = index;
  return true;
}

int Munkafuzet::SorSzam() const { return m_sheets.empty() ? 0 : m_sheets[m_active].sorok; }
int Munkafuzet::OszlopSzam() const { return m_sheets.empty() ? 0 : m_sheets[m_active].oszlopok; }

Cella Munkafuzet::Ertek(int sor, int oszlop) const {
  if (m_sheets.empty())
    return {};
  const auto& cells = m_sheets[m_active].cellak;
  auto it = cells.find({sor, oszlop});
  return it == cells.end() ? Cella{} : it->second;
}
