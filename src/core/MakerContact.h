// The one place that holds the maker's addresses: the support mail box and
// the web site, which the About window's links, the Help menu's Product
// Support and the update check all use. The names lie under the reserved
// domain "example" until the maker has real ones; the About window's link
// fields are 136 and 180 pixels wide, which the addresses must fit.
//
// The addresses are plain character arrays, so that layout tables can take
// them whatever the order in which the program's constants are set up.
//
// It also builds the mail link those places hand to the system's URL
// opener, with the subject that tells the maker which version runs where.
#pragma once

#include <optional>
#include <string>

namespace MakerContact {

// The support mail box, as the About window shows it.
extern const char kSupportMailAddress[];
// The host of the maker's web server, as the About window shows it.
extern const char kWebHost[];

// The web site's root page.
std::string WebSiteURL();
// The support page: a contact form and answers to frequent questions.
std::string SupportPageURL();

// The system version as the mail subject gives it: the query's value in
// hexadecimal digits, read as the first two digits, ".", the third, "." and
// the rest (0x1039 gives "10.3.9"); empty when the query failed.
std::string SystemVersionText(std::optional<int> version);

// The subject: `lead`, " QM ", the program's version, " Mac OS X ", the
// system version, " <", the user's short name and ">".
std::string MailSubject(const std::string& lead);

// "mailto:" + the support address + "?subject=" + the subject, which goes in
// percent-encoded as one query value: the link stays a valid URL whatever
// the user's name holds, and the mail program shows the subject as built.
std::string SupportMailLink(const std::string& lead);

}  // namespace MakerContact
