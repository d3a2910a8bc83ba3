#include "nec/studies/robustrefinement.h"

#include "nec/decks/bothbands.h"
#include "nec/decks/deckbatch.h"
#include "nec/illinois.h"
#include "nec/decks/segmentation.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kelvane::nec {

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

// Newton hands over when the worst band's error shrinks by less than this in a step...
constexpr double slowProgress = 0.7;
// ... twice in a row.
constexpr int slowStepsAllowed = 2;

// One sample: the feed reactance at f1 and at f2, as the check simulates each band.
Outcome<Deck> atBothFrequencies(const Design& d)
{
    return writeBothBands(d, {QList<FrequencySweep>{FrequencySweep::single(d.f1Mhz)},
                              QList<FrequencySweep>{FrequencySweep::single(d.f2Mhz)}});
}

} // namespace

// The S2 of one row narrowed down on the f1 reactance; the samples at the ends
// give the root its f2 reactance.
struct RobustRefineStudy::Bracket {
    IllinoisBracket s2;
    Sample fa, fb;
    int runs = 0;
    bool done = false;

    Bracket(double low, Sample atLow, double high, Sample atHigh)
        : s2(low, atLow.x1, high, atHigh.x1), fa(atLow), fb(atHigh)
    {
    }
    // Where to look next; nothing when the bracket is narrow enough.
    std::optional<double> next(int maxRuns)
    {
        done = done || runs >= maxRuns || s2.width() <= 1e-4 * s2.b() || s2.fb() == s2.fa();
        if (done)
            return std::nullopt;
        return s2.next();
    }
    void take(double s, const Sample& m)
    {
        ++runs;
        if (!m.simulated) {
            done = true;
            return;
        }
        (s2.take(s, m.x1) == IllinoisBracket::End::A ? fa : fb) = m;
        done = std::abs(m.x1) < 0.5;
    }
    std::optional<F1Root> root() const
    {
        if (!(fb.x1 > fa.x1))
            return std::nullopt;
        const double t = -fa.x1 / (fb.x1 - fa.x1);
        return F1Root{s2.a() + (s2.b() - s2.a()) * t, fa.x2 + (fb.x2 - fa.x2) * t};
    }
};

RobustRefineStudy::RobustRefineStudy(const Design& start, const RobustRefineOptions& options)
    : m_options(options), m_start(start)
{
    m_result.s1M = start.s1M;
    m_result.s2M = start.s2M;
    m_result.longestLegM = longestLegM(start);
    m_result.shortestSectionM = shortestSectionM(start);
    m_task.emplace(refine());
    m_channel.start(m_task->handle());
}

double RobustRefineStudy::longestLegM(const Design& design)
{
    // A trap loads the leg at f1 like a coil, so a leg that resonates there is
    // shorter than a plain dipole's quarter wave.
    return wavelengthM(design.f1Mhz) / 4;
}

double RobustRefineStudy::shortestSectionM(const Design& design)
{
    // A heavily loaded leg may need only a stub beyond the trap, but not one
    // shorter than the trap and its leads: 10 cm on 20 m. A shorter section would
    // also cost the engine most, as the whole wire is cut as finely as its
    // shortest section. Whether a length can be cut into segments the engine
    // accepts is the deck writer's to say.
    return 0.02 * longestLegM(design);
}

int RobustRefineStudy::expectedFrequencies() const
{
    // Newton's few steps, as most designs need; the search takes longer.
    return 4 * (6 + 2 + 2) + 6;
}

std::optional<Deck> RobustRefineStudy::nextRun()
{
    if (failed() || !m_task || m_task->done())
        return std::nullopt;
    std::optional<Deck> deck = m_channel.next();
    if (failed())
        return std::nullopt;
    return deck;
}

void RobustRefineStudy::takeRun(const QList<FeedPoint>& points)
{
    m_channel.answer(points);
}

Design RobustRefineStudy::at(double s1M, double s2M) const
{
    Design d = m_start;
    d.s1M = s1M;
    d.s2M = s2M;
    return d;
}

bool RobustRefineStudy::insideBounds(const Design& d) const
{
    const double shortest = m_result.shortestSectionM;
    return d.s1M >= shortest && d.s2M >= shortest && d.s1M + d.s2M <= m_result.longestLegM;
}

