#include "app/neccheckviews/savefilehook.h"

#include <QDir>
#include <QFileDialog>

namespace kelvane {

namespace {

SaveFileChooser& chooser()
{
    static SaveFileChooser c;
    return c;
}

QString& lastFolder()
{
    static QString folder = QDir::homePath();
    return folder;
}

} // namespace

QString chooseSaveFile(QWidget* parent, const SaveFileRequest& request)
{
    if (chooser())
        return chooser()(parent, request);
    const QString file = QFileDialog::getSaveFileName(parent, request.caption,
                                                      QDir(lastFolder()).filePath(request.suggestedName), request.filter);
    if (!file.isEmpty())
        lastFolder() = QFileInfo(file).absolutePath();
    return file;
}

void setSaveFileChooser(SaveFileChooser c)
{
    chooser() = std::move(c);
}

} // namespace kelvane
