#pragma once

#include "rig/job_test.h"

namespace datacopy::rig {

// Takes every table through a full copy, the sample's changes and an incremental copy, and compares
// the rows and the master-data records with those in tests/expected.
void ExpectSampleIsCopied(JobRig& rig, int platform);

}  // namespace datacopy::rig
