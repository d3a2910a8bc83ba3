/*
 * Plays a user who works the program's windows at random. next() draws one weighted action and
 * returns it as a Step: a description and a function that carries it out. Random values are drawn
 * while the Step is made, from a generator started with the given seed, so the description tells
 * beforehand what will be done. A step opens the window it needs and then works mainly through key
 * presses and mouse clicks. Hooks take the place of the file dialogs, the clipboard and the print
 * preview; they read members that the steps set before they click. What goes wrong is gathered in
 * m_problems.
 */
#include "sessiondriver.h"

#include "app/designfile/designfile.h"
#include "app/designfile/designfileactions.h"
#include "app/designfile/filechoices.h"
#include "app/sheet/sheetpreview.h"
#include "app/shell/filedialogs.h"
#include "app/trapbuilder/trapbuilderwindow.h"
#include "controls/decimalseparator.h"
#include "tests/designfile/testdesignfiles.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <array>

using kelvane::trapbuilder::TrapBuilderWindow;

using kelvane::designfile::DesignFile;

namespace session {

namespace {

// The inputs of the main window, the decimal fields first.
const std::array<const char*, 8> inputNames{"dneF1", "dneF2", "dneWD", "dneH", "dneQ", "fseC", "fseA", "fseB"};
// Indexes 0 to 4 are line edits and 5 to 7 are spin boxes. The paste step draws below this number
// and the arrow step from it upwards, and their casts depend on that split.
constexpr int decimalInputs = 5;

// What a user may have on the clipboard: numbers, a number with the other
// separator, a sign, letters, nothing, a long one.
const std::array<const char*, 10> clips{"7", "14.2", "0", "-3", "abc", "21,45", "1e1", "", "200", "123456789"};

// A user's Esc, or the close button of the title bar.
void activate(QWidget* window);

// Does nothing for a window that was never made or is hidden, so a close step may be drawn at any
// moment.
void closeWindow(QWidget* window, bool escape)
{
    if (!window || !window->isVisible())
        return;
    if (escape) {
        activate(window);
        // Esc goes to the control with the focus if that is in this window, as a real key press
        // would, so a control with its own use for Esc gets it first. Otherwise the window itself
        // gets it.
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target && target->window() == window ? target : window, Qt::Key_Escape);
    } else {
        window->close();
    }
}

// Shows the window if it is hidden and waits until it is the active one, because keyboard focus
// depends on that. A window that does not become active gives a warning in the log, not a problem
// of the session.
void activate(QWidget* window)
{
    if (!window->isVisible())
        window->show();
    if (QApplication::activeWindow() == window)
        return;
    QApplication::setActiveWindow(window);
    if (!QTest::qWaitForWindowActive(window))
        qWarning("%s did not become active", qPrintable(window->windowTitle()));
}

// Gives null for a missing window as well as for a missing button, so callers need one test for
// both.
QPushButton* button(QWidget* window, const char* name)
{
    return window ? window->findChild<QPushButton*>(QLatin1String(name)) : nullptr;
}

// False for a missing button too. The driver asks this of the start buttons: one that is grey
// means that its study runs.
bool enabledButton(QWidget* window, const char* name)
{
    const QPushButton* found = button(window, name);
    return found && found->isEnabled();
}

} // namespace

// PATH is read before useEngine() can change it; m_path is what the real engine's setting goes
// back to.
SessionDriver::SessionDriver(WindowFixture& fixture, WindowChecks& checks, quint32 seed)
    : m_fixture(fixture), m_checks(checks), m_random(seed), m_path(qgetenv("PATH"))
{
    prepareFiles();
    // The script gets the name nec2c in a folder of its own. With that folder in front of PATH, a
    // search for nec2c finds the script first.
    if (!QFile::link(QStringLiteral(NEC_ENGINES "/fake_nec2c.sh"), m_slowEngine.filePath(QStringLiteral("nec2c"))))
        m_problems << QStringLiteral("session: the slow engine could not be put in place");
    // In force for as long as the driver lives. The hooks capture this and run in the middle of a
    // step's click, so they see what the step has set in the members by then.
    m_services = std::make_unique<kelvane::ScopedServices>([this](kelvane::Services& s) {
        s.clipboardText = [this] { return m_clipboard; };
        // The report copied goes nowhere: the desktop's clipboard stays the user's.
        s.putOnClipboard = [](std::unique_ptr<QMimeData>) {};
        // Each sheet is counted and checked the moment it is handed over. buildSheet() compares
        // the count before and after its click to learn whether a sheet came at all.
        s.hooks.edit<kelvane::sheet::PreviewHooks>().preview = [this](QWidget*, const kelvane::sheet::SheetInput& input) {
            ++m_sheets;
            m_problems << m_checks.sheetProblems(input);
        };
        // An empty path stands for a dialog the user cancelled.
        s.hooks.edit<kelvane::designfile::FileChoiceHooks>().openPath = [this](QWidget*, const QString&) {
            // What the file holds now: answering the question on the changed
            // design with Save may just have written it.
            m_openAsked = true;
            m_chosenBytes = kelvane::testdesignfiles::readAll(m_chosenFile);
            return m_cancelDialog ? QString() : m_chosenFile;
        };
        // Names run saved-1, saved-2 and so on, so a design saved through this dialog does not
        // overwrite an earlier one. A cancelled dialog uses up no number.
        s.hooks.edit<kelvane::designfile::FileChoiceHooks>().savePath = [this](QWidget*, const QString&) {
            return m_cancelDialog ? QString() : m_folder.filePath(QStringLiteral("saved-%1.kelvane").arg(++m_saved));
        };
        s.hooks.edit<kelvane::designfile::FileChoiceHooks>().askUnsaved = [this](QWidget*, const QString&) {
            static constexpr std::array answers{kelvane::designfile::UnsavedChoice::Save,
                                                kelvane::designfile::UnsavedChoice::Discard,
                                                kelvane::designfile::UnsavedChoice::Cancel};
            // The Open step draws this index from 0 to 2, one for each answer.
            return answers[std::size_t(m_unsavedAnswer)];
        };
        // A message is expected when the broken file is opened, and openFile() sets the flag for
        // that click alone. At other times a message is itself a problem.
        s.showFileProblem = [this](QWidget*, const QString& message) {
            if (!m_expectFileProblem)
                m_problems << QStringLiteral("a file problem for no broken file: %1").arg(message);
        };
        // Takes the suggested name unchanged, but inside the driver's own folder, so that no
        // dialog opens and the file lands there.
        s.chooseSaveFile = [this](QWidget*, const kelvane::SaveFileRequest& request) {
            return m_folder.filePath(request.suggestedName);
        };
    });
    addActions();
}

