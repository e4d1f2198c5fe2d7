// The fixed texts of the help and information windows, each in a file of its
// own. They hold ASCII only and end their lines with CR. They are plain
// character arrays, so the windows' layout tables can take them whatever the
// order in which the program's constants are set up.
#pragma once

namespace HelpTexts {

// The Quick Start window's text; it ends with "Enjoy Quillmere!" and ten CRs.
extern const char kQuickStart[];
// The Questions & Answers window's text (QuestionsAnswersText.cpp gives its
// line lengths).
extern const char kQuestionsAnswers[];
// The About window's maker's notice: rights and years, maker and country,
// all rights reserved.
extern const char kMakerNotice[];
// The About window's warranty disclaimer, one paragraph.
extern const char kDisclaimer[];

}  // namespace HelpTexts
