#pragma once

#include "app/designfile/designfile.h"

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QWidget;

namespace kelvane::designfile {

// What the file handling needs of a window: the design it holds now, and a way
// to put a file's design into it (through its fields, with the results
// recomputed as a change of them would).
struct DesignAccess {
    std::function<DesignFile()> current;
    std::function<void(const DesignFile&)> apply;
};

// Open, Save and Save As for a window, with their standard shortcuts; the file
// name and the modified mark in the title; the question on closing a design
// from a file that has changed; files dropped on the window.
class DesignFileActions : public QObject {
    Q_OBJECT

public:
    DesignFileActions(QWidget& window, DesignAccess access);

    // Each returns whether it did what it says (false when refused or cancelled).
    bool open();
    bool openFile(const QString& path);
    bool save();
    bool saveAs();

    // The file the design came from or went to last; empty for none.
    QString filePath() const { return m_path; }
    bool isModified() const;

    // To be called after any change of the design, to keep the mark current.
    void designChanged();
    // To be called when the NEC-2 check window has just been made and has
    // taken its settings from the design: the settings it shows from now on
    // (its defaults for those the file left out, the reference impedance to
    // the box's decimals) are the design's as saved, not a change of it.
    void necCheckSettingsTaken();

    QAction* openAction() const { return m_open; }
    QAction* saveAction() const { return m_save; }
    QAction* saveAsAction() const { return m_saveAs; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool saveTo(const QString& path);
    // Whether the design may be replaced or closed: the user saved it, chose
    // to drop the changes, or there was nothing to ask about.
    bool mayLeaveDesign();
    void updateTitle();
    void watchInputs();

    QWidget& m_window;
    DesignAccess m_access;
    QString m_baseTitle;
    QString m_path;
    DesignFile m_saved;  // the design as it was when last opened or saved
    QAction* m_open = nullptr;
    QAction* m_save = nullptr;
    QAction* m_saveAs = nullptr;
};

} // namespace kelvane::designfile