SessionDriver::~SessionDriver()
{
    // The hooks use this object's members, so they have to go before the members do.
    m_services.reset();
    // The environment belongs to the whole process: without this, whatever runs after the driver
    // would still find the slow engine in PATH.
    useEngine(Engine::Real);
}

// Designs the user keeps: three that calculate, one of them with the check's
// settings and one with the trap builder's, and one cut short.
void SessionDriver::prepareFiles()
{
    using kelvane::testdesignfiles::writeFile;
    DesignFile fortyTwenty = kelvane::testdesignfiles::fortyTwenty();
    DesignFile withCheck;
    withCheck.necCheck = kelvane::designfile::NecCheckSettings{kelvane::nec::Ground::Perfect, 75.0};
    DesignFile coaxTrap = kelvane::testdesignfiles::designOf(10.1, 14.15, 1.5, 8, 60, 180, 62, 38);
    coaxTrap.trapBuilder = kelvane::testdesignfiles::coaxTrapSettings();
    const std::array<std::pair<const char*, DesignFile>, 3> designs{
        std::pair{"forty-twenty.kelvane", fortyTwenty}, std::pair{"perfect-ground.kelvane", withCheck},
        std::pair{"coax-trap.kelvane", coaxTrap}};
    for (const auto& [name, design] : designs) {
        m_files << m_folder.filePath(QLatin1String(name));
        writeFile(m_files.last(), kelvane::designfile::writeDesignFile(design));
    }
    m_broken = m_folder.filePath(QStringLiteral("broken.kelvane"));
    // The first design with its last 40 bytes cut off.
    writeFile(m_broken, kelvane::designfile::writeDesignFile(fortyTwenty).chopped(40));
    m_files << m_broken;
}

// Walks the actions and takes each weight off the draw until the rest falls inside one. The first
// weights are 8, 12 and 4: a draw of 21 leaves 13 after the first and 1 after the second, and 1 is
// below 4, so the third action is picked.
Step SessionDriver::next()
{
    int pick = int(m_random.bounded(m_totalWeight));
    for (const Action& action : m_actions) {
        if (pick < action.weight)
            return action.pick();
        pick -= action.weight;
    }
    // Not reached while m_totalWeight is the sum of the weights, since the draw is below that sum.
    return m_actions.back().pick();
}

// The order of the actions and their weights decide what a draw means. Adding, moving or
// reweighting one changes the session that a given seed plays.
void SessionDriver::addActions()
{
    addMainWindowActions();
    addCheckActions();
    addStudyViewActions();
    addBuilderActions();
    // The engine, and a user who waits for it. The slow engine is the
    // exception: a study on it ends only when it is cancelled.
    m_actions.push_back({1, [this] {
        return Step{QStringLiteral("engine: the slow one from now on"), [this] { useEngine(Engine::Slow); }};
    }});
    // Three times as likely as the switch to the slow engine. Switching to the engine already in
    // use changes nothing.
    m_actions.push_back({3, [this] {
        return Step{QStringLiteral("engine: nec2c from now on"), [this] { useEngine(Engine::Real); }};
    }});
    m_actions.push_back({3, [this] {
        return Step{QStringLiteral("wait until no study runs"), [this] { waitForStudies(); }};
    }});
    // Start a study and wait for it, as a user does who wants its results.
    const auto startAndWait = [this](int weight, const QString& what, std::function<QWidget*()> open, const char* name) {
        // open is stored as a function and called when the step runs, because the window may not
        // exist, or may have been closed, while the step is drawn. name is stored as a bare
        // pointer and must therefore be a string literal.
        m_actions.push_back({weight, [this, what, open, name] {
            return Step{what + QStringLiteral(", and wait for it"), [this, open, name] {
                            click(open(), name);
                            waitForStudies();
                        }};
        }});
    };
    // The way to a trimming table: lengths refined for the design shown,
    // then the table measured at them.
    m_actions.push_back({1, [this] {
        return Step{QStringLiteral("NEC-2 check: Refine lengths, wait, then the trim assistant's table, and wait"), [this] {
                        click(openCheck(), "refineButton");
                        // If the slow engine may be at work, this wait cancels the refinement
                        // instead of letting it end, and the table is then tried without refined
                        // lengths.
                        waitForStudies();
                        click(openTrim(), "trimMeasureButton");
                        waitForStudies();
                    }};
    }});
    startAndWait(3, QStringLiteral("NEC-2 check: Run check"), [this] { return openCheck(); }, "runButton");
    startAndWait(2, QStringLiteral("NEC-2 check: Refine lengths"), [this] { return openCheck(); }, "refineButton");
    startAndWait(1, QStringLiteral("trim assistant: Make the trimming table"), [this] { return openTrim(); }, "trimMeasureButton");
    startAndWait(1, QStringLiteral("Choose C: Refine for each C"), [this] { return openChooseC(); }, "chooseCStartButton");
    // Has to come after the last action is added. One added later would lie beyond the highest
    // draw and never be picked.
    for (const Action& action : m_actions)
        m_totalWeight += action.weight;
}

