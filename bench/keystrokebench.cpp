// One keystroke into the calculator, from the key event until every result it
// touches has been written, against the floor of the same number of plain
// setText calls on a window of as many widgets. No event is processed inside
// the timed loop, so painting is not counted: the widgets only mark themselves
// for the next paint.
//
// Each keystroke is timed on its own. Besides the mean that the benchmark
// reports, the median keystroke of each run is kept as the counter
// "median_key": on a busy machine a keystroke now and then waits for the
// processor, which moves the mean but hardly the median.

#include "app/shell/services.h"
#include "app/window/u_frmMain.h"
#include "bench/floorwindow.h"
#include "bench/keystrokerig.h"
#include "bench/quiethooks.h"
#include "calc/quantity.h"
#include "controls/decimalnumberedit.h"
#include "controls/decimalseparator.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

using kelvane::window::TfrmMain;

namespace {

using bench::keystrokeRig;

constexpr int repetitions = 15;

double widgetCount(const QWidget& window)
{
    return double(window.findChildren<QWidget*>().size() + 1);
}

// Runs the benchmark loop, timing every step; the median step goes to the
// counter "median_key", in seconds.
template <typename Step>
void timeEachStep(benchmark::State& state, Step step)
{
    using Clock = std::chrono::steady_clock;
    std::vector<double> seconds;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        step();
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(elapsed);
        seconds.push_back(elapsed);
    }
    if (seconds.empty())
        return;
    const auto middle = seconds.begin() + std::ptrdiff_t(seconds.size() / 2);
    std::nth_element(seconds.begin(), middle, seconds.end());
    state.counters["median_key"] = *middle;
}

// Types `there` then `back` in turn, so that every key really changes the
// input. Once per run, outside the timing, the pair is checked: the first key
// runs the expected routines and changes the results, the second puts them back.
void typeToAndFro(benchmark::State& state, QWidget* target, Qt::Key there, Qt::Key back,
                  const QStringList& routines)
{
    bench::KeystrokeRig& rig = keystrokeRig();
    QCoreApplication::processEvents(); // paints what earlier runs left behind
    const bench::HookCounts countsBefore = bench::hookCounts();

    QStringList ran;
    rig.window().setRoutineObserver([&ran](const char* routine) { ran.append(QString::fromLatin1(routine)); });
    const QMap<QString, QString> before = rig.resultTexts();
    QTest::keyClick(target, there);
    const QMap<QString, QString> after = rig.resultTexts();
    const QStringList ranThere = ran;
    QTest::keyClick(target, back);
    const QMap<QString, QString> restored = rig.resultTexts();
    rig.window().setRoutineObserver({});

    int changed = 0;
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        changed += after.value(it.key()) != it.value();
    if (ranThere != routines || changed == 0 || restored != before) {
        state.SkipWithError("the keystroke did not recalculate as expected");
        return;
    }

    bool away = false;
    timeEachStep(state, [&] {
        QTest::keyClick(target, away ? back : there);
        away = !away;
    });
    if (away)
        QTest::keyClick(target, back);

    if (bench::hookCounts().errors != countsBefore.errors || bench::hookCounts().beeps != countsBefore.beeps)
        state.SkipWithError("a keystroke raised an error or a beep");
    state.SetLabel(routines.join(QLatin1Char('+')).toStdString());
    state.counters["changed"] = changed;
    state.counters["widgets"] = widgetCount(rig.window());
}

// A digit typed at the end of f1 and taken back: the trap and the dimensions.
void keystrokeF1(benchmark::State& state)
{
    TDecimalNumberEdit* f1 = keystrokeRig().field("dneF1");
    f1->setFocus(Qt::TabFocusReason);
    f1->setText(QStringLiteral("14") + kelvane::decimalSeparator() + QStringLiteral("15"));
    f1->end(false);
    typeToAndFro(state, f1, Qt::Key_1, Qt::Key_Backspace, {"CalculateTrap", "CalculateDimensions"});
}

