#pragma once

#include "meter/calllist/call_list_files.h"

// Host tree only: from now on platformCallListFiles() hands out `files` (for a test that
// needs faults the host's real files cannot produce); nullptr puts the real files back.
void replacePlatformCallListFiles(CallListFiles* files);