// Looked up anew at each use. The type is QWidget because line edits and spin boxes share the
// index; the steps cast it where they need one or the other. The names in inputNames must match
// the object names in the window.
QWidget* SessionDriver::input(int index)
{
    return m_fixture.window().findChild<QWidget*>(QLatin1String(inputNames[std::size_t(index)]));
}

void SessionDriver::focus(QWidget* control)
{
    activate(control->window());
    QWidget* focused = QApplication::focusWidget();
    // A spin box keeps its focus in the line edit inside it, so focus on a child counts as well.
    // The focus is not set a second time, because TabFocusReason makes a line edit select its
    // text: a digit typed next would then replace the number instead of adding to it.
    if (focused != control && !control->isAncestorOf(focused))
        control->setFocus(Qt::TabFocusReason);
}

// Sends a mouse click, which a grey button ignores. A step may therefore press Cancel with nothing
// running, or a start button whose study already runs, without harm. A button that does not exist
// is noted as a problem.
void SessionDriver::click(QWidget* window, const char* name)
{
    if (QPushButton* found = button(window, name)) {
        activate(window);
        QTest::mouseClick(found, Qt::LeftButton);
    } else {
        m_problems << QStringLiteral("no button %1").arg(QLatin1String(name));
    }
}

void SessionDriver::addMainWindowActions()
{
    m_actions.push_back({8, [this] {
        const int which = int(m_random.bounded(int(inputNames.size())));
        // One key and nothing else: the digit goes in at the cursor, or replaces the text if
        // focus() has just selected it. Half-typed and odd numbers are part of what the windows
        // have to show correctly.
        const char digit = char('0' + m_random.bounded(10));
        return Step{QStringLiteral("main window: type %1 into %2").arg(QLatin1Char(digit)).arg(QLatin1String(inputNames[std::size_t(which)])),
                    [this, which, digit] {
                        focus(input(which));
                        QTest::keyClick(input(which), digit);
                    }};
    }});
    // A whole value typed over a field's text, and the field left: designs a
    // user means, between the keystrokes that try the window.
    m_actions.push_back({12, [this] {
        // One row for each name in inputNames, in the same order, as the drawn index picks both
        // the row and the control.
        static constexpr std::array<std::array<const char*, 5>, 8> values{{
            {"3.6", "7.05", "10.1", "14.15", "18.1"},  // f1
            {"7.1", "14.2", "18.1", "21.2", "28.5"},   // f2
            {"1.5", "2", "2.5", "1", "3"},             // wire diameter
            {"6", "10", "12.5", "8", "15"},            // height
            {"100", "150", "200", "250", "120"},       // Q
            {"27", "50", "75", "100", "47"},           // C
            {"55", "60", "65", "70", "58.5"},          // A
            {"30", "35", "40", "45", "37.5"},          // B
        }};
        const int which = int(m_random.bounded(int(inputNames.size())));
        // The table is written with a point, which is swapped for the separator the program uses.
        // With a comma, 14.15 is typed as 14,15.
        const QString value = QString::fromLatin1(values[std::size_t(which)][m_random.bounded(5)])
                                  .replace(QLatin1Char('.'), kelvane::decimalSeparator());
        return Step{QStringLiteral("main window: type %1 over %2 and Tab").arg(value, QLatin1String(inputNames[std::size_t(which)])),
                    [this, which, value] {
                        focus(input(which));
                        // A spin box is not a QLineEdit, though it has one inside, so the two
                        // kinds need different casts to select the text. Without the selection the
                        // value would be typed into the old one.
                        if (auto* spin = qobject_cast<QAbstractSpinBox*>(input(which)))
                            spin->selectAll();
                        else
                            qobject_cast<QLineEdit*>(input(which))->selectAll();
                        QTest::keyClicks(input(which), value);
                        // Tab takes the focus away, and with that Qt reports the edit as finished;
                        // the keystrokes alone do not.
                        QTest::keyClick(input(which), Qt::Key_Tab);
                    }};
    }});
    // A new design typed in, field after field with Tab, as the user who
    // starts over does.
    m_actions.push_back({4, [this] {
        // Each row follows the order of inputNames, because value i is typed into input i: in the
        // first row 14.15 goes to dneF1 and 35 to fseB. A row needs one value for each input.
        static constexpr std::array<std::array<const char*, 8>, 4> designs{{
            {"14.15", "21.2", "2", "6", "200", "50", "65", "35"},
            {"7.05", "14.2", "1.5", "10", "150", "75", "70", "40"},
            {"10.1", "14.15", "1.5", "8", "180", "60", "62", "38"},
            {"3.6", "7.1", "2", "12.5", "200", "100", "60", "35"},
        }};
        const int which = int(m_random.bounded(int(designs.size())));
        QStringList values;
        for (const char* value : designs[std::size_t(which)])
            values << QString::fromLatin1(value).replace(QLatin1Char('.'), kelvane::decimalSeparator());
        return Step{QStringLiteral("main window: type the design %1 into the inputs").arg(values.join(QLatin1Char(' '))),
                    [this, values] {
                        for (int i = 0; i < values.size(); ++i) {
                            // The focus is set for each field even though Tab has just moved it,
                            // so the values reach the right inputs whatever the tab order is.
                            focus(input(i));
                            if (auto* spin = qobject_cast<QAbstractSpinBox*>(input(i)))
                                spin->selectAll();
                            else
                                qobject_cast<QLineEdit*>(input(i))->selectAll();
                            QTest::keyClicks(input(i), values[i]);
                            QTest::keyClick(input(i), Qt::Key_Tab);
                        }
                    }};
    }});
    m_actions.push_back({2, [this] {
        // Drawn from all the inputs, so the separator also reaches fields whose number may have
        // one already.
        const int which = int(m_random.bounded(int(inputNames.size())));
        return Step{QStringLiteral("main window: type the separator into %1").arg(QLatin1String(inputNames[std::size_t(which)])),
                    [this, which] {
                        focus(input(which));
                        QTest::keyClicks(input(which), QString(kelvane::decimalSeparator()));
                    }};
    }});
    // Backspace, Tab, Enter, Esc.
    m_actions.push_back({9, [this] {
        // A key's share is the number of times it is listed: Backspace and Tab three in nine each,
        // Enter two and Esc one.
        static constexpr std::array<std::pair<Qt::Key, const char*>, 9> keys{
            std::pair{Qt::Key_Backspace, "Backspace"}, std::pair{Qt::Key_Backspace, "Backspace"},
            std::pair{Qt::Key_Backspace, "Backspace"}, std::pair{Qt::Key_Tab, "Tab"},
            std::pair{Qt::Key_Tab, "Tab"},             std::pair{Qt::Key_Tab, "Tab"},
            std::pair{Qt::Key_Return, "Enter"},        std::pair{Qt::Key_Return, "Enter"},
            std::pair{Qt::Key_Escape, "Esc"}};
        const int which = int(m_random.bounded(int(inputNames.size())));
        const auto [key, name] = keys[m_random.bounded(int(keys.size()))];
        return Step{QStringLiteral("main window: %1 in %2").arg(QLatin1String(name), QLatin1String(inputNames[std::size_t(which)])),
                    [this, which, key] {
                        focus(input(which));
                        QTest::keyClick(input(which), key);
                    }};
    }});
    m_actions.push_back({4, [this] {
        // 5 plus a draw from 0 to 2 gives an index from 5 to 7, so the cast to a spin box in the
        // step holds.
        const int which = decimalInputs + int(m_random.bounded(int(inputNames.size()) - decimalInputs));
        const int how = int(m_random.bounded(3));
        static constexpr std::array ways{"key Up", "key Down", "a click on the up arrow"};
        return Step{QStringLiteral("main window: step %1 with %2").arg(QLatin1String(inputNames[std::size_t(which)]), QLatin1String(ways[std::size_t(how)])),
                    [this, which, how] {
                        auto* spin = qobject_cast<QDoubleSpinBox*>(input(which));
                        focus(spin);
                        if (how == 2)
                            m_fixture.clickSpinUp(spin);
                        else
                            QTest::keyClick(spin, how == 0 ? Qt::Key_Up : Qt::Key_Down);
                    }};
    }});
    m_actions.push_back({2, [this] {
        const int which = int(m_random.bounded(decimalInputs));
        const QString clip = QString::fromLatin1(clips[m_random.bounded(int(clips.size()))]);
        const bool replace = m_random.bounded(2) == 0;
        return Step{QStringLiteral("main window: paste \"%1\" into %2%3")
                        .arg(clip, QLatin1String(inputNames[std::size_t(which)]), replace ? QStringLiteral(", over its text") : QString()),
                    [this, which, clip, replace] {
                        focus(input(which));
                        // Without this the clip goes in where focus() left things: at the cursor
                        // in a field that had the focus before, over the selected text in one that
                        // has just received it.
                        if (replace)
                            qobject_cast<QLineEdit*>(input(which))->selectAll();
                        // Set before the key press, because the clipboard is asked for while the
                        // key is handled.
                        m_clipboard = clip;
                        QTest::keyClick(input(which), Qt::Key_V, Qt::ControlModifier);
                    }};
    }});
    m_actions.push_back({2, [this] {
        return Step{QStringLiteral("main window: Find A and B"), [this] { click(&m_fixture.window(), "btnFindAngles"); }};
    }});
    m_actions.push_back({1, [this] {
        return Step{QStringLiteral("main window: Copy results to clipboard"), [this] { click(&m_fixture.window(), "Button1"); }};
    }});
    m_actions.push_back({3, [this] {
        return Step{QStringLiteral("main window: NEC-2 check"), [this] { openCheck(); }};
    }});
    m_actions.push_back({2, [this] {
        return Step{QStringLiteral("main window: Trap builder"), [this] { openBuilder(); }};
    }});
    m_actions.push_back({2, [this] {
        // One sheet in four goes through the real preview. The three draws below are made in
        // either case, so the generator moves on by the same number of draws whichever way this
        // falls.
        const bool real = m_random.bounded(4) == 0;
        // A draw from 0 to 4, less 2, gives -2 to 2 steps.
        const int allowanceSteps = int(m_random.bounded(5)) - 2;
        const int units = int(m_random.bounded(3));
        const bool savePdf = m_random.bounded(3) == 0;
        return Step{real ? QStringLiteral("main window: Build sheet, in the print preview (allowance %1 steps, units %2%3)")
                               .arg(allowanceSteps).arg(units).arg(savePdf ? QStringLiteral(", saved as PDF") : QString())
                         : QStringLiteral("main window: Build sheet"),
                    [this, real, allowanceSteps, units, savePdf] { buildSheet(real, allowanceSteps, units, savePdf); }};
    }});
    m_actions.push_back({3, [this] {
        // A large number, brought into range with the number of files. With the four files of the
        // start, 999 gives index 3, the broken one. The description and openFile() each work this
        // out, and they agree as long as no file is added between drawing the step and running it.
        const int file = int(m_random.bounded(1000));
        const bool cancel = m_random.bounded(6) == 0;
        const int unsaved = int(m_random.bounded(3));
        return Step{QStringLiteral("main window: Open %1").arg(cancel ? QStringLiteral("(cancelled)")
                                                                     : QFileInfo(m_files[file % m_files.size()]).fileName()),
                    [this, file, cancel, unsaved] { openFile(file, cancel, unsaved); }};
    }});
    m_actions.push_back({1, [this] {
        const bool cancel = m_random.bounded(5) == 0;
        return Step{QStringLiteral("main window: Save%1").arg(cancel ? QStringLiteral(", cancelling a dialog") : QString()),
                    [this, cancel] { saveFile(cancel); }};
    }});
}

