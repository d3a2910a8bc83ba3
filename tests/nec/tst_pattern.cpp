/*
 * Checks how radiation patterns are read from engine output and what is worked out from them. The
 * text goes through readPatterns into tables, a table through elevationCut or azimuthCut into a
 * cut ordered by angle, and a cut through lowestLobe to the take-off angle and its gain. Recorded
 * dipole outputs test the whole path against antenna theory, while small hand-made texts and cuts
 * test the error messages and the lobe arithmetic. A direction without field has an empty gain all
 * along this path, never a very low number. The currents and power budget of the same recordings
 * are read by readFocusOutput.
 */
#include "necsentence.h"
#include "nec/output/focusreader.h"
#include "nec/output/pattern.h"

#include <QFile>
#include <QTest>

#include <cmath>

using namespace kelvane::nec;

namespace {

// Stops the whole program when the file is missing, so that a wrong fixture path is not mistaken
// for a fault in a reader.
QByteArray fixture(const QString& name)
{
    QFile f(QStringLiteral(NEC_FIXTURES "/") + name);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return f.readAll();
}

// Empty has two meanings here: the cut has no sample at that angle, or it has one without field.
// The tolerance only absorbs rounding in computed angles; nothing is interpolated, so callers must
// ask for an angle that was sampled.
std::optional<double> gainAt(const PatternCut& cut, double angle)
{
    for (const PatternPoint& p : cut.points)
        if (std::abs(p.angleDeg - angle) < 1e-9)
            return p.gainDbi;
    return std::nullopt;
}

// Builds a cut by hand from pairs of angle and gain, where nullopt stands for no field. The points
// keep the order they are given in, and the rows below give them by rising angle.
PatternCut cutOf(const QList<std::pair<double, std::optional<double>>>& points)
{
    PatternCut cut;
    for (const auto& [angle, gain] : points)
        cut.points << PatternPoint{angle, gain};
    return cut;
}

} // namespace

// Needed to keep a cut in a table column, and placed outside the unnamed namespace because the
// macro specialises a Qt template.
Q_DECLARE_METATYPE(kelvane::nec::PatternCut)

