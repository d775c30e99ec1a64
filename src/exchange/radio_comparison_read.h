// The read from the radio that a comparison starts: the same read with its
// backup that every read of the program makes, on a thread of its own behind
// a small progress window, so the window stays responsive.
#pragma once

#include "image/memory_image.h"
#include "link/radio_job.h"

#include <QString>

class QWidget;

namespace rp16 {

// Runs the read; the progress window sits over parent. On success image
// holds the radio's memory; on failure it is unchanged and the outcome says why.
JobOutcome ReadRadioForComparison(QWidget* parent, const QString& portName, MemoryImage& image,
                                  const PortOpener& openPort);

}  // namespace rp16
