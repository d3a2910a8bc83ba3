#pragma once

#include "nec/amateurbands.h"

namespace kelvane {

// The bands themselves are the simulation's too (which bands an antenna works
// on); the check window's plots name them as before.
using nec::AmateurBand;
using nec::amateurBandAt;
using nec::amateurBandsBetween;
using nec::IaruRegion;

// Where the region is remembered between runs (QSettings of the program).
IaruRegion savedIaruRegion();
void saveIaruRegion(IaruRegion region);

} // namespace kelvane
