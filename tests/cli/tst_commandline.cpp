#include "nec/studies/adequacy.h"
#include "app/design/designcalculation.h"
#include "app/design/necdesignof.h"
#include "app/designfile/designfile.h"
#include "app/designfile/designfileio.h"
#include "app/words/calcwords.h"
#include "app/words/necwords.h"
#include "app/design/trapdesignof.h"
#include "calc/trapbuilder.h"
#include "nec/decks/portabledecks.h"
#include "nec/studies/bandcheck.h"
#include "nec/decks/banddeck.h"
#include "nec/decks/deckbatch.h"
#include "nec/output/outputreader.h"
#include "nec/engine/runner.h"
#include "app/measured/sweepanalysis.h"
#include "app/measured/sweepreader.h"
#include "tests/cli/terminalrun.h"
#include "tests/measured/builtantenna.h"
#include "tests/designfile/testdesignfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <numbers>

using kelvane::calc::Quantity;
using kelvane::designfile::DesignFile;
using kelvane::calc::TrapBuilderSettings;

Q_DECLARE_METATYPE(kelvane::designfile::DesignFile)

using kelvane::testdesignfiles::fortyTwenty;

namespace {

using Run = kelvane::test::TerminalRun;

Run runProgram(const QStringList& arguments, const QString& folder)
{
    return kelvane::test::runInTerminal(QStringLiteral(KELVANE_PROGRAM), arguments, folder);
}

void requireNec2c()
{
    if (!QStandardPaths::findExecutable(QStringLiteral("nec2c")).isEmpty())
        return;
    if (qEnvironmentVariable("CI") == QLatin1String("true"))
        QFAIL("nec2c is not installed (scripts/kelvane.sh installs it)");
    QSKIP("nec2c is not installed: install the Debian package nec2c to run this test.");
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        write(QStringLiteral("good.kelvane"), kelvane::designfile::writeDesignFile(fortyTwenty()));
        // The design the measured-sweep fixtures were built from: the one the calculator opens with.
        write(QStringLiteral("opening.kelvane"),
              kelvane::designfile::writeDesignFile(kelvane::testdesignfiles::designOf(14.15, 21.2, 2, 6, 50, 200, 65, 35)));
        DesignFile zero;
        zero.inputs[Quantity::F1] = 0;
        write(QStringLiteral("zero.kelvane"), kelvane::designfile::writeDesignFile(zero));
        write(QStringLiteral("broken.kelvane"), QByteArray("{\"format\": \"kelvane-design\",\n\"version\": 1\n"));
        write(QStringLiteral("twice.s1p"), QByteArray("# MHz S RI R 50\n7.0 0.1 0.2\n7.0 0.1 0.2\n"));
    }

    void exitStatusesAndOneLineErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error");  // the whole of standard error
        QTest::newRow("results") << QStringList{"--results", "good.kelvane"} << 0 << "";
        QTest::newRow("an unknown option") << QStringList{"--bogus", "good.kelvane"} << 2 << "Unknown option 'bogus'.";
        QTest::newRow("no file") << QStringList{"--results"} << 2 << "No design file given.";
        QTest::newRow("two files") << QStringList{"--results", "good.kelvane", "zero.kelvane"} << 2
                                   << "Give one design file only.";
        QTest::newRow("nothing to do") << QStringList{"--solve", "good.kelvane"} << 2
                                       << "Nothing to do: give --results, --export-nec DIR or --build-sheet OUT, or a "
                                          "file alone to open it in the window (see --help).";
        QTest::newRow("an unknown ground") << QStringList{"--results", "--nec", "mud", "good.kelvane"} << 2
                                           << "--nec takes free, perfect or average, not “mud”.";
        QTest::newRow("--nec without its ground") << QStringList{"--results", "good.kelvane", "--nec"} << 2
                                                  << "Missing value after '--nec'.";
        QTest::newRow("refine alone") << QStringList{"--refine", "--export-nec", "decks", "good.kelvane"} << 2
                                      << "--refine adds to --results or --build-sheet.";
        QTest::newRow("a missing file") << QStringList{"--results", "none.kelvane"} << 2
                                        << "“none.kelvane” cannot be opened: there is no such file.";
        QTest::newRow("a broken file") << QStringList{"--results", "broken.kelvane"} << 2
                                       << "“broken.kelvane” cannot be opened: it is not valid JSON "
                                          "(unterminated object at line 3, column 1).";
        QTest::newRow("--measured alone") << QStringList{"--export-nec", "decks", "--measured", "twice.s1p", "good.kelvane"}
                                          << 2 << "--measured adds to --results or --build-sheet.";
        QTest::newRow("--adequacy without the check") << QStringList{"--results", "--adequacy", "good.kelvane"} << 2
                                                      << "--adequacy adds to --results with --nec.";
        QTest::newRow("--bench-trap without a sweep") << QStringList{"--results", "--bench-trap", "17.1", "good.kelvane"}
                                                      << 2 << "--bench-trap adds to --measured.";
        QTest::newRow("a bench resonance of nothing")
            << QStringList{"--results", "--measured", "twice.s1p", "--bench-trap", "0", "good.kelvane"} << 2
            << "--bench-trap takes the traps' resonance in MHz, above zero, not “0”.";
        QTest::newRow("a sweep that cannot be read")
            << QStringList{"--results", "--measured", "twice.s1p", "good.kelvane"} << 2
            << "“twice.s1p” is not a sweep Kelvane can read: Line 3: Expected a frequency above the one before "
               "(7.000000 MHz), found 7.000000 MHz.";
        QTest::newRow("a missing sweep") << QStringList{"--results", "--measured", "none.s1p", "good.kelvane"} << 2
                                         << "“none.s1p” is not a sweep Kelvane can read: The file cannot be read: No "
                                            "such file or directory.";
        QTest::newRow("a failing calculation") << QStringList{"--results", "zero.kelvane"} << 1
                                               << "Floating point division by zero.";
        QTest::newRow("an unknown shape") << QStringList{"--results", "--shape", "round", "good.kelvane"} << 2
                                          << "--shape takes flat, vee:ANGLE or vee-ends:HEIGHT, not “round”.";
        QTest::newRow("a V too narrow") << QStringList{"--results", "--shape", "vee:50", "good.kelvane"} << 2
                                        << "“--shape” must be an angle between the legs from 60° to 180°.";
        QTest::newRow("a V's ends too low") << QStringList{"--results", "--shape", "vee-ends:0.5", "good.kelvane"} << 2
                                            << "“--shape” must be a height of the ends from 1 to 99.9 m.";
        QTest::newRow("an unknown insulation") << QStringList{"--results", "--insulation", "rubber:3", "good.kelvane"} << 2
                                               << "--insulation takes MATERIAL:OUTER_MM (pvc, polyethylene, ptfe or thhn), "
                                                  "other:OUTER_MM:EPSILON or none, not “rubber:3”.";
        QTest::newRow("other insulation without its er")
            << QStringList{"--results", "--insulation", "other:3", "good.kelvane"} << 2
            << "--insulation takes MATERIAL:OUTER_MM (pvc, polyethylene, ptfe or thhn), other:OUTER_MM:EPSILON or none, not “other:3”.";
        QTest::newRow("an er of water") << QStringList{"--results", "--insulation", "other:3:80", "good.kelvane"} << 2
                                        << "“--insulation” must be a relative permittivity from 1 to 20.";
        QTest::newRow("insulation of 0 mm") << QStringList{"--results", "--insulation", "pvc:0", "good.kelvane"} << 2
                                            << "“--insulation” must be the insulation's outer diameter, above 0 and at most 30 mm.";
    }
    void exitStatusesAndOneLineErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, error);
        const Run run = runProgram(arguments, m_dir.path());
        QCOMPARE(run.status, status);
        QCOMPARE(QString::fromUtf8(run.err).trimmed(), error);
        QCOMPARE(run.err.count('\n'), error.isEmpty() ? 0 : 1);
        if (status != 0)
            QVERIFY(run.out.isEmpty());
    }

    void helpAndVersion()
    {
        const Run help = runProgram({QStringLiteral("--help")}, m_dir.path());
        QCOMPARE(help.status, 0);
        for (const char* option : {"--results", "--solve", "--nec <GROUND>", "--refine", "--measured <SWEEP>", "--export-nec <DIR>",
                                   "--version", "FILE"})
            QVERIFY2(help.out.contains(option), option);
        const Run version = runProgram({QStringLiteral("--version")}, m_dir.path());
        QCOMPARE(version.status, 0);
        QCOMPARE(version.out, QByteArray("kelvane " KELVANE_VERSION "\n"));
    }

    void resultsAreTheCalculationsWithTheirTexts()
    {
        const Run run = runProgram({QStringLiteral("--results"), QStringLiteral("good.kelvane")}, m_dir.path());
        QCOMPARE(run.status, 0);
        const QJsonObject output = QJsonDocument::fromJson(run.out).object();
        QCOMPARE(output.value(QStringLiteral("file")).toString(), m_dir.filePath(QStringLiteral("good.kelvane")));
        QCOMPARE(output.value(QStringLiteral("inputs")).toObject().value(QStringLiteral("f2_MHz")).toDouble(), 14.2);
        const QJsonObject results = output.value(QStringLiteral("results")).toObject();
        QCOMPARE(results.size(), kelvane::calc::resultCount);
        const QJsonObject z0 = results.value(QStringLiteral("Z0")).toObject();
        QCOMPARE(z0.value(QStringLiteral("text")).toString(), QStringLiteral("593.5"));
        QCOMPARE(z0.value(QStringLiteral("unit")).toString(), QStringLiteral("\u2126"));
        const auto expected = kelvane::design::calculateDesign(fortyTwenty().inputs);
        // Every digit of the number comes through.
        QCOMPARE(z0.value(QStringLiteral("value")).toDouble(), expected.design->result(Quantity::Z0).value);
        QCOMPARE(results.value(QStringLiteral("residual")).toObject().value(QStringLiteral("unit")).toString(),
                 QString());
    }

    static DesignFile with(const DesignFile& design, const TrapBuilderSettings& settings)
    {
        DesignFile file = design;
        file.trapBuilder.emplace(settings);
        return file;
    }

    void trapBuilderResultsWhenTheFileKeepsItsSettings_data()
    {
        QTest::addColumn<DesignFile>("file");
        QTest::addColumn<QStringList>("options");
        QTest::newRow("no settings, no builder") << fortyTwenty() << QStringList{};
        QTest::newRow("the builder's defaults") << with(DesignFile{}, TrapBuilderSettings{}) << QStringList{};
        TrapBuilderSettings coax;
        coax.kind = kelvane::calc::TrapKind::Coax;
        coax.coax = {"", 100.5, 5.05, 40, 120};
        QTest::newRow("7.05/14.2 MHz, a coax trap of a custom cable") << with(fortyTwenty(), coax) << QStringList{};
        DesignFile unsolved = with(fortyTwenty(), coax);
        unsolved.inputs[Quantity::AngleA] = 65;
        unsolved.inputs[Quantity::AngleB] = 35;
        QTest::newRow("after finding A and B") << unsolved << QStringList{QStringLiteral("--solve")};
        TrapBuilderSettings overlapping;
        overlapping.coil.pitchMm = 1.5;
        QTest::newRow("a coil refused: its pitch under the wire") << with(DesignFile{}, overlapping) << QStringList{};
        TrapBuilderSettings wide;
        wide.coil.formDiameterMm = 150;
        wide.coil.conductor = kelvane::calc::Conductor::Aluminium;
        wide.coax.formDiameterMm = 300;
        DesignFile tenMetres = fortyTwenty();
        tenMetres.inputs[Quantity::F1] = 28.5;
        tenMetres.inputs[Quantity::F2] = 29.7;
        tenMetres.inputs[Quantity::Capacitor] = 100;
        QTest::newRow("a few turns on a wide form: warnings") << with(tenMetres, wide) << QStringList{};
        DesignFile noInductance = with(DesignFile{}, TrapBuilderSettings{});
        noInductance.inputs[Quantity::F1] = 1;
        noInductance.inputs[Quantity::F2] = 1.5;
        noInductance.inputs[Quantity::Capacitor] = 1;
        QTest::newRow("an inductance the window cannot show: nothing to build") << noInductance << QStringList{};
    }
    void trapBuilderResultsWhenTheFileKeepsItsSettings()
    {
        QFETCH(DesignFile, file);
        QFETCH(QStringList, options);
        write(QStringLiteral("trap.kelvane"), kelvane::designfile::writeDesignFile(file));
        const Run run = runProgram(QStringList{QStringLiteral("--results")} << options << QStringLiteral("trap.kelvane"),
                                   m_dir.path());
        QCOMPARE(run.status, 0);
        const QJsonObject output = QJsonDocument::fromJson(run.out).object();
        QCOMPARE(output.contains(QStringLiteral("trapBuilder")), file.trapBuilder.has_value());
        if (!file.trapBuilder)
            return;

        // What the builder works out for the design as the window shows it.
        auto calculated = kelvane::design::calculateDesign(file.inputs);
        QVERIFY(calculated.ok());
        if (options.contains(QStringLiteral("--solve"))) {
            kelvane::design::FoundAngles angles;
            calculated = kelvane::design::calculateWithFoundAngles(*calculated.design, angles);
            QVERIFY(angles.found);
        }
        const kelvane::calc::TrapDesign design = kelvane::design::trapDesignOf(*calculated.design);
        const auto expected = kelvane::calc::buildTrap(*file.trapBuilder, design);
        const QJsonObject trap = output.value(QStringLiteral("trapBuilder")).toObject();
        QCOMPARE(trap.value(QStringLiteral("trap")).toString(),
                 file.trapBuilder->kind == kelvane::calc::TrapKind::Coax ? QStringLiteral("coax") : QStringLiteral("coil"));
        QCOMPARE(trap.value(QStringLiteral("design")).toObject().value(QStringLiteral("f0_MHz")).toDouble(), design.f0Mhz);
        QCOMPARE(trap.value(QStringLiteral("design")).toObject().value(QStringLiteral("inductance_uH")).toDouble(),
                 design.inductanceUh);

        const auto checkNotes = [](const QJsonObject& printed, kelvane::calc::TrapRefusal refusal,
                                   const std::vector<kelvane::calc::TrapWarning>& warnings) {
            const bool built = refusal == kelvane::calc::TrapRefusal::None;
            QCOMPARE(printed.value(QStringLiteral("refusal")).isNull(), built);
            if (!built) {
                QCOMPARE(printed.value(QStringLiteral("refusal")).toObject().value(QStringLiteral("text")).toString(),
                         kelvane::words::sentence(refusal));
            }
            const QJsonArray notes = printed.value(QStringLiteral("warnings")).toArray();
            QCOMPARE(notes.size(), qsizetype(warnings.size()));
            for (qsizetype i = 0; i < notes.size(); ++i) {
                QCOMPARE(notes[i].toObject().value(QStringLiteral("text")).toString(),
                         kelvane::words::sentence(warnings[std::size_t(i)]));
                QVERIFY(!notes[i].toObject().value(QStringLiteral("code")).toString().isEmpty());
            }
        };
        const QJsonObject coil = trap.value(QStringLiteral("coil")).toObject();
        checkNotes(coil, expected.coil.refusal, expected.coil.warnings);
        const QJsonObject coax = trap.value(QStringLiteral("coax")).toObject();
        checkNotes(coax, expected.coax.refusal, expected.coax.warnings);

        const auto number = [](const QJsonObject& o, const char* key) { return o.value(QLatin1String(key)); };
        if (expected.coil.refusal == kelvane::calc::TrapRefusal::None) {
            QCOMPARE(number(coil, "turns").toDouble(), expected.coil.turns);
            QCOMPARE(number(coil, "quarterTurns").toDouble(), expected.coil.quarterTurns);
            QCOMPARE(number(coil, "wireLength_mm").toDouble(), expected.coil.wireLengthMm);
            QCOMPARE(number(coil, "selfCapacitance_pF").toDouble(), expected.coil.selfCapacitancePf);
            QCOMPARE(number(coil, "resonance_MHz").toDouble(), expected.coil.resonanceMhz);
            QCOMPARE(number(coil, "qAtF1").toDouble(), expected.coil.qF1);
            QCOMPARE(number(coil, "qAtF2").toDouble(), expected.coil.qF2);
            QCOMPARE(number(coil, "lossResistanceAtF0_ohm").toDouble(), expected.coil.rpF0);
            QCOMPARE(number(coil, "medhurstQBound").toDouble(), expected.coil.medhurstQBound);
        } else {
            for (const char* key : {"turns", "inductance_uH", "qAtF0", "medhurstQBound"})
                QVERIFY2(number(coil, key).isNull(), key);
        }
        if (expected.coax.refusal == kelvane::calc::TrapRefusal::None) {
            QCOMPARE(number(coax, "turns").toDouble(), expected.coax.turns);
            QCOMPARE(number(coax, "woundCoax_mm").toDouble(), expected.coax.woundCoaxMm);
            QCOMPARE(number(coax, "coaxToCut_mm").toDouble(), expected.coax.coaxToCutMm);
            QCOMPARE(number(coax, "capacitance_pF").toDouble(), expected.coax.capacitancePf);
            QCOMPARE(number(coax, "designInductance_uH").toDouble(), 4 * expected.coax.inductanceUh);
            QCOMPARE(number(coax, "designCapacitance_pF").toDouble(), expected.coax.capacitancePf / 4);
        } else {
            QVERIFY(number(coax, "coaxToCut_mm").isNull());
        }
    }

    void solveFindsTheAnglesFirst()
    {
        DesignFile unsolved = fortyTwenty();
        unsolved.inputs[Quantity::AngleA] = 65;
        unsolved.inputs[Quantity::AngleB] = 35;
        write(QStringLiteral("unsolved.kelvane"), kelvane::designfile::writeDesignFile(unsolved));
        const Run run = runProgram({"--results", "--solve", "unsolved.kelvane"}, m_dir.path());
        QCOMPARE(run.status, 0);
        const QJsonObject output = QJsonDocument::fromJson(run.out).object();
        const QJsonObject angles = output.value(QStringLiteral("angles")).toObject();
        QVERIFY(angles.value(QStringLiteral("found")).toBool());
        QCOMPARE(angles.value(QStringLiteral("A_deg")).toDouble(), 53.51);
        QCOMPARE(angles.value(QStringLiteral("B_deg")).toDouble(), 69.01);
        QCOMPARE(output.value(QStringLiteral("inputs")).toObject().value(QStringLiteral("angleA_deg")).toDouble(), 53.51);
        const QJsonObject difference =
            output.value(QStringLiteral("results")).toObject().value(QStringLiteral("reactanceDifference")).toObject();
        QCOMPARE(difference.value(QStringLiteral("text")).toString(), QStringLiteral("0.013"));
    }

    void necGivesTheChecksNumbers()
    {
        requireNec2c();
        const Run run = runProgram({"--results", "--nec", "average", "good.kelvane"}, m_dir.path());
        QCOMPARE(run.status, 0);
        const QJsonObject nec = QJsonDocument::fromJson(run.out).object().value(QStringLiteral("nec")).toObject();
        QCOMPARE(nec.value(QStringLiteral("ground")).toString(), QStringLiteral("average"));
        const QJsonArray bands = nec.value(QStringLiteral("bands")).toArray();
        QCOMPARE(bands.size(), 2);

        // The check window's own check of the same design gives the same
        // numbers: each band with its trap loss at the band's frequency.
        const auto calculated = kelvane::design::calculateDesign(fortyTwenty().inputs);
        const auto report = kelvane::nec::runCheck(
            kelvane::design::necDesignOf(*calculated.design, kelvane::nec::Ground::AverageReal));
        QVERIFY2(report.ok(), qPrintable(kelvane::words::necSentence(report.error(), QLatin1Char('.'))));
        for (int band = 0; band < 2; ++band) {
            const kelvane::nec::BandReport& expected = report->bands[std::size_t(band)];
            const QJsonObject shown = bands[band].toObject();
            QVERIFY(!expected.nonPhysical.isSet());
            QCOMPARE(shown.value(QStringLiteral("target_MHz")).toDouble(), expected.targetMhz);
            QCOMPARE(shown.value(QStringLiteral("feedR_ohm")).toDouble(), expected.atTarget.impedanceOhm.real());
            QCOMPARE(shown.value(QStringLiteral("feedX_ohm")).toDouble(), expected.atTarget.impedanceOhm.imag());
            QCOMPARE(shown.value(QStringLiteral("swr")).toDouble(), expected.swrAtTarget);
            QCOMPARE(shown.value(QStringLiteral("efficiency_percent")).toDouble(), *expected.efficiencyPercent);
            QVERIFY(expected.resonanceMhz);
            QCOMPARE(shown.value(QStringLiteral("resonance_MHz")).toDouble(), *expected.resonanceMhz);
            QVERIFY(expected.peakGainDbi && expected.takeOffDeg);
            QCOMPARE(shown.value(QStringLiteral("gain_dBi")).toDouble(), *expected.peakGainDbi);
            QCOMPARE(shown.value(QStringLiteral("gainDirection")).toString(), QStringLiteral("lowestLobe"));
            QCOMPARE(shown.value(QStringLiteral("takeOff_deg")).toDouble(), *expected.takeOffDeg);
            QCOMPARE(shown.value(QStringLiteral("trapLoss_percent")).toDouble(), *expected.trapLossPercent);
            const QJsonObject swr2 = shown.value(QStringLiteral("swr2")).toObject();
            QCOMPARE(swr2.value(QStringLiteral("reached")).toBool(), expected.swr2.reached);
            if (const auto width = expected.swr2.widthKhz())
                QCOMPARE(swr2.value(QStringLiteral("width_kHz")).toDouble(), *width);
            else
                QVERIFY(swr2.value(QStringLiteral("width_kHz")).isNull());
            QCOMPARE(shown.value(QStringLiteral("swr1_5")).toObject().value(QStringLiteral("reached")).toBool(),
                     expected.swr15.reached);
            // The loss is taken at the band's frequency, not at the trap's resonance.
            const kelvane::nec::Design& design = report->design;
            QCOMPARE(shown.value(QStringLiteral("trapLossResistance_ohm")).toDouble(),
                     kelvane::nec::trapLossResistanceOhm(design.q, design.inductanceUh, expected.targetMhz));
        }
    }

    // NEC-2's tests of the model on request: the figures of the study the
    // check window's "Test the model" runs, for the antenna checked.
    void adequacyGivesTheModelsTests()
    {
        requireNec2c();
        const Run run = runProgram({"--results", "--nec", "free", "--adequacy", "good.kelvane"}, m_dir.path());
        QCOMPARE(run.status, 0);
        const QJsonObject adequacy = QJsonDocument::fromJson(run.out)
                                         .object()
                                         .value(QStringLiteral("nec"))
                                         .toObject()
                                         .value(QStringLiteral("adequacy"))
                                         .toObject();
        QCOMPARE(adequacy.value(QStringLiteral("convergedWithin_percent")).toDouble(), 0.05);
        const auto calculated = kelvane::design::calculateDesign(fortyTwenty().inputs);
        kelvane::nec::EngineRunner engine;
        const kelvane::nec::Adequacy expected = kelvane::nec::runAdequacy(
            kelvane::design::necDesignOf(*calculated.design, kelvane::nec::Ground::FreeSpace), engine);
        const QJsonArray bands = adequacy.value(QStringLiteral("bands")).toArray();
        QCOMPARE(bands.size(), 2);
        for (int band = 0; band < 2; ++band) {
            const kelvane::nec::BandAdequacy& b = expected.bands[band];
            const QJsonObject shown = bands[band].toObject();
            QVERIFY2(b.converged(), qPrintable(kelvane::words::necSentence(b.note, QLatin1Char('.'))));
            QCOMPARE(shown.value(QStringLiteral("band")).toString(), QStringLiteral("f%1").arg(band + 1));
            QCOMPARE(shown.value(QStringLiteral("resonance_MHz")).toDouble(), *b.resonanceMhz);
            QCOMPARE(shown.value(QStringLiteral("halvedSegments_MHz")).toDouble(), *b.halvedMhz);
            QCOMPARE(shown.value(QStringLiteral("changeOnHalving_percent")).toDouble(), *b.changePercent());
            QCOMPARE(shown.value(QStringLiteral("converged")).toBool(), true);
            QVERIFY(!shown.contains(QStringLiteral("note")));
        }
        QVERIFY(expected.averageGainDb);
        QCOMPARE(adequacy.value(QStringLiteral("averageGain_dB")).toDouble(), *expected.averageGainDb);
        QVERIFY(std::abs(*expected.averageGainDb) < 0.05);
    }

    void refineTunesBothBands()
    {
        requireNec2c();
        const Run run = runProgram({"--results", "--refine", "good.kelvane"}, m_dir.path());
        QCOMPARE(run.status, 0);
        const QJsonObject refine = QJsonDocument::fromJson(run.out).object().value(QStringLiteral("refine")).toObject();
        const QJsonArray resonances = refine.value(QStringLiteral("resonances_MHz")).toArray();
        QCOMPARE(resonances.size(), 2);
        QVERIFY(std::abs(resonances[0].toDouble() / 7.05 - 1) <= 0.001);
        QVERIFY(std::abs(resonances[1].toDouble() / 14.2 - 1) <= 0.001);
        QVERIFY(refine.value(QStringLiteral("S1_m")).toDouble() > 0);
        QVERIFY(refine.value(QStringLiteral("S2_m")).toDouble() > 0);
    }

    // The analyser's sweep of the built antenna (the design the calculator
    // opens with, S1 5 cm too long, S2 8 cm too short) beside the check of the
    // refined one, and the trim that undoes the builder's errors.
    void measuredSweepGivesTheTrim()
    {
        requireNec2c();
        const QString sweepPath = QStringLiteral(MEASURED_FIXTURES "/built-20-15.s1p");
        const Run run = runProgram({"--results", "--refine", "--nec", "average", "--measured", sweepPath, "opening.kelvane"},
                                   m_dir.path());
        QVERIFY2(run.status == 0, run.err.constData());
        const QJsonObject output = QJsonDocument::fromJson(run.out).object();
        const QJsonObject measured = output.value(QStringLiteral("measured")).toObject();
        QCOMPARE(measured.value(QStringLiteral("file")).toString(), sweepPath);
        QCOMPARE(measured.value(QStringLiteral("swrOnly")).toBool(), false);

        const kelvane::measured::SweepRead read = kelvane::measured::readSweepFile(sweepPath);
        QVERIFY(read.ok());
        QCOMPARE(measured.value(QStringLiteral("points")).toInt(), read.sweep->size());
        const QJsonArray bands = measured.value(QStringLiteral("bands")).toArray();
        const QJsonArray checked = output.value(QStringLiteral("nec")).toObject().value(QStringLiteral("bands")).toArray();
        QCOMPARE(bands.size(), 2);
        const double targets[] = {14.15, 21.2};
        for (int b = 0; b < 2; ++b) {
            const QJsonObject band = bands[b].toObject();
            QCOMPARE(band.value(QStringLiteral("target_MHz")).toDouble(), targets[b]);
            QCOMPARE(band.value(QStringLiteral("resonance_MHz")).toDouble(),
                     *kelvane::measured::measuredResonanceHz(*read.sweep, targets[b] * 1e6) / 1e6);
            QCOMPARE(band.value(QStringLiteral("swr")).toDouble(),
                     kelvane::measured::measuredSwrAt(*read.sweep, targets[b] * 1e6, 50)->swr);
            QVERIFY(band.value(QStringLiteral("swrAgainstReference")).toBool());
            const QJsonObject check = checked[b].toObject();
            QCOMPARE(band.value(QStringLiteral("simulatedResonance_MHz")), check.value(QStringLiteral("resonance_MHz")));
            QCOMPARE(band.value(QStringLiteral("simulatedSwr")), check.value(QStringLiteral("swr")));
        }

        const QJsonObject trim = measured.value(QStringLiteral("trim")).toObject();
        QVERIFY2(!trim.contains(QStringLiteral("problem")), qPrintable(trim.value(QStringLiteral("problem")).toString()));
        const QJsonObject refine = output.value(QStringLiteral("refine")).toObject();
        QCOMPARE(trim.value(QStringLiteral("S1_m")).toDouble(), refine.value(QStringLiteral("S1_m")).toDouble());
        QCOMPARE(trim.value(QStringLiteral("S2_m")).toDouble(), refine.value(QStringLiteral("S2_m")).toDouble());
        // The straight-line trim gets the errors back to a few millimetres.
        const double s1Cm = trim.value(QStringLiteral("changeS1_cm")).toDouble();
        const double s2Cm = trim.value(QStringLiteral("changeS2_cm")).toDouble();
        QVERIFY2(std::abs(s1Cm + builtantenna::s1ErrorM * 100) <= 0.5, qPrintable(QString::number(s1Cm)));
        QVERIFY2(std::abs(s2Cm + builtantenna::s2ErrorM * 100) <= 0.5, qPrintable(QString::number(s2Cm)));
    }

    // The model fitted to the sweep: with no bench resonance an end effect per
    // section, which gives back the builder's errors; with the traps' bench
    // resonance, the traps' real resonance. Either way the fitted model's cuts.
    void measuredSweepFitsTheModel_data()
    {
        QTest::addColumn<QStringList>("benchOption");
        QTest::addColumn<QString>("kind");
        QTest::newRow("end effects") << QStringList{} << QStringLiteral("endEffects");
        QTest::newRow("traps from the bench") << QStringList{QStringLiteral("--bench-trap"), QStringLiteral("17.3")}
                                              << QStringLiteral("traps");
    }
    void measuredSweepFitsTheModel()
    {
        requireNec2c();
        QFETCH(QStringList, benchOption);
        QFETCH(QString, kind);
        const QString sweepPath = QStringLiteral(MEASURED_FIXTURES "/built-20-15.s1p");
        const Run run = runProgram(QStringList{QStringLiteral("--results"), QStringLiteral("--refine"), QStringLiteral("--nec"),
                                               QStringLiteral("average"), QStringLiteral("--measured"), sweepPath}
                                       << benchOption << QStringLiteral("opening.kelvane"),
                                   m_dir.path());
        QVERIFY2(run.status == 0, run.err.constData());
        const QJsonObject measured = QJsonDocument::fromJson(run.out).object().value(QStringLiteral("measured")).toObject();
        const QJsonObject fit = measured.value(QStringLiteral("fit")).toObject();
        QVERIFY2(!fit.contains(QStringLiteral("problem")), qPrintable(fit.value(QStringLiteral("problem")).toString()));
        QCOMPARE(fit.value(QStringLiteral("kind")).toString(), kind);
        QCOMPARE(fit.contains(QStringLiteral("benchTrap_MHz")), !benchOption.isEmpty());
        const QJsonArray change = fit.value(QStringLiteral("change_cm")).toArray();
        const QJsonArray effects = fit.value(QStringLiteral("endEffects_cm")).toArray();
        const QJsonArray fitted = fit.value(QStringLiteral("fittedResonances_MHz")).toArray();
        const QJsonArray bands = measured.value(QStringLiteral("bands")).toArray();
        QCOMPARE(change.size(), 2);
        for (int b = 0; b < 2; ++b) {
            const double measuredMhz = bands[b].toObject().value(QStringLiteral("resonance_MHz")).toDouble();
            QVERIFY(std::abs(fitted[b].toDouble() / measuredMhz - 1) <= 1e-4);
        }
        if (kind == QLatin1String("endEffects")) {
            // What the builder did, learnt back, and undone by the cuts.
            QVERIFY(std::abs(effects[0].toDouble() - builtantenna::s1ErrorM * 100) <= 0.5);
            QVERIFY(std::abs(effects[1].toDouble() - builtantenna::s2ErrorM * 100) <= 0.5);
            QVERIFY(std::abs(change[0].toDouble() + builtantenna::s1ErrorM * 100) <= 0.5);
            QVERIFY(std::abs(change[1].toDouble() + builtantenna::s2ErrorM * 100) <= 0.5);
        }
        // Two unknowns from two resonances: a square sensitivity, and how well it pins them down.
        QCOMPARE(fit.value(QStringLiteral("sensitivity")).toArray().size(), 2);
        QVERIFY(fit.value(QStringLiteral("condition")).toDouble() >= 1);
        QCOMPARE(fit.value(QStringLiteral("spreadPerKHz")).toArray().size(), 2);
    }

    // Refined lengths kept in a file are the lengths to build where they were
    // refined over the ground of the run.
    void keptLengthsToBuildAreUsed()
    {
        requireNec2c();
        DesignFile file = fortyTwenty();
        file.lengthsToBuild = kelvane::design::LengthsToBuild{5.115, 2.987, {7.05, 14.2}, kelvane::nec::Ground::FreeSpace, 50};
        write(QStringLiteral("kept.kelvane"), kelvane::designfile::writeDesignFile(file));

        const auto output = [this](const QStringList& arguments) {
            const Run run = runProgram(arguments, m_dir.path());
            return run.status == 0 ? QJsonDocument::fromJson(run.out).object() : QJsonObject{{"failed", QString::fromUtf8(run.err)}};
        };
        const QJsonObject kept = output({"--results", "kept.kelvane"});
        const QJsonObject lengths = kept.value(QStringLiteral("lengthsToBuild")).toObject();
        QCOMPARE(lengths.value(QStringLiteral("S1_m")).toDouble(), 5.115);
        QCOMPARE(lengths.value(QStringLiteral("S2_m")).toDouble(), 2.987);
        QCOMPARE(lengths.value(QStringLiteral("ground")).toString(), QStringLiteral("free"));

        const QJsonObject checked = output({"--results", "--nec", "free", "kept.kelvane"}).value(QStringLiteral("nec")).toObject();
        QCOMPARE(checked.value(QStringLiteral("lengths")).toString(), QStringLiteral("toBuild"));
        QCOMPARE(checked.value(QStringLiteral("S1_m")).toDouble(), 5.115);

        // Over another ground they are not the antenna's.
        const QJsonObject other = output({"--results", "--nec", "perfect", "kept.kelvane"});
        QVERIFY(!other.contains(QStringLiteral("lengthsToBuild")));
        const QJsonObject method = other.value(QStringLiteral("nec")).toObject();
        QCOMPARE(method.value(QStringLiteral("lengths")).toString(), QStringLiteral("method"));
        QVERIFY(method.value(QStringLiteral("S1_m")).toDouble() != 5.115);
    }

    void exportedDecksRunUnchanged()
    {
        requireNec2c();
        const Run run = runProgram({"--export-nec", "decks", "good.kelvane"}, m_dir.path());
        QCOMPARE(run.status, 0);
        QVERIFY(run.out.isEmpty());
        const auto calculated = kelvane::design::calculateDesign(fortyTwenty().inputs);
        const kelvane::nec::Design design =
            kelvane::design::necDesignOf(*calculated.design, kelvane::nec::Ground::FreeSpace);
        const char* names[] = {"decks/good-f1.nec", "decks/good-f2.nec"};
        const auto decks = kelvane::nec::portableDecks(design);
        QVERIFY(decks.ok());
        QCOMPARE(decks->size(), 2);
        for (int band = 0; band < 2; ++band) {
            QFile file(m_dir.filePath(QLatin1String(names[band])));
            QVERIFY2(file.open(QIODevice::ReadOnly), names[band]);
            const QByteArray text = file.readAll();
            QCOMPARE(decks->at(band).band, band);
            QCOMPARE(text, decks->at(band).text);

            // Each band's trap carries the loss it has at that band: R = Q 2 pi f L,
            // spread over the trap's segments, each a part of it.
            const double f = band == 0 ? design.f1Mhz : design.f2Mhz;
            const double r = design.q * 2 * std::numbers::pi * f * design.inductanceUh;
            const QList<QByteArray> lines = text.split('\n');
            const auto trap = std::find_if(lines.begin(), lines.end(),
                                           [](const QByteArray& line) { return line.startsWith("LD 1 "); });
            QVERIFY(trap != lines.end());
            const QList<QByteArray> load = trap->simplified().split(' ');
            const int parts = load.at(4).toInt() - load.at(3).toInt() + 1;
            // Eight significant digits of each part: a few parts in 1e8 of the whole.
            QVERIFY2(std::abs(load.at(5).toDouble() * parts / r - 1) < 5e-8, trap->constData());

            // nec2c reads the file as it stands and answers every frequency.
            const QString output = m_dir.filePath(QStringLiteral("band%1.out").arg(band));
            QProcess engine;
            engine.start(QStringLiteral("nec2c"),
                         {QStringLiteral("-i"), file.fileName(), QStringLiteral("-o"), output});
            QVERIFY(engine.waitForFinished(120000));
            QCOMPARE(engine.exitStatus(), QProcess::NormalExit);
            QCOMPARE(engine.exitCode(), 0);
            QFile printed(output);
            QVERIFY(printed.open(QIODevice::ReadOnly));
            const kelvane::nec::Deck& deck = decks->at(band).deck;
            const auto points = kelvane::nec::readOutput(printed.readAll(), kelvane::nec::expectedOutput(deck));
            QVERIFY2(points.ok(), qPrintable(kelvane::words::necSentence(points.error(), QLatin1Char('.'))));
            QCOMPARE(points->size(), deck.frequenciesMhz.size());
        }
    }

    // The wire as the options or the file hang and insulate it is what every
    // run simulates: the decks written, the check's numbers.
    void shapeAndInsulationReachEveryRun_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("veeOfPvc");
        QTest::newRow("options") << QStringList{"--shape", "vee:120", "--insulation", "pvc:3"} << "good.kelvane" << true;
        QTest::newRow("the file's keys") << QStringList{} << "vee.kelvane" << true;
        QTest::newRow("options over the file's keys") << QStringList{"--shape", "flat", "--insulation", "none"}
                                                     << "vee.kelvane" << false;
    }
    void shapeAndInsulationReachEveryRun()
    {
        requireNec2c();
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        QFETCH(bool, veeOfPvc);
        DesignFile vee = fortyTwenty();
        vee.wire.shape = kelvane::nec::Shape::apexAngle(120);
        vee.wire.insulation = kelvane::nec::Insulation{kelvane::nec::InsulationMaterial::Pvc, 3, 0};
        write(QStringLiteral("vee.kelvane"), kelvane::designfile::writeDesignFile(vee));

        const auto calculated = kelvane::design::calculateDesign(fortyTwenty().inputs);
        kelvane::design::DesignValue shown = *calculated.design;
        if (veeOfPvc)
            shown.wire = vee.wire;
        const kelvane::nec::Design design = kelvane::design::necDesignOf(shown, kelvane::nec::Ground::FreeSpace);

        const QString folder = QStringLiteral("decks-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');
        const Run exported = runProgram(QStringList{"--export-nec", folder, "--nec", "free"} + arguments + QStringList{file},
                                        m_dir.path());
        QCOMPARE(exported.status, 0);
        const auto decks = kelvane::nec::portableDecks(design);
        QVERIFY(decks.ok());
        QFile f1(m_dir.filePath(folder + QLatin1Char('/') + QFileInfo(file).completeBaseName() + QStringLiteral("-f1.nec")));
        QVERIFY(f1.open(QIODevice::ReadOnly));
        const QByteArray text = f1.readAll();
        QCOMPARE(text, decks->at(0).text);
        QCOMPARE(text.contains("\nLD 2 "), veeOfPvc);
        QCOMPARE(text.contains("inverted V"), veeOfPvc);

        const Run results = runProgram(QStringList{"--results", "--nec", "free"} + arguments + QStringList{file}, m_dir.path());
        QCOMPARE(results.status, 0);
        const QJsonObject out = QJsonDocument::fromJson(results.out).object();
        QCOMPARE(out.contains(QStringLiteral("wire")), veeOfPvc);
        const auto report = kelvane::nec::runCheck(design);
        QVERIFY(report.ok());
        const QJsonArray bands = out.value(QStringLiteral("nec")).toObject().value(QStringLiteral("bands")).toArray();
        for (int band = 0; band < 2; ++band)
            QCOMPARE(bands[band].toObject().value(QStringLiteral("resonance_MHz")).toDouble(),
                     *report->bands[std::size_t(band)].resonanceMhz);
        if (veeOfPvc) {
            const QJsonObject wire = out.value(QStringLiteral("wire")).toObject();
            QCOMPARE(wire.value(QStringLiteral("shape")).toString(), QStringLiteral("vee"));
            QCOMPARE(wire.value(QStringLiteral("apexAngle_deg")).toDouble(), 120.0);
            const QJsonObject insulation = wire.value(QStringLiteral("insulation")).toObject();
            QVERIFY(std::abs(insulation.value(QStringLiteral("inductance_nH_per_m")).toDouble() - 57.9236) < 1e-4);
            const QJsonArray factor = wire.value(QStringLiteral("velocityFactor")).toArray();
            QVERIFY(factor[0].toDouble() > 0.97 && factor[0].toDouble() < 0.99);
        }
    }

    // A write that fails part-way, on a full disk or past a file size limit as
    // here, keeps the earlier file byte for byte; the program says so on one
    // line and exits 1.
    void aFailingWriteKeepsTheEarlierFile_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("files");  // what the command writes, each there before
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<QString>("error");  // the whole of standard error
        const QStringList decks{"full/good-f1.nec", "full/good-f2.nec"};
        QTest::newRow("decks, nothing written") << QStringList{"--export-nec", "full", "good.kelvane"} << decks
                                                << qint64(0)
                                                << "“full/good-f1.nec” cannot be written: File too large. "
                                                   "The file on disk is as it was.";
        QTest::newRow("decks, cut part-way") << QStringList{"--export-nec", "full", "good.kelvane"} << decks
                                             << qint64(300)
                                             << "“full/good-f1.nec” cannot be written: File too large. "
                                                "The file on disk is as it was.";
        QTest::newRow("build sheet, nothing written") << QStringList{"--build-sheet", "full/good.pdf", "good.kelvane"}
                                                      << QStringList{"full/good.pdf"} << qint64(0)
                                                      << "“full/good.pdf” cannot be written: File too large.";
        QTest::newRow("build sheet, cut part-way") << QStringList{"--build-sheet", "full/good.pdf", "good.kelvane"}
                                                   << QStringList{"full/good.pdf"} << qint64(4096)
                                                   << "“full/good.pdf” cannot be written: File too large.";
    }
    void aFailingWriteKeepsTheEarlierFile()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, files);
        QFETCH(qint64, limit);
        QFETCH(QString, error);
        QDir full(m_dir.filePath(QStringLiteral("full")));
        QVERIFY(full.removeRecursively() && full.mkpath(QStringLiteral(".")));
        QMap<QString, QByteArray> earlier;
        for (const QString& name : files) {
            earlier[name] = "written before, by hand: " + name.toUtf8() + '\n';
            write(name, earlier[name]);
        }
        kelvane::test::TerminalOptions limited;
        limited.fileSizeLimit = limit;
        const Run run = kelvane::test::runInTerminal(QStringLiteral(KELVANE_PROGRAM), arguments, m_dir.path(), limited);
        QCOMPARE(run.status, 1);
        QCOMPARE(QString::fromUtf8(run.err).trimmed(), error);
        QCOMPARE(run.err.count('\n'), 1);
        for (const QString& name : files) {
            QFile file(m_dir.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), earlier[name]);
        }
        // Nothing half-written is left beside them either.
        QCOMPARE(full.entryList(QDir::Files).size(), files.size());
    }

    // Results sent into a file on a full disk are not an answer.
    void resultsThatCannotBeWrittenFail()
    {
        kelvane::test::TerminalOptions full;
        full.fileSizeLimit = 0;
        full.outputFile = m_dir.filePath(QStringLiteral("results.json"));
        const Run run = kelvane::test::runInTerminal(QStringLiteral(KELVANE_PROGRAM), {"--results", "good.kelvane"},
                                                     m_dir.path(), full);
        QCOMPARE(run.status, 1);
        QCOMPARE(QString::fromUtf8(run.err).trimmed(),
                 QStringLiteral("The results cannot be written to standard output: File too large."));
    }

private:
    void write(const QString& name, const QByteArray& bytes)
    {
        QFile file(m_dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
