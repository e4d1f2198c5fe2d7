// The preferences store: the whole preferences file held as one text of
// sections and "key=value" lines with CR line ends, searched and edited as
// text and written back whole.
//
// A section is a line holding one blank, a "[name]" header line and its key
// lines. The store writes CR line ends and reads LF and CR LF as line ends
// too, for a file edited elsewhere. Sections and keys are found ignoring letter case; a key is found
// anywhere in its section's body (so a probe can match inside an older,
// longer key, which lets old files migrate). A header, and so the end of a
// body, is recognised only at the start of a line: a "[" inside a value is
// ordinary text.
#pragma once

#include "platform/files/FolderItem.h"

#include <optional>
#include <string>
#include <string_view>

class PrefFileItem {
 public:
  // The file's text without the extra CR that ends it on disk.
  std::string PrefText;
  Platform::FolderItemPtr fileInfo;

  // The key's value in the section; empty when either is missing.
  std::string readItem(std::string_view section, std::string_view key) const;
  // Loads the named file of the user's preferences folder. False when it
  // did not exist (it is then created, holding the header line) or could
  // not be loaded.
  bool getText(const std::string& fileName);
  // Rewrites the file from PrefText, atomically, and gives it its type and
  // creator codes; a file that is a symbolic link is written through it.
  // Never replaces a file that exists but could not be read, nor one the
  // user made read-only. False when the file could not be written, and once
  // when it is found read-only; a file left alone on purpose (none loaded,
  // unreadable, known to be read-only) is no failure.
  bool putText();
  // Sets the key's value, adding the key or its section when missing. A
  // value holding a CR or LF is refused: the text stays as it was and the
  // write answers false.
  bool writeItemBoolean(std::string_view section, std::string_view key, bool value);
  bool writeItemString(std::string_view section, std::string_view key, std::string_view value);

  // The preferences file exists but could not be read: start-up must go on
  // without writing it.
  bool unreadableFile() const { return unreadableFile_; }
  // The preferences file (or the file it links to) is read-only: settings
  // are read from it but never saved.
  bool readOnlyFile() const { return readOnlyFile_; }

 private:
  bool unreadableFile_ = false;
  bool readOnlyFile_ = false;
};

// What the user is told, once, when the preferences file is read-only.
std::string ReadOnlyPreferencesNotice(const PrefFileItem& prefs);
