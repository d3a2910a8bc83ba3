#include "app/sheet/pdfsheet.h"

#include "app/sheet/sheetpainter.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace kelvane::buildsheet {

QString writeSheetPdf(const SheetContent& sheet, const QString& path)
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("kelvane::buildsheet", text); };
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return tr("“%1” cannot be written: %2").arg(path, file.errorString());
    {
        QPdfWriter writer(&file);
        const QPageSize size = pageSizeOf(sheet.paper);
        writer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        writer.setResolution(600);
        writer.setTitle(sheet.title);
        writer.setCreator(QStringLiteral("Kelvane"));
        QPainter painter;
        if (!painter.begin(&writer)) {
            file.cancelWriting();
            return tr("“%1” cannot be written: the PDF could not be started").arg(path);
        }
        paintSheet(painter, sheet, size.size(QPageSize::Millimeter));
        painter.end();
    }
    if (!file.commit())
        return tr("“%1” cannot be written: %2").arg(path, file.errorString());
    return QString();
}

} // namespace kelvane::buildsheet
