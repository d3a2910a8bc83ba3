#pragma once

#include <QObject>

#include <functional>

// Ends the application as soon as its first window is exposed, which is when
// a user first sees it. The verdict, asked at that moment, is the exit code:
// 0 when the window shows what it should.
class ExposeProbe : public QObject {
public:
    using Verdict = std::function<int()>;

    // Watches every event of the application object it is installed on.
    static void install(Verdict verdict);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ExposeProbe(Verdict verdict, QObject* parent);

    Verdict m_verdict;
    bool m_done = false;
};