void SessionDriver::addCheckActions()
{
    // openCheck() runs first in each of these steps, so even Cancel brings up the check window if
    // it is closed.
    const auto onCheck = [this](int weight, const QString& what, const char* name) {
        m_actions.push_back({weight, [this, what, name] {
            return Step{QStringLiteral("NEC-2 check: ") + what, [this, name] { click(openCheck(), name); }};
        }});
    };
    onCheck(3, QStringLiteral("Run check"), "runButton");
    onCheck(2, QStringLiteral("Refine lengths"), "refineButton");
    onCheck(2, QStringLiteral("Cancel"), "cancelButton");
    onCheck(1, QStringLiteral("Choose C…"), "chooseCButton");
    onCheck(2, QStringLiteral("Trim assistant…"), "trimButton");
    m_actions.push_back({1, [this] {
        const bool up = m_random.bounded(2) == 0;
        return Step{QStringLiteral("NEC-2 check: reference impedance one step %1").arg(up ? QStringLiteral("up") : QStringLiteral("down")),
                    [this, up] {
                        QWidget* check = openCheck();
                        auto* reference = check->findChild<QDoubleSpinBox*>(QStringLiteral("referenceSpin"));
                        // The arrow key has to reach the spin box itself, and focus() makes the
                        // check window active for that.
                        focus(reference);
                        QTest::keyClick(reference, up ? Qt::Key_Up : Qt::Key_Down);
                    }};
    }});
    m_actions.push_back({1, [this] {
        const bool escape = m_random.bounded(2) == 0;
        return Step{QStringLiteral("NEC-2 check: close with %1").arg(escape ? QStringLiteral("Esc") : QStringLiteral("its close button")),
                    [this, escape] { closeWindow(checkWindow(m_fixture), escape); }};
    }});
}

