#pragma once

#include <QString>

class QWidget;

namespace kelvane::designfile {

// The dialogs that file handling shows. Tests answer them instead of a user,
// through the services (openDesignPath, saveDesignPath, askUnsaved); a service left empty shows the real dialog.
enum class UnsavedChoice { Save, Discard, Cancel };

QString askOpenPath(QWidget* parent, const QString& startFolder);
QString askSavePath(QWidget* parent, const QString& suggested);
UnsavedChoice askUnsaved(QWidget* parent, const QString& fileName);

} // namespace kelvane::designfile
