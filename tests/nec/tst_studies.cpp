/*
 * Tests the band check and the Newton refinement without an engine, using a formula whose
 * resonances are known exactly. runWith() passes each deck from nextRun() to the model and returns
 * the points through takeRun() until the study has no more decks. Because the right lengths and
 * frequencies can be computed, the tests compare the numbers as well as the run counts and the
 * wording of errors. Variants of the model tilt, shift or shorten the answers to provoke each kind
 * of stop.
 */
#include "nec/studies/check.h"
#include "nec/studies/refiner.h"
#include "necdesigns.h"
#include "necsentence.h"

#include <QTest>

#include <cmath>
#include <functional>

using namespace kelvane::nec;

namespace {

// A stand-in for the engine: the reactance near each band rises through zero at a
// resonance that follows the leg lengths the way a trap dipole's do (more wire, lower
// resonance; the outer wire counts fully at f1 and little at f2).
struct Model {
    double alpha = 1.0;   // weight of S2 at f1
    double beta = 0.3;    // weight of S2 at f2
    double s1 = 2.5;      // lengths that resonate exactly at f1 and f2
    double s2 = 1.5;
    double slope = 300;   // ohms per MHz
    double sign = 1;      // -1 turns resonances into anti-resonances
    std::array<double, 2> shift{1, 1};  // moves one band's resonance alone

    // The resonance is the target scaled by wanted over actual weighted length. With S1 2.279 m
    // and S2 1.938 m, f1 = 14.15 MHz gives 14.15 * 4.0 / 4.217 = 13.42 MHz, and f2 = 21.2 MHz
    // gives 21.2 * 2.95 / 2.860 = 21.86 MHz. At S1 2.5 m and S2 1.5 m both are met.
    double resonance(const Design& d, int band) const
    {
        const double target = band == 0 ? d.f1Mhz : d.f2Mhz;
        const double w = band == 0 ? alpha : beta;
        return shift[band] * target * (s1 + w * s2) / (d.s1M + w * d.s2M);
    }
    QList<FeedPoint> operator()(const Deck& deck) const
    {
        QList<FeedPoint> out;
        // Frequencies below the trap's resonance are answered from the f1 curve, the others from
        // the f2 curve.
        const double f0 = deck.design.trapResonanceMhz();
        for (double f : deck.frequenciesMhz) {
            const double r = resonance(deck.design, f < f0 ? 0 : 1);
            // The last factor bends the line slightly: 1 MHz above resonance gives 306 ohms, 1 MHz
            // below gives -294. A single straight-line estimate is therefore not exact, and the
            // studies have to close in on the zero.
            out << FeedPoint{f, {60, sign * slope * (f - r) * (1 + 0.02 * (f - r))}, 90.0};
        }
        return out;
    }
};

// Runs a study against a model; returns the number of runs.
int runWith(Study& study, const std::function<QList<FeedPoint>(const Deck&)>& engine, int failAtRun = -1)
{
    int runs = 0;
    while (const auto deck = study.nextRun()) {
        // failAtRun counts from 0, and the default of -1 never matches. With 1, the first run is
        // answered and the second crashes; the failed run is included in the returned count.
        if (runs == failAtRun) {
            study.stop(because(ReasonCode::EngineCrashed));
            return runs + 1;
        }
        ++runs;
        study.takeRun(engine(*deck));
    }
    return runs;
}

} // namespace

// Needed for the Model column in refineStops_data(). The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Model)

class TestStudies : public QObject {
    Q_OBJECT
private slots:
    void checkFindsBothResonances()
    {
        const Design d = necdesigns::twentyFifteen();
        const Model model;
        CheckStudy check(d);
        const int runs = runWith(check, model);
        QVERIFY2(check.finished(), qPrintable(sentence(check.error())));
        QVERIFY(runs <= 1 + 2 * 4);  // one sweep, a few runs a band
        for (int b = 0; b < 2; ++b) {
            const BandCheck& band = check.result().bands[b];
            QCOMPARE(band.sweep.size(), 41);
            QCOMPARE(band.targetMhz, b == 0 ? d.f1Mhz : d.f2Mhz);
            QVERIFY(std::abs(band.atTarget().frequencyMhz - band.targetMhz) < 1e-9);
            // The sweep reaches 15 % to either side of the target: for 14.15 MHz from about 12.03
            // to 16.27 MHz.
            QVERIFY(std::abs(band.sweep.first().frequencyMhz - 0.85 * band.targetMhz) < 1e-9);
            QVERIFY(std::abs(band.sweep.last().frequencyMhz - 1.15 * band.targetMhz) < 1e-9);
            const double r = model.resonance(d, b);
            QVERIFY(band.resonanceMhz);
            // For f1 this allows about 0.00013 MHz, while 41 points over 4.245 MHz lie about 0.106
            // MHz apart. The sweep alone cannot give that, so the extra runs must have narrowed it
            // down.
            QVERIFY2(std::abs(*band.resonanceMhz - r) < 1e-5 * r, qPrintable(QString::number(*band.resonanceMhz, 'g', 10)));
            QVERIFY(!band.resonanceNote.isSet());
        }
    }

