// The projector's figures as ovptool prints them, for info and simulate alike: the scan
// rate and rating options, and the read-out of the simulation.
#pragma once

#include <ostream>
#include <set>
#include <string>

#include "args.h"
#include "scanner/scan_readout.h"

namespace ovptool {

inline const std::set<std::string> kScanOptions = {"--pps", "--rating"};

struct ScanSettings {
    int pointsPerSecond = orved::kDefaultScanRate;
    int rating = orved::kDefaultScannerRating;
};

// A figure as every figure is printed: one decimal, a point as the mark.
std::string fixed1(double v);

// --pps and --rating, each 1000..100000 points per second.
ScanSettings scanSettings(const Args& args);

void printScanReport(std::ostream& out, const ScanSettings& settings, const orved::ScanReadout& readout);

}  // namespace ovptool
