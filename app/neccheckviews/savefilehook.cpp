#include "app/neccheckviews/savefilehook.h"

#include "app/shell/services.h"

#include <QDir>
#include <QFileDialog>

namespace kelvane {

namespace {

QString& lastFolder()
{
    static QString folder = QDir::homePath();
    return folder;
}

} // namespace

QString chooseSaveFile(QWidget* parent, const SaveFileRequest& request)
{
    if (const auto& replacement = services().chooseSaveFile)
        return replacement(parent, request);
    const QString file = QFileDialog::getSaveFileName(parent, request.caption,
                                                      QDir(lastFolder()).filePath(request.suggestedName), request.filter);
    if (!file.isEmpty())
        lastFolder() = QFileInfo(file).absolutePath();
    return file;
}

} // namespace kelvane