StudyTask<bool> RobustRefineStudy::refine()
{
    Design from = m_start;
    if (!groundIsCheap(m_start.ground)) {
        // Over real ground every structure is a run of its own and the search
        // takes a hundred of them. In free space the engine solves the search's
        // structures many to a run, and the lengths it finds are within a few
        // per cent of those over the ground: Newton over the ground starts there.
        Design inFreeSpace = m_start;
        inFreeSpace.ground = Ground::FreeSpace;
        RobustRefineStudy freeSpaceStudy(inFreeSpace, m_options);
        while (std::optional<Deck> deck = freeSpaceStudy.nextRun()) {
            const QList<FeedPoint> points = co_await m_channel.run(*deck);
            ++m_result.runs;
            freeSpaceStudy.takeRun(points);
        }
        const RobustRefineResult& r = freeSpaceStudy.result();
        m_result.searched = r.searched;
        m_result.newtonStopped = r.newtonStopped;
        if (r.converged) {
            from = at(r.s1M, r.s2M);
        } else if (r.noSolution) {
            co_return co_await confirmNoSolution(r, freeSpaceStudy.error());
        }
    }
    Reason why;
    if (insideBounds(from)) {
        if (co_await newton(from, m_options.newtonSteps, true, &why))
            co_return true;
        if (failed())
            co_return false;
    } else {
        why = because(ReasonCode::StartOutsideBounds, {from.s1M, from.s2M});
    }
    m_result.searched = true;
    m_result.newtonStopped = why;
    co_return co_await search();
}

StudyTask<bool> RobustRefineStudy::confirmNoSolution(const RobustRefineResult& inFreeSpace, const Reason& why)
{
    // The ground moves the lengths by a few per cent, so only where the free
    // space curves came closest could the ground make them meet: Newton over
    // the ground from there settles it.
    const ScanRow* closest = nullptr;
    for (const ScanRow& row : inFreeSpace.scan)
        if (row.s2M && (!closest || std::abs(row.reactanceF2) < std::abs(closest->reactanceF2)))
            closest = &row;
    if (closest) {
        Reason newtonWhy;
        const Design from = at(closest->s1M, *closest->s2M);
        if (insideBounds(from) && co_await newton(from, m_options.newtonSteps, true, &newtonWhy))
            co_return true;
        if (failed())
            co_return false;
    }
    m_result.noSolution = true;
    m_result.scan = inFreeSpace.scan;
    m_result.newtonStopped = inFreeSpace.newtonStopped;
    fail(because(ReasonCode::NoSolutionInFreeSpace, {}, why));
    co_return false;
}

StudyTask<bool> RobustRefineStudy::newton(Design from, int steps, bool mayStall, Reason* why)
{
    RefineOptions options;
    options.tolerance = m_options.tolerance;
    options.maxSteps = steps;
    RefineStudy refine(from, options);
    double previous = infinity;
    int slow = 0;
    while (std::optional<Deck> deck = refine.nextRun()) {
        if (!insideBounds(deck->design)) {
            *why = because(ReasonCode::NewtonLeftBounds, {deck->design.s1M, deck->design.s2M});
            co_return false;
        }
        const bool base = refine.isBaseRun();
        const QList<FeedPoint> points = co_await m_channel.run(*deck);
        ++m_result.runs;
        refine.takeRun(points);
        if (!base || refine.converged() || refine.failed())
            continue;
        const RefineResult& r = refine.result();
        double error = std::max(std::abs(r.resonanceMhz[0] / from.f1Mhz - 1), std::abs(r.resonanceMhz[1] / from.f2Mhz - 1));
        if (!std::isfinite(error))
            error = infinity;
        slow = error < slowProgress * previous ? 0 : slow + 1;
        if (mayStall && slow >= slowStepsAllowed) {
            *why = because(ReasonCode::NewtonStalled, {r.s1M, r.s2M});
            co_return false;
        }
        previous = error;
    }
    if (refine.converged()) {
        const RefineResult& r = refine.result();
        m_result.converged = true;
        m_result.s1M = r.s1M;
        m_result.s2M = r.s2M;
        m_result.resonanceMhz = r.resonanceMhz;
        co_return true;
    }
    *why = refine.error();
    co_return false;
}

StudyTask<RobustRefineStudy::Sample> RobustRefineStudy::sample(double s1M, double s2M)
{
    const Design d = at(s1M, s2M);
    const Outcome<Deck> deck = atBothFrequencies(d);
    if (!deck.ok())
        co_return Sample{};
    const QList<FeedPoint> points = co_await m_channel.run(deck.value());
    ++m_result.runs;
    if (points.size() != 2) {
        fail(because(ReasonCode::RefineRunMismatch, {double(points.size()), 2.0}));
        co_return Sample{};
    }
    co_return Sample{true, points[0].impedanceOhm.imag(), points[1].impedanceOhm.imag()};
}

