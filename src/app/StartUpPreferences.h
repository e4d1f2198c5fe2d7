// What start-up takes from a preferences file that already existed: the
// web folder, the Optimizer Output folder and the folders' option records.
#pragma once

class PrefFileItem;

// Sets GlobalThings::thisWebFolderPath, OptimizerOutputPath, savePath,
// WebFolderName and pref3Str from the store. A stored path that holds no
// separator is no path and leaves its global empty.
void ReadStartUpPreferences(const PrefFileItem& prefs);
