#pragma once

#include "sessionchecks.h"
#include "windowfixture.h"

#include "app/shell/services.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

class QDoubleSpinBox;
class QPushButton;
namespace kelvane::trapbuilder {
class TrapBuilderWindow;
}

namespace session {

// One thing the user does, named before it is done.
struct Step {
    QString what;
    std::function<void()> run;
};

// The engine the next simulations start on: nec2c, or the fake one that
// sleeps until it is stopped, so that a study is still running when the user
// goes on.
enum class Engine { Real, Slow };

// The user of a session: picks what to do next at random from a seed, in any
// window the program has, opening it first when it is not open. Every random
// number is drawn when a step is picked, never from what the windows show, so
// that a seed gives the same steps however fast the engine answers. The
// dialogs are answered through the services: design files from a folder of
// its own (one of them broken), the clipboard it pastes from, the build sheet's
// preview (recorded and checked, now and then the real one, closed by a timer).
// Made after the checks, gone before them.
class SessionDriver {
public:
    SessionDriver(WindowFixture& fixture, WindowChecks& checks, quint32 seed);
    ~SessionDriver();
    SessionDriver(const SessionDriver&) = delete;
    SessionDriver& operator=(const SessionDriver&) = delete;

    Step next();
    // What went wrong that no window shows: a dialog that should not have
    // come, a file that did not open as it was, a study that would not end.
    QStringList takeProblems() { return std::exchange(m_problems, {}); }
    // Lets every study end: waits for those on nec2c, cancels those on the
    // slow engine. Nothing runs once it returns, or it says why not.
    void finish();

    // Opens a window as the user does, and makes it the active one.
    QWidget* openCheck();
    QWidget* openChooseC();
    QWidget* openTrim();
    // A view the check window opens with one of its buttons, opened (and the
    // check with it) when it is not on show; name says it in a problem.
    QWidget* openFromCheck(QWidget* (*find)(WindowFixture&), const char* button, const QString& name);
    kelvane::trapbuilder::TrapBuilderWindow* openBuilder();
    void useEngine(Engine engine);
    bool anyStudyRunning();

private:
    struct Action {
        int weight;
        std::function<Step()> pick;
    };

    void addActions();
    void addMainWindowActions();
    void addCheckActions();
    void addStudyViewActions();
    void addBuilderActions();
    void prepareFiles();

    // The control of the main window's inputs, focused as a user clicks or tabs into it.
    QWidget* input(int index);
    void focus(QWidget* control);
    void click(QWidget* window, const char* button);
    void openFile(int index, bool cancel, int unsavedAnswer);
    void saveFile(bool cancel);
    void buildSheet(bool realPreview, int allowanceSteps, int units, bool savePdf);
    void cancelEverything();
    void waitForStudies();
    int chooseCRowsDone();

    WindowFixture& m_fixture;
    WindowChecks& m_checks;
    QRandomGenerator m_random;
    std::vector<Action> m_actions;
    int m_totalWeight = 0;
    QStringList m_problems;

    QTemporaryDir m_folder;
    QStringList m_files;        // design files the user can open, the broken one among them
    QString m_broken;
    int m_saved = 0;
    QString m_clipboard;        // what a paste takes
    int m_sheets = 0;
    bool m_expectFileProblem = false;
    bool m_openAsked = false;
    int m_unsavedAnswer = 0;
    bool m_cancelDialog = false;
    QString m_chosenFile;
    QByteArray m_chosenBytes;

    Engine m_engine = Engine::Real;
    bool m_slowSinceIdle = false;  // a study may be waiting on the slow engine
    QByteArray m_path;             // the search path the session started with
    QTemporaryDir m_slowEngine;    // holds "nec2c", the slow fake

    std::unique_ptr<kelvane::ScopedServices> m_services;
};

} // namespace session
