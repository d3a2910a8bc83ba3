#include "nec/decks/multibanddeck.h"

#include "nec/decks/deckbatch.h"
#include "nec/shape.h"

#include <cmath>

namespace kelvane::nec {

namespace {

// Eight significant digits (a micrometre on a 100 m wire, far finer than the
// engine resolves) keep every card within 80 characters. Real fields always
// carry a point or an exponent, integer fields never do: readers that take the
// card by its field types then agree on every number.
QByteArray real(double v)
{
    if (v == 0)
        return "0.0";
    QByteArray s = QByteArray::number(v, 'g', 8);
    if (!s.contains('.') && !s.contains('e'))
        s += ".0";
    else if (!s.contains('.'))
        s.insert(s.indexOf('e'), ".0");
    return s;
}

QByteArray integer(int v)
{
    return QByteArray::number(v);
}

class Cards {
public:
    explicit Cards(int longest) : m_longest(longest) {}
    void card(const char* mnemonic, std::initializer_list<QByteArray> fields)
    {
        QByteArray line(mnemonic);
        for (const QByteArray& f : fields)
            line += ' ' + f;
        add(line);
    }
    void comment(const char* mnemonic, const QString& text)
    {
        // Comments are plain ASCII: some readers choke on anything else.
        QByteArray line(mnemonic);
        if (!text.isEmpty())
            line += ' ' + text.toLatin1();
        for (char& c : line)
            if (c < 32 || c > 126)
                c = '?';
        add(line.left(m_longest));
    }
    bool tooLong() const { return m_tooLong; }
    QByteArray text() const { return m_text; }

private:
    void add(const QByteArray& line)
    {
        if (line.size() > m_longest)
            m_tooLong = true;
        m_text += line + '\n';
    }
    QByteArray m_text;
    int m_longest;
    bool m_tooLong = false;
};

Reason checkFrequencies(const BandRun& run)
{
    qint64 total = run.focusMhz ? 1 : 0;
    if (run.sweeps.isEmpty() && !run.focusMhz)
        return because(ReasonCode::NoFrequencies);
    for (const FrequencySweep& s : run.sweeps) {
        if (s.count < 1 || !std::isfinite(s.startMhz) || !std::isfinite(s.stepMhz) || s.startMhz <= 0
            || s.stepMhz < 0 || !std::isfinite(s.lastMhz()))
            return because(ReasonCode::FrequencyNotPositive);
        total += s.count;
    }
    if (run.focusMhz && !(std::isfinite(*run.focusMhz) && *run.focusMhz > 0))
        return because(ReasonCode::FrequencyNotPositive);
    if (total > maxFrequencies)
        return because(ReasonCode::TooManyFrequencies, {double(total), double(maxFrequencies)});
    for (const PatternRequest& p : run.patterns)
        if (!std::isfinite(p.fixedDeg) || p.fixedDeg < 0 || p.fixedDeg > 90)
            return because(ReasonCode::PatternAngleOutOfRange);
    return {};
}

QString metres(double m)
{
    return QString::number(m, 'f', 4);
}

QString groundComment(const MultibandDesign& d)
{
    switch (d.ground) {
    case Ground::FreeSpace:
        return QStringLiteral("free space");
    case Ground::Perfect:
        return QStringLiteral("perfect ground, wire %1 m high").arg(metres(d.heightM));
    case Ground::AverageReal:
        return QStringLiteral("average ground (%1 S/m, er %2, Sommerfeld-Norton), wire %3 m high")
            .arg(averageGroundConductivity)
            .arg(averageGroundPermittivity)
            .arg(metres(d.heightM));
    }
    return QString();
}

} // namespace

namespace {

QString partsOfATrap(int cut)
{
    return cut == 1 ? QStringLiteral("one segment") : QStringLiteral("%1 segments").arg(cut);
}

QString trapLine(const MultibandTrapParts& t, double r, double f)
{
    return QStringLiteral("L %1 uH, C %2 pF, Q %3; parallel R = Q 2 pi f L = %4 ohm at %5 MHz")
        .arg(QString::number(t.inductanceUh, 'g', 6), QString::number(t.capacitancePf, 'g', 6),
             QString::number(t.q, 'g', 6), QString::number(r, 'f', 1), QString::number(f, 'f', 4));
}

// The comments at the top. Two bands keep the words their decks have always had.
void describe(Cards& w, const MultibandDesign& d, int band, const QList<double>& r, double bendM,
              const QString& programVersion)
{
    const int n = d.bandCount();
    const double f = d.bandsMhz[band];
    const QString version = programVersion.isEmpty() ? QString() : QStringLiteral(" ") + programVersion;
    const QString kind = n == 2 ? QStringLiteral("two-band") : QStringLiteral("%1-band").arg(n);
    w.comment("CM", QStringLiteral("Kelvane%1: %2 trap dipole, band %3 of %4, %5 MHz")
                        .arg(version, kind).arg(band + 1).arg(n).arg(QString::number(f, 'f', 4)));
    if (n == 2) {
        w.comment("CM", QStringLiteral("f1 %1 MHz, f2 %2 MHz; S1 %3 m feed to trap, S2 %4 m trap to end")
                            .arg(QString::number(d.bandsMhz[0], 'f', 4), QString::number(d.bandsMhz[1], 'f', 4),
                                 metres(d.sectionsM[0]), metres(d.sectionsM[1])));
    } else {
        QStringList bands, sections;
        for (double b : d.bandsMhz)
            bands << QString::number(b, 'f', 4);
        for (double s : d.sectionsM)
            sections << metres(s);
        w.comment("CM", QStringLiteral("bands %1 MHz").arg(bands.join(QLatin1Char(' '))));
        w.comment("CM", QStringLiteral("sections from the feed out %1 m").arg(sections.join(QLatin1Char(' '))));
    }
    w.comment("CM", QStringLiteral("wire %1 mm, %2").arg(QString::number(d.wireDiameterMm, 'f', 3),
                                                        d.wireConductivity ? QStringLiteral("%1 S/m").arg(*d.wireConductivity)
                                                                           : QStringLiteral("lossless")));
    if (n == 2) {
        w.comment("CM", QStringLiteral("traps: ") + trapLine(d.traps[0], r[0], f));
    } else {
        for (int k = 0; k < n - 1; ++k)
            w.comment("CM", QStringLiteral("trap %1: ").arg(k + 1) + trapLine(d.traps[k], r[k], f));
    }
    w.comment("CM", QStringLiteral("ground: %1; metres throughout").arg(groundComment(d)));
    if (d.insulation)
        w.comment("CM", QStringLiteral("insulated: %1 mm outside, er %2; the sheath as a series L of %3 nH/m (LD 2)")
                            .arg(QString::number(d.insulation->outerDiameterMm, 'f', 3),
                                 QString::number(d.insulation->permittivity(), 'g', 4),
                                 QString::number(insulationInductancePerMetre(d.wireDiameterMm, *d.insulation) * 1e9, 'f', 2)));
    if (!d.shape.isFlatTop())
        w.comment("CM", QStringLiteral("inverted V: legs %1 deg apart, ends %2 m below the feed; lengths along the wire")
                            .arg(QString::number(apexAngleDeg(d, bendM), 'f', 1), metres(d.heightM - endHeightM(d, bendM))));
}

} // namespace

Reason runProblems(const BandRun& run)
{
    if (Reason bad = checkFrequencies(run); bad.isSet())
        return bad;
    if (!run.patterns.isEmpty() && !run.focusMhz)
        return because(ReasonCode::PatternsNeedOneFrequency);
    return {};
}

Outcome<MultibandBandDeck> writeMultibandDeck(const MultibandDesign& d, int band, const BandRun& run, DeckUse use,
                                              const QString& programVersion)
{
    if (Reason problems = designProblems(d); problems.isSet())
        return Outcome<MultibandBandDeck>::failure(std::move(problems));
    const auto plan = planMultibandSegments(d);
    if (!plan.ok())
        return Outcome<MultibandBandDeck>::failure(plan.error());
    return writeMultibandDeck(d, plan.value(), band, run, use, programVersion);
}

Outcome<MultibandBandDeck> writeMultibandDeck(const MultibandDesign& d, const MultibandPlan& plan, int band,
                                              const BandRun& run, DeckUse use, const QString& programVersion)
{
    using Result = Outcome<MultibandBandDeck>;
    if (Reason problems = designProblems(d); problems.isSet())
        return Result::failure(std::move(problems));
    const int n = d.bandCount();
    if (band < 0 || band >= n)
        return Result::failure(because(ReasonCode::BandOutOfRange));
    if (Reason bad = runProblems(run); bad.isSet())
        return Result::failure(std::move(bad));
    const auto lengths = multibandSegmentLengths(d, plan);
    if (!lengths.ok())
        return Result::failure(lengths.error());

    // The cut: segments of one length l from the feed through the first trap
    // and one segment beyond it, so that the feed and each trap sit in the
    // middle of equal neighbours; then the rest of each section in segments
    // close to the planner's, and a segment of l again ahead of the next trap.
    // Every segment is then cut into plan.cut parts (the feed's middle l into
    // an odd number), each trap spread over its parts.
    const double l = lengths->innerM;
    const int cut = plan.cut;
    MultibandGeometry g;
    // The level middle of tag 1, the feed's l, in an odd number of parts so
    // that one of them carries the feed: a feed segment longer than its
    // neighbours spoils the power the engine finds fed (the average-gain test).
    const int middleParts = cut % 2 == 1 ? cut : cut + 1;
    const int beside = cut * (plan.innerPerSide - 1);
    g.centreSegments = 2 * beside + middleParts;
    g.feedSegment = beside + (middleParts + 1) / 2;
    g.trapSegmentM = l;
    g.trapParts = cut;
    g.tagsPerSide = 3 + 4 * (n - 2);

    struct Wire {
        int tag = 0;
        int segments = 0;
        double from = 0;
        double to = 0;
    };
    QList<Wire> leg;  // +y, from the feed out, after the centre wire
    int tag = 2;
    int segment = g.centreSegments;
    for (int k = 1; k < n; ++k) {
        const bool last = k == n - 1;
        const double trapCentre = d.distanceToEndOfSection(k - 1);
        const double start = trapCentre + l / 2;
        const double end = last ? trapCentre + d.sectionsM[k] : d.distanceToEndOfSection(k) - l / 2;
        g.trapTags << tag;
        g.trapSegments << segment + 1;
        segment += cut;
        leg << Wire{tag++, cut, trapCentre - l / 2, start};
        // Collar after the trap, the rest, and (inside) the collar ahead of the next trap.
        const double rest = d.sectionsM[k] - (last ? 1.5 * l : 3 * l);
        const int collarTag = tag++;
        const int restTag = tag++;
        const int aheadTag = last ? 0 : tag++;
        if (rest >= 0.5 * l) {
            const int restSegments = std::max(1, int(std::lround(cut * rest / lengths->outerM[k - 1])));
            g.collarSegments << cut;
            g.restSegments << restSegments;
            leg << Wire{collarTag, cut, start, start + l};
            leg << Wire{restTag, restSegments, start + l, last ? end : end - l};
            if (!last)
                leg << Wire{aheadTag, cut, end - l, end};
            segment += cut + restSegments + (last ? 0 : cut);
        } else {
            // Too short to cut that way: the section in the planner's segments.
            const int m = cut * plan.outerPerSection[k - 1];
            g.collarSegments << m;
            g.restSegments << 0;
            leg << Wire{collarTag, m, start, end};
            segment += m;
        }
    }
    g.legLastSegment = segment;

    const bool portable = use == DeckUse::Portable;
    const double radius = d.wireRadiusM();
    const double f = d.bandsMhz[band];
    QList<double> r;
    for (const MultibandTrapParts& t : d.traps) {
        r << trapLossResistanceOhm(t.q, t.inductanceUh, f);
        // Values that pass as positive can still vanish or overflow in ohms,
        // henries and farads; the engine would then read a short or no trap at all.
        if (!std::isnormal(r.last()) || !std::isnormal(t.inductanceUh * 1e-6) || !std::isnormal(t.capacitancePf * 1e-12))
            return Result::failure(because(ReasonCode::TrapValuesOutOfRange, {f}));
    }
    const QByteArray zero("0");

    Cards w(portable ? portableCardLength : longestCard);
    describe(w, d, band, r, l / 2, programVersion);
    if (n == 2) {
        w.comment("CM", QStringLiteral("tags: 1 feed wire, 2 and 5 traps (%1 each), 3 4 6 7 outer wires").arg(partsOfATrap(cut)));
    } else {
        QStringList plus, minus;
        for (int t : g.trapTags) {
            plus << QString::number(t);
            minus << QString::number(t + g.tagsPerSide);
        }
        w.comment("CM", QStringLiteral("tags: 1 feed wire, traps %1 (+y) and %2 (-y), %3 each, the rest outer wires")
                            .arg(plus.join(QLatin1Char(' ')), minus.join(QLatin1Char(' ')), partsOfATrap(cut)));
    }
    w.card("CE", {});

    // The wire lies in the y-z plane, x 0 throughout; positions are along the
    // wire from the feed's centre, negative along the -y leg.
    const LegPath path(d, l / 2);
    auto wire = [&](int t, int segments, double from, double to) {
        const LegPath::Point a = path.at(std::abs(from));
        const LegPath::Point b = path.at(std::abs(to));
        const double y1 = from < 0 ? -a.y : a.y;
        const double y2 = to < 0 ? -b.y : b.y;
        w.card("GW", {integer(t), integer(segments), "0.0", real(y1), real(a.z), "0.0", real(y2), real(b.z), real(radius)});
    };
    const double centreEnd = d.sectionsM[0] - l / 2;
    if (path.isLevel() && cut == 1) {
        wire(1, g.centreSegments, -centreEnd, centreEnd);
    } else {
        // The legs bend at the ends of the level middle, l long; the three
        // wires of tag 1 keep the segment numbers a straight one has.
        if (beside > 0)
            wire(1, beside, -centreEnd, -l / 2);
        wire(1, middleParts, -l / 2, l / 2);
        if (beside > 0)
            wire(1, beside, l / 2, centreEnd);
    }
    for (int side : {1, -1}) {
        const int offset = side > 0 ? 0 : g.tagsPerSide;
        for (const Wire& x : leg)
            wire(x.tag + offset, x.segments, side * x.from, side * x.to);
    }
    switch (d.ground) {
    case Ground::FreeSpace:
        w.card("GE", {zero});
        break;
    case Ground::Perfect:
        w.card("GE", {integer(1)});
        w.card("GN", {integer(1)});
        break;
    case Ground::AverageReal:
        w.card("GE", {integer(1)});
        w.card("GN", {integer(2), zero, zero, zero, real(averageGroundPermittivity), real(averageGroundConductivity)});
        break;
    }
    // Each trap: a parallel R, L, C (ohms, henries, farads) on its own wire,
    // a part of it on each of the wire's segments: in series they are the trap.
    for (int k = 0; k < n - 1; ++k) {
        const MultibandTrapParts& t = d.traps[k];
        for (int trapTag : {g.trapTags[k], g.trapTags[k] + g.tagsPerSide})
            w.card("LD", {integer(1), integer(trapTag), integer(1), integer(cut), real(run.losslessTraps ? 0 : r[k] / cut),
                          real(t.inductanceUh * 1e-6 / cut), real(t.capacitancePf * 1e-12 * cut)});
    }
    if (d.wireConductivity)
        w.card("LD", {integer(5), zero, zero, zero, real(*d.wireConductivity)});
    if (d.insulation) {
        // NEC-2 has no insulated wire: the sheath becomes the series inductance
        // per metre it adds (LD 2 takes henries per metre), on every wire but
        // the traps' own segments, which stand for the traps.
        const QByteArray perMetre = real(insulationInductancePerMetre(d.wireDiameterMm, *d.insulation));
        auto insulate = [&](int t, int segments) {
            w.card("LD", {integer(2), integer(t), integer(1), integer(segments), real(0), perMetre, real(0)});
        };
        insulate(1, g.centreSegments);
        for (int side : {1, -1}) {
            const int offset = side > 0 ? 0 : g.tagsPerSide;
            for (const Wire& x : leg)
                if (!g.trapTags.contains(x.tag))
                    insulate(x.tag + offset, x.segments);
        }
    }
    // A 1 V source across the feed segment; the engine reports the impedance it sees.
    w.card("EX", {zero, integer(1), integer(g.feedSegment), zero, real(1), real(0)});

    const bool overGround = d.ground != Ground::FreeSpace;
    // A single direction makes the engine run a frequency card without a
    // pattern to speak of: broadside, or straight up over ground.
    auto onePoint = [&] {
        w.card("RP", {zero, integer(1), integer(1), integer(1000), real(overGround ? 0 : 90), real(0), real(0), real(0)});
    };
    if (!portable)
        w.card("PT", {integer(-1), zero, zero, zero});
    QList<double> frequencies;
    for (const FrequencySweep& s : run.sweeps) {
        w.card("FR", {zero, integer(s.count), zero, zero, real(s.startMhz), real(s.stepMhz)});
        if (portable)
            onePoint();
        else
            w.card("XQ", {});
        frequencies << frequenciesOf({s});
    }
    if (run.focusMhz) {
        if (run.legCurrents && !portable)
            w.card("PT", {zero, zero, integer(g.legFirstSegment()), integer(g.legLastSegment)});
        w.card("FR", {zero, integer(1), zero, zero, real(*run.focusMhz), real(0)});
        frequencies << *run.focusMhz;
        for (const PatternRequest& p : run.patterns) {
            if (p.kind == PatternRequest::Kind::AverageGain) {
                // A parallel R of 0 is no resistor at all: lossless traps.
                w.card("RP", {zero, integer(37), integer(73), integer(1002), real(0), real(0), real(5), real(5)});
            } else if (p.kind == PatternRequest::Kind::Elevation) {
                // Broadside: phi = 0; theta through the zenith from horizon to
                // horizon, or all the way round in free space.
                if (p.overGround)
                    w.card("RP", {zero, integer(361), integer(1), integer(1000), real(-90), real(p.fixedDeg), real(0.5), real(0)});
                else
                    w.card("RP", {zero, integer(361), integer(1), integer(1000), real(-180), real(p.fixedDeg), real(1), real(0)});
            } else {
                w.card("RP", {zero, integer(1), integer(181), integer(1000), real(90 - p.fixedDeg), real(0), real(0), real(2)});
            }
        }
        if (run.patterns.isEmpty()) {
            if (portable)
                onePoint();
            else
                w.card("XQ", {});
        }
    }
    w.card("EN", {});
    if (w.tooLong())
        return Result::failure(because(ReasonCode::NumberTooLong));

    MultibandBandDeck out;
    out.band = band;
    out.lossResistanceOhm = r;
    out.geometry = g;
    out.deck.text = w.text();
    out.deck.feedTag = 1;
    out.deck.feedSegment = g.feedSegment;
    out.deck.frequenciesMhz = frequencies;
    return out;
}

Outcome<Deck> writeEveryBand(const MultibandDesign& design, const QList<QList<FrequencySweep>>& sweeps,
                             const std::optional<MultibandPlan>& plan)
{
    QList<Deck> decks;
    for (int band = 0; band < int(sweeps.size()); ++band) {
        if (sweeps[band].isEmpty())
            continue;
        BandRun run;
        run.sweeps = sweeps[band];
        const Outcome<MultibandBandDeck> deck = plan ? writeMultibandDeck(design, *plan, band, run, DeckUse::OwnRun)
                                                     : writeMultibandDeck(design, band, run, DeckUse::OwnRun);
        if (!deck.ok())
            return Outcome<Deck>::failure(deck.error());
        decks << deck.value().deck;
    }
    if (decks.isEmpty())
        return Outcome<Deck>::failure(because(ReasonCode::NoFrequencies));
    return combineDecks(decks);
}

} // namespace kelvane::nec
