#include "app/report/richtextmime.h"

#include "app/report/rtfwriter.h"

#include <QMimeData>
#include <QTextCursor>
#include <QTextDocumentFragment>

namespace kelvane::report {

std::unique_ptr<QMimeData> richTextMimeData(const QTextCursor& selection)
{
    auto data = std::make_unique<QMimeData>();
    const QTextDocumentFragment fragment = selection.selection();
    const QByteArray rtf = toRtf(*selection.document(), selection.selectionStart(), selection.selectionEnd());

    data->setData(QStringLiteral("text/rtf"), rtf);
#ifdef Q_OS_WIN
    // Qt passes text/rtf to Windows under that very name, which no Windows
    // program asks for; word processors read the registered native format.
    // Elsewhere the extra name would only show up as a strange clipboard target.
    data->setData(QStringLiteral("application/x-qt-windows-mime;value=\"Rich Text Format\""), rtf);
#endif
    data->setHtml(fragment.toHtml());
    data->setText(fragment.toPlainText());
    return data;
}

} // namespace kelvane::report
