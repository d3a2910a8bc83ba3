// Runs the refinement of every section over the designs of several bands hams
// hang, in free space and over average ground 10 m up, and prints a Markdown
// table: the capacitors, the line model's and the refined lengths, whether
// every band resonates within 0.1 % (as the band check finds it again at the
// refined lengths), the Newton steps, the engine runs and the time.
//
//   kelvane_multiband_survey > table.md

#include "app/words/necwords.h"
#include "calc/multiband.h"
#include "nec/engine/runner.h"
#include "nec/studies/bandcheck.h"
#include "nec/studies/multibandrefiner.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace kelvane::nec;

namespace {

struct SurveyDesign {
    const char* name;
    std::vector<double> bands;
    std::vector<double> capacitors;  // from the feed out
};

// Capacitors of the size hams use for such traps: small ones for the traps of
// the upper bands, nearest the feed, so that their coils stay near 1 µH.
const SurveyDesign designs[] = {
    {"40/20/15 m", {7.1, 14.2, 21.2}, {47, 100}},
    {"80/40/20 m", {3.6, 7.1, 14.2}, {100, 150}},
    {"80/40/20/15/10 m", {3.6, 7.1, 14.2, 21.2, 28.5}, {33, 47, 68, 150}},
};

QString list(const QList<double>& values, int decimals)
{
    QStringList s;
    for (double x : values)
        s << QString::number(x, 'f', decimals);
    return s.join(QStringLiteral(", "));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    out << "| design | capacitors (pF) | ground | line model's sections (m) | refined sections (m) | every band within 0.1 % "
           "(checked again) | steps | engine runs | time |\n";
    out << "|---|---|---|---|---|---|---|---|---|\n";
    for (const SurveyDesign& d : designs) {
        for (Ground ground : {Ground::FreeSpace, Ground::AverageReal}) {
            kelvane::calc::MultibandInputs in;
            in.bandsMhz = d.bands;
            in.wireDiameterMm = 2;
            in.heightM = 10;
            const std::vector<double> f0 = kelvane::calc::defaultTrapResonances(d.bands);
            for (std::size_t k = 0; k < d.capacitors.size(); ++k)
                in.traps.push_back({d.capacitors[k], f0[k], 200});
            const kelvane::calc::MultibandResult lines = kelvane::calc::designMultiband(in);
            const MultibandDesign start = multibandOf(in, lines, ground);

            QElapsedTimer clock;
            clock.start();
            MultibandRefineStudy study(start);
            EngineRunner engine;
            const StudyStats stats = runStudy(study, engine);
            const qint64 ms = clock.elapsed();

            QString verdict;
            if (study.converged()) {
                const Outcome<MultibandCheckReport> check = runCheck(study.refinedDesign());
                bool within = check.ok();
                QStringList worst;
                if (check.ok())
                    for (const BandReport& band : check->bands) {
                        const double off = band.resonanceMhz ? std::abs(*band.resonanceMhz / band.targetMhz - 1) : 1.0;
                        within = within && off <= 0.001;
                        worst << QString::number(off * 100, 'f', 3);
                    }
                verdict = within ? QStringLiteral("yes (largest %1 %)").arg(*std::max_element(worst.begin(), worst.end(),
                                                                                           [](const QString& a, const QString& b) { return a.toDouble() < b.toDouble(); }))
                                 : QStringLiteral("no: the check finds %1 %").arg(worst.join(QStringLiteral(", ")));
            } else {
                verdict = QStringLiteral("no: ") + kelvane::words::necSentence(study.error(), QLatin1Char('.'));
            }
            out << "| " << d.name << " | " << list(QList<double>(d.capacitors.begin(), d.capacitors.end()), 0) << " | "
                << (ground == Ground::FreeSpace ? "free space" : "average ground") << " | " << list(start.sectionsM, 3)
                << " | " << (study.converged() ? list(study.result().sectionsM, 3) : QStringLiteral("—")) << " | " << verdict
                << " | " << study.result().steps << " | " << stats.runs << " | "
                << QString::number(ms / 1000.0, 'f', 1) << " s |\n";
            out.flush();
        }
    }
    return 0;
}
