#pragma once

#include "windowfixture.h"

#include "app/sheet/sheetinput.h"
#include "nec/design.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>

namespace kelvane::neccheckviews {
class BandSummaryView;
}
namespace kelvane::trapbuilder {
class TrapBuilderWindow;
}

namespace session {

// What a study of Choose C or of the trim assistant was started for: the
// design the main window showed (in the check's ground), the reference
// impedance, and the view's own design line at that moment.
struct StudyOrigin {
    kelvane::nec::Design design;
    double referenceOhm = 0;
    QString line;
};

// The trim assistant's advice as it was worked out: for which resonances.
struct AdviceOrigin {
    QString advice;
    double measuredMhz[2] = {0, 0};
};

// Notes the moment Choose C or the trim assistant starts a study (its start
// button goes grey), whatever started it: a result that appears later is held
// to what it was started for, not to what the view shows when it arrives.
class StudyWatch : public QObject {
public:
    explicit StudyWatch(WindowFixture& fixture);
    ~StudyWatch() override;

    const std::optional<StudyOrigin>& chooseC() const { return m_chooseC; }
    const std::optional<StudyOrigin>& trim() const { return m_trim; }
    // Notes each advice of the trim assistant as its button gives it.
    void watchAdvice(QWidget* trimView);
    const std::optional<AdviceOrigin>& advice() const { return m_advice; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    StudyOrigin now(const char* lineName) const;

    WindowFixture& m_fixture;
    std::optional<StudyOrigin> m_chooseC;
    std::optional<StudyOrigin> m_trim;
    std::optional<AdviceOrigin> m_advice;
    QWidget* m_adviceWatched = nullptr;
};

// How often each kind of result was on show when the windows were checked:
// a session that never gets to one checks nothing of it.
struct Coverage {
    int checks = 0;           // steps checked
    int mainResults = 0;      // the main window showed every result
    int simulatable = 0;      // the design shown could be simulated
    int builder = 0;          // the trap builder existed
    int checkWindow = 0;      // the NEC-2 check existed
    int chooseC = 0;          // Choose C existed
    int trim = 0;             // the trim assistant existed
    int checkReports = 0;     // the check showed a check of the design shown
    int refinements = 0;      // ... and a refinement of it
    int staleMarks = 0;       // the check marked its results as an earlier design's
    int chooseCPoints = 0;    // Choose C plotted points of the design shown
    int trimTables = 0;       // the trim assistant showed a table
    int errorDialogs = 0;
    QString summary() const;
};

// What every window of the program shows after a step of the session, held to
// a fresh calculation of the design the main window shows: the main window's
// results, the trap builder, the NEC-2 check with Choose C and the trim
// assistant, and the build sheet handed to the preview. An error dialog is
// allowed only for inputs that cannot be calculated. Made after the fixture,
// gone before it.
class WindowChecks {
public:
    explicit WindowChecks(WindowFixture& fixture);
    ~WindowChecks();

    // Every problem on show in the windows that exist, each in one sentence
    // that names the window and the control; empty when all is well.
    QStringList problems();
    // What was wrong with a build sheet handed to the preview.
    QStringList sheetProblems(const kelvane::sheet::SheetInput& input) const;

    const Coverage& coverage() const { return m_coverage; }

    // The main window's design in the check's ground: what the check, Choose C
    // and the trim assistant must show.
    kelvane::nec::Design currentDesign() const;

private:
    QStringList mainWindowProblems() const;
    QStringList builderProblems();
    QStringList checkProblems();
    QStringList chooseCProblems();
    QStringList trimProblems();

    WindowFixture& m_fixture;
    StudyWatch m_watch;
    QStringList m_dialogProblems;
    Coverage m_coverage;
    // Made once and handed each step's design: a fresh builder and a fresh
    // summary of the check to compare the windows with.
    std::unique_ptr<kelvane::trapbuilder::TrapBuilderWindow> m_referenceBuilder;
    std::unique_ptr<kelvane::neccheckviews::BandSummaryView> m_referenceSummary;
    // Last member: the error dialog is judged while the checks exist.
    std::unique_ptr<kelvane::ScopedServices> m_judging;
};

// The design line of each window as it must read for a design.
QString checkDesignLine(const kelvane::nec::Design& design);
QString chooseCDesignLine(const kelvane::nec::Design& design);
QString trimDesignLine(const kelvane::nec::Design& design);

// The check window, its Choose C and trim views once they exist.
QWidget* checkWindow(WindowFixture& fixture);
QWidget* chooseCView(WindowFixture& fixture);
QWidget* trimView(WindowFixture& fixture);

} // namespace session
