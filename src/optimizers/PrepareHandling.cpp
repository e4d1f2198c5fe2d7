#include "optimizers/PrepareHandling.h"

namespace PrepareHandling {

std::string serStr, scrStr, appStr, objStr, styStr, preStr, txaStr, nooStr, phpStr, aspStr, CFscrStr;

std::int32_t cntSer = 0, cntScr = 0, cntApp = 0, cntObj = 0, cntSty = 0, cntPre = 0, cntTxa = 0, cntNoo = 0, cntPhp = 0,
             cntAsp = 0, cntCFScr = 0;

bool ServerTagsBalanced = false, ScriptTagsBalanced = false, AppletTagsBalanced = false, ObjectTagsBalanced = false,
     StyleTagsBalanced = false, PreTagsBalanced = false, TextareaTagsBalanced = false, NoopTagsBalanced = false,
     PhpTagsBalanced = false, AspTagsBalanced = false, CFScriptTagsBalanced = false;

std::string tag1, tag2, tag3, tag4, tag5, tag6, tag7, tag8, tag9;

}  // namespace PrepareHandling
