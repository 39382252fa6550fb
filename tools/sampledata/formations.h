// The formations of the sample database and its event battles.
#pragma once

namespace qrzt {
struct Database;
}  // namespace qrzt

namespace sampledata {

// Every formation 1..999, then the event battles of the area scripts over
// them. The last battle's foes (enemies 793..795) are set here too, so the
// enemies must be filled first.
void FillSampleFormations(qrzt::Database& db);

}  // namespace sampledata
