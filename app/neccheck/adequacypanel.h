#pragma once

#include "nec/design.h"
#include "nec/engine/study.h"
#include "nec/studies/adequacy.h"

#include <QWidget>

#include <chrono>
#include <memory>
#include <optional>

class QProgressBar;
class QPushButton;
namespace kelvane::windowfit {
class ValueLabel;
}

namespace kelvane::neccheck {

// Under the band cards: whether the model the check runs is good enough, by
// NEC-2's two standard tests: how far each band's resonance moves with every
// segment halved, and the average gain over the sphere of the lossless
// antenna in free space (0 dB when it radiates all it is fed). It runs only
// when asked (a few dozen engine runs), with its own engine, progress and
// cancel, and drops what it found as soon as the antenna is another. It is
// hidden while the check shows no antenna.
class AdequacyPanel : public QWidget {
    Q_OBJECT
public:
    explicit AdequacyPanel(QWidget* parent = nullptr);
    ~AdequacyPanel() override;

    // The antenna the check shows; none hides the panel.
    void showAntenna(const std::optional<kelvane::nec::Design>& design);
    void setEnginePath(const QString& path);
    void setEngineTimeLimit(std::chrono::milliseconds limit);
    void start();
    void cancel();
    bool isRunning() const;

    // What the last test of the antenna shown found; none before one has ended.
    const std::optional<kelvane::nec::Adequacy>& adequacy() const { return m_adequacy; }
    // The controls, in the order the keyboard takes them.
    QList<QWidget*> controls() const;
    // What it found, or says instead.
    QString text() const;

    // The lines the panel shows for a test's figures.
    static QString describe(const kelvane::nec::Adequacy& adequacy);

signals:
    // The test of the antenna shown has ended (adequacy() holds its figures)
    // or its figures have gone.
    void adequacyChanged();
    void finished();

private:
    void onStudyFinished(const kelvane::nec::StudyStats& stats);
    void onProgress(int done, int total);
    void drop();
    void showRunning(bool running);

    QPushButton* m_test = nullptr;
    QPushButton* m_cancel = nullptr;
    QProgressBar* m_progress = nullptr;
    kelvane::windowfit::ValueLabel* m_figures = nullptr;
    kelvane::nec::StudyRunner m_runner;
    std::unique_ptr<kelvane::nec::AdequacyStudy> m_study;
    std::optional<kelvane::nec::Design> m_design;
    std::optional<kelvane::nec::Adequacy> m_adequacy;
    bool m_current = false;  // the running study is for the antenna shown
};

} // namespace kelvane::neccheck
