/*
 * Routes the memo's copy through a replaced putOnClipboard service, so the RTF lands in a local
 * byte array that is then written to disk. The service has to be in place before CopyToClipboard
 * runs.
 */
#include "app/shell/services.h"
#include "reportfixture.h"

#include <QApplication>
#include <QFile>
#include <QMimeData>
#include <QTextStream>

using kelvane::report::TRichMemo;

// Usage: report_rtf_sample FILE.rtf
// Builds the start-up report and saves the RTF that copying it would put on
// the clipboard.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: report_rtf_sample FILE.rtf\n";
        return 2;
    }
    QByteArray rtf;
    // The hook captures rtf by reference, so rtf is declared first and outlives it.
    const kelvane::ScopedServices keepRtf([&rtf](kelvane::Services& s) {
        s.putOnClipboard = [&rtf](std::unique_ptr<QMimeData> data) { rtf = data->data(QStringLiteral("text/rtf")); };
    });

    TRichMemo memo;
    fillLikeReport(memo, kelvane::report::reportLines(startupFields(), 50, u'.'));
    memo.SelectAll();
    memo.CopyToClipboard();

    QFile file(QString::fromLocal8Bit(argv[1]));
    // A short write counts as a failure too.
    if (!file.open(QIODevice::WriteOnly) || file.write(rtf) != rtf.size()) {
        QTextStream(stderr) << file.errorString() << '\n';
        return 1;
    }
    return 0;
}
