#include "app/cli/commandline.h"

#include "app/cli/necresults.h"
#include "app/cli/resultsjson.h"
#include "app/cli/trapresultsjson.h"
#include "app/design/designcalculation.h"
#include "app/design/necdesignof.h"
#include "app/designfile/designfileio.h"
#include "app/design/trapdesignof.h"
#include "nec/swr.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>

#include <cstdio>
#include <cstring>

namespace kelvane::cli {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("kelvane::cli", text);
}

// One line on standard error for each problem.
int fail(int status, const QString& message)
{
    QString line = message.simplified();
    if (!line.endsWith(QLatin1Char('.')))
        line += QLatin1Char('.');
    QTextStream(stderr) << line << Qt::endl;
    return status;
}

struct Options {
    QCommandLineOption results{QStringLiteral("results"),
                               tr("Print every result the window shows for FILE, as JSON.")};
    QCommandLineOption solve{QStringLiteral("solve"), tr("Find A and B first, as \"Find A and B\" does.")};
    QCommandLineOption nec{QStringLiteral("nec"),
                           tr("Add the NEC-2 check of both bands over GROUND: free, perfect or average "
                              "(with --results); the ground of the decks of --export-nec."),
                           tr("GROUND")};
    QCommandLineOption refine{QStringLiteral("refine"),
                              tr("Add the refined lengths and the resonances they give (with --results).")};
    QCommandLineOption exportNec{QStringLiteral("export-nec"),
                                 tr("Write one NEC-2 deck per band into folder DIR."), tr("DIR")};
};

} // namespace

bool wantsCommandLine(int argc, char** argv)
{
    int files = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            return argc - i - 1 + files != 1;
        if (argv[i][0] == '-')
            return true;
        ++files;
    }
    return files > 1;
}

const char* windowFileArgument(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") != 0)
            return argv[i];
    }
    return nullptr;
}

int runCommandLine(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kelvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KELVANE_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(tr("Kelvane, the two-band trap dipole calculator. Without options it "
                                        "opens FILE in its window."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const Options options;
    parser.addOptions({options.results, options.solve, options.nec, options.refine, options.exportNec});
    parser.addPositionalArgument(QStringLiteral("FILE"), tr("A design file (.kelvane)."));

    if (!parser.parse(QCoreApplication::arguments()))
        return fail(exitBadInput, parser.errorText());
    if (parser.isSet(help))
        parser.showHelp(exitSuccess);
    if (parser.isSet(version))
        parser.showVersion();

    const bool results = parser.isSet(options.results);
    const bool exporting = parser.isSet(options.exportNec);
    const QStringList files = parser.positionalArguments();
    if (!results && !exporting)
        return fail(exitBadInput, tr("Nothing to do: give --results or --export-nec DIR, or a file alone to "
                                     "open it in the window (see --help)"));
    if (files.size() != 1)
        return fail(exitBadInput, files.isEmpty() ? tr("No design file given") : tr("Give one design file only"));
    if (parser.isSet(options.refine) && !results)
        return fail(exitBadInput, tr("--refine adds to --results"));

    std::optional<nec::Ground> groundOption;
    if (parser.isSet(options.nec)) {
        groundOption = designfile::groundFromKey(parser.value(options.nec));
        if (!groundOption)
            return fail(exitBadInput, tr("--nec takes free, perfect or average, not “%1”").arg(parser.value(options.nec)));
    }

    const designfile::ReadResult file = designfile::loadDesignFile(files.constFirst());
    if (!file.ok())
        return fail(exitBadInput, file.problem);

    design::CalculatedDesign calculated = design::calculateDesign(file.file->inputs);
    if (!calculated.ok())
        return fail(exitCalculationFailed, calculated.error);

    QJsonObject output{{QStringLiteral("file"), QFileInfo(files.constFirst()).absoluteFilePath()}};
    if (parser.isSet(options.solve)) {
        design::FoundAngles angles;
        calculated = design::calculateWithFoundAngles(*calculated.design, angles);
        if (!calculated.ok())
            return fail(exitCalculationFailed, calculated.error);
        output.insert(QStringLiteral("angles"), anglesJson(angles, calculated.design->inputs));
    }
    const design::DesignValue& shown = *calculated.design;
    output.insert(QStringLiteral("inputs"), inputsJson(shown.inputs));
    output.insert(QStringLiteral("results"), resultsJson(shown));
    if (const auto& trapSettings = file.file->trapBuilder)
        output.insert(QStringLiteral("trapBuilder"),
                      trapBuilderJson(*trapSettings, design::trapDesignOf(shown)));

    // The file's settings of the check, unless the command line says otherwise.
    const auto& necSettings = file.file->necCheck;
    const nec::Ground ground = groundOption.value_or(
        necSettings && necSettings->ground ? *necSettings->ground : nec::Ground::FreeSpace);
    const double referenceOhm = necSettings && necSettings->referenceImpedanceOhm
        ? *necSettings->referenceImpedanceOhm
        : nec::defaultReferenceOhm;
    const nec::Design necDesign = design::necDesignOf(shown, ground);

    if (results && groundOption) {
        const NecOutput check = runNecCheck(necDesign, referenceOhm);
        if (!check.ok())
            return fail(exitCalculationFailed, check.error);
        output.insert(QStringLiteral("nec"), check.json);
    }
    if (parser.isSet(options.refine)) {
        const NecOutput refined = runRefinement(necDesign);
        if (!refined.ok())
            return fail(exitCalculationFailed, refined.error);
        output.insert(QStringLiteral("refine"), refined.json);
    }
    if (exporting) {
        QStringList written;
        const QString problem = exportNecDecks(necDesign, parser.value(options.exportNec),
                                               QFileInfo(files.constFirst()).completeBaseName(), written);
        if (!problem.isEmpty())
            return fail(exitCalculationFailed, problem);
        output.insert(QStringLiteral("necDecks"), QJsonArray::fromStringList(written));
    }
    if (results) {
        const QByteArray json = QJsonDocument(output).toJson(QJsonDocument::Indented);
        std::fwrite(json.constData(), 1, std::size_t(json.size()), stdout);
        std::fflush(stdout);
    }
    return exitSuccess;
}

} // namespace kelvane::cli
