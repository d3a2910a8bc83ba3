// Writes the measured-sweep fixtures: the built antenna of builtantenna.h
// swept with nec2c around both bands, as an analyser's program would save it:
// the mis-cut antenna once as Touchstone (.s1p, Hz, RI) and once as CSV (MHz,
// R, X), the antenna with detuned traps as Touchstone.
//
//   build-test/tests/measured/kelvane_measured_fixtures tests/measured/fixtures

#include "builtantenna.h"

#include "nec/decks/banddeck.h"
#include "nec/studies/modelfit.h"
#include "nec/swr.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <complex>

using namespace kelvane::nec;

namespace {

// Each band with its own deck (its own trap loss), as the check sweeps it;
// wide enough that the resonance of an antenna cut a few per cent off is in.
constexpr double sweepSpan = 0.04;
constexpr int pointsPerBand = 161;

int fail(const QString& message)
{
    QTextStream(stderr) << message << Qt::endl;
    return 1;
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Where the trap resonates with its coil and capacitor.
double trapOf(const Design& d)
{
    return trapResonanceMhz(MultibandTrapParts{d.inductanceUh, d.capacitancePf, d.q});
}

QByteArray number(double v, int decimals)
{
    return QByteArray::number(v, 'f', decimals);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2)
        return fail(QStringLiteral("usage: kelvane_measured_fixtures FOLDER"));
    const QDir folder(args[1]);

    QString problem;
    const std::optional<Design> refined = builtantenna::refinedDefault(&problem);
    if (!refined)
        return fail(problem);
    struct Fixture {
        Design antenna;
        QByteArray about;
        QString name;
        bool csvToo;
    };
    const QByteArray refinedAbout = "the calculator's opening design (14.15/21.2 MHz, 50 pF) refined over average ground (S1 "
                                    + number(refined->s1M, 4) + " m, S2 " + number(refined->s2M, 4) + " m)";
    const Design miscut = builtantenna::built(*refined);
    const Design detuned = builtantenna::builtWithDetunedTraps(*refined);
    const Fixture fixtures[] = {
        {miscut, refinedAbout + ", built with S1 " + number(miscut.s1M, 4) + " m and S2 " + number(miscut.s2M, 4) + " m",
         QStringLiteral("built-20-15"), true},
        {detuned, refinedAbout + ", built to those lengths with traps of " + number(detuned.inductanceUh, 4)
                      + " uH (resonating at " + number(trapOf(detuned), 4) + " MHz instead of "
                      + number(trapOf(*refined), 4) + " MHz)",
         QStringLiteral("built-20-15-traps"), false},
    };

    EngineRunner engine;
    for (const Fixture& fixture : fixtures) {
        const Design& antenna = fixture.antenna;
        QList<FeedPoint> points;
        const double bands[] = {antenna.f1Mhz, antenna.f2Mhz};
        for (int band = 0; band < 2; ++band) {
            BandRun run;
            run.sweeps = {FrequencySweep::around(bands[band], sweepSpan, pointsPerBand)};
            const Outcome<BandDeck> deck = writeBandDeck(antenna, band, run, DeckUse::OwnRun);
            if (!deck.ok())
                return fail(kelvane::words::necSentence(deck.error(), QLatin1Char('.')));
            const RunResult result = engine.run(deck->deck);
            if (!result.ok())
                return fail(kelvane::words::necSentence(result.error, QLatin1Char('.')));
            points << result.points;
        }

        QByteArray s1p = "! " + fixture.about + ", swept with nec2c\n! written by tests/measured/writefixtures.cpp\n# Hz S RI R 50\n";
        QByteArray csv = "Freq(MHz),R,X\n";
        for (const FeedPoint& p : points) {
            const std::complex<double> z = p.impedanceOhm;
            const std::complex<double> s11 = (z - defaultReferenceOhm) / (z + defaultReferenceOhm);
            s1p += number(p.frequencyMhz * 1e6, 0) + ' ' + QByteArray::number(s11.real(), 'e', 9) + ' '
                   + QByteArray::number(s11.imag(), 'e', 9) + '\n';
            csv += number(p.frequencyMhz, 6) + ',' + number(z.real(), 4) + ',' + number(z.imag(), 4) + '\n';
        }
        const QString s1pPath = folder.filePath(fixture.name + QStringLiteral(".s1p"));
        const QString csvPath = folder.filePath(fixture.name + QStringLiteral(".csv"));
        if (!write(s1pPath, s1p) || (fixture.csvToo && !write(csvPath, csv)))
            return fail(QStringLiteral("cannot write into %1").arg(folder.path()));
        QTextStream(stdout) << s1pPath << '\n';
        if (fixture.csvToo)
            QTextStream(stdout) << csvPath << '\n';
    }
    return 0;
}
