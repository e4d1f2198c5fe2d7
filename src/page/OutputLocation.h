// Where a file's output goes and how its Log row names it. A file of the
// web folder has its output at the same path below the duplicate web
// folder (its folders paired with the web folder's as the synchroniser
// pairs them, so an upper-cased duplicate is reached, but never a folder
// that stands for another one whose name differs only in letter case; its
// own name found ignoring case, see ClaimOwnOutput) and is labelled with
// the web folder's name and its path below it; a file outside the web
// folder goes into the Optimizer Output folder itself, and its label ends
// in "*".
#pragma once

#include "page/PageCall.h"

namespace OptimizeModule {

// Sets GlobalThings::OptFile (null while a folder on the output's path is
// missing), the call's outputStatus and its logLabel.
void ChooseOutputFile(PageCall& call);

// Keeps a file from writing into another file's output. The output found
// bears the file's name only ignoring case; when another file of the
// source's folder bears the output's name exactly (two names that differ
// only in letter case), the output is that file's. The file then gets a
// copy of its own under its exact name, made as the duplicate makes its
// copies, and OptFile becomes that copy, outputStatus its status. A disk that ignores case refuses
// it: the outcome is NameClash. Any other failure leaves NotSaved and its
// errno. False when there is no output of the file's own to write into.
bool ClaimOwnOutput(PageCall& call);

// Whether every folder on the output's path stands now, so that
// ChooseOutputFile would find the output.
bool OutputFoldersStand(const PageCall& call);

// Whether the output's folder is missing while a folder that bears its
// name ignoring case stands in its place: another folder's, whose name
// differs only in letter case. Where the disk ignores case, the file's own
// folder cannot be made beside it.
bool OutputFolderTakenIgnoringCase(const PageCall& call);

}  // namespace OptimizeModule