StudyTask<QList<RobustRefineStudy::Sample>> RobustRefineStudy::sampleAll(const QList<Lengths>& lengths)
{
    QList<Sample> samples(lengths.size());
    QList<Deck> decks;
    QList<qsizetype> simulated;  // which samples the decks are for
    for (qsizetype i = 0; i < lengths.size(); ++i) {
        const Design d = at(lengths[i].s1M, lengths[i].s2M);
        const Outcome<Deck> deck = atBothFrequencies(d);
        if (deck.ok()) {
            decks << deck.value();
            simulated << i;
        }
    }
    if (decks.isEmpty())
        co_return samples;
    const Deck combined = combineDecks(decks);
    const QList<FeedPoint> points = co_await m_channel.run(combined);
    ++m_result.runs;
    const QList<QList<FeedPoint>> answers = splitAnswers(combined, points);
    if (answers.size() != decks.size()) {
        fail(because(ReasonCode::RefineRunMismatch, {double(points.size()), double(combined.frequenciesMhz.size())}));
        co_return samples;
    }
    for (qsizetype k = 0; k < decks.size(); ++k)
        samples[simulated[k]] = Sample{true, answers[k][0].impedanceOhm.imag(), answers[k][1].impedanceOhm.imag()};
    co_return samples;
}

StudyTask<QList<ScanRow>> RobustRefineStudy::scanRows(const QList<RowRange>& ranges)
{
    QList<ScanRow> rows(ranges.size());
    if (!groundIsCheap(m_start.ground)) {
        // One sample at a time, so that nothing runs after a row's resonance is found.
        for (qsizetype r = 0; r < ranges.size() && !failed(); ++r)
            (void)co_await resonateAtF1(ranges[r].s1M, ranges[r].lowS2, ranges[r].highS2, &rows[r]);
        co_return rows;
    }

    // Starting the engine costs more than these structures: every row's grid
    // goes into one run, then every row's bracket is narrowed in the same runs.
    const int points = m_options.outerGrid;
    QList<Lengths> grid;
    for (qsizetype r = 0; r < ranges.size(); ++r) {
        rows[r].s1M = ranges[r].s1M;
        rows[r].lowestReactanceF1 = infinity;
        rows[r].highestReactanceF1 = -infinity;
        if (ranges[r].highS2 > ranges[r].lowS2 && points >= 2)
            for (int i = 0; i < points; ++i)
                grid << Lengths{ranges[r].s1M, ranges[r].lowS2 + (ranges[r].highS2 - ranges[r].lowS2) * i / (points - 1)};
    }
    const QList<Sample> gridSamples = co_await sampleAll(grid);
    if (failed())
        co_return rows;

    QList<qsizetype> bracketRow;
    QList<Bracket> brackets;
    for (qsizetype r = 0, k = 0; r < ranges.size(); ++r) {
        if (!(ranges[r].highS2 > ranges[r].lowS2) || points < 2)
            continue;
        bool found = false;
        for (int i = 0; i < points; ++i, ++k) {
            const Sample& s = gridSamples[k];
            if (!s.simulated)
                continue;
            rows[r].lowestReactanceF1 = std::min(rows[r].lowestReactanceF1, s.x1);
            rows[r].highestReactanceF1 = std::max(rows[r].highestReactanceF1, s.x1);
            // More wire, more reactance: the first rise through zero is the f1
            // resonance; a fall through zero is an anti-resonance.
            if (!found && i > 0 && gridSamples[k - 1].simulated && gridSamples[k - 1].x1 < 0 && s.x1 >= 0) {
                found = true;
                bracketRow << r;
                brackets << Bracket(grid[k - 1].s2M, gridSamples[k - 1], grid[k].s2M, s);
            }
        }
    }

    // Every row's bracket narrowed in step, one sample each per engine run.
    while (!failed()) {
        QList<Lengths> asked;
        QList<qsizetype> askedBy;
        for (qsizetype b = 0; b < brackets.size(); ++b)
            if (const std::optional<double> s2 = brackets[b].next(m_options.rootRuns)) {
                asked << Lengths{ranges[bracketRow[b]].s1M, *s2};
                askedBy << b;
            }
        if (asked.isEmpty())
            break;
        const QList<Sample> answers = co_await sampleAll(asked);
        if (failed())
            break;
        for (qsizetype k = 0; k < asked.size(); ++k)
            brackets[askedBy[k]].take(asked[k].s2M, answers[k]);
    }
    for (qsizetype b = 0; b < brackets.size(); ++b)
        if (const std::optional<F1Root> root = brackets[b].root()) {
            rows[bracketRow[b]].s2M = root->s2M;
            rows[bracketRow[b]].reactanceF2 = root->reactanceF2;
        }
    co_return rows;
}