void SessionDriver::addStudyViewActions()
{
    m_actions.push_back({1, [this] {
        return Step{QStringLiteral("Choose C: Refine for each C"), [this] { click(openChooseC(), "chooseCStartButton"); }};
    }});
    m_actions.push_back({1, [this] {
        return Step{QStringLiteral("Choose C: Cancel"), [this] { click(openChooseC(), "chooseCCancelButton"); }};
    }});
    m_actions.push_back({2, [this] {
        // Drawn without a look at the table, which may have fewer rows or none filled when the
        // step runs. The step then does nothing.
        const int row = int(m_random.bounded(16));
        return Step{QStringLiteral("Choose C: click row %1").arg(row), [this, row] {
                        QWidget* view = openChooseC();
                        auto* table = view->findChild<QTableWidget*>(QStringLiteral("chooseCTable"));
                        if (row >= table->rowCount() || !table->item(row, 0))
                            return;
                        // The item's rectangle is in the viewport's coordinates and may lie
                        // outside what is visible. So the row is scrolled into view first, and the
                        // click goes to the viewport, not to the table around it.
                        table->scrollToItem(table->item(row, 0));
                        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(row, 0)).center());
                    }};
    }});
    m_actions.push_back({1, [this] {
        const bool escape = m_random.bounded(2) == 0;
        return Step{QStringLiteral("Choose C: close with %1").arg(escape ? QStringLiteral("Esc") : QStringLiteral("its close button")),
                    [this, escape] { closeWindow(chooseCView(m_fixture), escape); }};
    }});

    m_actions.push_back({1, [this] {
        return Step{QStringLiteral("trim assistant: Make the trimming table"), [this] { click(openTrim(), "trimMeasureButton"); }};
    }});
    m_actions.push_back({1, [this] {
        return Step{QStringLiteral("trim assistant: Cancel"), [this] { click(openTrim(), "trimCancelButton"); }};
    }});
    m_actions.push_back({1, [this] {
        return Step{QStringLiteral("trim assistant: How much to trim"), [this] { click(openTrim(), "trimSolveButton"); }};
    }});
    m_actions.push_back({1, [this] {
        const bool f2 = m_random.bounded(2) == 0;
        const bool up = m_random.bounded(2) == 0;
        return Step{QStringLiteral("trim assistant: measured f%1 one step %2").arg(f2 ? 2 : 1).arg(up ? QStringLiteral("up") : QStringLiteral("down")),
                    [this, f2, up] {
                        // Opens the trim assistant first if need be. A single arrow press keeps
                        // the measured value close to what the field showed.
                        auto* measured = openTrim()->findChild<QDoubleSpinBox*>(f2 ? QStringLiteral("trimMeasuredF2") : QStringLiteral("trimMeasuredF1"));
                        focus(measured);
                        QTest::keyClick(measured, up ? Qt::Key_Up : Qt::Key_Down);
                    }};
    }});
    m_actions.push_back({1, [this] {
        const bool escape = m_random.bounded(2) == 0;
        return Step{QStringLiteral("trim assistant: close with %1").arg(escape ? QStringLiteral("Esc") : QStringLiteral("its close button")),
                    [this, escape] { closeWindow(trimView(m_fixture), escape); }};
    }});
}

