#pragma once

#include <QList>
#include <QSize>
#include <QWidget>

class QLineEdit;

// What Qt alone costs: a window with the calculator's mix of widgets (group
// boxes, labels, line edits, spin boxes, buttons, a text box) and no logic.
// It is made as large as the calculator's window, because the memory a window
// holds for its pixels and the time its first paint takes grow with its area.
class FloorWindow : public QWidget {
public:
    explicit FloorWindow(QSize size, QWidget* parent = nullptr);

    // The read-only line edits that stand where the calculator shows results.
    const QList<QLineEdit*>& results() const { return m_results; }

private:
    QList<QLineEdit*> m_results;
};
