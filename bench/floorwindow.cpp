#include "bench/floorwindow.h"

#include "calc/quantity.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

constexpr int groupCount = 5;
constexpr int inputEditCount = 5; // the calculator's typed inputs: f1, f2, d, h, Q
constexpr int spinCount = 3;
constexpr int buttonCount = 2;
constexpr int unitlessRows = 4; // rows whose caption says it all

} // namespace

FloorWindow::FloorWindow(QSize size, QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Qt floor"));
    auto* outer = new QVBoxLayout(this);
    QList<QGridLayout*> grids;
    for (int g = 0; g < groupCount; ++g) {
        auto* group = new QGroupBox(QStringLiteral("Group %1").arg(g + 1), this);
        grids.append(new QGridLayout(group));
        outer->addWidget(group);
    }

    // Every edit has a caption, and most a unit label beside it, as in the calculator.
    int row = 0;
    auto addRow = [&](QWidget* edit, const QString& caption) {
        QGridLayout* grid = grids[row % groupCount];
        const int r = grid->rowCount();
        grid->addWidget(new QLabel(caption, this), r, 0);
        grid->addWidget(edit, r, 1);
        if (row >= unitlessRows)
            grid->addWidget(new QLabel(QStringLiteral("unit"), this), r, 2);
        ++row;
    };
    for (int i = 0; i < inputEditCount; ++i)
        addRow(new QLineEdit(QStringLiteral("14.15"), this), QStringLiteral("Input %1:").arg(i + 1));
    for (int i = 0; i < spinCount; ++i) {
        auto* spin = new QDoubleSpinBox(this);
        spin->setRange(1, 200);
        spin->setValue(50);
        addRow(spin, QStringLiteral("Spin %1:").arg(i + 1));
    }
    for (int i = 0; i < kelvane::calc::resultCount; ++i) {
        auto* result = new QLineEdit(QStringLiteral("0.000"), this);
        result->setReadOnly(true);
        result->setAlignment(Qt::AlignRight);
        m_results.append(result);
        addRow(result, QStringLiteral("Result %1:").arg(i + 1));
    }
    for (int i = 0; i < buttonCount; ++i)
        outer->addWidget(new QPushButton(QStringLiteral("Button %1").arg(i + 1), this));
    // A visible note of some length, as the calculator shows one.
    const QString sentence = QStringLiteral("A note of a few lines that is laid out and painted like any other. ");
    outer->addWidget(new QPlainTextEdit(sentence.repeated(20), this));
    auto* hiddenMemo = new QTextEdit(this);
    hiddenMemo->hide();
    outer->addWidget(hiddenMemo);
    setFixedSize(size);
}
