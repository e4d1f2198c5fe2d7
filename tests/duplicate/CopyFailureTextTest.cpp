// A failed copy is told in words: the folder, the item and the cause.
#include "duplicate/CopyFailureText.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

// The folder kind, folder path and item path stay fixed in every case, so the message line never
// changes and only the error number and the unreadable flag decide the explanation.
TEST(CopyFailureText, NamesTheFolderTheItemAndTheCause) {
  struct Case {
    const char* name;
    int error;
    // EACCES appears twice: with this flag false the explanation speaks of writing into the
    // folder, with it true of reading the item, so the flag picks which side of the copy the cause
    // is told against.
    bool unreadable;
    const char* explanation;
  };
  const Case cases[] = {
      {"read-only", EROFS, false, "The Optimizer Output folder \"/out\" is read-only."},
      {"no permission to write", EACCES, false,
       "You have no permission to write into the Optimizer Output folder \"/out\"."},
      {"disk full", ENOSPC, false, "The disk that holds the Optimizer Output folder \"/out\" is full."},
      {"quota", EDQUOT, false,
       "Your disk quota on the disk that holds the Optimizer Output folder \"/out\" is used up."},
      {"file size limit", EFBIG, false,
       "A file is larger than the disk that holds the Optimizer Output folder \"/out\" allows."},
      {"no permission to read", EACCES, true, "You have no permission to read it."},
      {"gone", ENOENT, true, "It is no longer in your web folder."},
      {"any other error", EIO, false, "Input/output error."},
  };
  for (const Case& c : cases) {
    const CopyFailureText text =
        DescribeCopyFailure("Optimizer Output folder", "/out", "/web/a.txt", c.error, c.unreadable);
    EXPECT_EQ(text.message, "Could not copy \"/web/a.txt\" into the Optimizer Output folder \"/out\".") << c.name;
    // Where no wording of its own is expected, as for EIO, the explanation is still a full
    // sentence ending in a period.
    EXPECT_EQ(text.explanation, c.explanation) << c.name;
  }
}

}  // namespace
