#pragma once

// Block protection marks what it cuts with the bytes Chr(5), Chr(6) and
// Chr(7). A page may hold them itself: a chat script's colour codes, a
// bell in a preformatted log. While the page is cut and its passes run,
// the page's own wait behind stand-ins, so that no mark is taken for a
// byte of the page nor a byte of the page for a mark, and come back where
// they stood. A stand-in is an escape byte and the byte it stands for with
// bit 4 set: two control bytes that no pass writes, deletes or reads as
// white space or as part of a word or a number. An escape byte that the
// page holds itself waits behind one too, so no text of the page is ever
// taken for a stand-in. Internal to the optimizers.

#include <string>

namespace PrepareHandling {

// Puts the page's own mark and escape bytes behind stand-ins. A page that
// holds none, as nearly every page, is left where it lies.
void HideOwnMarkBytes(std::string& page);

// Turns every stand-in back into the byte it stands for.
void RestoreOwnMarkBytes(std::string& page);

}  // namespace PrepareHandling