StudyTask<std::optional<RobustRefineStudy::F1Root>>
RobustRefineStudy::resonateAtF1(double s1M, double lowS2, double highS2, ScanRow* row)
{
    row->s1M = s1M;
    row->lowestReactanceF1 = infinity;
    row->highestReactanceF1 = -infinity;
    const int points = m_options.outerGrid;
    if (!(highS2 > lowS2) || points < 2)
        co_return std::nullopt;
    Sample previous;
    double previousS2 = 0;
    for (int i = 0; i < points && !failed(); ++i) {
        const double s2 = lowS2 + (highS2 - lowS2) * i / (points - 1);
        const Sample s = co_await sample(s1M, s2);
        if (!s.simulated) {
            previous = Sample{};
            continue;
        }
        row->lowestReactanceF1 = std::min(row->lowestReactanceF1, s.x1);
        row->highestReactanceF1 = std::max(row->highestReactanceF1, s.x1);
        // More wire, more reactance: the first rise through zero is the f1
        // resonance; a fall through zero is an anti-resonance.
        if (previous.simulated && previous.x1 < 0 && s.x1 >= 0) {
            const std::optional<F1Root> root = co_await narrowS2(s1M, previousS2, previous, s2, s);
            if (root) {
                row->s2M = root->s2M;
                row->reactanceF2 = root->reactanceF2;
                co_return root;
            }
        }
        previous = s;
        previousS2 = s2;
    }
    co_return std::nullopt;
}

StudyTask<std::optional<RobustRefineStudy::F1Root>>
RobustRefineStudy::narrowS2(double s1M, double lowS2, Sample low, double highS2, Sample high)
{
    Bracket bracket(lowS2, low, highS2, high);
    while (!failed()) {
        const std::optional<double> s2 = bracket.next(m_options.rootRuns);
        if (!s2)
            break;
        bracket.take(*s2, co_await sample(s1M, *s2));
    }
    co_return bracket.root();
}

