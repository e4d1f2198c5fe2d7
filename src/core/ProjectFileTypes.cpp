#include "core/ProjectFileTypes.h"

#include "platform/files/FileTypes.h"
#include "platform/text/Fields.h"

#include <string>

namespace ProjectFileTypes {
namespace {

struct TypeRow {
  const char* name;
  const char* extensions;  // separated by ";"
  const char* macType;
  const char* macCreator;
};

// The JPEG list holds "jpe" without its dot, as it always has: it also
// covers a name that merely ends in those letters.
const TypeRow kTypes[] = {
    {"text/html",
     ".htm;.html;.shtm;.shtml;.spm;.spml;.stm;.stml;.php;.js;.jsp;.asp;.vbs;.las;.lasso;.cfm;.cfml;.cfc;.csp;.css;.xml;"
     ".tpl",
     "TEXT", "????"},
    {"special/any", "", "????", "????"},
    {"text/plain", ".asc;.ascii;.log;.text;.txt", "TEXT", "ttxt"},
    {"any", "", "", ""},
    {"image/jpeg", ".jpg;.jpeg;jpe;.jfif;.jif", "JPEG", ""},
    {"image/png", ".png", "PNGf", ""},
};

}  // namespace

void RegisterAll() {
  for (const TypeRow& row : kTypes) {
    Platform::RegisterFileType({.name = row.name,
                                .extensions = Platform::SplitB(row.extensions, ";"),
                                .macType = row.macType,
                                .macCreator = row.macCreator});
  }
}

}  // namespace ProjectFileTypes