void SessionDriver::addBuilderActions()
{
    m_actions.push_back({5, [this] {
        // The description gives this raw number, since the fields that can be typed into are not
        // known until the step runs. With six of them, 712 is the field at index 4.
        const int field = int(m_random.bounded(1000));
        // 0 to 9 are digits, 10 is the separator, 11 and 12 are Backspace and 13 is Tab. The name
        // above and the key pressed below are chosen with the same limits and have to change
        // together.
        const int key = int(m_random.bounded(14));
        QString name = key < 10 ? QString::number(key)
                     : key == 10 ? QStringLiteral("the separator")
                     : key < 13 ? QStringLiteral("Backspace") : QStringLiteral("Tab");
        return Step{QStringLiteral("trap builder: %1 in field %2").arg(name).arg(field), [this, field, key] {
                        TrapBuilderWindow* builder = openBuilder();
                        QList<QLineEdit*> fields;
                        // The search also finds edits on the page that is not shown and ones that
                        // are switched off or read-only. What remains is what a user could type
                        // into now.
                        for (QLineEdit* edit : builder->findChildren<QLineEdit*>())
                            if (edit->isVisible() && edit->isEnabled() && !edit->isReadOnly())
                                fields << edit;
                        if (fields.isEmpty())
                            return;
                        QLineEdit* edit = fields[field % fields.size()];
                        focus(edit);
                        if (key < 10)
                            QTest::keyClick(edit, char('0' + key));
                        else if (key == 10)
                            QTest::keyClicks(edit, QString(kelvane::decimalSeparator()));
                        else
                            QTest::keyClick(edit, key < 13 ? Qt::Key_Backspace : Qt::Key_Tab);
                    }};
    }});
    m_actions.push_back({1, [this] {
        const int field = int(m_random.bounded(1000));
        const QString clip = QString::fromLatin1(clips[m_random.bounded(int(clips.size()))]);
        return Step{QStringLiteral("trap builder: paste \"%1\" over field %2").arg(clip).arg(field), [this, field, clip] {
                        TrapBuilderWindow* builder = openBuilder();
                        QList<QLineEdit*> fields;
                        for (QLineEdit* edit : builder->findChildren<QLineEdit*>())
                            if (edit->isVisible() && edit->isEnabled() && !edit->isReadOnly())
                                fields << edit;
                        if (fields.isEmpty())
                            return;
                        QLineEdit* edit = fields[field % fields.size()];
                        focus(edit);
                        // Selected explicitly, because focus() leaves the selection alone in a
                        // field that had the focus already, and the description promises that the
                        // text is replaced.
                        edit->selectAll();
                        m_clipboard = clip;
                        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
                    }};
    }});
    m_actions.push_back({1, [this] {
        return Step{QStringLiteral("trap builder: Close-wound, on the coil's page"), [this] {
                        TrapBuilderWindow* builder = openBuilder();
                        auto* pages = builder->findChild<QTabWidget*>(QStringLiteral("pages"));
                        // The box can take the focus only while its page, the first one, is shown.
                        if (pages->currentIndex() != 0)
                            QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(0).center());
                        auto* box = builder->findChild<QCheckBox*>(QStringLiteral("closeWound"));
                        focus(box);
                        // Space toggles the box, so the same step switches close-wound on at one
                        // time and off at another.
                        QTest::keyClick(box, Qt::Key_Space);
                    }};
    }});
    m_actions.push_back({1, [this] {
        const int combo = int(m_random.bounded(1000));
        const bool down = m_random.bounded(2) == 0;
        return Step{QStringLiteral("trap builder: list %1 one %2").arg(combo).arg(down ? QStringLiteral("down") : QStringLiteral("up")),
                    [this, combo, down] {
                        TrapBuilderWindow* builder = openBuilder();
                        QList<QComboBox*> lists;
                        // Lists on the hidden page and ones that are switched off are left out,
                        // and the drawn number is brought into range of the rest, as with the
                        // fields.
                        for (QComboBox* list : builder->findChildren<QComboBox*>())
                            if (list->isVisible() && list->isEnabled())
                                lists << list;
                        if (lists.isEmpty())
                            return;
                        QComboBox* list = lists[combo % lists.size()];
                        focus(list);
                        // Changes the choice without opening the list. Down on the last entry, or
                        // Up on the first, leaves it as it is.
                        QTest::keyClick(list, down ? Qt::Key_Down : Qt::Key_Up);
                    }};
    }});
    m_actions.push_back({1, [this] {
        return Step{QStringLiteral("trap builder: the other page"), [this] {
                        auto* pages = openBuilder()->findChild<QTabWidget*>(QStringLiteral("pages"));
                        // Turns 0 into 1 and 1 into 0, which holds for exactly two pages.
                        const int other = 1 - pages->currentIndex();
                        QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(other).center());
                    }};
    }});
    m_actions.push_back({1, [this] {
        return Step{QStringLiteral("trap builder: Use in design"), [this] {
                        TrapBuilderWindow* builder = openBuilder();
                        // Goes by the start of the object name, so it needs no list of the
                        // buttons. Visibility is read just before each click, which leaves out the
                        // button of a page that is not shown.
                        for (QPushButton* use : builder->findChildren<QPushButton*>())
                            if (use->isVisible() && use->objectName().startsWith(QLatin1String("use")))
                                QTest::mouseClick(use, Qt::LeftButton);
                    }};
    }});
    m_actions.push_back({1, [this] {
        const bool escape = m_random.bounded(2) == 0;
        return Step{QStringLiteral("trap builder: close with %1").arg(escape ? QStringLiteral("Esc") : QStringLiteral("its close button")),
                    [this, escape] {
                        closeWindow(m_fixture.window().trapBuilderWindow(), escape);
                    }};
    }});
}

// Clicks the main window's button if the check does not exist or is hidden, and looks again, since
// the click may have made the window. If there is still none, the problem is noted and the main
// window returned, so that a caller's click() has a window to search and does not get null.
QWidget* SessionDriver::openCheck()
{
    QWidget* check = checkWindow(m_fixture);
    if (!check || !check->isVisible()) {
        click(&m_fixture.window(), "btnNecCheck");
        check = checkWindow(m_fixture);
        if (!check) {
            m_problems << QStringLiteral("the NEC-2 check did not open");
            return &m_fixture.window();
        }
    }
    activate(check);
    return check;
}

