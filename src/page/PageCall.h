// The values one call of the page optimizer shares between its steps. Each
// call makes its own; nothing of it survives the call. Texts are byte
// strings whose positions count bytes from 1.
#pragma once

#include "page/SourceAsRead.h"
#include "platform/files/FolderItem.h"
#include "platform/text/TextEncoding.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace OptimizeModule {

// How the output file came to hold what it holds.
enum class OutputOutcome {
  Written,     // the page text, or the image's output
  SourceCopy,  // the page could not be written; an unchanged copy of the source stands there
  NotSaved,    // nothing could be put there; an older output, if any, is left as it was
  NameClash,   // the output's or its folder's name is another item's ignoring case, on a disk that ignores case
};

// What waits behind a stand-in on a PHP file or a template page: a PHP
// block, from its "<?" through its "?>" (or to the end of the text), with
// the line end that PHP takes right after its "?>", as it stood ("" where
// none follows); or a template tag as it comes back, or a "{" that its
// engine reads as text for the white space after it (TemplateTags.h).
struct HiddenBlock {
  std::string code;
  std::string takenLineEnd;
  bool isPhpCode = true;
  // The white space that follows such a "{" as it stood, given back where
  // the passes left none.
  char spaceAfter = '\0';
};

struct PageCall {
  // What the caller hands in.
  Platform::FolderItemPtr sourceFile{};
  // The source as its text was read; nothing for an image, or where the
  // caller has none, and the source is looked at as the call begins.
  std::optional<SourceAsRead> sourceAsRead{};
  // Raw bytes as read; empty for an image. The only copy of the input as it
  // came: what a page that is not worked on is written as, and what a
  // retry starts from. Let go (fileTextLetGo) once the passes have cut the
  // page, when the output's folders stand and no retry is to be expected.
  std::string fileText{};
  bool fileTextLetGo = false;
  std::string subPath{};  // the path below the web folder, "/" between names; empty outside it

  // The working text.
  std::string pageText{};
  // What a page that the cut found damaged is written as: its input with
  // the waste white space squeezed out.
  std::optional<std::string> damagedPageText{};
  // Sizes are 64-bit, so that files and totals beyond 2 GB stay exact.
  std::int64_t origLength = 0;
  std::int64_t newLength = 0;

  bool isImage = false;
  bool isJPEG = false;
  bool doText = false;
  bool hadCRLF = false;
  bool hadLF = false;
  bool encodedPHP = false;
  bool notEightBitText = false;  // wide text (a NUL byte or a UTF-16 byte-order mark): written as read
  bool isXHTML = false;
  bool jpegOff = false;
  bool pngOff = false;
  // An image whose optimizing would take more memory than one image may:
  // its output is a copy of the source.
  bool tooLargeToOptimize = false;
  std::string logLabel{};

  // The source as it stood when the call began.
  std::string sourcePath{};
  std::int64_t sourceSize = 0;  // the data size on disk, for the status line's long form
  std::optional<Platform::FileTime> sourceCreated{};
  std::optional<Platform::FileTime> sourceModified{};
  std::string sourceCreator{};

  // The character set the page declares; it never changes a byte written.
  std::optional<Platform::TextEncoding> textEncoding{};

  // The output as the call last looked at it, while that look still tells
  // of it: taken once the output is chosen, before anything is put there
  // (nothing while nothing stands there), and let go once a page's write
  // puts a new file in its place.
  std::optional<Platform::ItemStatus> outputStatus{};

  OutputOutcome outcome = OutputOutcome::Written;
  // Where the output goes, and the errno of the last write there that
  // failed (0 when none failed or the failure gave none).
  std::string outputPath{};
  int writeError = 0;
  // The call that runs again after the missing output folders were made.
  bool isRetry = false;

  // Smart Handling by file size: the folders below "Quillmere Backup"
  // that are to receive the file's copy once its output is written.
  std::optional<std::vector<std::string>> backupFolder{};

  // On a ColdFusion page, the insides of its comments, which wait behind
  // stand-ins while the passes run (ColdFusionComments.h).
  std::vector<std::string> coldFusionComments{};
  // On a PHP file or a template page, its blocks, which wait behind
  // stand-ins while the page passes read its markup (PhpFileBlocks.h).
  std::vector<HiddenBlock> hiddenBlocks{};
  bool blocksHidden = false;
};

}  // namespace OptimizeModule
