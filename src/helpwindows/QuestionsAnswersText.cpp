// The Questions & Answers on Smart Handling: 15 lines, each ended by a CR.
// The window sets the label words in bold by position, so every line keeps
// its length: the answers are 365, 560, 206 and 200 characters long, the
// whole text 1852 (the second question's "Smart Handing" included).
#include "helpwindows/HelpTexts.h"

namespace HelpTexts {

const char kQuestionsAnswers[] =
    "Question:\r"
    "When I use Smart Handling in 'Date + Time' mode after having changed some files, I get the message "
    "that no files have been changed.\r"
    "Answer:\r"
    "In 'Date + Time' mode Quillmere compares the modification date and time of every original file with "
    "those of its duplicate. A file is handled only when the original was changed at a later date than "
    "its duplicate, or at a later time on the same date. Once it has been handled, a file is not handled "
    "again until you change it again, so an unchanged file gets skipped.\r"
    "An example: you changed some files and optimized them with Smart Handling on in 'Date + Time' mode, "
    "but you did not upload them yet. Later you start another run that is meant to prepare those same "
    "files for the upload, and not a single file is handled, because the previous run has given the "
    "originals and their duplicates the same modification dates and times. In that case use the 'Today' "
    "mode when the files were changed today, or the 'Since <date>' mode when they were changed on an "
    "earlier day and you want each one of those files to be handled once more.\r"
    "\r"
    "Question:\r"
    "After I have used the Refresh Duplicate Web Folder command from the Manage menu and then use Smart "
    "Handing in 'Date + Time' mode, I get the message that no files have been changed. But I did modify "
    "some files yesterday and today.\r"
    "Answer:\r"
    "Refreshing the duplicate web folder gives all originals and their duplicates the same modification "
    "dates. As you also changed files on the day before, choose the 'Since <date>' mode and set it to "
    "yesterday.\r"
    "\r"
    "Question:\r"
    "Concerning Smart Handling, isn't it smarter to use 'File Size' as the default Smart Handling mode?\r"
    "Answer:\r"
    "No, because a file can be changed and still keep its size, for instance when text is changed from "
    "lower case to capitals or a number is changed without changing its number of digits. Size misses "
    "that.\r";

}  // namespace HelpTexts