QWidget* SessionDriver::openChooseC()
{
    return openFromCheck(chooseCView, "chooseCButton", QStringLiteral("Choose C"));
}

QWidget* SessionDriver::openTrim()
{
    return openFromCheck(trimView, "trimButton", QStringLiteral("the trim assistant"));
}

// The common way to Choose C and the trim assistant: find looks the view up, and button names the
// button in the check window that brings it up. A view that exists but is hidden counts as closed.
// If none appears, the check window is returned in its place, so the result is not null.
QWidget* SessionDriver::openFromCheck(QWidget* (*find)(WindowFixture&), const char* button, const QString& name)
{
    QWidget* view = find(m_fixture);
    if (!view || !view->isVisible()) {
        click(openCheck(), button);
        view = find(m_fixture);
    }
    if (!view) {
        m_problems << QStringLiteral("%1 did not open").arg(name);
        return openCheck();
    }
    activate(view);
    return view;
}

TrapBuilderWindow* SessionDriver::openBuilder()
{
    TrapBuilderWindow* builder = m_fixture.window().trapBuilderWindow();
    if (!builder || !builder->isVisible()) {
        click(&m_fixture.window(), "btnTrapBuilder");
        // Looked up again, because the window may have been made by the click.
        builder = m_fixture.window().trapBuilderWindow();
    }
    activate(builder);
    return builder;
}

// The members set here steer the hooks while the click runs: which answer the question on unsaved
// changes gets, which file is chosen, and whether a message about it is expected. They have to be
// set before click().
void SessionDriver::openFile(int index, bool cancel, int unsavedAnswer)
{
    m_chosenFile = m_files[index % m_files.size()];
    m_cancelDialog = cancel;
    m_unsavedAnswer = unsavedAnswer;
    // The hook sets it when a file is asked for. If the click ends before that, no file was opened
    // and there is nothing to compare.
    m_openAsked = false;
    m_expectFileProblem = m_chosenFile == m_broken;
    click(&m_fixture.window(), "btnOpen");
    m_expectFileProblem = false;
    const auto read = kelvane::designfile::readDesignFile(m_chosenBytes);
    // The broken file leaves here as well, as it has no inputs to compare; for that one the step
    // shows that opening it does no damage to what the windows display.
    if (!m_openAsked || cancel || !read.ok())
        return;
    // The file's design is in the fields, each as the file holds it.
    if (!(m_fixture.window().designFile().inputs == read.file->inputs))
        m_problems << QStringLiteral("main window: %1 opened with other inputs than it holds").arg(QFileInfo(m_chosenFile).fileName());
    // The name matters for later steps, because the next Save writes to this path.
    if (m_fixture.window().designFileActions().filePath() != QFileInfo(m_chosenFile).absoluteFilePath())
        m_problems << QStringLiteral("main window: %1 opened, but the window names %2")
                          .arg(m_chosenFile, m_fixture.window().designFileActions().filePath());
}

void SessionDriver::saveFile(bool cancel)
{
    m_cancelDialog = cancel;
    // Read before the click, which may give the design its first file. Whether a dialog was due
    // depends on how things stood before.
    const QString known = m_fixture.window().designFileActions().filePath();
    click(&m_fixture.window(), "btnSave");
    // A design with a file is saved to it without a dialog.
    if (known.isEmpty() && cancel)
        return;
    const QString path = m_fixture.window().designFileActions().filePath();
    // Read back from the disk and compared as a whole DesignFile, so the settings kept beside the
    // inputs have to survive as well.
    const auto read = kelvane::designfile::readDesignFile(kelvane::testdesignfiles::readAll(path));
    if (!read.ok() || !(*read.file == m_fixture.window().designFile()))
        m_problems << QStringLiteral("main window: saved \"%1\", which does not read back as the design shown (%2)")
                          .arg(path, read.ok() ? QStringLiteral("other values") : read.problem);
    if (m_fixture.window().isWindowModified())
        m_problems << QStringLiteral("main window: marked as changed right after it was saved");
    // Goes in before the last entry, so the broken file stays last. With four files, the first
    // saved one gets index 3 and the broken one moves to 4. A path already in the list is not
    // added twice.
    if (!m_files.contains(path))
        m_files.insert(m_files.size() - 1, path);
}

void SessionDriver::buildSheet(bool realPreview, int allowanceSteps, int units, bool savePdf)
{
    // The hook counts up during the click. If the number is the same afterwards, no sheet was
    // handed over, and the main window has to give the reason in its label.
    const int sheets = m_sheets;
    if (!realPreview) {
        click(&m_fixture.window(), "btnBuildSheet");
        const QString note = m_fixture.window().findChild<QLabel*>(QStringLiteral("lblAngles"))->text();
        if (m_sheets == sheets && !note.startsWith(QLatin1String("No build sheet: ")))
            m_problems << QStringLiteral("main window: Build sheet showed no sheet and did not say why");
        return;
    }
    // The modal preview, with its own choices tried and then closed, as a
    // user closes it; the timer runs inside its event loop.
    const kelvane::ScopedServices realThing([](kelvane::Services& s) { s.hooks.clear<kelvane::sheet::PreviewHooks>(); });
    bool seen = false;
    // The click on the button does not return while the modal preview is open, so something inside
    // the preview's event loop has to close it. With an interval of 0 the timer fires again and
    // again until the preview is on show.
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, &closer, [&] {
        // The driver is given no pointer to the dialog, so it is looked for among the top-level
        // windows.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(top);
            if (!preview || !preview->isVisible())
                continue;
            // Stopped before anything else, so that an event loop run by the calls below cannot
            // start a second round on the same dialog.
            closer.stop();
            seen = true;
            if (auto* allowance = preview->findChild<QDoubleSpinBox*>(QStringLiteral("wrapAllowance")))
                allowance->stepBy(allowanceSteps);
            if (auto* list = preview->findChild<QComboBox*>(QStringLiteral("sheetUnits")))
                list->setCurrentIndex(units);
            if (savePdf) {
                // Found by its visible text, which has to match the preview's label to the letter,
                // the single ellipsis character included.
                for (QAction* action : preview->findChildren<QAction*>())
                    if (action->text() == QStringLiteral("Save as PDF…"))
                        action->trigger();
            }
            // Closes the preview, which lets the click that opened it return.
            preview->reject();
            return;
        }
    });
    closer.start();
    click(&m_fixture.window(), "btnBuildSheet");
    // Needed when no preview came up: the timer is then still running and seen is still false.
    closer.stop();
    const QString note = m_fixture.window().findChild<QLabel*>(QStringLiteral("lblAngles"))->text();
    if (!seen && !note.startsWith(QLatin1String("No build sheet: ")))
        m_problems << QStringLiteral("main window: Build sheet showed no preview and did not say why");
}

