// Runs "Refine lengths" over the band pairs hams build, with three capacitors,
// in free space and over average ground, and prints a Markdown table: whether
// each design converged to 0.1% on both bands, the engine runs and the time,
// and the share that converged. Every converged design is checked again at its
// refined lengths by the band check, as the window's check would. For a design
// without a solution it prints the scan that shows the f1 resonance curve
// never meets the f2 one inside the bounds.
//
//   kelvane_refinement_survey [--free-space-only] [--designs 7.05/14.2/100,...] > survey.md
//
// --designs runs only the listed band pairs and capacitors (f1/f2/C).

#include "app/words/necwords.h"
#include "bench/surveydesigns.h"
#include "nec/studies/adequacy.h"
#include "nec/studies/bandcheck.h"
#include "nec/methodlengths.h"
#include "nec/studies/robustrefinement.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <cmath>
#include <cstdio>

using namespace kelvane::nec;

namespace {

using survey::BandPair;
using survey::bandPairs;
constexpr double capacitors[] = {25, 50, 100};

QString fixed(double v, int decimals)
{
    return QString::number(v, 'f', decimals);
}

QString groundShort(Ground ground)
{
    return ground == Ground::FreeSpace ? QStringLiteral("free space") : QStringLiteral("average ground");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const bool freeSpaceOnly = app.arguments().contains(QStringLiteral("--free-space-only"));
    QTextStream out(stdout);
    QTextStream progress(stderr);

    QStringList only;
    if (const qsizetype at = app.arguments().indexOf(QStringLiteral("--designs")); at >= 0 && at + 1 < app.arguments().size())
        only = app.arguments().at(at + 1).split(QLatin1Char(','));
    auto wanted = [&only](const BandPair& pair, double c) {
        return only.isEmpty() || only.contains(QStringLiteral("%1/%2/%3").arg(pair.f1).arg(pair.f2).arg(c));
    };
    QList<Ground> grounds{Ground::FreeSpace};
    if (!freeSpaceOnly)
        grounds << Ground::AverageReal;

    out << "| f1 / f2 (MHz) | C (pF) | ground | method's S1 / S2 (m) | refined S1 / S2 (m) | converged | "
           "resonances checked again (MHz) | change on halving the segments (%) | engine runs | time (s) |\n";
    out << "|---|---|---|---|---|---|---|---|---|---|\n";
    int designs = 0, converged = 0, withoutSolution = 0, checkedAgain = 0, converges = 0;
    QString scans;
    for (const Ground ground : std::as_const(grounds)) {
        for (const BandPair& pair : bandPairs) {
            for (const double c : capacitors) {
                if (!wanted(pair, c))
                    continue;
                const Design d = survey::design(pair, c, ground);
                const auto method = methodLengths(d);
                ++designs;
                progress << fixed(pair.f1, 2) << "/" << fixed(pair.f2, 2) << " MHz " << c << " pF "
                         << groundShort(ground) << " ... " << Qt::flush;

                EngineRunner engine;
                RobustRefineStudy refine(d);
                QElapsedTimer clock;
                clock.start();
                runStudy(refine, engine);
                const double seconds = clock.elapsed() / 1000.0;
                const RobustRefineResult& r = refine.result();

                QString verdict;
                QString again = QStringLiteral("–");
                QString halving = QStringLiteral("–");
                if (refine.converged()) {
                    ++converged;
                    verdict = r.searched ? QStringLiteral("yes (search)") : QStringLiteral("yes");
                    Design refined = d;
                    refined.s1M = r.s1M;
                    refined.s2M = r.s2M;
                    const Outcome<CheckReport> check = runCheck(refined);
                    if (check.ok()) {
                        bool inside = true;
                        QStringList found;
                        for (const BandReport& b : check.value().bands) {
                            found << (b.resonanceMhz ? fixed(*b.resonanceMhz, 4) : QStringLiteral("none"));
                            inside = inside && b.resonanceMhz && std::abs(*b.resonanceMhz / b.targetMhz - 1) <= 0.001;
                        }
                        checkedAgain += inside ? 1 : 0;
                        again = found.join(QStringLiteral(" / ")) + (inside ? QString() : QStringLiteral(" (outside 0.1%)"));
                    } else {
                        again = kelvane::words::necSentence(check.error(), QLatin1Char('.'));
                    }
                    EngineRunner own;
                    QStringList changes;
                    bool settled = true;
                    for (const BandAdequacy& b : runConvergence(refined, own)) {
                        const auto change = b.changePercent();
                        changes << (change ? QString::number(*change, 'f', 3) : QStringLiteral("none"));
                        settled = settled && b.converged();
                        converges += b.converged() ? 1 : 0;
                    }
                    halving = changes.join(QStringLiteral(" / ")) + (settled ? QString() : QStringLiteral(" (over 0.05%)"));
                } else if (r.noSolution) {
                    ++withoutSolution;
                    verdict = QStringLiteral("no solution");
                    scans += QStringLiteral("\n### %1/%2 MHz, %3 pF, %4\n\n%5\n\n")
                                 .arg(fixed(pair.f1, 2), fixed(pair.f2, 2))
                                 .arg(c)
                                 .arg(groundShort(ground), kelvane::words::necSentence(refine.error(), QLatin1Char('.')));
                    scans += QStringLiteral("| S1 (m) | S2 resonant at f1 (m) | X at f2 there (Ω) | X at f1 over S2 (Ω) |\n|---|---|---|---|\n");
                    for (const ScanRow& row : r.scan)
                        scans += QStringLiteral("| %1 | %2 | %3 | %4 |\n")
                                     .arg(fixed(row.s1M, 3),
                                          row.s2M ? fixed(*row.s2M, 3) : QStringLiteral("none"),
                                          row.s2M ? fixed(row.reactanceF2, 0) : QStringLiteral("–"),
                                          std::isfinite(row.lowestReactanceF1)
                                              ? fixed(row.lowestReactanceF1, 0) + QStringLiteral(" to ") + fixed(row.highestReactanceF1, 0)
                                              : QStringLiteral("–"));
                } else {
                    verdict = QStringLiteral("no: ") + kelvane::words::necSentence(refine.error(), QLatin1Char('.'));
                }
                out << "| " << fixed(pair.f1, 2) << " / " << fixed(pair.f2, 2) << " | " << c << " | "
                    << groundShort(ground) << " | "
                    << (method ? fixed(method->s1M, 2) + QStringLiteral(" / ") + fixed(method->s2M, 2) : QStringLiteral("none"))
                    << " | " << (refine.converged() ? fixed(r.s1M, 3) + QStringLiteral(" / ") + fixed(r.s2M, 3) : QStringLiteral("–"))
                    << " | " << verdict << " | " << again << " | " << halving << " | " << r.runs << " | " << fixed(seconds, 1)
                    << " |\n"
                    << Qt::flush;
                progress << verdict << ", " << r.runs << " runs, " << fixed(seconds, 1) << " s\n" << Qt::flush;
            }
        }
    }
    const int solvable = designs - withoutSolution;
    out << "\n" << converged << " of " << designs << " designs converged (" << fixed(100.0 * converged / designs, 0)
        << "%); " << withoutSolution << " have no solution inside the bounds; " << converged << " of " << solvable
        << " designs with a solution converged; " << checkedAgain << " of " << converged
        << " resonate within 0.1% on both bands when simulated again; halving every segment moves " << converges
        << " of their " << 2 * converged << " resonances by at most 0.05%.\n";
    if (!scans.isEmpty())
        out << "\n## Designs without a solution: the scans\n" << scans;
    return 0;
}
