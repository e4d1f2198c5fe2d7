// URL qualification: a quoted value made only of a scheme, "://" and a host
// name (a link to a site's home page) gets the "/" a browser would ask the
// server for, before its closing quote. It runs over the whole text before
// block separation, scripts and style sheets included.
#pragma once

#include "page/PageCall.h"

#include <string>

namespace OptimizeModule {

// The double-quoted values first, then the single-quoted ones; a host of
// just "ssl." or "www." stays as it is.
std::string QualifyURLs(const std::string& text);

// The pipeline's step: with "Qualify URLs" on, on a text that does not
// mention "google" anywhere.
std::string RunURLQualification(std::string text, const PageCall& call);

}  // namespace OptimizeModule
