// How long a field takes to refuse a huge paste and put its last good text
// back: the user must not see it happen (well under a 16 ms frame).

#include "controls/decimalnumberedit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

void refusedPaste(benchmark::State& state, const QString& clip)
{
    QWidget window;
    auto* field = new TDecimalNumberEdit(&window);
    field->setMatrix(QStringLiteral("99.999"));
    field->setWarningTone(false);
    // 0: the field's own limit; otherwise the given one (32767 is the line edit's).
    if (const int limit = int(state.range(0)); limit > 0)
        field->setMaxLength(limit);
    window.show();
    QApplication::setActiveWindow(&window);
    field->setFocus();
    QGuiApplication::clipboard()->setText(clip);

    for (auto _ : state) {
        field->setText(QStringLiteral("14.150"));
        field->selectAll();
        const auto start = std::chrono::steady_clock::now();
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (field->text() != QLatin1String("14.150"))
            state.SkipWithError("the paste was not refused");
    }
}

void refusedGarbagePaste(benchmark::State& state)
{
    refusedPaste(state, QString(1 << 20, QLatin1Char('x')));
}

void refusedDigitsPaste(benchmark::State& state)
{
    refusedPaste(state, QString(1 << 20, QLatin1Char('7')));
}

} // namespace

BENCHMARK(refusedGarbagePaste)->Name("paste/refused-1MiB-letters")->Arg(0)->Arg(32767)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(refusedDigitsPaste)->Name("paste/refused-1MiB-digits")->Arg(0)->Arg(32767)->Unit(benchmark::kMillisecond)->UseManualTime();