    void checkWithoutResonance()
    {
        Model model;
        // The resonance moves from 13.42 to about 17.4 MHz, beyond the sweep's end at 16.27 MHz.
        model.shift[0] = 1.3;  // f1's resonance lies above the sweep
        CheckStudy check(necdesigns::twentyFifteen());
        const int runs = runWith(check, model);
        QVERIFY(runs >= 2 && runs <= 1 + 4);  // pins f2's resonance only
        QVERIFY(check.finished());
        QVERIFY(!check.result().bands[0].resonanceMhz);
        QCOMPARE(sentence(check.result().bands[0].resonanceNote),
                 QStringLiteral("No resonance between 12.027 and 16.273 MHz: the antenna is capacitive throughout, so it "
                                "resonates higher."));
        QVERIFY(check.result().bands[1].resonanceMhz);
    }

    void checkStopsWhenTheEngineFails()
    {
        CheckStudy check(necdesigns::twentyFifteen());
        // The sweep is answered and the next run crashes, so the study already holds results when
        // it is stopped.
        runWith(check, Model(), 1);
        QVERIFY(!check.finished());
        QCOMPARE(sentence(check.error()), QStringLiteral("nec2c crashed."));
        QVERIFY(!check.nextRun());
    }

    void aShortAnswerEndsTheStudy()
    {
        // Never loop on a run whose answer is missing frequencies.
        auto dropLast = [](const Deck& deck) {
            QList<FeedPoint> p = Model()(deck);
            p.removeLast();
            return p;
        };
        CheckStudy check(necdesigns::twentyFifteen());
        // The sweep asks for 2 * 41 = 82 frequencies and gets 81. One run must be enough to end
        // the study.
        QCOMPARE(runWith(check, dropLast), 1);
        QCOMPARE(sentence(check.error()), QStringLiteral("The check stopped: a run gave 81 results where 82 were expected."));
        RefineStudy refine(necdesigns::twentyFifteen());
        QCOMPARE(runWith(refine, dropLast), 1);
        QCOMPARE(sentence(refine.error()), QStringLiteral("Refinement stopped: a run gave 5 results where 6 were expected."));
    }

    void checkOfAnInvalidDesign()
    {
        Design d = necdesigns::twentyFifteen();
        d.q = 0;
        CheckStudy check(d);
        // The design is rejected before the first deck, so no engine run is wasted on it.
        QCOMPARE(runWith(check, Model()), 0);
        QCOMPARE(sentence(check.error()), QStringLiteral("The trap's Q must be above 0 (it is 0)."));
    }

    void refineConverges_data()
    {
        QTest::addColumn<double>("s1");
        QTest::addColumn<double>("s2");
        QTest::newRow("the window's lengths") << necdesigns::twentyFifteen().s1M << necdesigns::twentyFifteen().s2M;
        QTest::newRow("far too long") << 4.0 << 3.0;
        QTest::newRow("far too short") << 1.5 << 0.8;
        QTest::newRow("already there") << 2.5 << 1.5;
    }

    void refineConverges()
    {
        QFETCH(double, s1);
        QFETCH(double, s2);
        Design d = necdesigns::twentyFifteen();
        d.s1M = s1;
        d.s2M = s2;
        const Model model;
        RefineStudy refine(d);
        const int runs = runWith(refine, model);
        QVERIFY2(refine.converged(), qPrintable(sentence(refine.error())));
        QVERIFY(!refine.failed());
        const RefineResult& r = refine.result();
        // Two steps make 7 runs, for example, and a start that needs no step makes just one.
        QCOMPARE(runs, 3 * r.steps + 1);  // each step: the lengths and two probes; then the final check
        QVERIFY(r.steps <= 8);
        Design refined = d;
        refined.s1M = r.s1M;
        refined.s2M = r.s2M;
        QVERIFY(std::abs(model.resonance(refined, 0) / d.f1Mhz - 1) <= 0.0005);
        QVERIFY(std::abs(model.resonance(refined, 1) / d.f2Mhz - 1) <= 0.0005);
        QVERIFY(std::abs(r.resonanceMhz[0] - model.resonance(refined, 0)) < 1e-4);
        QVERIFY(std::abs(r.resonanceMhz[1] - model.resonance(refined, 1)) < 1e-4);
        // Only one pair fits the model: S1 + S2 = 4 for f1 and S1 + 0.3 * S2 = 2.95 for f2 give S2
        // = 1.5 and S1 = 2.5. Every start must end there.
        QVERIFY(std::abs(r.s1M - 2.5) < 0.01 && std::abs(r.s2M - 1.5) < 0.01);
    }

