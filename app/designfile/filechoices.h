#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace kelvane::designfile {

// The dialogs that file handling shows, each through a replaceable hook so
// that tests answer them instead of a user.
enum class UnsavedChoice { Save, Discard, Cancel };

struct FileChoices {
    // The file to open, or empty when the user cancels.
    std::function<QString(QWidget* parent, const QString& startFolder)> openPath;
    // The file to save to, or empty when the user cancels.
    std::function<QString(QWidget* parent, const QString& suggested)> savePath;
    // Asked on closing a design from a file that has changed since.
    std::function<UnsavedChoice(QWidget* parent, const QString& fileName)> askUnsaved;
    // A file that could not be opened or saved.
    std::function<void(QWidget* parent, const QString& message)> showProblem;
};

// Returns the choices that were in force; a member left empty uses the real dialog.
FileChoices setFileChoices(FileChoices choices);
const FileChoices& fileChoices();

// The real dialogs.
QString askOpenPath(QWidget* parent, const QString& startFolder);
QString askSavePath(QWidget* parent, const QString& suggested);
UnsavedChoice askUnsaved(QWidget* parent, const QString& fileName);
void showProblem(QWidget* parent, const QString& message);

} // namespace kelvane::designfile
