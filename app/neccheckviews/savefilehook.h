#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace kelvane {

// Asks the user where to save: the file chosen, or empty when the user cancels.
// The standard dialog by default (it asks before overwriting); tests replace it
// so that no dialog blocks them.
struct SaveFileRequest {
    QString caption;
    QString suggestedName;  // in the folder last used
    QString filter;         // "Touchstone (*.s1p)"
};
using SaveFileChooser = std::function<QString(QWidget* parent, const SaveFileRequest& request)>;

QString chooseSaveFile(QWidget* parent, const SaveFileRequest& request);
// An empty chooser puts the standard dialog back.
void setSaveFileChooser(SaveFileChooser chooser);

} // namespace kelvane