void SessionDriver::useEngine(Engine engine)
{
    m_engine = engine;
    if (engine == Engine::Slow) {
        // Stays set after a switch back to the real engine, because a study started on the slow
        // one may still be running. waitForStudies() clears it once everything is idle.
        m_slowSinceIdle = true;
        // With the folder /tmp/x and the PATH /usr/bin this gives /tmp/x:/usr/bin. It counts for
        // engines started from now on; a process that already runs keeps the environment it was
        // started with.
        qputenv("PATH", QFile::encodeName(m_slowEngine.path()) + ':' + m_path);
        qputenv("FAKE_NEC2C_MODE", "slow");
    } else {
        qputenv("PATH", m_path);
        qunsetenv("FAKE_NEC2C_MODE");
    }
}

// Looks at the three start buttons. A window that does not exist counts as idle, while one that is
// merely hidden is still asked, since its study may go on.
bool SessionDriver::anyStudyRunning()
{
    QWidget* check = checkWindow(m_fixture);
    return (check && !enabledButton(check, "runButton")) || (chooseCView(m_fixture) && !enabledButton(chooseCView(m_fixture), "chooseCStartButton"))
           || (trimView(m_fixture) && !enabledButton(trimView(m_fixture), "trimMeasureButton"));
}

// The user stops what runs: the check's Cancel, and those of Choose C and
// the trim assistant, open or not.
void SessionDriver::cancelEverything()
{
    // button() gives null for a window that does not exist, which skips it. The button's own
    // click() is used instead of a mouse click, as the window may be hidden and should not be
    // brought up for this.
    for (auto [window, name] : {std::pair{checkWindow(m_fixture), "cancelButton"},
                                std::pair{chooseCView(m_fixture), "chooseCCancelButton"},
                                std::pair{trimView(m_fixture), "trimCancelButton"}}) {
        if (QPushButton* cancel = button(window, name); cancel && cancel->isEnabled())
            cancel->click();
    }
}

// A study on nec2c ends by itself; one that may be on the slow engine is
// cancelled. Choose C refines every capacitor of its sweep, for many seconds:
// a user waits a little for the first ones and cancels the rest.
void SessionDriver::waitForStudies()
{
    // Comes before the waiting, which would otherwise last the full two minutes for a study that
    // does not end by itself.
    if (m_slowSinceIdle)
        cancelEverything();
    const auto chooseCRunning = [this] {
        QWidget* view = chooseCView(m_fixture);
        return view && !enabledButton(view, "chooseCStartButton");
    };
    // Choose C is left out, so that its long sweep is not waited for here; it has its own, shorter
    // wait below.
    const auto othersIdle = [this] {
        QWidget* check = checkWindow(m_fixture);
        return !(check && !enabledButton(check, "runButton")) && !(trimView(m_fixture) && !enabledButton(trimView(m_fixture), "trimMeasureButton"));
    };
    // Handles events while it waits, which the studies need to report back, and returns as soon as
    // the condition holds.
    bool ended = QTest::qWaitFor(othersIdle, 120000);
    // A first row gets up to three seconds. If none comes, or if the sweep still runs once one is
    // there, the sweep is cancelled. Cancel is left alone when a row is filled in and the sweep
    // has ended by itself.
    if (ended && chooseCRunning()) {
        // Done or not, the user's patience ends there.
        if (!QTest::qWaitFor([this] { return chooseCRowsDone() > 0; }, 3000) || chooseCRunning())
            button(chooseCView(m_fixture), "chooseCCancelButton")->click();
        // Waits for all three, since a cancelled sweep may need a moment before its start button
        // can be pressed again.
        ended = QTest::qWaitFor([this] { return !anyStudyRunning(); }, 120000);
    }
    if (!ended) {
        m_problems << QStringLiteral("a study still runs after two minutes");
        return;
    }
    // Everything is idle here, so on the real engine nothing is left over from the slow one. While
    // the slow engine is in use the flag stays, and the next wait cancels again.
    if (m_engine == Engine::Real)
        m_slowSinceIdle = false;
}

// The capacitors of the running sweep that have their row filled in.
int SessionDriver::chooseCRowsDone()
{
    QWidget* view = chooseCView(m_fixture);
    if (!view)
        return 0;
    const auto* table = view->findChild<QTableWidget*>(QStringLiteral("chooseCTable"));
    int done = 0;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem* item = table->item(row, 1);
        // A row counts once column 1 has an item whose text is no longer three dots. A row without
        // an item there is not counted.
        done += item && item->text() != QStringLiteral("...") ? 1 : 0;
    }
    return done;
}

// Leaves no study running at the end of a session, or a problem that says so. Switching the engine
// does not clear m_slowSinceIdle, so the wait still cancels what was started on the slow one.
void SessionDriver::finish()
{
    if (m_engine == Engine::Slow)
        useEngine(Engine::Real);
    waitForStudies();
}

} // namespace session
