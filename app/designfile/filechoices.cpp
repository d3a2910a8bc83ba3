#include "app/designfile/filechoices.h"

#include "app/designfile/designfile.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace kelvane::designfile {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("kelvane::designfile", text);
}

FileChoices& current()
{
    static FileChoices choices;
    return choices;
}

QString filter()
{
    return tr("Kelvane designs (*.%1);;All files (*)").arg(QLatin1String(suffix));
}

} // namespace

FileChoices setFileChoices(FileChoices choices)
{
    return std::exchange(current(), std::move(choices));
}

const FileChoices& fileChoices()
{
    return current();
}

QString askOpenPath(QWidget* parent, const QString& startFolder)
{
    if (current().openPath)
        return current().openPath(parent, startFolder);
    return QFileDialog::getOpenFileName(parent, tr("Open design"), startFolder, filter());
}

QString askSavePath(QWidget* parent, const QString& suggested)
{
    if (current().savePath)
        return current().savePath(parent, suggested);
    QFileDialog dialog(parent, tr("Save design"), suggested, filter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QLatin1String(suffix));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

UnsavedChoice askUnsaved(QWidget* parent, const QString& fileName)
{
    if (current().askUnsaved)
        return current().askUnsaved(parent, fileName);
    const auto answer = QMessageBox::question(
        parent, QCoreApplication::applicationName(),
        tr("The design has changed since “%1” was saved or opened. Save the changes?").arg(fileName),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Save)
        return UnsavedChoice::Save;
    return answer == QMessageBox::Discard ? UnsavedChoice::Discard : UnsavedChoice::Cancel;
}

void showProblem(QWidget* parent, const QString& message)
{
    if (current().showProblem) {
        current().showProblem(parent, message);
        return;
    }
    QMessageBox::warning(parent, QCoreApplication::applicationName(), message);
}

} // namespace kelvane::designfile