StudyTask<bool> RobustRefineStudy::search()
{
    const double longest = m_result.longestLegM;
    const double shortest = m_result.shortestSectionM;
    const int n = std::max(2, m_options.innerGrid);
    QList<RowRange> grid;
    for (int i = 0; i < n; ++i) {
        // From the shortest inner section to one that leaves room for a short outer one.
        const double s1 = shortest + (longest - 3 * shortest) * i / (n - 1);
        grid << RowRange{s1, shortest, longest - s1};
    }
    m_result.scan = co_await scanRows(grid);
    if (failed())
        co_return false;

    // Where the f1 curve leaves the bounds between two rows, it may meet the f2
    // curve just before: look closer there.
    for (int pass = 0; pass < m_options.edgeBisections && !failed(); ++pass) {
        QList<RowRange> closer;
        for (int i = 0; i + 1 < m_result.scan.size(); ++i) {
            const ScanRow& p = m_result.scan[i];
            const ScanRow& q = m_result.scan[i + 1];
            if (p.s2M.has_value() == q.s2M.has_value())
                continue;
            const double s1 = (p.s1M + q.s1M) / 2;
            closer << RowRange{s1, shortest, longest - s1};
        }
        if (closer.isEmpty())
            break;
        m_result.scan << co_await scanRows(closer);
        std::sort(m_result.scan.begin(), m_result.scan.end(), [](const ScanRow& a, const ScanRow& b) { return a.s1M < b.s1M; });
    }
    if (failed())
        co_return false;

    // Where the f1 curve crosses the f2 curve: the reactance at f2 changes sign
    // between two neighbouring rows. A rise through zero is a resonance at f2; a
    // fall is most often an anti-resonance, which Newton's first run tells apart,
    // so those come last. Nearest the start first.
    QList<int> crossings;
    for (int i = 0; i + 1 < m_result.scan.size(); ++i) {
        const ScanRow& p = m_result.scan[i];
        const ScanRow& q = m_result.scan[i + 1];
        if (p.s2M && q.s2M && (p.reactanceF2 < 0) != (q.reactanceF2 < 0))
            crossings << i;
    }
    auto rising = [this](int i) { return m_result.scan[i].reactanceF2 < 0; };
    std::sort(crossings.begin(), crossings.end(), [this, &rising](int x, int y) {
        if (rising(x) != rising(y))
            return rising(x);
        return std::abs(m_result.scan[x].s1M - m_start.s1M) < std::abs(m_result.scan[y].s1M - m_start.s1M);
    });

    Reason lastWhy;
    bool onlyAntiResonances = true;
    for (const int i : std::as_const(crossings)) {
        // Regula falsi on the reactance at f2 along the f1 curve: S1 moves, and
        // the S2 that tunes f1 there comes along.
        IllinoisBracket s1Bracket(m_result.scan[i].s1M, m_result.scan[i].reactanceF2,
                                  m_result.scan[i + 1].s1M, m_result.scan[i + 1].reactanceF2);
        double sa = *m_result.scan[i].s2M, sb = *m_result.scan[i + 1].s2M;
        double s1 = s1Bracket.next();
        double s2 = s1Bracket.interpolate(sa, sb);
        for (int k = 0; k < 3 && !failed(); ++k) {
            // The S2 that tunes f1 at this S1 lies between the neighbours' ones.
            const double spread = std::abs(sb - sa) + 0.02 * longest;
            const double low = std::max(shortest, std::min(sa, sb) - spread / 4);
            const double high = std::min(longest - s1, std::max(sa, sb) + spread / 4);
            const QList<RowRange> one{RowRange{s1, low, high}};
            const ScanRow row = (co_await scanRows(one)).value(0);
            if (!row.s2M)
                break;
            const F1Root root{*row.s2M, row.reactanceF2};
            s2 = root.s2M;
            (s1Bracket.take(s1, root.reactanceF2) == IllinoisBracket::End::A ? sa : sb) = s2;
            s1 = s1Bracket.next();
            s2 = s1Bracket.interpolate(sa, sb);
        }
        if (failed())
            co_return false;
        // From here Newton gets all its steps: the search found nothing better.
        Reason why;
        if (co_await newton(at(s1, s2), m_options.polishSteps, false, &why))
            co_return true;
        if (failed())
            co_return false;
        if (rising(i) || why.code != ReasonCode::RefineAntiResonance)
            onlyAntiResonances = false;
        lastWhy = why;
    }

    m_result.s1M = m_start.s1M;
    m_result.s2M = m_start.s2M;
    if (onlyAntiResonances) {
        m_result.noSolution = true;
        fail(noSolutionReason());
    } else {
        fail(because(ReasonCode::SearchDidNotSettle, {m_start.f1Mhz, m_start.f2Mhz}, lastWhy));
    }
    co_return false;
}

Reason RobustRefineStudy::noSolutionReason() const
{
    const QList<double> bounds{m_start.f1Mhz, m_start.capacitancePf, m_result.longestLegM, m_result.shortestSectionM};
    QList<const ScanRow*> tuned;
    bool alwaysShort = true;
    for (const ScanRow& row : m_result.scan) {
        if (row.s2M)
            tuned << &row;
        else if (std::isfinite(row.highestReactanceF1) && row.highestReactanceF1 >= 0)
            alwaysShort = false;
    }
    if (tuned.isEmpty()) {
        // A capacitive antenna is too short electrically: a smaller capacitor
        // means a larger coil, which loads the leg more at f1.
        return because(alwaysShort ? ReasonCode::NoF1ResonanceTrySmallerCapacitor
                                   : ReasonCode::NoF1ResonanceTryLargerCapacitor,
                       bounds);
    }
    double lowest = infinity, highest = -infinity;
    int inductive = 0;
    for (const ScanRow* row : std::as_const(tuned)) {
        lowest = std::min(lowest, row->reactanceF2);
        highest = std::max(highest, row->reactanceF2);
        inductive += row->reactanceF2 >= 0 ? 1 : 0;
    }
    const QList<double> found = bounds + QList<double>{tuned.first()->s1M, tuned.last()->s1M, m_start.f2Mhz, lowest, highest};
    // Above its resonance the trap is a capacitor in the leg: a larger one
    // shortens the leg less at f2, a smaller one more. Capacitive everywhere
    // asks for a larger one, inductive everywhere for a smaller one.
    if (highest < 0)
        return because(ReasonCode::F2AlwaysCapacitive, found);
    if (lowest >= 0)
        return because(ReasonCode::F2AlwaysInductive, found);
    const bool mostlyInductive = 2 * inductive >= tuned.size();
    return because(mostlyInductive ? ReasonCode::F2MostlyInductiveAntiResonance
                                   : ReasonCode::F2MostlyCapacitiveAntiResonance,
                   found);
}

} // namespace kelvane::nec
