#include "prefswindow/CreatorTypeCandidates.h"

#include "platform/system/ApplicationFinder.h"

#include <array>

namespace CreatorTypeCandidates {
namespace {

struct Candidate {
  const char* creator;
  const char* applicationFileName;  // empty: any application with the code
  const char* row;                  // the runs of blanks are part of the text
};

// Several rows share a code; each is looked up with its own file name.
constexpr std::array<Candidate, 17> kCandidates = {{
    {"sfri", "", "sfri     (Safari)"},
    {"MOZB", "Firefox.app", "MOZB (Firefox)"},
    {"rimZ", "Google Chrome.app", "rimZ   (Google Chrome)"},
    {"MSIE", "", "MSIE   (Internet Explorer)"},
    {"MOZZ", "Netscape.app", "MOZZ (Netscape)"},
    {"OPRA", "", "OPRA  (Opera)"},
    {"iCAB", "", "iCAB   (iCab)"},
    {"OWEB", "", "OWEB  (Omniweb)"},
    {"MOZC", "", "MOZC (Camino)"},
    {"MOZZ", "SeaMonkey.app", "MOZZ  (SeaMonkey)"},
    {"MOZB", "Flock.app", "MOZB  (Flock)"},
    {"ShiR", "", "ShiR    (Shiira)"},
    {"MOZZ", "Mozilla.app", "MOZZ  (Mozilla)"},
    {"SnBr", "", "SnBr    (Sunrise)"},
    {"MOZB", "Navigator.app", "MOZB  (Navigator)"},
    {"R*ch", "", "R*ch   (BBEdit)"},
    {"!Rch", "", "!Rch    (TextWrangler)"},
}};

}  // namespace

std::vector<std::string> InstalledRows() {
  std::vector<std::string> rows;
  for (const Candidate& candidate : kCandidates) {
    if (Platform::LaunchServicesFindApplicationForInfoMBS(candidate.creator, "", candidate.applicationFileName)) {
      rows.emplace_back(candidate.row);
    }
  }
  return rows;
}

}  // namespace CreatorTypeCandidates