class TestPattern : public QObject {
    Q_OBJECT
private slots:
    // At half a wavelength 4h/wavelength is 2, so the only lobe is at asin(1/2) = 30 degrees; 3/2
    // is no sine. At one wavelength it is 4, which gives asin(1/4) = 14.48 and asin(3/4) = 48.59
    // degrees.
    void takeOffOverPerfectGround_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("takeOffDeg");
        QTest::addColumn<double>("overallMaxDeg");
        // A half-wave dipole h high: lobes where sin(elevation) = (2k+1) / (4h/wavelength).
        QTest::newRow("half a wavelength high") << "dipole_half_wave_high.out" << 30.0 << 30.0;
        // Two lobes of the same gain to the hundredth of a dB: the lower one counts.
        QTest::newRow("one wavelength high") << "dipole_one_wave_high.out" << 14.48 << 48.59;
    }

    void takeOffOverPerfectGround()
    {
        QFETCH(QString, file);
        QFETCH(double, takeOffDeg);
        QFETCH(double, overallMaxDeg);
        const auto tables = readPatterns(fixture(file));
        QVERIFY2(tables.ok(), qPrintable(sentence(tables.error())));
        QCOMPARE(tables->size(), 1);
        const PatternCut cut = elevationCut(tables->first(), 0);
        // From horizon to horizon over the zenith in half-degree steps: 180 / 0.5 + 1 = 361
        // points.
        QCOMPARE(cut.points.size(), 361);
        QCOMPARE(cut.points.first().angleDeg, 0.0);
        QCOMPARE(cut.points.last().angleDeg, 180.0);
        const auto lobe = kelvane::nec::lowestLobe(cut);
        QVERIFY(lobe);
        QVERIFY2(std::abs(lobe->elevationDeg - takeOffDeg) < 0.5, qPrintable(QString::number(lobe->elevationDeg)));
        // Its gain is the lobe's, not below the strongest sample.
        QVERIFY(lobe->gainDbi >= cut.maximum()->gainDbi.value() - 0.01);
        // The other lobe (or the same one) reaches the overall maximum.
        const auto top = cut.maximum();
        // The cut runs on past the zenith, so a maximum on the far side is folded back: 150
        // degrees along the cut is an elevation of 30.
        const double topElevation = top->angleDeg <= 90 ? top->angleDeg : 180 - top->angleDeg;
        // Either lobe may hold the strongest sample, since the two can print the same gain. The
        // maximum is therefore accepted near the expected overall angle or near the take-off
        // angle.
        QVERIFY2(std::abs(topElevation - overallMaxDeg) < 1.5 || std::abs(topElevation - takeOffDeg) < 0.6,
                 qPrintable(QString::number(topElevation)));
    }

    void nullsAreNoField()
    {
        // A horizontal wire over perfect ground has no field along the ground:
        // the engine prints -999.99, and the polarisation's sense is left blank.
        const auto tables = readPatterns(fixture(QStringLiteral("dipole_half_wave_high.out")));
        QVERIFY(tables.ok());
        const PatternTable& t = tables->first();
        // Theta is counted from the zenith, so -90 and 90 are the two horizons, which become 0 and
        // 180 degrees in the cut.
        QCOMPARE(t.first().thetaDeg, -90.0);
        QVERIFY(!t.first().gainDbi);
        QCOMPARE(t.last().thetaDeg, 90.0);
        QVERIFY(!t.last().gainDbi);
        // The very next sample has a gain, so the blank belongs to the horizon alone and a row
        // without a sense does not upset the one after it.
        QVERIFY(t[1].gainDbi);
        const PatternCut cut = elevationCut(t, 0);
        QVERIFY(!gainAt(cut, 0));
        QVERIFY(!gainAt(cut, 180));
        QVERIFY(gainAt(cut, 90));
    }

    void freeSpaceCuts()
    {
        const auto tables = readPatterns(fixture(QStringLiteral("dipole_free_space.out")));
        QVERIFY2(tables.ok(), qPrintable(sentence(tables.error())));
        QCOMPARE(tables->size(), 2);
        // Broadside to the wire: a circle, the same gain all round.
        const PatternCut elevation = elevationCut(tables->at(0), 0);
        // Without ground the cut is a full circle in one-degree steps, with both ends kept: 360 +
        // 1 = 361 points. It starts straight down at -90 and comes back there at 270.
        QCOMPARE(elevation.points.size(), 361);
        QCOMPARE(elevation.points.first().angleDeg, -90.0);
        QCOMPARE(elevation.points.last().angleDeg, 270.0);
        QCOMPARE(gainAt(elevation, 0).value(), 2.08);
        QCOMPARE(gainAt(elevation, 90).value(), 2.08);
        // In the wire's plane: a figure of eight with nulls off the wire's ends.
        const PatternCut azimuth = azimuthCut(tables->at(1));
        QCOMPARE(azimuth.fixedDeg, 0.0);
        QCOMPARE(azimuth.points.size(), 181);
        QCOMPARE(gainAt(azimuth, 0).value(), 2.08);
        QVERIFY(!gainAt(azimuth, 90));
        QVERIFY(!gainAt(azimuth, 270));
        // Close to the null the gain is about 31 dB below the maximum but still a real value. Only
        // the engine's no-field mark may become empty, not a merely weak direction.
        QCOMPARE(gainAt(azimuth, 88).value(), -29.05);
        QCOMPARE(azimuth.maximum()->gainDbi.value(), 2.08);
    }

    void columnsFoundByTheirHeadings()
    {
        // Another layout of the same table: the reader follows the names.
        const QByteArray text =
            "                             ---------- RADIATION PATTERNS -----------\n"
            "\n"
            "  PHI      THETA      TOTAL     VERTC    HORIZ     AXIAL      TILT  SENSE\n"
            " DEGREES   DEGREES     DB        DB       DB       RATIO   DEGREES\n"
            "   0.00     80.00     -3.25   -999.99    -3.25    0.0000     90.00 LINEAR\n"
            "   0.00     90.00   -999.99   -999.99  -999.99    0.0000      0.00\n"
            "\n";
        // Phi stands before theta and the total gain comes third. A reader with fixed positions
        // would take 0 for theta and 80 for phi in the first row. The second row ends without a
        // sense, which is allowed because that column is the last.
        const auto tables = readPatterns(text);
        QVERIFY2(tables.ok(), qPrintable(sentence(tables.error())));
        QCOMPARE(tables->size(), 1);
        QCOMPARE(tables->first().size(), 2);
        QCOMPARE(tables->first()[0].thetaDeg, 80.0);
        QCOMPARE(tables->first()[0].phiDeg, 0.0);
        QCOMPARE(tables->first()[0].gainDbi.value(), -3.25);
        QVERIFY(!tables->first()[1].gainDbi);
    }

    void badTables_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("message");
        // The rows below share this banner, so the reader recognises a pattern in all of them and
        // the fault lies in what follows it.
        const QByteArray banner = " ---------- RADIATION PATTERNS -----------\n\n";
        QTest::newRow("no heading") << banner + "   0.00   90.00   1.0  2.0  3.0\n"
                                    << "nec2c's radiation pattern has no heading that names its columns.";
        QTest::newRow("no rows") << banner + "  THETA PHI VERTC HORIZ TOTAL\n DEGREES DEGREES DB DB DB\n\n"
                                 << "nec2c's radiation pattern has no rows.";
        QTest::newRow("garbled row") << banner + "  THETA PHI VERTC HORIZ TOTAL\n DEGREES DEGREES DB DB DB\n  10.00 0.00 1.0 2.0 x\n"
                                     << "nec2c's radiation pattern is garbled: a row reads \"10.00 0.00 1.0 2.0 x\".";
        // The total is the fifth column and the row stops after three. It must be refused as a
        // whole, not read as a direction without field.
        QTest::newRow("short row") << banner + "  THETA PHI VERTC HORIZ TOTAL\n DEGREES DEGREES DB DB DB\n  10.00 0.00 1.0\n"
                                   << "nec2c's radiation pattern is garbled: a row reads \"10.00 0.00 1.0\".";
        // The sense can be blank, and a row split at its spaces then has no sign of the gap: 1.0
        // would land under SENSE. A total to the right of it cannot be located, so the heading is
        // refused even though it names every column needed.
        QTest::newRow("total after the blank sense")
            << banner + "  THETA PHI SENSE TOTAL\n DEGREES DEGREES DB\n  10.00 0.00 1.0\n"
            << "nec2c's radiation pattern has no heading that names its columns.";
    }

    void badTables()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, message);
        const auto tables = readPatterns(text);
        QVERIFY(!tables.ok());
        QCOMPARE(sentence(tables.error()), message);
    }

    // The plateau's equal samples run from 20 to 40, so the middle is 30, and the stronger 6.0 at
    // 60 must not win over this lower lobe. In the uneven row the slopes are 10/89 and -0.1, and
    // the parabola through the three points peaks at 44.5 + 23.81 = 68.31 degrees.
    void lobes_data()
    {
        QTest::addColumn<PatternCut>("cut");
        QTest::addColumn<double>("elevationDeg");
        QTest::addColumn<double>("gainDbi");
        // A flat top of equal printed values: its middle.
        QTest::newRow("plateau") << cutOf({{0, std::nullopt}, {10, 1.0}, {20, 5.0}, {30, 5.0}, {40, 5.0}, {50, 2.0}, {60, 6.0}, {90, 1.0}})
                                 << 30.0 << 5.0;
        // A sharp peak: the vertex of the parabola through it.
        QTest::newRow("parabola") << cutOf({{0, std::nullopt}, {10, 0.0}, {20, 3.0}, {30, 4.0}, {40, 3.0}, {50, -1.0}, {90, -5.0}})
                                  << 30.0 << 4.0;
        // Around the peak the gains are 0, 2 and 1 in steps of 10 degrees. The vertex lies 1/6 of
        // a step towards the stronger neighbour, at 20 + 1.667 degrees, and 1/24 dB above the
        // middle sample.
        QTest::newRow("off-centre parabola") << cutOf({{0, -10.0}, {10, 0.0}, {20, 2.0}, {30, 1.0}, {90, -5.0}})
                                             << 21.666666667 << 2.0416666667;
        // Unevenly spaced samples: the parabola through them, whose vertex lies
        // between the neighbours (taken as evenly spaced, a fuzzed engine output
        // once put the lobe at 111 degrees, past the zenith).
        QTest::newRow("uneven spacing near the zenith") << cutOf({{0, 0.0}, {89, 10.0}, {90, 9.9}})
                                                        << 68.309523810 << 11.010113697;
        // Too low for a lobe above the horizon: straight up.
        QTest::newRow("rising to the zenith") << cutOf({{0, std::nullopt}, {30, 1.0}, {60, 4.0}, {90, 5.0}, {120, 4.0}})
                                              << 90.0 << 5.0;
    }

    void lobes()
    {
        QFETCH(PatternCut, cut);
        QFETCH(double, elevationDeg);
        QFETCH(double, gainDbi);
        const auto lobe = kelvane::nec::lowestLobe(cut);
        QVERIFY(lobe);
        // The expected vertices are rounded decimals, hence a tolerance instead of equality. Ten
        // digits are printed so that a small miss stays visible.
        QVERIFY2(std::abs(lobe->elevationDeg - elevationDeg) < 1e-6, qPrintable(QString::number(lobe->elevationDeg, 'g', 10)));
        QVERIFY2(std::abs(lobe->gainDbi - gainDbi) < 1e-6, qPrintable(QString::number(lobe->gainDbi, 'g', 10)));
    }

    void noLobeWithoutField()
    {
        // Samples that are all without field and a cut with no samples must both give no lobe,
        // rather than one at some default angle.
        QVERIFY(!kelvane::nec::lowestLobe(cutOf({{0, std::nullopt}, {45, std::nullopt}, {90, std::nullopt}})));
        QVERIFY(!kelvane::nec::lowestLobe(PatternCut{}));
    }

    void currentsAndPowerBudget()
    {
        const auto focus = readFocusOutput(fixture(QStringLiteral("dipole_free_space.out")));
        QVERIFY2(focus.ok(), qPrintable(sentence(focus.error())));
        QCOMPARE(focus->currents.size(), 11);  // the deck asks for segments 11 to 21
        QCOMPARE(focus->currents.first().segment, 11);
        QCOMPARE(focus->currents.first().tag, 1);
        // The listed currents begin at the origin of the y axis, and positions are in wavelengths:
        // the next segment lies 0.0229 further out.
        QCOMPARE(focus->currents.first().yWavelengths, 0.0);
        QCOMPARE(focus->currents.first().amps, std::complex<double>(1.3523E-02, 2.9487E-03));
        QCOMPARE(focus->currents[1].yWavelengths, 0.0229);
        QCOMPARE(focus->currents.last().segment, 21);
        QCOMPARE(focus->inputPowerW.value(), 6.7617E-03);
        QCOMPARE(focus->structureLossW.value(), 7.7210E-05);
        // The power budget agrees with itself: 7.7210E-05 W lost of 6.7617E-03 W is 1.14 %, which
        // leaves 98.86 %.
        QVERIFY(focus->efficiencyPercent.value() > 98 && focus->efficiencyPercent.value() < 99);
    }
};

QTEST_APPLESS_MAIN(TestPattern)
#include "tst_pattern.moc"
