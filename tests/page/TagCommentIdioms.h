// Comments written inside start tags, as phpBB's styles write their
// template directives: among a tag's attributes
// ('<input type="radio" name="x" <!-- IF S_ON -->disabled="disabled"<!-- ENDIF --> />')
// and in a quoted value ('class="<!-- IF S_EVEN -->bg1<!-- ELSE -->bg2<!-- ENDIF -->"').
// A browser reads no comment in a tag; the template engine reads each, so
// that IF and ENDIF must stay balanced. Every kind of page draws them now
// and then (IdiomContext::commentsInTags).
#pragma once

#include "IdiomCode.h"

#include <string>

namespace PageTesting {

// An element, or a few, whose start tags hold such comments.
std::string CommentsInStartTags(IdiomContext& idioms);

}  // namespace PageTesting