// The same digit with the trap builder and the NEC-2 check open (registered
// last: once opened, both follow every later keystroke of the rig's window), which follow
// the design as it is typed. The check has run once, as it does on opening,
// on f1 = 14.15 MHz; its results are on show. The keys go after f1's
// `decimals`.
void typeIntoFollowedF1(benchmark::State& state, const QString& decimals)
{
    const kelvane::ScopedServices plugins(
        [](kelvane::Services& s) { s.necPluginDirectory = QStringLiteral(KELVANE_NECPLUGIN_DIR); });
    TfrmMain& window = keystrokeRig().window();
    window.btnTrapBuilderClick();
    window.btnNecCheckClick();
    const bool checked = QTest::qWaitFor([&window] {
        const auto* run = window.necCheckWindow() ? window.necCheckWindow()->findChild<QPushButton*>(QStringLiteral("runButton"))
                                                  : nullptr;
        return run && run->isEnabled();
    }, 120000);
    if (!checked) {
        state.SkipWithError("the NEC-2 check did not finish its first run");
        return;
    }
    TDecimalNumberEdit* f1 = keystrokeRig().field("dneF1");
    f1->setFocus(Qt::TabFocusReason);
    f1->setText(QStringLiteral("14") + kelvane::decimalSeparator() + decimals);
    f1->end(false);
    typeToAndFro(state, f1, Qt::Key_1, Qt::Key_Backspace, {"CalculateTrap", "CalculateDimensions"});
}

// Every key takes the design to the checked one or away from it, so the
// check's note that its results belong to an earlier design comes and goes
// with each key: the dearest keystroke there is.
void keystrokeF1Followed(benchmark::State& state)
{
    typeIntoFollowedF1(state, QStringLiteral("15"));
}

// The keys of a user typing on: f1 already changed since the check (14.2
// MHz), so the check's results stay an earlier design's both ways.
void keystrokeF1FollowedTypingOn(benchmark::State& state)
{
    typeIntoFollowedF1(state, QStringLiteral("2"));
}

// A digit typed into the height: the wire impedance, and through its field
// the trap and the dimensions, so every one of the fifteen results is written.
void keystrokeHeight(benchmark::State& state)
{
    TDecimalNumberEdit* height = keystrokeRig().field("dneH");
    height->setFocus(Qt::TabFocusReason);
    height->setText(QStringLiteral("6"));
    height->end(false);
    typeToAndFro(state, height, Qt::Key_1, Qt::Key_Backspace,
                 {"CalculateZ0", "CalculateTrap", "CalculateDimensions", "CalculateDimensions"});
}

// One step of A by the Up key, and back by the Down key.
void stepA(benchmark::State& state)
{
    QDoubleSpinBox* a = keystrokeRig().spin("fseA");
    a->setFocus(Qt::TabFocusReason);
    a->setValue(65);
    typeToAndFro(state, a, Qt::Key_Up, Qt::Key_Down, {"CalculateDimensions"});
}

// Fifteen plain setText calls: what showing fifteen new results costs in Qt.
void floorSetText(benchmark::State& state)
{
    bench::KeystrokeRig& rig = keystrokeRig();
    QCoreApplication::processEvents();
    const QList<QLineEdit*>& results = rig.floor().results();
    QStringList there;
    QStringList back;
    for (int i = 0; i < results.size(); ++i) {
        there.append(QString::number(100.0 + i * 7.125, 'f', 3));
        back.append(QString::number(-1.5 - i, 'f', 2));
    }

    bool away = false;
    timeEachStep(state, [&] {
        const QStringList& texts = away ? back : there;
        for (int i = 0; i < results.size(); ++i)
            results[i]->setText(texts[i]);
        away = !away;
    });
    state.SetLabel(std::to_string(results.size()) + " x QLineEdit::setText");
    state.counters["widgets"] = widgetCount(rig.floor());
}

} // namespace

BENCHMARK(keystrokeF1)->Name("keystroke/f1")->Unit(benchmark::kMicrosecond)->Repetitions(repetitions)
    ->UseManualTime()->DisplayAggregatesOnly(true);
BENCHMARK(keystrokeHeight)->Name("keystroke/h")->Unit(benchmark::kMicrosecond)->Repetitions(repetitions)
    ->UseManualTime()->DisplayAggregatesOnly(true);
BENCHMARK(stepA)->Name("keystroke/A-step")->Unit(benchmark::kMicrosecond)->Repetitions(repetitions)
    ->UseManualTime()->DisplayAggregatesOnly(true);
BENCHMARK(floorSetText)->Name("floor/setText")->Unit(benchmark::kMicrosecond)->Repetitions(repetitions)
    ->UseManualTime()->DisplayAggregatesOnly(true);
BENCHMARK(keystrokeF1Followed)->Name("keystroke/f1-followed")->Unit(benchmark::kMicrosecond)->Repetitions(repetitions)
    ->UseManualTime()->DisplayAggregatesOnly(true);
BENCHMARK(keystrokeF1FollowedTypingOn)->Name("keystroke/f1-followed-typing-on")->Unit(benchmark::kMicrosecond)
    ->Repetitions(repetitions)->UseManualTime()->DisplayAggregatesOnly(true);