    void refineSaysWhichRunEndsAStep()
    {
        // The robust refinement judges Newton's progress after each step's own
        // run, not after a probe.
        Design d = necdesigns::twentyFifteen();
        d.s1M = 4.0;
        d.s2M = 3.0;
        const Model model;
        RefineStudy refine(d);
        QString kinds;
        while (const auto deck = refine.nextRun()) {
            // Asked between nextRun() and takeRun(), while the answer still refers to the deck in
            // hand.
            const bool base = refine.isBaseRun();
            kinds += base ? u'B' : u'p';
            const int stepsBefore = refine.result().steps;
            refine.takeRun(model(*deck));
            if (base) {
                QCOMPARE(refine.result().s1M, deck->design.s1M);
                QCOMPARE(refine.result().s2M, deck->design.s2M);
                QCOMPARE(refine.result().steps, stepsBefore);
            }
        }
        QVERIFY(refine.converged());
        // Two steps read "BppBppB": the last base run only confirms the lengths.
        QCOMPARE(kinds, QString("Bpp").repeated(refine.result().steps) + u'B');
    }

    void refineStops_data()
    {
        QTest::addColumn<Model>("model");
        QTest::addColumn<QString>("message");  // its start
        Model same;
        // With equal weights a change in S1 moves both resonances just as the same change in S2
        // does, so the probes cannot tell the two lengths apart.
        same.beta = same.alpha;  // both bands see only S1 + S2: no pair tunes both
        QTest::newRow("lengths act alike on both bands")
            << same
            << "Refinement stopped after 0 steps: the reactances at f1 and f2 do not respond independently to S1 and S2, "
               "so no pair of lengths tunes both bands. At S1 2.279 m and S2 1.938 m, near f1 it resonates at about 13.4";
        Model anti;
        anti.sign = -1;
        // The wanted lengths equal the starting ones, so the reactance is zero at f1 and f2 from
        // the outset. It falls through zero instead of rising, and only that direction reveals the
        // anti-resonance.
        anti.s1 = necdesigns::twentyFifteen().s1M;
        anti.s2 = necdesigns::twentyFifteen().s2M;
        QTest::newRow("anti-resonance at f1 and f2")
            << anti
            << "Refinement stopped after 0 steps: the lengths S1 2.279 m and S2 1.938 m put an anti-resonance (a very "
               "high impedance) at f1 or f2, not a resonance. Start from lengths nearer the design.";
    }

    void refineStops()
    {
        QFETCH(Model, model);
        QFETCH(QString, message);
        RefineStudy refine(necdesigns::twentyFifteen());
        runWith(refine, model);
        QVERIFY(!refine.converged());
        QVERIFY2(sentence(refine.error()).startsWith(message), qPrintable(sentence(refine.error())));
        QVERIFY(!refine.nextRun());
    }

    void refineGivesUpAfterItsSteps()
    {
        // The resonances walk away from f1 a little whatever the lengths do.
        Model model;
        int calls = 0;
        auto drifting = [&](const Deck& deck) {
            QList<FeedPoint> p = model(deck);
            ++calls;
            // The n-th run adds 7 * n ohms to each point. At 300 ohms per MHz each further run
            // lowers the resonance by about 0.023 MHz, more than the 0.007 MHz that
            // refineConverges() allows at f1, so the steps keep chasing it.
            for (FeedPoint& fp : p)
                fp.impedanceOhm += std::complex<double>(0, calls * 7.0);
            return p;
        };
        RefineOptions options;
        options.maxSteps = 3;
        RefineStudy refine(necdesigns::twentyFifteen(), options);
        runWith(refine, drifting);
        QVERIFY(!refine.converged());
        QVERIFY2(sentence(refine.error()).startsWith(QStringLiteral("Refinement did not converge in 3 steps. At S1 ")), qPrintable(sentence(refine.error())));
        QVERIFY(sentence(refine.error()).endsWith(QStringLiteral("There may be no pair of lengths that tunes this band pair with this trap.")));
        QCOMPARE(refine.result().steps, 3);
    }

    void refineStopsWhereTheWireCannotBeModelled()
    {
        // Only a trap right at the feed would do; the steps shrink S1 away.
        Model model;
        model.s1 = 0.01;
        model.s2 = 3.8;
        RefineStudy refine(necdesigns::twentyFifteen());
        runWith(refine, model);
        QVERIFY(!refine.converged());
        QVERIFY2(sentence(refine.error()).startsWith(QStringLiteral("Refinement stopped after ")), qPrintable(sentence(refine.error())));
        // The number of steps taken is left open; what matters is that the reason names lengths
        // that cannot be simulated.
        QVERIFY(sentence(refine.error()).contains(QStringLiteral("which cannot be simulated")));
    }
};

// The model answers within the call and no process or event loop is involved, so the tests need no
// application object.
QTEST_APPLESS_MAIN(TestStudies)
#include "tst_studies.moc"
