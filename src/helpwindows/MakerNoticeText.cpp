// The maker's notice of the About window, three lines.
#include "helpwindows/HelpTexts.h"

namespace HelpTexts {

const char kMakerNotice[] =
    "Copyright (c) 2004-2008 Velmorra Software\r"
    "Velmorra Software, Canada\r"
    "All rights reserved.";

}  // namespace HelpTexts
