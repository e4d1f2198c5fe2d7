// The Quick Start text. Its title and each heading are followed by one empty
// line, paragraphs by one empty line (the first two of "Optimizing" follow
// each other directly), and two empty lines stand before the later headings
// and the closing line, after which ten CRs end the text.
#include "helpwindows/HelpTexts.h"

namespace HelpTexts {

const char kQuickStart[] =
    "QUICK START QUILLMERE\r"
    "\r"
    "Introduction\r"
    "\r"
    "You have completed the five steps of the configuration wizard and chosen your web folder (or one of your "
    "web folders). Quillmere has created its Optimizer Output folder, which holds a duplicate of your original "
    "web folder. You can add more duplicate web folders later with the commands of the Configure menu.\r"
    "\r"
    "Quillmere always works on the duplicate, so that your original files stay untouched.\r"
    "\r"
    "There are three points to keep in mind:\r"
    "1. Do not rename or move your web folder once Quillmere has chosen it.\r"
    "2. Do not rename the Optimizer Output folder.\r"
    "3. To move the Optimizer Output folder, use the command Relocate Optimizer Output Folder of the Configure "
    "menu.\r"
    "\r"
    "\r"
    "Optimizing\r"
    "\r"
    "To optimize all your web pages and your JPEG and PNG images, select Entire Web Folder and press Start. "
    "Within a minute or less all of them are optimized and listed in the log.\r"
    "After a run over the entire web folder the log shows a report: the original size of your web folder, the "
    "total bytes saved, the total percentage saved and the average speed-up with which your site now loads and "
    "is displayed.\r"
    "\r"
    "The optimized files are stored in the duplicate web folder. Upload them from there to your host.\r"
    "\r"
    "\r"
    "Smart Handling\r"
    "\r"
    "Smart Handling handles only the web pages that were changed. Please read the text on the Smart Handling "
    "tab of the Preferences to learn more about it.\r"
    "\r"
    "An example: you edited several pages and no longer remember which ones. Check the Smart Handling check "
    "box, select Entire Web Folder and press Start: only the pages you changed are optimized.\r"
    "\r"
    "\r"
    "Choosing Another Web Folder\r"
    "\r"
    "To optimize another web folder, choose Choose Web Folder from the Configure menu. The Optimizer Output "
    "folder then holds a duplicate of the new web folder.\r"
    "\r"
    "\r"
    "Enjoy Quillmere!\r\r\r\r\r\r\r\r\r\r";

}  // namespace HelpTexts
