/*
 * Builds the maker's web and mail links from two fixed strings and the program's globals: the
 * subject joins the lead, the program version, the system version and the user's name, and the
 * mail link percent-encodes that subject.
 */
#include "core/MakerContact.h"

#include "core/GlobalThings.h"
#include "platform/system/SystemVersion.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

#include <QByteArray>
#include <QUrl>

namespace MakerContact {

const char kSupportMailAddress[] = "support@qm.example";
const char kWebHost[] = "www.qm.example";

// The trailing slash matters: SupportPageURL appends "support/" directly to this.
std::string WebSiteURL() { return std::string("http://") + kWebHost + "/"; }

std::string SupportPageURL() { return WebSiteURL() + "support/"; }

std::string SystemVersionText(std::optional<int> version) {
  if (!version) return "";
  // Mid counts from 1, so position 3 is the third digit; a value below 0x1000 has fewer than four
  // digits and leaves the later parts short or empty.
  const std::string digits = Platform::Hex(static_cast<std::uint64_t>(*version));
  return Platform::Left(digits, 2) + "." + Platform::Mid(digits, 3, 1) + "." + Platform::Mid(digits, 4);
}

std::string MailSubject(const std::string& lead) {
  return lead + " QM " + GlobalThings::thisVersionNumber + " Mac OS X " + SystemVersionText(Platform::SystemVersion()) +
         " <" + GlobalThings::theUserName + ">";
}

std::string SupportMailLink(const std::string& lead) {
  const std::string subject = MailSubject(lead);
  // Qt leaves only letters, digits and - . _ ~ as they are, so blanks, angle brackets and any
  // character in the user's name become %XX and cannot add query fields.
  const QByteArray encoded = QUrl::toPercentEncoding(QByteArray::fromStdString(subject));
  return std::string("mailto:") + kSupportMailAddress + "?subject=" + encoded.toStdString();
}

}  // namespace MakerContact
