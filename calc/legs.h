#pragma once

namespace kelvane::calc {

// Inside the calculation lengths and wavelengths are in feet, frequencies in
// MHz and electrical lengths in degrees.
double wavelengthFeet(double fMHz);
// The wire that is `degrees` long electrically on the given wavelength.
double legFeet(double degrees, double wavelength);
// The electrical length in degrees of `feet` of wire on the given wavelength.
double electricalLength(double feet, double wavelength);
double feetToMetres(double feet);
// The length to cut, from the length as the user reads it off the window.
double reducedForEndEffect(double metres);

} // namespace kelvane::calc
