// The boundary between the framework's byte strings and Qt's strings. Lines
// inside the system end in CR; Qt widgets break lines at "\n". The two are
// swapped one for one, so character positions stay the same on both sides.
#pragma once

#include <QString>
#include <string>

namespace Platform {

QString ToQt(const std::string& text);
std::string FromQt(const QString& text);

}  // namespace Platform
