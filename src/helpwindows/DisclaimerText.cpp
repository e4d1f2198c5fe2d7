// The warranty disclaimer of the About window's legal view.
#include "helpwindows/HelpTexts.h"

namespace HelpTexts {

const char kDisclaimer[] =
    "Quillmere, the software, is provided as it stands, without warranty of any kind, express or implied, "
    "including any promise that it suits a particular purpose or that it works without faults. The whole risk "
    "of using the software lies with you. In no case is its maker liable for any claim, for damages or for any "
    "other liability that arises from the software, from its use or from other dealings with it.";

}  // namespace HelpTexts
