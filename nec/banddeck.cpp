#include "nec/banddeck.h"

namespace kelvane::nec {

Outcome<Deck> writeBandDeck(const Design& design, int band, const CheckOptions& options)
{
    const double bandMhz = band == 0 ? design.f1Mhz : design.f2Mhz;
    // The writer gives the trap R = Q * 2 pi f0 L; a Q scaled by f / f0 gives
    // the same R at the band's own frequency.
    Design atBand = design;
    const double f0 = design.trapResonanceMhz();
    if (f0 > 0)
        atBand.q = design.q * bandMhz / f0;
    return writeDeck(atBand, {FrequencySweep::around(bandMhz, options.span, options.pointsPerBand)});
}

} // namespace kelvane::nec
