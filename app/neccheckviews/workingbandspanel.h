#pragma once

#include "app/neccheckviews/amateurbands.h"
#include "nec/design.h"
#include "nec/multibanddesign.h"
#include "nec/engine/study.h"
#include "nec/studies/workingbands.h"

#include <QWidget>

#include <chrono>
#include <memory>
#include <optional>

class QPushButton;
namespace kelvane::windowfit {
class ValueLabel;
}

namespace kelvane::neccheckviews {

// Every amateur band from 160 m to 6 m the antenna shown works on, the bands
// it was designed for and any bonus band: under the check window's band cards
// and the multiband designer's. It runs only when asked (a sweep of every band
// takes a few seconds over real ground), with its own engine, and drops what
// it found as soon as the antenna, the reference impedance or the region is
// another. It is hidden while there is no antenna to sweep.
class WorkingBandsPanel : public QWidget {
    Q_OBJECT
public:
    explicit WorkingBandsPanel(QWidget* parent = nullptr);
    ~WorkingBandsPanel() override;

    // The antenna shown and the SWR's reference; none hides the panel.
    void showAntenna(const std::optional<kelvane::nec::Design>& design, double referenceOhm);
    void showAntenna(const std::optional<kelvane::nec::MultibandDesign>& design, double referenceOhm);
    void setRegion(kelvane::IaruRegion region);
    void setEnginePath(const QString& path);
    void setEngineTimeLimit(std::chrono::milliseconds limit);
    void cancel();
    bool isRunning() const;

    // The controls, in the order the keyboard takes them.
    QList<QWidget*> controls() const;
    // What it found, or says instead.
    QString text() const;

signals:
    void finished();

private:
    void find();
    void onStudyFinished(const kelvane::nec::StudyStats& stats);
    void drop();

    QPushButton* m_find = nullptr;
    kelvane::windowfit::ValueLabel* m_list = nullptr;
    kelvane::nec::StudyRunner m_runner;
    std::unique_ptr<kelvane::nec::WorkingBandsStudy> m_study;
    std::optional<kelvane::nec::MultibandDesign> m_design;
    double m_referenceOhm = 50;
    bool m_current = false;  // the running study is for the antenna shown
    kelvane::IaruRegion m_region = kelvane::IaruRegion::One;
};

} // namespace kelvane::neccheckviews
