// A picture among the program's compiled-in resources, read on first use
// and kept for the rest of the run. While it cannot be read the accessor
// answers a null picture and tries again on the next call.
#pragma once

#include "platform/images/Picture.h"

#include <QString>

class ResourcePicture {
 public:
  // `whiteIsTransparent`: white pixels are drawn as transparent.
  ResourcePicture(QString path, bool whiteIsTransparent);

  const Platform::Picture& Get();

 private:
  QString path_;
  bool whiteIsTransparent_;
  Platform::Picture cached_;
};
